/*
 * Shows the characters of a font as a grid and reports clicks on them. A change of font or filter
 * rebuilds m_Chars, the list of code points, and the widget's size follows from its length.
 * Painting, hit testing and charPos() share one rule: the position in m_Chars gives row and
 * column, and m_CellSize scales them to pixels. createFont() sets that cell size as a side effect,
 * so it has to run before positions are computed for a new font.
 */
#include "controls/VeCharWidget.h"

#include "controls/VeCharScripts.h"
#include "core/VeColors.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Takes the numbers of script(): Common, Greek, Cyrillic and Latin. Common must be included, since
// U+0020 to U+00FF, plain letters and digits among them, come back as 0.
bool isEuropean(int scriptValue)
{
    return scriptValue == 0 || scriptValue == 1 || scriptValue == 2 || scriptValue == 29;
}

// The coverage test walks 65 504 code points; its result depends on the face and the filter
// only, so every face is tested once per run however often the user switches fonts or sizes.
QVector<int> listedCharacters(const QFont &font, bool onlyEuropean)
{
    static QHash<QString, QVector<int>> cache;
    // The style strategy belongs in the key because font merging changes which characters inFont()
    // finds. Size is left out on purpose.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.family())
                            .arg(font.weight())
                            .arg(font.italic())
                            .arg(int(font.styleStrategy()))
                            .arg(onlyEuropean);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();

    const QFontMetrics metrics(font);
    QVector<int> characters;
    // The counter must be wider than 16 bits, or it would wrap from 0xffff to 0 and the loop would
    // never end.
    for (unsigned int code = 0x20; code <= 0xffff; ++code) {
        if (onlyEuropean && !isEuropean(script(code)))
            continue;
        if (metrics.inFont(QChar(code)))
            characters.append(int(code));
    }
    cache.insert(key, characters);
    return characters;
}

} // namespace

VeCharWidget::VeCharWidget(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the tool tips would
    // not follow the pointer.
    setMouseTracking(true);
}

// Derives the drawing font from m_Font and updates m_CellSize with it, which is why it is not
// const.
QFont VeCharWidget::createFont()
{
    QFont font = m_Font.font();
    font.setHintingPreference(QFont::PreferNoHinting);
    if (m_NoFontMerging)
        font.setStyleStrategy(QFont::NoFontMerging);
    // A cell is a fifth higher than the font, but at least 24 pixels: height 30 gives 36, height
    // 18 gives 21 and is raised to 24.
    const int height = QFontMetrics(font).height() * 6 / 5;
    m_CellSize = height >= DEF_CELL_SIZE ? height : DEF_CELL_SIZE;
    return font;
}

bool VeCharWidget::setFont(const VeFont &font)
{
    // An empty list forces a rebuild even for the same font. False means that nothing was rebuilt.
    if (font == m_Font && !m_Chars.isEmpty())
        return false;
    return rebuild(font);
}

bool VeCharWidget::setNoFontMerging(bool on)
{
    m_NoFontMerging = on;
    // Emptied so that setFont() does not dismiss the unchanged font; setOnlyEuropean() does the
    // same.
    m_Chars.clear();
    return setFont(m_Font);
}

bool VeCharWidget::setOnlyEuropean(bool on)
{
    m_OnlyEuropean = on;
    m_Chars.clear();
    return setFont(m_Font);
}

bool VeCharWidget::rebuild(const VeFont &font)
{
    m_Font = font;
    // m_Font must be set before, since createFont() reads it. The call also refreshes m_CellSize,
    // which sizeHint() needs for the resize that follows.
    m_Chars = listedCharacters(createFont(), m_OnlyEuropean);
    // The full height: the scroll area shows the part that fits.
    resize(sizeHint());
    update();
    return true;
}

QSize VeCharWidget::sizeHint() const
{
    // Rounds up to full rows: 16 characters need one row, 17 need two, none need zero.
    const int rows = (m_Chars.size() + DEF_COLUMN_COUNT - 1) / DEF_COLUMN_COUNT;
    return QSize(DEF_COLUMN_COUNT * m_CellSize, rows * m_CellSize);
}

QPoint VeCharWidget::charPos(QChar character) const
{
    const int i = m_Chars.indexOf(int(character.unicode()));
    // A character that is not listed gets the same position as the first one.
    if (i < 0)
        return QPoint(0, 0);
    // Index 18 with cells of 24 pixels is column 2, row 1, hence (48, 24).
    return QPoint((i % DEF_COLUMN_COUNT) * m_CellSize, (i / DEF_COLUMN_COUNT) * m_CellSize);
}

bool VeCharWidget::setSelChar(QChar character)
{
    // Remembered even when the font lacks the character, so it shows as selected once a later list
    // contains it. The result tells whether it is listed now.
    m_SelChar = character.unicode();
    update();
    return m_Chars.contains(m_SelChar);
}

QChar VeCharWidget::selChar() const
{
    return m_SelChar < 0 ? QChar() : QChar(m_SelChar);
}

int VeCharWidget::indexFromPos(const QPoint &pos) const
{
    // Plain arithmetic without bounds: (50, 30) with cells of 24 pixels gives 2 + 1 * 16 = 18.
    // listedIndex() adds the checks.
    return pos.x() / m_CellSize + (pos.y() / m_CellSize) * DEF_COLUMN_COUNT;
}

int VeCharWidget::listedIndex(const QPoint &pos) const
{
    // A point right of the grid would count into the next row.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= DEF_COLUMN_COUNT * m_CellSize)
        return -1;
    // The last row may be only partly filled, so its empty cells give -1 too.
    const int index = indexFromPos(pos);
    return index < m_Chars.size() ? index : -1;
}

// The character is appended after arg() has run, so a percent sign in it cannot be taken for a
// place marker. The value is padded to four hexadecimal digits, as in U+00e9.
QString VeCharWidget::toolTipText(QChar character) const
{
    // Family and character are text, not markup: a family named "A<b>&c" must show as such.
    return tr("<p>Zeichen: <span style=\"font-size: 24pt; font-family: %1\">").arg(m_Font.family().toHtmlEscaped())
        + QString(character).toHtmlEscaped() + QStringLiteral("</span><p>") + tr("Wert") + QStringLiteral(": U+")
        + QStringLiteral("%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
}

void VeCharWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    // Called before m_CellSize is read below, because it may change it.
    const QFont font = createFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int cell = m_CellSize;
    // Only cells touched by the exposed area are visited. Columns are capped at the grid's width;
    // surplus rows are caught by the index test in the text loop.
    const int firstRow = area.top() / cell;
    const int lastRow = area.bottom() / cell;
    const int firstColumn = area.left() / cell;
    const int lastColumn = qMin(area.right() / cell, DEF_COLUMN_COUNT - 1);

    painter.setPen(QColor(Qt::lightGray));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            painter.drawRect(column * cell, row * cell, cell - 1, cell - 1);

    const QPen foreground(m_Font.foreground());
    painter.setPen(foreground);
    if (Ve::isTransparentColor(m_Font.background())) {
        painter.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(m_Font.background()));
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = row * DEF_COLUMN_COUNT + column;
            if (index >= m_Chars.size())
                continue;
            const QRect cellRect(column * cell, row * cell, cell, cell);
            const bool selected = m_Chars.at(index) == m_SelChar;
            // Keeps a glyph wider or taller than its cell from spilling into the neighbours.
            painter.setClipRect(cellRect);
            if (selected) {
                painter.setPen(Qt::NoPen);
                painter.fillRect(cellRect, QColor(255, 255, 204));
                painter.setPen(foreground);
            }
            const QString text(QChar(m_Chars.at(index)));
            // Centres the glyph by its advance and its line height. With a cell of 24, height 20
            // and ascent 16 the baseline lies 16 + 2 = 18 pixels below the cell's top.
            painter.drawText(column * cell + cell / 2 - metrics.horizontalAdvance(text) / 2,
                             row * cell + metrics.ascent() + (cell - metrics.height()) / 2, text);
            if (selected) {
                // The frame is three pixels wide and reaches over the cell's edge, so clipping
                // would cut it. The next setClipRect() turns clipping on again.
                painter.setClipping(false);
                painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(cellRect);
                painter.setPen(foreground);
            }
        }
    }
}

void VeCharWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = listedIndex(event->localPos().toPoint());
    if (index >= 0) {
        const QChar character(m_Chars.at(index));
        // Set before the signal, so that a receiver asking selChar() gets the new character.
        m_SelChar = m_Chars.at(index);
        // A combining mark alone would attach itself to the character before the cursor.
        if (character.category() != QChar::Mark_NonSpacing)
            emit insertChar(character);
    }
    update();
}

// The first press of the double click has already gone through mousePressEvent() and inserted the
// character. The base class is not called for the left button, because its default passes the
// event to mousePressEvent() and would insert again.
void VeCharWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    emit accepted();
}

void VeCharWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int index = listedIndex(event->localPos().toPoint());
    if (index >= 0)
        QToolTip::showText(event->globalPos(), toolTipText(QChar(m_Chars.at(index))), this);
    else
        QToolTip::hideText();
}
