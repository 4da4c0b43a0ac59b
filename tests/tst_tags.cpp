/*
 * Tests tags and attributes of symbols through a real main window: drops, menu commands, dialogs
 * and mouse events go in, and the items' m_Props, the undo count and saved files are checked.
 * initTestCase() loads the starter library once and picks the symbols that drop() later drags in;
 * init() and cleanup() give each test its own window and document. Commands run through trigger(),
 * and those with a modal dialog through triggerDialog(), which answers from a timer while the
 * dialog is open. Many expected tags rest on the default scheme, whose first pump is P-101 and
 * whose next one takes the highest number plus one.
 */
#include "ExportFixtures.h"
#include "MessageBoxResponder.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "core/VeUnits.h"
#include "dialogs/VeItemPropertiesDialog.h"
#include "export/DxfExporter.h"
#include "items/VeItemGroup.h"
#include "items/VeItemRoundRect.h"
#include "items/VeTagNumbering.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "model/VeUndoStack.h"
#include "views/VeTagEditor.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The drag events offer both actions; which one is used is up to the view.
constexpr Qt::DropActions ACTIONS = Qt::CopyAction | Qt::MoveAction;

// Collects the tags of all pages and sorts them, so a test can compare them whatever the order of
// the items. Items without a tag are left out, and a tag used twice is listed twice.
QStringList tagsOf(const VeDocument *document)
{
    QStringList tags;
    for (int i = 0; i < document->count(); ++i) {
        for (const VeItem *item : VeTagNumbering::pageItems(document->at(i))) {
            if (!item->m_Props.tag.isEmpty())
                tags << item->m_Props.tag;
        }
    }
    tags.sort();
    return tags;
}

// Gives null when no item has the tag. The cast drops the const that findTag() puts on its result,
// since tests select and change the item.
VeItem *itemTagged(const VeDocument *document, const QString &tag)
{
    return const_cast<VeItem *>(VeTagNumbering::findTag(document, tag, nullptr));
}

// A file that can't be opened reads as empty, so callers verify the save before they compare
// contents.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An item with everything a user can give it.
VeItemProps fullProps()
{
    // Has a value in every field the tests care about, among them an attribute without a unit and
    // a tag text placed by hand. Each call gives equal properties, so a test can compare against a
    // fresh one.
    VeItemProps props;
    props.flags = VeItemProps::LibraryItem | VeItemProps::EquipmentSymbol;
    props.name = QStringLiteral("P");
    props.info = QStringLiteral("Kreiselpumpe");
    props.tag = QStringLiteral("P-117");
    props.attributes = {{QStringLiteral("Förderstrom"), QStringLiteral("12,5"), QStringLiteral("m³/h")},
                        {QStringLiteral("Fördermedium"), QStringLiteral("Kühlwasser"), QString()}};
    props.tagPlaced = true;
    props.tagPos = QPointF(12, -8);
    return props;
}

} // namespace

// Tags and attributes of the drawing's symbols, as a user meets them in the main window:
// numbered at the drop, anew for copies, kept through undo, saving and renumbering.
class TestTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropsNumberTheirSeries();
    void copiesAreNumberedAnew();
    void deleteAndUndoKeepTagsAndAttributes();
    void createAndDeleteCommandsKeepProperties();
    void cloneKeepsProperties();
    void dialogEditsTagAndAttributes();
    void dialogRefuses_data();
    void dialogRefuses();
    void lineIsOfferedLineAttributes();
    void renumberClosesGapsInPageOrder();
    void schemePerPage();
    void schemeInDocumentProperties();
    void saveAndReopenByteForByte();
    void longTextsFromFileAreCut();
    void duplicateTagsFromFileAreKept();
    void toolTipShowsTagAndAttributes();
    void tagTextIsDraggedAndTurnsUpright();
    void tagIsEditedInPlace();
    void tagsInDxf();

private:
    // The accessors ask the window each time, because the window and its document are new for each
    // test.
    VeDocument *document() const { return m_Window->document(); }
    VeViewEdit *view() const { return m_Window->viewEdit(); }
    QWidget *viewport() const { return view()->viewport(); }
    QPoint viewPoint(const QPointF &scene) const { return view()->mapFromScene(scene); }
    // Drags the library's symbol in and lets go at the viewport point; the dropped item.
    VeItem *drop(const VeItem *symbol, const QPoint &pos);
    void trigger(const QString &text);
    // Triggers the action that opens a modal dialog; the user works it once it shows.
    void triggerDialog(const QString &text, const std::function<void(QDialog *)> &user);
    void clickAt(const QPoint &pos);
    // Runs the item properties command of the window on the item; the user fills the dialog.
    void addPage();
    void editProperties(VeItem *item, const std::function<void(VeItemPropertiesDialog *)> &user);
    // QUndoStack counts undone steps too, until a new command discards them, so compare counts
    // after a command and not after an undo.
    int undoCount() const { return document()->m_UndoStack->undoStack()->count(); }

    // Shared by the whole run, so tests that save use file names of their own.
    QTemporaryDir m_Dir;
    // Owns the symbols that the four pointers below refer to, and is kept from the first test to
    // the last.
    std::unique_ptr<VeDocument> m_Library;
    VeItem *m_Pump = nullptr;
    VeItem *m_Valve = nullptr;
    VeItem *m_Instrument = nullptr;
    VeItem *m_Pressure = nullptr;
    std::unique_ptr<VeMainWindow> m_Window;
};

void TestTags::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    // Comes before the first window is made and gives the run the temporary directory.
    WindowFixture::init(m_Dir);
    // The starter library as shipped: its symbols bring prefix, kind and attributes.
    m_Library.reset(new VeDocument(nullptr));
    QVERIFY2(m_Library->load(QStringLiteral(VELIN_SOURCE_DIR "/library/Fliessbild-Symbole.vln"), false, nullptr),
             qPrintable(m_Library->m_ErrorText));
    // Looks through all pages for the first symbol of each sort. The prefix alone does not decide,
    // the kind flag has to match as well; once a pointer is set, later matches are passed over.
    for (int i = 0; i < m_Library->count(); ++i) {
        for (VeItem *item : m_Library->at(i)->topLevelItems(Qt::AscendingOrder)) {
            const VeItemProps &props = item->m_Props;
            if (!m_Pump && props.name == QLatin1String("P") && (props.flags & VeItemProps::EquipmentSymbol))
                m_Pump = item;
            if (!m_Valve && props.name == QLatin1String("A") && (props.flags & VeItemProps::ValveSymbol))
                m_Valve = item;
            if (!m_Instrument && props.name == QLatin1String("TI") && (props.flags & VeItemProps::InstrumentSymbol))
                m_Instrument = item;
            if (!m_Pressure && props.name == QLatin1String("PI") && (props.flags & VeItemProps::InstrumentSymbol))
                m_Pressure = item;
        }
    }
    // Later tests use these pointers without a check, so the run stops here if one of them is
    // missing. When initTestCase() fails, QtTest runs none of the test functions.
    QVERIFY(m_Pump && m_Valve && m_Instrument && m_Pressure);
    QStringList names;
    for (const VeItemAttribute &attribute : m_Pump->m_Props.attributes)
        names << attribute.name;
    // The order counts as well as the names: tests reach Fördermedium as attribute 0 and
    // Förderstrom as attribute 1.
    QCOMPARE(names, QStringList({"Fördermedium", "Förderstrom", "Förderhöhe", "Leistung"}));
    names.clear();
    for (const VeItemAttribute &attribute : m_Valve->m_Props.attributes)
        names << attribute.name;
    QCOMPARE(names, QStringList({"DN", "PN", "Werkstoff"}));
}

void TestTags::init()
{
    m_Window = WindowFixture::makeWindow();
    // Tests click and drop at fixed viewport points, as far right as 650 and as far down as 600,
    // so the window needs room for them.
    m_Window->resize(1200, 900);
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    QVERIFY(view()->page() && view()->m_Editable);
}

void TestTags::cleanup()
{
    // The window is null if init() did not get that far. Otherwise the mark is cleared first, so
    // the window is taken down with a document that counts as unchanged.
    if (m_Window)
        document()->m_Modified = false;
    m_Window.reset();
}

// Plays a whole drag at one point and returns the topmost item of the page, which after a
// successful drop is the new symbol. If the drop were refused, that would be the item on top
// before, or null on an empty page.
VeItem *TestTags::drop(const VeItem *symbol, const QPoint &pos)
{
    QMimeData data;
    // The middle of the symbol serves as the pressed point, so the symbol comes to lie around
    // `pos` and not beside it.
    data.setData(VeSelectionExchange::mimeType(),
                 VeSelectionExchange::write(symbol->sceneShapeRect(false).center(), {const_cast<VeItem *>(symbol)},
                                            nullptr));
    QCursor::setPos(viewport()->mapToGlobal(pos));
    QDragEnterEvent enter(pos, ACTIONS, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    QDragMoveEvent move(pos, ACTIONS, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &move);
    QDropEvent dropEvent(pos, ACTIONS, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &dropEvent);
    // Lets the window do the work it has queued after the drop before the test looks at the
    // result.
    QCoreApplication::processEvents();
    const QList<VeItem *> items = view()->page()->topLevelItems(Qt::AscendingOrder);
    return items.isEmpty() ? nullptr : items.last();
}

// Finds a command by its menu text and runs it as a user would. A failed check leaves just this
// helper: the test is marked as failed, but its function goes on.
void TestTags::trigger(const QString &text)
{
    // The window refreshes its actions after the view's event; undo and redo name the step.
    QCoreApplication::processEvents();
    VeAction *action = nullptr;
    // The text matches in full or up to a colon, so "&Rückgängig" also finds the action when the
    // name of the step follows. The ampersand marks the shortcut key and is part of the text.
    for (VeAction *candidate : m_Window->findChildren<VeAction *>()) {
        if (!action && (candidate->text() == text || candidate->text().startsWith(text + QLatin1Char(':'))))
            action = candidate;
    }
    QVERIFY2(action, qPrintable(text));
    // trigger() on a disabled action does nothing and says nothing, so that case has to be caught
    // here.
    QVERIFY2(action->isEnabled(), qPrintable(text));
    action->trigger();
    QCoreApplication::processEvents();
}

// Also sets down what a paste or a duplicate has left hanging on the pointer.
void TestTags::clickAt(const QPoint &pos)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCoreApplication::processEvents();
}

// A modal dialog keeps control until it is closed, so the answer can't simply follow the trigger.
// A timer looks every 10 ms for the active modal widget and hands the dialog to `user` from within
// the dialog's own event loop.
void TestTags::triggerDialog(const QString &text, const std::function<void(QDialog *)> &user)
{
    bool ran = false;
    // The window opens the dialog from its event loop: the user answers once it shows.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || ran)
            return;
        // Set before `user` runs, since a message box opened in there spins the event loop again
        // and the answer must not start twice.
        ran = true;
        answer.stop();
        user(dialog);
        // A dialog that refused to accept, or a `user` that returned early from a failed check,
        // would otherwise stay open and hold up the test for good.
        if (dialog->isVisible())
            dialog->reject();
    });
    // The timer has to be running before the action is triggered, because trigger() may not return
    // until the dialog is closed.
    answer.start();
    trigger(text);
    // Covers a dialog that opens only after trigger() has returned, and fails if none shows up.
    QTRY_VERIFY(ran);
    QCoreApplication::processEvents();
}

void TestTags::editProperties(VeItem *item, const std::function<void(VeItemPropertiesDialog *)> &user)
{
    // The command works on the selection, so the item is selected first, and the window gets a
    // turn to enable the action.
    QVERIFY(view()->setSelection(item));
    QCoreApplication::processEvents();
    triggerDialog(QStringLiteral("&Eigenschaften von Element..."), [&](QDialog *dialog) {
        auto *properties = qobject_cast<VeItemPropertiesDialog *>(dialog);
        // Returns from the lambda alone; triggerDialog() then closes the wrong dialog.
        QVERIFY(properties);
        user(properties);
    });
}

// Accepts the dialog with its preset values. The new page must be the last one and be shown, since
// drop() works on the page in view.
void TestTags::addPage()
{
    triggerDialog(QStringLiteral("Neue Seite &hinzufügen"), [](QDialog *dialog) { dialog->accept(); });
    QCOMPARE(view()->page()->index(), document()->count() - 1);
}

void TestTags::dropsNumberTheirSeries()
{
    // Three pumps, two valves and two instruments: each prefix of equipment and valves counts from
    // 101 by itself, while TI and PI share one count and so get 101 and 102.
    QStringList tags;
    for (int i = 0; i < 3; ++i)
        tags << drop(m_Pump, QPoint(150 + 120 * i, 150))->m_Props.tag;
    for (int i = 0; i < 2; ++i)
        tags << drop(m_Valve, QPoint(150 + 120 * i, 350))->m_Props.tag;
    // Instruments count loops: one series whatever their letters.
    tags << drop(m_Instrument, QPoint(150, 500))->m_Props.tag << drop(m_Pressure, QPoint(300, 500))->m_Props.tag;
    QCOMPARE(tags, QStringList({"P-101", "P-102", "P-103", "A-101", "A-102", "TI-101", "PI-102"}));
    // Seven drops make seven steps; the numbering adds none of its own.
    QCOMPARE(undoCount(), 7);

    VeItem *pump = itemTagged(document(), QStringLiteral("P-102"));
    QVERIFY(pump);
    QCOMPARE(pump->m_Props.attributes, m_Pump->m_Props.attributes);
    QVERIFY(pump->m_Props.flags & VeItemProps::EquipmentSymbol);
    // The tag's text lies under the symbol, inside the area the item repaints.
    const QRectF label = pump->tagLabelRect();
    QVERIFY(!label.isEmpty());
    // Scene y grows downwards, so a top greater than the symbol's bottom means below it.
    QVERIFY(label.top() > pump->sceneShapeRect(false).bottom());
    QVERIFY(pump->sceneBoundingRect().contains(label));

    // Undo takes the last drop away, redo brings it back with its tag.
    trigger(QStringLiteral("&Rückgängig"));
    QVERIFY(!itemTagged(document(), QStringLiteral("PI-102")));
    trigger(QStringLiteral("&Wiederherstellen"));
    QVERIFY(itemTagged(document(), QStringLiteral("PI-102")));
}

// A DXF reader sees each tag as the page shows it: an upright text centred under its symbol.
void TestTags::tagsInDxf()
{
    // Both pumps are dropped at the same height, so their tags should differ in x.
    VeItem *first = drop(m_Pump, QPoint(150, 150));
    VeItem *second = drop(m_Pump, QPoint(400, 150));
    QVERIFY(first && second);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("tags"));
    DxfExporter exporter(true);
    QVERIFY(exporter.execute(name, document()));
    // Prints one line for each pump tag: text, horizontal and vertical alignment, x, y and
    // rotation. The prefix filter passes over other texts in the drawing.
    const QString script = QStringLiteral(
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "for e in doc.modelspace().query('TEXT'):\n"
        "    if e.dxf.text.startswith('P-'):\n"
        "        p = e.dxf.align_point\n"
        "        print('%s %d %d %.4f %.4f %.4f' % (e.dxf.text, e.dxf.halign, e.dxf.valign, p.x, p.y, e.dxf.rotation))\n");
    bool ok = false;
    bool missing = false;
    const QByteArray out = ExportFixtures::readWithEzdxf(script, name + QStringLiteral(".dxf"), &ok, &missing);
    // A machine without the Python module skips the test instead of failing it.
    if (missing)
        QSKIP("/usr/bin/python3 lacks ezdxf");
    QVERIFY2(ok, out.constData());
    QList<QByteArray> rows = out.trimmed().split('\n');
    // The order of the texts in the file is left open; sorted, P-101 comes before P-102.
    std::sort(rows.begin(), rows.end());
    // Empty output would still split into one row, so this has to hold before the rows are taken
    // apart.
    QCOMPARE(rows.size(), 2);
    const QList<QByteArray> a = rows.at(0).split(' ');
    const QList<QByteArray> b = rows.at(1).split(' ');
    // In DXF, horizontal alignment 1 is centred and vertical alignment 3 is top: the align point
    // is the middle of the text's upper edge, the same point that `anchor` takes from the label
    // below.
    QCOMPARE(a.mid(0, 3), QList<QByteArray>({"P-101", "1", "3"}));
    QCOMPARE(b.at(0), QByteArray("P-102"));
    QCOMPARE(a.at(5).toDouble(), 0.0);
    // The two tags stand as far apart as on the page, in mm with y up.
    const auto anchor = [](const VeItem *item) {
        const QRectF label = item->tagLabelRect();
        return QPointF(label.center().x(), label.top());
    };
    // Distances are compared instead of positions, so the test does not depend on where the
    // exporter puts its origin.
    const QPointF span = (anchor(second) - anchor(first)) / Ve::PIXEL_MM;
    QVERIFY2(qAbs(b.at(3).toDouble() - a.at(3).toDouble() - span.x()) < 0.01, out.constData());
    // The page's y grows downwards and the file's upwards, so the two y distances have opposite
    // signs and their sum must be near zero.
    QVERIFY2(qAbs(b.at(4).toDouble() - a.at(4).toDouble() + span.y()) < 0.01, out.constData());
}

// Paste and duplicate number their items anew, while cut and paste keeps the tag. In each case the
// item hangs on the pointer until clickAt() sets it down.
void TestTags::copiesAreNumberedAnew()
{
    VeItem *pump = drop(m_Pump, QPoint(200, 200));
    drop(m_Pump, QPoint(350, 200));
    QCOMPARE(pump->m_Props.tag, QStringLiteral("P-101"));

    QVERIFY(view()->setSelection(pump));
    trigger(QStringLiteral("&Kopieren"));
    trigger(QStringLiteral("&Einfügen"));
    clickAt(QPoint(200, 450));
    // The copy of P-101 becomes P-103, because P-102 is already taken by the second pump.
    QCOMPARE(tagsOf(document()), QStringList({"P-101", "P-102", "P-103"}));
    VeItem *copy = itemTagged(document(), QStringLiteral("P-103"));
    QCOMPARE(copy->m_Props.attributes, pump->m_Props.attributes);

    // Twice more: every copy gets the next number.
    trigger(QStringLiteral("&Einfügen"));
    clickAt(QPoint(350, 450));
    // The pasted copy may be selected now, so the original is selected again before it is
    // duplicated.
    QVERIFY(view()->setSelection(pump));
    trigger(QStringLiteral("&Duplizieren"));
    clickAt(QPoint(500, 450));
    QCOMPARE(tagsOf(document()), QStringList({"P-101", "P-102", "P-103", "P-104", "P-105"}));

    // Cut and paste moves the pump: it keeps its tag.
    VeItem *second = itemTagged(document(), QStringLiteral("P-102"));
    QVERIFY(view()->setSelection(second));
    trigger(QStringLiteral("Auss&chneiden"));
    trigger(QStringLiteral("&Einfügen"));
    clickAt(QPoint(650, 450));
    // The same five tags as before: had the cut pump been numbered as a copy, P-102 would be gone
    // and a P-106 there.
    QCOMPARE(tagsOf(document()), QStringList({"P-101", "P-102", "P-103", "P-104", "P-105"}));
}

void TestTags::deleteAndUndoKeepTagsAndAttributes()
{
    drop(m_Pump, QPoint(200, 200));
    VeItem *pump = drop(m_Pump, QPoint(350, 200));
    drop(m_Pump, QPoint(500, 200));
    // Changed in place, without an undo step, so the undos below have just the deletion and the
    // later drop to take back.
    pump->m_Props.attributes[1].value = QStringLiteral("12");
    const VeItemProps before = pump->m_Props;
    // Deleting may destroy the object, so the item is found again by its id in sm_Items and `pump`
    // is not used any more.
    const int id = pump->id();

    QVERIFY(view()->setSelection(pump));
    trigger(QStringLiteral("&Löschen"));
    QCOMPARE(tagsOf(document()), QStringList({"P-101", "P-103"}));
    // A new pump takes the next number, not the free one: only renumbering closes gaps.
    QCOMPARE(drop(m_Pump, QPoint(650, 200))->m_Props.tag, QStringLiteral("P-104"));
    // The first undo takes back the drop of P-104, the second one the deletion.
    trigger(QStringLiteral("&Rückgängig"));
    trigger(QStringLiteral("&Rückgängig"));
    VeItem *back = VeItem::sm_Items.value(id, nullptr);
    QVERIFY(back);
    // Compares all properties and not just the tag, so the attribute value typed above must have
    // come back too.
    QVERIFY(back->m_Props == before);
    trigger(QStringLiteral("&Wiederherstellen"));
    QVERIFY(!VeItem::sm_Items.value(id, nullptr));
    trigger(QStringLiteral("&Rückgängig"));
    QVERIFY(VeItem::sm_Items.value(id, nullptr)->m_Props == before);
}

void TestTags::createAndDeleteCommandsKeepProperties()
{
    // Every kind of item and a symbol's members: the commands give them back as they were.
    VePage *page = view()->page();
    auto *rect = new VeItemRoundRect(QSizeF(80, 40), 5);
    double z = 0;
    QPointF at(100, 100);
    QVERIFY(page->insertItem(rect, nullptr, z, &at, nullptr));
    // The properties are set before createCommand(), so that the command already finds them when
    // it records the item.
    rect->m_Props = fullProps();
    // createCommand() is called between enterView() and leaveView(), which tell it the view it
    // belongs to.
    VeItem::enterView(view());
    rect->createCommand();
    VeItem::leaveView(view());
    // Undo and redo may make new objects, so both items are followed by id from here on.
    const int id = rect->id();
    const VeItemProps props = rect->m_Props;

    VeItem *symbol = drop(m_Pump, QPoint(400, 300));
    // The pump symbol is a group, and its members have names of their own that must survive as
    // well.
    const auto *group = dynamic_cast<VeItemGroup *>(symbol);
    QVERIFY(group);
    QStringList memberNames;
    for (const VeItem *member : group->groupItems())
        memberNames << member->m_Props.name;
    QVERIFY(memberNames.contains(QStringLiteral("Anschluss")));
    const VeItemProps symbolProps = symbol->m_Props;
    const int symbolId = symbol->id();

    // Two undos take back the drop and then the rectangle; two redos bring them again in the
    // opposite order.
    trigger(QStringLiteral("&Rückgängig"));
    trigger(QStringLiteral("&Rückgängig"));
    QVERIFY(!VeItem::sm_Items.value(id, nullptr));
    trigger(QStringLiteral("&Wiederherstellen"));
    trigger(QStringLiteral("&Wiederherstellen"));
    QVERIFY(VeItem::sm_Items.value(id, nullptr)->m_Props == props);
    VeItem *again = VeItem::sm_Items.value(symbolId, nullptr);
    QVERIFY(again->m_Props == symbolProps);
    QStringList againNames;
    // The static cast relies on the check above that this symbol is a group.
    for (const VeItem *member : static_cast<VeItemGroup *>(again)->groupItems())
        againNames << member->m_Props.name;
    QCOMPARE(againNames, memberNames);

    view()->selectAll();
    trigger(QStringLiteral("&Löschen"));
    QVERIFY(!VeItem::sm_Items.value(id, nullptr));
    // One undo restores both items, as the deletion of the whole selection is a single step.
    trigger(QStringLiteral("&Rückgängig"));
    QVERIFY(VeItem::sm_Items.value(id, nullptr)->m_Props == props);
    QVERIFY(VeItem::sm_Items.value(symbolId, nullptr)->m_Props == symbolProps);
}

// Copies a group with one member outside of any page. The properties of the group and of the
// member must both arrive in the copy.
void TestTags::cloneKeepsProperties()
{
    auto *rect = new VeItemRoundRect(QSizeF(80, 40), 5);
    rect->m_Props = fullProps();
    auto *group = new VeItemGroup(0);
    // The group owns the rectangle from here on, so deleting the group at the end deletes both.
    // The copy belongs to the unique_ptr.
    rect->setParentItem(group);
    group->m_Props.tag = QStringLiteral("B-101");
    std::unique_ptr<VeItem> copy(group->clone(nullptr));
    QCOMPARE(copy->m_Props.tag, QStringLiteral("B-101"));
    const QList<VeItem *> members = static_cast<VeItemGroup *>(copy.get())->groupItems();
    QCOMPARE(members.size(), 1);
    QVERIFY(members.first()->m_Props == fullProps());
    delete group;
}

void TestTags::dialogEditsTagAndAttributes()
{
    VeItem *pump = drop(m_Pump, QPoint(200, 200));
    const VeItemProps before = pump->m_Props;
    // Taken after the drop, so that the edit is measured by itself.
    const int steps = undoCount();
    editProperties(pump, [](VeItemPropertiesDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("tagEdit"))->setText(QStringLiteral("P-501"));
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("attributesTable"));
        // Row 1 is Förderstrom, column 1 its value. It has to be filled before row 0 is removed,
        // because afterwards it has moved up to row 0.
        table->item(1, 1)->setText(QStringLiteral("30"));
        table->setCurrentCell(0, 0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("removeAttributeButton")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("addAttributeButton")), Qt::LeftButton);
        // A new attribute goes to the end of the table, wherever the current row is.
        const int row = table->rowCount() - 1;
        table->item(row, 0)->setText(QStringLiteral("Baujahr"));
        table->item(row, 1)->setText(QStringLiteral("2026"));
        dialog->accept();
    });
    // A tag, a changed value, a removed row and an added row together are one step.
    QCOMPARE(undoCount(), steps + 1);
    QCOMPARE(pump->m_Props.tag, QStringLiteral("P-501"));
    // Förderhöhe and Leistung stay although they have no value: they already belonged to the pump.
    // The unit of Förderstrom is kept, since just its value was typed.
    const VeItemAttributes expected = {{"Förderstrom", "30", "m³/h"}, {"Förderhöhe", "", "m"},
                                       {"Leistung", "", "kW"}, {"Baujahr", "2026", ""}};
    QCOMPARE(pump->m_Props.attributes, expected);
    const VeItemProps after = pump->m_Props;

    trigger(QStringLiteral("&Rückgängig"));
    // A change of properties works on the item in place, so `pump` stays valid through undo and
    // redo.
    QVERIFY(pump->m_Props == before);
    trigger(QStringLiteral("&Wiederherstellen"));
    QVERIFY(pump->m_Props == after);
    // The next drop counts on from the typed number.
    QCOMPARE(drop(m_Pump, QPoint(400, 200))->m_Props.tag, QStringLiteral("P-502"));
}

void TestTags::dialogRefuses_data()
{
    // An empty tag or attribute means that the test leaves that field alone.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicate") << "P-101" << QString()
                               << "Das Kennzeichen „P-101“ ist schon vergeben: Kreiselpumpe (Pumpe allgemein) auf "
                                  "Seite „Seite 1“.";
    // 201 characters is the shortest text beyond the limit of 200.
    QTest::newRow("long tag") << QString(201, QLatin1Char('X')) << QString()
                              << "Das Kennzeichen ist länger als 200 Zeichen.";
    QTest::newRow("long value") << QString() << QString(201, QLatin1Char('x'))
                                << "Das Attribut in Zeile 1 ist länger als 200 Zeichen.";
}

void TestTags::dialogRefuses()
{
    QFETCH(QString, tag);
    QFETCH(QString, attribute);
    QFETCH(QString, message);
    // The first pump holds P-101, which the duplicate row then tries to give to the second one.
    drop(m_Pump, QPoint(200, 200));
    VeItem *pump = drop(m_Pump, QPoint(400, 200));
    const VeItemProps before = pump->m_Props;
    const int steps = undoCount();
    // Stands ready before the dialog opens, as the refusal comes up inside accept().
    MessageBoxResponder boxes;
    bool stayedOpen = false;
    editProperties(pump, [&](VeItemPropertiesDialog *dialog) {
        if (!tag.isEmpty())
            dialog->findChild<QLineEdit *>(QStringLiteral("tagEdit"))->setText(tag);
        if (!attribute.isEmpty())
            dialog->findChild<QTableWidget *>(QStringLiteral("attributesTable"))->item(0, 1)->setText(attribute);
        dialog->accept();
        // Has to be read in here: once this function returns, triggerDialog() closes a dialog that
        // is still open.
        stayedOpen = dialog->isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().text, message);
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    // A refused edit changes nothing and leaves no step behind.
    QVERIFY(pump->m_Props == before);
    QCOMPARE(undoCount(), steps);
}

void TestTags::lineIsOfferedLineAttributes()
{
    VePage *page = view()->page();
    // A straight open path. It is put on the page and recorded by hand, as there is no library
    // symbol for it.
    QPainterPath path(QPointF(0, 0));
    path.lineTo(200, 0);
    VeItem *line = VeItem::sm_NewPathItem(path, false);
    double z = 0;
    QPointF at(100, 100);
    QVERIFY(page->insertItem(line, nullptr, z, &at, nullptr));
    VeItem::enterView(view());
    line->createCommand();
    VeItem::leaveView(view());

    // Left empty, the offered rows leave the line as it was.
    editProperties(line, [](VeItemPropertiesDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("attributesTable"));
        // The line has no attributes yet, so these four rows are merely offered.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Leitungsnummer"));
        dialog->accept();
    });
    QVERIFY(line->m_Props.attributes.isEmpty());

    editProperties(line, [](VeItemPropertiesDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("attributesTable"));
        // Filled from the bottom up on purpose: the result follows the rows of the table, not the
        // order of typing. The two rows left empty are not stored.
        table->item(2, 1)->setText(QStringLiteral("KW-1001"));
        table->item(0, 1)->setText(QStringLiteral("50"));
        dialog->accept();
    });
    const VeItemAttributes expected = {{"Nennweite DN", "50", ""}, {"Leitungsnummer", "KW-1001", ""}};
    QCOMPARE(line->m_Props.attributes, expected);
}

void TestTags::renumberClosesGapsInPageOrder()
{
    // Placed out of order: the renumbering goes by place, top to bottom, left to right.
    VeItem *right = drop(m_Pump, QPoint(500, 200));
    VeItem *left = drop(m_Pump, QPoint(200, 200));
    VeItem *gone = drop(m_Pump, QPoint(350, 400));
    VeItem *below = drop(m_Pump, QPoint(200, 600));
    VeItem *valve = drop(m_Valve, QPoint(650, 400));
    QVERIFY(view()->setSelection(gone));
    trigger(QStringLiteral("&Löschen"));
    addPage();
    VeItem *later = drop(m_Pump, QPoint(200, 200));
    // The count runs on across pages, and the gap at P-103 is not filled.
    QCOMPARE(later->m_Props.tag, QStringLiteral("P-105"));
    const int steps = undoCount();

    trigger(QStringLiteral("Kennzeichen &neu nummerieren"));
    QCOMPARE(undoCount(), steps + 1);
    // On the first page `left` and `right` share the upper row, so `left` becomes 101, `right` 102
    // and `below` 103. The second page follows with 104.
    QCOMPARE(left->m_Props.tag, QStringLiteral("P-101"));
    QCOMPARE(right->m_Props.tag, QStringLiteral("P-102"));
    QCOMPARE(below->m_Props.tag, QStringLiteral("P-103"));
    QCOMPARE(later->m_Props.tag, QStringLiteral("P-104"));
    // Valves are a series of their own, so the pumps' gap does not touch them.
    QCOMPARE(valve->m_Props.tag, QStringLiteral("A-101"));

    // The renumbering is one step, so a single undo gives all items their old tags back.
    trigger(QStringLiteral("&Rückgängig"));
    QCOMPARE(left->m_Props.tag, QStringLiteral("P-102"));
    QCOMPARE(right->m_Props.tag, QStringLiteral("P-101"));
    QCOMPARE(below->m_Props.tag, QStringLiteral("P-104"));
    QCOMPARE(later->m_Props.tag, QStringLiteral("P-105"));
}

void TestTags::schemePerPage()
{
    // Works on a copy and hands it over as a whole, which keeps the other document properties as
    // they are.
    VeDocumentProperties properties = document()->m_Properties;
    properties.tagScheme.separator = QStringLiteral(" ");
    // Two digits with the first number 1 give "01"; the blank as separator makes it "P 01".
    properties.tagScheme.firstNumber = 1;
    properties.tagScheme.digits = 2;
    properties.tagScheme.perPage = true;
    document()->setDocumentProperties(properties);
    QCOMPARE(drop(m_Pump, QPoint(200, 200))->m_Props.tag, QStringLiteral("P 01"));
    QCOMPARE(drop(m_Pump, QPoint(400, 200))->m_Props.tag, QStringLiteral("P 02"));
    addPage();
    // Each page has its own number range: the second one starts at 11, not at 03 after the two
    // pumps before it.
    QCOMPARE(drop(m_Pump, QPoint(200, 200))->m_Props.tag, QStringLiteral("P 11"));

    // The scheme goes with the drawing; the default one writes nothing.
    const QString path = m_Dir.filePath(QStringLiteral("scheme.vln"));
    QVERIFY(document()->save(path, false, nullptr));
    QVERIFY(readAll(path).contains("<tagScheme s=\" \" firstNumber=\"1\" digits=\"2\" perPage=\"1\"/>"));
    VeDocument reopened(nullptr);
    QVERIFY(reopened.load(path, false, nullptr));
    // The example above has a blank as separator, so this also shows that the blank survives
    // reading the file.
    QVERIFY(reopened.m_Properties.tagScheme == properties.tagScheme);
    QVERIFY(VeTagScheme().isDefault());
}

void TestTags::schemeInDocumentProperties()
{
    VeItem *early = drop(m_Pump, QPoint(150, 300));
    QCOMPARE(early->m_Props.tag, QStringLiteral("P-101"));
    triggerDialog(QStringLiteral("&Eigenschaften von Dokument..."), [](QDialog *dialog) {
        auto *separator = dialog->findChild<QLineEdit *>(QStringLiteral("tagSeparatorEdit"));
        auto *first = dialog->findChild<QSpinBox *>(QStringLiteral("tagFirstNumberSpin"));
        auto *digits = dialog->findChild<QSpinBox *>(QStringLiteral("tagDigitsSpin"));
        // The fields are found by object name; a missing one ends the function here, and
        // triggerDialog() then closes the dialog.
        QVERIFY(separator && first && digits);
        QCOMPARE(separator->text(), QStringLiteral("-"));
        QCOMPARE(first->value(), 101);
        QCOMPARE(digits->value(), 3);
        QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("tagPerPageCheck"))->isChecked());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("tagExampleInfo"))->text(), QStringLiteral("P-101"));
        separator->setText(QStringLiteral("/"));
        first->setValue(1);
        digits->setValue(4);
        // The example follows the fields at once, before the dialog is accepted: separator "/",
        // number 1 and four digits give P/0001.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("tagExampleInfo"))->text(), QStringLiteral("P/0001"));
        dialog->accept();
    });
    QCOMPARE(document()->m_Properties.tagScheme.separator, QStringLiteral("/"));
    // The pump of the earlier scheme still counts in the series.
    VeItem *later = drop(m_Pump, QPoint(300, 300));
    // The number 101 of the old tag counts on to 102, written in the new form with four digits.
    QCOMPARE(later->m_Props.tag, QStringLiteral("P/0102"));
    // Renumbering gives the tags of the earlier scheme the new form.
    trigger(QStringLiteral("Kennzeichen &neu nummerieren"));
    // Renumbering starts from the scheme's first number, now 1, so 101 and 102 become 0001 and
    // 0002.
    QCOMPARE(tagsOf(document()), QStringList({"P/0001", "P/0002"}));
}

void TestTags::saveAndReopenByteForByte()
{
    VeItem *pump = drop(m_Pump, QPoint(200, 200));
    drop(m_Valve, QPoint(400, 200));
    // The characters that XML has to escape, and an umlaut, must come through saving and loading
    // unchanged.
    pump->m_Props.attributes[0].value = QStringLiteral("Säure <30 %> & \"Lauge\"");
    // A tag text placed by hand, with a negative coordinate, is written as well.
    pump->m_Props.tagPlaced = true;
    pump->m_Props.tagPos = QPointF(-20, 36);
    const QString first = m_Dir.filePath(QStringLiteral("first.vln"));
    const QString second = m_Dir.filePath(QStringLiteral("second.vln"));
    QVERIFY(document()->save(first, false, nullptr));

    VeDocument reopened(nullptr);
    QVERIFY(reopened.load(first, false, nullptr));
    QCOMPARE(tagsOf(&reopened), QStringList({"A-101", "P-101"}));
    QVERIFY(itemTagged(&reopened, QStringLiteral("P-101"))->m_Props == pump->m_Props);
    QVERIFY(reopened.save(second, false, nullptr));
    // Each save counts the drawing's version up, and connection keys are the ids of this run;
    // the rest is the same to the byte.
    const auto normal = [](QByteArray bytes) {
        bytes.replace("<document version=\"2\"", "<document version=\"1\"");
        return QString::fromUtf8(bytes).replace(QRegularExpression(QStringLiteral("key=\"\\d+\"")), QString());
    };
    QCOMPARE(normal(readAll(second)), normal(readAll(first)));
}

void TestTags::longTextsFromFileAreCut()
{
    VeDocument drawing(nullptr);
    auto *rect = new VeItemRoundRect(QSizeF(80, 40), 5);
    double z = 0;
    QPointF at(10, 10);
    QVERIFY(drawing.at(0)->insertItem(rect, nullptr, z, &at, nullptr));
    // An umlaut takes two bytes in UTF-8. Cutting after 200 bytes would leave 100 characters, so
    // the test shows that the limit counts characters.
    const QString longText(250, QChar(0x00FC));
    // Set directly, past the dialog's check, so that the file really holds texts that are too
    // long.
    rect->m_Props.tag = longText;
    rect->m_Props.attributes = {{longText, longText, longText}};
    const QString path = m_Dir.filePath(QStringLiteral("long.vln"));
    QVERIFY(drawing.save(path, false, nullptr));

    // ignoreMessage() also demands its message: the test fails if the warning does not come. The
    // patterns have to be set up before the load that gives rise to them.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^tag longer than 200 characters"));
    for (const char *what : {"name", "value", "unit"})
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^attribute %1 longer").arg(what)));
    VeDocument reopened(nullptr);
    QVERIFY(reopened.load(path, false, nullptr));
    const VeItem *item = reopened.at(0)->topLevelItems(Qt::AscendingOrder).first();
    // The first 200 of the 250 characters stay and the item is kept.
    QCOMPARE(item->m_Props.tag, longText.left(200));
    QCOMPARE(item->m_Props.attributes.first().unit, longText.left(200));
}

void TestTags::duplicateTagsFromFileAreKept()
{
    drop(m_Pump, QPoint(200, 200));
    // The drop itself gives P-102, which is then overwritten to get two items with the same tag,
    // something the dialog would refuse.
    drop(m_Pump, QPoint(400, 200))->m_Props.tag = QStringLiteral("P-101");
    const QString path = m_Dir.filePath(QStringLiteral("twice.vln"));
    QVERIFY(document()->save(path, false, nullptr));
    VeDocument reopened(nullptr);
    QVERIFY(reopened.load(path, false, nullptr));
    // Loading leaves both tags alone and does not number one of them anew.
    QCOMPARE(tagsOf(&reopened), QStringList({"P-101", "P-101"}));
}

void TestTags::toolTipShowsTagAndAttributes()
{
    VeItem *pump = drop(m_Pump, QPoint(300, 300));
    // The other attributes get no value here, and the expected text has no line for them.
    pump->m_Props.attributes[1].value = QStringLiteral("12");
    const QPoint centre = viewPoint(pump->sceneShapeRect(false).center());
    // The event is sent directly, which spares waiting for the pointer to rest.
    QHelpEvent help(QEvent::ToolTip, centre, viewport()->mapToGlobal(centre));
    QApplication::sendEvent(viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Kreiselpumpe (Pumpe allgemein)\nKennzeichen: P-101\n"
                                                  "Förderstrom: 12 m³/h"));
    // The tip is global to the application and would otherwise still be there for the next test.
    QToolTip::hideText();
}

void TestTags::tagTextIsDraggedAndTurnsUpright()
{
    VeItem *pump = drop(m_Pump, QPoint(300, 300));
    const QRectF label = pump->tagLabelRect();
    // Pressing on the label, and not on the symbol, is what makes this a drag of the text alone.
    const QPoint from = viewPoint(label.center());
    const QPoint to = from + QPoint(60, 30);
    const int steps = undoCount();
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that it reports the left button as held during the move.
    QMouseEvent move(QEvent::MouseMove, to, viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &move);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();

    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(pump->m_Props.tagPlaced);
    const QPointF moved = pump->tagLabelRect().center() - label.center();
    // Both points are whole pixels mapped back to the scene, so rounding in viewPoint() does not
    // spoil the expected distance.
    const QPointF expected = view()->mapToScene(to) - view()->mapToScene(from);
    QVERIFY(qAbs(moved.x() - expected.x()) < 0.5 && qAbs(moved.y() - expected.y()) < 0.5);
    // Outside of its bounding rectangle an item isn't repainted, so the rectangle has to grow with
    // the moved text.
    QVERIFY(pump->sceneBoundingRect().contains(pump->tagLabelRect()));
    QVERIFY(pump->isSelected());

    // Turned a quarter, the text goes round with the item and stays upright and readable.
    const QSizeF size = pump->tagLabelRect().size();
    const QPointF before = pump->mapToScene(pump->tagAnchor());
    // Turned directly and without an undo step, so the undo at the end takes back the drag.
    pump->setTransform(pump->transform() * QTransform().rotate(90));
    const QRectF turned = pump->tagLabelRect();
    const QPointF anchor = pump->mapToScene(pump->tagAnchor());
    QVERIFY(QLineF(anchor, before).length() > 10);
    // Width and height are not swapped, which shows that the text did not turn with the item.
    QCOMPARE(turned.size(), size);
    // The anchor is the middle of the label's upper edge, before the turn as well as after it.
    QVERIFY(QLineF(QPointF(turned.center().x(), turned.top()), anchor).length() < 1e-6);
    QVERIFY(pump->sceneBoundingRect().contains(turned));

    trigger(QStringLiteral("&Rückgängig"));
    QVERIFY(!pump->m_Props.tagPlaced);
}

void TestTags::tagIsEditedInPlace()
{
    drop(m_Pump, QPoint(200, 300));
    VeItem *pump = drop(m_Pump, QPoint(400, 300));
    const int steps = undoCount();
    const QPoint at = viewPoint(pump->tagLabelRect().center());
    // A double click on the tag's text opens an editor as a child of the viewport, filled with the
    // current tag.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, at);
    auto *editor = viewport()->findChild<VeTagEditor *>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("P-102"));

    // Another pump's tag is refused with its name; the line stays for the user to mend.
    MessageBoxResponder boxes;
    editor->setText(QStringLiteral("P-101"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.boxes().first().text.startsWith(QStringLiteral("Das Kennzeichen „P-101“ ist schon vergeben")));
    QCOMPARE(pump->m_Props.tag, QStringLiteral("P-102"));
    // The same object as before: the refusal has neither closed nor replaced the editor.
    QVERIFY(viewport()->findChild<VeTagEditor *>() == editor);

    editor->setText(QStringLiteral("P-230"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(pump->m_Props.tag, QStringLiteral("P-230"));
    QCOMPARE(undoCount(), steps + 1);
    // The editor may be deleted a little later, from the event loop. It must be gone before the
    // next search, which could find the old one otherwise.
    QTRY_VERIFY(!viewport()->findChild<VeTagEditor *>());

    // Escape gives the edit up.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(pump->tagLabelRect().center()));
    editor = viewport()->findChild<VeTagEditor *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("X"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(pump->m_Props.tag, QStringLiteral("P-230"));
    // Still the one step from P-230; giving up adds none.
    QCOMPARE(undoCount(), steps + 1);
}

// Written out in place of QTEST_MAIN, because the windows under test run with VeApplication, which
// has to exist before anything else. The return value of qExec() is zero when no test failed.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestTags test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tags.moc"
