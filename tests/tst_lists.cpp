// The drawing's lists (Extras → Listen...) through the shown window: the tabs with their tags,
// attributes and pages, sorting, the double click that shows an item, and the CSV and HTML
// exports read back by other programs.
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "OrdinaryUser.h"
#include "TagFixture.h"
#include "WindowProbes.h"
#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "dialogs/VeItemListModel.h"
#include "dialogs/VeListsDialog.h"
#include "files/VeTableFile.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QMessageBox>
#include <QTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowProbes;
using TagFixture::addPipe;
using TagFixture::addSymbol;

namespace {

// Builds a small plant in a shown window, opens the lists dialog through its menu action, and
// compares what the tables show, select and export with expected rows written out in the tests.
// The data flows from symbols and pipes on two pages into one model for each kind of list, and
// from there into the views and exported files. Helpers that open or export return null on
// failure, so a slot verifies the result before going on. This pump name carries a separator, an
// umlaut and quotes, so that an export which fails to quote or encode them is noticed.
const QString PUMP_NAME = QStringLiteral("Kreiselpumpe; Süd \"groß\"");

// An attribute is name, value and unit. The lists make a column of the name and join value and
// unit with a space, so flow "12" is expected as "12 m³/h"; with an empty unit the value stands
// alone.
VeItemAttributes pumpAttributes(const QString &medium, const QString &flow)
{
    return {{QStringLiteral("Fördermedium"), medium, QString()}, {QStringLiteral("Förderstrom"), flow, QStringLiteral("m³/h")}};
}

// Rows of a table as a CSV reader reads them, through Python's csv module.
QList<QStringList> readCsv(const QString &path, QString *error)
{
    // The path goes in as an argument instead of into the script text, so it needs no quoting.
    // "utf-8-sig" swallows the byte order mark, which would otherwise stick to the first header,
    // and newline='' leaves line breaks inside quoted fields to the csv module.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n"),
                  path});
    QList<QStringList> rows;
    // A reader that does not finish within 30 seconds or ends with an error yields no rows; the
    // error then holds what Python wrote to its error output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        *error = QString::fromUtf8(python.readAllStandardError());
        return rows;
    }
    // Python prints one JSON array of rows, each an array of strings, so empty fields keep their
    // place and the rows compare directly with shownRows().
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// The header and rows as the model shows them.
QList<QStringList> shownRows(const VeItemListModel &model)
{
    // The header comes first because a CSV reader returns it as an ordinary first row; both lists
    // then line up without an offset.
    QList<QStringList> rows{model.list().headers()};
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.list().texts(model.row(row));
    return rows;
}

} // namespace

// The slots share their helpers but not a drawing: each starts from one without symbols of its
// own. The sorting test depends on this, since it expects exactly the four tags it adds.
class TestLists : public WindowTestCase
{
    Q_OBJECT

private:
    // Set anew by each buildPlant() and pointing into the window's drawing, which holds the pages
    // and items; the tests do not delete them.
    VePage *m_First = nullptr;
    VePage *m_Second = nullptr;
    VeItemGroup *m_SecondPump = nullptr;
    // In order of flow: pump to valve, valve to P-102, P-102 to vessel. The first two form one
    // line, the third is a line of its own.
    QList<VeItemPolygon *> m_Pipes;

    // Three pumps and a vessel, two valves, an instrument, pipes through a valve, and on
    // the second page a pump whose tag repeats one of the first page.
    void buildPlant()
    {
        m_Window->show();
        // On failure QVERIFY returns from this helper only, which is why it is void and hands its
        // results over in fields.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        m_First = document()->at(0);
        m_Second = static_cast<VePage *>(document()->add(0));
        // The order of insertion matters: it is the order of the expected rows, and the
        // attributes' first appearance gives the order of the columns. This pump brings
        // Fördermedium and Förderstrom, P-102 later adds Leistung.
        VeItemGroup *pump = addSymbol(m_First, {100, 100}, VeItemProps::EquipmentSymbol, QStringLiteral("P-101"),
                                      pumpAttributes(QStringLiteral("Kühlwasser"), QStringLiteral("12")), PUMP_NAME);
        VeItemGroup *valve = addSymbol(m_First, {250, 100}, VeItemProps::ValveSymbol, QStringLiteral("V-201"),
                                       {{QStringLiteral("DN"), QStringLiteral("50"), QString()}});
        VeItemGroup *second = addSymbol(m_First, {400, 100}, VeItemProps::EquipmentSymbol, QStringLiteral("P-102"),
                                        {{QStringLiteral("Leistung"), QStringLiteral("5,5"), QStringLiteral("kW")}});
        VeItemGroup *vessel = addSymbol(m_First, {550, 100}, VeItemProps::EquipmentSymbol, QStringLiteral("B-201"),
                                        {}, QStringLiteral("Behälter"));
        addSymbol(m_First, {250, 200}, VeItemProps::InstrumentSymbol, QStringLiteral("FIC-301"));
        m_Pipes = {addPipe(m_First, pump, 1, valve, 0,
                           {{QStringLiteral("Leitungsnummer"), QStringLiteral("50-KW-001"), QString()},
                            {QStringLiteral("Nennweite DN"), QStringLiteral("50"), QString()}}),
                   addPipe(m_First, valve, 1, second, 0),
                   addPipe(m_First, second, 1, vessel, 0,
                           {{QStringLiteral("Leitungsnummer"), QStringLiteral("50-KW-002"), QString()}})};
        // A stroke of the drawing glued to nothing is no pipe.
        TagFixture::addStroke(m_First, {100, 300}, {300, 300});
        m_SecondPump = addSymbol(m_Second, {100, 100}, VeItemProps::EquipmentSymbol, QStringLiteral("P-101"),
                                 pumpAttributes(QStringLiteral("Öl"), QStringLiteral("3")));
        addSymbol(m_Second, {250, 100}, VeItemProps::ValveSymbol, QStringLiteral("V-202"));
        m_Window->updateUi();
    }

    // Gives null when the action is missing or disabled, or when no dialog becomes visible within
    // five seconds.
    VeListsDialog *openLists()
    {
        VeAction *lists = findAction(*m_Window, QStringLiteral("&Listen..."));
        if (!lists || !lists->isEnabled())
            return nullptr;
        lists->trigger();
        VeListsDialog *dialog = nullptr;
        // The condition also stores the dialog it finds. A dialog found but still hidden at the
        // end counts as not opened.
        const bool shown =
            QTest::qWaitFor([&] { return (dialog = m_Window->findChild<VeListsDialog *>()) && dialog->isVisible(); }, 5000);
        return shown ? dialog : nullptr;
    }

    // The plant's lists exported through the button into the test folder, the file dialog
    // answered with the name.
    VeListsDialog *exportPlant(const char *button, const QString &name)
    {
        buildPlant();
        VeListsDialog *dialog = openLists();
        if (!dialog)
            return nullptr;
        // The responder has to exist before the click, because a modal file dialog would hold up
        // the code after it.
        FileDialogResponder files({FileDialogResponder::choose(path(name))});
        QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        // Anything but exactly one file dialog counts as a failed export. The dialog is returned
        // so that a test can compare the file with the rows still shown.
        return files.dialogs().size() == 1 ? dialog : nullptr;
    }

    static void doubleClickRow(QTableView *table, int row)
    {
        // visualRect() gives viewport coordinates, so the clicks go to the viewport and not to the
        // table. The row has to be in view for its cell to be hit.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        // As the toolkit delivers a double click: a click, then the second press as a double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

private slots:
    void tabsShowTagsAttributesAndPages()
    {
        buildPlant();
        VeListsDialog *dialog = openLists();
        QVERIFY(dialog);
        const QString first = m_First->name();
        const QString second = m_Second->name();

        const VeItemListModel *equipment = dialog->model(VeItemList::Equipment);
        // Tag and name lead, the page ends the row, and between them stands every attribute any of
        // the rows has; a row without it shows an empty field.
        QCOMPARE(shownRows(*equipment),
                 (QList<QStringList>{
                     {"Kennzeichen", "Name", "Fördermedium", "Förderstrom", "Leistung", "Seite"},
                     {"P-101", PUMP_NAME, "Kühlwasser", "12 m³/h", "", first},
                     {"P-102", "", "", "", "5,5 kW", first},
                     {"B-201", "Behälter", "", "", "", first},
                     {"P-101", "", "Öl", "3 m³/h", "", second},
                 }));
        // The repeated tag is marked in both rows, and only there.
        QList<bool> marked;
        // P-101 stands in rows 0 and 3, on different pages, so tags are compared across the whole
        // drawing and not page by page.
        for (int row = 0; row < equipment->rowCount(); ++row)
            marked << equipment->index(row, 0).data(VeItemListModel::DuplicateRole).toBool();
        QCOMPARE(marked, (QList<bool>{true, false, false, true}));
        QCOMPARE(equipment->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Kennzeichen mehrfach vergeben"));

        QCOMPARE(shownRows(*dialog->model(VeItemList::Valves)),
                 (QList<QStringList>{{"Kennzeichen", "Name", "DN", "Seite"}, {"V-201", "", "50", first}, {"V-202", "", "", second}}));
        QCOMPARE(shownRows(*dialog->model(VeItemList::Instruments)),
                 (QList<QStringList>{{"Kennzeichen", "Name", "Seite"}, {"FIC-301", "", first}}));
        // The pipes on both sides of the valve are one line; the pump ends it.
        const VeItemListModel *lines = dialog->model(VeItemList::Lines);
        // The first line takes its number and its "50" from the first pipe and gets a single row,
        // although it consists of two pipes.
        QCOMPARE(shownRows(*lines), (QList<QStringList>{{"Leitungsnummer", "Name", "Nennweite DN", "Seite"},
                                                        {"50-KW-001", "", "50", first},
                                                        {"50-KW-002", "", "", first}}));
        QCOMPARE(lines->row(0).itemIds, (QList<int>{m_Pipes.at(0)->id(), m_Pipes.at(1)->id()}));
        // The kind serves as the tab's index, here and in setCurrentIndex(), so the tabs must
        // stand in the order of the enumeration. The number in brackets is that of the rows.
        QCOMPARE(dialog->findChild<QTabWidget *>()->tabText(VeItemList::Equipment), QStringLiteral("Apparate (4)"));
    }

    void doubleClickShowsTheItemOnItsPage()
    {
        buildPlant();
        VeListsDialog *dialog = openLists();
        QVERIFY(dialog);
        QTableView *table = dialog->view(VeItemList::Equipment);
        // Row 3 is the P-101 of the second page. Its twin on the first page has the same tag, so
        // an item looked up by tag alone could be the wrong one.
        doubleClickRow(table, 3);
        QTRY_COMPARE(view()->page(), m_Second);
        QCOMPARE(view()->m_Selection, (QList<VeItem *>{m_SecondPump}));
        // The view's visible area in scene coordinates; containing the whole pump shows that the
        // view was moved to it, not only the page changed.
        const QRectF shown = view()->mapToScene(view()->viewport()->rect()).boundingRect();
        QVERIFY(shown.contains(m_SecondPump->sceneBoundingRect()));

        // A line selects its run of pipes.
        dialog->findChild<QTabWidget *>()->setCurrentIndex(VeItemList::Lines);
        doubleClickRow(dialog->view(VeItemList::Lines), 0);
        QTRY_COMPARE(view()->page(), m_First);
        // The size rules out the third pipe, and the two checks below leave the order of the
        // selection open.
        QCOMPARE(view()->m_Selection.size(), 2);
        QVERIFY(view()->m_Selection.contains(m_Pipes.at(0)));
        QVERIFY(view()->m_Selection.contains(m_Pipes.at(1)));
    }

    // Open lists follow the drawing that takes the window's place.
    void listsFollowANewDrawing()
    {
        buildPlant();
        VeListsDialog *dialog = openLists();
        QVERIFY(dialog);
        QCOMPARE(dialog->model(VeItemList::Equipment)->rowCount(), 4);
        // The plant was never saved, so a question about it is answered with "No" and the new
        // drawing takes its place.
        MessageBoxResponder boxes({QMessageBox::No});
        m_Window->fileNew();
        QVERIFY(dialog->isVisible());
        // The dialog from before is still the one asked, so its own models must have been emptied,
        // for every kind and not just the tab in front.
        for (int kind = 0; kind < VeItemList::KindCount; ++kind)
            QCOMPARE(dialog->model(VeItemList::Kind(kind))->rowCount(), 0);
    }

    void headerSortsTagsInTheirNaturalOrder()
    {
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        VePage *page = document()->at(0);
        int x = 100;
        // x grows before use, so the symbols stand at 160, 220, 280 and 340. The tags are
        // deliberately unsorted and mixed in case.
        for (const char *tag : {"P-100", "P-9", "p-10", "P-2"})
            addSymbol(page, QPointF(x += 60, 100), VeItemProps::EquipmentSymbol, QString::fromLatin1(tag));
        VeListsDialog *dialog = openLists();
        QVERIFY(dialog);
        QTableView *table = dialog->view(VeItemList::Equipment);
        // Reads through the view's own model, so that it sees the order on screen after sorting.
        const auto tags = [table] {
            QStringList shown;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                shown << table->model()->index(row, 0).data().toString();
            return shown;
        };
        QCOMPARE(tags(), (QStringList{"P-100", "P-9", "p-10", "P-2"}));
        QHeaderView *header = table->horizontalHeader();
        // The middle of the first section, away from its edges, where a press would start resizing
        // the column instead of sorting.
        const QPoint tagHeader(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, tagHeader);
        // The numbers count as numbers and case is ignored: 2, 9, 10, 100. A plain comparison of
        // text would put P-100 before P-2 and p-10 last.
        QCOMPARE(tags(), (QStringList{"P-2", "P-9", "p-10", "P-100"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, tagHeader);
        QCOMPARE(tags(), (QStringList{"P-100", "p-10", "P-9", "P-2"}));
    }

    // The export read back by a CSV reader holds the rows shown, umlauts, separators and quotes.
    void csvExportReadBack()
    {
        VeListsDialog *dialog = exportPlant("csvButton", QStringLiteral("Apparate.csv"));
        QVERIFY(dialog);
        const QString target = path(QStringLiteral("Apparate.csv"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Checked on the raw bytes, since the CSV reader below drops the mark without a word.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("Kühlwasser;12 m³/h"));

        // Skipped only here, so that the checks of the bytes run on machines without Python too.
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("/usr/bin/python3 is missing: the CSV is not read back");
        QString error;
        const QList<QStringList> rows = readCsv(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // This holds only while no text of the plant starts like a formula: csvField() puts an
        // apostrophe before such a text, and it would read back changed.
        QCOMPARE(rows, shownRows(*dialog->model(VeItemList::Equipment)));
    }

    // Where the machine has an office suite, it opens the export with its umlauts.
    void csvExportOpenedByOffice()
    {
        QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty())
            office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty())
            QSKIP("No libreoffice on this machine");
        QVERIFY(exportPlant("csvButton", QStringLiteral("Apparate.csv")));
        const QString target = path(QStringLiteral("Apparate.csv"));
        // Read as the German office reads it (";", UTF-8) and written again as ",", UTF-8.
        const QString out = path(QStringLiteral("office"));
        QProcess convert;
        // 59 and 44 are the character codes of ";" and ",", 34 that of the quote. The result goes
        // to a folder of its own because it keeps the name of the file it was made from.
        convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:59,34,76,1"),
                               QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                               QStringLiteral("--outdir"), out, target});
        QVERIFY(convert.waitForFinished(120000));
        QFile converted(out + QStringLiteral("/Apparate.csv"));
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(converted.readAll());
        // With "," as separator the name's ";" needs no quoting any more, but its quotes still do;
        // a wrongly split field or a garbled umlaut would break this run of text.
        QVERIFY2(text.contains(QStringLiteral("P-101,\"Kreiselpumpe; Süd \"\"groß\"\"\",Kühlwasser,12 m³/h")),
                 qPrintable(text));
    }

    void htmlExportForPrinting()
    {
        QVERIFY(exportPlant("htmlButton", QStringLiteral("Apparate.html")));
        QFile file(path(QStringLiteral("Apparate.html")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<th>Fördermedium</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>Kreiselpumpe; Süd &quot;groß&quot;</td>")));
        // The two rows of the repeated P-101, marked as they are in the table.
        QCOMPARE(html.count(QStringLiteral("<tr class=\"marked\"")), 2);
        // Counts opening tags only: one header row and four rows of equipment.
        QCOMPARE(html.count(QStringLiteral("<tr")), 5);
    }

    void csvFieldsAsSpreadsheetsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");

        QTest::newRow("plain, umlauts") << "Kühlwasser" << "Kühlwasser";
        QTest::newRow("separator") << "DN 50; PN 16" << "\"DN 50; PN 16\"";
        QTest::newRow("quote") << "Pumpe \"groß\"" << "\"Pumpe \"\"groß\"\"\"";
        QTest::newRow("line break") << "Zeile 1\nZeile 2" << "\"Zeile 1\nZeile 2\"";
        QTest::newRow("edge space") << " P-101" << "\" P-101\"";
        // Begins with a sign like the formulas below but is a number, so it must stay as it is for
        // the spreadsheet to calculate with; the same goes for the decimal comma.
        QTest::newRow("negative number") << "-10" << "-10";
        QTest::newRow("decimal comma") << "-2,5" << "-2,5";
        // A tag from someone else's drawing must not run as a formula in the spreadsheet.
        QTest::newRow("formula") << "=HYPERLINK(\"http://x\")" << "\"'=HYPERLINK(\"\"http://x\"\")\"";
        // The apostrophe alone is enough here. Quotes around the field come only with a separator,
        // quote, line break or edge space, as in the row above, where the apostrophe ends up
        // inside them.
        QTest::newRow("formula by sign") << "+1+cmd|' /C calc'!A0" << "'+1+cmd|' /C calc'!A0";
        QTest::newRow("at") << "@SUMME(A1)" << "'@SUMME(A1)";
    }

    void csvFieldsAsSpreadsheetsRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(VeTableFile::csvField(text), field);
    }

    // A folder that cannot be written: a German message naming the file, the older file whole.
    void csvExportToReadOnlyFolder()
    {
        buildPlant();
        VeListsDialog *dialog = openLists();
        QVERIFY(dialog);
        const QString folder = path(QStringLiteral("gesperrt"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Apparate.csv");
        {
            // The block closes the file, so "alt" is on the disk before the folder is locked.
            QFile older(target);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("alt");
        }
        // Without write permission on the folder no file can be created or replaced in it. The
        // folder above is opened for others to read and enter, so that another user still reaches
        // the target.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(path(QString()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadOther | QFile::ExeOther));
        FileDialogResponder files({FileDialogResponder::choose(target)});
        MessageBoxResponder boxes;
        // The file dialog asks whether to replace the older file: yes.
        QTimer replace;
        // The export blocks in its modal dialogs, whose event loop keeps this timer running. The
        // cast passes over the file dialog itself and reacts to a message box only.
        QObject::connect(&replace, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        replace.start(20);
        {
            // Permission bits do not hold back root, so the export runs as an ordinary user. The
            // scope ends before the permissions are given back.
            const AsOrdinaryUser user;
            dialog->exportCsv();
        }
        replace.stop();
        // Before the checks, since a failing one leaves the slot at once and the locked folder
        // could not be cleared away.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // One box, and by its text the failed export.
        QCOMPARE(boxes.boxes().size(), 1);
        const QString text = boxes.boxes().first().text;
        QVERIFY2(text.contains(QStringLiteral("konnte nicht geschrieben werden")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(target)), qPrintable(text));
        QFile older(target);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("alt"));
    }
};

int main(int argc, char **argv)
{
    // The application has to exist before any window and outlive the test object. qExec() returns
    // the number of failures, which becomes the exit code.
    VeApplication app(argc, argv);
    TestLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lists.moc"
