#include "DialogMakers.h"
#include "ExportFixtures.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "controls/VeComboBox.h"
#include "items/VeItem.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using DialogMakers::dialogs;
using DialogMakers::firstItem;

namespace {

// Widgets whose text may run on out of sight: inside lists, tables and scrolled areas.
bool scrolled(const QWidget *widget, const QWidget *dialog)
{
    for (const QWidget *parent = widget->parentWidget(); parent && parent != dialog; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
    }
    return false;
}

// The width a closed combo box needs to show a row's text whole, measured as it paints it: the
// program's pickers by their own sizing, plain boxes by the style's box around the text and icon.
int comboWidthFor(const QComboBox *combo, int row)
{
    const QString text = combo->itemText(row);
    if (const auto *picker = qobject_cast<const VeComboBox *>(combo)) {
        int iconWidth = picker->iconSize().width();
        if (!picker->hasArrow())
            iconWidth += 5;
        return VeComboBox::sizeHint(picker, iconWidth, text, picker->hasArrow()).width();
    }
    // The closed box paints a tab as a space; only the open list aligns at it.
    const QFontMetrics metrics = combo->fontMetrics();
    QSize contents(metrics.horizontalAdvance(QString(text).replace(QLatin1Char('\t'), QLatin1Char(' '))),
                   metrics.height());
    if (!combo->itemIcon(row).isNull())
        contents.rwidth() += combo->iconSize().width() + 4;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.currentText = text;
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

// The visible labels, buttons, tab bars and closed combo boxes whose text needs more room than
// they have. A combo box counts with every row: the user may pick any of them.
QStringList cutTexts(QDialog *dialog)
{
    QStringList cut;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisible() || scrolled(widget, dialog))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
            // A push button's hint has a least width of the style's; only its text counts.
            if (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) {
                const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 4;
                if (needed > button->width())
                    cut << QStringLiteral("%1 \"%2\" %3 < %4")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                               .arg(button->width())
                               .arg(needed);
                continue;
            }
        } else if (qobject_cast<QAbstractSpinBox *>(widget)
                   || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                       && !qobject_cast<QComboBox *>(widget->parentWidget()))) {
            // A field lower than it needs cuts its text at the top and bottom.
            if (widget->height() < widget->minimumSizeHint().height())
                cut << QStringLiteral("%1 %2 %4 lower than %3")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->minimumSizeHint().height())
                           .arg(widget->height());
            continue;
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // An editable box scrolls its text in its field; a picker of pictures shows no text.
            const auto *picker = qobject_cast<VeComboBox *>(combo);
            if (combo->isEditable() || (picker && picker->iconOnly()))
                continue;
            for (int row = 0; row < combo->count(); ++row) {
                const int needed = comboWidthFor(combo, row);
                if (needed > combo->width()) {
                    cut << QStringLiteral("%1 %2 \"%3\" %4 < %5")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                    combo->itemText(row))
                               .arg(combo->width())
                               .arg(needed);
                }
            }
            continue;
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i)
                titles << tabs->tabText(i);
            text = titles.join(QLatin1Char('|'));
        } else {
            continue;
        }
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            cut << QStringLiteral("%1 \"%2\" %3 < %4")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                       .arg(widget->width())
                       .arg(needed);
    }
    return cut;
}

} // namespace

// Every dialog at the size it first opens with: no label, button, tab or combo box row shows its
// text cut, in German and in English.
class TestDialogTexts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Dir;
    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        WindowFixture::init(m_Dir);
        m_Window = WindowFixture::makeWindow();
        QVERIFY(veApp->isStarted());
        ExportFixtures::fillPage(m_Window->document()->at(0));
        QVERIFY(firstItem(m_Window->document()->at(0)));
    }

    void cleanupTestCase()
    {
        m_Window.reset();
    }

    void nothingCut_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
            for (int i = 0; i < dialogs().size(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(dialogs().at(i).first), language)))
                    << i << language;
        }
    }

    void nothingCut()
    {
        QFETCH(int, dialog);
        QFETCH(QString, language);
        QTranslator english;
        if (language == QLatin1String("en")) {
            QVERIFY2(english.load(QStringLiteral("ve-lin_en"), Ve::translationsDir()), qPrintable(Ve::translationsDir()));
            QCoreApplication::installTranslator(&english);
        }
        std::unique_ptr<QDialog> shown(dialogs().at(dialog).second(m_Window.get()));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::processEvents();
        const QStringList cut = DialogMakers::onEveryPage(shown.get(), cutTexts);
        shown.reset();
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestDialogTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogtexts.moc"
