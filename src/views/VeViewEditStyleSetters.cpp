/*
 * Changes one property of the current pen, brush or font and carries it to the selected items. A
 * setter writes into m_CurPen or m_CurBrush, then setCurPen() or setCurBrush() copies the value
 * and has applyCurStyle() lock the selection, run the item commands inside one macro and unlock
 * again. Font setters take a detour through setCurFontField(), which sends a font with a single
 * field defined. With nothing selected only the current value and the remembered tab change.
 */
#include "views/VeViewEdit.h"

#include "core/VeColors.h"
#include "items/VeItem.h"

namespace {

// Leaves the alpha out, so a half transparent white still counts as white.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// The colour with another red, green and blue; the fill opacity stays.
QColor withRgb(const QColor &color, Qt::GlobalColor rgb)
{
    // A QColor made from a global colour such as Qt::black is opaque, so the old alpha has to be
    // copied over.
    QColor result(rgb);
    result.setAlpha(color.alpha());
    return result;
}

// What a new brush style makes of the colours, so that the area stays visible and
// plausible: a white fill turned into a hatch draws black lines on a transparent ground.
void adjustBrushColors(VeBrush &brush, VeBrush::BrushStyle to)
{
    const QColor color = brush.color();
    const bool white = sameRgb(color, Qt::white);
    const bool black = sameRgb(color, Qt::black);
    // Branches on the style the brush still has, so this must run before setStyle().
    switch (brush.style()) {
    case VeBrush::NoBrush:
        // An area that had no fill gets black for a hatch or gradient and white for a plain fill,
        // whatever colour it held before.
        if (to == VeBrush::PatternBrush || to == VeBrush::GradientBrush)
            brush.setColor(withRgb(color, Qt::black));
        else if (to == VeBrush::ColorBrush)
            brush.setColor(withRgb(color, Qt::white));
        break;
    case VeBrush::ColorBrush:
        // Only white is replaced; a red fill keeps its colour. White with alpha 128 turns into a
        // gradient from black with alpha 128 to opaque white.
        if (to == VeBrush::GradientBrush && white) {
            brush.setColor(withRgb(color, Qt::black));
            brush.setBkColor(Qt::white);
        } else if (to == VeBrush::PatternBrush && white) {
            brush.setColor(withRgb(color, Qt::black));
            brush.setBkColor(Ve::COLOR_TRANSPARENT);
        }
        break;
    case VeBrush::PatternBrush:
        // The way back from the hatch: its black lines would otherwise become a solid black area.
        if (to == VeBrush::ColorBrush && black)
            brush.setColor(withRgb(color, Qt::white));
        break;
    case VeBrush::GradientBrush:
        // Black stays as the line colour here; only the ground between the lines is cleared.
        if (to == VeBrush::PatternBrush && black)
            brush.setBkColor(Ve::COLOR_TRANSPARENT);
        else if (to == VeBrush::ColorBrush && black)
            brush.setColor(withRgb(color, Qt::white));
        break;
    default:
        break;
    }
}

QString boolTitle(bool on, const QString &onTitle, const QString &offTitle)
{
    return on ? onTitle : offTitle;
}

} // namespace

// ---- appliers ----

void VeViewEdit::applyCurStyle(const QString &text, Ve::StyleState tab, bool hasAttribute, bool leaveEditMode,
                               bool (VeItem::*has)() const, const std::function<void(VeItem *)> &apply)
{
    // Leaves before the tab is remembered too, so a view that is not editable keeps its style
    // state.
    if (!m_Editable)
        return;
    // A single item is not asked through has, and hasAttribute is not looked at: the command also
    // reaches an item that does not have the attribute yet. Both tests matter only for several
    // items.
    if (m_Selection.size() == 1) {
        VeItem *item = m_Selection.first();
        // A complete item finishes the one being drawn; an item still being drawn takes
        // the style and stays open.
        lockSelection(leaveEditMode && item->isValid());
        // Locking can finish an item being drawn and so change the selection. Size and first item
        // are therefore read again instead of going on with the old pointer.
        if (m_Selection.size() == 1) {
            beginMacro(text, true);
            apply(m_Selection.first());
            endMacro();
            setModified();
        }
        // Stands outside the inner test, so the lock is released even if the selection changed and
        // nothing was applied.
        unlockSelection(true, false);
    } else if (m_Selection.size() > 1 && hasAttribute) {
        lockSelection(true);
        beginMacro(text, true);
        // A copy, so that the loop does not depend on m_Selection staying unchanged while the
        // commands run.
        const QList<VeItem *> items = m_Selection;
        for (VeItem *item : items) {
            if ((item->*has)())
                apply(item);
        }
        endMacro();
        setModified();
        unlockSelection(true, false);
    }
    // Both are set: m_StyleState is the tab now open, m_UserStyleState the user's own choice,
    // which proposeStyleTab() prefers when the open tab no longer fits.
    m_StyleState = tab;
    m_UserStyleState = tab;
}

// The value is taken before the lock: finishing an item that is being drawn derives the
// current style from that item, and the user's choice must win.
void VeViewEdit::setCurPen(const QString &text)
{
    const VePen pen = m_CurPen;
    applyCurStyle(text, Ve::StylePen, m_CurHasPen, true, &VeItem::hasPen,
                  [pen](VeItem *item) { item->penCommand(pen); });
}

void VeViewEdit::setCurBrush(const QString &text)
{
    const VeBrush brush = m_CurBrush;
    applyCurStyle(text, Ve::StyleBrush, m_CurHasBrush, true, &VeItem::hasBrush,
                  [brush](VeItem *item) { item->brushCommand(brush); });
}

void VeViewEdit::setCurFont(const QString &text, bool leaveEditMode, bool focusItem)
{
    // Noted before the style is applied, because the selection may be a different one afterwards.
    const bool single = m_Editable && m_Selection.size() == 1;
    const VeFont font = m_CurFont;
    applyCurStyle(text, Ve::StyleFont, m_CurHasFont, leaveEditMode, &VeItem::hasFont,
                  [font](VeItem *item) { item->fontCommand(font); });
    if (single && focusItem) {
        // Typing goes on in the text after a change from the toolbar.
        setView();
        // The view takes the focus first: an item in the scene receives key presses only while its
        // view has the keyboard focus.
        setFocus(Qt::OtherFocusReason);
        if (m_CurItem)
            m_CurItem->setFocus(Qt::OtherFocusReason);
        clearView();
    }
}

// ---- pen ----

void VeViewEdit::setCurPenStyle(VePen::PenStyle style)
{
    m_CurPen.setStyle(style);
    setCurPen(tr("Linientyp ändern"));
}

void VeViewEdit::setCurPenWidth(double width)
{
    m_CurPen.setWidth(width);
    setCurPen(tr("Linienstärke ändern"));
}

void VeViewEdit::setCurPenColor(const QColor &color)
{
    m_CurPen.setColor(color);
    setCurPen(tr("Linienfarbe ändern"));
}

void VeViewEdit::setCurPenBkColor(const QColor &bkColor)
{
    m_CurPen.setBkColor(bkColor);
    setCurPen(tr("Linienhintergrundfarbe ändern"));
}

// The number is used directly as alpha, so 0 is invisible and 255 opaque. Line and background
// colour both get it.
void VeViewEdit::setCurPenTransparency(int transparency)
{
    QColor color = m_CurPen.color();
    color.setAlpha(transparency);
    m_CurPen.setColor(color);
    QColor bkColor = m_CurPen.bkColor();
    bkColor.setAlpha(transparency);
    m_CurPen.setBkColor(bkColor);
    setCurPen(tr("Linientransparenz ändern"));
}

void VeViewEdit::setCurPenCap(VePen::PenCapStyle cap)
{
    m_CurPen.setCapStyle(cap);
    setCurPen(tr("Linienenden ändern"));
}

void VeViewEdit::setCurPenJoin(VePen::PenJoinStyle join)
{
    m_CurPen.setJoinStyle(join);
    setCurPen(tr("Linienverbindung ändern"));
}

void VeViewEdit::setCurPenAntialiasing(VePen::PenAntialiasing antialiasing)
{
    m_CurPen.setAntialiasing(antialiasing);
    setCurPen(tr("Linienkantenglättung ändern"));
}

// ---- brush ----

void VeViewEdit::setCurBrushStyle(VeBrush::BrushStyle style)
{
    // Choosing the same style again must not run the colour change or leave an empty step in the
    // undo list.
    if (style == m_CurBrush.style())
        return;
    // Has to come before setStyle(), as it compares the old style with the new one.
    adjustBrushColors(m_CurBrush, style);
    m_CurBrush.setStyle(style);
    setCurBrush(tr("Flächentyp ändern"));
}

// Takes the colour with its alpha, so it also replaces the transparency;
// setCurBrushGradientColor1() keeps the old one.
void VeViewEdit::setCurBrushColor(QColor color)
{
    m_CurBrush.setColor(color);
    setCurBrush(tr("Flächenfarbe ändern"));
}

void VeViewEdit::setCurBrushPatternColor(QColor color)
{
    // The hatch lines are drawn in the fill colour.
    m_CurBrush.setColor(color);
    setCurBrush(tr("Schraffurfarbe ändern"));
}

// Hatch background, second gradient colour and gradient lightness all share the brush's bkColor.
// Setting one therefore changes what the others show after a change of style.
void VeViewEdit::setCurBrushPatternBkColor(QColor bkColor)
{
    m_CurBrush.setBkColor(bkColor);
    setCurBrush(tr("Schraffurhintergrundfarbe ändern"));
}

void VeViewEdit::setCurBrushGradientColors(bool singleColor)
{
    m_CurBrush.setSingleGradientColor(singleColor);
    setCurBrush(boolTitle(singleColor, tr("Eine Farbe"), tr("Zwei Farben")));
}

void VeViewEdit::setCurBrushGradientColor1(QColor color)
{
    // The fill opacity stays.
    color.setAlpha(m_CurBrush.color().alpha());
    m_CurBrush.setColor(color);
    setCurBrush(tr("Farbverlauf 1. Farbe ändern"));
}

void VeViewEdit::setCurBrushGradientColor2(QColor color)
{
    m_CurBrush.setBkColor(color);
    setCurBrush(tr("Farbverlauf 2. Farbe ändern"));
}

void VeViewEdit::setCurBrushGradientLightness(QColor color)
{
    m_CurBrush.setBkColor(color);
    setCurBrush(tr("Helligkeit der 2. Farbe ändern"));
}

// Sets the alpha of the fill colour alone. Unlike with the pen, the background colour keeps its
// own.
void VeViewEdit::setCurBrushTransparency(int transparency)
{
    QColor color = m_CurBrush.color();
    color.setAlpha(transparency);
    m_CurBrush.setColor(color);
    setCurBrush(tr("Flächentransparenz ändern"));
}

void VeViewEdit::setCurBrushPattern(VeBrush::PatternStyle patternStyle)
{
    m_CurBrush.setPatternStyle(patternStyle);
    setCurBrush(tr("Schraffurtyp ändern"));
}

void VeViewEdit::setCurBrushGradientDirection(VeBrush::GradientDirection gradientDirection)
{
    m_CurBrush.setGradientDirection(gradientDirection);
    setCurBrush(tr("Farbverlaufrichtung ändern"));
}

void VeViewEdit::setCurBrushGradient(VeBrush::GradientStyle gradientStyle)
{
    m_CurBrush.setGradientStyle(gradientStyle);
    setCurBrush(tr("Farbverlauftyp ändern"));
}

void VeViewEdit::setCurBrushTexture(VeBrush::TextureStyle textureStyle)
{
    m_CurBrush.setTextureStyle(textureStyle);
    setCurBrush(tr("Texturtyp ändern"));
}

// ---- font ----

void VeViewEdit::setCurFontField(const QString &title, bool leaveEditMode, bool focusItem,
                                 const std::function<void(VeFont &)> &set)
{
    // Only the one field goes to the items, so that mixed formatting inside a text survives.
    const VeFont kept = m_CurFont;
    // With a bold current font and a call that sets italic, the items receive a font in which only
    // italic is defined, and their own bold or family is left alone.
    m_CurFont.setUndefined();
    set(m_CurFont);
    setCurFont(title, leaveEditMode, focusItem);
    // Puts the full font back after the items are served and sets the field once more, so
    // m_CurFont ends as the old font plus the change, whatever applying did to it. As set runs
    // twice, it must give the same result both times.
    m_CurFont = kept;
    set(m_CurFont);
}

void VeViewEdit::setCurFontFamily(const QString &family, bool focusItem)
{
    // Capturing by reference is enough, since the function is called only before setCurFontField()
    // returns. Passing false for leaveEditMode lets a text that is being edited stay open.
    setCurFontField(tr("Schriftart ändern"), false, focusItem, [&family](VeFont &font) { font.setFamily(family); });
}

void VeViewEdit::setCurFontPixelSize(float pixelSize, bool focusItem)
{
    setCurFontField(tr("Schriftgrad ändern"), false, focusItem,
                    [pixelSize](VeFont &font) { font.setPixelSize(pixelSize); });
}

void VeViewEdit::setCurFontForeground(const QColor &foreground)
{
    setCurFontField(tr("Schriftfarbe ändern"), false, true,
                    [&foreground](VeFont &font) { font.setForeground(foreground); });
}

void VeViewEdit::setCurFontBackground(const QColor &background)
{
    setCurFontField(tr("Schrifthintergrund ändern"), false, true,
                    [&background](VeFont &font) { font.setBackground(background); });
}

void VeViewEdit::setCurFontBold(bool bold)
{
    // Turning bold off sends a 0 for the field, so it is applied as a change of its own and not
    // left undefined.
    setCurFontField(boolTitle(bold, tr("Schrift fett"), tr("Schrift nicht fett")), false, true,
                    [bold](VeFont &font) { font.setBold(bold ? 1 : 0); });
}

void VeViewEdit::setCurFontItalic(bool italic)
{
    setCurFontField(boolTitle(italic, tr("Schrift kursiv"), tr("Schrift nicht kursiv")), false, true,
                    [italic](VeFont &font) { font.setItalic(italic ? 1 : 0); });
}

void VeViewEdit::setCurFontUnderline(bool underline)
{
    setCurFontField(boolTitle(underline, tr("Schrift unterstrichen"), tr("Schrift nicht unterstrichen")), false,
                    true, [underline](VeFont &font) { font.setUnderline(underline ? 1 : 0); });
}

void VeViewEdit::setCurFontHAlign(Qt::Alignment hAlign)
{
    QString title;
    // The comparison is exact, so a combination of flags gets the general title. Only the title
    // depends on it; the alignment is passed on as given.
    if (hAlign == Qt::AlignLeft)
        title = tr("Text links");
    else if (hAlign == Qt::AlignRight)
        title = tr("Text rechts");
    else if (hAlign == Qt::AlignHCenter)
        title = tr("Text zentriert");
    else if (hAlign == Qt::AlignJustify)
        title = tr("Text block");
    else
        title = tr("Textausrichtung");
    setCurFontField(title, false, true, [hAlign](VeFont &font) { font.setHAlign(hAlign); });
}

void VeViewEdit::setCurFontVAlign(Qt::Alignment vAlign)
{
    QString title;
    if (vAlign == Qt::AlignTop)
        title = tr("Text oben");
    else if (vAlign == Qt::AlignBottom)
        title = tr("Text unten");
    else if (vAlign == Qt::AlignVCenter)
        title = tr("Text mittig");
    else
        title = tr("Textausrichtung");
    setCurFontField(title, false, true, [vAlign](VeFont &font) { font.setVAlign(vAlign); });
}

void VeViewEdit::setCurFontVerticalAlign(QTextCharFormat::VerticalAlignment verticalAlign)
{
    QString title;
    // Chooses the title only; values without a case of their own are still applied.
    switch (verticalAlign) {
    case QTextCharFormat::AlignNormal:
        title = tr("Text normal");
        break;
    case QTextCharFormat::AlignSuperScript:
        title = tr("Text hochstellen");
        break;
    case QTextCharFormat::AlignSubScript:
        title = tr("Text tiefstellen");
        break;
    default:
        title = tr("Textposition");
        break;
    }
    setCurFontField(title, false, true, [verticalAlign](VeFont &font) { font.setVerticalAlign(verticalAlign); });
}

void VeViewEdit::setCurFontFixedSize(bool fixedSize)
{
    // The only font setter that asks to leave the edit mode, and it does not give the focus back
    // to the item: the change concerns the text's cell and not the characters being typed.
    setCurFontField(boolTitle(fixedSize, tr("Textzelle fixiert"), tr("Textzelle nicht fixiert")), true, false,
                    [fixedSize](VeFont &font) { font.setFixedSize(fixedSize ? 1 : 0); });
}
