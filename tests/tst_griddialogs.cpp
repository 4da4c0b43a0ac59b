/*
 * Checks the grid dialog and the snap dialog against the page settings they edit. A test builds a
 * document, constructs a dialog on its first page, works the child widgets in code and ends with
 * Ok or Cancel. Some tests only press the button and look at the stored values. Others fetch the
 * matching command from the page first and hand it to runDialog, whose result tells whether an
 * undo step came about. The expected numbers rest on a scale of 4 scene units to the millimetre.
 */
#include "DialogProbes.h"
#include "TestEnvironment.h"

#include "controls/VeColorComboBox.h"
#include "core/VeColors.h"
#include "dialogs/VeGridDialog.h"
#include "dialogs/VeSnapToDialog.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/commands/VeGridPropertiesCommand.h"
#include "model/commands/VeSnapPropertiesCommand.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using DialogProbes::child;
using DialogProbes::press;
using DialogProbes::runDialog;

namespace {

// The notice test asks this of dialogs that have not been shown, where isVisible would be false in
// either case. isVisibleTo tells whether the box would appear once the dialog does.
bool noticeShown(QDialog &dialog)
{
    return child<QGroupBox>(&dialog, "infoGroup")->isVisibleTo(&dialog);
}

} // namespace

// QtTest calls the private slots in the order of their declaration, after initTestCase. A slot
// ending in _data is not a test of its own but fills the table for its namesake. The tests build
// their own documents, so page settings do not carry over from one to the next.
class TestGridDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gridShown_data();
    void gridShown();
    void gridLimitedBySpinBox();
    void gridHiddenKeepsLayer();
    void gridTypeGreys_data();
    void gridTypeGreys();
    void gridCancelKeepsColour();
    void gridQuarterInterval();
    void gridUndo();
    void notice_data();
    void notice();

    void snapNewPage();
    void snapSwitchKeepsTargets();
    void snapAllTargets();
    void snapCancel();
};

void TestGridDialogs::initTestCase()
{
    // This runs once ahead of the tests, so that the environment and the default colours are ready
    // when the first dialog with a colour box is built.
    TestEnvironment::init();
    Ve::initDefaultColors();
}

// The stored base is 10 scene units at first in each row: 10 / 4 = 2.5 mm or 0.25 cm. In inches it
// is 10 / 101.6 = 0.0984, shown with three decimals as 0.098, and Ok turns that back into 0.098 *
// 101.6 = 9.9568. Only that row changes the page and leaves an undo step.
void TestGridDialogs::gridShown_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<double>("shownBase");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("storedBase");
    QTest::addColumn<bool>("pushed");

    QTest::newRow("mm") << int(Ve::UnitMM) << "mm" << 2.5 << 2 << 10.0 << false;
    QTest::newRow("px") << int(Ve::UnitPixel) << "px" << 10.0 << 0 << 10.0 << false;
    QTest::newRow("cm") << int(Ve::UnitCM) << "cm" << 0.25 << 3 << 10.0 << false;
    // 0.098 in is not quite 10 scene units: an unchanged Ok stores the rounded value.
    QTest::newRow("in") << int(Ve::UnitInch) << "in" << 0.098 << 3 << 9.9568 << true;
}

void TestGridDialogs::gridShown()
{
    QFETCH(int, unit);
    QFETCH(QString, unitName);
    QFETCH(double, shownBase);
    QFETCH(int, decimals);
    QFETCH(double, storedBase);
    QFETCH(bool, pushed);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // The unit has to be set before the dialog is constructed, since the values, decimals and unit
    // labels are checked right after construction.
    page->m_Props.unit = unit;
    // Fetched before the dialog exists, while the page still holds the settings an undo has to
    // bring back.
    VeGridPropertiesCommand *command = page->gridCommand();
    VeGridDialog dialog(nullptr, page);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gitter"));

    for (const char *name : {"baseGridHorizSpinBox", "baseGridVertSpinBox"}) {
        auto *box = child<QDoubleSpinBox>(&dialog, name);
        QCOMPARE(box->value(), shownBase);
        QCOMPARE(box->decimals(), decimals);
    }
    for (const char *name : {"gridOriginXSpinBox", "gridOriginYSpinBox"}) {
        auto *box = child<QDoubleSpinBox>(&dialog, name);
        QCOMPARE(box->value(), 0.0);
        QCOMPARE(box->decimals(), decimals);
    }
    for (const char *name : {"gridOriginXUnitLabel", "gridOriginYUnitLabel", "baseGridHorizUnitLabel",
                             "baseGridVertUnitLabel"})
        QCOMPARE(child<QLabel>(&dialog, name)->text(), unitName);
    QVERIFY(child<QRadioButton>(&dialog, "fullBaseGridRadio")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "lineGridTypeRadio")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "visibleGridPointsCheck")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "backgroundGridPointsRadio")->isChecked());
    QCOMPARE(child<VeColorComboBox>(&dialog, "colorComboBox")->currentColor(), QColor(230, 230, 230));

    // No field was edited, so a step may come about only where the shown value differs from the
    // stored one through rounding.
    QCOMPARE(runDialog(document, command, dialog, QDialogButtonBox::Ok), pushed);
    // The tolerance absorbs floating-point error in the unit conversion, yet still tells 9.9568
    // from 10.
    QVERIFY(qAbs(page->m_Props.grid.gridBase.width() - storedBase) < 1e-9);
    QVERIFY(qAbs(page->m_Props.grid.gridBase.height() - storedBase) < 1e-9);
    QCOMPARE(document.canUndo(), pushed);
}

// Values outside the range of a spin box are clamped as the dialog loads. A base of 60 units is 15
// mm and shows as 10; an origin of -8 is -2 mm and shows as 0; 400 is 100 mm and shows as 10. Ok
// writes back what is shown, so 10 mm arrives as 40 units although no field was edited.
void TestGridDialogs::gridLimitedBySpinBox()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->setGridBase(QSizeF(60, 60));
    page->setGridOrigin(QPointF(-8, 400));
    VeGridDialog dialog(nullptr, page);
    QCOMPARE(child<QDoubleSpinBox>(&dialog, "baseGridHorizSpinBox")->value(), 10.0);
    QCOMPARE(child<QDoubleSpinBox>(&dialog, "gridOriginXSpinBox")->value(), 0.0);
    QCOMPARE(child<QDoubleSpinBox>(&dialog, "gridOriginYSpinBox")->value(), 10.0);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.grid.gridBase, QSizeF(40, 40));
    QCOMPARE(page->m_Props.grid.gridOrigin, QPointF(0, 40));
}

// Hiding the points sets gridLayer to 0, while gridVisibleLayer remembers 2 for the foreground.
// Without that second field the next dialog could not preselect the foreground button.
void TestGridDialogs::gridHiddenKeepsLayer()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    {
        // The inner block destroys the first dialog, so the second one has to take its state from
        // the page alone.
        VeGridDialog dialog(nullptr, page);
        child<QRadioButton>(&dialog, "foregroundGridPointsRadio")->click();
        child<QCheckBox>(&dialog, "visibleGridPointsCheck")->click();
        press(dialog, QDialogButtonBox::Ok);
    }
    QCOMPARE(page->m_Props.grid.gridLayer, 0);
    QCOMPARE(page->m_Props.grid.gridVisibleLayer, 2);

    VeGridDialog dialog(nullptr, page);
    QVERIFY(!child<QCheckBox>(&dialog, "visibleGridPointsCheck")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "foregroundGridPointsRadio")->isChecked());
    // Showing the points again copies nothing from the user but the tick: the layer returns to 2
    // from the remembered value.
    child<QCheckBox>(&dialog, "visibleGridPointsCheck")->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.grid.gridLayer, 2);
}

// Each row names the button to click, the gridType it stores and the grey it brings into the
// colour box.
void TestGridDialogs::gridTypeGreys_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("dots") << "dotGridTypeRadio" << 1 << QColor(127, 127, 127);
    QTest::newRow("crosses") << "crossGridTypeRadio" << 2 << QColor(153, 153, 153);
    // The slot answers every click, also one on the button already checked.
    QTest::newRow("lines again") << "lineGridTypeRadio" << 0 << QColor(230, 230, 230);
}

void TestGridDialogs::gridTypeGreys()
{
    QFETCH(QString, radio);
    QFETCH(int, type);
    QFETCH(QColor, colour);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Black is none of the three expected greys, so a matching colour after the click must come
    // from the click.
    page->setGridColor(Qt::black);
    VeGridDialog dialog(nullptr, page);
    auto *picker = child<VeColorComboBox>(&dialog, "colorComboBox");
    QCOMPARE(picker->currentColor(), QColor(Qt::black));
    // The byte array behind qPrintable lives until the end of the full expression, long enough for
    // the lookup by name.
    child<QRadioButton>(&dialog, qPrintable(radio))->click();
    QCOMPARE(picker->currentColor(), colour);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.grid.gridType, type);
    QCOMPARE(page->m_Props.grid.gridColor, colour);
}

void TestGridDialogs::gridCancelKeepsColour()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // A colour the grey list lacks shows as the nearest grey; the page keeps its own.
    page->setGridColor(QColor(200, 0, 0));
    VeGridPropertiesCommand *command = page->gridCommand();
    VeGridDialog dialog(nullptr, page);
    // Type and base are both edited, so a Cancel that let either through would show: 5 mm would
    // make the base 20 units wide.
    child<QRadioButton>(&dialog, "crossGridTypeRadio")->click();
    child<QDoubleSpinBox>(&dialog, "baseGridHorizSpinBox")->setValue(5);
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Cancel));
    QCOMPARE(page->m_Props.grid.gridColor, QColor(200, 0, 0));
    QCOMPARE(page->m_Props.grid.gridType, 0);
    QCOMPARE(page->m_Props.grid.gridBase, QSizeF(10, 10));
}

// The interval is derived from the base and the chosen fraction: 10 / 4 = 2.5 units in both
// directions.
void TestGridDialogs::gridQuarterInterval()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeGridDialog dialog(nullptr, page);
    child<QRadioButton>(&dialog, "quarterBaseGridRadio")->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.grid.docGrid, int(Ve::GridQuarter));
    QCOMPARE(page->m_Props.grid.gridInterval, QSizeF(2.5, 2.5));
}

// Several edits make one undo step. 5 mm down gives a base of 10 by 20 units, half of that is an
// interval of 5 by 10, and an origin of 1.25 mm is 5 units.
void TestGridDialogs::gridUndo()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // This has to be a copy, because Ok changes the settings in the page itself.
    const VeGridProps before = page->m_Props.grid;
    VeGridPropertiesCommand *command = page->gridCommand();
    VeGridDialog dialog(nullptr, page);
    child<QDoubleSpinBox>(&dialog, "baseGridVertSpinBox")->setValue(5);
    child<QDoubleSpinBox>(&dialog, "gridOriginXSpinBox")->setValue(1.25);
    child<QRadioButton>(&dialog, "halfBaseGridRadio")->click();
    child<QRadioButton>(&dialog, "dotGridTypeRadio")->click();
    QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.grid.gridBase, QSizeF(10, 20));
    QCOMPARE(page->m_Props.grid.gridInterval, QSizeF(5, 10));
    QCOMPARE(page->m_Props.grid.gridOrigin, QPointF(5, 0));
    QCOMPARE(document.undoText(), QStringLiteral("Gitter ändern"));

    QVERIFY(document.undoCommand());
    QVERIFY(page->m_Props.grid == before);
    // The derived interval is compared by itself too, so the check holds whether or not the
    // comparison operator takes it in.
    QCOMPARE(page->m_Props.grid.gridInterval, before.gridInterval);
}

void TestGridDialogs::notice_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1;
    QTest::newRow("two pages") << 2;
}

void TestGridDialogs::notice()
{
    QFETCH(int, pages);
    VeDocument document(nullptr);
    // A new document already has one page, so counting from 1 adds only the missing ones.
    for (int i = 1; i < pages; ++i)
        document.add(0);
    VeGridDialog grid(nullptr, document.at(0));
    QCOMPARE(noticeShown(grid), pages > 1);
    VeSnapToDialog snap(nullptr, document.at(0));
    QCOMPARE(noticeShown(snap), pages > 1);
}

void TestGridDialogs::snapNewPage()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeSnapPropertiesCommand *command = page->snapCommand();
    VeSnapToDialog dialog(nullptr, page);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Einrasten"));
    QVERIFY(dialog.snapGroupBox->isChecked());
    // The order matters: the loop below expects the last two entries, guide lines and grid, to be
    // ticked and the six before them not. These two make up the stored value 64 + 128 = 192.
    const QList<QCheckBox *> checks = {dialog.snapToNodeCheck,         dialog.snapToIntersectionCheck,
                                       dialog.snapToPathCheck,         dialog.snapToCenterCheck,
                                       dialog.snapToBoundingNodeCheck, dialog.snapToBoundingRectCheck,
                                       dialog.snapToGuideLineCheck,    dialog.snapToGridCheck};
    for (int i = 0; i < checks.size(); ++i)
        QCOMPARE(checks.at(i)->isChecked(), i >= 6);
    QCOMPARE(dialog.snapToGridCheck->text(), QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"));
    // The opener names the targets after its actions.
    dialog.snapToGridCheck->setText(QStringLiteral("An &Gitter einrasten"));
    // Changing a label is no change of settings, so Ok pushes nothing.
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.snap.snapPoints, 192);
    QVERIFY(!document.canUndo());
}

// Switching snapping off must not lose the chosen targets. Their boxes become disabled but stay
// ticked, so Ok still stores both bits, and undo only has to bring the switch back.
void TestGridDialogs::snapSwitchKeepsTargets()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->m_Props.snap.snapPoints = Ve::SnapNodes | Ve::SnapCenters;
    VeSnapPropertiesCommand *command = page->snapCommand();
    {
        VeSnapToDialog dialog(nullptr, page);
        dialog.snapGroupBox->setChecked(false);
        // The toolkit only disables the targets of an unchecked group.
        QVERIFY(!dialog.snapToNodeCheck->isEnabled());
        QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    }
    QVERIFY(!page->m_Props.snap.snapEnabled);
    QCOMPARE(page->m_Props.snap.snapPoints, Ve::SnapNodes | Ve::SnapCenters);
    QCOMPARE(document.undoText(), QStringLiteral("Einrasten ändern"));

    {
        // A second dialog shows that the page, not the first dialog, carries the targets while
        // snapping is off.
        VeSnapToDialog dialog(nullptr, page);
        QVERIFY(!dialog.snapGroupBox->isChecked());
        QVERIFY(dialog.snapToNodeCheck->isChecked());
        QVERIFY(dialog.snapToCenterCheck->isChecked());
        QVERIFY(!dialog.snapToGridCheck->isChecked());
    }
    QVERIFY(document.undoCommand());
    QVERIFY(page->m_Props.snap.snapEnabled);
}

void TestGridDialogs::snapAllTargets()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeSnapToDialog dialog(nullptr, page);
    // Searching below the group box reaches the targets without naming them; eight bits set
    // together give 255.
    for (QCheckBox *check : dialog.snapGroupBox->findChildren<QCheckBox *>())
        check->setChecked(true);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.snap.snapPoints, 255);
}

// The switch and two targets are changed before Cancel; the page must keep its 192 and stay
// enabled.
void TestGridDialogs::snapCancel()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeSnapPropertiesCommand *command = page->snapCommand();
    VeSnapToDialog dialog(nullptr, page);
    dialog.snapGroupBox->setChecked(false);
    dialog.snapToNodeCheck->setChecked(true);
    dialog.snapToGridCheck->setChecked(false);
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Cancel));
    QVERIFY(page->m_Props.snap.snapEnabled);
    QCOMPARE(page->m_Props.snap.snapPoints, 192);
}

// The class with Q_OBJECT stands in a source file, so the moc output has to be included after it
// for the slots to be found.
QTEST_MAIN(TestGridDialogs)
#include "tst_griddialogs.moc"
