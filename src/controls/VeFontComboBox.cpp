/*
 * Builds two family lists once per process and fills each box with rows whose user data points at
 * the entries of those lists. initFamilies therefore has to run before rows are appended, and the
 * entries must stay in place while a box exists. Samples are written into the shared entries, so a
 * picture rendered through one box serves the others too. Choosing a family goes through
 * setCurrentFamily, and a change of row comes back as currentFamilyChanged.
 */
#include "controls/VeFontComboBox.h"

#include "controls/VeFontComboBoxDelegate.h"
#include "controls/VeKeyboardCommitWatcher.h"
#include "core/VeFont.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <algorithm>

int VeFontComboBox::sm_MaxEditWidth = 140;
const int VeFontComboBox::sm_MaxListWidth = 250;
const int VeFontComboBox::sm_MaxListHeight = 22;
QList<VeFontComboBoxItem> VeFontComboBox::sm_TarvoItems;
QList<VeFontComboBoxItem> VeFontComboBox::sm_SystemItems;

namespace {

bool isTarvoFamily(const QString &family)
{
    // Compares prefixes, so "PT Sans Narrow" also counts as an own family.
    return family.left(7) == QLatin1String("PT Sans") || family.left(8) == QLatin1String("PT Serif");
}

VeFontComboBoxItem *itemOf(const QComboBox *box, int index)
{
    // Separator rows carry no user data and give a null pointer here, which callers have to check.
    return box->itemData(index, Qt::UserRole).value<VeFontComboBoxItem *>();
}

} // namespace

VeFontComboBox::VeFontComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(sm_MaxListWidth, sm_MaxListHeight), QString(), true, true)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    initSize();
    initFamilies();
    // With two own families the rows are 0 heading, 1 and 2 families, 3 heading, 4 onwards the
    // rest. Without own families there are no headings at all.
    if (!sm_TarvoItems.isEmpty()) {
        insertSeparator(count());
        for (VeFontComboBoxItem &item : sm_TarvoItems)
            appendFamily(item);
        insertSeparator(count());
    }
    for (VeFontComboBoxItem &item : sm_SystemItems)
        appendFamily(item);
    setItemDelegate(new VeFontComboBoxDelegate(this, sm_MaxListWidth));
    // Chosen before the signal is connected, so building a box reports no family change.
    setCurrentFamily(VeFont::defaultFamily());
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VeFontComboBox::emitCurrentFamilyChanged);
    // Comes after setEditable, because the watcher looks for the line edit only when it is
    // constructed.
    m_CommitWatcher = new VeKeyboardCommitWatcher(this);
}

void VeFontComboBox::appendFamily(VeFontComboBoxItem &item)
{
    // The count before the append is the row this family is about to get, separators included.
    if (m_DefaultRow < 0 && item.family() == VeFont::defaultFamily())
        m_DefaultRow = count();
    addItem(QIcon(), item.family(), QVariant::fromValue(&item));
}

void VeFontComboBox::initList()
{
    initFamilies();
    // The temporary box goes away, but the samples of its first 99 rows stay in the shared
    // entries.
    VeFontComboBox box(nullptr);
    box.drawList(0, 99);
}

void VeFontComboBox::initFamilies()
{
    if (!sm_SystemItems.isEmpty())
        return;
    QStringList families = QFontDatabase().families();
    // binary_search compares with the case-sensitive operator< of QString, so the sort order has
    // to be the same.
    families.sort(Qt::CaseSensitive);
    // The default family always gets a row, even when the font database does not list it.
    if (!std::binary_search(families.cbegin(), families.cend(), VeFont::defaultFamily())) {
        families.append(VeFont::defaultFamily());
        families.sort(Qt::CaseSensitive);
    }
    for (const QString &family : qAsConst(families)) {
        if (isTarvoFamily(family))
            sm_TarvoItems.append(VeFontComboBoxItem(family));
        else
            sm_SystemItems.append(VeFontComboBoxItem(family));
    }
}

void VeFontComboBox::initSize()
{
    const QScreen *screen = this->screen();
    // The width is static: one box on a narrow screen lowers it to 100 for every box sized later.
    if (screen && screen->geometry().width() <= 1280)
        sm_MaxEditWidth = 100;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(sm_MaxEditWidth);
    setFixedHeight(COMBO_HEIGHT);
}

QSize VeFontComboBox::sizeHint() const
{
    return QSize(sm_MaxEditWidth, COMBO_HEIGHT);
}

void VeFontComboBox::setCurrentFamily(const QString &family)
{
    if (family.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // An unknown family falls back to the default family's row instead of leaving the old choice.
    int row = findData(family, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        row = m_DefaultRow;
    setCurrentIndex(row);
    // Moving the cursor to the front shows the start of a name too long for the field.
    if (QLineEdit *edit = lineEdit())
        edit->setCursorPosition(0);
}

QString VeFontComboBox::currentFamily() const
{
    return currentIndex() < 0 ? QString(QStringLiteral("")) : currentText();
}

void VeFontComboBox::drawList(int first, int count)
{
    // Clamped to the existing rows: with 100 rows, first 95 and count 10 give rows 95 to 99.
    const int last = qMin(this->count(), first + count) - 1;
    const int start = qMax(first, 0);
    for (int row = start; row <= last; ++row) {
        VeFontComboBoxItem *item = itemOf(this, row);
        if (item && !item->hasImage())
            renderSample(*item);
    }
}

void VeFontComboBox::renderSample(VeFontComboBoxItem &item)
{
    QFont font;
    font.setPixelSize(sm_MaxListHeight - 6);
    font.setFamily(item.family());
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    const QString text = font.family();
    // Names wider than the list are cut off at its width.
    QImage image(qMin(metrics.horizontalAdvance(text) + 2, sm_MaxListWidth), sm_MaxListHeight,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setFont(font);
        // Without shaping: a sample only needs to look like the family, and it is quicker.
        painter.drawText(QPointF(0, metrics.ascent() + (sm_MaxListHeight - metrics.height()) / 2), text,
                         Qt::TextBypassShaping, 0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    image.save(&buffer, "PNG");
    item.setImage(bytes);
}

bool VeFontComboBox::isKeyboardCommit() const
{
    return m_CommitWatcher->isKeyboardCommit();
}

void VeFontComboBox::emitCurrentFamilyChanged(int index)
{
    // Clearing the choice gives index -1 and is not reported.
    if (index >= 0 && index < count())
        emit currentFamilyChanged(itemText(index));
}
