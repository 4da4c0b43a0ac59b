/*
 * Qt Test suite that opens the item properties, guide line and background image dialogs without a
 * modal loop, drives them with simulated clicks and keys, and checks what reaches the model, the
 * undo stack and the static settings. Helpers in the unnamed namespace look widgets up by object
 * name, so the tests depend on those names. The item tests with undo go through one helper that
 * pushes or deletes the command after the dialog has run. The background image tests share static
 * values in KdsClSv, so each of them sets both values before it builds its dialog. The item dialog
 * also carries its size and tab from one test to the next, which makes the order of the tests
 * matter.
 */
#include "EditViewFixture.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/KdsClSv.h"
#include "controls/VeColorComboBox.h"
#include "core/VeColors.h"
#include "dialogs/VeBkImageDialog.h"
#include "dialogs/VeGuideLineDialog.h"
#include "dialogs/VeItemPropertiesDialog.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "mainwindow/VeBkImageUpdater.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"
#include "views/VeViewEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using ModelFixtures::TestItem;

namespace {

// A test item on layer 0 with the property flags.
TestItem *addItem(EditViewFixture &edit, int flags)
{
    TestItem *item = edit.addItem(QRectF(0, 0, 10, 10));
    item->setLayer(0);
    // Assigned directly to the properties, so setting the flags adds no undo step of its own.
    item->m_Props.flags = flags;
    return item;
}

// Needs a button box with the object name "buttonBox" in the dialog. The result is null for a
// standard button that the box does not hold.
QAbstractButton *button(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// The search is recursive and matches both type and object name. A miss ends the whole run through
// qFatal instead of returning null, which is why callers chain on the result without a check.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Goes through a real click, so the dialog's own button handling does the accepting and writing,
// as it would for a user.
void clickOk(QDialog &dialog)
{
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

// Works on the line edit inside the spin box. Selecting everything first makes the first key
// replace the old text, and each further key passes the box's validator, so a digit that would
// leave the range is dropped.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The item properties command as the main window runs it: pushed after an accepted run
// that changed something.
bool runItemProperties(EditViewFixture &edit, VeItem *item, const std::function<void(VeItemPropertiesDialog &)> &user)
{
    VeItemPropertiesDialog dialog(nullptr, item);
    // Taken before the callback edits anything, because undo has to bring back the item as it was
    // before the dialog. Whether something changed is asked only after the run.
    VeItemPropertiesCommand *command = item->propertiesCommand();
    dialog.show();
    // A failing QVERIFY or QCOMPARE in the callback returns from the callback only. If that
    // happens before a button was clicked, the result is still Rejected and the command is deleted
    // below.
    user(dialog);
    if (dialog.result() == QDialog::Accepted && command->changed()) {
        edit.m_View->pushCommand(command, false);
        edit.m_View->setModified();
        return true;
    }
    // A command that was not pushed still belongs to this function, so the cancelled and the
    // unchanged run both free it here.
    delete command;
    return false;
}

// Bundles the controls for the library flags. The pointers belong to the dialog, so an instance
// must not be used after its dialog is gone.
struct LibraryControls
{
    explicit LibraryControls(QDialog &dialog)
        : library(child<QCheckBox>(dialog, "isLibraryItemCheck"))
        , icon(child<QCheckBox>(dialog, "isIconItemCheck"))
        , hint(child<QRadioButton>(dialog, "showHintRadio"))
        , info(child<QRadioButton>(dialog, "showInfoRadio"))
    {
    }

    // Asks isHidden() rather than isVisible(): a widget on a tab that is not current is never
    // visible, but it counts as hidden only when it was hidden itself. The answer therefore holds
    // whichever tab is open.
    bool dependentsShown() const
    {
        // The three dependent controls have to be shown and hidden together; only then can the
        // icon check box speak for all of them.
        Q_ASSERT(icon->isHidden() == hint->isHidden() && hint->isHidden() == info->isHidden());
        return !icon->isHidden();
    }

    QCheckBox *library;
    QCheckBox *icon;
    QRadioButton *hint;
    QRadioButton *info;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, so moving one can change its result.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class TestPropertyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Runs first: the dialog's remembered size and tab live for the whole run.
    void itemDialogRemembersLastUse();
    void itemWithoutFlags();
    void libraryCheckRules();
    void iconItemMovesToEditedItem();
    void iconBitWithoutLibraryBit();
    void unchangedItemPushesNothing();
    void cancelLeavesItem();

    void guideLineUnits_data();
    void guideLineUnits();
    void guideLineClampedOntoPage();
    void guideLineAngle_data();
    void guideLineAngle();
    void guideLineWrittenAndUndone();
    void guideLineCancelled();
    void guideLineColor_data();
    void guideLineColor();

    void bkImageStepsAndCancel();
    void bkImageStoredOpacityOutOfRange();
    void bkImageOkKeepsLastValues();
    void bkImageReceiver();
    void bkImageSettings();
};

// Called once by Qt Test before the first test, so the environment and the default colours are in
// place for all of them.
void TestPropertyDialogs::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors();
}

// Opens the dialog twice for the same item. The first run checks the untouched defaults, then
// changes size and tab; the second has to come up with both.
void TestPropertyDialogs::itemDialogRemembersLastUse()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, 0);
    QSize larger;
    {
        VeItemPropertiesDialog dialog(nullptr, item);
        dialog.show();
        QTabWidget *tabs = child<QTabWidget>(dialog, "tabWidget");
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("generalTab"));
        // Holds only while no size has been remembered, so a test that opens this dialog earlier
        // could break it.
        QCOMPARE(dialog.size(), dialog.minimumSize());
        QVERIFY(child<QLineEdit>(dialog, "nameEdit")->width() >= 400);
        QVERIFY(dialog.isSizeGripEnabled());
        QVERIFY(!(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften von Element"));
        QVERIFY(!dialog.windowIcon().isNull());

        larger = dialog.size() + QSize(120, 80);
        dialog.resize(larger);
        tabs->setCurrentIndex(1);
        // Cancel is used on purpose: size and tab have to be remembered even when the item's
        // values are discarded. The dialog is then destroyed at the end of the block, before the
        // second one is built.
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    VeItemPropertiesDialog dialog(nullptr, item);
    dialog.show();
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("libraryTab"));
    QCOMPARE(dialog.size(), larger);
}

void TestPropertyDialogs::itemWithoutFlags()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, 0);
    item->m_Props.name = QStringLiteral("Pumpe");
    item->m_Props.info = QStringLiteral("Kreiselpumpe");
    VeItemPropertiesDialog dialog(nullptr, item);
    dialog.show();
    LibraryControls controls(dialog);
    QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("Pumpe"));
    QCOMPARE(child<QTextEdit>(dialog, "descriptionEdit")->toPlainText(), QStringLiteral("Kreiselpumpe"));
    QVERIFY(!controls.library->isChecked());
    QVERIFY(!controls.dependentsShown());
    // Without the LibraryDescription flag the hint radio is the selected one, even while it is
    // hidden.
    QVERIFY(controls.hint->isChecked());
    QVERIFY(!child<QTextEdit>(dialog, "descriptionEdit")->acceptRichText());
}

// Clicks the library check box three times and follows the icon check box and the radio buttons.
// The item starts with all three library flags set.
void TestPropertyDialogs::libraryCheckRules()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, VeItemProps::LibraryItem | VeItemProps::LibraryDescription | VeItemProps::PageIcon);
    VeItemPropertiesDialog dialog(nullptr, item);
    dialog.show();
    child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    LibraryControls controls(dialog);
    QVERIFY(controls.dependentsShown());
    QVERIFY(controls.icon->isChecked());
    QVERIFY(controls.info->isChecked());

    // Switching the library check off also clears the icon check, so a hidden control cannot carry
    // the page icon flag into the item.
    QTest::mouseClick(controls.library, Qt::LeftButton);
    QVERIFY(!controls.dependentsShown());
    QVERIFY(!controls.icon->isChecked());
    // Hidden radio buttons keep their state.
    QVERIFY(controls.info->isChecked());
    // Switching it on again shows the controls but does not bring the icon check back.
    QTest::mouseClick(controls.library, Qt::LeftButton);
    QVERIFY(controls.dependentsShown());
    QVERIFY(!controls.icon->isChecked());

    QTest::mouseClick(controls.library, Qt::LeftButton);
    clickOk(dialog);
    // The third click left the library check off, so LibraryItem and PageIcon are gone, while the
    // info radio kept its state and still yields LibraryDescription. The item is written by Ok
    // itself, as no command is pushed in this test.
    QCOMPARE(item->m_Props.flags, int(VeItemProps::LibraryDescription));
}

// Two library items, the first the page's icon item; the second becomes it. The first item
// loses the bit outside the undo step.
void TestPropertyDialogs::iconItemMovesToEditedItem()
{
    EditViewFixture edit;
    // A bit outside the three library flags. It has to survive the dialog, undo and redo, so flags
    // must be merged and not overwritten as a whole.
    const int otherBit = 0x100;
    TestItem *first = addItem(edit, VeItemProps::LibraryItem | VeItemProps::PageIcon);
    TestItem *second = addItem(edit, VeItemProps::LibraryItem | otherBit);
    // Counted after both items exist, so the difference later is the dialog's step alone.
    const int steps = edit.undoCount();

    const bool pushed = runItemProperties(edit, second, [](VeItemPropertiesDialog &dialog) {
        LibraryControls controls(dialog);
        QVERIFY(controls.dependentsShown());
        QVERIFY(!controls.icon->isChecked());
        // The check above works on any tab, but the clicks need the controls to be really visible.
        child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
        QTest::mouseClick(controls.icon, Qt::LeftButton);
        QTest::mouseClick(controls.info, Qt::LeftButton);
        clickOk(dialog);
    });
    QVERIFY(pushed);
    QCOMPARE(edit.undoCount(), steps + 1);
    QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Eigenschaften von Element ändern"));
    QCOMPARE(first->m_Props.flags, int(VeItemProps::LibraryItem));
    QCOMPARE(second->m_Props.flags,
             int(VeItemProps::LibraryItem | VeItemProps::LibraryDescription | VeItemProps::PageIcon) | otherBit);
    QVERIFY(edit.m_Page->isModified());

    // Undo takes the icon flag from the second item but does not return it to the first, so at
    // this point neither item has it. Redo sets it on the second item again.
    edit.m_View->undoCommand();
    QCOMPARE(second->m_Props.flags, int(VeItemProps::LibraryItem) | otherBit);
    QCOMPARE(first->m_Props.flags, int(VeItemProps::LibraryItem));
    edit.m_View->redoCommand();
    QCOMPARE(second->m_Props.flags,
             int(VeItemProps::LibraryItem | VeItemProps::LibraryDescription | VeItemProps::PageIcon) | otherBit);
}

// PageIcon without LibraryItem is an inconsistent state. The dialog shows the icon check as off,
// so a plain Ok drops the bit, turning the flags into 0, and that counts as a change worth an undo
// step.
void TestPropertyDialogs::iconBitWithoutLibraryBit()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, VeItemProps::PageIcon);
    const bool pushed = runItemProperties(edit, item, [](VeItemPropertiesDialog &dialog) {
        LibraryControls controls(dialog);
        QVERIFY(!controls.dependentsShown());
        QVERIFY(!controls.icon->isChecked());
        clickOk(dialog);
    });
    QVERIFY(pushed);
    QCOMPARE(item->m_Props.flags, 0);
}

// Markup in a description is plain text: shown and stored as typed, so an Ok without a
// change leaves nothing to undo.
void TestPropertyDialogs::unchangedItemPushesNothing()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, VeItemProps::LibraryItem | VeItemProps::LibraryDescription);
    // The blanks around the name are part of the test: trimming them would change the item and
    // push a step.
    item->m_Props.name = QStringLiteral(" Ventil ");
    item->m_Props.info = QStringLiteral("Absperr<b>ventil</b> & Co");
    const int steps = edit.undoCount();
    const bool pushed = runItemProperties(edit, item, [](VeItemPropertiesDialog &dialog) {
        QCOMPARE(child<QTextEdit>(dialog, "descriptionEdit")->toPlainText(),
                 QStringLiteral("Absperr<b>ventil</b> & Co"));
        clickOk(dialog);
        // Confirms that the run was accepted, so the missing undo step comes from the comparison
        // and not from a cancel.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    QVERIFY(!pushed);
    QCOMPARE(edit.undoCount(), steps);
    QCOMPARE(item->m_Props.info, QStringLiteral("Absperr<b>ventil</b> & Co"));
    QCOMPARE(item->m_Props.name, QStringLiteral(" Ventil "));
}

// Edits have to stay in the widgets until Ok. After Cancel both the name and the flags are as
// before, and no command is pushed.
void TestPropertyDialogs::cancelLeavesItem()
{
    EditViewFixture edit;
    TestItem *item = addItem(edit, 0);
    const bool pushed = runItemProperties(edit, item, [](VeItemPropertiesDialog &dialog) {
        child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Neu"));
        QTest::mouseClick(child<QCheckBox>(dialog, "isLibraryItemCheck"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QVERIFY(!pushed);
    QVERIFY(item->m_Props.name.isEmpty());
    QCOMPARE(item->m_Props.flags, 0);
}

// The rows rest on four scene units per millimetre: 200 / 4 = 50 mm and 400 / 4 = 100 mm, and the
// 210 mm page width gives 840 px. The pixel rows show scene units unchanged.
void TestPropertyDialogs::guideLineUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("docGrid");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("unitText");

    // A4 portrait; the guide line passes through (200, 400) scene units.
    QTest::newRow("mm") << int(Ve::UnitMM) << 1 << 2 << 210.0 << 297.0 << 50.0 << 100.0 << "mm";
    // The finer grid needs one more decimal than the row above it; the pixel rows go from 0 to 1
    // in the same way.
    QTest::newRow("mm quarter grid") << int(Ve::UnitMM) << 4 << 3 << 210.0 << 297.0 << 50.0 << 100.0 << "mm";
    QTest::newRow("px") << int(Ve::UnitPixel) << 1 << 0 << 840.0 << 1188.0 << 200.0 << 400.0 << "px";
    QTest::newRow("px quarter grid") << int(Ve::UnitPixel) << 4 << 1 << 840.0 << 1188.0 << 200.0 << 400.0 << "px";
    // One inch is 25.4 * 4 = 101.6 scene units, so 200 becomes 1.9685, shown as 1.969, and 400
    // becomes 3.937. The limits are 210 / 25.4 and 297 / 25.4, rounded to three decimals.
    QTest::newRow("in") << int(Ve::UnitInch) << 2 << 3 << 8.268 << 11.693 << 1.969 << 3.937 << "in";
}

void TestPropertyDialogs::guideLineUnits()
{
    QFETCH(int, unit);
    QFETCH(int, docGrid);
    QFETCH(int, decimals);
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, unitText);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->setPaperSize(QPagedPaintDevice::A4, QSizeF());
    page->setPaperOrientation(QPrinter::Portrait);
    // Paper, unit and grid are set before the line is handed to the dialog, since limits, decimals
    // and labels derive from them.
    page->m_Props.unit = unit;
    page->setDocGrid(static_cast<Ve::DocGridType>(docGrid));
    VeGuideLine *line = page->guideLines()->add(0);
    line->setPosition(200, 400);

    VeGuideLineDialog dialog(nullptr);
    // The dialog is not shown in this test, so this call alone has to fill in everything checked
    // below.
    dialog.setGuideLine(line);
    auto *xEdit = child<QDoubleSpinBox>(dialog, "xPosEdit");
    auto *yEdit = child<QDoubleSpinBox>(dialog, "yPosEdit");
    QCOMPARE(xEdit->decimals(), decimals);
    QCOMPARE(yEdit->decimals(), decimals);
    QCOMPARE(xEdit->minimum(), 0.0);
    QCOMPARE(xEdit->maximum(), xMax);
    QCOMPARE(yEdit->maximum(), yMax);
    // The spin box rounds its value and limits to its decimals, which is why the table can hold
    // rounded inch values.
    QCOMPARE(xEdit->value(), x);
    QCOMPARE(yEdit->value(), y);
    QCOMPARE(child<QLabel>(dialog, "xPosUnitLabel")->text(), unitText);
    QCOMPARE(child<QLabel>(dialog, "yPosUnitLabel")->text(), unitText);
    QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

// A line outside the page is pulled to the nearest page edge in the dialog: x from -40 to 0, y
// from 5000 to the paper height. Ok then writes the clamped position, although the user edited
// nothing.
void TestPropertyDialogs::guideLineClampedOntoPage()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setPosition(-40, 5000);
    VeGuideLineDialog dialog(nullptr);
    dialog.setGuideLine(line);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "xPosEdit")->value(), 0.0);
    dialog.show();
    clickOk(dialog);
    QCOMPARE(line->position(), QPointF(0, document.at(0)->m_Props.paperHeight));
}

void TestPropertyDialogs::guideLineAngle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");

    // A full turn can be typed but is stored as 0, so equal directions share one value.
    QTest::newRow("360") << "360" << 0.0;
    QTest::newRow("90") << "90" << 90.0;
    QTest::newRow("0") << "0" << 0.0;
    // The range refuses the third digit.
    QTest::newRow("above range") << "400" << 40.0;
}

void TestPropertyDialogs::guideLineAngle()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);

    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    // The starting angle differs from every expected result, so a dialog that wrote nothing would
    // fail in each row.
    line->setAngle(30);
    VeGuideLineDialog dialog(nullptr);
    dialog.setGuideLine(line);
    dialog.show();
    auto *angle = child<QDoubleSpinBox>(dialog, "angleEdit");
    QCOMPARE(angle->value(), 30.0);
    QCOMPARE(angle->decimals(), 1);
    typeInto(angle, typed);
    clickOk(dialog);
    QCOMPARE(line->angle(), stored);
    // Of the angles in the table, only 90 makes the line horizontal; 0 does not.
    QCOMPARE(line->isHorizontal(), stored == 90.0);
}

// The guide line properties command as the main window runs it for an existing line: pushed
// after every accepted run, changed or not.
void TestPropertyDialogs::guideLineWrittenAndUndone()
{
    EditViewFixture edit;
    VeGuideLine *line = edit.m_Page->guideLines()->add(0);
    line->setPosition(100, 100);
    // The unchanged pass comes first, so the changed one ends up on top of the undo stack, where
    // the undo at the end finds it.
    for (const bool change : {false, true}) {
        const int steps = edit.undoCount();
        VeGuideLineDialog dialog(nullptr);
        dialog.setGuideLine(line);
        // Taken before the edits, so that the command can restore the old values on undo.
        VeCommand *command = line->propertiesCommand();
        dialog.show();
        if (change) {
            // In millimetres: 50 * 4 gives x = 200 in scene units. The y value is left at 100.
            child<QDoubleSpinBox>(dialog, "xPosEdit")->setValue(50.0);
            QTest::mouseClick(child<QCheckBox>(dialog, "fixedCheck"), Qt::LeftButton);
            QTest::mouseClick(child<QRadioButton>(dialog, "foregroundRadio"), Qt::LeftButton);
        }
        clickOk(dialog);
        ++VeCommand::sm_CmdId;
        edit.m_View->pushCommand(command, false);
        edit.m_View->setModified();
        // Exactly one step per pass, also for the pass without edits; the item dialog's helper
        // differs here by pushing changed items only.
        QCOMPARE(edit.undoCount(), steps + 1);
        QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Eigenschaften von Hilfslinie"));
        QVERIFY(edit.m_Page->isModified());
    }
    QCOMPARE(line->position(), QPointF(200, 100));
    QVERIFY(line->m_Props.fixed);
    QVERIFY(line->m_Props.onTop);
    // Takes back the second pass only. The step below it comes from the unchanged pass and holds
    // the same position.
    edit.m_View->undoCommand();
    QCOMPARE(line->position(), QPointF(100, 100));
    QVERIFY(!line->m_Props.fixed);
    QVERIFY(!line->m_Props.onTop);
}

// Changes a position by value and an angle by typing, then cancels. Neither may reach the line,
// whose angle is still the 0 it had when it was added.
void TestPropertyDialogs::guideLineCancelled()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setPosition(100, 100);
    VeGuideLineDialog dialog(nullptr);
    dialog.setGuideLine(line);
    dialog.show();
    child<QDoubleSpinBox>(dialog, "xPosEdit")->setValue(10.0);
    typeInto(child<QDoubleSpinBox>(dialog, "angleEdit"), QStringLiteral("90"));
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(line->position(), QPointF(100, 100));
    QCOMPARE(line->angle(), 0.0);
}

void TestPropertyDialogs::guideLineColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("stored");
    QTest::addColumn<bool>("userColor");

    QTest::newRow("default blue") << QColor(Qt::blue) << QColor(Qt::blue) << false;
    QTest::newRow("not listed") << QColor(12, 34, 56) << QColor(12, 34, 56) << true;
    // The alpha of 100 is expected to be lost: the picker already shows the opaque colour before
    // Ok, and Ok stores it with alpha 255.
    QTest::newRow("translucent") << QColor(65, 43, 21, 100) << QColor(65, 43, 21) << true;
}

void TestPropertyDialogs::guideLineColor()
{
    QFETCH(QColor, color);
    QFETCH(QColor, stored);
    QFETCH(bool, userColor);

    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setColor(color);
    VeGuideLineDialog dialog(nullptr);
    dialog.setGuideLine(line);
    auto *picker = child<VeColorComboBox>(dialog, "colorComboBox");
    QCOMPARE(picker->currentColor(), stored);
    // A colour that is not in the picker's list gets an entry whose text starts with this prefix;
    // a listed one such as blue keeps its own name.
    QCOMPARE(picker->currentText().startsWith(QStringLiteral("Farbe ")), userColor);
    dialog.show();
    clickOk(dialog);
    QCOMPARE(line->m_Props.color, stored);
    QCOMPARE(line->m_Props.color.alpha(), 255);
}

void TestPropertyDialogs::bkImageStepsAndCancel()
{
    // Both values have to be set before the dialog is built, because it takes its opening state
    // from them.
    KdsClSv::bkImageVisible = true;
    KdsClSv::bkImageOpacity = 50;
    VeBkImageDialog dialog(nullptr);
    QSignalSpy spy(&dialog, &VeBkImageDialog::updateBkImage);
    dialog.show();
    auto *check = child<QCheckBox>(dialog, "bkImageCheckBox");
    auto *opacity = child<QSpinBox>(dialog, "opacitySpinBox");
    QVERIFY(check->isChecked());
    QCOMPARE(opacity->value(), 50);

    // Every change reports the full pair of visibility and opacity. One step is 5, so the opacity
    // goes 50, 55 and, after two steps down, 45, and it can still be changed while the image is
    // switched off.
    opacity->stepUp();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last(), QVariantList({true, 55}));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(spy.last(), QVariantList({false, 55}));
    opacity->stepDown();
    opacity->stepDown();
    QCOMPARE(spy.last(), QVariantList({false, 45}));

    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    // Cancel reports the opening pair once more, so a receiver that followed the changes live gets
    // back to where it started.
    QCOMPARE(spy.last(), QVariantList({true, 50}));
    // The dialog reports; it never stores.
    QCOMPARE(KdsClSv::bkImageOpacity, 50);
}

void TestPropertyDialogs::bkImageStoredOpacityOutOfRange()
{
    KdsClSv::bkImageVisible = false;
    KdsClSv::bkImageOpacity = 100;
    VeBkImageDialog dialog(nullptr);
    QSignalSpy spy(&dialog, &VeBkImageDialog::updateBkImage);
    auto *opacity = child<QSpinBox>(dialog, "opacitySpinBox");
    // The stored 100 lies above the maximum and is shown as 95.
    QCOMPARE(opacity->value(), 95);
    QCOMPARE(opacity->maximum(), 95);
    QCOMPARE(opacity->singleStep(), 5);
    QVERIFY(!child<QCheckBox>(dialog, "bkImageCheckBox")->isChecked());
    dialog.show();
    // Closing the window cancels as well.
    dialog.close();
    // A single report shows that clamping and showing the dialog send nothing. It carries the
    // stored 100, not the displayed 95, so cancelling does not alter an out-of-range setting.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last(), QVariantList({false, 100}));
}

void TestPropertyDialogs::bkImageOkKeepsLastValues()
{
    KdsClSv::bkImageVisible = true;
    KdsClSv::bkImageOpacity = 50;
    VeBkImageDialog dialog(nullptr);
    QSignalSpy spy(&dialog, &VeBkImageDialog::updateBkImage);
    dialog.show();
    typeInto(child<QSpinBox>(dialog, "opacitySpinBox"), QStringLiteral("30"));
    // Typing two digits may report more than once, so the count is recorded here instead of being
    // fixed. Ok must then add no further report, since the last one already holds the final
    // values.
    const int reports = spy.size();
    QVERIFY(reports > 0);
    QCOMPARE(spy.last(), QVariantList({true, 30}));
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(spy.size(), reports);
}

// Connects the dialog to its receiver. The dialog only sends signals; the receiver writes the
// static values, both for live changes and for the restoring report on Cancel.
void TestPropertyDialogs::bkImageReceiver()
{
    KdsClSv::bkImageVisible = true;
    KdsClSv::bkImageOpacity = 50;
    auto view = std::make_unique<VeViewEdit>(nullptr);
    VeBkImageUpdater updater(view.get(), nullptr);
    VeBkImageDialog dialog(nullptr);
    connect(&dialog, &VeBkImageDialog::updateBkImage, &updater, &VeBkImageUpdater::viewUpdateBkImage);
    dialog.show();
    // Both objects live in the same thread, so the connection is direct and the static value is
    // already updated when stepUp() returns.
    child<QSpinBox>(dialog, "opacitySpinBox")->stepUp();
    QCOMPARE(KdsClSv::bkImageOpacity, 55);
    QTest::mouseClick(child<QCheckBox>(dialog, "bkImageCheckBox"), Qt::LeftButton);
    QVERIFY(!KdsClSv::bkImageVisible);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(KdsClSv::bkImageVisible);
    QCOMPARE(KdsClSv::bkImageOpacity, 50);

    // Without its view the receiver still keeps the values.
    view.reset();
    // The view is destroyed by now, so the receiver must notice that and not use it, while still
    // storing the pair.
    updater.viewUpdateBkImage(false, 20);
    QVERIFY(!KdsClSv::bkImageVisible);
    QCOMPARE(KdsClSv::bkImageOpacity, 20);
}

void TestPropertyDialogs::bkImageSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    KdsClSv::bkImageVisible = true;
    KdsClSv::bkImageOpacity = 50;
    {
        QSettings settings(path, QSettings::IniFormat);
        // Nothing is stored in the new file yet, and reading it has to end with visible and 50.
        KdsClSv::readSettings(settings);
        QVERIFY(KdsClSv::bkImageVisible);
        QCOMPARE(KdsClSv::bkImageOpacity, 50);
        KdsClSv::bkImageVisible = false;
        KdsClSv::bkImageOpacity = 35;
        KdsClSv::writeSettings(settings);
    }
    // Set away from the stored values, so the checks at the end pass only if the second read
    // really loads them. The first settings object is gone by then, and its destructor has written
    // the file.
    KdsClSv::bkImageVisible = true;
    KdsClSv::bkImageOpacity = 50;
    QSettings settings(path, QSettings::IniFormat);
    // Reads the key directly, which pins its name in the file; renaming it would lose the values
    // users have already saved.
    QCOMPARE(settings.value(QStringLiteral("Mirvoscan/BkImageOpacity")).toInt(), 35);
    KdsClSv::readSettings(settings);
    QVERIFY(!KdsClSv::bkImageVisible);
    QCOMPARE(KdsClSv::bkImageOpacity, 35);
}

// Generates main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestPropertyDialogs)
#include "tst_propertydialogs.moc"
