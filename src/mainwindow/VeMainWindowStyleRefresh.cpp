/*
 * Keeps the style toolbar and the view's current pen, brush and font in step, in both directions.
 * updatePen(), updateBrush() and updateFont() fill the pickers from the view and settle what is
 * visible or enabled. The updateView methods write the toolbar back into the view's own objects,
 * each only while its page is the current style state. updateStyleUi() refreshes all three pages,
 * and updateStyleSelection() fits tabs and "none" rows to the selection. Font flags and drop-downs
 * travel as 1, 0 or -1 in the action data, so that a mixed selection survives the round trip.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "controls/VeAntialiasingComboBox.h"
#include "controls/VeBrushGradientComboBox.h"
#include "controls/VeBrushPatternComboBox.h"
#include "controls/VeBrushStyleComboBox.h"
#include "controls/VeBrushTextureComboBox.h"
#include "controls/VeColorComboBox.h"
#include "controls/VeFontComboBox.h"
#include "controls/VeFontSizeComboBox.h"
#include "controls/VeLightnessComboBox.h"
#include "controls/VePenCapComboBox.h"
#include "controls/VePenJoinComboBox.h"
#include "controls/VePenMarkerComboBox.h"
#include "controls/VePenStyleComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "controls/VeToolBar.h"
#include "controls/VeTransparencyComboBox.h"
#include "core/VeColors.h"
#include "dialogs/VeCharDialog.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

namespace {

// The three-state value of a font flag: 1 on, 0 off, -1 when the selection's items differ.
int flagValue(char flag)
{
    // Plain char is unsigned on some platforms, where a stored -1 would come out as 255. The cast
    // to signed char brings back -1 everywhere.
    return static_cast<signed char>(flag);
}

// The way back from flagValue(): -1 is passed on as it is. An action whose data was never set
// yields 0, which counts as off.
char actionFlag(const QAction *action)
{
    return static_cast<char>(action->data().toInt());
}

// Both 0 and -1 fail this test, so an entry of a mixed set does not count as chosen.
bool carries(const QAction *action)
{
    return action->data().toInt() == 1;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The value that the first action of the set carrying 1 stands for, else the fallback.
template <class Value>
Value chosenValue(const QList<QPair<const QAction *, Value>> &set, Value fallback)
{
    // markDropDown() gives 1 to one entry at most. For a mixed selection all entries hold -1, the
    // loop finds nothing and the fallback is returned.
    for (const auto &entry : set) {
        if (carries(entry.first))
            return entry.second;
    }
    return fallback;
}

// Shows or hides pickers of a page together with the spaces after them.
void setPickersVisible(VeToolBar *page, const QList<QWidget *> &pickers, bool visible)
{
    for (QWidget *picker : pickers)
        page->setActionVisible(picker, visible);
}

} // namespace

bool VeMainWindow::styleRefreshAllowed() const
{
    // Before the deferred start the view's signals of the first load change nothing.
    return veApp && veApp->isStarted();
}

// ---- view to toolbar ----

void VeMainWindow::updatePen()
{
    if (!styleRefreshAllowed())
        return;
    // Filling the pickers and changing their visibility would otherwise repaint the page many
    // times. Updates have to be switched on again at the end, so do not add a return in between.
    m_PenTab->setUpdatesEnabled(false);
    const VePen &pen = m_ViewEdit->curPen();
    m_PenStyleCombo->setCurrentPenStyle(pen.style());
    m_PenWidthCombo->setCurrentPenWidth(pen.width());
    m_PenColorCombo->setCurrentColor(pen.color());
    m_PenBkColorCombo->setCurrentColor(pen.bkColor());
    // Only the line colour's alpha is shown, because the page has a single transparency picker for
    // both colours.
    m_PenTransparencyCombo->setCurrentTransparency(pen.color().alpha());
    m_PenCapCombo->setCurrentPenCap(pen.capStyle());
    m_PenJoinCombo->setCurrentPenJoin(pen.joinStyle());
    m_PenAntialiasingCombo->setCurrentAntialiasing(pen.antialiasing());
    updatePenMarks(pen);
    // This has to follow the filling above, since it reads the style from the picker and not from
    // the pen. Its early returns are harmless to the painting, because updates are switched on
    // again here, after the call.
    updatePenStyle();
    m_PenTab->setUpdatesEnabled(true);
}

// Decides which pen pickers are visible, in three steps: no pen hides them all, no line leaves
// just the style picker, and any other known style shows the rest, with the background picker
// judged on its own.
void VeMainWindow::updatePenStyle()
{
    m_PenTab->setEnabled(m_Document->isEditable());
    // This list has to name every picker of the page except the style picker. One left out would
    // stay visible when the selection has no pen.
    const QList<QWidget *> others = {m_PenWidthCombo,       m_PenColorCombo,      m_PenBkColorCombo,
                                     m_PenTransparencyCombo, m_PenCapCombo,        m_PenJoinCombo,
                                     m_PenAntialiasingCombo, m_PenStartMarkerCombo, m_PenEndMarkerCombo,
                                     m_PenMarkerSizeCombo,   m_PenFlowCombo,       m_PenFlowLengthCombo};
    setPickersVisible(m_PenTab, {m_PenStyleCombo}, m_ViewEdit->curHasPen());
    if (!m_ViewEdit->curHasPen()) {
        setPickersVisible(m_PenTab, others, false);
        fitStyleToolBar();
        return;
    }
    const int style = m_PenStyleCombo->currentPenStyle();
    // A value beyond the last known style leaves the visibility as it was.
    if (style > VePen::SignalDataLine)
        return;
    // Without a line nothing else matters; the background shows only between dashes.
    const bool line = style != VePen::NoLine;
    // This relies on the order of the enum: whatever comes after SolidLine counts as having gaps,
    // except the pneumatic line. A new style without gaps needs its own exception here.
    bool background = style > VePen::SolidLine && style != VePen::SignalPneumaticLine;
    // With mixed styles the picker cannot tell whether there are gaps, so the pen itself is asked.
    if (style == VePen::StyleUndef)
        background = m_ViewEdit->curPen().hasBkPen();
    // For a solid line, line is true and background is false: every picker in the list is shown
    // except the one for the background colour.
    for (QWidget *picker : others)
        m_PenTab->setActionVisible(picker, picker == m_PenBkColorCombo ? background : line);
    fitStyleToolBar();
}

// Fills the brush page from the view's current brush, then lets updateBrushStyle() choose the
// visible pickers. Colour pickers that do not belong to the brush's style are not touched and keep
// their earlier colours.
void VeMainWindow::updateBrush()
{
    if (!styleRefreshAllowed())
        return;
    m_BrushTab->setUpdatesEnabled(false);
    const VeBrush &brush = m_ViewEdit->curBrush();
    m_BrushStyleCombo->setCurrentBrushStyle(brush.style());
    m_BrushPatternCombo->setCurrentBrushPattern(brush.patternStyle());
    // An invalid gradient (direction 0) shows no row.
    m_BrushGradientDirectionCombo->setCurrentIndex(brush.gradientDirection() - 1);
    // The direction goes first because the list of gradients depends on it, and the next call
    // selects from that list.
    m_BrushGradientCombo->setGradientDirection(brush.gradientDirection());
    m_BrushGradientCombo->setCurrentBrushGradient(brush.gradientStyle());
    m_BrushTextureCombo->setCurrentBrushTexture(brush.textureStyle());

    // A brush has just two colours, color() and bkColor(), but several pickers can show them. For
    // a two-colour gradient they go to the first and second gradient colour, for a pattern to the
    // pattern's colour and its background.
    switch (brush.style()) {
    // An undefined style fills the plain colour picker, because updateBrushStyle() makes that one
    // visible for it.
    case VeBrush::StyleUndef:
    case VeBrush::ColorBrush:
        m_BrushColorCombo->setCurrentColor(brush.color());
        break;
    case VeBrush::PatternBrush:
        m_BrushPatternColorCombo->setCurrentColor(brush.color());
        m_BrushPatternBkColorCombo->setCurrentColor(brush.bkColor());
        break;
    case VeBrush::GradientBrush:
        m_BrushGradientColor1Combo->setCurrentColor(brush.color());
        // Besides showing the choice, the row set here tells updateBrushStyle() whether the
        // lightness or the second colour picker is visible.
        if (brush.singleGradientColor()) {
            m_BrushGradientColorsCombo->setCurrentIndex(0);
            m_BrushGradientLightnessCombo->setCurrentColor(brush.bkColor());
        } else {
            m_BrushGradientColorsCombo->setCurrentIndex(1);
            m_BrushGradientColor2Combo->setCurrentColor(brush.bkColor());
        }
        break;
    default:
        break;
    }
    m_BrushTransparencyCombo->setCurrentTransparency(brush.color().alpha());
    // Comes last because it reads the style, direction and colour count from the pickers filled
    // above.
    updateBrushStyle();
    m_BrushTab->setUpdatesEnabled(true);
}

// Works from the pickers' rows, not from the brush, so it is right only after updateBrush() has
// filled them. Without a brush the whole page is emptied, the style picker included.
void VeMainWindow::updateBrushStyle()
{
    m_BrushTab->setEnabled(m_Document->isEditable());
    // As on the pen page, a picker missing from this list would stay visible when the selection
    // has no brush.
    const QList<QWidget *> others = {m_BrushColorCombo,          m_BrushPatternCombo,
                                     m_BrushPatternColorCombo,   m_BrushPatternBkColorCombo,
                                     m_BrushGradientCombo,       m_BrushGradientDirectionCombo,
                                     m_BrushGradientColorsCombo, m_BrushGradientColor1Combo,
                                     m_BrushGradientColor2Combo, m_BrushGradientLightnessCombo,
                                     m_BrushTextureCombo,        m_BrushTransparencyCombo};
    setPickersVisible(m_BrushTab, {m_BrushStyleCombo}, m_ViewEdit->curHasBrush());
    if (!m_ViewEdit->curHasBrush()) {
        setPickersVisible(m_BrushTab, others, false);
        fitStyleToolBar();
        return;
    }
    int style = m_BrushStyleCombo->currentBrushStyle();
    if (style > VeBrush::TextureBrush)
        return;
    // An undefined style shows the colour like a plain fill.
    if (style == VeBrush::StyleUndef)
        style = VeBrush::ColorBrush;
    const bool pattern = style == VeBrush::PatternBrush;
    const bool gradient = style == VeBrush::GradientBrush;
    m_BrushTab->setActionVisible(m_BrushColorCombo, style == VeBrush::ColorBrush);
    m_BrushTab->setActionVisible(m_BrushPatternCombo, pattern);
    m_BrushTab->setActionVisible(m_BrushPatternColorCombo, pattern);
    m_BrushTab->setActionVisible(m_BrushPatternBkColorCombo, pattern);
    m_BrushTab->setActionVisible(m_BrushGradientCombo, gradient);
    m_BrushTab->setActionVisible(m_BrushGradientDirectionCombo, gradient);
    if (gradient) {
        // An unchanged direction keeps the list.
        m_BrushGradientCombo->setGradientDirection(
            static_cast<VeBrush::GradientDirection>(m_BrushGradientDirectionCombo->currentIndex() + 1));
    }
    // The row counts only for a gradient; for other styles both pickers that depend on it are
    // hidden anyway.
    const bool single = m_BrushGradientColorsCombo->currentIndex() == 0;
    m_BrushTab->setActionVisible(m_BrushGradientColorsCombo, gradient);
    m_BrushTab->setActionVisible(m_BrushGradientColor1Combo, gradient);
    m_BrushTab->setActionVisible(m_BrushGradientColor2Combo, gradient && !single);
    m_BrushTab->setActionVisible(m_BrushGradientLightnessCombo, gradient && single);
    m_BrushTab->setActionVisible(m_BrushTextureCombo, style == VeBrush::TextureBrush);
    // Transparency is offered for textures too, and for an undefined style, which has become
    // ColorBrush by now.
    m_BrushTab->setActionVisible(m_BrushTransparencyCombo, style != VeBrush::NoBrush);
    fitStyleToolBar();
}

// Shows the view's current font. The flags have to be set before the alignment buttons, which
// depend on the fixed size flag, and the drop-downs are marked through the window's own functions,
// which leave the view alone.
void VeMainWindow::updateFont()
{
    if (!styleRefreshAllowed())
        return;
    m_FontTab->setUpdatesEnabled(false);
    const VeFont &font = m_ViewEdit->curFont();
    m_FontFamilyCombo->setCurrentFamily(font.family());
    m_FontSizeCombo->setCurrentPixelSize(font.pixelSizeF());
    m_FontColorCombo->setCurrentColor(font.foreground());
    m_FontBkColorCombo->setCurrentColor(font.background());

    const QList<QPair<VeAction *, char>> flags = {{m_ActFontBold, font.bold()},
                                                  {m_ActFontItalic, font.italic()},
                                                  {m_ActFontUnderline, font.underline()},
                                                  {m_ActFontFixedSize, font.fixedSize()}};
    for (const auto &flag : flags) {
        // Undefined shows unchecked; the data keeps it apart from off.
        flag.first->setData(flagValue(flag.second));
        flag.first->setChecked(flagValue(flag.second) == 1);
    }
    // Alignment inside the cell only means something for a cell of fixed size.
    const bool fixed = m_ActFontFixedSize->isChecked();
    // A mixed selection leaves the fixed size action unchecked, so both alignment buttons are
    // disabled for it as well.
    m_TextHAlignButtonAction->setEnabled(fixed);
    m_TextVAlignButtonAction->setEnabled(fixed);

    const QHash<int, VeAction *> hAligns = {{int(Qt::AlignLeft), m_ActFontLeft},
                                            {int(Qt::AlignRight), m_ActFontRight},
                                            {int(Qt::AlignHCenter), m_ActFontHCenter},
                                            {int(Qt::AlignJustify), m_ActFontJustify}};
    // QHash::value() returns null for a key it does not hold. An undefined alignment of 0 thus
    // reaches markDropDown() as null: the four entries get -1 and the button shows the left
    // alignment's icon.
    setCurFontHAlign(hAligns.value(int(font.hAlign())));
    const QHash<int, VeAction *> vAligns = {{int(Qt::AlignVCenter), m_ActFontVCenter},
                                            {int(Qt::AlignBottom), m_ActFontBottom},
                                            {int(Qt::AlignTop), m_ActFontTop}};
    setCurFontVAlign(vAligns.value(int(font.vAlign())));
    const QHash<int, VeAction *> scripts = {{int(QTextCharFormat::AlignSubScript), m_ActFontSubScript},
                                            {int(QTextCharFormat::AlignSuperScript), m_ActFontSuperScript},
                                            {int(QTextCharFormat::AlignNormal), m_ActFontNormalScript}};
    // An undefined script position is -1 here, since 0 is AlignNormal, a real choice. It is not in
    // the hash and gives null too.
    setCurFontScript(scripts.value(font.verticalAlignValue()));

    m_ActTextCharMap->setEnabled(m_ViewEdit->isEditMode());
    enableAndFitStyleToolBar();
    // The dialog may not exist yet, and a hidden one is not kept up to date from here.
    if (m_CharDialog && m_CharDialog->isVisible())
        m_CharDialog->setFont(font);
    m_FontTab->setUpdatesEnabled(true);
}

// ---- toolbar to view ----

void VeMainWindow::updateViewPen()
{
    // The pickers are written back only while the pen page is the current one, so another page's
    // refresh cannot overwrite the pen.
    if (!styleRefreshAllowed() || m_ViewEdit->styleState() != Ve::StylePen)
        return;
    // This is a reference, so the setters below change the view's current pen directly, without
    // going through the setCur calls that the slots use.
    VePen &pen = m_ViewEdit->curPen();
    const int alpha = m_PenTransparencyCombo->currentTransparency();
    pen.setStyle(m_PenStyleCombo->currentPenStyle());
    pen.setWidth(m_PenWidthCombo->currentPenWidth());
    // The transparency picker's alpha replaces the one in the picked colour. Red with an alpha of
    // 128 is stored as 255, 0, 0, 128, and the background colour gets the same 128.
    pen.setColor(withAlpha(m_PenColorCombo->currentColor(), alpha));
    pen.setBkColor(withAlpha(m_PenBkColorCombo->currentColor(), alpha));
    pen.setCapStyle(m_PenCapCombo->currentPenCap());
    pen.setJoinStyle(m_PenJoinCombo->currentPenJoin());
    pen.setAntialiasing(m_PenAntialiasingCombo->currentAntialiasing());
    updateViewPenMarks(pen);
}

void VeMainWindow::updateViewBrush()
{
    if (!styleRefreshAllowed() || m_ViewEdit->styleState() != Ve::StyleBrush)
        return;
    VeBrush &brush = m_ViewEdit->curBrush();
    brush.setStyle(m_BrushStyleCombo->currentBrushStyle());
    brush.setPatternStyle(m_BrushPatternCombo->currentBrushPattern());
    brush.setGradientStyle(m_BrushGradientCombo->currentBrushGradient());
    brush.setTextureStyle(m_BrushTextureCombo->currentBrushTexture());

    // The colours come from the pickers that the brush style shows.
    QColor colour = Qt::white;
    // These three belong to different brush styles, so at most one is visible and the first hit
    // decides. For a texture or no brush none is, and white remains.
    for (VeColorComboBox *picker : {m_BrushColorCombo, m_BrushPatternColorCombo, m_BrushGradientColor1Combo}) {
        // The page's visibility stands in for the brush style here, so updateBrushStyle() must
        // have run since the style last changed.
        if (m_BrushTab->isActionVisible(picker)) {
            colour = picker->currentColor();
            break;
        }
    }
    QColor background = Ve::COLOR_TRANSPARENT;
    if (m_BrushTab->isActionVisible(m_BrushPatternBkColorCombo))
        background = m_BrushPatternBkColorCombo->currentColor();
    else if (m_BrushTab->isActionVisible(m_BrushGradientColor2Combo))
        background = m_BrushGradientColor2Combo->currentColor();
    else if (m_BrushTab->isActionVisible(m_BrushGradientLightnessCombo))
        background = m_BrushGradientLightnessCombo->currentColor();
    const int alpha = m_BrushTransparencyCombo->currentTransparency();
    // Both colours get the same alpha, so updateBrush() can read the transparency back from
    // color() alone.
    brush.setColor(withAlpha(colour, alpha));
    brush.setBkColor(withAlpha(background, alpha));
}

void VeMainWindow::updateViewFont()
{
    if (!styleRefreshAllowed() || m_ViewEdit->styleState() != Ve::StyleFont)
        return;
    VeFont &font = m_ViewEdit->curFont();
    font.setFamily(m_FontFamilyCombo->currentFamily());
    font.setPixelSize(m_FontSizeCombo->currentPixelSize());
    font.setForeground(m_FontColorCombo->currentColor());
    font.setBackground(m_FontBkColorCombo->currentColor());
    // The flags are taken from the data and not from the check marks, so a mixed flag goes back as
    // -1 instead of turning into off.
    font.setBold(actionFlag(m_ActFontBold));
    font.setItalic(actionFlag(m_ActFontItalic));
    font.setUnderline(actionFlag(m_ActFontUnderline));
    // 0 leaves an alignment undefined, -1 the script position.
    font.setHAlign(Qt::Alignment(chosenValue<int>({{m_ActFontLeft, Qt::AlignLeft},
                                                   {m_ActFontRight, Qt::AlignRight},
                                                   {m_ActFontHCenter, Qt::AlignHCenter},
                                                   {m_ActFontJustify, Qt::AlignJustify}},
                                                  0)));
    font.setVAlign(Qt::Alignment(chosenValue<int>(
        {{m_ActFontTop, Qt::AlignTop}, {m_ActFontVCenter, Qt::AlignVCenter}, {m_ActFontBottom, Qt::AlignBottom}}, 0)));
    // AlignNormal is 0 in Qt, so 0 cannot also mean undefined as it does for the two alignments
    // above.
    font.setVerticalAlign(static_cast<QTextCharFormat::VerticalAlignment>(
        chosenValue<int>({{m_ActFontNormalScript, QTextCharFormat::AlignNormal},
                          {m_ActFontSuperScript, QTextCharFormat::AlignSuperScript},
                          {m_ActFontSubScript, QTextCharFormat::AlignSubScript}},
                         -1)));
    font.setFixedSize(actionFlag(m_ActFontFixedSize));
}

// ---- the style passages of the window's refreshes ----

void VeMainWindow::updateStyleUi()
{
    if (!styleRefreshAllowed())
        return;
    const Ve::StyleState state = m_ViewEdit->styleState();
    // The style state is used directly as a tab index, so the order of the tabs has to match the
    // enum.
    m_StyleToolBar->setTabCurrentIndex(state);
    updatePen();
    updateBrush();
    updateFont();
    m_PenWidthCombo->setUnit(m_ViewEdit->unit(), 5.0f);
    m_StyleToolBar->setTabEnabled(state, true);
}

// Fits the toolbar to a new selection: which tabs are enabled, whether "none" may be chosen, and
// which style state is current if the selection lacks the present one.
void VeMainWindow::updateStyleSelection()
{
    if (!styleRefreshAllowed())
        return;
    // Paired with clearView() at the end. A return added in between would skip that call.
    m_ViewEdit->setView();
    const bool editable = m_Document->isEditable();
    const bool hasPen = m_ViewEdit->curHasPen();
    const bool hasBrush = m_ViewEdit->curHasBrush();
    const bool hasFont = m_ViewEdit->curHasFont();
    {
        // Enabling tabs must not read as the user's tab switch.
        const QSignalBlocker blocker(m_StyleToolBar);
        m_StyleToolBar->setEnabled(editable);
        m_StyleToolBar->setTabEnabled(Ve::StylePen, hasPen);
        m_StyleToolBar->setTabEnabled(Ve::StyleBrush, hasBrush);
        m_StyleToolBar->setTabEnabled(Ve::StyleFont, hasFont);
    }

    // "Keine" only for one item that is not a group, or for the style of new items.
    bool noneRow = true;
    // One plain item gives true; two items, or a single group, give false. With nothing selected
    // the row stays available, as the style then applies to new items.
    if (editable && m_ViewEdit->hasSelection())
        noneRow = m_ViewEdit->hasSingleSelection() && !m_ViewEdit->hasTypeSelection(VeItem::TypeGroup);
    m_PenStyleCombo->enableNoPen(noneRow);
    m_BrushStyleCombo->enableNoBrush(noneRow);

    // Indexed by style state, so the order has to be pen, brush, font, starting at 0.
    const bool has[] = {hasPen, hasBrush, hasFont};
    const int state = m_ViewEdit->styleState();
    // The range test comes first, because a state outside these three must not be used as an
    // index.
    if (state >= Ve::StylePen && state <= Ve::StyleFont && !has[state]) {
        // Takes the first style the selection does have, in the order pen, brush, font. If the
        // state is pen and the selection has only a brush and a font, brush is chosen. If it has
        // none of the three, the state stays as it is.
        for (int other = Ve::StylePen; other <= Ve::StyleFont; ++other) {
            if (other != state && has[other]) {
                m_ViewEdit->emitStyleState(static_cast<Ve::StyleState>(other));
                break;
            }
        }
    }
    m_ViewEdit->clearView();
}
