/*
 * Exercises the undo commands for pages: adding, inserting and deleting a page, and changing its
 * page, grid, snap and unit properties. A property command is taken from the page first, the page
 * is then changed directly, and the command is pushed afterwards, so it holds the state from
 * before the change. Undoing an add or redoing a delete destroys the page object, and the reverse
 * step builds a new one under the old id. Tests therefore keep ids and fetch the page from the
 * document again after such a step.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "model/commands/VeGridPropertiesCommand.h"
#include "model/commands/VePageCreateCommand.h"
#include "model/commands/VePagePropertiesCommand.h"
#include "model/commands/VeSnapPropertiesCommand.h"
#include "model/commands/VeUnitPropertiesCommand.h"

#include <QPrinter>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using ModelFixtures::TestItem;

namespace {

// A page whose every property differs from a new page's.
void decorate(VePage *page)
{
    page->setName(QStringLiteral("Aufstellung"));
    page->setDescription(QStringLiteral("Pumpen"));
    // Sides are passed in millimetres and stored at four units per millimetre, so 300 x 200
    // becomes the 1200 x 800 that verifyDecorated() expects.
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(300, 200));
    page->m_Props.frame.type = 2;
    page->m_Props.frame.borderLeft = 44;
    page->m_Props.grid.gridType = 2;
    page->setGridBase(QSizeF(20, 20));
    page->m_Props.snap.snapPoints = Ve::SnapNodes;
    page->m_Props.unit = Ve::UnitCM;
}

// The counterpart of decorate(): a property added there needs its check here, or its loss in undo
// goes unnoticed. A failing QCOMPARE leaves only this helper; the calling test is marked as failed
// but runs on.
void verifyDecorated(const VePage *page)
{
    QCOMPARE(page->name(), QStringLiteral("Aufstellung"));
    QCOMPARE(page->m_Props.description, QStringLiteral("Pumpen"));
    QCOMPARE(page->m_Props.paperSize, VePaperProps::PAPER_CUSTOM);
    QCOMPARE(page->m_Props.paperWidth, 1200.0);
    QCOMPARE(page->m_Props.paperHeight, 800.0);
    QCOMPARE(page->m_Props.frame.type, 2);
    QCOMPARE(page->m_Props.frame.borderLeft, 44.0);
    QCOMPARE(page->m_Props.grid.gridType, 2);
    QCOMPARE(page->m_Props.grid.gridBase, QSizeF(20, 20));
    QCOMPARE(page->m_Props.snap.snapPoints, int(Ve::SnapNodes));
    QCOMPARE(page->m_Props.unit, int(Ve::UnitCM));
}

// Pushes a page properties command around the change, as the dialog's opener does.
void changePage(VeDocument &document, VePage *page, const std::function<void()> &change)
{
    // Starts a new user action. unitMerge() shows that pushes made under one counter value can end
    // up as a single undo step.
    ++VeCommand::sm_CmdId;
    // Must come before change(), because the command takes the page's present state as the one to
    // return to.
    VePagePropertiesCommand *command = page->pageCommand();
    change();
    QVERIFY(command->changed());
    document.pushCommand(command, true);
}

} // namespace

class TestPageCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void addUndoRedo();
    void insertKeepsPosition();
    void deletePageWithContents();
    void propertiesText_data();
    void propertiesText();
    void propertiesUndoDerivesPaper();
    void propertiesUnchanged();
    void gridIntervalIsNoChange();
    void gridAndSnapUndo();
    void unitMerge();
    void lostPage();
};

void TestPageCommands::initTestCase()
{
    TestEnvironment::init();
}

void TestPageCommands::addUndoRedo()
{
    VeDocument document(nullptr);
    VePage *first = document.at(0);
    VePage *page = qobject_cast<VePage *>(document.add(0));
    decorate(page);
    // The pointer is dead once the undo below destroys the page, so the id is what identifies it
    // from then on.
    const int id = page->id();

    VePageCreateCommand *command = page->addCommand();
    QCOMPARE(command->text(), QStringLiteral("Seite anfügen"));
    // QUndoStack does not try to merge commands with the id -1, so two pages added in a row stay
    // two undo steps.
    QCOMPARE(command->id(), -1);
    // A new page is shown with its neighbour's commands.
    QCOMPARE(command->pageId(), first->id());
    // The page is already in the document at this point. The count staying at 2 shows that pushing
    // does not add it a second time.
    document.pushCommand(command, false);
    QCOMPARE(document.count(), 2);
    QCOMPARE(document.currentIndex(), 1);

    QVERIFY(document.undoCommand());
    QCOMPARE(document.count(), 1);
    // The lookup by id shows that the page object itself is gone and not merely taken out of the
    // document's list.
    QVERIFY(!VeRegisteredObject::fromId<VePage>(id));

    QVERIFY(document.redoCommand());
    QCOMPARE(document.count(), 2);
    VePage *back = document.at(1);
    QCOMPARE(back->id(), id);
    // A page, its guide lines and its layers take three consecutive ids when created. Redo has to
    // restore all three, not just the page's own, so that whatever refers to them by id still
    // finds them.
    QCOMPARE(back->guideLines()->id(), id + 1);
    QCOMPARE(back->layers()->id(), id + 2);
    verifyDecorated(back);
    QCOMPARE(document.currentIndex(), 1);
}

void TestPageCommands::insertKeepsPosition()
{
    VeDocument document(nullptr);
    document.add(0);
    // Goes between the two existing pages. A redo that appended the page would also reach a count
    // of 3, so the name at index 1 is what proves the position.
    VePage *page = document.insert(1, 0);
    page->setName(QStringLiteral("Mitte"));
    VePageCreateCommand *command = page->insertCommand();
    QCOMPARE(command->text(), QStringLiteral("Seite einfügen"));
    document.pushCommand(command, false);
    QVERIFY(document.undoCommand());
    QCOMPARE(document.count(), 2);
    QVERIFY(document.redoCommand());
    QCOMPARE(document.count(), 3);
    QCOMPARE(document.at(1)->name(), QStringLiteral("Mitte"));
}

void TestPageCommands::deletePageWithContents()
{
    VeDocument document(nullptr);
    document.add(0);
    document.add(0);
    // The middle one of three pages is deleted, so undo has to put it back in front of the third
    // one, whose id is checked for that.
    VePage *page = document.at(1);
    const int id = page->id();
    const int thirdId = document.at(2)->id();
    decorate(page);
    VeLayer *second = page->layers()->add(0);
    second->setName(QStringLiteral("Armaturen"));
    // Two entries: the layer a new page starts with and the one added above.
    const QList<int> layerIds = page->layers()->objectIds();
    VeGuideLine *line = page->guideLines()->add(0);
    line->setPosition(100, 50);
    const int lineId = line->id();
    auto *item = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 20, 10));
    page->scene()->addItem(item);
    // Placed on the second layer, so that a restored item falling back to the first layer would be
    // noticed.
    item->setLayer(1);
    const int itemId = item->id();
    QCOMPARE(page->itemCount(), 1);

    // An older change on the page must find the page again after the delete is undone.
    ++VeCommand::sm_CmdId;
    VeGridPropertiesCommand *grid = page->gridCommand();
    page->m_Props.grid.gridColor = Qt::red;
    QVERIFY(grid->changed());
    document.pushCommand(grid, true);

    ++VeCommand::sm_CmdId;
    // Children are redone from first to last and undone from last to first. With the page as last
    // child, its contents go before it on delete, and on undo the page is back before layers,
    // guide lines and items are put on it.
    VeCommand *macro = page->deleteCommand();
    QCOMPARE(macro->text(), QStringLiteral("Seite 'Aufstellung' löschen"));
    // Items, two layers, one guide line, then the page.
    QCOMPARE(macro->childCount(), 5);
    // The page's own step carries no text, as the title shown to the user belongs to the macro.
    QCOMPARE(macro->child(4)->text(), QString());
    document.pushCommand(macro, false);
    QCOMPARE(document.count(), 2);
    QVERIFY(!VeRegisteredObject::fromId<VePage>(id));
    QCOMPARE(document.undoText(), QStringLiteral("Seite 'Aufstellung' löschen"));

    QVERIFY(document.undoCommand());
    QCOMPARE(document.count(), 3);
    // The old pointer refers to the destroyed page; undo has built a new object with the same id.
    page = document.at(1);
    QCOMPARE(page->id(), id);
    QCOMPARE(document.at(2)->id(), thirdId);
    verifyDecorated(page);
    QCOMPARE(page->m_Props.grid.gridColor, QColor(Qt::red));
    QCOMPARE(page->layers()->objectIds(), layerIds);
    QCOMPARE(page->layers()->at(1)->name(), QStringLiteral("Armaturen"));
    QCOMPARE(page->guideLines()->count(), 1);
    QCOMPARE(page->guideLines()->at(0)->id(), lineId);
    QCOMPARE(page->itemCount(), 1);
    const QList<VeItem *> items = page->topLevelItems(Qt::AscendingOrder);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->id(), itemId);
    QCOMPARE(items.first()->layer(), page->layers()->at(1));

    // This undoes the grid change pushed before the delete. It reaches the rebuilt page only
    // because the id is the same, and brings back the default light grey.
    QVERIFY(document.undoCommand());
    QCOMPARE(page->m_Props.grid.gridColor, QColor(230, 230, 230));

    // The first redo sets the grid colour again, the second one deletes the page.
    QVERIFY(document.redoCommand());
    QVERIFY(document.redoCommand());
    QCOMPARE(document.count(), 2);
}

// The text depends on which parts differ: frame, header or footer alone name that part, header and
// footer together have a joint text, and the other combinations listed here fall back to the
// general one.
void TestPageCommands::propertiesText_data()
{
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<QString>("text");

    QTest::newRow("frame") << false << true << false << false << "Seitenrahmen ändern";
    QTest::newRow("header") << false << false << true << false << "Kopfzeile ändern";
    QTest::newRow("footer") << false << false << false << true << "Fußzeile ändern";
    QTest::newRow("header and footer") << false << false << true << true << "Kopf/Fußzeile ändern";
    QTest::newRow("frame and header") << false << true << true << false << "Seiteneigenschaften ändern";
    QTest::newRow("everything") << false << true << true << true << "Seiteneigenschaften ändern";
    QTest::newRow("name and frame") << true << true << false << false << "Seiteneigenschaften ändern";
}

void TestPageCommands::propertiesText()
{
    QFETCH(bool, name);
    QFETCH(bool, frame);
    QFETCH(bool, header);
    QFETCH(bool, footer);
    QFETCH(QString, text);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // The changes run inside changePage(), after the command has taken the old state and before
    // changed() looks at the new one.
    changePage(document, page, [&]() {
        if (name)
            page->setName(QStringLiteral("Schema"));
        if (frame)
            page->m_Props.frame.logoPos = 4;
        // Header and footer belong to the document, yet the page's command records and restores
        // them too.
        if (header)
            document.m_Header.center = VeHeaderFooterProps::Title;
        if (footer)
            document.m_Footer.right = VeHeaderFooterProps::PageNumber;
    });
    QCOMPARE(document.undoText(), text);

    QVERIFY(document.undoCommand());
    QCOMPARE(page->name(), QStringLiteral("Seite 1"));
    QCOMPARE(page->m_Props.frame.logoPos, 0);
    QVERIFY(document.m_Header.isEmpty());
    QVERIFY(document.m_Footer.isEmpty());
    // The flag that tells a footer from a header does not count as content for isEmpty(), and it
    // must come through the exchange of states unharmed.
    QVERIFY(document.m_Footer.footer);
    QVERIFY(!document.m_Header.footer);
}

void TestPageCommands::propertiesUndoDerivesPaper()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QSignalSpy changed(page, &VePage::propertiesChanged);
    changePage(document, page, [&]() {
        // A3 in portrait is 297 x 420 mm, that is 1188 x 1680 units. Its width equals that of A4
        // landscape, so only the height shows the change.
        page->setPaperSize(QPagedPaintDevice::A3, QSizeF());
        page->setPaperOrientation(QPrinter::Portrait);
        page->setDescription(QStringLiteral("Blatt"));
    });
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 1680.0);

    QVERIFY(document.undoCommand());
    QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A4));
    QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Landscape));
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 840.0);
    QVERIFY(page->m_Props.description.isEmpty());
    // The spy was set up before the change, so neither the direct setters nor the push has emitted
    // the signal; the undo has, and just once.
    QCOMPARE(changed.count(), 1);

    QVERIFY(document.redoCommand());
    QCOMPARE(page->m_Props.paperHeight, 1680.0);
    QCOMPARE(page->m_Props.description, QStringLiteral("Blatt"));
}

void TestPageCommands::propertiesUnchanged()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Held by a unique_ptr because this command is never pushed and would otherwise have no owner.
    std::unique_ptr<VePagePropertiesCommand> command(page->pageCommand());
    QCOMPARE(command->text(), QStringLiteral("Seiteneigenschaften ändern"));
    QCOMPARE(command->id(), int(VeCommand::CmdPageProperties));
    // Colour names are not part of the state; a length within the tolerance neither.
    page->m_Props.frame.lineColorName = QStringLiteral("Silber");
    document.m_Header.fontColorName = QStringLiteral("Silber");
    // Moves the border of 30 units by about 3e-13, which is within the tolerance; the 0.01 units
    // added further down are not.
    page->m_Props.frame.borderTop *= 1.0 + 1e-14;
    QVERIFY(!command->changed());
    page->m_Props.frame.borderTop += 0.01;
    QVERIFY(command->changed());
}

void TestPageCommands::gridIntervalIsNoChange()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    std::unique_ptr<VeGridPropertiesCommand> command(page->gridCommand());
    QCOMPARE(command->text(), QStringLiteral("Gitter ändern"));
    QCOMPARE(command->id(), int(VeCommand::CmdPageGrid));
    // The interval follows from grid base and grid division, so a different interval alone is not
    // a change.
    page->m_Props.grid.gridInterval = QSizeF(1, 1);
    page->m_Props.grid.gridColorName = QStringLiteral("Hellgrau");
    QVERIFY(!command->changed());
    // No such tolerance helps the origin: a shift of 1e-9 already counts.
    page->setGridOrigin(QPointF(0, 1e-9));
    QVERIFY(command->changed());
}

void TestPageCommands::gridAndSnapUndo()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);

    ++VeCommand::sm_CmdId;
    VeGridPropertiesCommand *grid = page->gridCommand();
    page->setGridBase(QSizeF(40, 40));
    page->setDocGrid(Ve::GridQuarter);
    document.pushCommand(grid, true);
    ++VeCommand::sm_CmdId;
    VeSnapPropertiesCommand *snap = page->snapCommand();
    QCOMPARE(snap->text(), QStringLiteral("Einrasten ändern"));
    QCOMPARE(snap->id(), int(VeCommand::CmdPageSnap));
    page->m_Props.snap.snapEnabled = false;
    QVERIFY(snap->changed());
    document.pushCommand(snap, true);

    QVERIFY(document.undoCommand());
    QVERIFY(page->m_Props.snap.snapEnabled);
    QVERIFY(document.undoCommand());
    // A new page has base 10 and an interval equal to it.
    QCOMPARE(page->m_Props.grid.gridBase, QSizeF(10, 10));
    QCOMPARE(page->m_Props.grid.gridInterval, QSizeF(10, 10));
    QVERIFY(document.redoCommand());
    // The same 10 as before, but now reached as 40 / 4, the quarter of the new base. The interval
    // therefore has to be worked out again on undo and redo.
    QCOMPARE(page->m_Props.grid.gridInterval, QSizeF(10, 10));
    QCOMPARE(page->m_Props.grid.docGrid, int(Ve::GridQuarter));
}

void TestPageCommands::unitMerge()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePage *other = qobject_cast<VePage *>(document.add(0));

    // Takes the command, changes the unit and pushes without touching sm_CmdId, so that
    // consecutive calls belong to one user action.
    const auto setUnit = [&](VePage *target, Ve::Unit unit) {
        VeUnitPropertiesCommand *command = target->unitCommand();
        QCOMPARE(command->text(), QStringLiteral("Einheit ändern"));
        target->m_Props.unit = unit;
        QVERIFY(command->changed());
        document.pushCommand(command, false);
    };

    ++VeCommand::sm_CmdId;
    setUnit(page, Ve::UnitCM);
    setUnit(page, Ve::UnitInch);
    // Both changes hit the same page under one counter value and have merged into one entry.
    QCOMPARE(document.m_UndoStack->undoStack()->count(), 1);
    setUnit(other, Ve::UnitPixel);
    // Another page is never merged into that entry, even though the counter is still the same.
    QCOMPARE(document.m_UndoStack->undoStack()->count(), 2);

    QVERIFY(document.undoCommand());
    QCOMPARE(other->m_Props.unit, int(Ve::UnitMM));
    QCOMPARE(page->m_Props.unit, int(Ve::UnitInch));
    QVERIFY(document.undoCommand());
    // The merged entry keeps the oldest and the newest state: undo goes from inches straight to
    // millimetres and skips the centimetres in between.
    QCOMPARE(page->m_Props.unit, int(Ve::UnitMM));
    QVERIFY(document.redoCommand());
    QCOMPARE(page->m_Props.unit, int(Ve::UnitInch));
}

void TestPageCommands::lostPage()
{
    // Declared before the commands, so it is destroyed after them.
    auto document = std::make_unique<VeDocument>(nullptr);
    VePage *page = qobject_cast<VePage *>(document->add(0));
    std::unique_ptr<VePagePropertiesCommand> properties(page->pageCommand());
    std::unique_ptr<VeSnapPropertiesCommand> snap(page->snapCommand());
    page->setName(QStringLiteral("Weg"));
    page->m_Props.snap.snapPoints = 0;
    // Both must report a change while the page exists; otherwise the false results after the
    // delete would prove nothing.
    QVERIFY(properties->changed());
    QVERIFY(snap->changed());
    delete page;
    // The commands look the page up by id, so a deleted page leaves them with nothing to compare,
    // and that counts as unchanged.
    QVERIFY(!properties->changed());
    QVERIFY(!snap->changed());
    // Swapping with a page that is gone does nothing.
    properties->redo();
    properties->undo();
    snap->redo();
    snap->undo();
}

QTEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
