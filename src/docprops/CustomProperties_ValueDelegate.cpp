/*
 * Edits a value cell with a widget chosen by the row's type and stores the result as text.
 * createEditor() asks the table for the type, setEditorData() parses the cell's text into the
 * widget, and setModelData() formats the widget's content back. The latter two check with
 * fitsType() that the widget still suits the type before they cast it. Dates are written and read
 * in the short format of the default locale, and nearToday() settles the century where that format
 * has a two-digit year.
 */
#include "docprops/CustomProperties_ValueDelegate.h"

#include "docprops/ArrowKeyEater.h"
#include "docprops/CustomPropertiesTable.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>

namespace {

// A two-digit year reads as 19yy; dates of such a format lie within 80 years before and
// 20 years after today.
QDate nearToday(const QDate &date, const QString &format)
{
    // A year written with four digits is unambiguous, and an invalid date has no year to shift.
    if (!date.isValid() || format.contains(QLatin1String("yyyy")))
        return date;
    QDate result = date;
    const int earliest = QDate::currentDate().year() - 80;
    // In 2025 the earliest year is 1945: 24, read as 1924, becomes 2024, while 50, read as 1950,
    // stays.
    while (result.year() < earliest)
        result = result.addYears(100);
    return result;
}

} // namespace

CustomProperties_ValueDelegate::CustomProperties_ValueDelegate(CustomPropertiesTable *table)
    : QStyledItemDelegate(table)
    , m_Table(table)
    , m_KeyEater(new ArrowKeyEater(table))
{
}

QDate CustomProperties_ValueDelegate::readDate(const QString &text)
{
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // A text that does not match the format gives an invalid date, which nearToday() hands back
    // unchanged.
    return nearToday(locale.toDate(text, format), format);
}

QDateTime CustomProperties_ValueDelegate::readDateTime(const QString &text)
{
    const QLocale locale;
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QDateTime result = locale.toDateTime(text, format);
    // Only the date is shifted; the time of day stays as read.
    if (result.isValid())
        result.setDate(nearToday(result.date(), format));
    return result;
}

// Reads the type from the table on each call, so a change made by updateType() counts at once,
// even for an editor that is already open.
CustomProperty::Type CustomProperties_ValueDelegate::typeOf(const QModelIndex &index) const
{
    return m_Table->rowType(index.row());
}

bool CustomProperties_ValueDelegate::fitsType(const QWidget *editor, CustomProperty::Type type)
{
    // The class has to match exactly: QDateEdit derives from QDateTimeEdit, so a qobject_cast
    // would accept a date field for DateTime.
    const QMetaObject *meta = editor->metaObject();
    switch (type) {
    case CustomProperty::Text:
        return meta == &QLineEdit::staticMetaObject;
    case CustomProperty::Number:
        return meta == &QDoubleSpinBox::staticMetaObject;
    case CustomProperty::YesNo:
        return meta == &QComboBox::staticMetaObject;
    case CustomProperty::Date:
        return meta == &QDateEdit::staticMetaObject;
    case CustomProperty::DateTime:
        return meta == &QDateTimeEdit::staticMetaObject;
    case CustomProperty::NoType:
        break;
    }
    return false;
}

QWidget *CustomProperties_ValueDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                      const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    switch (typeOf(index)) {
    case CustomProperty::Text:
        // Up and Down that a line edit does not use reach the table anyway.
        return new QLineEdit(parent);
    case CustomProperty::Number: {
        auto *spin = new QDoubleSpinBox(parent);
        spin->setDecimals(2);
        // The spin box clamps to this range, so a cell with 2000000 is shown as 1000000.
        spin->setRange(NUMBER_MIN, NUMBER_MAX);
        editor = spin;
        break;
    }
    case CustomProperty::YesNo: {
        auto *combo = new QComboBox(parent);
        // Yes has to come first, as setEditorData() selects by index, 0 for yes and 1 for no.
        combo->addItem(CustomPropertiesTable::yesText());
        combo->addItem(CustomPropertiesTable::noText());
        editor = combo;
        break;
    }
    case CustomProperty::Date: {
        auto *date = new QDateEdit(parent);
        date->setCalendarPopup(true);
        editor = date;
        break;
    }
    case CustomProperty::DateTime: {
        auto *dateTime = new QDateTimeEdit(parent);
        dateTime->setCalendarPopup(true);
        editor = dateTime;
        break;
    }
    // Without an editor the value cannot be edited; this is the case for a row that has no name
    // yet.
    case CustomProperty::NoType:
        return nullptr;
    }
    if (editor)
        editor->installEventFilter(m_KeyEater);
    return editor;
}

void CustomProperties_ValueDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const CustomProperty::Type type = typeOf(index);
    if (!fitsType(editor, type))
        return;
    const QString text = index.data(Qt::EditRole).toString();
    switch (type) {
    case CustomProperty::Text:
        static_cast<QLineEdit *>(editor)->setText(text);
        break;
    case CustomProperty::Number: {
        auto *spin = static_cast<QDoubleSpinBox *>(editor);
        // The field writes in its own locale; a text from elsewhere may be in the default one.
        bool ok = false;
        double value = spin->locale().toDouble(text, &ok);
        if (!ok)
            value = QLocale().toDouble(text, &ok);
        // Text that neither locale can read, an empty one included, starts at 0.
        spin->setValue(ok ? value : 0.0);
        break;
    }
    case CustomProperty::YesNo: {
        const QString lower = text.toLower();
        // The German and the English word both count, in upper or lower case, so JA selects yes;
        // other text, an empty one included, selects no.
        const bool yes = lower == QLatin1String("ja") || lower == QLatin1String("yes");
        static_cast<QComboBox *>(editor)->setCurrentIndex(yes ? 0 : 1);
        break;
    }
    case CustomProperty::Date:
        static_cast<QDateEdit *>(editor)->setDate(readDate(text));
        break;
    case CustomProperty::DateTime:
        static_cast<QDateTimeEdit *>(editor)->setDateTime(readDateTime(text));
        break;
    case CustomProperty::NoType:
        break;
    }
}

void CustomProperties_ValueDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                  const QModelIndex &index) const
{
    const CustomProperty::Type type = typeOf(index);
    if (!fitsType(editor, type))
        return;
    QString text;
    switch (type) {
    case CustomProperty::Text:
        text = static_cast<QLineEdit *>(editor)->text();
        break;
    case CustomProperty::Number: {
        auto *spin = static_cast<QDoubleSpinBox *>(editor);
        // Takes over typed text that the spin box has not yet turned into its value.
        spin->interpretText();
        // Written with two decimals in the spin box's own locale, the one setEditorData() tries
        // first: 3.5 becomes 3,50 in a German one.
        text = spin->textFromValue(spin->value());
        break;
    }
    case CustomProperty::YesNo:
        text = static_cast<QComboBox *>(editor)->currentText();
        break;
    case CustomProperty::Date:
        // Has to stay the locale and format that readDate() uses, or the text could not be read
        // back.
        text = QLocale().toString(static_cast<QDateEdit *>(editor)->date(), QLocale::ShortFormat);
        break;
    case CustomProperty::DateTime:
        text = QLocale().toString(static_cast<QDateTimeEdit *>(editor)->dateTime(), QLocale::ShortFormat);
        break;
    case CustomProperty::NoType:
        return;
    }
    model->setData(index, text, Qt::EditRole);
}

void CustomProperties_ValueDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                          const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
