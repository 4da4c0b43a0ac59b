// The Geometry toolbar at work: each field hands its number to one operation of the edit view,
// the page follows the view's geometry state unless locked, and the refresh fills the page from
// the selection. The window computes no geometry itself; the view converts the page unit.
#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeDoubleSpinBox.h"
#include "controls/VeOriginComboBox.h"
#include "controls/VeToolBar.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QTransform>

namespace {

// The application object may not exist yet, so the pointer is tested before it is asked.
// updateGeometryToolBar uses this to leave the fields alone during startup.
bool started()
{
    return veApp && veApp->isStarted();
}

// The general format with six significant digits: 5 gives "5", 1.25 gives "1.25".
QString shortNumber(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Like the other field commands here, this is connected to its field's editingApply by
// createGeometrySpin. The fields are refilled from the selection by updateGeometryToolBar, not by
// the command itself.
void VeMainWindow::sizeSetXPos()
{
    m_ViewEdit->sizeSetXPos(m_SizeXSpin->value());
}

void VeMainWindow::sizeSetYPos()
{
    m_ViewEdit->sizeSetYPos(m_SizeYSpin->value());
}

void VeMainWindow::sizeSetWidth()
{
    m_ViewEdit->sizeSetWidth(m_SizeWidthSpin->value());
}

void VeMainWindow::sizeSetHeight()
{
    m_ViewEdit->sizeSetHeight(m_SizeHeightSpin->value());
}

// The factor is read when the button is pressed, so the field needs no command of its own to hand
// its value over. sizeDown reads the same field.
void VeMainWindow::sizeUp()
{
    m_ViewEdit->sizeUp(m_SizeFactorSpin->value());
}

void VeMainWindow::sizeDown()
{
    m_ViewEdit->sizeDown(m_SizeFactorSpin->value());
}

// Sets an absolute angle, while the two rotate commands below turn by the amount in the step
// field.
void VeMainWindow::angleSet()
{
    m_ViewEdit->angleSet(m_AngleSpin->value());
}

void VeMainWindow::angleRotateLeft()
{
    m_ViewEdit->angleRotateLeft(m_AngleStepSpin->value());
}

void VeMainWindow::angleRotateRight()
{
    m_ViewEdit->angleRotateRight(m_AngleStepSpin->value());
}

// Both coordinate fields call this, and the two numbers go to the view as a pair: editing X also
// sends the Y that its field shows.
void VeMainWindow::originSetPos()
{
    m_ViewEdit->setOriginPos(m_OriginXSpin->value(), m_OriginYSpin->value());
    // The picker names the reference point that the typed position meets, if any.
    m_ViewEdit->setView();
    // The state is read between setView and clearView, the same bracket that updateGeometryToolBar
    // puts around its reads of the selection.
    m_OriginCombo->setCurrentOrigin(Ve::OriginState(m_ViewEdit->selectionOriginState()));
    m_ViewEdit->clearView();
}

void VeMainWindow::originSetState()
{
    m_ViewEdit->setOriginState(m_OriginCombo->currentOrigin());
}

// The four fields are the matrix entries m11, m12, m21 and m22, in that order, so the vertical
// shear comes before the horizontal one. QTransform computes x' = m11 * x + m21 * y: with scales
// of 1 and a horizontal shear of 0.5, the point (0, 10) goes to (5, 10). An edit in any one field
// sends all four.
void VeMainWindow::transformSet()
{
    // Rotation, scale and shear only: the items keep their places.
    const QTransform transform(m_ScaleXSpin->value(), m_ShearYSpin->value(), m_ShearXSpin->value(),
                               m_ScaleYSpin->value(), 0.0, 0.0);
    m_ViewEdit->transformSet(transform);
}

void VeMainWindow::nodeSetXPos()
{
    m_ViewEdit->nodeSetXPos(m_NodeXSpin->value());
}

void VeMainWindow::nodeSetYPos()
{
    m_ViewEdit->nodeSetYPos(m_NodeYSpin->value());
}

void VeMainWindow::nodeSetDeltaX()
{
    m_ViewEdit->nodeSetDeltaX(m_NodeDeltaXSpin->value());
}

void VeMainWindow::nodeSetDeltaY()
{
    m_ViewEdit->nodeSetDeltaY(m_NodeDeltaYSpin->value());
}

void VeMainWindow::rectSetWidth()
{
    m_ViewEdit->rectSetWidth(m_RectWidthSpin->value());
}

void VeMainWindow::rectSetHeight()
{
    m_ViewEdit->rectSetHeight(m_RectHeightSpin->value());
}

void VeMainWindow::roundRectSetRadius()
{
    m_ViewEdit->roundRectSetRadius(m_RoundRectRadiusSpin->value());
}

// The node page captions this field "Endwinkel" and the stop angle's field "Anfangswinkel". The
// member names follow the view's operations, not the captions.
void VeMainWindow::ellipseSetStartAngle()
{
    m_ViewEdit->ellipseSetStartAngle(m_EllipseStartAngleSpin->value());
}

void VeMainWindow::ellipseSetStopAngle()
{
    m_ViewEdit->ellipseSetStopAngle(m_EllipseStopAngleSpin->value());
}

// Runs when the toolbar's current page changes, whether by a click or through updateGeometryTab.
// The tab index is used directly as the geometry state, so the order of the tabs must equal the
// order of the enum values.
void VeMainWindow::geometryTabChanged(int index)
{
    // The cast below accepts any number, so an index outside the pages is turned away before it
    // can become a state without a page.
    if (index < Ve::GeometryPosSize || index > Ve::GeometryNodes)
        return;
    m_ViewEdit->setGeometryState(Ve::GeometryState(index));
    // The node page edits nodes, the other pages work on whole items. Only the user's choice
    // switches the tool: a page that the refresh brings up at the view's request keeps it.
    const int tool = m_ViewEdit->m_ToolState;
    // The flag tells a page set by the program from one chosen by the user. Without this test a
    // mere refresh could take the current tool away from the user.
    const bool byUser = !m_GeometryToolBar->isSetCurrentFlag();
    if (byUser && index == Ve::GeometryNodes && tool == Ve::ToolSelect)
        m_ViewEdit->setToolState(Ve::ToolNode);
    else if (byUser && index != Ve::GeometryNodes && (tool == Ve::ToolNode || tool == Ve::ToolEditText))
        m_ViewEdit->setToolState(Ve::ToolSelect);
    updateUi();
    // The pages differ in width, and a floating toolbar is not laid out by the main window, so it
    // has to be fitted to the new page here.
    if (m_GeometryToolBar->isFloating())
        m_GeometryToolBar->adjustSize();
}

void VeMainWindow::toggleGeometryLocked()
{
    m_GeometryLockButton->toggle();
}

// Answers the view's own request for a page. It moves between the tools less freely than
// geometryTabChanged: only the origin page leads back from node or text editing to the select
// tool, while the position, angle and transform pages keep the tool.
void VeMainWindow::geometryChanged(Ve::GeometryState state)
{
    // The lock holds the page against the view, not against the user's tab clicks.
    if (m_GeometryLockButton->isChecked())
        return;
    // The state is stored before updateUi because the refresh methods take the page to show and
    // fill from the view's m_GeometryState.
    m_ViewEdit->setGeometryState(state);
    const int tool = m_ViewEdit->m_ToolState;
    if (state == Ve::GeometryNodes && tool == Ve::ToolSelect)
        m_ViewEdit->setToolState(Ve::ToolNode);
    else if (state == Ve::GeometryOrigin && (tool == Ve::ToolNode || tool == Ve::ToolEditText))
        m_ViewEdit->setToolState(Ve::ToolSelect);
    updateUi();
}

void VeMainWindow::updateGeometryToolBar()
{
    if (!started())
        return;
    // Opens the bracket that clearView closes at the end. Each case breaks out of the switch and
    // reaches it; a return added in between would leave it open.
    m_ViewEdit->setView();
    m_GeometryToolBar->setEnabled(m_Document->isEditable());
    // Only the page in view; the others are filled when they come up.
    switch (m_ViewEdit->m_GeometryState) {
    case Ve::GeometryPosSize:
        m_SizeXSpin->setValue(m_ViewEdit->selectionXPos());
        m_SizeYSpin->setValue(m_ViewEdit->selectionYPos());
        m_SizeWidthSpin->setValue(m_ViewEdit->selectionWidth());
        m_SizeHeightSpin->setValue(m_ViewEdit->selectionHeight());
        break;
    case Ve::GeometryAngle:
        m_AngleSpin->setValue(m_ViewEdit->selectionAngle());
        break;
    case Ve::GeometryOrigin:
        m_OriginXSpin->setValue(m_ViewEdit->selectionXOrigin());
        m_OriginYSpin->setValue(m_ViewEdit->selectionYOrigin());
        m_OriginCombo->setCurrentOrigin(Ve::OriginState(m_ViewEdit->selectionOriginState()));
        break;
    case Ve::GeometryTransform:
        // The pairs match transformSet: m12 belongs to the vertical shear and m21 to the
        // horizontal one. Swapping them would change the drawing as soon as a shown value is
        // applied again.
        m_ScaleXSpin->setValue(m_ViewEdit->selectionM11());
        m_ShearYSpin->setValue(m_ViewEdit->selectionM12());
        m_ShearXSpin->setValue(m_ViewEdit->selectionM21());
        m_ScaleYSpin->setValue(m_ViewEdit->selectionM22());
        break;
    case Ve::GeometryNodes:
        m_NodeXSpin->setValue(m_ViewEdit->selectionNodeXPos());
        m_NodeYSpin->setValue(m_ViewEdit->selectionNodeYPos());
        // These flags come from updateGeometryNodeTab, which also sets the visibility of the
        // fields. It has to run first when the kind of the selection changes, or fields would be
        // filled for the previous kind.
        if (m_NodeShowDelta) {
            m_NodeDeltaXSpin->setValue(m_ViewEdit->selectionNodeDeltaX());
            m_NodeDeltaYSpin->setValue(m_ViewEdit->selectionNodeDeltaY());
        }
        if (m_NodeShowRect) {
            m_RectWidthSpin->setValue(m_ViewEdit->selectionRectWidth());
            m_RectHeightSpin->setValue(m_ViewEdit->selectionRectHeight());
        }
        if (m_NodeShowRadius)
            m_RoundRectRadiusSpin->setValue(m_ViewEdit->selectionRoundRectRadius());
        if (m_NodeShowArc) {
            m_EllipseStartAngleSpin->setValue(m_ViewEdit->selectionEllipseStartAngle());
            m_EllipseStopAngleSpin->setValue(m_ViewEdit->selectionEllipseStopAngle());
        }
        break;
    default:
        break;
    }
    m_ViewEdit->clearView();
}

// Stands where the window's general refresh will call the same pieces in its own order.
void VeMainWindow::updateGeometryTab()
{
    // The counterpart of geometryTabChanged: the state goes back to the toolbar as a tab index,
    // under the same condition that both orders agree.
    m_GeometryToolBar->setTabCurrentIndex(m_ViewEdit->m_GeometryState);
}

void VeMainWindow::updateGeometryUnits()
{
    // A unit named "mm" gives the caption " [mm]". The leading space sets it off from the field
    // before it.
    const QString unit = QStringLiteral(" [%1]").arg(m_ViewEdit->unitName());
    for (QLabel *label : {m_SizeUnitLabel, m_OriginUnitLabel, m_NodeUnitLabel})
        label->setText(unit);
    // The rectangle's own width, height and radius keep their two decimals.
    const int decimals = m_ViewEdit->unitDecimals();
    // Only lengths in the page unit are listed. Angles, matrix entries and the factor do not
    // depend on the unit and keep the decimals they were created with.
    for (VeDoubleSpinBox *field : {m_SizeXSpin, m_SizeYSpin, m_SizeWidthSpin, m_SizeHeightSpin, m_OriginXSpin,
                                   m_OriginYSpin, m_NodeXSpin, m_NodeYSpin, m_NodeDeltaXSpin, m_NodeDeltaYSpin})
        field->setDecimals(decimals);
}

// Writes the current step and factor into the actions, replacing the general texts from the action
// tables. A step of 5 gives "5° links drehen". For the size actions only text and tool tip change;
// their short icon text was set explicitly, so a new text does not alter it.
void VeMainWindow::updateGeometryActionTexts()
{
    const QString step = shortNumber(m_AngleStepSpin->value());
    m_ActAngleRotateLeft->setText(tr("%1° links drehen").arg(step));
    m_ActAngleRotateLeft->setIconText(tr("%1° links").arg(step));
    m_ActAngleRotateLeft->setToolTip(tr("Um %1° nach links drehen").arg(step));
    m_ActAngleRotateRight->setText(tr("%1° rechts drehen").arg(step));
    m_ActAngleRotateRight->setIconText(tr("%1° rechts").arg(step));
    m_ActAngleRotateRight->setToolTip(tr("Um %1° nach rechts drehen").arg(step));

    const QString factor = shortNumber(m_SizeFactorSpin->value());
    m_ActSizeUp->setText(tr("Um Faktor %1 vergrößern").arg(factor));
    m_ActSizeUp->setToolTip(m_ActSizeUp->text());
    m_ActSizeDown->setText(tr("Um Faktor %1 verkleinern").arg(factor));
    m_ActSizeDown->setToolTip(m_ActSizeDown->text());
}

// Decides which fields and buttons of the node page suit the selected kind, and stores the
// decision in flags that updateGeometryToolBar reads when it fills the page.
void VeMainWindow::updateGeometryNodeTab()
{
    // Every kind shows the node position; paths add the deltas and their node buttons, the
    // boxed kinds their width and height, rectangles, texts and pictures the corner radius,
    // ellipses the arc angles.
    const int kind = m_ViewEdit->typeOfSelection();
    m_NodeShowPos = true;
    // Anything that is not a polygon counts as boxed, so width and height also appear for a kind
    // that none of the comparisons names.
    m_NodeShowDelta = kind == VeItem::TypePolygon;
    m_NodeShowRect = !m_NodeShowDelta;
    m_NodeShowRadius = kind == VeItem::TypeRect || kind == VeItem::TypeText || kind == VeItem::TypePixmap;
    m_NodeShowArc = kind == VeItem::TypeEllipse;

    VeToolBar *page = m_GeometryNodeTab;
    page->setActionVisible(m_NodeXLabel, true);
    // A braced list in a range-based for needs one common element type; the casts bring labels and
    // spin boxes to QWidget pointers.
    for (QWidget *widget : {static_cast<QWidget *>(m_NodeXSpin), static_cast<QWidget *>(m_NodeYLabel),
                            static_cast<QWidget *>(m_NodeYSpin)})
        page->setActionVisible(widget, m_NodeShowPos);
    for (QWidget *widget : {static_cast<QWidget *>(m_NodeDeltaXLabel), static_cast<QWidget *>(m_NodeDeltaXSpin),
                            static_cast<QWidget *>(m_NodeDeltaYLabel), static_cast<QWidget *>(m_NodeDeltaYSpin)})
        page->setActionVisible(widget, m_NodeShowDelta);
    for (QWidget *widget : {static_cast<QWidget *>(m_RectWidthLabel), static_cast<QWidget *>(m_RectWidthSpin),
                            static_cast<QWidget *>(m_RectHeightLabel), static_cast<QWidget *>(m_RectHeightSpin)})
        page->setActionVisible(widget, m_NodeShowRect);
    page->setActionVisible(m_RoundRectRadiusLabel, m_NodeShowRadius);
    page->setActionVisible(m_RoundRectRadiusSpin, m_NodeShowRadius);
    page->setActionVisible(m_NodeArcSeparator, m_NodeShowArc);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_EllipseStartAngleLabel), static_cast<QWidget *>(m_EllipseStartAngleSpin),
          static_cast<QWidget *>(m_EllipseStopAngleLabel), static_cast<QWidget *>(m_EllipseStopAngleSpin),
          static_cast<QWidget *>(m_ArcUnitLabel)})
        page->setActionVisible(widget, m_NodeShowArc);
    page->setActionVisible(m_NodeUnitLabel, m_NodeShowPos || m_NodeShowRect || m_NodeShowDelta);

    // The separators are hidden together with the groups they divide, or a boxed kind would show a
    // row of separators with nothing between them. They are plain QAction pointers already and
    // need no cast.
    for (QAction *action : {static_cast<QAction *>(m_ActNodeAdd), static_cast<QAction *>(m_ActNodeDelete),
                            m_NodeSeparator1, static_cast<QAction *>(m_ActNodeJoin),
                            static_cast<QAction *>(m_ActNodeJoinLine), static_cast<QAction *>(m_ActNodeBreak),
                            static_cast<QAction *>(m_ActNodeBreakLine), m_NodeSeparator2,
                            static_cast<QAction *>(m_ActNodeToCurve), static_cast<QAction *>(m_ActNodeToLine),
                            m_NodeSeparator3, static_cast<QAction *>(m_ActNodeCurveCusp),
                            static_cast<QAction *>(m_ActNodeCurveSmooth),
                            static_cast<QAction *>(m_ActNodeCurveSymetric), m_NodeSeparator4,
                            static_cast<QAction *>(m_ActNodeMerge), static_cast<QAction *>(m_ActNodeResolve)})
        page->setActionVisible(action, m_NodeShowDelta);
    // The conversion to a path is the one node button offered for kinds that are not yet paths.
    page->setActionVisible(m_ActNodeConvertToPath, !m_NodeShowDelta);
}

void VeMainWindow::updateGeometryToolBarFont()
{
    // The labels and fields follow the small icon text of the buttons, whatever the icon size.
    QFont font = QApplication::font();
    if (Ve::smallIconText) {
        // QFont::pixelSize() is -1 for a font given in points; QFontInfo returns the size really
        // in use.
        const int pixelSize = QFontInfo(font).pixelSize();
        font.setHintingPreference(QFont::PreferNoHinting);
        // Four fifths of the size, rounded up in whole numbers: 13 gives 56 / 5 = 11, and 15 gives
        // 64 / 5 = 12. Each call starts from the application font, so repeated calls do not shrink
        // the text further.
        font.setPixelSize((pixelSize * 4 + 4) / 5);
    }
    for (VeToolBar *page :
         {m_GeometrySizeTab, m_GeometryAngleTab, m_GeometryOriginTab, m_GeometryTransformTab, m_GeometryNodeTab}) {
        // Direct children only: labels that sit inside another widget of the page keep their own
        // font.
        for (QLabel *label : page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            label->setFont(font);
        for (VeDoubleSpinBox *field : page->findChildren<VeDoubleSpinBox *>(QString(), Qt::FindDirectChildrenOnly))
            field->setFont(font);
    }
}
