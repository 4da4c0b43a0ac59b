#include "core/VeIdTable.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

class TestIdTable : public QObject
{
    Q_OBJECT

private slots:
    void matchesAMap_data();
    void matchesAMap();
    void removeKeepsALaterOwner();
};

namespace {

struct Object
{
    int n;
};

} // namespace

void TestIdTable::matchesAMap_data()
{
    QTest::addColumn<int>("idRange");
    QTest::addColumn<int>("stride");
    // Consecutive ids as the program hands them out; ids that all share one home slot of the
    // first table; negative ids; a wide spread.
    QTest::newRow("consecutive") << 3000 << 1;
    QTest::newRow("one home slot") << 200 << 64;
    QTest::newRow("negative") << 500 << -7;
    QTest::newRow("spread") << 4000 << 104729;
}

// Random inserts, replacements and removals, checked after every step against a map: the
// moves that close a gap after a removal must keep every other id findable, across the end
// of the array too.
void TestIdTable::matchesAMap()
{
    QFETCH(int, idRange);
    QFETCH(int, stride);
    std::vector<Object> objects(64);
    VeIdTable<Object> table;
    std::map<int, Object *> reference;
    QRandomGenerator random(17);
    for (int step = 0; step < 20000; ++step) {
        const int id = (1 + int(random.bounded(idRange))) * stride;
        Object *object = &objects[random.bounded(int(objects.size()))];
        if (random.bounded(3) == 0) {
            // Only the owner's removal takes the entry out.
            auto it = reference.find(id);
            Object *owner = it == reference.end() ? nullptr : it->second;
            table.remove(id, object);
            if (owner == object)
                reference.erase(it);
        } else {
            table.insert(id, object);
            reference[id] = object;
        }
        QCOMPARE(table.size(), int(reference.size()));
        if (step % 97 == 0) {
            for (int k = 1; k <= idRange; ++k) {
                const auto it = reference.find(k * stride);
                QCOMPARE(table.value(k * stride), it == reference.end() ? nullptr : it->second);
            }
        }
    }
    // Emptied, the table takes new entries again.
    for (const auto &[id, owner] : std::map<int, Object *>(reference))
        table.remove(id, owner);
    QCOMPARE(table.size(), 0);
    QCOMPARE(table.value(stride), nullptr);
    table.insert(stride, &objects[0]);
    QCOMPARE(table.value(stride), &objects[0]);
}

void TestIdTable::removeKeepsALaterOwner()
{
    Object first{1};
    Object later{2};
    VeIdTable<Object> table;
    table.insert(5, &first);
    table.insert(5, &later);
    table.remove(5, &first);
    QCOMPARE(table.value(5), &later);
    QCOMPARE(table.size(), 1);
    table.remove(6, &later);
    QCOMPARE(table.value(5), &later);
}

QTEST_APPLESS_MAIN(TestIdTable)
#include "tst_idtable.moc"
