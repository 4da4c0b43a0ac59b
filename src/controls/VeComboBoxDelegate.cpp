/*
 * Lays out and paints each list row in three columns: check mark, picture and text. The box
 * supplies icon size, current row and font traits, while the picture comes from the virtual
 * paintPixmap(), so a derived delegate can replace it without touching the layout. An empty sizing
 * text suppresses the text of every row, which also changes the size hint to the bare icon size.
 * Painter changes are enclosed in save and restore, because the view goes on using the same
 * painter.
 */
#include "controls/VeComboBoxDelegate.h"

#include "app/VeIcons.h"
#include "controls/VeComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLinearGradient>
#include <QPainter>

namespace {
// Width of the column that holds the check mark.
constexpr int CHECK_WIDTH = 18;
}

VeComboBoxDelegate::VeComboBoxDelegate(QObject *box, int iconWidth, const QString &text)
    : QAbstractItemDelegate(box), m_Text(text)
{
    if (iconWidth >= 0) {
        // This runs while the box's own constructor is still at work, so only its QComboBox part
        // is used.
        if (auto *comboBox = qobject_cast<QComboBox *>(box))
            VeComboBox::setListWidth(comboBox, true, iconWidth, text, false);
    }
}

QComboBox *VeComboBoxDelegate::comboBox() const
{
    return qobject_cast<QComboBox *>(parent());
}

// Also called for the closed face of the box, so an override changes both places.
QPixmap VeComboBoxDelegate::paintPixmap(int index) const
{
    const QComboBox *box = comboBox();
    if (!box)
        return QPixmap();
    return box->itemIcon(index).pixmap(box->iconSize(), QIcon::Normal, QIcon::Off);
}

void VeComboBoxDelegate::paintSeparator(QPainter *painter, const QRect &rect, int) const
{
    const int y = (rect.top() + rect.bottom()) / 2;
    painter->drawLine(0, y, rect.right(), y);
}

void VeComboBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QComboBox *box = comboBox();
    if (!box)
        return;
    const int row = index.row();
    const QSize icon = box->iconSize();
    const QPalette &palette = option.palette;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QString text = m_Text.isEmpty() ? QString() : index.data(Qt::DisplayRole).toString();
    const QPixmap picture = paintPixmap(row);

    // The row reaches over the whole viewport, whatever width the view gave the option.
    QRect r = option.rect;
    r.setRight(r.left() + box->view()->viewport()->width() - 1);
    // With an icon of 20 and the row starting at 0, the check mark has pixels 0 to 17, the picture
    // area 18 to 45 and the text begins at 46. An icon width of 0 drops the middle column and the
    // text begins at 18.
    const QRect a(r.left() + CHECK_WIDTH, r.top(), icon.width() > 0 ? icon.width() + 8 : 0, r.height());
    const bool hasPictureArea = a.width() > 0;
    QRect b = r;
    b.setLeft(a.left() + a.width());
    const bool current = row == box->currentIndex();
    const auto drawPicture = [&]() {
        if (!hasPictureArea || picture.isNull())
            return;
        painter->save();
        // Keeps a wide picture off the last two pixels of the row.
        painter->setClipRect(r.adjusted(0, 0, -2, 0));
        painter->drawPixmap(a.left(), a.top() + (a.height() - picture.height()) / 2, picture);
        painter->restore();
    };

    painter->setPen(Qt::NoPen);
    // The order differs by state. Unselected, the text background is filled after the picture and
    // covers whatever reaches into its column. Selected, the highlight spans the whole row, so the
    // check mark and picture must follow it or they would be painted over.
    if (!(option.state & QStyle::State_Selected)) {
        drawPicture();
        if (current)
            paintCheckMark(painter, r);
        painter->fillRect(b, palette.brush(hasPictureArea && !text.isEmpty() ? QPalette::Window : QPalette::Base));
    } else {
        painter->fillRect(b, palette.brush(hasPictureArea ? QPalette::Window : QPalette::Base));
        paintHighlight(painter, option, r);
        if (current)
            paintCheckMark(painter, r);
        drawPicture();
    }

    // In a list without texts a missing picture alone makes a row a separator.
    if (text.isEmpty() && picture.isNull()) {
        painter->setPen(palette.color(QPalette::Window).darker(120));
        paintSeparator(painter, r, row);
    } else if (!text.isEmpty()) {
        painter->setPen(palette.color(QPalette::Text));
        if (const auto *veBox = qobject_cast<const VeComboBox *>(box)) {
            const bool bold = veBox->isTextBold(row);
            const bool italic = veBox->isTextItalic(row);
            if (bold || italic) {
                QFont font = painter->font();
                font.setWeight(bold ? 75 : 50);
                font.setItalic(italic);
                painter->setFont(font);
            }
        }
        painter->drawText(b.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}

// Keeps the palette's hue and saturation but sets the lightness to 240 of 255, so that dark
// highlight colours also give a pale fill.
void VeComboBoxDelegate::paintHighlight(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QRect &r) const
{
    const QColor highlight = option.palette.color(QPalette::Highlight);
    QColor light;
    light.setHsl(highlight.hslHue(), highlight.hslSaturation(), 240, 255);
    QLinearGradient gradient(r.left(), r.top(), r.left(), r.bottom());
    gradient.setColorAt(0, light.lighter(108));
    gradient.setColorAt(1, light);
    painter->setBrush(gradient);
    painter->setPen(QPen(highlight.lighter(140), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel moves the one-pixel outline onto pixel centres, where antialiasing keeps
    // straight edges sharp. The shift is undone below because the caller goes on painting with the
    // same painter.
    painter->translate(0.5, 0.5);
    painter->drawRoundedRect(QRectF(r.left() + 1, r.top(), r.width() - 3, r.height() - 1), 3, 3, Qt::AbsoluteSize);
    painter->translate(-0.5, -0.5);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::NoPen);
}

void VeComboBoxDelegate::paintCheckMark(QPainter *painter, const QRect &r) const
{
    const QPixmap check = Ve::loadIconPixmap(QStringLiteral("checker"), painter->device()->devicePixelRatioF());
    const QSize shown = Ve::logicalSize(check);
    // A mark 10 pixels wide starts (18 - 10) / 2 = 4 pixels into its column.
    painter->drawPixmap(r.left() + (CHECK_WIDTH - shown.width()) / 2, r.top() + (r.height() - shown.height()) / 2,
                        check);
}

// With an icon of 20 and a text of 40 pixels the row asks for 20 + 10 + 40 = 70. When the box has
// icons and a sizing text, a row with an empty text is only 3 pixels high, the room for a
// separator line.
QSize VeComboBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QComboBox *box = comboBox();
    const QSize icon = box ? box->iconSize() : QSize();
    if (m_Text.isEmpty())
        return icon;
    const QFontMetrics metrics(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (icon.width() == 0)
        return QSize(metrics.horizontalAdvance(text) + 2, metrics.height() + 2);
    if (text.isEmpty())
        return QSize(32, 3);
    return QSize(icon.width() + 10 + metrics.horizontalAdvance(text), qMax(metrics.height(), icon.height()) + 2);
}
