/*
 * Offers named colours, the user's own colours and a last row that opens the colour dialog, or a
 * plain list of greys without the latter two. The rows are ordered as optional transparent row,
 * default colours, user colours, edit row, with m_FirstUserRow marking where the user part begins.
 * User colours are shared by the boxes through static lists: a change first takes the user rows
 * out of every box, then alters the list, then puts the rows back. m_RememberedColor is what a box
 * returns to when the edit row brings no new colour.
 */
#include "controls/VeColorComboBox.h"

#include "app/VeIcons.h"
#include "controls/VeColorComboBoxDelegate.h"
#include "controls/VeColorDialog.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <climits>

// Its order is the order of the user rows in the boxes.
QList<QColor> VeColorComboBox::sm_UserColors;
// The living boxes, entered by the constructors and taken out by the destructor; the list does not
// own them.
QList<VeColorComboBox *> VeColorComboBox::sm_ComboBoxList;

namespace {

constexpr int ICON_SIZE = 20;

// Rows and user colours hold plain opaque 8-bit colours, so that QColor equality finds a
// colour whatever colour model or alpha it was given in.
QColor opaque(const QColor &color)
{
    // An invalid colour stays invalid; built from its components it would turn into black.
    return color.isValid() ? QColor(color.red(), color.green(), color.blue()) : QColor();
}

bool isUndefColor(const QColor &color)
{
    // rgb() leaves out alpha and colour model, so the marker is recognised in any form.
    return color.isValid() && color.rgb() == Ve::COLOR_UNDEF.rgb();
}

QString colorSizingText()
{
    return VeColorComboBox::tr("Dunkelgrün XXX");
}

} // namespace

// Adds no rows itself; setup() or setupGrey() fills the box.
VeColorComboBox::VeColorComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(ICON_SIZE, ICON_SIZE), colorSizingText(), false, false)
{
    setItemDelegate(new VeColorComboBoxDelegate(this, ICON_SIZE, colorSizingText()));
    setMaxVisibleItems(17);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeColorComboBox::emitActivatedColor);
    sm_ComboBoxList.append(this);
}

VeColorComboBox::VeColorComboBox(QWidget *parent, BoxStyle boxStyle, bool noColor)
    : VeComboBox(parent, QSize(ICON_SIZE, ICON_SIZE), QString(), true, false), m_BoxStyle(boxStyle),
      m_NoColor(noColor)
{
    // The list shows the names and takes its width from the sizing text, the face does not.
    setItemDelegate(new VeColorComboBoxDelegate(this, ICON_SIZE, colorSizingText()));
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeColorComboBox::emitActivatedColor);
    setMaxVisibleItems(24);
    sm_ComboBoxList.append(this);
    // Nothing was current before, so setup() ends with no row selected.
    setup();
}

VeColorComboBox::~VeColorComboBox()
{
    // The static loops over the boxes would otherwise reach a destroyed one.
    sm_ComboBoxList.removeAll(this);
}

void VeColorComboBox::setup()
{
    // Read before clear(), so that the selection survives as a colour although its row number may
    // change.
    const QColor col = color(currentIndex());
    clear();
    // clear() has removed these rows; an old count would make removeCustomColors() delete others.
    m_UserRowCount = 0;
    m_UserColorsEnabled = true;
    if (m_NoColor)
        addColor(Ve::COLOR_TRANSPARENT, tr("Keine"));
    for (const Ve::VeColorName &entry : Ve::DEFAULT_COLORS)
        addColor(entry.color, entry.name);
    // The user rows and the edit row are added from here on, so this stays below count(), which is
    // how hasEditRow() recognises a full list.
    m_FirstUserRow = count();
    appendCustomColors();
    addItem(QIcon(), tr(" Bearbeiten..."));
    setCurrentColor(col);
    m_RememberedColor = QColor(Qt::black);
}

void VeColorComboBox::setupGrey()
{
    clear();
    m_UserRowCount = 0;
    m_UserColorsEnabled = false;
    addColor(Ve::DEFAULT_COLORS[0].color, Ve::DEFAULT_COLORS[0].name);
    for (int i = Ve::COLOR_IDX_GREYFIRST; i <= Ve::COLOR_IDX_GREYLAST; ++i)
        addColor(Ve::DEFAULT_COLORS[i].color, Ve::DEFAULT_COLORS[i].name);
    setMaxVisibleItems(16);
    // Equal to count(), since nothing follows the greys: hasEditRow() is false for this list.
    m_FirstUserRow = count();
    setCurrentColor(QColor(Qt::black));
    m_RememberedColor = QColor(Qt::black);
}

void VeColorComboBox::setupAll()
{
    for (VeColorComboBox *box : qAsConst(sm_ComboBoxList))
        box->setup();
}

bool VeColorComboBox::hasEditRow() const
{
    return m_FirstUserRow < count();
}

QColor VeColorComboBox::color(int index) const
{
    // Index -1 and the edit row have no colour of their own. They yield COLOR_UNDEF, which is a
    // valid QColor, so callers test for it with isUndefColor().
    if (index < 0 || index >= count() || (hasEditRow() && index == count() - 1))
        return Ve::COLOR_UNDEF;
    const QVariant value = itemData(index, Qt::UserRole);
    return value.isValid() ? value.value<QColor>() : Ve::COLOR_UNDEF;
}

QColor VeColorComboBox::currentColor() const
{
    return color(currentIndex());
}

int VeColorComboBox::colorCount() const
{
    return hasEditRow() ? count() - 1 : count();
}

// Searches from the front, so a default colour is found before an equal user colour. QColor
// equality also compares model and alpha, hence the opaque() in setCurrentColor().
int VeColorComboBox::findColor(const QColor &col) const
{
    const int rows = colorCount();
    for (int i = 0; i < rows; ++i) {
        if (color(i) == col)
            return i;
    }
    return -1;
}

void VeColorComboBox::setCurrentColor(const QColor &colour)
{
    if (count() == 0)
        return;
    const QColor col = opaque(colour);
    if (!col.isValid() || isUndefColor(col)) {
        // m_RememberedColor keeps its old value here.
        setCurrentIndex(-1);
        return;
    }
    const int row = findColor(col);
    if (row >= 0) {
        setCurrentIndex(row);
        m_RememberedColor = col;
    } else if (!m_UserColorsEnabled) {
        selectNearestGrey(col);
    } else if (!isAcceptedUserColor(col)) {
        // No row stands for it, and taking the row of another colour would show a wrong value.
        setCurrentIndex(-1);
    } else {
        // Inserts the row in the other full lists too, and rebuilds this box's user rows and
        // m_UserRowCount.
        addUserColorToAll(col);
        // The new colour is the last user row: with the first at 20 and three of them, that is 20
        // - 1 + 3 = 22.
        setCurrentIndex(m_FirstUserRow - 1 + m_UserRowCount);
        m_RememberedColor = col;
    }
}

// Compares only the HSV value, the largest of red, green and blue. For a value of 200, a row of
// 192 (distance 8) wins over one of 210 (distance 10); on a tie the earlier row stays.
void VeColorComboBox::selectNearestGrey(const QColor &col)
{
    int best = 0;
    int bestDistance = INT_MAX;
    const int rows = colorCount();
    for (int i = 0; i < rows; ++i) {
        const int distance = qAbs(color(i).value() - col.value());
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    setCurrentIndex(best);
    m_RememberedColor = color(best);
}

void VeColorComboBox::addUserColorToAll(const QColor &col)
{
    // Comes before the list changes, since the rows mirror it by position and each box removes
    // them by its old count.
    removeCustomColorsOfAll();
    const int places = QColorDialog::customCount();
    // When every place is taken, the newest colour takes the last one.
    if (places > 0 && sm_UserColors.size() >= places && !sm_UserColors.contains(col))
        sm_UserColors.removeLast();
    appendUserColor(col);
    appendCustomColorsOfAll();
}

// Does not move m_FirstUserRow; a caller inserting in front of the user rows has to do that, as
// enableTransparentColor() does.
void VeColorComboBox::insertColor(int index, const QColor &col, const QString &name)
{
    insertItem(index, QIcon(), name, QVariant::fromValue(col));
}

void VeColorComboBox::addColor(const QColor &col, const QString &name)
{
    insertColor(count(), col, name);
}

void VeColorComboBox::appendCustomColors()
{
    // A grey list and a box not yet filled keep no user colours.
    if (!m_UserColorsEnabled)
        return;
    m_UserRowCount = qMin(userColorCount(), QColorDialog::customCount());
    // Inserting at a fixed position pushes an existing edit row down, so it stays last. During
    // setup() there is none yet, and the rows simply go to the end.
    for (int i = 0; i < m_UserRowCount; ++i)
        insertColor(m_FirstUserRow + i, sm_UserColors.at(i), tr("Farbe %1").arg(i + 1));
    // Restores the row saved by removeCustomColors(). The last row is excluded: of 25 rows, index
    // 23 is restored but 24 becomes 0. A saved -1 stays -1.
    setCurrentIndex(m_RememberedIndex < count() - 1 ? m_RememberedIndex : 0);
}

void VeColorComboBox::removeCustomColors()
{
    // Saved first, because removing rows can shift the current index.
    m_RememberedIndex = currentIndex();
    // The next user row moves up after each removal, so the same index is removed every time.
    for (int i = 0; i < m_UserRowCount; ++i)
        removeItem(m_FirstUserRow);
    m_UserRowCount = 0;
}

void VeColorComboBox::removeCustomColorsOfAll()
{
    for (VeColorComboBox *box : qAsConst(sm_ComboBoxList))
        box->removeCustomColors();
}

void VeColorComboBox::appendCustomColorsOfAll()
{
    for (VeColorComboBox *box : qAsConst(sm_ComboBoxList))
        box->appendCustomColors();
}

bool VeColorComboBox::isAcceptedUserColor(const QColor &col)
{
    if (!col.isValid() || isUndefColor(col) || Ve::isTransparentColor(col))
        return false;
    const QRgb rgb = col.rgb();
    // White marks the unused places in editCustomColors(), so accepting it would turn them into
    // user colours when they are read back.
    if (rgb == QColor(Qt::black).rgb() || rgb == QColor(Qt::white).rgb())
        return false;
    // Also refuses what is almost black: (1, 1, 0) adds up to 2 and is dropped, (1, 1, 1) is kept.
    return col.red() + col.green() + col.blue() > 2;
}

// Drops refused colours and duplicates silently. Reducing to an opaque colour first is what lets
// contains() find an equal one.
void VeColorComboBox::appendUserColor(const QColor &colour)
{
    const QColor col = opaque(colour);
    if (isAcceptedUserColor(col) && !sm_UserColors.contains(col))
        sm_UserColors.append(col);
}

int VeColorComboBox::userColorCount()
{
    return sm_UserColors.size();
}

QColor VeColorComboBox::userColorAt(int index)
{
    // An index outside the list gives an invalid colour.
    return sm_UserColors.value(index);
}

bool VeColorComboBox::hasTransparentColor() const
{
    if (count() == 0)
        return false;
    const QVariant value = itemData(0, Qt::UserRole);
    return value.isValid() && Ve::isTransparentColor(value.value<QColor>());
}

void VeColorComboBox::enableTransparentColor(bool on)
{
    if (on) {
        if (!hasTransparentColor()) {
            insertColor(0, Ve::COLOR_TRANSPARENT, tr("Transparent"));
            // The new row 0 moves the user rows down by one, and the marker has to follow.
            ++m_FirstUserRow;
        }
    } else if (hasTransparentColor()) {
        // Moves the selection while row 0 still exists, so that removing the current row does not
        // leave the choice to QComboBox.
        if (currentIndex() == 0)
            setCurrentColor(QColor(Qt::white));
        removeItem(0);
        --m_FirstUserRow;
    }
}

// Returns the chosen colour after selecting its row, or COLOR_UNDEF when the dialog is cancelled.
// Cancelling leaves the shared list and the rows as they were.
QColor VeColorComboBox::editCustomColors()
{
    QColorDialog dialog(currentColor(), parentWidget());
    dialog.setWindowIcon(QIcon(QStringLiteral(":/icons/palette.png")));
    dialog.setWindowTitle(tr("Benutzerdefinierte Farben bearbeiten"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // The dialog numbers its two rows of eight custom colours by columns: the user colours
    // fill its first row from the left, then the second.
    const int places = QColorDialog::customCount();
    // Colour 1 goes to place 0 + 1 * 2 = 2, colour 8 to 1 + 0 = 1 and colour 9 to 1 + 2 = 3. The
    // same mapping reads the places back, so the order is kept.
    const auto place = [](int i) { return i / 8 + (i % 8) * 2; };
    for (int i = 0; i < places; ++i)
        QColorDialog::setCustomColor(place(i), i < userColorCount() ? sm_UserColors.at(i) : QColor(Qt::white));
    if (Ve::execColorDialog(dialog) != QDialog::Accepted)
        return Ve::COLOR_UNDEF;

    removeCustomColorsOfAll();
    // Rebuilt from the dialog's places; white ones and duplicates drop out, so the remaining
    // colours close up without gaps.
    sm_UserColors.clear();
    for (int i = 0; i < places; ++i)
        appendUserColor(QColorDialog::customColor(place(i)));
    QColor sel = opaque(dialog.selectedColor());
    if (!sel.isValid() || isUndefColor(sel) || Ve::isTransparentColor(sel))
        sel = QColor(Qt::black);
    // A full list gives its last place to the chosen colour, which would get no row otherwise.
    if (places > 0 && sm_UserColors.size() >= places && isAcceptedUserColor(sel) && !sm_UserColors.contains(sel))
        sm_UserColors.removeLast();
    appendUserColor(sel);
    appendCustomColorsOfAll();

    // From the back, so that a user colour wins over an equal default colour.
    for (int i = count() - 2; i >= 0; --i) {
        // The search starts at count() - 2 because the last row is the edit row.
        if (color(i) == sel) {
            setCurrentIndex(i);
            return sel;
        }
    }
    // Reached when the chosen colour has no row, for example a nearly black one that
    // isAcceptedUserColor() refused and that no default row matches.
    return Ve::COLOR_UNDEF;
}

void VeColorComboBox::emitActivatedColor(int index)
{
    if (hasEditRow() && index == count() - 1) {
        // The edit row has no colour, and the dialog opens with currentColor(), so the previous
        // colour is selected again first.
        setCurrentColor(m_RememberedColor);
        const QColor chosen = editCustomColors();
        if (!chosen.isValid() || isUndefColor(chosen))
            setCurrentColor(m_RememberedColor);
        else
            m_RememberedColor = chosen;
    } else {
        m_RememberedColor = color(index);
    }
    // Sent in both cases, after a cancelled dialog with the colour remembered before.
    emit activatedColor(m_RememberedColor);
}

bool VeColorComboBox::isTextItalic(int index) const
{
    const QColor col = color(index);
    // Covers the edit row too, for which color() gives COLOR_UNDEF.
    return Ve::isTransparentColor(col) || isUndefColor(col);
}

void VeColorComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A right click opens the dialog without going through the list. A grey list has no edit row
    // and ignores it; a cancelled dialog sends no signal.
    if (event->button() == Qt::RightButton && hasEditRow()) {
        const QColor chosen = editCustomColors();
        if (chosen.isValid() && !isUndefColor(chosen)) {
            m_RememberedColor = chosen;
            emit activatedColor(chosen);
        }
    }
    VeComboBox::mouseReleaseEvent(event);
}

void VeColorComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the box without its arrow, because drawArrowHead() adds one at the end.
    option.subControls &= ~QStyle::SC_ComboBoxArrow;
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    if (currentIndex() < 0)
        return;
    const QRect edit = editRect(option);
    const QColor col = currentColor();
    const bool valid = Ve::isValidColor(col);
    const bool transparent = Ve::isTransparentColor(col);
    const QColor shown = isEnabled() ? col : Ve::toGreyColor(col, 140, 220);
    const QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const auto drawText = [&]() {
        if (iconOnly())
            return;
        painter.setPen(textColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(QRect(QPoint(edit.left() + 24, edit.top() + 1), edit.bottomRight()),
                         Qt::AlignLeft | Qt::AlignVCenter, currentText());
    };

    if (m_BoxStyle == StyleSwatch) {
        if (valid) {
            painter.setPen(transparent ? QColor(Qt::lightGray) : QColor(Qt::darkGray));
            painter.setBrush(transparent ? QBrush(Qt::NoBrush) : QBrush(shown));
            // The outline adds a pixel to the 14 given below, so the swatch is 15 high: a field of
            // 21 leaves 3 pixels above it.
            const int y = edit.top() + (edit.height() - 15) / 2;
            const int x = iconOnly() ? edit.left() + (edit.width() - 20) / 2 : edit.left() + 2;
            painter.drawRect(x, y, 14, 14);
        }
        drawText();
        drawArrowHead(painter, edit);
        return;
    }

    if (valid) {
        // White gets a grey outline, without which the bar would vanish on a white field.
        if (col.rgb() == QColor(Qt::white).rgb()) {
            painter.setPen(QColor(Qt::lightGray));
            painter.setBrush(QColor(Qt::white));
        } else if (transparent) {
            painter.setPen(QColor(Qt::lightGray));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(shown);
        }
        const int x = iconOnly() ? edit.left() + (edit.width() - 22) / 2 : edit.left() + 2;
        // drawRect of a pen-less rectangle fills width x height; with a pen it adds one pixel.
        if (painter.pen().style() == Qt::NoPen)
            painter.drawRect(x, edit.bottom() - 4, 19, 4);
        else
            painter.drawRect(x, edit.bottom() - 4, 18, 3);
    }
    static const char *const icons[] = {"", "colorPen", "colorBrush", "colorCan", "colorText"};
    // Limits the index to the four named icons, so the empty entry at 0 is never loaded.
    const int styleIndex = qBound(1, int(m_BoxStyle), 4);
    QPixmap icon = Ve::loadIconPixmap(QLatin1String(icons[styleIndex]));
    if (!isEnabled())
        icon = Ve::pixmapToGray(icon, 140, 220);
    const int x = iconOnly() ? edit.left() + (edit.width() - icon.width()) / 2 : edit.left() + 4;
    painter.drawPixmap(x, edit.top() - 1, icon);
    drawText();
    drawArrowHead(painter, edit);
}
