/*
 * Builds the fixed-size closed face of a picker and offers static value lookups and size sums that
 * need only a plain QComboBox. The constructor sets icon size and shared style first, because the
 * size hint measures with them, and installs the row delegate last. When painting, the style draws
 * the panel, then this code adds the current row's picture, its text and, for a box without the
 * toolkit's arrow, a small arrow head. The picture comes from the same delegate that paints the
 * list, so both show the same sample.
 */
#include "controls/VeComboBox.h"

#include "app/VeIcons.h"
#include "controls/VeComboBoxDelegate.h"
#include "controls/VeComboBoxStyle.h"
#include "core/VeBrush.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <climits>

// One style serves all boxes. The first constructor creates it, and since setStyle() takes no
// ownership it lives until cleanup_ComboBox() deletes it.
VeComboBoxStyle *VeComboBox::sm_ComboBoxStyle = nullptr;

namespace {

// The value a lookup compares: a row without one reads as 0.
int rowValue(const QComboBox *box, int index)
{
    return box->itemData(index, Qt::UserRole).toInt();
}

QStyleOptionComboBox optionFor(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return option;
}

} // namespace

VeComboBox::VeComboBox(QWidget *parent, const QSize &iconSize, const QString &text, bool iconOnly, bool arrow)
    : QComboBox(parent), m_Text(text), m_IconOnly(iconOnly), m_Arrow(arrow)
{
    // A negative width asks for a square of the given height.
    setIconSize(iconSize.width() < 0 ? QSize(iconSize.height(), iconSize.height()) : iconSize);
    if (!sm_ComboBoxStyle)
        sm_ComboBoxStyle = new VeComboBoxStyle;
    setStyle(sm_ComboBoxStyle);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows never widen a box; boxes without a sizing text keep the toolkit's small hint.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QT_WARNING_POP
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Inside the constructor this call reaches the size hint of this class, even when a derived
    // class overrides it.
    setFixedHeight(sizeHint().height());
    // The delegate gets the width as passed in, not the squared one. An icon size of (-1, 20)
    // gives 20 by 20 icons, yet the delegate sees -1 and leaves the list width alone.
    setItemDelegate(new VeComboBoxDelegate(this, iconSize.width(), text));
}

bool VeComboBox::isTextBold(int) const
{
    return false;
}

bool VeComboBox::isTextItalic(int) const
{
    return false;
}

QString VeComboBox::undefText() const
{
    return QStringLiteral("");
}

QPixmap VeComboBox::undefPixmap() const
{
    return QPixmap();
}

// A box that shows text but has no sizing text, or a single space, falls back to the toolkit's
// hint and so to its height. Others are measured from icon width and sizing text, with 5 extra
// pixels when the box draws its own arrow head.
QSize VeComboBox::sizeHint() const
{
    if ((m_Text.isEmpty() || m_Text == QLatin1String(" ")) && !m_IconOnly)
        return QComboBox::sizeHint();
    int width = iconSize().width();
    if (!isEditable() && !m_Arrow)
        width += 5;
    return sizeHint(this, width, m_IconOnly ? QString() : m_Text, m_Arrow);
}

// An icon of 16 pixels and a text of 30 ask for 16 + 4 + 30 = 50 pixels before the style adds its
// frame and arrow button. Without the arrow the button's width is taken off again. The style's
// height is dropped in favour of COMBO_HEIGHT.
QSize VeComboBox::sizeHint(const QComboBox *box, int iconWidth, const QString &text, bool arrow)
{
    const QFontMetrics metrics(box->font());
    const QStyleOptionComboBox option = optionFor(box);
    QSize contents(0, metrics.height() + 4);
    if (box->isEditable())
        contents.setWidth(metrics.horizontalAdvance(text));
    else if (text.isEmpty())
        contents.setWidth(iconWidth);
    else if (iconWidth == 0)
        contents.setWidth(metrics.horizontalAdvance(text));
    else
        contents.setWidth(iconWidth + 4 + metrics.horizontalAdvance(text));
    QSize size = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box);
    if (!box->isEditable() && !arrow)
        size.rwidth() -= box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).width();
    return QSize(size.width(), COMBO_HEIGHT);
}

// Selects the first row with the value, so later duplicates are never reached. With no match the
// index becomes -1, the undefined state. Looking for 0 also finds a row that has no value.
int VeComboBox::setData(QComboBox *box, int value)
{
    int found = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (rowValue(box, i) == value) {
            found = i;
            break;
        }
    }
    box->setCurrentIndex(found);
    return found;
}

// On a tie the earlier row wins: with rows 1, 2, 4 and value 3 the row of 2 is chosen. Rows at a
// distance of INT_MAX or more never replace row 0, and an empty box returns 0 as well.
int VeComboBox::setNearestData(QComboBox *box, int value)
{
    int best = 0;
    qint64 bestDistance = INT_MAX;
    for (int i = 0; i < box->count(); ++i) {
        // Computed in 64 bits, because the difference of two ints can exceed the int range.
        const qint64 distance = qAbs(qint64(rowValue(box, i)) - value);
        if (distance == 0) {
            best = i;
            break;
        }
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    box->setCurrentIndex(best);
    return best;
}

// Unlike the lookups above, this tells a row without a value from one holding 0: the first gives
// the default.
int VeComboBox::dataAt(const QComboBox *box, int index, int defaultValue)
{
    if (index < 0 || index >= box->count())
        return defaultValue;
    const QVariant value = box->itemData(index, Qt::UserRole);
    return value.isValid() ? value.toInt() : defaultValue;
}

int VeComboBox::data(const QComboBox *box, int defaultValue)
{
    return dataAt(box, box->currentIndex(), defaultValue);
}

// Fixes the width of the popup window around the list, not of the list itself. An icon of 20 and a
// text of 100 pixels ask for 124, to which the style adds its own share and the margin 8 more.
// Views that are not a QListView are left as they are.
void VeComboBox::setListWidth(QComboBox *box, bool margin, int iconWidth, const QString &text, bool minimumWidth)
{
    if (!qobject_cast<QListView *>(box->view()))
        return;
    const QStyleOptionComboBox option = optionFor(box);
    const QFontMetricsF metrics(box->font());
    QSize contents(0, int(metrics.height() + 4));
    if (text.isEmpty())
        contents.setWidth(iconWidth - 4);
    else if (iconWidth == 0)
        contents.setWidth(int(metrics.horizontalAdvance(text)));
    else
        contents.setWidth(int(iconWidth + metrics.horizontalAdvance(text) + 4));
    int width = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
    if (margin)
        width += 8;
    box->view()->window()->setFixedWidth(width);
    if (minimumWidth)
        box->setMinimumWidth(width);
}

void VeComboBox::insertIconItem(int index, const QString &iconName, const QString &text, int value)
{
    // In the screen's pixels and, on a dark desktop, from the light twin.
    const QSize size = iconSize();
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    // Set before painting, so that the painter works in logical units: a 20 by 20 icon at ratio
    // 1.5 has 30 by 30 pixels but is still centred within 20 by 20.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    const QPixmap icon = Ve::loadIconPixmap(iconName, ratio);
    if (!icon.isNull()) {
        const QSize shown = Ve::logicalSize(icon);
        QPainter painter(&pixmap);
        painter.drawPixmap((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2, icon);
    }
    insertItem(index, QIcon(pixmap), text, value);
}

QIcon VeComboBox::brushSampleIcon(const QSize &size, const QRect &fill, const VeBrush &brush, bool antialiasingOff)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        if (antialiasingOff)
            painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(fill, brush.brush());
    }
    QIcon icon(pixmap);
    // Without a picture of its own for the selected mode, the icon would derive a tinted one and
    // falsify the sample.
    icon.addPixmap(pixmap, QIcon::Selected, QIcon::Off);
    return icon;
}

QRect VeComboBox::editRect(const QStyleOptionComboBox &option) const
{
    QRect edit = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (!m_Arrow)
        edit.setRight(edit.right()
                      + style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width());
    return edit;
}

void VeComboBox::drawArrowHead(QPainter &painter, const QRect &edit) const
{
    QPixmap arrow = Ve::loadIconPixmap(QStringLiteral("arrowHeadDown5"), devicePixelRatioF());
    if (!isEnabled())
        arrow = Ve::pixmapToGray(arrow, 140, 220);
    const QSize shown = Ve::logicalSize(arrow);
    // Placed by its logical size, since the loaded pixmap may hold more pixels than it covers on
    // screen.
    painter.drawPixmap(edit.right() - shown.width(), (edit.top() + edit.bottom() - shown.height()) / 2 + 1, arrow);
}

void VeComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(QPalette::Button));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));

    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The arrow is removed from the option before the style draws, and editRect() then gives its
    // place to the contents.
    if (!m_Arrow)
        option.subControls &= ~QStyle::SC_ComboBoxArrow;
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect edit = editRect(option);

    const QSize icon = iconSize();
    QPixmap picture;
    QString text;
    const int current = currentIndex();
    if (current < 0) {
        if (!m_IconOnly)
            text = undefText();
        picture = undefPixmap();
    } else {
        if (icon.width() > 0) {
            // Asking the delegate lets a derived one, such as the colour swatches, determine the
            // face too. Other delegates fall back to the row's icon.
            if (const auto *delegate = qobject_cast<const VeComboBoxDelegate *>(itemDelegate()))
                picture = delegate->paintPixmap(current);
            else
                picture = itemIcon(current).pixmap(icon, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        }
        // An icon-only box leaves the text null, which centres the picture below and skips the
        // text.
        if (!m_IconOnly)
            text = currentText();
    }

    if (!picture.isNull()) {
        if (!isEnabled())
            picture = Ve::pixmapToGray(picture, 140, 220);
        int x = edit.left() + 2;
        // Without the toolkit's arrow 7 pixels are kept free: an edit area 40 wide and an icon of
        // 20 put the picture (40 - 7 - 20) / 2 = 6 pixels from the left.
        if (text.isNull())
            x = edit.left() + (edit.width() - (m_Arrow ? 2 : 7) - icon.width()) / 2;
        // An icon taller than the edit area starts at its top and is squeezed to its height: 24
        // pixels in an area of 20 are drawn 20 high.
        const int y = qMax(edit.top(), edit.top() + (edit.height() - icon.height()) / 2);
        painter.drawPixmap(QRect(x, y, icon.width(), qMin(edit.height(), icon.height())), picture);
    }
    if (!text.isNull()) {
        QRect textRect = edit;
        if (!picture.isNull())
            textRect.setLeft(edit.left() + icon.width() + 4);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    if (!m_Arrow)
        drawArrowHead(painter, edit);
}

void cleanup_ComboBox()
{
    delete VeComboBox::sm_ComboBoxStyle;
    // Clearing the pointer makes the next constructor create a new style and a repeated call
    // delete nothing.
    VeComboBox::sm_ComboBoxStyle = nullptr;
}
