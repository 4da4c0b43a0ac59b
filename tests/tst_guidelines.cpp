/*
 * Exercises the guide lines of a document page through the model, with no window: stored
 * properties and geometry, XML writing and reading, and the undoable commands. Most tests build a
 * fresh VeDocument and work on the guide lines of its first page, so no lines carry over between
 * them. The command tests share one pattern: create the command, change the line or the list, push
 * the command, then step through undo and redo and compare states. Two globals outlive a test, the
 * interface language and the action counter VeCommand::sm_CmdId, and the expected German texts
 * depend on the first.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/commands/VeGuideLineCreateCommand.h"
#include "model/commands/VeGuideLineDeleteCommand.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"
#include "model/VeGuideLines.h"
#include "model/commands/VeGuideLinesOrderCommand.h"
#include "model/commands/VeGuideLinesVisibleCommand.h"
#include "model/VePage.h"
#include "app/VeSettingsVariables.h"

#include <QtTest>

#include <memory>

using ModelFixtures::FragmentReader;
using ModelFixtures::written;

namespace {

// Compares with exact equality, doubles included, because undo and redo must bring back the
// identical values and not merely close ones. The line's name is not part of the properties and
// has to be checked separately.
bool sameProps(const VeGuideLineProps &a, const VeGuideLineProps &b)
{
    return a.x == b.x && a.y == b.y && a.angle == b.angle && a.color == b.color
        && a.colorName == b.colorName && a.onTop == b.onTop && a.fixed == b.fixed;
}

// Uses an absolute tolerance, since endpoints that come from trigonometry on coordinates around
// 80000 carry rounding errors that exact comparison would reject.
bool nearPoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds a test from the slot of the
// same name ending in _data, so such a pair must be renamed together.
class TestGuideLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaults();
    void setAngle_data();
    void setAngle();
    void setPositionClamps();
    void orientation_data();
    void orientation();
    void slantedLine();
    void saveAndLoad();
    void loadEdgeCases();
    void names();

    void createUndoRedo();
    void deleteUndo();
    void movesMerge();
    void propertiesCommand();
    void visibleCommand();
    void orderCommand();
};

void TestGuideLines::initTestCase()
{
    TestEnvironment::init();
}

// A new document already has a first page, with an empty and visible list of guide lines.
void TestGuideLines::defaults()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    QCOMPARE(lines->count(), 0);
    QVERIFY(lines->m_Visible);
    QCOMPARE(lines->page(), document.at(0));

    // The default colour name follows the language in force when the properties are constructed.
    // The global is put back because other tests compare German texts.
    const QString language = Ve::language;
    Ve::language = QStringLiteral("de");
    QCOMPARE(VeGuideLineProps().colorName, QStringLiteral("Blau"));
    Ve::language = QStringLiteral("en");
    VeGuideLineProps props;
    QCOMPARE(props.colorName, QStringLiteral("Blue"));
    Ve::language = language;
    // The properties built under English are still the ones examined here; their colour value is
    // plain blue, whatever word names it.
    QCOMPARE(props.color, QColor(Qt::blue));
    QCOMPARE(props.angle, 0.0);
    QVERIFY(!props.onTop);
    QVERIFY(!props.fixed);
}

// Angles are brought into one turn first and rounded to tenths afterwards. The order shows in the
// results: 725.04 loses two turns and becomes 5.04, then 5.0, while 359.96 is already within the
// turn and rounds up to 360.0, which is kept and not wrapped to 0.
void TestGuideLines::setAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("stored");

    QTest::newRow("negative") << -45.0 << 315.0;
    QTest::newRow("two turns") << 725.04 << 5.0;
    QTest::newRow("rounds up to 360") << 359.96 << 360.0;
    QTest::newRow("tenths") << 12.34 << 12.3;
    QTest::newRow("half tenth up") << 12.35 << 12.4;
    QTest::newRow("minus 360") << -360.0 << 0.0;
    // Checks that huge values are reduced by remainder: -1000000090 leaves -10 after whole turns,
    // which is 350.
    QTest::newRow("far away") << -1e9 - 90.0 << 350.0;
    // An angle that is not finite has no remainder to take, so it is stored as 0.
    QTest::newRow("infinite") << qInf() << 0.0;
    QTest::newRow("nan") << qQNaN() << 0.0;
}

void TestGuideLines::setAngle()
{
    QFETCH(double, angle);
    QFETCH(double, stored);
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setAngle(angle);
    QCOMPARE(line->angle(), stored);
}

// Each coordinate is limited to the range -8000 to 8000 on its own, through both overloads. Values
// inside the range keep their fractions.
void TestGuideLines::setPositionClamps()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setPosition(9000, -12000);
    QCOMPARE(line->position(), QPointF(8000, -8000));
    line->setPosition(QPointF(-7999.5, 12.25));
    QCOMPARE(line->position(), QPointF(-7999.5, 12.25));
}

// The endpoints have a direction: at 0 degrees the line runs from negative to positive y, at 180
// the same line runs the other way. Vertical lines keep the x of the position (5) and horizontal
// ones its y (7), and both span -80000 to 80000.
void TestGuideLines::orientation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QLineF>("line");

    QTest::newRow("0") << 0.0 << true << false << QLineF(5, -80000, 5, 80000);
    QTest::newRow("90") << 90.0 << false << true << QLineF(80000, 7, -80000, 7);
    QTest::newRow("180") << 180.0 << true << false << QLineF(5, 80000, 5, -80000);
    QTest::newRow("270") << 270.0 << false << true << QLineF(-80000, 7, 80000, 7);
    // The angle is stored as 360.0, which must count as vertical just like 0.
    QTest::newRow("359.96") << 359.96 << true << false << QLineF(5, -80000, 5, 80000);
}

void TestGuideLines::orientation()
{
    QFETCH(double, angle);
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setPosition(5, 7);
    line->setAngle(angle);
    QTEST(line->isVertical(), "vertical");
    QTEST(line->isHorizontal(), "horizontal");
    QTEST(line->line(), "line");
}

// Lines that are neither vertical nor horizontal are cut to the square reaching 80000 from the
// origin in both axes. At 45 degrees through the origin they end exactly in two corners.
void TestGuideLines::slantedLine()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setAngle(45);
    QVERIFY(!line->isVertical());
    QVERIFY(!line->isHorizontal());
    QLineF l = line->line();
    QVERIFY(nearPoint(l.p1(), QPointF(80000, -80000)));
    QVERIFY(nearPoint(l.p2(), QPointF(-80000, 80000)));

    // A steep line through a point off the centre is cut to the square.
    line->setPosition(1000, 0);
    line->setAngle(10);
    l = line->line();
    QVERIFY(qAbs(l.p1().y() + 80000) < 1e-6);
    QVERIFY(qAbs(l.p2().y() - 80000) < 1e-6);
    // The first end lies 80000 above the point, so x moves by 80000 times tan 10°, about 14106,
    // and ends near 15106. That is still inside the square, so the top and bottom edges do the
    // cutting.
    const double t = std::tan(qDegreesToRadians(10.0));
    QVERIFY(qAbs(l.p1().x() - (1000 + 80000 * t)) < 1e-6);

    // A flat line is clipped at the sides.
    line->setAngle(80);
    l = line->line();
    // At 80 degrees, reaching y = 80000 would take x about 453700 away, far outside, so the left
    // and right edges limit the line. The absolute values leave open which end lies on which side.
    QVERIFY(qAbs(qAbs(l.p1().x()) - 80000) < 1e-6);
    QVERIFY(qAbs(qAbs(l.p2().x()) - 80000) < 1e-6);
}

void TestGuideLines::saveAndLoad()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    // An empty list writes nothing at all, not even an empty element.
    QCOMPARE(written([&](VeXmlStreamWriter &w) { lines->save(w); }), QString());

    VeGuideLine *a = lines->add(0);
    a->setPosition(10, -2);
    a->setAngle(12.5);
    a->setColor(QColor(255, 0, 0));
    a->setColorName(QStringLiteral("Rot"));
    a->setOnTop(true);
    VeGuideLine *b = lines->add(0);
    b->setFixed(true);
    b->setName(QStringLiteral("Achse"));
    lines->m_Visible = false;

    const QString xml = written([&](VeXmlStreamWriter &w) { lines->save(w); });
    // Coordinates are stored as a quarter of the model's values, so 10 becomes 2.5 and -2 becomes
    // -0.5. Colours carry their alpha first and flags are 0 or 1. The text is compared whole, so a
    // changed attribute order fails too.
    QCOMPARE(xml, QStringLiteral("<guideLines visible=\"0\">"
                                 "<guideLine x=\"2.5\" y=\"-0.5\" alpha=\"12.5\" color=\"#ffff0000\" onTop=\"1\" fixed=\"0\"/>"
                                 "<guideLine x=\"0\" y=\"0\" alpha=\"0\" color=\"#ff0000ff\" onTop=\"0\" fixed=\"1\"/>"
                                 "</guideLines>"));

    VeDocument other(nullptr);
    VeGuideLines *read = other.at(0)->guideLines();
    FragmentReader fragment(xml);
    read->load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(read->count(), 2);
    QVERIFY(!read->m_Visible);
    VeGuideLine *ra = read->at(0);
    QCOMPARE(ra->position(), QPointF(10, -2));
    QCOMPARE(ra->angle(), 12.5);
    QCOMPARE(ra->m_Props.color, QColor(255, 0, 0));
    // The colour name is not stored: the default one comes back.
    QCOMPARE(ra->m_Props.colorName, VeGuideLineProps().colorName);
    QVERIFY(ra->m_Props.onTop);
    QVERIFY(read->at(1)->m_Props.fixed);
    // Names are not stored either.
    QCOMPARE(read->at(1)->name(), QStringLiteral("Hilfslinie 2"));
}

void TestGuideLines::loadEdgeCases()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    // Positions are taken as stored, angles normalised, other children skipped.
    FragmentReader fragment(QStringLiteral("<guideLines><other/><guideLine fixed=\"7\" alpha=\"-90\" "
                                           "x=\"3000\" foo=\"1\"/></guideLines>"));
    lines->load(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QVERIFY(lines->m_Visible);
    QCOMPARE(lines->count(), 1);
    // Loading multiplies by four, so 3000 gives 12000, beyond the 8000 that setPosition would
    // allow.
    QCOMPARE(lines->at(0)->position(), QPointF(12000, 0));
    QCOMPARE(lines->at(0)->angle(), 270.0);
    // A flag with the value 7 reads as set, and the unknown attribute foo raises no error. The
    // missing visible attribute left the list shown.
    QVERIFY(lines->at(0)->m_Props.fixed);

    FragmentReader bad(QStringLiteral("<guideLines visible=\"\"><guideLine color=\"red\"/></guideLines>"));
    VeGuideLines *second = document.at(0)->guideLines();
    second->load(bad.reader());
    // Unusable attribute values are reported through the reader's error state, and the list stays
    // visible.
    QVERIFY(bad.reader().hasError());
    QVERIFY(second->m_Visible);
}

// A line without a name of its own answers with a numbered one, counting from 1. Its commands
// belong to the page that holds it, whatever the command type asked for.
void TestGuideLines::names()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    lines->add(0);
    VeGuideLine *second = lines->add(0);
    QCOMPARE(second->name(), QStringLiteral("Hilfslinie 2"));
    QCOMPARE(second->cmdPage(VeCommand::CmdGuideLineMove), document.at(0));
    QCOMPARE(second->cmdPage(VeCommand::CmdNone), document.at(0));
}

// The line exists before its create command is made. Undo removes it and its id no longer
// resolves; redo brings back a line with the same id and properties, so the test looks it up in
// the list instead of using the earlier pointer.
void TestGuideLines::createUndoRedo()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    VeGuideLine *line = lines->add(0);
    line->setPosition(100, 200);
    line->setAngle(30);
    line->setColor(Qt::green);
    line->setColorName(QStringLiteral("Grün"));
    line->setOnTop(true);
    line->setFixed(true);
    const VeGuideLineProps props = line->m_Props;
    const int id = line->id();

    VeGuideLineCreateCommand *command = line->addCommand();
    QCOMPARE(command->text(), QStringLiteral("Hilfslinie erzeugen"));
    // In Qt's undo framework, -1 marks a command that is not merged with its neighbours.
    QCOMPARE(command->id(), -1);
    document.pushCommand(command, false);
    QCOMPARE(document.undoPage(), document.at(0));

    QVERIFY(document.undoCommand());
    QCOMPARE(lines->count(), 0);
    QVERIFY(!VeRegisteredObject::fromId(id));
    QVERIFY(document.redoCommand());
    QCOMPARE(lines->count(), 1);
    QCOMPARE(lines->at(0)->id(), id);
    QVERIFY(sameProps(lines->at(0)->m_Props, props));
}

// Pushing the command is what removes the line. Undo must restore the place in the list, the id
// and the name as well as the properties, because later code may look the line up by any of them.
void TestGuideLines::deleteUndo()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    lines->add(0);
    VeGuideLine *line = lines->add(0);
    line->setFixed(true);
    line->setOnTop(true);
    line->setName(QStringLiteral("Mitte"));
    const int id = line->id();

    VeGuideLineDeleteCommand *command = line->deleteCommand();
    QCOMPARE(command->text(), QStringLiteral("Hilfsline löschen"));
    document.pushCommand(command, false);
    QCOMPARE(lines->count(), 1);

    QVERIFY(document.undoCommand());
    QCOMPARE(lines->count(), 2);
    VeGuideLine *back = lines->at(1);
    QCOMPARE(back->id(), id);
    QCOMPARE(back->name(), QStringLiteral("Mitte"));
    QVERIFY(back->m_Props.fixed);
    QVERIFY(back->m_Props.onTop);
}

void TestGuideLines::movesMerge()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    line->setPosition(10, 10);
    // Commands merge only while this counter stays the same, so raising it starts a new action.
    ++VeCommand::sm_CmdId;

    // A move command takes the old position when it is created, so it has to be made before
    // setPosition. Here the first covers 10 to 20 and the second 20 to 30; merged they form one
    // entry from 10 to 30, and a single undo returns to 10.
    VeGuideLinePropertiesCommand *first = line->moveCommand();
    QCOMPARE(first->text(), QStringLiteral("Hilfsline verschieben"));
    QCOMPARE(first->id(), 27);
    line->setPosition(20, 10);
    document.pushCommand(first, false);
    VeGuideLinePropertiesCommand *second = line->moveCommand();
    line->setPosition(30, 10);
    document.pushCommand(second, false);

    QVERIFY(document.undoCommand());
    QCOMPARE(line->position(), QPointF(10, 10));
    QVERIFY(!document.canUndo());
    QVERIFY(document.redoCommand());
    QCOMPARE(line->position(), QPointF(30, 10));

    // A new action does not merge with the drags before it.
    ++VeCommand::sm_CmdId;
    VeGuideLinePropertiesCommand *third = line->moveCommand();
    line->setPosition(40, 10);
    document.pushCommand(third, false);
    QVERIFY(document.undoCommand());
    QCOMPARE(line->position(), QPointF(30, 10));
}

// One command covers all properties and the name. It is created before the edits to keep the old
// state, and redo must reproduce the state at the push.
void TestGuideLines::propertiesCommand()
{
    VeDocument document(nullptr);
    VeGuideLine *line = document.at(0)->guideLines()->add(0);
    const VeGuideLineProps before = line->m_Props;
    VeGuideLinePropertiesCommand *command = line->propertiesCommand();
    QCOMPARE(command->text(), QStringLiteral("Eigenschaften von Hilfslinie"));
    QCOMPARE(command->id(), 29);
    line->setAngle(90);
    line->setColor(Qt::red);
    line->setColorName(QStringLiteral("Rot"));
    line->setName(QStringLiteral("Waagerecht"));
    const VeGuideLineProps after = line->m_Props;
    document.pushCommand(command, false);

    QVERIFY(document.undoCommand());
    QVERIFY(sameProps(line->m_Props, before));
    QCOMPARE(line->name(), QStringLiteral("Hilfslinie 1"));
    QVERIFY(document.redoCommand());
    QVERIFY(sameProps(line->m_Props, after));
    QCOMPARE(line->name(), QStringLiteral("Waagerecht"));
}

// The text names the change to come and is chosen from the visibility at creation: a visible list
// gives the hiding text, a hidden one the showing text.
void TestGuideLines::visibleCommand()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    lines->add(0);

    VeGuideLinesVisibleCommand *hide = lines->visibleCommand();
    QCOMPARE(hide->text(), QStringLiteral("Hilfslinien unsichtbar"));
    QCOMPARE(hide->id(), 28);
    lines->m_Visible = false;
    QVERIFY(hide->changed());
    document.pushCommand(hide, true);
    QVERIFY(document.undoCommand());
    QVERIFY(lines->m_Visible);
    QVERIFY(document.redoCommand());
    QVERIFY(!lines->m_Visible);

    // This command is never pushed, so the test has to own and delete it itself.
    std::unique_ptr<VeGuideLinesVisibleCommand> show(lines->visibleCommand());
    QCOMPARE(show->text(), QStringLiteral("Hilfslinien sichtbar"));

    // Hidden and shown again within one action: the merged command changes nothing and
    // leaves no undo entry.
    ++VeCommand::sm_CmdId;
    // The list is hidden at this point. The first command goes from hidden to shown, the second
    // from shown to hidden, and together they start and end hidden. The entry left on top is the
    // earlier hide, whose undo shows the list.
    VeGuideLinesVisibleCommand *showAgain = lines->visibleCommand();
    lines->m_Visible = true;
    document.pushCommand(showAgain, true);
    VeGuideLinesVisibleCommand *hideAgain = lines->visibleCommand();
    lines->m_Visible = false;
    document.pushCommand(hideAgain, true);
    QVERIFY(!lines->m_Visible);
    QCOMPARE(document.undoText(), QStringLiteral("Hilfslinien unsichtbar"));
    QVERIFY(!document.canRedo());
    QVERIFY(document.undoCommand());
    QVERIFY(lines->m_Visible);
    QVERIFY(!document.canUndo());
}

void TestGuideLines::orderCommand()
{
    VeDocument document(nullptr);
    VeGuideLines *lines = document.at(0)->guideLines();
    VeGuideLine *a = lines->add(0);
    VeGuideLine *b = lines->add(0);
    VeGuideLinesOrderCommand *command = new VeGuideLinesOrderCommand(lines, QStringLiteral("Reihenfolge"));
    QCOMPARE(command->id(), 26);
    QCOMPARE(command->text(), QStringLiteral("Reihenfolge"));
    // The command is given the complete wanted order, and the list takes it on when the command is
    // pushed. Undo returns to the order before that.
    command->init({b, a});
    document.pushCommand(command, false);
    QCOMPARE(lines->at(0), b);
    QVERIFY(document.undoCommand());
    QCOMPARE(lines->at(0), a);
    QVERIFY(document.redoCommand());
    QCOMPARE(lines->at(0), b);
}

// Supplies the main function that runs the tests. The moc include after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestGuideLines)
#include "tst_guidelines.moc"
