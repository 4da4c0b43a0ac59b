/*
 * Tests undo from the object registry up to the document: objects with ids in ordered collections,
 * commands that record changes to them, a stack with macros and merging, and a document that
 * fronts the stack and signals changes. Commands find their objects again by id, so an object may
 * be deleted and recreated between undo and redo. The id counter, the command sequence, the open
 * macro and the merge parent are static and shared by the tests. For that reason init starts a new
 * sequence, and cleanup demands that no parent outlives the stack of its test.
 */
#include "TestEnvironment.h"
#include "undo/UndoTestObjects.h"

#include "model/VeUndoStack.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A collection of n members named by the default rule.
std::unique_ptr<TestCollection> makeCollection(int n)
{
    auto collection = std::make_unique<TestCollection>();
    // An id of 0 asks for a fresh one. The collection owns what it adds, so tests do not delete
    // members unless that is the point.
    for (int i = 0; i < n; ++i)
        collection->add(0);
    return collection;
}

// Changes a member the way a dialog would and returns the command that records it.
TestValueCommand *changeValue(TestMember *member, int value, VeCommand::CmdId id = VeCommand::CmdPen,
                              const QString &text = QStringLiteral("Wert ändern"))
{
    // Built before the value is set, because the command can record the old value only if it sees
    // the member unchanged. In the reverse order undo would bring back the new value.
    auto *command = new TestValueCommand(member, id, text);
    member->value = value;
    return command;
}

QList<int> idsOf(const VeObjects &collection)
{
    return collection.objectIds();
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // registry
    void freshAndExplicitIds();
    void staleObjectKeepsLiveEntry();
    void lookupByKind();

    // members and collections
    void uniqueName_data();
    void uniqueName();
    void setName();
    void titleName_data();
    void titleName();
    void indexCache();
    void insert_data();
    void insert();
    void currentAfterDelete();
    void setCurrentIndexClamps();
    void deleteAndClear();
    void membershipFlag();
    void setObjectIds_data();
    void setObjectIds();
    void emptyAndDefaultNames();

    // command base and undo stack
    void swapProp();
    void commandJoinsOpenMacro();
    void emptyMacroLeavesNoStep();
    void nestedMacros();
    void repeatedMacroMerges_data();
    void repeatedMacroMerges();
    void mergeSurplusBecomesOwnStep();
    void undoEndsMerging();
    void silentUndoOfUnchanged();
    void hiddenRedoEndsWithNextStep();
    void toolkitMergeOfSingleCommands();
    void undoLimitDropsOldest();
    void undoLimitDropsMergeParent();
    void leftOpenMacroIsDropped();
    void queriesWithoutStack();

    // object command bases
    void createCommandFirstRedo();
    void createCommandRecreatesUnderOldId();
    void deleteCommandRestoresAtIndex();
    void propertiesCommandRestoresName();
    void noMergeWithoutMergeId();
    void orderCommandsMerge();
    void collectionCommandMerge();

    // document front
    void documentSignals();
    void documentUndoPage();
};

void TestUndo::initTestCase()
{
    TestEnvironment::init();
}

// Commands merge within one value of sm_CmdId. Raising it keeps the commands of one test from
// passing as a continuation of the previous test's gesture.
void TestUndo::init()
{
    // Every test is a user action of its own.
    ++VeCommand::sm_CmdId;
}

// A macro left open would swallow commands of the next test, since a command built meanwhile
// attaches itself to it; a left-over merge parent would point to a command already gone.
void TestUndo::cleanup()
{
    QVERIFY(!VeCommand::sm_UndoParent);
    QVERIFY(!VeCommand::sm_MergeParent);
}

void TestUndo::freshAndExplicitIds()
{
    TestCollection collection;
    // sm_Id is the last id handed out and keeps counting across tests, so ids are checked relative
    // to it. With a base of 10 the collection has 10, the first member 11, its successor under the
    // freed id 11 again, and the next fresh one 12.
    const int base = VeRegisteredObject::sm_Id;
    QCOMPARE(collection.id(), base);

    TestMember *first = new TestMember(&collection, 0);
    QCOMPARE(first->id(), base + 1);
    QCOMPARE(VeRegisteredObject::sm_Id, base + 1);

    // An id handed out before and free again is taken as it is; the counter stays.
    const int freed = first->id();
    delete first;
    QVERIFY(!VeRegisteredObject::fromId(freed));
    TestMember *again = new TestMember(&collection, freed);
    QCOMPARE(again->id(), freed);
    QCOMPARE(VeRegisteredObject::sm_Id, base + 1);
    QCOMPARE(VeRegisteredObject::fromId<TestMember>(freed), again);

    TestMember *next = new TestMember(&collection, 0);
    QCOMPARE(next->id(), base + 2);
}

void TestUndo::staleObjectKeepsLiveEntry()
{
    TestCollection collection;
    TestMember *stale = new TestMember(&collection, 0);
    const int id = stale->id();
    // Two objects now hold the same id and the later one takes the registry entry. Deleting the
    // older must leave that entry alone, or the live object could no longer be found.
    TestMember *live = new TestMember(&collection, id);
    QCOMPARE(VeRegisteredObject::fromId<TestMember>(id), live);

    delete stale;
    QCOMPARE(VeRegisteredObject::fromId<TestMember>(id), live);
    delete live;
    QVERIFY(!VeRegisteredObject::fromId(id));
}

void TestUndo::lookupByKind()
{
    TestCollection collection;
    TestMember *member = new TestMember(&collection, 0);
    QVERIFY(!VeRegisteredObject::fromId(0));
    // An id above the counter has not been handed out yet and gives null, just as 0 does.
    QVERIFY(!VeRegisteredObject::fromId(VeRegisteredObject::sm_Id + 1000));
    QCOMPARE(VeRegisteredObject::fromId<VeObject>(member->id()), member);
    // The typed lookup also gives null when the object exists but is of another kind: a member is
    // a VeObject and not a VeObjects.
    QVERIFY(!VeRegisteredObject::fromId<VeObjects>(member->id()));
    QCOMPARE(VeRegisteredObject::fromId<VeObjects>(collection.id()), &collection);
}

// The trailing number is counted up until the name is free. Leading zeros go, so "Plan 009"
// becomes "Plan 10", and a name without a number gets a 1 attached. The long run of nines shows
// that the number may exceed what an integer type holds.
void TestUndo::uniqueName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("next number") << QStringList{"Ebene 1"} << "Ebene 1" << "Ebene 2";
    QTest::newRow("skips taken") << QStringList{"Ebene 1", "Ebene 2"} << "Ebene 1" << "Ebene 3";
    QTest::newRow("seven to eight") << QStringList{"Ebene 7"} << "Ebene 7" << "Ebene 8";
    QTest::newRow("carry") << QStringList{"Ebene 99"} << "Ebene 99" << "Ebene 100";
    QTest::newRow("leading zeros") << QStringList{"Plan 009"} << "Plan 009" << "Plan 10";
    QTest::newRow("leading zeros taken") << QStringList{"Plan 009", "Plan 10"} << "Plan 009" << "Plan 11";
    QTest::newRow("all zeros") << QStringList{"Plan 00"} << "Plan 00" << "Plan 1";
    QTest::newRow("no number") << QStringList{"Rohre"} << "Rohre" << "Rohre1";
    QTest::newRow("no number taken") << QStringList{"Rohre", "Rohre1"} << "Rohre" << "Rohre2";
    // The escape is a decimal digit three of another script. It is read as 3, and the next name
    // uses the plain digit 4.
    QTest::newRow("other script digits")
        << QStringList{QString::fromUtf8("Ebene \u0663")} << QString::fromUtf8("Ebene \u0663") << "Ebene 4";
    QTest::newRow("longer than any integer") << QStringList{"X99999999999999999999"}
                                             << "X99999999999999999999" << "X100000000000000000000";
    QTest::newRow("already unique") << QStringList{"Ebene 1"} << "Rohre" << "Rohre";
    // An empty name first becomes the default for the member's place. With one member before it
    // that is "Ebene 2", and if this is taken counting goes on to "Ebene 3".
    QTest::newRow("empty takes default") << QStringList{"Wasser"} << "" << "Ebene 2";
    QTest::newRow("empty, default taken") << QStringList{"Ebene 2"} << "" << "Ebene 3";
}

void TestUndo::uniqueName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TestCollection collection;
    for (const QString &text : existing)
        collection.add(0)->setObjectName(text);
    VeObject *member = collection.add(0);
    // setObjectName stores the text as it is. setName would already turn an empty name into the
    // default, and makeUniqueName would not get to see it.
    member->setObjectName(name);
    member->makeUniqueName();
    QCOMPARE(member->name(), expected);
    QVERIFY(member->isUniqueName());
    // Making one name unique must not rename the others; mid() cuts the new member off the list
    // before comparing.
    QCOMPARE(collection.names().mid(0, existing.size()), existing);
}

void TestUndo::setName()
{
    auto collection = makeCollection(2);
    VeObject *second = collection->at(1);
    QCOMPARE(collection->names(), QStringList({"Ebene 1", "Ebene 2"}));

    second->setName(QStringLiteral("Rohre"));
    QCOMPARE(second->name(), QStringLiteral("Rohre"));
    // A null name brings back the default for the member's place, here the second.
    second->setName(QString());
    QCOMPARE(second->name(), QStringLiteral("Ebene 2"));

    // A given name is taken as it is; the dialogs ask isUniqueName() first.
    second->setName(QStringLiteral("Ebene 1"));
    QCOMPARE(second->name(), QStringLiteral("Ebene 1"));
    QVERIFY(!second->isUniqueName());
    // Both bearers are listed, the asking member included, so a name that is in order gives one
    // hit and not none.
    QCOMPARE(second->duplicates(QStringLiteral("Ebene 1")).size(), 2);
    QVERIFY(second->duplicates(QStringLiteral("Ebene 2")).isEmpty());
}

// A default name counts as such only in its own place. "Ebene 2" at index 1 is shown in quotes
// alone, while at index 0 it is treated like a chosen name and gets the kind put in front.
void TestUndo::titleName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    QTest::newRow("default name") << 1 << "Ebene 2" << "'Ebene 2'";
    QTest::newRow("default name of another place") << 0 << "Ebene 2" << "Ebene 'Ebene 2'";
    QTest::newRow("own name") << 0 << "Rohre" << "Ebene 'Rohre'";
}

void TestUndo::titleName()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, title);

    auto collection = makeCollection(2);
    // Renames the other member first, so that "Ebene 2" exists once even when it is given to the
    // first member.
    collection->at(index ? 0 : 1)->setObjectName(QStringLiteral("Andere"));
    VeObject *member = collection->at(index);
    member->setName(name);
    QCOMPARE(member->titleName(), title);
    QCOMPARE(member->hasDefaultName(), title.startsWith('\''));
}

void TestUndo::indexCache()
{
    auto collection = makeCollection(3);
    VeObject *last = collection->at(2);
    // Asked before the order changes, so a position remembered from this call would show up as a
    // wrong 2 after the shift.
    QCOMPARE(last->index(), 2);
    collection->shift(2, 0);
    QCOMPARE(last->index(), 0);
    // The shift made the order third, first, second. Removing the middle one moves the second
    // member from index 2 to 1.
    delete collection->at(1);
    QCOMPARE(collection->at(1)->index(), 1);

    TestMember orphan(nullptr, 0);
    // Without a collection the index is -1, and the default name, which counts from 1, comes out
    // as "Ebene 0".
    QCOMPARE(orphan.index(), -1);
    QCOMPARE(orphan.defaultNameIndex(), QStringLiteral("Ebene 0"));
}

// A position past the end is cut to the end, so 7 gives 3 in a collection of three. A position of
// -1 means the place of the current member, which the test puts at index 1.
void TestUndo::insert_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("expected");

    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("at last member") << 2 << 2;
    QTest::newRow("end") << 3 << 3;
    QTest::newRow("past the end") << 7 << 3;
    QTest::newRow("current") << -1 << 1;
}

void TestUndo::insert()
{
    QFETCH(int, pos);
    QFETCH(int, expected);

    auto collection = makeCollection(3);
    VeObject *current = collection->at(1);
    collection->setCurrent(current);
    const QList<int> before = collection->objectIds();

    VeObject *member = collection->insert(pos, 0);
    QVERIFY(member);
    QCOMPARE(collection->count(), 4);
    QCOMPARE(member->index(), expected);
    QCOMPARE(collection->at(expected), member);
    QList<int> others = collection->objectIds();
    // With the new id taken out, the remaining ids must be in their former order, which shows that
    // the insertion moved members without swapping them.
    others.removeAt(expected);
    QCOMPARE(others, before);
    // The current member stays current even where it moved.
    QCOMPARE(collection->current(), current);
}

void TestUndo::currentAfterDelete()
{
    auto collection = makeCollection(3);
    collection->setCurrent(collection->at(1));
    VeObject *third = collection->at(2);
    // The follower takes over the index of the deleted current member: with the second of three
    // current, the third becomes current at index 1.
    delete collection->at(1);
    QCOMPARE(collection->current(), third);
    QCOMPARE(collection->currentIndex(), 1);

    // The index stays where it was; a new member must not pass for the deleted one.
    collection->insert(0, 0);
    // The order is now new, first, third, so index 1 holds the first member. This differs from
    // insert(), where a current member that was set explicitly is followed to its new place.
    QCOMPARE(collection->currentIndex(), 1);

    collection->setCurrent(collection->at(2));
    // Nothing follows the last member, so the current index falls back from 2 to 1.
    delete collection->at(2);
    QCOMPARE(collection->current(), collection->at(1));
    QCOMPARE(collection->currentIndex(), 1);

    // An emptied collection has no current member, yet its current index reads 0 and not -1. Code
    // that uses the index must check for members first.
    collection->clear(0);
    QVERIFY(!collection->current());
    QCOMPARE(collection->currentIndex(), 0);
}

void TestUndo::setCurrentIndexClamps()
{
    auto collection = makeCollection(3);
    collection->setCurrentIndex(-5);
    QCOMPARE(collection->currentIndex(), 0);
    collection->setCurrentIndex(10);
    QCOMPARE(collection->currentIndex(), 2);
    QCOMPARE(collection->current(), collection->at(2));

    TestCollection other;
    VeObject *stranger = other.add(0);
    // A member of another collection is ignored and the current member stays.
    collection->setCurrent(stranger);
    QCOMPARE(collection->current(), collection->at(2));
    // An index outside the range gives null, on either side.
    QVERIFY(!collection->at(3));
    QVERIFY(!collection->at(-1));
}

void TestUndo::deleteAndClear()
{
    auto collection = makeCollection(1);
    // deleteAt refuses to remove the last remaining member; clear(0) at the end of this test is
    // the way to an empty collection.
    collection->deleteAt(0);
    QCOMPARE(collection->count(), 1);
    // clear(n) leaves n members with default names, so it can raise the count as well: here from 1
    // to 2.
    collection->clear(2);
    QCOMPARE(collection->count(), 2);
    QCOMPARE(collection->names(), QStringList({"Ebene 1", "Ebene 2"}));

    collection->clear(4);
    VeObject *first = collection->at(0);
    collection->deleteAt(3);
    QCOMPARE(collection->count(), 3);
    // deleteAll keeps the first member, the very same object, and calling it again changes
    // nothing.
    collection->deleteAll();
    QCOMPARE(collection->count(), 1);
    QCOMPARE(collection->at(0), first);
    collection->deleteAll();
    QCOMPARE(collection->count(), 1);

    collection->clear(0);
    QCOMPARE(collection->count(), 0);
}

void TestUndo::membershipFlag()
{
    TestCollection collection;
    QVERIFY(!collection.membershipChanged());
    collection.add(0);
    collection.add(0);
    QVERIFY(collection.membershipChanged());
    collection.setMembershipChanged(false);
    // Reordering is no change of membership, so shift leaves the flag alone while adding and
    // deleting set it.
    collection.shift(0, 1);
    QVERIFY(!collection.membershipChanged());
    collection.deleteAt(1);
    QVERIFY(collection.membershipChanged());
}

// A list is taken only if it is a permutation of the present ids; otherwise it is refused as a
// whole. The duplicate and foreign rows have the right length, so comparing sizes alone would let
// them through.
void TestUndo::setObjectIds_data()
{
    QTest::addColumn<QList<int>>("order"); // indices into the members; -1 a foreign id
    QTest::addColumn<bool>("taken");

    QTest::newRow("permutation") << QList<int>{2, 0, 1} << true;
    QTest::newRow("same order") << QList<int>{0, 1, 2} << true;
    QTest::newRow("too short") << QList<int>{1, 0} << false;
    QTest::newRow("too long") << QList<int>{0, 1, 2, 0} << false;
    QTest::newRow("duplicate") << QList<int>{0, 0, 1} << false;
    QTest::newRow("foreign id") << QList<int>{0, 1, -1} << false;
}

void TestUndo::setObjectIds()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, taken);

    auto collection = makeCollection(3);
    TestCollection other;
    const int foreign = other.add(0)->id();
    const QList<int> before = collection->objectIds();
    QList<int> ids;
    for (int i : order)
        ids << (i < 0 ? foreign : before.at(i));

    collection->setMembershipChanged(false);
    collection->setObjectIds(ids);
    QCOMPARE(collection->objectIds(), taken ? ids : before);
    // Unlike shift, an accepted list sets the flag even if the order is the same.
    QCOMPARE(collection->membershipChanged(), taken);
    // The foreign member must stay in its own collection and not be drawn over by its id.
    QCOMPARE(other.count(), 1);
}

void TestUndo::emptyAndDefaultNames()
{
    TestCollection collection;
    QVERIFY(collection.isEmpty());
    QVERIFY(collection.hasDefaultNames());
    TestMember *first = qobject_cast<TestMember *>(collection.add(0));
    // One member with default content still counts as empty. A changed value ends that, and so
    // does a second member, even an untouched one.
    QVERIFY(collection.isEmpty());
    first->value = 3;
    QVERIFY(!collection.isEmpty());
    first->value = 0;
    collection.add(0);
    QVERIFY(!collection.isEmpty());
    QVERIFY(collection.hasDefaultNames());
    // Default names belong to places: after the shift "Ebene 2" stands first, so neither name fits
    // any longer.
    collection.shift(1, 0);
    QVERIFY(!collection.hasDefaultNames());
}

void TestUndo::swapProp()
{
    int stored = 1;
    QCOMPARE(VeCommand::swapProp(stored, 2), 1);
    QCOMPARE(stored, 2);

    QList<int> ids{1, 2};
    // The same list serves as target and as new value. Both the returned old value and the content
    // must come through intact.
    QCOMPARE(VeCommand::swapProp(ids, ids), QList<int>({1, 2}));
    QCOMPARE(ids, QList<int>({1, 2}));
}

void TestUndo::commandJoinsOpenMacro()
{
    VeUndoStack stack;
    stack.beginMacro(nullptr, QStringLiteral("Elemente verschieben"), false);
    // A command built while a macro is open attaches itself to it in its constructor. Pushing it
    // must then neither hand it to the toolkit stack nor run it.
    auto *first = new CountingCommand(QStringLiteral("eins"));
    auto *second = new CountingCommand(QStringLiteral("zwei"));
    QCOMPARE(first->parentMacro(), VeCommand::sm_UndoParent);
    QVERIFY(stack.pushCommand(first, false));
    QVERIFY(stack.pushCommand(second, false));
    QCOMPARE(first->redos, 0);
    QCOMPARE(stack.undoStack()->count(), 0);

    stack.endMacro();
    // Ending the macro puts it on the stack as one step. That push runs the first redo, which
    // reaches both children once.
    QCOMPARE(stack.undoStack()->count(), 1);
    QCOMPARE(first->redos, 1);
    QCOMPARE(second->redos, 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Elemente verschieben"));

    QVERIFY(stack.undoCommand());
    QCOMPARE(first->undos, 1);
    QCOMPARE(second->undos, 1);
    QVERIFY(stack.canRedo());
}

void TestUndo::emptyMacroLeavesNoStep()
{
    VeUndoStack stack;
    stack.beginMacro(nullptr, QStringLiteral("Leer"), false);
    QVERIFY(VeCommand::sm_UndoParent);
    // A macro without children is discarded, or the user would meet an undo step that does
    // nothing.
    stack.endMacro();
    QVERIFY(!VeCommand::sm_UndoParent);
    QCOMPARE(stack.undoStack()->count(), 0);
    QVERIFY(!stack.canUndo());

    // A merging macro that received nothing does not become the merge parent either.
    stack.beginMacro(nullptr, QStringLiteral("Leer"), true);
    stack.endMacro();
    QVERIFY(!VeCommand::sm_MergeParent);
    QCOMPARE(stack.undoStack()->count(), 0);
}

void TestUndo::nestedMacros()
{
    VeUndoStack stack;
    stack.beginMacro(nullptr, QStringLiteral("Außen"), true);
    VeCommand *outer = VeCommand::sm_UndoParent;
    stack.beginMacro(nullptr, QStringLiteral("Innen"), false);
    // The inner macro becomes a child of the outer one and the new open parent. Ending it has to
    // hand the role back to the outer macro, or later commands would go astray.
    QCOMPARE(VeCommand::sm_UndoParent->parentMacro(), outer);
    stack.endMacro();
    QCOMPARE(VeCommand::sm_UndoParent, outer);
    auto *command = new CountingCommand;
    stack.pushCommand(command, false);
    stack.endMacro();

    // The empty inner macro stays in its parent; the inner end cleared the merging wish.
    QCOMPARE(stack.undoStack()->count(), 1);
    QCOMPARE(stack.undoStack()->command(0)->childCount(), 2);
    QCOMPARE(command->redos, 1);
    QVERIFY(!VeCommand::sm_MergeParent);
}

// Two macros become one step when the sequence number and the title are the same and the second
// asks to merge. Each later row breaks one of these conditions and expects two steps.
void TestUndo::repeatedMacroMerges_data()
{
    QTest::addColumn<bool>("increment");
    QTest::addColumn<bool>("secondMerge");
    QTest::addColumn<QString>("secondTitle");
    QTest::addColumn<int>("steps");

    QTest::newRow("same gesture") << false << true << "Stift ändern" << 1;
    QTest::newRow("new sequence") << true << true << "Stift ändern" << 2;
    QTest::newRow("other title") << false << true << "Pinsel ändern" << 2;
    QTest::newRow("no merge wish") << false << false << "Stift ändern" << 2;
}

void TestUndo::repeatedMacroMerges()
{
    QFETCH(bool, increment);
    QFETCH(bool, secondMerge);
    QFETCH(QString, secondTitle);
    QFETCH(int, steps);

    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    member->value = 1;
    VeUndoStack stack;

    stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
    stack.pushCommand(changeValue(member, 2), true);
    stack.endMacro();
    // A finished merging macro stays known as merge parent, which is how the next macro can find
    // it.
    QVERIFY(VeCommand::sm_MergeParent);

    if (increment)
        ++VeCommand::sm_CmdId;
    stack.beginMacro(nullptr, secondTitle, secondMerge);
    const bool pushed = stack.pushCommand(changeValue(member, 3), true);
    stack.endMacro();

    // pushCommand returns false when the command was absorbed into the earlier macro, which is the
    // case with one step.
    QCOMPARE(pushed, steps == 2);
    QCOMPARE(stack.undoStack()->count(), steps);
    QCOMPARE(member->value, 3);
    stack.undoCommand();
    // Merged, one undo goes from 3 past 2 back to 1. As two steps, the first undo stops at 2.
    QCOMPARE(member->value, steps == 1 ? 1 : 2);
    stack.redoCommand();
    QCOMPARE(member->value, 3);
    for (int i = 0; i < steps; ++i)
        stack.undoCommand();
    QCOMPARE(member->value, 1);
}

void TestUndo::mergeSurplusBecomesOwnStep()
{
    auto collection = makeCollection(2);
    TestMember *a = collection->member(0);
    TestMember *b = collection->member(1);
    VeUndoStack stack;

    stack.beginMacro(nullptr, QStringLiteral("Pfeiltaste"), true);
    stack.pushCommand(changeValue(a, 1, VeCommand::CmdPos), false);
    stack.endMacro();

    stack.beginMacro(nullptr, QStringLiteral("Pfeiltaste"), true);
    // The earlier macro holds a command for the same member and kind, so this one is absorbed and
    // the push returns false.
    QVERIFY(!stack.pushCommand(changeValue(a, 2, VeCommand::CmdPos), false));
    // Nothing in the earlier macro matches the second member, so this command cannot be absorbed.
    QVERIFY(stack.pushCommand(changeValue(b, 5, VeCommand::CmdPos, QStringLiteral("Mehr")), false));
    stack.endMacro();

    QCOMPARE(stack.undoStack()->count(), 2);
    // The step left over shows the text of its command, not the title of the macro.
    QCOMPARE(stack.undoText(), QStringLiteral("Mehr"));
    stack.undoCommand();
    QCOMPARE(b->value, 0);
    // The first undo takes back the left-over step alone. The value 2 belongs to the merged step,
    // which the next undo returns straight to 0.
    QCOMPARE(a->value, 2);
    stack.undoCommand();
    QCOMPARE(a->value, 0);
}

void TestUndo::undoEndsMerging()
{
    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    VeUndoStack stack;
    stack.createUndoStack();
    stack.pushCommand(new CountingCommand(QStringLiteral("Vorher")), false);

    stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
    stack.pushCommand(changeValue(member, 1), false);
    stack.endMacro();
    // Undo and redo restore the same values but end the gesture. The next macro has the same
    // title, sequence and merge wish, and would be absorbed were the merge parent still set.
    stack.undoCommand();
    stack.redoCommand();
    QVERIFY(!VeCommand::sm_MergeParent);

    stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
    QVERIFY(stack.pushCommand(changeValue(member, 2), false));
    stack.endMacro();
    QCOMPARE(stack.undoStack()->count(), 3);
}

void TestUndo::silentUndoOfUnchanged()
{
    auto collection = makeCollection(1);
    TestMember *layer = collection->member(0);
    VeUndoStack stack;
    stack.createUndoStack();
    stack.pushCommand(new CountingCommand(QStringLiteral("Vorher")), false);

    auto toggle = [&]() {
        auto *command = new TestValueCommand(layer, VeCommand::CmdLayerVisible, QStringLiteral("Sichtbar"));
        layer->visible = !layer->visible;
        return command;
    };
    QVERIFY(stack.pushCommand(toggle(), true));
    QCOMPARE(stack.undoText(), QStringLiteral("Sichtbar"));
    // Returns true although the toolkit stack merges the two, so the result does not reveal this
    // kind of merge.
    QVERIFY(stack.pushCommand(toggle(), true));

    // The merged command would restore what is there already: it leaves without a trace.
    QVERIFY(layer->visible);
    // The merged step is still held by the toolkit stack, above the index: two commands, index 1.
    // canRedo and redoText hide it, or the user would be offered a redo that changes nothing.
    QCOMPARE(stack.undoStack()->count(), 2);
    QCOMPARE(stack.undoStack()->index(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Vorher"));
    QVERIFY(!stack.canRedo());
    QVERIFY(stack.redoText().isEmpty());

    // One step further back the hidden step is no longer the only one above the index.
    stack.undoCommand();
    QVERIFY(stack.canRedo());
    QCOMPARE(stack.redoText(), QStringLiteral("Vorher"));
    stack.redoCommand();
    QVERIFY(!stack.canRedo());
}

void TestUndo::hiddenRedoEndsWithNextStep()
{
    auto collection = makeCollection(1);
    TestMember *layer = collection->member(0);
    VeUndoStack stack;
    for (int i = 0; i < 2; ++i) {
        auto *command = new TestValueCommand(layer, VeCommand::CmdLayerVisible, QStringLiteral("Sichtbar"));
        layer->visible = !layer->visible;
        stack.pushCommand(command, true);
    }
    // The two toggles cancel each other out and leave a single hidden step, so there is nothing to
    // undo.
    QVERIFY(!stack.canUndo());

    ++VeCommand::sm_CmdId;
    stack.beginMacro(nullptr, QStringLiteral("Neu"), false);
    changeValue(layer, 4); // a macro's child needs no push of its own
    // The toolkit stack drops commands above its index when a new one is pushed, so the hidden
    // step goes here. Were it still treated as hidden after that, the redo of the new step would
    // be withheld.
    stack.endMacro();
    stack.undoCommand();
    QVERIFY(stack.canRedo());
    QCOMPARE(stack.redoText(), QStringLiteral("Neu"));
}

// Here the toolkit stack asks mergeWith itself, without macros. A shared step needs the same
// member, command id and sequence; the count goes up as each of these changes in turn.
void TestUndo::toolkitMergeOfSingleCommands()
{
    auto collection = makeCollection(2);
    TestMember *a = collection->member(0);
    TestMember *b = collection->member(1);
    VeUndoStack stack;

    stack.pushCommand(changeValue(a, 1), false);
    stack.pushCommand(changeValue(a, 2), false);
    QCOMPARE(stack.undoStack()->count(), 1);
    stack.pushCommand(changeValue(b, 1), false);
    QCOMPARE(stack.undoStack()->count(), 2);
    ++VeCommand::sm_CmdId;
    stack.pushCommand(changeValue(b, 2), false);
    QCOMPARE(stack.undoStack()->count(), 3);
    // Equal merge ids of different classes do not merge.
    stack.pushCommand(new CountingCommand(QString(), VeCommand::CmdPen), false);
    QCOMPARE(stack.undoStack()->count(), 4);

    // The two undos take back the counting command and then the change from 1 to 2. The next pair
    // clears the second member and the merged step of the first, which goes from 2 to 0 at once.
    stack.undoCommand();
    stack.undoCommand();
    QCOMPARE(b->value, 1);
    stack.undoCommand();
    stack.undoCommand();
    QCOMPARE(a->value, 0);
}

void TestUndo::undoLimitDropsOldest()
{
    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    VeUndoStack stack;
    for (int i = 1; i <= 1001; ++i) {
        // A new sequence in each round keeps the changes from merging into one step.
        ++VeCommand::sm_CmdId;
        stack.pushCommand(changeValue(member, i, VeCommand::CmdPen, QString::number(i)), true);
    }
    QUndoStack *undo = stack.undoStack();
    QCOMPARE(undo->undoLimit(), 1000);
    QCOMPARE(undo->count(), 1000);
    // The step labelled "1" fell off the end. The oldest one left changed the value from 1 to 2,
    // so undoing everything ends at 1 and not at 0.
    QCOMPARE(undo->text(0), QStringLiteral("2"));
    QCOMPARE(stack.undoText(), QStringLiteral("1001"));
    while (stack.canUndo())
        stack.undoCommand();
    QCOMPARE(member->value, 1);
}

void TestUndo::undoLimitDropsMergeParent()
{
    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    VeUndoStack stack;
    stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
    stack.pushCommand(changeValue(member, 1), false);
    stack.endMacro();
    QVERIFY(VeCommand::sm_MergeParent);

    const int sequence = VeCommand::sm_CmdId;
    // A thousand further steps push the macro over the limit of 1000 and so destroy it. The merge
    // parent has to be reset at that moment, or it would point to a deleted command.
    for (int i = 0; i < 1000; ++i)
        stack.pushCommand(new CountingCommand(QString::number(i)), false);
    QVERIFY(!VeCommand::sm_MergeParent);
    // The sequence is unchanged, so the missing merge below comes from the dropped parent and not
    // from a new gesture.
    QCOMPARE(VeCommand::sm_CmdId, sequence);

    stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
    QVERIFY(stack.pushCommand(changeValue(member, 2), false));
    stack.endMacro();
    QCOMPARE(stack.undoText(), QStringLiteral("Stift ändern"));
    stack.undoCommand();
    QCOMPARE(member->value, 1);
}

void TestUndo::leftOpenMacroIsDropped()
{
    VeUndoStack stack;
    stack.beginMacro(nullptr, QStringLiteral("Offen"), false);
    stack.beginMacro(nullptr, QStringLiteral("Innen"), false);
    // The pointer need not be kept: the command attaches itself to the open macro, which owns it.
    new CountingCommand;
    // An undo in between resets the open level; the old macros can never end now.
    stack.undoCommand();
    stack.beginMacro(nullptr, QStringLiteral("Neu"), false);
    // The new macro must start at the top level. Attached to one of the abandoned macros, it would
    // not reach the stack.
    QVERIFY(!VeCommand::sm_UndoParent->parentMacro());
    new CountingCommand;
    stack.endMacro();
    QCOMPARE(stack.undoStack()->count(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Neu"));

    // A macro still open when the history goes is dropped with it.
    stack.beginMacro(nullptr, QStringLiteral("Nie beendet"), false);
}

void TestUndo::queriesWithoutStack()
{
    VeUndoStack stack;
    QVERIFY(!stack.undoCommand());
    QVERIFY(!stack.redoCommand());
    QVERIFY(!stack.canUndo());
    QVERIFY(!stack.canRedo());
    QVERIFY(stack.undoText().isEmpty());
    QVERIFY(stack.redoText().isEmpty());
    QVERIFY(!stack.undoPage());
    QVERIFY(!stack.redoPage());
    // Checked last on purpose: none of the queries, nor a failed undo or redo, may create the
    // toolkit stack as a side effect.
    QVERIFY(!stack.undoStack());
}

void TestUndo::createCommandFirstRedo()
{
    auto collection = makeCollection(3);
    collection->setCurrentIndex(0);
    const int counter = VeRegisteredObject::sm_Id;

    TestMember *member = qobject_cast<TestMember *>(collection->insert(1, 0));
    member->value = 7;
    // The command records the member at this moment, with value 7. The two changes that follow
    // show whether its first redo brings the recorded state back.
    auto *command = new TestCreateCommand(member, false);
    member->setObjectName(QStringLiteral("verändert"));
    member->value = 0;

    VeUndoStack stack;
    stack.pushCommand(command, false);
    QCOMPARE(collection->count(), 4);
    // The first redo finds the member already there and must not create a second one. It restores
    // name and value and makes the member current, moving the index from 0 to 1.
    QCOMPARE(collection->at(1), member);
    QCOMPARE(VeRegisteredObject::sm_Id, counter + 1);
    QCOMPARE(collection->currentIndex(), 1);
    // The names with 1 to 3 were taken when the member was inserted, so it got 4 despite standing
    // at index 1.
    QCOMPARE(member->name(), QStringLiteral("Ebene 4"));
    QCOMPARE(member->value, 7);
}

void TestUndo::createCommandRecreatesUnderOldId()
{
    auto collection = makeCollection(3);
    TestMember *member = qobject_cast<TestMember *>(collection->insert(1, 0));
    member->value = 7;
    const int id = member->id();
    const int counter = VeRegisteredObject::sm_Id;
    const QString name = member->name();

    VeUndoStack stack;
    stack.pushCommand(new TestCreateCommand(member, false), false);
    // An older command on the stack must find the member after it came back.
    stack.pushCommand(changeValue(member, 8), false);

    stack.undoCommand();
    // Undoing the creation deletes the member, so the pointer is dangling from here on and the
    // test goes on by id.
    stack.undoCommand();
    QCOMPARE(collection->count(), 3);
    QVERIFY(!VeRegisteredObject::fromId(id));

    // Moves the current index away, so that the 1 below proves the redo made the recreated member
    // current.
    collection->setCurrentIndex(2);
    stack.redoCommand();
    TestMember *back = VeRegisteredObject::fromId<TestMember>(id);
    QVERIFY(back);
    QCOMPARE(back->index(), 1);
    QCOMPARE(back->name(), name);
    QCOMPARE(back->value, 7);
    QCOMPARE(collection->currentIndex(), 1);
    // Taking up the old id again must not use a fresh one, so the counter stays.
    QCOMPARE(VeRegisteredObject::sm_Id, counter);

    // The value command holds an id and not a pointer, so it reaches the new object although the
    // one it was made for is gone.
    stack.redoCommand();
    QCOMPARE(back->value, 8);
    stack.undoCommand();
    QCOMPARE(back->value, 7);
}

void TestUndo::deleteCommandRestoresAtIndex()
{
    auto collection = makeCollection(4);
    TestMember *second = collection->member(1);
    second->setName(QStringLiteral("Rohre"));
    second->value = 5;
    const int id = second->id();

    VeUndoStack stack;
    // With true the command stands for a deletion, and pushing it carries the deletion out.
    stack.pushCommand(new TestCreateCommand(second, true), false);
    QCOMPARE(collection->count(), 3);
    QVERIFY(!VeRegisteredObject::fromId(id));

    // The neighbourhood changed meanwhile; the member comes back at its index all the same.
    collection->shift(2, 0);
    stack.undoCommand();
    TestMember *back = VeRegisteredObject::fromId<TestMember>(id);
    QVERIFY(back);
    QCOMPARE(back->index(), 1);
    QCOMPARE(back->name(), QStringLiteral("Rohre"));
    QCOMPARE(back->value, 5);
    QCOMPARE(collection->count(), 4);

    stack.redoCommand();
    QVERIFY(!VeRegisteredObject::fromId(id));

    // Without its collection the command does nothing.
    collection.reset();
    stack.undoCommand();
    QVERIFY(!VeRegisteredObject::fromId(id));
}

void TestUndo::propertiesCommandRestoresName()
{
    auto collection = makeCollection(2);
    TestMember *member = collection->member(1);
    auto *command = new TestValueCommand(member, VeCommand::CmdLayerProperties, QStringLiteral("Eigenschaften"));
    // changed() compares the recorded state with the member as it is now, so it is false until the
    // name or the value differs.
    QVERIFY(!command->changed());
    member->setName(QStringLiteral("Rohre"));
    member->value = 3;
    QVERIFY(command->changed());

    VeUndoStack stack;
    stack.pushCommand(command, false);
    QCOMPARE(member->name(), QStringLiteral("Rohre"));
    stack.undoCommand();
    QCOMPARE(member->name(), QStringLiteral("Ebene 2"));
    QCOMPARE(member->value, 0);
    stack.redoCommand();
    QCOMPARE(member->name(), QStringLiteral("Rohre"));
    QCOMPARE(member->value, 3);

    // The stack still owns the command, whose member is now gone. Undo has to pass over it, and
    // changed() reports false.
    delete member;
    stack.undoCommand();
    QVERIFY(!command->changed());
}

void TestUndo::noMergeWithoutMergeId()
{
    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    // Both commands concern the same member and sequence, so what stops the merge is the lack of a
    // merge id.
    TestCreateCommand first(member, false);
    TestCreateCommand second(member, false);
    QVERIFY(!first.mergeWith(&second));

    TestValueCommand pen(member, VeCommand::CmdPen);
    TestValueCommand samePen(member, VeCommand::CmdPen);
    TestValueCommand brush(member, VeCommand::CmdBrush);
    QVERIFY(pen.mergeWith(&samePen));
    QVERIFY(!pen.mergeWith(&brush));
}

void TestUndo::orderCommandsMerge()
{
    auto collection = makeCollection(3);
    const QList<int> original = collection->objectIds();
    // A copy, because the collection's own child list changes with the first reordering while the
    // indices below keep referring to the original order.
    const QObjectList members = collection->children();
    VeUndoStack stack;

    auto *first = new TestOrderCommand(collection.get(), VeCommand::CmdLayersOrder);
    first->setText(QStringLiteral("Ebenenreihenfolge ändern"));
    // init takes the objects in their wanted order. The collection is not rearranged until the
    // command is pushed.
    first->init({members.at(2), members.at(0), members.at(1)});
    collection->setMembershipChanged(false);
    stack.pushCommand(first, false);
    QVERIFY(!collection->membershipChanged());

    auto *second = new TestOrderCommand(collection.get(), VeCommand::CmdLayersOrder);
    second->init({members.at(1), members.at(2), members.at(0)});
    QVERIFY(stack.pushCommand(second, false));
    // The second order replaces the first within one step, so undo returns from 1, 2, 0 directly
    // to 0, 1, 2 without stopping at 2, 0, 1.
    QCOMPARE(stack.undoStack()->count(), 1);

    const QList<int> reordered = collection->objectIds();
    stack.undoCommand();
    QCOMPARE(idsOf(*collection), original);
    stack.redoCommand();
    QCOMPARE(idsOf(*collection), reordered);

    ++VeCommand::sm_CmdId;
    auto *later = new TestOrderCommand(collection.get(), VeCommand::CmdLayersOrder);
    later->init({members.at(0), members.at(1), members.at(2)});
    stack.pushCommand(later, false);
    QCOMPARE(stack.undoStack()->count(), 2);
}

// Commands on a collection merge if collection, command id and sequence agree; each refused pair
// differs in one of them.
void TestUndo::collectionCommandMerge()
{
    TestCollection collection;
    TestCollection other;
    TestTagCommand first(&collection, VeCommand::CmdGuideLinesVisible);
    TestTagCommand same(&collection, VeCommand::CmdGuideLinesVisible);
    TestTagCommand foreign(&other, VeCommand::CmdGuideLinesVisible);
    TestTagCommand otherId(&collection, VeCommand::CmdDocumentProperties);
    QVERIFY(first.mergeWith(&same));
    QVERIFY(!first.mergeWith(&foreign));
    QVERIFY(!first.mergeWith(&otherId));
    // A command keeps the sequence number of its construction, so the first one holds on to the
    // old number while the later one gets the new.
    ++VeCommand::sm_CmdId;
    TestTagCommand later(&collection, VeCommand::CmdGuideLinesVisible);
    QVERIFY(!first.mergeWith(&later));
    QCOMPARE(first.pageId(), 0);

    auto *command = new TestTagCommand(&collection, VeCommand::CmdGuideLinesVisible);
    collection.tag = 2;
    VeUndoStack stack;
    stack.pushCommand(command, false);
    QCOMPARE(collection.tag, 2);
    stack.undoCommand();
    QCOMPARE(collection.tag, 0);
    stack.redoCommand();
    QCOMPARE(collection.tag, 2);
}

void TestUndo::documentSignals()
{
    TestDocument document;
    QSignalSpy spy(&document, &VeDocument::undoRedoChanged);
    QVERIFY(!document.undoCommand());
    QVERIFY(!document.canUndo());
    QVERIFY(document.undoText().isEmpty());
    QVERIFY(!document.undoPage());
    // A failed undo and plain queries change nothing and therefore send no signal.
    QCOMPARE(spy.count(), 0);

    auto collection = makeCollection(1);
    TestMember *member = collection->member(0);
    document.beginMacro(nullptr, QStringLiteral("Stift ändern"), false);
    document.pushCommand(changeValue(member, 1), false);
    document.pushCommand(changeValue(member, 2), false);
    // Within a macro the pushes stay silent. Listeners hear once, when the macro ends and there is
    // a step to show.
    QCOMPARE(spy.count(), 0);
    document.endMacro();
    QCOMPARE(spy.count(), 1);
    // Ending the macro must leave the document's signals unblocked, or later changes would go
    // unnoticed.
    QVERIFY(!document.signalsBlocked());
    QCOMPARE(document.undoText(), QStringLiteral("Stift ändern"));

    document.pushCommand(changeValue(member, 3), false);
    QCOMPARE(spy.count(), 2);
    QVERIFY(document.undoCommand());
    QVERIFY(document.redoCommand());
    // Two signals so far, plus one for the undo and one for the redo.
    QCOMPARE(spy.count(), 4);
    QVERIFY(document.canUndo());
    QVERIFY(!document.canRedo());
    QVERIFY(document.createUndoStack());
}

void TestUndo::documentUndoPage()
{
    TestDocument document;
    // A document starts with one page of its own.
    VePage *first = qobject_cast<VePage *>(document.add(0));
    VePage *second = qobject_cast<VePage *>(document.add(0));
    QCOMPARE(second->name(), QStringLiteral("Seite 3"));
    QCOMPARE(first->document(), &document);

    document.pushCommand(new CountingCommand(QStringLiteral("Seite eins"), -1, first), false);
    document.pushCommand(new CountingCommand(QStringLiteral("Ohne Seite")), false);
    document.pushCommand(new CountingCommand(QStringLiteral("Seite zwei"), -1, second), false);
    // undoPage is the page of the step that undo would take back next, redoPage that of the step
    // redo would repeat.
    QCOMPARE(document.undoPage(), second);
    QVERIFY(!document.redoPage());
    document.undoCommand();
    // The step without a page is next to be undone, so there is no page to turn to, while redo
    // still leads to the second one.
    QVERIFY(!document.undoPage());
    QCOMPARE(document.redoPage(), second);
    document.undoCommand();
    QCOMPARE(document.undoPage(), first);

    // A command knows its page by id only.
    delete first;
    // The id of the deleted page no longer resolves, so the answer is null although the step is
    // still on the stack.
    QVERIFY(!document.undoPage());

    // Objects other than pages give no page id.
    auto collection = makeCollection(1);
    CountingCommand notAPage(QString(), -1, collection.get());
    QCOMPARE(notAPage.pageId(), 0);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
