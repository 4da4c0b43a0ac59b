/*
 * Drives the layer and page dialogs with simulated typing and clicks, then checks what the widgets
 * show and what reaches the document and its undo history. A test shows a dialog without a modal
 * loop, acts as the user and reads the result back. The properties dialog writes to its layer on
 * Ok; after the order and move dialogs the test plays the main window's part and passes the chosen
 * order or layer to the view. A command is taken before the change it records, and the shared
 * counter VeCommand::sm_CmdId is advanced before the view gets it.
 */
#include "EditViewFixture.h"
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "controls/VeOnOffToolButton.h"
#include "dialogs/VeLayerMoveSelectionDialog.h"
#include "dialogs/VeLayerPropertiesDialog.h"
#include "dialogs/VeLayersOrderDialog.h"
#include "dialogs/VePagesOrderDialog.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VeUndoStack.h"
#include "model/VePage.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/commands/VeLayersOrderCommand.h"
#include "model/commands/VePagesOrderCommand.h"
#include "views/VeViewEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using ModelFixtures::TestItem;

namespace {

// A test item on the layer.
TestItem *addItem(EditViewFixture &edit, int layer)
{
    // The item is put on its layer by index, so callers add their layers first and the index names
    // one that exists.
    TestItem *item = edit.addItem(QRectF(0, 0, 10, 10));
    item->setLayer(layer);
    return item;
}

// Reads the names from the model in index order, so one comparison covers count, order and naming.
// objectNames() does the same for the list a dialog returns.
QStringList layerNames(const VeLayers *layers)
{
    QStringList names;
    for (int i = 0; i < layers->count(); ++i)
        names << layers->at(i)->name();
    return names;
}

// Uses QObject::objectName(), which the tests compare with the layer and page names of the model.
// A null entry becomes "<null>", so a damaged list shows up in the failure text instead of
// crashing the test.
QStringList objectNames(const QList<QObject *> &objects)
{
    QStringList names;
    for (const QObject *object : objects)
        names << (object ? object->objectName() : QStringLiteral("<null>"));
    return names;
}

// Finds the button by its standard role and so does not depend on its caption or language. The
// dialog must have a box named buttonBox, as the lookup is used at once; a box without the wanted
// button gives null.
QAbstractButton *button(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// Finds a descendant widget by type and name and ends the test program with qFatal() when there is
// none, so callers use the pointer unchecked. Type and name must both fit: a QLineEdit asked for
// as a QTextEdit counts as missing.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// The layer-properties command as the main window runs it: taken before the dialog, pushed
// only after an accepted run that changed something.
bool runLayerProperties(EditViewFixture &edit, VeLayer *layer, const std::function<void(VeLayerPropertiesDialog &)> &user)
{
    // The command holds the layer's state from before the dialog, and changed() later compares the
    // layer with it. Made after the dialog, it would find no difference.
    VeLayerPropertiesCommand *command = layer->propertiesCommand();
    VeLayerPropertiesDialog dialog(nullptr);
    dialog.setLayer(layer);
    dialog.show();
    // The callback runs on the open dialog and has to close it itself with Ok or Cancel, because
    // there is no exec() to wait for that.
    user(dialog);
    // Three things must hold: the dialog was accepted, it has closed, and the layer differs from
    // the state the command holds. Ok on an untouched dialog therefore ends at the delete below.
    if (dialog.result() == QDialog::Accepted && !dialog.isVisible() && command->changed()) {
        // Gives this step a command number of its own before the command reaches the history.
        ++VeCommand::sm_CmdId;
        // Ownership passes to the view with this call. On the other path the command was not
        // handed over and is deleted here.
        edit.m_View->setLayerProperties(command);
        return true;
    }
    delete command;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase() first. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row. The
// class has no data members; a test builds the fixture, document or dialog it needs, so the pages
// and layers of one test do not reach the next.
class TestLayerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layerName_data();
    void layerName();
    void layerNameLength();
    void storedSwitchesShown_data();
    void storedSwitchesShown();
    void layerWrittenAndUndone();
    void unchangedLayerPushesNothing();
    void cancelLeavesLayer();
    void layerLimit_data();
    void layerLimit();

    void tableRows();
    void orderButtons_data();
    void orderButtons();
    void moveRows();
    void holdUpButton();
    void layerOrderPushed_data();
    void layerOrderPushed();
    void pageOrder_data();
    void pageOrder();
    void moveSelection();
    void moveWithoutCurrentRow();
};

// layerName() expects a message box titled VE-LIN, the same text as the application name set here.
// It is set after init(), so it holds even if init() sets a name.
void TestLayerDialogs::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

// Layers "Ebene 1" (default), "Ebene 3" (given), "Armaturen" (edited); the second page's
// layer is "Zweite Seite".
void TestLayerDialogs::layerName_data()
{
    // The column accepted says whether Ok closes the dialog. The column name is what the layer is
    // called afterwards, which after a refusal is its old name and not the typed one.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");

    // The layer's own name must not count as a clash with itself, or Ok without renaming would be
    // refused.
    QTest::newRow("own name") << "Armaturen" << true << "Armaturen";
    QTest::newRow("new name") << "Rohre" << true << "Rohre";
    // Refused because the first layer has exactly this name. The comparison respects case, as the
    // next row shows: "ebene 1" passes beside "Ebene 1".
    QTest::newRow("duplicate") << "Ebene 1" << false << "Armaturen";
    QTest::newRow("other case") << "ebene 1" << true << "ebene 1";
    // Names have to differ within a page, not across the document, so the second page's layer is
    // no obstacle.
    QTest::newRow("name on other page") << "Zweite Seite" << true << "Zweite Seite";
    // The default "Ebene 3" is taken by the second layer, so the number goes on.
    QTest::newRow("empty") << "" << true << "Ebene 4";
}

// Name and description are taken together or not at all: a refused name must also keep the new
// description out of the layer.
void TestLayerDialogs::layerName()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, name);

    EditViewFixture edit;
    edit.addLayer(QStringLiteral("Ebene 3"));
    VeLayer *layer = edit.addLayer(QStringLiteral("Armaturen"));
    // A known old text shows whether a refused Ok wrote the description all the same.
    layer->setDescription(QStringLiteral("alt"));
    VePage *second = static_cast<VePage *>(edit.m_Doc->add(0));
    second->layers()->at(0)->setName(QStringLiteral("Zweite Seite"));

    // Set up before the click, so that the message box of a refused name is recorded and does not
    // hold up the test.
    MessageBoxResponder responder;
    VeLayerPropertiesDialog dialog(nullptr);
    dialog.setLayer(layer);
    dialog.show();
    child<QLineEdit>(dialog, "nameEdit")->setText(typed);
    child<QTextEdit>(dialog, "descriptionEdit")->setPlainText(QStringLiteral("neu"));
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);

    QCOMPARE(layer->name(), name);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(layer->m_Props.description, accepted ? QStringLiteral("neu") : QStringLiteral("alt"));
    QCOMPARE(responder.boxes().size(), accepted ? 0 : 1);
    // The duplicate row is the one that is refused, which is why the message can be compared with
    // the literal 'Ebene 1'.
    if (!accepted) {
        const MessageBoxResponder::Box &box = responder.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("VE-LIN"));
        QCOMPARE(box.text, QStringLiteral("Eine Ebene mit dem Namen 'Ebene 1' existiert bereits!"));
        // The user's text stays for correcting.
        QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), typed);
        QCOMPARE(layerNames(edit.m_Page->layers()),
                 QStringList({QStringLiteral("Ebene 1"), QStringLiteral("Ebene 3"), QStringLiteral("Armaturen")}));
    }
}

// Types one character more than the field takes: the 101st is dropped and 100 remain. No layer is
// set, because the limit belongs to the input field and not to the layer.
void TestLayerDialogs::layerNameLength()
{
    VeLayerPropertiesDialog dialog(nullptr);
    QLineEdit *edit = child<QLineEdit>(dialog, "nameEdit");
    QTest::keyClicks(edit, QString(101, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), 100);
}

// The first three columns are the stored switches, the next three the automatic ones. The texts
// follow the buttons and not the columns: in the last row visible is false and locked is true, yet
// "Gesperrt" comes before "Unsichtbar".
void TestLayerDialogs::storedSwitchesShown_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("printable");
    QTest::addColumn<bool>("autoInvisible");
    QTest::addColumn<bool>("autoLocked");
    QTest::addColumn<bool>("autoGray");
    QTest::addColumn<QStringList>("texts"); // locked, visible, printable button

    QTest::newRow("defaults") << true << false << true << false << false << false
                              << QStringList({"Bedienbar", "Sichtbar", "Druckbar"});
    // Hidden and locked only because another layer is current: the stored switches show.
    QTest::newRow("automatic switches") << true << false << true << true << true << true
                                        << QStringList({"Bedienbar", "Sichtbar", "Druckbar"});
    QTest::newRow("all off") << false << true << false << false << false << false
                             << QStringList({"Gesperrt", "Unsichtbar", "Nicht druckbar"});
}

// Holds the dialog to the stored switches rather than to the state that results from them. If it
// showed the resulting state, Ok would write a temporary hiding or locking into the layer for
// good.
void TestLayerDialogs::storedSwitchesShown()
{
    QFETCH(bool, visible);
    QFETCH(bool, locked);
    QFETCH(bool, printable);
    QFETCH(bool, autoInvisible);
    QFETCH(bool, autoLocked);
    QFETCH(bool, autoGray);
    QFETCH(QStringList, texts);

    EditViewFixture edit;
    VeLayer *layer = edit.addLayer();
    // With the first layer current, the layer under test is another one, which is when its
    // automatic switches take effect.
    edit.m_Page->setLayer(0);
    layer->m_Props.visible = visible;
    layer->m_Props.locked = locked;
    layer->m_Props.printable = printable;
    layer->setAutoInvisible(autoInvisible);
    layer->setAutoLocked(autoLocked);
    layer->setAutoGray(autoGray);
    // Makes sure the row tests what it is meant to: the layer really is hidden at this moment,
    // while its stored visible switch is true.
    if (autoInvisible)
        QVERIFY(!layer->isLayerVisible());

    VeLayerPropertiesDialog dialog(nullptr);
    dialog.setLayer(layer);
    auto *lockedCheck = child<VeOnOffToolButton>(dialog, "lockedCheck");
    auto *visibleCheck = child<VeOnOffToolButton>(dialog, "visibleCheck");
    auto *printableCheck = child<VeOnOffToolButton>(dialog, "printableCheck");
    QCOMPARE(visibleCheck->isOn(), visible);
    QCOMPARE(lockedCheck->isOn(), locked);
    QCOMPARE(printableCheck->isOn(), printable);
    QCOMPARE(QStringList({lockedCheck->text(), visibleCheck->text(), printableCheck->text()}), texts);
    QVERIFY(!visibleCheck->icon().isNull());
    // The check box for the automatic gray switch is named grayLockedCheck, unlike the other two,
    // whose names match their properties.
    QCOMPARE(child<QCheckBox>(dialog, "autoInvisibleCheck")->isChecked(), autoInvisible);
    QCOMPARE(child<QCheckBox>(dialog, "autoLockedCheck")->isChecked(), autoLocked);
    QCOMPARE(child<QCheckBox>(dialog, "grayLockedCheck")->isChecked(), autoGray);
}

// Follows one edit from the widgets to the layer, its item and the history, and back by undo. Five
// changes under one Ok have to give a single undo step.
void TestLayerDialogs::layerWrittenAndUndone()
{
    EditViewFixture edit;
    VeLayer *layer = edit.m_Page->layers()->at(0);
    TestItem *item = addItem(edit, 0);
    // Counted after the item is in place, so a step that adding it may have caused is not taken
    // for one of the dialog.
    const int before = edit.undoCount();

    const bool pushed = runLayerProperties(edit, layer, [](VeLayerPropertiesDialog &dialog) {
        child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Rohre"));
        // Text that looks like markup has to arrive character for character, which shows that the
        // field is handled as plain text.
        child<QTextEdit>(dialog, "descriptionEdit")->setPlainText(QStringLiteral("<b>DN 50</b>"));
        // From the defaults these clicks turn visible and printable off and gray on. The locked
        // and automatic lock switches are left alone, so that a button tied to the wrong property
        // is noticed below.
        QTest::mouseClick(child<VeOnOffToolButton>(dialog, "visibleCheck"), Qt::LeftButton);
        QTest::mouseClick(child<VeOnOffToolButton>(dialog, "printableCheck"), Qt::LeftButton);
        QTest::mouseClick(child<QCheckBox>(dialog, "grayLockedCheck"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QVERIFY(pushed);
    QCOMPARE(edit.undoCount(), before + 1);
    QCOMPARE(layer->name(), QStringLiteral("Rohre"));
    QCOMPARE(layer->m_Props.description, QStringLiteral("<b>DN 50</b>"));
    QVERIFY(!layer->m_Props.visible);
    QVERIFY(!layer->m_Props.printable);
    QVERIFY(!layer->m_Props.locked);
    QVERIFY(layer->isAutoGray());
    QVERIFY(!layer->isAutoLocked());
    // The view re-applied the layer to its items.
    QVERIFY(!item->isVisible());
    QVERIFY(edit.m_Page->isModified());
    // The undo text names the layer as it was called when the command was made, not "Rohre", its
    // name after the dialog.
    QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Eigenschaften von 'Ebene 1'"));

    // One undo takes back name, description and switches together, and the view applies the layer
    // to its item again, which reappears.
    edit.m_View->undoCommand();
    QCOMPARE(layer->name(), QStringLiteral("Ebene 1"));
    QVERIFY(layer->m_Props.visible);
    QVERIFY(layer->m_Props.description.isEmpty());
    QVERIFY(!layer->isAutoGray());
    QVERIFY(item->isVisible());
}

// Ok without a change must not leave an empty undo step. The automatic lock is switched on first,
// so a dialog that failed to load it would write it back as off and the change would be noticed.
void TestLayerDialogs::unchangedLayerPushesNothing()
{
    EditViewFixture edit;
    VeLayer *layer = edit.addLayer(QStringLiteral("Rohre"));
    layer->setAutoLocked(true);
    const int before = edit.undoCount();
    const bool pushed = runLayerProperties(edit, layer, [](VeLayerPropertiesDialog &dialog) {
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        // Confirms that the dialog was accepted. Otherwise the missing push could simply come from
        // a dialog that stayed open or was rejected.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    QVERIFY(!pushed);
    QCOMPARE(edit.undoCount(), before);
    QCOMPARE(layer->name(), QStringLiteral("Rohre"));
    QVERIFY(layer->isAutoLocked());
}

// Input stays in the widgets until Ok. A new name and a click on the lock followed by Cancel must
// leave both the layer and the history as they were.
void TestLayerDialogs::cancelLeavesLayer()
{
    EditViewFixture edit;
    VeLayer *layer = edit.m_Page->layers()->at(0);
    const int before = edit.undoCount();
    const bool pushed = runLayerProperties(edit, layer, [](VeLayerPropertiesDialog &dialog) {
        child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Rohre"));
        QTest::mouseClick(child<VeOnOffToolButton>(dialog, "lockedCheck"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    });
    QVERIFY(!pushed);
    QCOMPARE(edit.undoCount(), before);
    QCOMPARE(layer->name(), QStringLiteral("Ebene 1"));
    QVERIFY(!layer->m_Props.locked);
}

// 99 and 100 are the two sides of the limit: with 99 layers one more still fits, with 100 the
// answer is yes and the message appears.
void TestLayerDialogs::layerLimit_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<bool>("reached");

    QTest::newRow("one") << 1 << false;
    QTest::newRow("99") << 99 << false;
    QTest::newRow("100") << 100 << true;
}

// isLayerLimitReached() both answers and informs: at the limit it shows the message box itself, so
// a caller needs no box of its own. The collection is not changed by asking.
void TestLayerDialogs::layerLimit()
{
    QFETCH(int, layers);
    QFETCH(bool, reached);

    VeDocument document(nullptr);
    VeLayers *collection = document.at(0)->layers();
    // The page starts with one layer, so the loop adds none for 1 and 99 for 100.
    while (collection->count() < layers)
        collection->add(0);
    MessageBoxResponder responder;
    QCOMPARE(VeLayerPropertiesDialog::isLayerLimitReached(nullptr, collection), reached);
    QCOMPARE(responder.boxes().size(), reached ? 1 : 0);
    if (reached) {
        QCOMPARE(responder.boxes().first().text, QStringLiteral("Maximal 100 Ebenen!"));
        QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
    }
    QCOMPARE(collection->count(), layers);
}

// Pins down the table as the order dialog sets it up: one row per layer in list order and a single
// column for the name.
void TestLayerDialogs::tableRows()
{
    EditViewFixture edit;
    edit.addLayer(QStringLiteral("Rohre"));
    VeLayersOrderDialog dialog(nullptr);
    dialog.clear();
    dialog.setLayers(edit.m_Page->layers()->children());
    QTableWidget *table = child<QTableWidget>(dialog, "layersTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Rohre"));
    // The flags are compared as a whole, so a row that became editable or could be dragged would
    // fail here.
    QCOMPARE(table->item(1, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The row carries its VeLayer pointer as item data, which ties it to the layer without going
    // by the text shown.
    QCOMPARE(QMetaType::typeName(table->item(1, 0)->data(Qt::UserRole).userType()), "VeLayer*");
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    // Rows cannot be dragged by their header and the column header takes no clicks, which leaves
    // the buttons for changing the order.
    QVERIFY(!table->verticalHeader()->sectionsMovable());
    QVERIFY(!table->horizontalHeader()->sectionsClickable());
    QVERIFY(!(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(dialog.isSizeGripEnabled());

    // clear() has to empty both the visible rows and the list that layers() returns, so nothing
    // from an earlier page lingers.
    dialog.clear();
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(dialog.layers().isEmpty());
}

// Up needs a row above the current one and Down a row below it. Of three rows, row 0 leaves Down,
// row 2 leaves Up and row 1 both. A single row, or no current row (-1), leaves neither.
void TestLayerDialogs::orderButtons_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    QTest::newRow("one layer") << 1 << 0 << false << false;
    QTest::newRow("first") << 3 << 0 << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true;
    QTest::newRow("last") << 3 << 2 << true << false;
    QTest::newRow("none current") << 3 << -1 << false << false;
}

void TestLayerDialogs::orderButtons()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(bool, up);
    QFETCH(bool, down);

    EditViewFixture edit;
    while (edit.m_Page->layers()->count() < rows)
        edit.addLayer();
    VeLayersOrderDialog dialog(nullptr);
    dialog.setLayers(edit.m_Page->layers()->children());
    // Comes after setLayers(), as the index counts the rows filled in there.
    dialog.setCurrentLayer(current);
    dialog.show();
    QCOMPARE(child<QPushButton>(dialog, "upButton")->isEnabled(), up);
    QCOMPARE(child<QPushButton>(dialog, "downButton")->isEnabled(), down);
}

// Moves C up twice and down once and checks order and current row on the way: A B C becomes A C B,
// then C A B, then A C B again.
void TestLayerDialogs::moveRows()
{
    EditViewFixture edit;
    edit.addLayer(QStringLiteral("B"));
    edit.addLayer(QStringLiteral("C"));
    edit.m_Page->layers()->at(0)->setName(QStringLiteral("A"));
    VeLayersOrderDialog dialog(nullptr);
    dialog.setLayers(edit.m_Page->layers()->children());
    dialog.setCurrentLayer(2);
    dialog.show();
    QPushButton *up = child<QPushButton>(dialog, "upButton");
    QPushButton *down = child<QPushButton>(dialog, "downButton");
    QTableWidget *table = child<QTableWidget>(dialog, "layersTable");

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(objectNames(dialog.layers()), QStringList({"A", "C", "B"}));
    // The current row follows the moved layer from 2 to 1, so the next click moves the same layer
    // and not its neighbour.
    QCOMPARE(table->currentRow(), 1);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(objectNames(dialog.layers()), QStringList({"C", "A", "B"}));
    // C has reached row 0, with nothing above it, and the button switches itself off.
    QVERIFY(!up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(objectNames(dialog.layers()), QStringList({"A", "C", "B"}));
    QCOMPARE(table->currentRow(), 1);
    // The list keeps the keyboard after a button.
    QTRY_VERIFY(table->hasFocus());
    // The dialog itself changes nothing.
    QCOMPARE(layerNames(edit.m_Page->layers()), QStringList({"A", "B", "C"}));
}

// Holding Up repeats the step until the layer is at the top. There the button is disabled, and
// that is what ends the repeating.
void TestLayerDialogs::holdUpButton()
{
    EditViewFixture edit;
    for (int i = 0; i < 3; ++i)
        edit.addLayer();
    VeLayer *last = edit.m_Page->layers()->at(3);
    VeLayersOrderDialog dialog(nullptr);
    dialog.setLayers(edit.m_Page->layers()->children());
    dialog.setCurrentLayer(3);
    dialog.show();
    QPushButton *up = child<QPushButton>(dialog, "upButton");
    QVERIFY(up->autoRepeat());
    // Set before the press, so the first wait is short too. The layer needs three steps from index
    // 3 to 0.
    up->setAutoRepeatDelay(20);
    up->setAutoRepeatInterval(20);

    QTest::mousePress(up, Qt::LeftButton);
    // QTRY_VERIFY keeps the event loop running while it waits; without that the repeat timer would
    // not fire and the layer would stop short of the top.
    QTRY_VERIFY(!up->isEnabled());
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(dialog.layers().first(), last);
    QCOMPARE(child<QTableWidget>(dialog, "layersTable")->currentRow(), 0);
}

// With one layer there is nothing to move, yet the order is pushed after Ok. The page order
// differs here, see pageOrder().
void TestLayerDialogs::layerOrderPushed_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<bool>("move");

    QTest::newRow("one layer") << 1 << false;
    QTest::newRow("moved") << 3 << true;
}

// The main window's layer order command: pushed whenever the dialog was accepted.
void TestLayerDialogs::layerOrderPushed()
{
    QFETCH(int, layers);
    QFETCH(bool, move);

    EditViewFixture edit;
    while (edit.m_Page->layers()->count() < layers)
        edit.addLayer();
    TestItem *item = addItem(edit, 0);
    const QStringList before = layerNames(edit.m_Page->layers());
    const int steps = edit.undoCount();

    VeLayersOrderDialog dialog(nullptr);
    dialog.clear();
    dialog.setLayers(edit.m_Page->layers()->children());
    dialog.setCurrentLayer(0);
    // Taken while the layers stand in their old order, which is the order undo has to bring back.
    VeLayersOrderCommand *command = edit.m_Page->layers()->orderCommand();
    dialog.show();
    if (move)
        QTest::mouseClick(child<QPushButton>(dialog, "downButton"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ++VeCommand::sm_CmdId;
    // init() gives the command the order chosen in the dialog, so it has to come after Ok and
    // before the view gets the command.
    command->init(dialog.layers());
    edit.m_View->setLayersOrder(command);

    QCOMPARE(edit.undoCount(), steps + 1);
    QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Ebenenreihenfolge ändern"));
    // Dialog and model agree from here on. Before init() the new order existed in the dialog
    // alone.
    QCOMPARE(objectNames(dialog.layers()), layerNames(edit.m_Page->layers()));
    if (move) {
        // The items follow their layer.
        QCOMPARE(item->layer(), edit.m_Page->layers()->at(1));
        // Undo puts the first layer back at index 0, and the item is still on it.
        edit.m_View->undoCommand();
        QCOMPARE(layerNames(edit.m_Page->layers()), before);
        QCOMPARE(item->layer(), edit.m_Page->layers()->at(0));
    }
}

// A single page cannot change its place, so its order command is not taken into the history. With
// three pages the first one moves to index 1.
void TestLayerDialogs::pageOrder_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("pushed");

    QTest::newRow("one page") << 1 << false;
    QTest::newRow("three pages") << 3 << true;
}

// Does for pages what layerOrderPushed() does for layers, with one difference: an order that stays
// the same adds no undo step.
void TestLayerDialogs::pageOrder()
{
    QFETCH(int, pages);
    QFETCH(bool, pushed);

    EditViewFixture edit;
    while (edit.m_Doc->count() < pages)
        edit.m_Doc->add(0);
    QStringList names;
    for (int i = 0; i < pages; ++i)
        names << edit.m_Doc->at(i)->name();
    const int steps = edit.undoCount();

    VePagesOrderDialog dialog(nullptr);
    dialog.clear();
    dialog.setPages(edit.m_Doc->children());
    // The fixture's page is at index 0, so one click on Down takes it to index 1.
    dialog.setCurPage(edit.m_Page->index());
    QCOMPARE(child<QTableWidget>(dialog, "pagesTable")->rowCount(), pages);
    QCOMPARE(objectNames(dialog.pages()), names);
    VePagesOrderCommand *command = edit.m_Doc->orderCommand();
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "downButton"), Qt::LeftButton);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    ++VeCommand::sm_CmdId;
    command->init(dialog.pages());
    edit.m_View->setPagesOrder(command);

    QCOMPARE(edit.undoCount(), steps + (pushed ? 1 : 0));
    if (!pushed) {
        // The view did not take over the unchanged order, so the command still belongs to the
        // test.
        delete command;
        QCOMPARE(edit.m_Doc->at(0), edit.m_Page);
        return;
    }
    QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Seitenreihenfolge ändern"));
    // Compared by pointer: the page object itself has moved, and the fixture's m_Page still points
    // to it.
    QCOMPARE(edit.m_Doc->at(1), edit.m_Page);
    edit.m_View->undoCommand();
    QCOMPARE(edit.m_Doc->at(0), edit.m_Page);
}

// Moves items from two different layers to a third through the dialog and expects one undo step
// for both.
void TestLayerDialogs::moveSelection()
{
    EditViewFixture edit;
    edit.addLayer(QStringLiteral("Rohre"));
    edit.addLayer(QStringLiteral("Armaturen"));
    TestItem *a = addItem(edit, 0);
    TestItem *b = addItem(edit, 1);
    a->setSelected(true);
    b->setSelected(true);
    // The items were selected directly, so the view is told to update its selection. They lie on
    // layers 0 and 1 and have no layer in common, hence -1.
    edit.m_View->updateSelection(Ve::SelectionGeometry, true);
    QCOMPARE(edit.m_View->selectionLayer(), -1);

    VeLayerMoveSelectionDialog dialog(nullptr);
    // The dialog chooses a target layer and does not reorder, so it has no Up button.
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("upButton")));
    QVERIFY(!(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    dialog.clear();
    dialog.setLayers(edit.m_Page->layers()->children());
    // The -1 is passed on as it is, and the dialog opens without a current row.
    dialog.setCurrentLayer(edit.m_View->selectionLayer());
    dialog.show();
    QTableWidget *table = child<QTableWidget>(dialog, "layersTable");
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(dialog.currentLayer(), -1);

    // Row 2 is "Armaturen", which holds neither item yet, so both have to move.
    table->setCurrentCell(2, 0);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const int steps = edit.undoCount();
    // Between them the two calls move the items and make layer 2 current, yet the history grows by
    // a single step.
    edit.m_View->setSelectionLayer(dialog.currentLayer());
    edit.m_View->setLayer(dialog.currentLayer());
    QCOMPARE(a->layerIndex(), 2);
    QCOMPARE(b->layerIndex(), 2);
    QCOMPARE(edit.m_Page->layers()->currentIndex(), 2);
    QCOMPARE(edit.undoCount(), steps + 1);
    QCOMPARE(edit.m_Doc->undoText(), QStringLiteral("Auswahl auf andere Ebene verschieben"));
}

// A selection spread over several layers gives no current row; Ok then waits for a pick, so
// that no item is handed a layer that does not exist. Cancel leaves everything.
void TestLayerDialogs::moveWithoutCurrentRow()
{
    EditViewFixture edit;
    edit.addLayer();
    VeLayerMoveSelectionDialog dialog(nullptr);
    dialog.setLayers(edit.m_Page->layers()->children());
    // -1 is what selectionLayer() returns for a mixed selection, as moveSelection() shows.
    dialog.setCurrentLayer(-1);
    dialog.show();
    QAbstractButton *ok = button(dialog, QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(dialog.currentLayer(), -1);

    // Tabbing into the list picks no row on the user's behalf.
    QTableWidget *table = child<QTableWidget>(dialog, "layersTable");
    // The event is sent straight to the table, so the result does not depend on the window being
    // active. A Qt item view without a current item may choose one when it gains the focus, which
    // here would enable Ok unasked.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(table, &focusIn);
    QCOMPARE(dialog.currentLayer(), -1);

    // visualItemRect() gives viewport coordinates, and a table takes its mouse events through the
    // viewport, so the click goes there and not to the table itself.
    const QRect cell = table->visualItemRect(table->item(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(dialog.currentLayer(), 1);
    QVERIFY(ok->isEnabled());

    // Row 1 is picked and Ok is enabled by now; Cancel must still add nothing to the history.
    const int steps = edit.undoCount();
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(edit.undoCount(), steps);
}

// QTEST_MAIN supplies main() with the application object the widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLayerDialogs)
#include "tst_layerdialogs.moc"
