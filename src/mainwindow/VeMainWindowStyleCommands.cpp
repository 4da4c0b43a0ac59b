/*
 * Carries each choice made on the style toolbar to the edit view. A pen or brush choice makes a
 * round trip: the slot passes it to m_ViewEdit, then updatePen() or updateBrush() reads the view's
 * current pen or brush back into the page. A font choice is not read back here; the slot records
 * it in the action data where there is an action, calls the view and, in most cases, refits the
 * toolbar. The alignment and script slots share markDropDown(), which updateFont() also reaches,
 * with null for a mixed selection.
 */
#include "mainwindow/VeMainWindow.h"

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
#include "controls/VePenStyleComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "controls/VeToolBar.h"
#include "controls/VeToolButton.h"
#include "controls/VeTransparencyComboBox.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

// Each slot hands the picker's value to the view, which applies it to the selection as one
// undo step. A pen or brush value can change which pickers the page needs, so those pages are
// refreshed at once; the font pickers already show what was chosen.

// ---- pen ----

void VeMainWindow::setCurPenStyle()
{
    m_ViewEdit->setCurPenStyle(m_PenStyleCombo->currentPenStyle());
    // The refresh also shows or hides the other pen pickers: choosing no line, for example, hides
    // all of them but the style picker.
    updatePen();
}

void VeMainWindow::setCurPenWidth()
{
    m_ViewEdit->setCurPenWidth(m_PenWidthCombo->currentPenWidth());
    updatePen();
}

void VeMainWindow::setCurPenColor()
{
    m_ViewEdit->setCurPenColor(m_PenColorCombo->currentColor());
    updatePen();
}

void VeMainWindow::setCurPenBkColor()
{
    m_ViewEdit->setCurPenBkColor(m_PenBkColorCombo->currentColor());
    updatePen();
}

// The page has one transparency for both pen colours: updatePen() reads it back from the alpha of
// the line colour, while updateViewPen() writes it into the line and the background colour alike.
void VeMainWindow::setCurPenTransparency()
{
    m_ViewEdit->setCurPenTransparency(m_PenTransparencyCombo->currentTransparency());
    updatePen();
}

void VeMainWindow::setCurPenCap()
{
    m_ViewEdit->setCurPenCap(m_PenCapCombo->currentPenCap());
    updatePen();
}

void VeMainWindow::setCurPenJoin()
{
    m_ViewEdit->setCurPenJoin(m_PenJoinCombo->currentPenJoin());
    updatePen();
}

void VeMainWindow::setCurPenAntialiasing()
{
    m_ViewEdit->setCurPenAntialiasing(m_PenAntialiasingCombo->currentAntialiasing());
    updatePen();
}

// ---- brush ----

void VeMainWindow::setCurBrushStyle()
{
    m_ViewEdit->setCurBrushStyle(m_BrushStyleCombo->currentBrushStyle());
    updateBrush();
}

void VeMainWindow::setCurBrushColor()
{
    m_ViewEdit->setCurBrushColor(m_BrushColorCombo->currentColor());
    updateBrush();
}

void VeMainWindow::setCurBrushPatternColor()
{
    m_ViewEdit->setCurBrushPatternColor(m_BrushPatternColorCombo->currentColor());
    updateBrush();
}

void VeMainWindow::setCurBrushPatternBkColor()
{
    m_ViewEdit->setCurBrushPatternBkColor(m_BrushPatternBkColorCombo->currentColor());
    updateBrush();
}

void VeMainWindow::setCurBrushGradientColors()
{
    // Row 0 is "Eine Farbe".
    m_ViewEdit->setCurBrushGradientColors(m_BrushGradientColorsCombo->currentIndex() == 0);
    // updateBrushStyle() looks at this combo's row, so the refresh swaps the second colour picker
    // for the lightness picker, or back.
    updateBrush();
}

void VeMainWindow::setCurBrushGradientColor1()
{
    m_ViewEdit->setCurBrushGradientColor1(m_BrushGradientColor1Combo->currentColor());
    updateBrush();
}

void VeMainWindow::setCurBrushGradientColor2()
{
    m_ViewEdit->setCurBrushGradientColor2(m_BrushGradientColor2Combo->currentColor());
    updateBrush();
}

// The lightness picker yields a finished colour, not a number. updateBrush() reads it back from
// the brush's background colour, the same place that holds the second colour of a two-colour
// gradient.
void VeMainWindow::setCurBrushGradientLightness()
{
    m_ViewEdit->setCurBrushGradientLightness(m_BrushGradientLightnessCombo->currentColor());
    updateBrush();
}

void VeMainWindow::setCurBrushTransparency()
{
    m_ViewEdit->setCurBrushTransparency(m_BrushTransparencyCombo->currentTransparency());
    updateBrush();
}

void VeMainWindow::setCurBrushPattern()
{
    m_ViewEdit->setCurBrushPattern(m_BrushPatternCombo->currentBrushPattern());
    updateBrush();
}

void VeMainWindow::setCurBrushGradientDirection()
{
    // The row's item data is sent here, while updateBrush() shows direction d in row d - 1. Data
    // and row order must therefore agree, with direction 1 in row 0, or the picker would jump to
    // another row after a choice.
    m_ViewEdit->setCurBrushGradientDirection(
        static_cast<VeBrush::GradientDirection>(VeComboBox::data(m_BrushGradientDirectionCombo, 0)));
    updateBrush();
}

void VeMainWindow::setCurBrushGradient()
{
    m_ViewEdit->setCurBrushGradient(m_BrushGradientCombo->currentBrushGradient());
    updateBrush();
}

void VeMainWindow::setCurBrushTexture()
{
    m_ViewEdit->setCurBrushTexture(m_BrushTextureCombo->currentBrushTexture());
    updateBrush();
}

// ---- font ----

void VeMainWindow::setCurFontFamily(const QString &family)
{
    // A family chosen with the mouse sends the focus back to the text; a typed one keeps it.
    m_ViewEdit->setCurFontFamily(family, !m_FontFamilyCombo->isKeyboardCommit());
    enableAndFitStyleToolBar();
}

void VeMainWindow::setCurFontPixelSize(float size)
{
    m_ViewEdit->setCurFontPixelSize(size, !m_FontSizeCombo->isKeyboardCommit());
    enableAndFitStyleToolBar();
}

void VeMainWindow::setCurFontForeground(const QColor &colour)
{
    m_ViewEdit->setCurFontForeground(colour);
    enableAndFitStyleToolBar();
}

void VeMainWindow::setCurFontBackground(const QColor &colour)
{
    m_ViewEdit->setCurFontBackground(colour);
    enableAndFitStyleToolBar();
}

// The toolkit has already moved the check mark of these; the data keeps the three-state value.
void VeMainWindow::setCurFontBold(bool on)
{
    // updateViewFont() reads the data and not the check mark. After a mixed selection the data is
    // -1, so without this write the action would look checked but still count as undefined.
    m_ActFontBold->setData(on ? 1 : 0);
    m_ViewEdit->setCurFontBold(on);
    enableAndFitStyleToolBar();
}

void VeMainWindow::setCurFontItalic(bool on)
{
    m_ActFontItalic->setData(on ? 1 : 0);
    m_ViewEdit->setCurFontItalic(on);
    enableAndFitStyleToolBar();
}

void VeMainWindow::setCurFontUnderline(bool on)
{
    m_ActFontUnderline->setData(on ? 1 : 0);
    m_ViewEdit->setCurFontUnderline(on);
    enableAndFitStyleToolBar();
}

// The two alignment buttons depend on this action's check mark, but they are enabled in
// updateFont(), not here.
void VeMainWindow::setCurFixedSize(bool fixed)
{
    m_ActFontFixedSize->setData(fixed ? 1 : 0);
    m_ViewEdit->setCurFontFixedSize(fixed);
}

void VeMainWindow::setCurFontLeft()
{
    // Two functions share this name: the window's own takes an action and only marks the
    // drop-down, the view's takes the Qt flag and changes the selection.
    setCurFontHAlign(m_ActFontLeft);
    m_ViewEdit->setCurFontHAlign(Qt::AlignLeft);
}

void VeMainWindow::setCurFontHCenter()
{
    setCurFontHAlign(m_ActFontHCenter);
    m_ViewEdit->setCurFontHAlign(Qt::AlignHCenter);
}

void VeMainWindow::setCurFontRight()
{
    setCurFontHAlign(m_ActFontRight);
    m_ViewEdit->setCurFontHAlign(Qt::AlignRight);
}

void VeMainWindow::setCurFontJustify()
{
    setCurFontHAlign(m_ActFontJustify);
    m_ViewEdit->setCurFontHAlign(Qt::AlignJustify);
}

void VeMainWindow::setCurFontTop()
{
    setCurFontVAlign(m_ActFontTop);
    m_ViewEdit->setCurFontVAlign(Qt::AlignTop);
}

void VeMainWindow::setCurFontVCenter()
{
    setCurFontVAlign(m_ActFontVCenter);
    m_ViewEdit->setCurFontVAlign(Qt::AlignVCenter);
}

void VeMainWindow::setCurFontBottom()
{
    setCurFontVAlign(m_ActFontBottom);
    m_ViewEdit->setCurFontVAlign(Qt::AlignBottom);
}

// The script position is the vertical alignment of a character format. It is separate from the
// top, centre and bottom alignment that setCurFontVAlign() marks.
void VeMainWindow::setCurFontNormalScript()
{
    setCurFontScript(m_ActFontNormalScript);
    m_ViewEdit->setCurFontVerticalAlign(QTextCharFormat::AlignNormal);
}

void VeMainWindow::setCurFontSuperScript()
{
    setCurFontScript(m_ActFontSuperScript);
    m_ViewEdit->setCurFontVerticalAlign(QTextCharFormat::AlignSuperScript);
}

void VeMainWindow::setCurFontSubScript()
{
    setCurFontScript(m_ActFontSubScript);
    m_ViewEdit->setCurFontVerticalAlign(QTextCharFormat::AlignSubScript);
}

// ---- the three drop-down sets ----

void VeMainWindow::setCurFontHAlign(VeAction *action)
{
    markDropDown({m_ActFontLeft, m_ActFontHCenter, m_ActFontRight, m_ActFontJustify}, action, m_ActFontLeft,
                 m_TextHAlignButton);
}

void VeMainWindow::setCurFontVAlign(VeAction *action)
{
    // The fallback is the centre entry, not the first one in the set.
    markDropDown({m_ActFontTop, m_ActFontVCenter, m_ActFontBottom}, action, m_ActFontVCenter, m_TextVAlignButton);
}

void VeMainWindow::setCurFontScript(VeAction *action)
{
    markDropDown({m_ActFontNormalScript, m_ActFontSuperScript, m_ActFontSubScript}, action, m_ActFontNormalScript,
                 m_TextScriptButton);
}

// Marks one entry of a drop-down set and gives the button that entry's look. With the horizontal
// centre chosen, the four data values become 0, 1, 0, 0 and the button shows the centre icon. It
// does not call the view, so updateFont() can use it to show a state without changing the
// selection. The fallback must not be null, since it is dereferenced when nothing is chosen.
void VeMainWindow::markDropDown(const QList<VeAction *> &set, VeAction *chosen, VeAction *fallback,
                                VeToolButton *button)
{
    // Null means the selection's items differ: no entry is checked and all carry -1.
    for (VeAction *entry : set) {
        entry->setData(chosen ? (entry == chosen ? 1 : 0) : -1);
        entry->setChecked(entry == chosen);
    }
    // The button needs a face even for a mixed selection, so it borrows the fallback's, although
    // that entry is neither checked nor carries 1.
    const VeAction *shown = chosen ? chosen : fallback;
    button->setIcon(shown->icon());
    button->setText(shown->iconText());
    button->setToolTip(shown->toolTip());
    button->setStatusTip(shown->statusTip());
    enableAndFitStyleToolBar();
}

void VeMainWindow::enableAndFitStyleToolBar()
{
    m_StyleToolBar->setEnabled(m_Document->isEditable());
    fitStyleToolBar();
}

void VeMainWindow::fitStyleToolBar()
{
    // A docked toolbar gets its size from the main window's layout. A floating one is a window of
    // its own and has to be resized when its contents change.
    if (m_StyleToolBar->isFloating())
        m_StyleToolBar->adjustSize();
}
