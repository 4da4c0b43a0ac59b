// The Geometry toolbar: five tab pages with the fields, captions, units and buttons that show
// and change the geometry of the selection.
#include "mainwindow/VeMainWindow.h"

#include "app/VeIcons.h"
#include "controls/VeAction.h"
#include "controls/VeDoubleSpinBox.h"
#include "controls/VeOriginComboBox.h"
#include "controls/VeToolBar.h"
#include "views/VeViewEdit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include <iterator>

// A button of the toolbar: either a view slot or a window slot serves it. A null status tip
// repeats the tool tip, a null icon text leaves the toolkit's own.
struct VeMainWindow::GeometryActionEntry {
    // Names the window member that receives the finished action. Through this pointer a static
    // table can fill members of a window that does not exist when the table is written.
    VeAction *VeMainWindow::*member;
    // The texts are stored untranslated. QT_TRANSLATE_NOOP only marks them for the translation
    // tools, and tr() looks them up when the action is created.
    const char *text;
    const char *iconText;
    const char *toolTip;
    const char *statusTip;
    const char *icon;
    // One of the two slots is set in each entry. The view slot is tested first; the window slot
    // serves commands that need a number from a toolbar field.
    void (VeViewEdit::*viewSlot)();
    void (VeMainWindow::*windowSlot)();
};

// Builds the toolbar in a fixed order. The pages come first because they are the parents of the
// actions and fields, then the actions because the page builders place them, and the font last
// because it is applied to the labels and fields found on the pages. The view must already exist,
// since signals are connected to and from it.
void VeMainWindow::createGeometryToolBar()
{
    m_GeometryToolBar = new VeToolBar(this);
    m_GeometryToolBar->setWindowTitle(tr("Geometrie"));
    // QMainWindow stores and restores toolbar positions by object name, so this name stays
    // untranslated and should not change, unlike the window title.
    m_GeometryToolBar->setObjectName(QStringLiteral("Geometry"));
    // The pages are rows of captions and fields, so the toolbar may dock only where it lies
    // horizontally.
    m_GeometryToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_GeometryToolBar);
    connect(m_GeometryToolBar, &VeToolBar::currentChanged, this, &VeMainWindow::geometryTabChanged);
    connect(m_GeometryToolBar, &VeToolBar::doubleClicked, this, &VeMainWindow::toggleGeometryLocked);
    connect(m_ViewEdit, &VeViewEdit::geometryChanged, this, &VeMainWindow::geometryChanged);

    // The order of the addTab calls sets the tab indexes, which geometryTabChanged casts to
    // Ve::GeometryState. A page added or moved here needs the same change in the enum.
    m_GeometrySizeTab = m_GeometryToolBar->addTab(Ve::loadIcon(QStringLiteral("geometryPosSize16")),
                                                  tr("Position / Größe"),
                                                  tr("Position und Größe der ausgewählten Elemente ändern"));
    m_GeometryAngleTab = m_GeometryToolBar->addTab(Ve::loadIcon(QStringLiteral("geometryAngle16")), tr("Winkel"),
                                                   tr("Winkel der ausgewählten Elemente ändern"));
    m_GeometryOriginTab = m_GeometryToolBar->addTab(Ve::loadIcon(QStringLiteral("geometryOrigin16")), tr("Ursprung"),
                                                    tr("Ursprung der ausgewählten Elemente ändern"));
    m_GeometryTransformTab =
        m_GeometryToolBar->addTab(Ve::loadIcon(QStringLiteral("geometryTransform16")), tr("Transformation"),
                                  tr("Transformation des ausgewählten Elementes ändern"));
    m_GeometryNodeTab = m_GeometryToolBar->addTab(Ve::loadIcon(QStringLiteral("geometryNode16")),
                                                  tr("Knoten / Geometrie"),
                                                  tr("Position und Eigenschaften der ausgewählten Knoten ändern"));

    // The checked state of this button is the lock itself: geometryChanged asks it directly and
    // there is no second flag to keep in step. A double click on the toolbar toggles it through
    // toggleGeometryLocked.
    m_GeometryLockButton = new QToolButton(this);
    m_GeometryLockButton->setIcon(Ve::loadIcon(QStringLiteral("locked")));
    m_GeometryLockButton->setIconSize(QSize(16, 16));
    m_GeometryLockButton->setCheckable(true);
    m_GeometryLockButton->setToolTip(tr("'Geometrie' - Werkzeugleiste verriegeln"));
    m_GeometryLockButton->setAutoRaise(true);
    m_GeometryToolBar->setCornerWidget(m_GeometryLockButton, Qt::TopRightCorner);

    createGeometryActions();
    createGeometrySizeTab();
    createGeometryAngleTab();
    createGeometryOriginTab();
    createGeometryTransformTab();
    createGeometryNodeTab();
    updateGeometryToolBarFont();
}

// Describes the actions in one table per page and creates them from there. It must run before the
// page builders, which add the actions to the pages by their member pointers.
void VeMainWindow::createGeometryActions()
{
    // One action on three pages: hiding or disabling it acts on all its buttons.
    static const GeometryActionEntry reset[] = {
        {&VeMainWindow::m_ActTransformReset, QT_TRANSLATE_NOOP("VeMainWindow", "Transformation &zurücksetzen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Zurücksetzen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Transformation zurücksetzen"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Transformation (Skalierung, Rotation, Scherung) der ausgewählte Elemente zurücksetzen"),
         "resetTransform", &VeViewEdit::transformReset, nullptr},
    };
    // The transform page owns the reset action, though the size and angle pages show it too.
    // std::size takes the entry count from the array, so a new entry needs no number changed.
    createGeometryActionsFromTable(reset, std::size(reset), m_GeometryTransformTab);

    // Doubling and halving need no further input and go straight to the view. Enlarging and
    // reducing go through the window, which adds the value of the factor field. Their texts are
    // general here because updateGeometryActionTexts later writes the factor into them.
    static const GeometryActionEntry size[] = {
        {&VeMainWindow::m_ActSizeDouble, QT_TRANSLATE_NOOP("VeMainWindow", "Größe &verdoppeln"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Verdoppeln"), QT_TRANSLATE_NOOP("VeMainWindow", "Auf das Doppelte vergrößern"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente auf das Doppelte vergrößern"), "sizeDouble",
         &VeViewEdit::sizeDouble, nullptr},
        {&VeMainWindow::m_ActSizeHalf, QT_TRANSLATE_NOOP("VeMainWindow", "Größe &halbieren"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Halbieren"), QT_TRANSLATE_NOOP("VeMainWindow", "Auf die Hälfte verkleinern"),
         QT_TRANSLATE_NOOP("VeMainWindow",
                           "Umschließendes Rechteck der ausgewählten Elemente auf die Hälfte verkleinern"),
         "sizeHalf", &VeViewEdit::sizeHalf, nullptr},
        {&VeMainWindow::m_ActSizeUp, QT_TRANSLATE_NOOP("VeMainWindow", "Um Faktor vergrößern"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Vergrößern"), QT_TRANSLATE_NOOP("VeMainWindow", "Um Faktor vergrößern"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Umschließendes Rechteck der ausgewählten Elemente um Faktor vergrößern"),
         "sizeUp", nullptr, &VeMainWindow::sizeUp},
        {&VeMainWindow::m_ActSizeDown, QT_TRANSLATE_NOOP("VeMainWindow", "Um Faktor verkleinern"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Verkleinern"), QT_TRANSLATE_NOOP("VeMainWindow", "Um Faktor verkleinern"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Umschließendes Rechteck der ausgewählten Elemente um Faktor verkleinern"),
         "sizeDown", nullptr, &VeMainWindow::sizeDown},
    };
    createGeometryActionsFromTable(size, std::size(size), m_GeometrySizeTab);

    // The split is the same as for the sizes: mirroring and the 90° turns go straight to the view,
    // while the free turns go through the window to pick up the step. These two also get their
    // final texts from updateGeometryActionTexts.
    static const GeometryActionEntry angle[] = {
        {&VeMainWindow::m_ActReflectHoriz, QT_TRANSLATE_NOOP("VeMainWindow", "&Horizontal spiegeln"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Horizontal"), QT_TRANSLATE_NOOP("VeMainWindow", "Horizontal spiegeln"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente horizontal spiegeln"), "reflectHoriz",
         &VeViewEdit::reflectHoriz, nullptr},
        {&VeMainWindow::m_ActReflectVert, QT_TRANSLATE_NOOP("VeMainWindow", "&Vertikal spiegeln"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Vertikal"), QT_TRANSLATE_NOOP("VeMainWindow", "Vertikal spiegeln"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente vertikal spiegeln"), "reflectVert",
         &VeViewEdit::reflectVert, nullptr},
        {&VeMainWindow::m_ActAngleRotate90Left, QT_TRANSLATE_NOOP("VeMainWindow", "90° &links drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "90° links"), QT_TRANSLATE_NOOP("VeMainWindow", "90° nach links drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente um 90° nach links drehen"), "rotate90Left",
         &VeViewEdit::angleRotate90Left, nullptr},
        {&VeMainWindow::m_ActAngleRotate90Right, QT_TRANSLATE_NOOP("VeMainWindow", "90° &rechts drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "90° rechts"), QT_TRANSLATE_NOOP("VeMainWindow", "90° nach rechts drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente um 90° nach rechts drehen"), "rotate90Right",
         &VeViewEdit::angleRotate90Right, nullptr},
        {&VeMainWindow::m_ActAngleRotateLeft, QT_TRANSLATE_NOOP("VeMainWindow", "Nach links drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Links drehen"), QT_TRANSLATE_NOOP("VeMainWindow", "Nach links drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente nach links drehen"), "rotateLeft", nullptr,
         &VeMainWindow::angleRotateLeft},
        {&VeMainWindow::m_ActAngleRotateRight, QT_TRANSLATE_NOOP("VeMainWindow", "Nach rechts drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Rechts drehen"), QT_TRANSLATE_NOOP("VeMainWindow", "Nach rechts drehen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Elemente nach rechts drehen"), "rotateRight", nullptr,
         &VeMainWindow::angleRotateRight},
    };
    createGeometryActionsFromTable(angle, std::size(angle), m_GeometryAngleTab);

    // All of these go straight to the view. An icon text is given only where the full text is
    // long, as with "Linie verb." for "Linie verbinden"; the others leave it null. The status tips
    // are null as well, so the tool tip serves for both.
    static const GeometryActionEntry nodes[] = {
        {&VeMainWindow::m_ActNodeAdd, QT_TRANSLATE_NOOP("VeMainWindow", "Neu"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Neue Knoten zwischen den\nausgewählten Knoten einfügen"), nullptr,
         "nodeAdd", &VeViewEdit::nodeAdd, nullptr},
        {&VeMainWindow::m_ActNodeDelete, QT_TRANSLATE_NOOP("VeMainWindow", "Löschen"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Knoten löschen"), nullptr, "nodeDelete",
         &VeViewEdit::nodeDelete, nullptr},
        {&VeMainWindow::m_ActNodeJoin, QT_TRANSLATE_NOOP("VeMainWindow", "Verbinden"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Endknoten verbinden"), nullptr, "nodeJoin",
         &VeViewEdit::nodeJoin, nullptr},
        {&VeMainWindow::m_ActNodeJoinLine, QT_TRANSLATE_NOOP("VeMainWindow", "Linie verbinden"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Linie verb."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Ausgewählte Endknoten mit neuer Linie verbinden"), nullptr,
         "nodeJoinLine", &VeViewEdit::nodeJoinLine, nullptr},
        {&VeMainWindow::m_ActNodeBreak, QT_TRANSLATE_NOOP("VeMainWindow", "Trennen"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Linie an ausgewählten Knoten trennen"), nullptr, "nodeBreak",
         &VeViewEdit::nodeBreak, nullptr},
        {&VeMainWindow::m_ActNodeBreakLine, QT_TRANSLATE_NOOP("VeMainWindow", "Linie entfernen"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Linie entf."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Liniensegmente zwischen ausgewählten Knoten entfernen"), nullptr,
         "nodeBreakLine", &VeViewEdit::nodeBreakLine, nullptr},
        {&VeMainWindow::m_ActNodeToCurve, QT_TRANSLATE_NOOP("VeMainWindow", "Kurve"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Linie zwischen ausgewählten Knoten in Kurve umwandeln"), nullptr,
         "lineToCurve", &VeViewEdit::nodeToCurve, nullptr},
        {&VeMainWindow::m_ActNodeToLine, QT_TRANSLATE_NOOP("VeMainWindow", "Linie"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Kurve zwischen ausgewählten Knoten in Linie umwandeln"), nullptr,
         "curveToLine", &VeViewEdit::nodeToLine, nullptr},
        {&VeMainWindow::m_ActNodeCurveCusp, QT_TRANSLATE_NOOP("VeMainWindow", "Ecke"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Knoten in Ecken umwandeln"), nullptr, "curveCusp",
         &VeViewEdit::nodeCurveCusp, nullptr},
        {&VeMainWindow::m_ActNodeCurveSmooth, QT_TRANSLATE_NOOP("VeMainWindow", "Glatt"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Knoten glätten"), nullptr, "curveSmooth",
         &VeViewEdit::nodeCurveSmooth, nullptr},
        {&VeMainWindow::m_ActNodeCurveSymetric, QT_TRANSLATE_NOOP("VeMainWindow", "Symmetrisch"),
         QT_TRANSLATE_NOOP("VeMainWindow", "Sym."),
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Knoten symmetrisch machen"), nullptr, "curveSymetric",
         &VeViewEdit::nodeCurveSymetric, nullptr},
        {&VeMainWindow::m_ActNodeMerge, QT_TRANSLATE_NOOP("VeMainWindow", "Verschmelzen"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Polygone verschmelzen"), nullptr, "nodeMerge",
         &VeViewEdit::nodeMerge, nullptr},
        {&VeMainWindow::m_ActNodeResolve, QT_TRANSLATE_NOOP("VeMainWindow", "Zerlegen"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Polygone zerlegen"), nullptr, "nodeResolve",
         &VeViewEdit::nodeResolve, nullptr},
        {&VeMainWindow::m_ActNodeConvertToPath, QT_TRANSLATE_NOOP("VeMainWindow", "Polygon"), nullptr,
         QT_TRANSLATE_NOOP("VeMainWindow", "Die ausgewählten Elemente in Polygone umwandeln"), nullptr,
         "convertToPath", &VeViewEdit::nodeConvertToPath, nullptr},
    };
    createGeometryActionsFromTable(nodes, std::size(nodes), m_GeometryNodeTab);
}

// Turns each table entry into an action, stores it in the window and connects it. The parent owns
// the actions, so they live as long as the page they are created for.
void VeMainWindow::createGeometryActionsFromTable(const GeometryActionEntry *entries, size_t count, QObject *parent)
{
    for (const GeometryActionEntry *entry = entries; entry != entries + count; ++entry) {
        // tr() runs here and not in the table, because the static tables are set up only once and
        // hold the source texts. The translation context in the tables must be the class name, or
        // the lookup would not find them.
        auto *action = new VeAction(tr(entry->text), parent);
        action->setIcon(Ve::loadIcon(QLatin1String(entry->icon)));
        // Set on the action itself, this holds even if the application turns menu icons off in
        // general. The context menus show the same actions.
        action->setIconVisibleInMenu(true);
        if (entry->iconText)
            action->setIconText(tr(entry->iconText));
        action->setToolTip(tr(entry->toolTip));
        // The fallback is chosen before the translation, so tr() is not handed a null text.
        action->setStatusTip(tr(entry->statusTip ? entry->statusTip : entry->toolTip));
        // An entry without a view slot must name a window slot, as the other branch connects it
        // without a further test.
        if (entry->viewSlot)
            connect(action, &QAction::triggered, m_ViewEdit, entry->viewSlot);
        else
            connect(action, &QAction::triggered, this, entry->windowSlot);
        // The arrow binds tighter than the member pointer operator, so this reads as
        // this->*(entry->member): the window's member that the entry names.
        this->*entry->member = action;
    }
}

// Creates a number field and connects it to the window command that applies it. Signals about
// editing are used rather than valueChanged, so filling a field from the selection with setValue
// does not send the number back as a command.
VeDoubleSpinBox *VeMainWindow::createGeometrySpin(VeToolBar *page, const QString &toolTip, double minimum,
                                                  double maximum, void (VeMainWindow::*command)())
{
    // The node page shows a disabled 0 where the selection has no one value.
    auto *field = new VeDoubleSpinBox(page, page == m_GeometryNodeTab);
    field->setToolTip(toolTip);
    // The range is set before any caller sets a value. A spin box limits values to its range, so a
    // start value set earlier could be cut to the default limits.
    field->setRange(minimum, maximum);
    connect(field, &VeDoubleSpinBox::editingApply, this, command);
    // A value typed and not applied gives way to the selection's own at once. The factor and
    // step fields only serve buttons: they show no value of the selection.
    if (command != &VeMainWindow::updateUi)
        connect(field, &QAbstractSpinBox::editingFinished, this, &VeMainWindow::updateGeometryToolBar);
    return field;
}

// Takes the tool tip from the field, so that caption and field explain themselves alike. This is
// why the page builders create each field before its label.
QLabel *VeMainWindow::createGeometryLabel(VeToolBar *page, const QString &text, const QWidget *field)
{
    auto *label = new QLabel(text, page);
    label->setToolTip(field->toolTip());
    // Two pixels at the top move the caption down a little within the row.
    label->setContentsMargins(0, 2, 0, 0);
    return label;
}

// The toolbar hides and a field that holds the focus loses it while the window goes, after the
// window's own part is gone: none of that may reach the window then.
void VeMainWindow::disconnectGeometryToolBar()
{
    // The pointer is null while the toolbar has not been created, and then there is nothing to
    // disconnect.
    if (!m_GeometryToolBar)
        return;
    // Cuts only the connections from the toolbar object itself to the window. Signals of its child
    // widgets are separate connections, which is why the fields follow one by one.
    m_GeometryToolBar->disconnect(this);
    // findChildren searches all levels by default, so it reaches the fields on every page. The
    // search for direct children that the font update uses on a page would not find them from the
    // toolbar.
    for (VeDoubleSpinBox *field : m_GeometryToolBar->findChildren<VeDoubleSpinBox *>())
        field->disconnect(this);
}

// Makes a picture label that links a number field with the buttons beside it. The parent owns it
// and no member keeps it, as it does not change after it is created.
QLabel *VeMainWindow::getArrowLabel(QWidget *parent, QString name)
{
    auto *label = new QLabel(parent);
    label->setPixmap(Ve::loadIconPixmap(name));
    label->setMargin(2);
    return label;
}

namespace {

// Unlike createGeometryLabel this takes its tool tip as a text, because one unit caption stands
// for several fields. The length units start empty and are filled by updateGeometryUnits.
QLabel *unitLabel(VeToolBar *page, const QString &text, const QString &toolTip)
{
    auto *label = new QLabel(text, page);
    label->setToolTip(toolTip);
    return label;
}

// The order in the braces is the order on the page from left to right. The widgets must exist
// already; a member listed before its creation would not hold a valid widget yet.
void addWidgets(VeToolBar *page, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        page->addWidget(widget);
}

// Angles are shown in degrees whatever the page unit is, so this caption is fixed and
// updateGeometryUnits leaves its labels alone.
const QString DEGREES = QStringLiteral(" [°]");

} // namespace

// Builds the first page: position and size of the selection, then the factor between its two
// buttons, the fixed doubling and halving, and the reset.
void VeMainWindow::createGeometrySizeTab()
{
    VeToolBar *page = m_GeometrySizeTab;
    m_SizeXSpin = createGeometrySpin(page, tr("X - Position"), -9999, 9999, &VeMainWindow::sizeSetXPos);
    m_SizeXLabel = createGeometryLabel(page, tr("  X:"), m_SizeXSpin);
    m_SizeYSpin = createGeometrySpin(page, tr("Y - Position"), -9999, 9999, &VeMainWindow::sizeSetYPos);
    m_SizeYLabel = createGeometryLabel(page, tr("  Y:"), m_SizeYSpin);
    // Width and height start at 0 while the positions may be negative: a box has no negative size,
    // but it can lie left of or above the origin.
    m_SizeWidthSpin =
        createGeometrySpin(page, tr("Breite des umschließenden Rechtecks"), 0, 9999, &VeMainWindow::sizeSetWidth);
    m_SizeWidthLabel = createGeometryLabel(page, tr("  Breite:"), m_SizeWidthSpin);
    m_SizeHeightSpin =
        createGeometrySpin(page, tr("Höhe des umschließenden Rechtecks"), 0, 9999, &VeMainWindow::sizeSetHeight);
    m_SizeHeightLabel = createGeometryLabel(page, tr("  Höhe:"), m_SizeHeightSpin);
    m_SizeUnitLabel = unitLabel(page, QString(), tr("Einheit für Position und Größe"));
    // The factor only serves the enlarge and reduce buttons, whose texts name it.
    m_SizeFactorSpin =
        createGeometrySpin(page, tr("Faktor für vergrößern/verkleinern"), 1, 10, &VeMainWindow::updateUi);
    // The range starts at 1, so the factor cannot turn enlarging into reducing. One click on the
    // arrows changes it by 0.05, for example from 1.25 to 1.30.
    m_SizeFactorSpin->setSingleStep(0.05);
    m_SizeFactorSpin->setValue(1.25);

    addWidgets(page, {m_SizeXLabel, m_SizeXSpin, m_SizeYLabel, m_SizeYSpin, m_SizeWidthLabel, m_SizeWidthSpin,
                      m_SizeHeightLabel, m_SizeHeightSpin, m_SizeUnitLabel});
    page->addSeparator(2);
    page->addAction(m_ActSizeUp);
    // The arrows point from the field to the buttons on both sides: enlarge on the left, reduce on
    // the right. The addAction calls before and after this line must keep their places for the
    // picture to be right.
    addWidgets(page, {getArrowLabel(page, QStringLiteral("arrow_filled_left")), m_SizeFactorSpin,
                      getArrowLabel(page, QStringLiteral("arrow_filled_right"))});
    page->addAction(m_ActSizeDown);
    page->addSeparator(2);
    page->addAction(m_ActSizeDouble);
    page->addAction(m_ActSizeHalf);
    page->addSeparator(2);
    // The same action object also stands on the angle and transform pages. A toolbar makes its own
    // button for an action, so one action can be added to several pages.
    page->addAction(m_ActTransformReset);
}

// Builds the angle page: the absolute angle of the selection, the step with its two turning
// buttons, the quarter turns, the mirroring and the reset.
void VeMainWindow::createGeometryAngleTab()
{
    VeToolBar *page = m_GeometryAngleTab;
    // Both signs are accepted up to a full turn, so the same direction can be typed as 270 or as
    // -90.
    m_AngleSpin = createGeometrySpin(page, tr("Winkel der ausgewählten Elemente"), -360, 360, &VeMainWindow::angleSet);
    m_AngleSpin->setDecimals(1);
    m_AngleLabel = createGeometryLabel(page, tr("  Winkel:"), m_AngleSpin);
    m_AngleUnitLabel = unitLabel(page, DEGREES, tr("Einheit für Winklel der ausgewählten Elemente"));
    m_AngleStepSpin =
        createGeometrySpin(page, tr("Winkel für links/rechts drehen"), 1, 90, &VeMainWindow::updateUi);
    // The decimals are set before the value because a spin box rounds its value to the decimals it
    // has at that moment.
    m_AngleStepSpin->setDecimals(1);
    m_AngleStepSpin->setSingleStep(1);
    // A step of 5 also appears in the texts of both turning buttons, as "5° links drehen" and "5°
    // rechts drehen", once updateGeometryActionTexts has run.
    m_AngleStepSpin->setValue(5);

    addWidgets(page, {m_AngleLabel, m_AngleSpin, m_AngleUnitLabel});
    page->addSeparator(2);
    page->addAction(m_ActAngleRotateLeft);
    addWidgets(page, {getArrowLabel(page, QStringLiteral("arrow_filled_left")), m_AngleStepSpin,
                      getArrowLabel(page, QStringLiteral("arrow_filled_right"))});
    page->addAction(m_ActAngleRotateRight);
    page->addSeparator(2);
    page->addAction(m_ActAngleRotate90Left);
    page->addAction(m_ActAngleRotate90Right);
    page->addSeparator(2);
    page->addAction(m_ActReflectHoriz);
    page->addAction(m_ActReflectVert);
    page->addSeparator(2);
    page->addAction(m_ActTransformReset);

    // Holding a step button keeps turning.
    for (QAction *action : {m_ActAngleRotateLeft, m_ActAngleRotateRight}) {
        // The button exists only after addAction, so this loop has to stay at the end. The cast
        // gives null if the page shows the action with some other widget, which is then skipped.
        // The quarter turns are left out and act once for each press.
        if (auto *button = qobject_cast<QToolButton *>(page->widgetForAction(action)))
            button->setAutoRepeat(true);
    }
}

// Builds the page for the reference point, which can be typed as a position or chosen in the
// picker. Both ways end in the view, through originSetPos and originSetState.
void VeMainWindow::createGeometryOriginTab()
{
    VeToolBar *page = m_GeometryOriginTab;
    // Both coordinate fields share one command, since the reference point is set as a pair.
    m_OriginXSpin = createGeometrySpin(page, tr("X - Bezugspunkt der ausgewählten Elemente"), -9999, 9999,
                                       &VeMainWindow::originSetPos);
    m_OriginXLabel = createGeometryLabel(page, tr("  X:"), m_OriginXSpin);
    m_OriginYSpin = createGeometrySpin(page, tr("Y - Bezugspunkt der ausgewählten Elemente"), -9999, 9999,
                                       &VeMainWindow::originSetPos);
    m_OriginYLabel = createGeometryLabel(page, tr("  Y:"), m_OriginYSpin);
    m_OriginUnitLabel = unitLabel(page, QString(), tr("Einheit für Bezugspunkt der ausgewählten Elemente"));
    m_OriginCombo = new VeOriginComboBox(page);
    // The picker takes no keyboard focus, so choosing a point with the mouse leaves the focus
    // where it was.
    m_OriginCombo->setFocusPolicy(Qt::NoFocus);
    // The picker is not a number field, so it does not go through createGeometrySpin and gets its
    // connection here.
    connect(m_OriginCombo, &VeOriginComboBox::activatedOrigin, this, &VeMainWindow::originSetState);

    addWidgets(page, {m_OriginXLabel, m_OriginXSpin, m_OriginYLabel, m_OriginYSpin, m_OriginUnitLabel});
    page->addSeparator(2);
    page->addWidget(m_OriginCombo);
}

void VeMainWindow::createGeometryTransformTab()
{
    VeToolBar *page = m_GeometryTransformTab;
    // The four matrix fields differ only in their tool tips. They share one command because
    // transformSet always reads all four and builds the whole matrix from them.
    const auto matrixField = [this, page](const QString &toolTip) {
        VeDoubleSpinBox *field = createGeometrySpin(page, toolTip, -999, 999, &VeMainWindow::transformSet);
        // Five decimals matter because an edit in one field sends the other three as they are
        // shown. At a turn of 30° the scale is 0.86603; with two decimals it would go back as 0.87
        // and distort the items.
        field->setDecimals(5);
        field->setSingleStep(0.1);
        return field;
    };
    m_ScaleXSpin = matrixField(tr("Horizontaler Skalierungsfaktor"));
    m_ScaleXLabel = createGeometryLabel(page, tr("  Horizontale\n  Skalierung:"), m_ScaleXSpin);
    m_ScaleYSpin = matrixField(tr("Vertikaler Skalierungsfaktor"));
    m_ScaleYLabel = createGeometryLabel(page, tr("  Vertikale\n  Skalierung:"), m_ScaleYSpin);
    m_ShearXSpin = matrixField(tr("Horizontaler Scherungsfaktor"));
    m_ShearXLabel = createGeometryLabel(page, tr("  Horizontale\n  Scherung:"), m_ShearXSpin);
    // This field holds m12 of the matrix and the horizontal shear above holds m21. The page shows
    // scale before shear and horizontal before vertical, which is not the order of the QTransform
    // arguments.
    m_ShearYSpin = matrixField(tr("Vertikaler Scherungsfaktor"));
    m_ShearYLabel = createGeometryLabel(page, tr("  Vertikale\n  Scherung:"), m_ShearYSpin);

    addWidgets(page, {m_ScaleXLabel, m_ScaleXSpin, m_ScaleYLabel, m_ScaleYSpin, m_ShearXLabel, m_ShearXSpin,
                      m_ShearYLabel, m_ShearYSpin});
    page->addSeparator(2);
    // There is no unit caption on this page, since matrix entries are plain factors.
    page->addAction(m_ActTransformReset);
}

// Creates the fields and buttons for all kinds of items at once. Which of them are visible is
// decided later by updateGeometryNodeTab, so anything added here also needs an entry there if it
// suits only some kinds.
void VeMainWindow::createGeometryNodeTab()
{
    VeToolBar *page = m_GeometryNodeTab;
    m_NodeXSpin =
        createGeometrySpin(page, tr("X - Position der ausgewählten Knoten"), -999, 9999, &VeMainWindow::nodeSetXPos);
    m_NodeXLabel = createGeometryLabel(page, tr("  X:"), m_NodeXSpin);
    m_NodeYSpin =
        createGeometrySpin(page, tr("Y - Position der ausgewählten Knoten"), -999, 9999, &VeMainWindow::nodeSetYPos);
    m_NodeYLabel = createGeometryLabel(page, tr("  Y:"), m_NodeYSpin);
    // The deltas may be negative, as the other node can lie on either side. Only polygons show
    // these two fields.
    m_NodeDeltaXSpin = createGeometrySpin(
        page, tr("Delta - X des ausgewählten Knotens zum Vorgängerknoten,\noder zweitem ausgewählten Knoten"), -9999,
        9999, &VeMainWindow::nodeSetDeltaX);
    m_NodeDeltaXLabel = createGeometryLabel(page, tr("  dX:"), m_NodeDeltaXSpin);
    m_NodeDeltaYSpin = createGeometrySpin(
        page, tr("Delta - Y des ausgewählten Knotens zum Vorgängerknoten,\noder zweitem ausgewählten Knoten"), -9999,
        9999, &VeMainWindow::nodeSetDeltaY);
    m_NodeDeltaYLabel = createGeometryLabel(page, tr("  dY:"), m_NodeDeltaYSpin);
    // These belong to the shape itself, while the width and height on the size page belong to the
    // box around the whole selection. They have their own commands and members for that reason.
    m_RectWidthSpin =
        createGeometrySpin(page, tr("Breite der ausgewählten Rechtecke"), 0, 9999, &VeMainWindow::rectSetWidth);
    m_RectWidthLabel = createGeometryLabel(page, tr("  Breite:"), m_RectWidthSpin);
    m_RectHeightSpin =
        createGeometrySpin(page, tr("Höhe der ausgewählten Rechtecke"), 0, 9999, &VeMainWindow::rectSetHeight);
    m_RectHeightLabel = createGeometryLabel(page, tr("  Höhe:"), m_RectHeightSpin);
    m_RoundRectRadiusSpin = createGeometrySpin(page, tr("Eckenradius der ausgewählten Rechtecke"), 0, 9999,
                                               &VeMainWindow::roundRectSetRadius);
    m_RoundRectRadiusLabel = createGeometryLabel(page, tr("  Eckenradius:"), m_RoundRectRadiusSpin);
    // One caption serves position, deltas, width, height and radius, so it is placed after all of
    // them. It remains correct whichever of these fields are hidden.
    m_NodeUnitLabel = unitLabel(page, QString(), tr("Einheit für Position der ausgewählten Knoten"));
    // The arc's stop angle is where the user sees it begin, so its field comes first.
    m_EllipseStopAngleSpin = createGeometrySpin(page, tr("Anfangswinkel der ausgewählten Kreis-/Ellipsebögen"), -360,
                                                360, &VeMainWindow::ellipseSetStopAngle);
    m_EllipseStopAngleLabel = createGeometryLabel(page, tr("  Anfangswinkel:"), m_EllipseStopAngleSpin);
    // The start angle is captioned as the end of the arc, the reverse of the stop angle above.
    // Matching names to captions here would exchange the two ends.
    m_EllipseStartAngleSpin = createGeometrySpin(page, tr("Endwinkel der ausgewählten Kreis-/Ellipsebögen"), -360,
                                                 360, &VeMainWindow::ellipseSetStartAngle);
    m_EllipseStartAngleLabel = createGeometryLabel(page, tr("  Endwinkel:"), m_EllipseStartAngleSpin);
    m_ArcUnitLabel = unitLabel(page, DEGREES, tr("Einheit für Winkel"));

    addWidgets(page, {m_NodeXLabel, m_NodeXSpin, m_NodeYLabel, m_NodeYSpin, m_NodeDeltaXLabel, m_NodeDeltaXSpin,
                      m_NodeDeltaYLabel, m_NodeDeltaYSpin, m_RectWidthLabel, m_RectWidthSpin, m_RectHeightLabel,
                      m_RectHeightSpin, m_RoundRectRadiusLabel, m_RoundRectRadiusSpin, m_NodeUnitLabel});
    // Kept in a member because it must disappear together with the arc fields. The separator after
    // those fields is not kept, as it stays for every kind.
    m_NodeArcSeparator = page->addSeparator(2);
    addWidgets(page, {m_EllipseStopAngleLabel, m_EllipseStopAngleSpin, m_EllipseStartAngleLabel,
                      m_EllipseStartAngleSpin, m_ArcUnitLabel});
    page->addSeparator(2);
    page->addAction(m_ActNodeAdd);
    page->addAction(m_ActNodeDelete);
    // The four numbered separators are kept for updateGeometryNodeTab, which hides them along with
    // the path buttons around them.
    m_NodeSeparator1 = page->addSeparator(2);
    page->addAction(m_ActNodeJoin);
    page->addAction(m_ActNodeJoinLine);
    page->addAction(m_ActNodeBreak);
    page->addAction(m_ActNodeBreakLine);
    m_NodeSeparator2 = page->addSeparator(2);
    page->addAction(m_ActNodeToCurve);
    page->addAction(m_ActNodeToLine);
    m_NodeSeparator3 = page->addSeparator(2);
    page->addAction(m_ActNodeCurveCusp);
    page->addAction(m_ActNodeCurveSmooth);
    page->addAction(m_ActNodeCurveSymetric);
    m_NodeSeparator4 = page->addSeparator(2);
    page->addAction(m_ActNodeMerge);
    page->addAction(m_ActNodeResolve);
    // Placed last, after the buttons for paths. It is visible exactly when those are hidden, so
    // for a boxed kind it follows the number fields directly.
    page->addAction(m_ActNodeConvertToPath);
}
