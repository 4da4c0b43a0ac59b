/*
 * Checks a page's layers in the model alone, without view or dialogs: names, saving and loading,
 * effective states and undo commands. The XML tests write layers to a string and read it back into
 * another document, so writer and reader are held to the same format. The command tests push a
 * command to the document and then go back and forth with undo and redo. Property commands are
 * made before the change they record, the create command after its layer is set up. Items show the
 * effect through their layer pointer and their z value, which depends on the layer's index.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/commands/VeLayerCreateCommand.h"
#include "model/commands/VeLayerDeleteCommand.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/VeLayers.h"
#include "model/commands/VeLayersOrderCommand.h"
#include "model/VePage.h"

#include <QtTest>

#include <memory>

using ModelFixtures::FragmentReader;
using ModelFixtures::TestItem;
using ModelFixtures::written;

namespace {

// Lists the names from index 0 upwards, so one comparison covers count, order and naming.
// loadLayers() has to call it as ::names, because a local variable of the same name hides it
// there.
QStringList names(const VeLayers *layers)
{
    QStringList list;
    for (int i = 0; i < layers->count(); ++i)
        list << layers->at(i)->name();
    return list;
}

// An item put on the given layer of the page.
TestItem *itemOn(VePage *page, int layer, double z = 0.0)
{
    // The item joins the scene, which then owns it, before it gets its layer, because a layer
    // index has a meaning only within a page. The z passed in is the item's height within its
    // layer; setLayer() turns it into VeItem::layerZValue(layer, z). On layer 0 a z of 3.0 stays
    // 3.0.
    auto *item = new TestItem;
    page->scene()->addItem(item);
    item->setZValue(z);
    item->setLayer(layer);
    return item;
}

} // namespace

// A test starts from a fresh VeDocument whose page 0 already has one layer. That is why a first
// layers->add(0) yields "Ebene 2" at index 1: the new layer goes to the end, and the 0 is not its
// position.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newPageHasOneLayer();
    void defaultLayersWriteNothing();
    void layerElement();
    void defaultNameFollowsPosition();
    void loadLayers_data();
    void loadLayers();
    void emptyLayersElement();
    void effectiveRules_data();
    void effectiveRules();
    void commandTexts_data();
    void commandTexts();

    void addUndoRedo();
    void deleteInMacro();
    void visibilityTogglesMerge();
    void propertiesCommand();
    void orderCommandItemsFollow();
};

void TestLayers::initTestCase()
{
    TestEnvironment::init();
}

// isEmpty() speaks of the default state and not of the count: the collection holds one layer and
// is still empty, and so is that layer.
void TestLayers::newPageHasOneLayer()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    QCOMPARE(layers->count(), 1);
    QCOMPARE(layers->current(), layers->at(0));
    QCOMPARE(layers->at(0)->name(), QStringLiteral("Ebene 1"));
    QVERIFY(layers->at(0)->isEmpty());
    QVERIFY(layers->isEmpty());
    QCOMPARE(layers->page(), page);
    QCOMPARE(layers->at(0)->page(), page);
}

// Untouched layers are left out of the file. One setting away from its default, even an automatic
// switch, brings in the whole element with the other attributes at their defaults.
void TestLayers::defaultLayersWriteNothing()
{
    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    QCOMPARE(written([&](VeXmlStreamWriter &w) { layers->save(w); }), QString());

    // The automatic switches do not count for the default state, but once set they are
    // written all the same and come back on reading.
    layers->at(0)->setAutoGray(true);
    QVERIFY(layers->isEmpty());
    const QString switches = written([&](VeXmlStreamWriter &w) { layers->save(w); });
    // There is no name attribute, because "Ebene 1" is the default at index 0 and is rebuilt on
    // reading.
    QCOMPARE(switches, QStringLiteral("<layers current=\"0\"><layer visible=\"1\" locked=\"0\" printable=\"1\" "
                                      "autoInvisible=\"0\" autoLocked=\"0\" autoGray=\"1\" info=\"\"/></layers>"));
    VeDocument reread(nullptr);
    FragmentReader fragment(switches);
    // Reads into the page of a new document, which already has a default layer, so the gray switch
    // checked below can come from the XML alone.
    reread.at(0)->layers()->load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QVERIFY(reread.at(0)->layers()->at(0)->isAutoGray());

    layers->at(0)->setDescription(QStringLiteral("Rohre"));
    QCOMPARE(written([&](VeXmlStreamWriter &w) { layers->save(w); }),
             QStringLiteral("<layers current=\"0\"><layer visible=\"1\" locked=\"0\" printable=\"1\" "
                            "autoInvisible=\"0\" autoLocked=\"0\" autoGray=\"1\" info=\"Rohre\"/></layers>"));
}

// Writes and reads a single layer whose name and five switches differ from the defaults, so a lost
// or swapped attribute shows up in the text or in the properties read back.
void TestLayers::layerElement()
{
    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    VeLayer *layer = layers->add(0);
    layer->setName(QStringLiteral("Armaturen"));
    layer->setVisible(false);
    layer->setLocked(true);
    layer->setPrintable(false);
    layer->setAutoInvisible(true);
    layer->setAutoLocked(true);
    const QString xml = written([&](VeXmlStreamWriter &w) { layer->save(w); });
    QCOMPARE(xml, QStringLiteral("<layer name=\"Armaturen\" visible=\"0\" locked=\"1\" printable=\"0\" "
                                 "autoInvisible=\"1\" autoLocked=\"1\" autoGray=\"0\" info=\"\"/>"));

    VeDocument other(nullptr);
    FragmentReader fragment(xml);
    QVERIFY(fragment.entered());
    VeLayer *read = new VeLayer(other.at(0)->layers(), fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(read->name(), QStringLiteral("Armaturen"));
    QVERIFY(read->m_Props == layer->m_Props);
    // The id is not part of the XML. The layer that was read gets its own, so two layers from the
    // same text can be told apart.
    QVERIFY(read->id() != layer->id());
}

// A name counts as default when its number fits the position: "Ebene 2" at index 1 is left out and
// rebuilt on loading. After the shift "Ebene 2" is at index 0 and "Ebene 1" at index 1; neither
// fits, so both are written. Left out, they would come back as "Ebene 1", "Ebene 2" and the names
// would have changed places.
void TestLayers::defaultNameFollowsPosition()
{
    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    VeLayer *second = layers->add(0);
    QCOMPARE(second->name(), QStringLiteral("Ebene 2"));
    const QString xml = written([&](VeXmlStreamWriter &w) { layers->save(w); });
    QVERIFY2(!xml.contains(QStringLiteral("name=")), qPrintable(xml));

    VeDocument other(nullptr);
    FragmentReader fragment(xml);
    other.at(0)->layers()->load(fragment.reader());
    QCOMPARE(names(other.at(0)->layers()), QStringList({"Ebene 1", "Ebene 2"}));

    // Moved to the front it no longer bears its default name, so it is stored.
    layers->shift(1, 0);
    const QString moved = written([&](VeXmlStreamWriter &w) { layers->save(w); });
    QVERIFY2(moved.contains(QStringLiteral("<layer name=\"Ebene 2\"")), qPrintable(moved));
    QVERIFY2(moved.contains(QStringLiteral("<layer name=\"Ebene 1\"")), qPrintable(moved));

    // A new document again, with its single default layer, so the order below has to come from the
    // stored names.
    VeDocument third(nullptr);
    FragmentReader again(moved);
    third.at(0)->layers()->load(again.reader());
    QCOMPARE(names(third.at(0)->layers()), QStringList({"Ebene 2", "Ebene 1"}));
}

// The current index is brought into the range of the layers read: 5 with two layers becomes 1, -3
// becomes 0, and a missing attribute gives 0.
void TestLayers::loadLayers_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current");

    QTest::newRow("current clamped") << "<layers current=\"5\"><layer/><layer name=\"B\"/></layers>"
                                     << QStringList({"Ebene 1", "B"}) << 1;
    QTest::newRow("negative current") << "<layers current=\"-3\"><layer/><layer/></layers>"
                                      << QStringList({"Ebene 1", "Ebene 2"}) << 0;
    // The layer inside the unknown element x must not be counted. The element is skipped with its
    // content, which leaves two layers.
    QTest::newRow("other children skipped")
        << "<layers current=\"1\"><x><layer/></x><layer/><layer name=\"Z\" info=\"d\"/></layers>"
        << QStringList({"Ebene 1", "Z"}) << 1;
    QTest::newRow("no current") << "<layers><layer/><layer/><layer/></layers>"
                                << QStringList({"Ebene 1", "Ebene 2", "Ebene 3"}) << 0;
    // The four layers of the page keep their names unless the file names them; new unnamed
    // layers take the next free default name past all names before them.
    QTest::newRow("default names past stored ones")
        << "<layers><layer name=\"Ebene 3\"/><layer/><layer/><layer name=\"Ebene 6\"/><layer name=\"Ebene 5\"/>"
           "<layer/><layer/></layers>"
        << QStringList({"Ebene 3", "Ebene 2", "Ebene 3", "Ebene 6", "Ebene 5", "Ebene 7", "Ebene 8"}) << 0;
}

// Loads over a page that already has "Ebene 1" to "Ebene 4". In the last row the first becomes
// "Ebene 3", the second and third keep "Ebene 2" and "Ebene 3", and the fourth becomes "Ebene 6".
// The fifth is new and named "Ebene 5"; the sixth and seventh go past the highest number so far,
// 6, to "Ebene 7" and "Ebene 8". Loading thus accepts a name twice.
void TestLayers::loadLayers()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, names);
    QFETCH(int, current);

    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    // Surplus layers of the page go.
    layers->add(0);
    // Together with the layer it starts with, the page now has four: more than the short files
    // hold, fewer than the seven of the last row. Both removing and adding are covered.
    layers->add(0);
    layers->add(0);
    // Loading fills existing layers instead of replacing them, so the first one has to keep its
    // id.
    const int firstId = layers->at(0)->id();
    FragmentReader fragment(xml);
    layers->load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(::names(layers), names);
    QCOMPARE(layers->currentIndex(), current);
    QCOMPARE(layers->at(0)->id(), firstId);
}

// An element without a single layer still leaves the page with one, so current() has something to
// return. Unlike in loadLayers() the old layers are not reused: the id belongs to neither of the
// two from before.
void TestLayers::emptyLayersElement()
{
    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    layers->add(0);
    const QList<int> before = layers->objectIds();
    FragmentReader fragment(QStringLiteral("<layers current=\"1\"><x/></layers>"));
    layers->load(fragment.reader());
    QCOMPARE(layers->count(), 1);
    QVERIFY(!before.contains(layers->at(0)->id()));
    // The file asks for index 1, but one layer is left, and that one becomes current.
    QCOMPARE(layers->current(), layers->at(0));
    QCOMPARE(layers->at(0)->name(), QStringLiteral("Ebene 1"));
}

// Six inputs, then three expected results. A layer is visible if its switch is on and it is not
// both autoInvisible and other than the current one. It is locked if its switch is on, if it is
// not visible, or if it is autoLocked and not current. It is gray if autoGray is on and it is
// locked by one of these rules.
void TestLayers::effectiveRules_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("autoInvisible");
    QTest::addColumn<bool>("autoLocked");
    QTest::addColumn<bool>("autoGray");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("isVisible");
    QTest::addColumn<bool>("isLocked");
    QTest::addColumn<bool>("isGray");

    QTest::newRow("plain") << true << false << false << false << false << false << true << false << false;
    // Hiding locks the layer although its locked switch is off, and gray follows from that lock,
    // even on the current layer.
    QTest::newRow("hidden") << false << false << false << false << true << true << false << true << true;
    QTest::newRow("locked") << true << true << false << false << false << true << true << true << false;
    QTest::newRow("autoInvisible other") << true << false << true << false << false << false << false << true << false;
    QTest::newRow("autoInvisible current") << true << false << true << false << false << true << true << false << false;
    QTest::newRow("autoLocked other") << true << false << false << true << false << false << true << true << false;
    QTest::newRow("autoLocked current") << true << false << false << true << false << true << true << false << false;
    // Without a lock the gray switch has no effect.
    QTest::newRow("autoGray unlocked") << true << false << false << false << true << false << true << false << false;
    QTest::newRow("autoGray autoLocked other") << true << false << false << true << true << false << true << true << true;
    QTest::newRow("autoGray locked current") << true << true << false << false << true << true << true << true << true;
}

// Sets the switches of the second layer and compares the resulting states, which take the current
// layer into account.
void TestLayers::effectiveRules()
{
    QFETCH(bool, visible);
    QFETCH(bool, locked);
    QFETCH(bool, autoInvisible);
    QFETCH(bool, autoLocked);
    QFETCH(bool, autoGray);
    QFETCH(bool, current);

    VeDocument document(nullptr);
    VeLayers *layers = document.at(0)->layers();
    VeLayer *layer = layers->add(0);
    // The layer under test is at index 1. Making index 0 current turns it into the other layer of
    // the row names.
    layers->setCurrentIndex(current ? 1 : 0);
    layer->setVisible(visible);
    layer->setLocked(locked);
    layer->setAutoInvisible(autoInvisible);
    layer->setAutoLocked(autoLocked);
    layer->setAutoGray(autoGray);
    // QTEST compares with the named column directly, which is why the three expected values are
    // not fetched above.
    QTEST(layer->isLayerVisible(), "isVisible");
    QTEST(layer->isLayerLocked(), "isLocked");
    QTEST(layer->isLayerGray(), "isGray");
}

// The column on is the state before the command, so the text names the opposite: a visible layer
// gives "unsichtbar", a locked one "entriegeln". Both directions of a switch share one id.
void TestLayers::commandTexts_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("hide") << 0 << true << 18 << "'Ebene 2' unsichtbar ";
    QTest::newRow("show") << 0 << false << 18 << "'Ebene 2' sichtbar";
    QTest::newRow("unlock") << 1 << true << 19 << "'Ebene 2' entriegeln";
    QTest::newRow("lock") << 1 << false << 19 << "'Ebene 2' verriegeln";
    QTest::newRow("not printable") << 2 << true << 20 << "'Ebene 2' nicht druckbar";
    QTest::newRow("printable") << 2 << false << 20 << "'Ebene 2' druckbar";
    QTest::newRow("properties") << 3 << true << 17 << "Eigenschaften von 'Ebene 2'";
}

// The switches are set before the command is made, as its text announces the change away from the
// present state.
void TestLayers::commandTexts()
{
    QFETCH(int, which);
    QFETCH(bool, on);

    VeDocument document(nullptr);
    VeLayer *layer = document.at(0)->layers()->add(0);
    // The three switches get the same value; the row's which decides whose command is looked at.
    layer->setVisible(on);
    layer->setLocked(on);
    layer->setPrintable(on);
    VeLayerPropertiesCommand *command = nullptr;
    switch (which) {
    case 0: command = layer->visibleCommand(); break;
    case 1: command = layer->lockedCommand(); break;
    case 2: command = layer->printableCommand(); break;
    default: command = layer->propertiesCommand(); break;
    }
    QTEST(command->id(), "id");
    QTEST(command->text(), "text");
    // It was not handed to a document, so it still belongs to the test.
    delete command;

    // A named layer shows the kind and its name.
    layer->setName(QStringLiteral("Rohre"));
    std::unique_ptr<VeLayerPropertiesCommand> named(layer->propertiesCommand());
    QCOMPARE(named->text(), QStringLiteral("Eigenschaften von Ebene 'Rohre'"));

    std::unique_ptr<VeLayerCreateCommand> add(layer->addCommand());
    QCOMPARE(add->text(), QStringLiteral("Ebene anfügen"));
    std::unique_ptr<VeLayerCreateCommand> insert(layer->insertCommand());
    QCOMPARE(insert->text(), QStringLiteral("Ebene einfügen"));
    std::unique_ptr<VeLayerDeleteCommand> remove(layer->deleteCommand());
    // The delete command has no text, because it runs inside a macro that brings its own, see
    // deleteInMacro().
    QCOMPARE(remove->text(), QString());
    std::unique_ptr<VeLayersOrderCommand> order(layer->layers()->orderCommand());
    QCOMPARE(order->text(), QStringLiteral("Ebenenreihenfolge ändern"));
    QCOMPARE(order->id(), 16);
}

// The create command is made when the layer is already in the page and fully set up. Undo removes
// the layer, and redo has to bring it back with id, name, switches and its place as current layer.
void TestLayers::addUndoRedo()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    TestItem *item = itemOn(page, 0, 3.0);

    VeLayer *layer = layers->add(0);
    layer->setName(QStringLiteral("Neu"));
    layer->setLocked(true);
    layer->setAutoGray(true);
    layers->setCurrent(layer);
    // Undo destroys the layer, so id and properties are copied now. The pointer layer must not be
    // used after undoCommand().
    const int id = layer->id();
    const VeLayerProps props = layer->m_Props;
    QVERIFY(document.pushCommand(layer->addCommand(), false));
    QCOMPARE(document.undoText(), QStringLiteral("Ebene anfügen"));

    // The item sits on the first layer; moving it there by hand shows the re-layout.
    item->setLayer(1);
    QCOMPARE(item->zValue(), VeItem::layerZValue(1, 3.0));

    QVERIFY(document.undoCommand());
    QCOMPARE(layers->count(), 1);
    // The id no longer leads to an object, so the layer is gone and not merely taken out of the
    // list.
    QVERIFY(!VeRegisteredObject::fromId(id));
    // The item was on the layer that undo removed. It ends up on the first layer, and its z value
    // goes from layerZValue(1, 3.0) back to 3.0.
    QCOMPARE(item->layer(), layers->at(0));
    QCOMPARE(item->zValue(), 3.0);

    QVERIFY(document.redoCommand());
    QCOMPARE(layers->count(), 2);
    // Fetched anew by index, as the old pointer is stale. The id is the earlier one, so whatever
    // looks the layer up by id finds it again.
    VeLayer *back = layers->at(1);
    QCOMPARE(back->id(), id);
    QCOMPARE(back->name(), QStringLiteral("Neu"));
    QVERIFY(back->m_Props == props);
    QCOMPARE(layers->current(), back);
}

// Deletes the middle one of three layers and brings it back. The item on the last layer has to
// stay with that layer while its z value follows the changing index.
void TestLayers::deleteInMacro()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    layers->add(0)->setName(QStringLiteral("Mitte"));
    layers->add(0);
    VeLayer *middle = layers->at(1);
    middle->setDescription(QStringLiteral("Armaturen"));
    middle->setPrintable(false);
    const int id = middle->id();
    VeLayer *last = layers->at(2);
    // The items of the deleted layer go with their own commands; the others stay put.
    TestItem *item = itemOn(page, 2);
    QCOMPARE(item->layer(), last);

    document.beginMacro(page, QStringLiteral("Ebene löschen"), false);
    VeLayerDeleteCommand *command = middle->deleteCommand();
    QVERIFY(command->text().isEmpty());
    document.pushCommand(command, false);
    // Pushing inside the macro does not delete yet; the three layers stay usable until endMacro().
    QCOMPARE(layers->count(), 3);
    // The first redo of the macro, when it reaches the history, deletes.
    document.endMacro();
    QCOMPARE(layers->count(), 2);
    QCOMPARE(document.undoText(), QStringLiteral("Ebene löschen"));
    QCOMPARE(item->layer(), last);
    // The last layer has moved up from index 2 to 1, so the item's z value changes although its
    // layer pointer does not.
    QCOMPARE(item->zValue(), VeItem::layerZValue(1, 0.0));

    QVERIFY(document.undoCommand());
    QCOMPARE(layers->count(), 3);
    // Fetched by index and recognised by its id, not by the pointer from before the deletion.
    VeLayer *back = layers->at(1);
    QCOMPARE(back->id(), id);
    QCOMPARE(back->name(), QStringLiteral("Mitte"));
    QCOMPARE(back->m_Props.description, QStringLiteral("Armaturen"));
    QVERIFY(!back->m_Props.printable);
    QCOMPARE(item->layer(), last);
    QCOMPARE(item->zValue(), VeItem::layerZValue(2, 0.0));
    // An item placed by index finds the layer that came back.
    TestItem *placed = itemOn(page, 1);
    QCOMPARE(placed->layer(), back);
}

// Hiding and showing a layer again in one go must leave no trace in the history: the second
// command merges into the first, and the result changes nothing.
void TestLayers::visibilityTogglesMerge()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayer *layer = page->layers()->add(0);
    TestItem *item = itemOn(page, 1);
    // Advanced once for both toggles and not between them, so the two commands run under the same
    // number.
    ++VeCommand::sm_CmdId;

    // Made before setVisible(), since the command has to hold the state that undo returns to.
    VeLayerPropertiesCommand *hide = layer->visibleCommand();
    layer->setVisible(false);
    // setVisible() changes the layer; updateLayer() carries the change to the items on the page.
    page->updateLayer();
    QVERIFY(!item->isVisible());
    QVERIFY(document.pushCommand(hide, true));
    QVERIFY(document.canUndo());

    VeLayerPropertiesCommand *show = layer->visibleCommand();
    layer->setVisible(true);
    page->updateLayer();
    document.pushCommand(show, true);
    // Merged into one that changes nothing: gone from the history.
    QVERIFY(!document.canUndo());
    QVERIFY(layer->m_Props.visible);
    QVERIFY(item->isVisible());
}

// Shows when the command takes its two states. The one for undo dates from its creation. The one
// for redo is taken when undo runs, not at the push: the lock is set after the push, and redo
// still brings it back together with the description.
void TestLayers::propertiesCommand()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayer *layer = page->layers()->at(0);
    TestItem *item = itemOn(page, 0);

    std::unique_ptr<VeLayerPropertiesCommand> unchanged(layer->propertiesCommand());
    QVERIFY(!unchanged->changed());

    VeLayerPropertiesCommand *command = layer->propertiesCommand();
    layer->setDescription(QStringLiteral("neu"));
    // changed() looks at the layer as it is now, so the answer turns to true without the command
    // being told.
    QVERIFY(command->changed());
    document.pushCommand(command, true);

    layer->setLocked(true); // a later change outside the history, undone with the rest
    page->updateLayer();
    // The lock reaches the item as Qt's enabled state, and undo and redo below carry it over
    // without another updateLayer().
    QVERIFY(!item->isEnabled());
    QVERIFY(document.undoCommand());
    QVERIFY(layer->m_Props.description.isEmpty());
    QVERIFY(!layer->m_Props.locked);
    QVERIFY(item->isEnabled());
    QVERIFY(document.redoCommand());
    QCOMPARE(layer->m_Props.description, QStringLiteral("neu"));
    QVERIFY(layer->m_Props.locked);
    QVERIFY(!item->isEnabled());

    // A layer that is gone reports no change.
    VeLayer *other = page->layers()->add(0);
    std::unique_ptr<VeLayerPropertiesCommand> orphan(other->propertiesCommand());
    // The command outlives its layer here, so changed() has to notice that the layer is missing
    // instead of using a stale pointer.
    delete other;
    QVERIFY(!orphan->changed());
}

// init() reorders the layers at once, before the push. From A B C to C A B the item on C goes from
// index 2 to 0 and the item on A from 0 to 1, and both stay with their layers.
void TestLayers::orderCommandItemsFollow()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeLayers *layers = page->layers();
    VeLayer *a = layers->at(0);
    VeLayer *b = layers->add(0);
    VeLayer *c = layers->add(0);
    // Both items have the same z of 1.0 within their layers, so a difference between their z
    // values comes from the layers alone.
    TestItem *onA = itemOn(page, 0, 1.0);
    TestItem *onC = itemOn(page, 2, 1.0);

    VeLayersOrderCommand *command = layers->orderCommand();
    command->init({c, a, b});
    QCOMPARE(onC->layer(), c);
    QCOMPARE(onC->zValue(), VeItem::layerZValue(0, 1.0));
    QCOMPARE(onA->layer(), a);
    QCOMPARE(onA->zValue(), VeItem::layerZValue(1, 1.0));
    // A lower index lies further back: the item on C was in front of the one on A and is now
    // behind it.
    QVERIFY(onC->zValue() < onA->zValue());
    document.pushCommand(command, false);

    // Undo and redo have to move the items' z values along with the layers, not just the list.
    QVERIFY(document.undoCommand());
    QCOMPARE(layers->at(0), a);
    QCOMPARE(onA->zValue(), VeItem::layerZValue(0, 1.0));
    QCOMPARE(onC->zValue(), VeItem::layerZValue(2, 1.0));
    QVERIFY(document.redoCommand());
    QCOMPARE(layers->at(0), c);
    QCOMPARE(onC->zValue(), VeItem::layerZValue(0, 1.0));
}

// The moc file included below is needed because TestLayers is declared with Q_OBJECT in this
// source file.
QTEST_MAIN(TestLayers)
#include "tst_layers.moc"
