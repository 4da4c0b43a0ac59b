/*
 * Builds the Style toolbar with its three tabs for pen, brush and font, and keeps its current tab
 * in step with the view. A user's choice goes from a picker or action to a setter slot of the
 * window, while changes in the view come back through queued signals that refill the pickers. The
 * view and the status bar must exist before createStyleToolBar runs, because both are connected
 * here. Alignment and script position are drop-down buttons whose menus hold the same kind of
 * checkable action as bold or italic.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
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
#include "controls/VeToolButton.h"
#include "controls/VeTransparencyComboBox.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QMenu>

namespace {

// What every picker of the Style toolbar shares; only the font name and size pickers take the
// focus, so that typing a family or a size works.
template <class Picker>
Picker *stylePicker(Picker *picker, const QString &toolTip, Qt::FocusPolicy focus = Qt::NoFocus)
{
    // A picker without focus leaves the keyboard with the widget that had it, so choosing a style
    // does not pull key input away from the drawing.
    picker->setFocusPolicy(focus);
    picker->setToolTip(toolTip);
    return picker;
}

// A colour picker of the toolbar with its first colour, reporting the user's choice to the slot.
template <class Slot>
VeColorComboBox *colorPicker(VeToolBar *page, VeColorComboBox::BoxStyle style, bool noColor, const QString &toolTip,
                             const QColor &initial, VeMainWindow *window, Slot slot)
{
    auto *picker = stylePicker(new VeColorComboBox(page, style, noColor), toolTip);
    // Set before the connection below, so the start colour cannot reach the slot as if the user
    // had chosen it.
    picker->setCurrentColor(initial);
    QObject::connect(picker, &VeColorComboBox::activatedColor, window, slot);
    return picker;
}

// A plain list of named values without pictures, sized for its widest text.
VeComboBox *valueCombo(QWidget *parent, const QString &sizingText, const QList<QPair<QString, int>> &rows)
{
    // Each row shows its text and carries its number as item data. Listeners on activated(int)
    // receive the row index instead: in the list of colour counts, "Zwei Farben" has index 1 but
    // data 2.
    auto *combo = new VeComboBox(parent, QSize(0, 0), sizingText, false, false);
    for (const auto &row : rows)
        combo->addItem(row.first, row.second);
    combo->setCurrentIndex(0);
    return combo;
}

// Adds the widgets left to right, each after a space of 2; the page starts with a space of 4
// that belongs to no picker.
void fillPage(VeToolBar *page, const QList<QWidget *> &widgets)
{
    page->addSpace(4);
    // The gap goes before each widget but the first, so none trails the last: three widgets give
    // 4, widget, 2, widget, 2, widget. An empty list leaves only the leading 4.
    for (int i = 0; i < widgets.size(); ++i) {
        if (i > 0)
            page->addSpace(2);
        page->addWidget(widgets.at(i));
    }
}

} // namespace

// Meant to run once per window, as each call makes a new toolbar and new pickers. The tabs come
// first because they are the parents of the pickers, then the pages, and the view's signals last,
// when the pickers that their slots refill exist.
void VeMainWindow::createStyleToolBar()
{
    m_StyleToolBar = new VeToolBar(this);
    m_StyleToolBar->setWindowTitle(tr("Stil"));
    // restoreState finds a toolbar by its object name, so this one stays untranslated and fixed;
    // changing it would lose the toolbar position the user has saved.
    m_StyleToolBar->setObjectName(QStringLiteral("Style"));
    m_StyleToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_StyleToolBar);
    connect(m_StyleToolBar, &VeToolBar::currentChanged, this, &VeMainWindow::styleTabChanged);

    // The tabs must be added in the order of Ve::StyleState, pen, brush, font, because
    // styleTabChanged casts the tab index straight to that type.
    m_PenTab = m_StyleToolBar->addTab(Ve::loadIcon(QStringLiteral("lineStyle16")), tr("Linie"),
                                      tr("Linienattribute der ausgewählten Elemente ändern"));
    m_BrushTab = m_StyleToolBar->addTab(Ve::loadIcon(QStringLiteral("fillStyle16")), tr("Fläche"),
                                        tr("Füllattribute der ausgewählten Elemente ändern"));
    m_FontTab = m_StyleToolBar->addTab(Ve::loadIcon(QStringLiteral("fontStyle16")), tr("Schrift"),
                                       tr("Schriftattribute der ausgewählten Elemente ändern"));
    m_StyleToolBar->setTabMinimumWidth(400);

    createPenPage();
    createBrushPage();
    createFontPage();

    // Queued: the pickers refill after the view's event has finished.
    connect(m_ViewEdit, &VeViewEdit::penChanged, this, &VeMainWindow::updatePen, Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::brushChanged, this, &VeMainWindow::updateBrush, Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::fontChanged, this, &VeMainWindow::updateFont, Qt::QueuedConnection);
    connect(m_ViewEdit, &VeViewEdit::styleChanged, this, &VeMainWindow::updateStyle, Qt::QueuedConnection);
}

void VeMainWindow::createPenPage()
{
    m_PenStyleCombo = stylePicker(new VePenStyleComboBox(m_PenTab, false), tr("Linienstil"));
    m_PenStyleCombo->setContentsMargins(4, 0, 4, 0);
    m_PenStyleCombo->setCurrentPenStyle(VePen::SolidLine);
    connect(m_PenStyleCombo, &VePenStyleComboBox::activatedPenStyle, this, &VeMainWindow::setCurPenStyle);

    // The view's unit replaces the millimetres at the first refresh.
    m_PenWidthCombo = stylePicker(new VePenWidthComboBox(m_PenTab, Ve::UnitMM, 5.0f), tr("Linienstärke"));
    m_PenWidthCombo->setCurrentPenWidth(Ve::PIXEL_MM * 0.25);
    connect(m_PenWidthCombo, &VePenWidthComboBox::activatedPenWidth, this, &VeMainWindow::setCurPenWidth);

    m_PenColorCombo = colorPicker(m_PenTab, VeColorComboBox::StylePen, false, tr("Linienfarbe"), Qt::black,
                                  this, &VeMainWindow::setCurPenColor);

    // The background may be absent: noColor is true and the start value is transparent. The
    // pattern and font backgrounds are set up the same way, while the other colour pickers pass
    // false.
    m_PenBkColorCombo = colorPicker(m_PenTab, VeColorComboBox::StyleCan, true, tr("Linienhintergrundfarbe"),
                                    Ve::COLOR_TRANSPARENT, this, &VeMainWindow::setCurPenBkColor);

    m_PenTransparencyCombo = stylePicker(new VeTransparencyComboBox(m_PenTab), tr("Linientransparenz"));
    m_PenTransparencyCombo->setCurrentTransparency(255);
    connect(m_PenTransparencyCombo, &VeTransparencyComboBox::activatedTransparency, this,
            &VeMainWindow::setCurPenTransparency);

    m_PenCapCombo = stylePicker(new VePenCapComboBox(m_PenTab), tr("Linienenden"));
    m_PenCapCombo->setCurrentPenCap(VePen::RoundCap);
    connect(m_PenCapCombo, &VePenCapComboBox::activatedPenCap, this, &VeMainWindow::setCurPenCap);

    m_PenJoinCombo = stylePicker(new VePenJoinComboBox(m_PenTab), tr("Linienverbindung"));
    m_PenJoinCombo->setCurrentPenJoin(VePen::RoundJoin);
    connect(m_PenJoinCombo, &VePenJoinComboBox::activatedPenJoin, this, &VeMainWindow::setCurPenJoin);

    m_PenAntialiasingCombo = stylePicker(new VeAntialiasingComboBox(m_PenTab), tr("Kantenglättung"));
    m_PenAntialiasingCombo->setCurrentAntialiasing(VePen::AntialiasingAlways);
    connect(m_PenAntialiasingCombo, &VeAntialiasingComboBox::activatedAntialiasing, this,
            &VeMainWindow::setCurPenAntialiasing);
    // The open list explains the row under the mouse in the status bar. The list also reports
    // while the window is being torn down, so the status bar alone receives it.
    TaStatusBar *statusBar = m_StatusBar;
    // The lambda holds the status bar itself and not the window, so it reads no member of a
    // half-destroyed window; with the bar as context, the connection ends when the bar is gone.
    connect(m_PenAntialiasingCombo, &VeAntialiasingComboBox::highlightedStatusTip, statusBar,
            [statusBar](const QString &tip) { statusBar->showMessage(tip); });

    // The list order is the order on screen. The pickers from createPenMarkPickers are appended to
    // the same list, so they get the same gap of 2. The list type is spelled out because a bare
    // brace list cannot be joined with plus.
    fillPage(m_PenTab, QList<QWidget *>{m_PenStyleCombo, m_PenWidthCombo, m_PenColorCombo, m_PenBkColorCombo,
                                        m_PenTransparencyCombo, m_PenCapCombo, m_PenJoinCombo, m_PenAntialiasingCombo}
                           + createPenMarkPickers());
}

// Makes the pickers for all fill types at once on one page, those for patterns, gradients and
// textures side by side; which of them fit the current type is not decided here. The order of
// creation has no effect on the layout, which follows the list given to fillPage at the end.
void VeMainWindow::createBrushPage()
{
    m_BrushStyleCombo = stylePicker(new VeBrushStyleComboBox(m_BrushTab, true), tr("Flächentyp"));
    m_BrushStyleCombo->setCurrentBrushStyle(VeBrush::NoBrush);
    connect(m_BrushStyleCombo, &VeBrushStyleComboBox::activatedBrushStyle, this, &VeMainWindow::setCurBrushStyle);

    m_BrushColorCombo = colorPicker(m_BrushTab, VeColorComboBox::StyleSwatch, false, tr("Flächenfarbe"), Qt::white,
                                    this, &VeMainWindow::setCurBrushColor);

    m_BrushPatternColorCombo = colorPicker(m_BrushTab, VeColorComboBox::StyleBrush, false, tr("Schraffurfarbe"),
                                           Qt::black, this, &VeMainWindow::setCurBrushPatternColor);

    m_BrushPatternBkColorCombo =
        colorPicker(m_BrushTab, VeColorComboBox::StyleCan, true, tr("Schraffurhintergrundfarbe"), Ve::COLOR_TRANSPARENT,
                    this, &VeMainWindow::setCurBrushPatternBkColor);

    m_BrushGradientColorsCombo =
        stylePicker(valueCombo(m_BrushTab, tr("Zwei Farben"), {{tr("Eine Farbe"), 1}, {tr("Zwei Farben"), 2}}),
                    tr("Anzahl Farben"));
    connect(m_BrushGradientColorsCombo, QOverload<int>::of(&QComboBox::activated), this,
            &VeMainWindow::setCurBrushGradientColors);

    m_BrushGradientColor1Combo =
        colorPicker(m_BrushTab, VeColorComboBox::StyleSwatch, false, tr("Farbverlauf 1. Farbe"), Qt::black, this,
                    &VeMainWindow::setCurBrushGradientColor1);

    // Made without parent: the page adopts it when it is added.
    m_BrushGradientLightnessCombo = stylePicker(new VeLightnessComboBox(nullptr), tr("Helligkeit der 2. Farbe"));
    m_BrushGradientLightnessCombo->setCurrentLightness(255);
    connect(m_BrushGradientLightnessCombo, &VeLightnessComboBox::activatedLightness, this,
            &VeMainWindow::setCurBrushGradientLightness);

    // The second colour of a gradient has two pickers, the lightness above and this full colour;
    // each reports to its own slot.
    m_BrushGradientColor2Combo =
        colorPicker(m_BrushTab, VeColorComboBox::StyleSwatch, false, tr("Farbverlauf 2. Farbe"), Qt::white, this,
                    &VeMainWindow::setCurBrushGradientColor2);

    m_BrushTransparencyCombo = stylePicker(new VeTransparencyComboBox(m_BrushTab), tr("Flächentransparenz"));
    m_BrushTransparencyCombo->setCurrentTransparency(255);
    connect(m_BrushTransparencyCombo, &VeTransparencyComboBox::activatedTransparency, this,
            &VeMainWindow::setCurBrushTransparency);

    m_BrushPatternCombo = stylePicker(new VeBrushPatternComboBox(m_BrushTab), tr("Schraffurtyp"));
    m_BrushPatternCombo->setCurrentBrushPattern(VeBrush::FDiag);
    connect(m_BrushPatternCombo, &VeBrushPatternComboBox::activatedBrushPattern, this,
            &VeMainWindow::setCurBrushPattern);

    // The rows carry the values of the gradient directions.
    m_BrushGradientDirectionCombo =
        stylePicker(valueCombo(m_BrushTab, tr("Horizontal"),
                               {{tr("Horizontal"), VeBrush::Horizontal},
                                {tr("Vertikal"), VeBrush::Vertical},
                                {tr("VDiagonal"), VeBrush::FDiagonal},
                                {tr("RDiagonal"), VeBrush::BDiagonal},
                                {tr("Radial"), VeBrush::Radial},
                                {tr("Konisch"), VeBrush::Conical}}),
                    tr("Farbverlaufrichtung"));
    // The slot gets the row index, while the direction itself is the row's data. "Radial" is row 4
    // and carries VeBrush::Radial, so a row can move without changing the value its text carries.
    connect(m_BrushGradientDirectionCombo, QOverload<int>::of(&QComboBox::activated), this,
            &VeMainWindow::setCurBrushGradientDirection);

    // Empty until the first refresh gives it a direction.
    m_BrushGradientCombo = stylePicker(new VeBrushGradientComboBox(m_BrushTab), tr("Farbverlauftyp"));
    m_BrushGradientCombo->setCurrentIndex(0);
    connect(m_BrushGradientCombo, &VeBrushGradientComboBox::activatedBrushGradient, this,
            &VeMainWindow::setCurBrushGradient);

    m_BrushTextureCombo = stylePicker(new VeBrushTextureComboBox(m_BrushTab), tr("Texturtyp"));
    m_BrushTextureCombo->setCurrentIndex(0);
    connect(m_BrushTextureCombo, &VeBrushTextureComboBox::activatedBrushTexture, this,
            &VeMainWindow::setCurBrushTexture);

    fillPage(m_BrushTab, {m_BrushStyleCombo, m_BrushPatternCombo, m_BrushGradientDirectionCombo, m_BrushGradientCombo,
                          m_BrushTextureCombo, m_BrushColorCombo, m_BrushPatternColorCombo, m_BrushPatternBkColorCombo,
                          m_BrushGradientColorsCombo, m_BrushGradientColor1Combo, m_BrushGradientLightnessCombo,
                          m_BrushGradientColor2Combo, m_BrushTransparencyCombo});
}

// Filled by hand instead of through fillPage, because the page mixes pickers with actions and
// separators and has to keep what addWidget returns for the three drop-down buttons.
void VeMainWindow::createFontPage()
{
    m_FontFamilyCombo = stylePicker(new VeFontComboBox(m_FontTab), tr("Schriftart"), Qt::ClickFocus);
    // textActivated fires only for the user's own choice, so a family set by a refresh does not
    // come back as an edit of the text.
    connect(m_FontFamilyCombo, &QComboBox::textActivated, this, &VeMainWindow::setCurFontFamily);

    m_FontSizeCombo = stylePicker(new VeFontSizeComboBox(m_FontTab), tr("Schriftgrad"), Qt::ClickFocus);
    connect(m_FontSizeCombo, &VeFontSizeComboBox::activatedPixelSize, this, &VeMainWindow::setCurFontPixelSize);

    m_FontColorCombo = colorPicker(m_FontTab, VeColorComboBox::StyleText, false, tr("Schriftfarbe"), Qt::black,
                                   this, &VeMainWindow::setCurFontForeground);

    m_FontBkColorCombo = colorPicker(m_FontTab, VeColorComboBox::StyleCan, true, tr("Schrifthintergrundfarbe"),
                                     Qt::transparent, this, &VeMainWindow::setCurFontBackground);

    // Must run before the page is filled: it creates the actions and the drop-down buttons added
    // below.
    createFontActions();

    m_FontTab->addSpace(4);
    m_FontTab->addWidget(m_FontFamilyCombo);
    m_FontTab->addSpace(2);
    m_FontTab->addWidget(m_FontSizeCombo);
    m_FontTab->addSpace(2);
    m_FontTab->addWidget(m_FontColorCombo);
    m_FontTab->addWidget(m_FontBkColorCombo);
    m_FontTab->addSeparator(2);
    m_FontTab->addAction(m_ActFontBold);
    m_FontTab->addAction(m_ActFontItalic);
    m_FontTab->addAction(m_ActFontUnderline);
    // A toolbar shows or hides an embedded widget through the action that addWidget returns, not
    // through the widget, so that action is kept for each drop-down button.
    m_TextScriptButtonAction = m_FontTab->addWidget(m_TextScriptButton);
    m_FontTab->addSeparator(2);
    m_FontTab->addAction(m_ActFontFixedSize);
    m_TextHAlignButtonAction = m_FontTab->addWidget(m_TextHAlignButton);
    m_TextVAlignButtonAction = m_FontTab->addWidget(m_TextVAlignButton);
    m_FontTab->addSeparator(2);
    m_FontTab->addAction(m_ActTextCharMap);
}

// An empty iconText or toolTip is left unset, and QAction then derives it from the text: "Fett"
// serves as all three, while "Unterstrichen" gets the short "Unters." for its button. Connecting
// the action is left to the caller.
VeAction *VeMainWindow::createFontAction(const QString &text, const QString &icon, const QString &iconText,
                                         const QString &toolTip)
{
    auto *action = new VeAction(text, this);
    action->setIcon(Ve::loadIcon(icon));
    action->setIconVisibleInMenu(true);
    action->setCheckable(true);
    if (!iconText.isEmpty())
        action->setIconText(iconText);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setData(0);
    return action;
}

// The actions of a set are made before its menu, as createDropDown needs its entries ready. The
// entries are not put into a QActionGroup here, so a click toggles only the clicked one: with left
// marked, choosing right leaves left checked too until the refresh sets the marks.
void VeMainWindow::createFontActions()
{
    // Only bold and italic have two pictures. The test is for exactly "de": any other value,
    // "de_AT" for instance, takes the _en pictures.
    const bool german = Ve::language == QLatin1String("de");
    m_ActFontBold = createFontAction(tr("Fett"), german ? QStringLiteral("textBold") : QStringLiteral("textBold_en"),
                                     QString(), QString());
    connect(m_ActFontBold, &QAction::triggered, this, &VeMainWindow::setCurFontBold);
    m_ActFontItalic = createFontAction(
        tr("Kursiv"), german ? QStringLiteral("textItalic") : QStringLiteral("textItalic_en"), QString(), QString());
    connect(m_ActFontItalic, &QAction::triggered, this, &VeMainWindow::setCurFontItalic);
    m_ActFontUnderline =
        createFontAction(tr("Unterstrichen"), QStringLiteral("textUnderline"), tr("Unters."), QString());
    connect(m_ActFontUnderline, &QAction::triggered, this, &VeMainWindow::setCurFontUnderline);

    m_ActFontLeft = createFontAction(tr("Links"), QStringLiteral("textLeft"), QString(),
                                     tr("Horizontale Ausrichtung: Links"));
    m_ActFontHCenter = createFontAction(tr("Zentriert"), QStringLiteral("textHCenter"), tr("Zent."),
                                        tr("Horizontale Ausrichtung: Zentriert"));
    m_ActFontRight = createFontAction(tr("Rechts"), QStringLiteral("textRight"), QString(),
                                      tr("Horizontale Ausrichtung: Rechts"));
    m_ActFontJustify = createFontAction(tr("Block"), QStringLiteral("textJustify"), QString(),
                                        tr("Horizontale Ausrichtung: Blocksatz"));
    connect(m_ActFontLeft, &QAction::triggered, this, &VeMainWindow::setCurFontLeft);
    connect(m_ActFontHCenter, &QAction::triggered, this, &VeMainWindow::setCurFontHCenter);
    connect(m_ActFontRight, &QAction::triggered, this, &VeMainWindow::setCurFontRight);
    connect(m_ActFontJustify, &QAction::triggered, this, &VeMainWindow::setCurFontJustify);
    m_TextHAlignButton = createDropDown(m_TextHAlignMenu, {m_ActFontLeft, m_ActFontHCenter, m_ActFontRight,
                                                           m_ActFontJustify}, &VeMainWindow::textHAlign);

    m_ActFontTop =
        createFontAction(tr("Oben"), QStringLiteral("textTop"), QString(), tr("Vertikale Ausrichtung: Oben"));
    m_ActFontVCenter =
        createFontAction(tr("Mitte"), QStringLiteral("textVCenter"), QString(), tr("Vertikale Ausrichtung: Mitte"));
    m_ActFontBottom = createFontAction(tr("Unten"), QStringLiteral("textBottom"), QString(),
                                       tr("Vertikale Ausrichtung: Unten"));
    connect(m_ActFontTop, &QAction::triggered, this, &VeMainWindow::setCurFontTop);
    connect(m_ActFontVCenter, &QAction::triggered, this, &VeMainWindow::setCurFontVCenter);
    connect(m_ActFontBottom, &QAction::triggered, this, &VeMainWindow::setCurFontBottom);
    m_TextVAlignButton = createDropDown(m_TextVAlignMenu, {m_ActFontTop, m_ActFontVCenter, m_ActFontBottom},
                                        &VeMainWindow::textVAlign);

    m_ActFontNormalScript = createFontAction(tr("Normal"), QStringLiteral("textNormalScript"), QString(),
                                             tr("Schriftposition: Normal"));
    m_ActFontSuperScript = createFontAction(tr("Hochgestellt"), QStringLiteral("textSuperScript"), tr("Hoch"),
                                            tr("Schriftposition: Hochgestellt"));
    m_ActFontSubScript = createFontAction(tr("Tiefgestellt"), QStringLiteral("textSubScript"), tr("Tief"),
                                          tr("Schriftposition: Tiefgestellt"));
    connect(m_ActFontNormalScript, &QAction::triggered, this, &VeMainWindow::setCurFontNormalScript);
    connect(m_ActFontSuperScript, &QAction::triggered, this, &VeMainWindow::setCurFontSuperScript);
    connect(m_ActFontSubScript, &QAction::triggered, this, &VeMainWindow::setCurFontSubScript);
    // Superscript above normal, as the positions lie on the line.
    m_TextScriptButton = createDropDown(m_TextScriptMenu, {m_ActFontSuperScript, m_ActFontNormalScript,
                                                           m_ActFontSubScript}, &VeMainWindow::textScript);

    m_ActFontFixedSize = createFontAction(tr("Fixiert"), QStringLiteral("textFixedSize"), QString(),
                                          tr("Textbreite und Texthöhe fixieren"));
    connect(m_ActFontFixedSize, &QAction::triggered, this, &VeMainWindow::setCurFixedSize);

    // Opens a table rather than switching an attribute, so the check state and the data that
    // createFontAction gave it are taken back. Its invalid QVariant sets it apart from the actions
    // that start with 0.
    m_ActTextCharMap = createFontAction(tr("Zeichentabelle..."), QStringLiteral("charMap"), tr("Zeichen"), QString());
    m_ActTextCharMap->setCheckable(false);
    m_ActTextCharMap->setData(QVariant());
    m_ActTextCharMap->setStatusTip(tr("Zeichentabelle für die Auswahl einzelner Zeichen anzeigen"));
    connect(m_ActTextCharMap, &QAction::triggered, this, &VeMainWindow::textCharMap, Qt::QueuedConnection);
}

// Ties a menu to the button that opens it: the menu goes out through the reference, the button
// through the return value. The slot needs no arguments because it finds both through the window's
// members, and the caller must store the button there before the user can press it.
VeToolButton *VeMainWindow::createDropDown(QMenu *&menu, const QList<VeAction *> &entries,
                                           void (VeMainWindow::*slot)())
{
    // The window owns the menu, and the entries too: adding an action to a QMenu does not transfer
    // it, so the same action may also stand elsewhere.
    menu = new QMenu(this);
    for (VeAction *entry : entries)
        menu->addAction(entry);
    // The button takes the picture of the chosen entry when the refresh marks the set.
    auto *button = new VeToolButton(this);
    // pressed and not clicked: the list opens as the mouse button goes down, without waiting for
    // its release.
    connect(button, &QToolButton::pressed, this, slot);
    return button;
}

void VeMainWindow::textHAlign()
{
    popUpDropDown(m_TextHAlignButton, m_TextHAlignMenu);
}

void VeMainWindow::textVAlign()
{
    popUpDropDown(m_TextVAlignButton, m_TextVAlignMenu);
}

void VeMainWindow::textScript()
{
    popUpDropDown(m_TextScriptButton, m_TextScriptMenu);
}

void VeMainWindow::popUpDropDown(VeToolButton *button, QMenu *menu)
{
    // The button stays pressed while its list is open, with or without a choice.
    button->setDown(true);
    // Rows count from 0, so for a button 24 high the last row is 23: the list starts on it and
    // leaves no gap below the button.
    const QPoint below = button->mapToGlobal(QPoint(0, button->height() - 1));
    showContextMenu(*menu, below);
    // Relies on showContextMenu returning only once the list has closed; if it returned at once,
    // the button would pop up again beside the open list.
    button->setDown(false);
}

// Runs for a click on a tab and for a switch made by the program. Values outside StylePen to
// StyleFont are dropped before the cast, so no state out of that range reaches the view.
void VeMainWindow::styleTabChanged(int index)
{
    if (index < Ve::StylePen || index > Ve::StyleFont)
        return;
    // A switch made by the refresh is not the user's choice of tab.
    m_ViewEdit->setStyleState(static_cast<Ve::StyleState>(index), !m_StyleToolBar->isSetCurrentFlag());
    updateUi();
}

// Answers the view's styleChanged. The view's style is brought up to date first, then the state is
// set with false, the same value styleTabChanged passes for a switch the user did not make.
// updateUi comes last, so that it works from the finished state.
void VeMainWindow::updateStyle(Ve::StyleState state)
{
    m_ViewEdit->updateStyle(true);
    m_ViewEdit->setStyleState(state, false);
    updateUi();
}
