/*
 * Checks the library search by driving the real widgets: characters go into the search field as
 * key events, and the outcome is read from the match list, the page view and the page chooser. One
 * window with its dock is built before the first test and shared by all of them, so the loaded
 * library and the chosen page carry over from one test to the next. The field is emptied before
 * each test row, and tests that load another library or load it in another language load the
 * shipped one again at their end.
 */
#include "LibraryFixture.h"
#include "TestEnvironment.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeComboBox.h"
#include "edit/VeLibrary.h"
#include "edit/VeLibraryMatchList.h"
#include "edit/VeLibrarySearch.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "views/VeViewLibrary.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

QString libraryPath()
{
    // Adjacent literals are joined at compile time, so VELIN_SOURCE_DIR has to expand to a string
    // literal.
    return QStringLiteral(VELIN_SOURCE_DIR "/library/Fliessbild-Symbole.vln");
}

// The shown texts in row order.
QStringList namesIn(const VeLibraryMatchList *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Key events for every character; QTest's own key clicks know only ASCII.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Below 0x80 toLatin1() is lossless. An "ä" (0xE4) takes the other branch, where the key
        // code says nothing and the event's text carries the character.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// The search of the library dock, typed into the shown dock over the library that comes
// with the program.
class TestLibrarySearch : public QObject
{
    Q_OBJECT

private slots:
    // The two borrowed pointers are fetched last. If a check fails before that, QTest skips the
    // test functions, so none of them meets a null field or list.
    void initTestCase()
    {
        TestEnvironment::init();
        m_Window.reset(new QMainWindow);
        m_Window->setCentralWidget(new QWidget);
        m_Dock = new VeLibrary(m_Window.get());
        // The window becomes the dock's parent here and deletes it along with itself.
        m_Window->addDockWidget(Qt::RightDockWidgetArea, m_Dock);
        m_Window->resize(900, 700);
        QVERIFY(m_Dock->loadFile(libraryPath()));
        m_Window->show();
        // The tests ask isVisible(), which stays false for children of a window that is not shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        m_Field = m_Dock->search()->field();
        m_List = m_Dock->search()->matchList();
    }

    void cleanupTestCase()
    {
        // Takes the dock, field and list with it, while the application object in main() still
        // exists. The raw pointers dangle from here on.
        m_Window.reset();
    }

    // QTest runs this before each data row too. Without the clearing, a row's text would be
    // appended to that of the row before.
    void init()
    {
        m_Field->clear();
        m_Field->setFocus();
    }

    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // The exact number of matches. Each row lists as many distinct names as it counts, so
        // count and names together rule out a surplus match.
        QTest::addColumn<int>("count");
        const QStringList exchangers{QStringLiteral("Wärmeübertrager allgemein"),
                                     QStringLiteral("U-Rohr-Wärmeübertrager"), QStringLiteral("Plattenwärmeübertrager")};
        QTest::newRow("umlauts left out") << QStringLiteral("warmeubertrager") << exchangers << 3;
        // Covers two foldings at once: "AE" and "UE" have to meet "ä" and "ü", and case must not
        // matter.
        QTest::newRow("umlauts written out, capitals") << QStringLiteral("WAERMEUEBERTRAGER") << exchangers << 3;
        QTest::newRow("umlauts typed") << QStringLiteral("Wärmeü") << exchangers << 3;
        QTest::newRow("sharp s as ss") << QStringLiteral("fussventil")
                                       << QStringList{QStringLiteral("Fußventil mit Saugkorb")} << 1;
        QTest::newRow("across pages")
            << QStringLiteral("kugelhahn")
            << QStringList{QStringLiteral("Kugelhahn"), QStringLiteral("Dreiwegekugelhahn"),
                           QStringLiteral("Kugelhahn mit Kolbenantrieb (Auf/Zu)")}
            << 3;
        // Both words must occur, in any part of the name: "pumpe" ends "Kreiselpumpe", "motor"
        // ends "Elektromotor".
        QTest::newRow("every word") << QStringLiteral("pumpe motor")
                                    << QStringList{QStringLiteral("Kreiselpumpe mit Elektromotor")} << 1;
        // "fic" occurs nowhere in the expected name, so this match can come from the tag alone.
        QTest::newRow("tag prefix") << QStringLiteral("fic")
                                    << QStringList{QStringLiteral("Durchflussregelung, Messwarte")} << 1;
        QTest::newRow("no match") << QStringLiteral("xyzzy") << QStringList() << 0;
    }

    // Key by key into the field: the matches of every page in one list in place of the page.
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QFETCH(int, count);
        type(m_Field, typed);
        // Shows that the key events arrived, umlauts included, before the matches are judged.
        QCOMPARE(m_Field->text(), typed);
        QVERIFY(m_Dock->search()->isActive());
        QVERIFY(m_List->isVisible());
        QVERIFY(!m_Dock->view()->isVisible());
        const QStringList names = namesIn(m_List);
        QCOMPARE(names.size(), count);
        for (const QString &name : found)
            QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1Char('|'))));
    }

    // Many matches answer at once; their previews follow while the event loop is idle.
    void previewsFollow()
    {
        type(m_Field, QStringLiteral("e"));
        // Also guards the check below, which an empty list would pass.
        QVERIFY(m_List->count() > 150);
        // The lambda is called anew on each try, and the event loop runs in between, which gives
        // the previews their idle time. It gives up at the first row without an icon.
        QTRY_VERIFY([this] {
            for (int i = 0; i < m_List->count(); ++i) {
                if (m_List->item(i)->icon().isNull())
                    return false;
            }
            return true;
        }());
    }

    // Esc in the field or in the list ends the search and brings the page back.
    void escapeClears_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::newRow("in the field") << false;
        QTest::newRow("in the list") << true;
    }

    void escapeClears()
    {
        QFETCH(bool, inList);
        type(m_Field, QStringLiteral("ventil"));
        QVERIFY(m_List->count() > 10);
        QWidget *target = m_Field;
        if (inList) {
            m_List->setFocus();
            // Gives the list a current row, as when a user has moved from the field into the
            // matches.
            m_List->setCurrentRow(0);
            target = m_List;
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(m_Field->text().isEmpty());
        QVERIFY(!m_Dock->search()->isActive());
        QVERIFY(!m_List->isVisible());
        QVERIFY(m_Dock->view()->isVisible());
    }

    // A match leaves as the symbol leaves its page, and its page comes into the view.
    void matchDraggedAsFromItsPage()
    {
        type(m_Field, QStringLiteral("zahnradpumpe"));
        QCOMPARE(m_List->count(), 1);
        VeItem *symbol = VeLibraryMatchList::itemOf(m_List->item(0));
        QVERIFY(symbol);
        QCOMPARE(symbol->page()->name(), QStringLiteral("Pumpen"));
        // Moves away from the symbol's page first. "Pumpen" is not the first page, so the page
        // checks below can pass only if the view really changed.
        m_Dock->pageChooser()->setCurrentIndex(0);
        // The model call an item view makes when a drag starts. It is also what brings the
        // symbol's page into view, and the caller owns the returned data.
        std::unique_ptr<QMimeData> data(m_List->model()->mimeData({m_List->model()->index(0, 0)}));
        QVERIFY(data && data->hasFormat(VeSelectionExchange::mimeType()));
        QCOMPARE(m_Dock->view()->page(), symbol->page());
        QCOMPARE(m_Dock->pageChooser()->currentIndex(), symbol->page()->index());

        // Read back as a drop reads it: one symbol with its description and tag.
        VeDocument drawing(nullptr);
        VeSelectionExchange exchange;
        const QPointF target(400, 400);
        // The target is a scene position on the drawing's page, and the symbol read back has to
        // cover it.
        QVERIFY(exchange.read(data->data(VeSelectionExchange::mimeType()), drawing.at(0), nullptr, 0, &target));
        QCOMPARE(exchange.items().size(), 1);
        QCOMPARE(exchange.items().first()->m_Props.info, QStringLiteral("Zahnradpumpe"));
        QCOMPARE(exchange.items().first()->m_Props.name, QStringLiteral("P"));
        QVERIFY(exchange.items().first()->sceneBoundingRect().contains(target));
    }

    // A library protected against display finds nothing: its symbols are not to be had.
    void hiddenLibraryFindsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("verborgen.vln"));
        QVERIFY(LibraryFixture::writeLibrary(path, 2, true));
        // Loading succeeds even though display is barred; it is the search that must come up
        // empty.
        QVERIFY(m_Dock->loadFile(path));
        type(m_Field, QStringLiteral("symbol"));
        QCOMPARE(m_List->count(), 0);
        // The same library open to view lends them.
        const QString shown = dir.filePath(QStringLiteral("sichtbar.vln"));
        QVERIFY(LibraryFixture::writeLibrary(shown, 2, false));
        QVERIFY(m_Dock->loadFile(shown));
        // Nothing is typed again: the field still holds "symbol", so loading a library has to
        // renew the matches by itself.
        QCOMPARE(m_List->count(), 2);
        QVERIFY(m_Dock->loadFile(libraryPath()));
    }

    // In the English interface the matches show their English names and are found by them,
    // and by the German names the file keeps.
    void englishInterfaceFindsBothNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("English") << QStringLiteral("ball valve");
        QTest::newRow("German") << QStringLiteral("kugelhahn");
    }

    void englishInterfaceFindsBothNames()
    {
        QFETCH(QString, typed);
        const QString language = Ve::language;
        // The language matters during the load. It is put back before the result is checked,
        // because a failing QVERIFY returns at once and would leave English set for later tests.
        Ve::language = QStringLiteral("en");
        const bool loaded = m_Dock->loadFile(libraryPath());
        Ve::language = language;
        QVERIFY(loaded);
        type(m_Field, typed);
        const QStringList names = namesIn(m_List);
        QVERIFY2(names.contains(QStringLiteral("Ball valve")), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY2(names.contains(QStringLiteral("Three-way ball valve")), qPrintable(names.join(QLatin1Char('|'))));
        // Holds for the German row as well: "kugelhahn" finds the symbol, yet the list shows "Ball
        // valve".
        QVERIFY(!names.contains(QStringLiteral("Kugelhahn")));
        m_Field->clear();
        // Brings back the names of the previous language, which other tests search for.
        QVERIFY(m_Dock->loadFile(libraryPath()));
    }

    // On the page and in the list: the full name and the tag prefix.
    void toolTips()
    {
        type(m_Field, QStringLiteral("zahnradpumpe"));
        QCOMPARE(m_List->item(0)->toolTip(), QStringLiteral("Zahnradpumpe\nKennzeichen: P"));
        // Fetched while the match is still listed, as Escape ends the search. The symbol belongs
        // to its page and can still be used afterwards.
        VeItem *symbol = VeLibraryMatchList::itemOf(m_List->item(0));
        QTest::keyClick(m_Field, Qt::Key_Escape);
        m_Dock->pageChooser()->setCurrentIndex(symbol->page()->index());
        // Lets pending layout and paint events run, so that the position below is mapped with the
        // view as it stands.
        QCoreApplication::processEvents();
        VeViewLibrary *view = m_Dock->view();
        const QPoint pos = view->mapFromScene(symbol->sceneBoundingRect().center());
        QToolTip::hideText();
        // Sent directly to the viewport, which avoids waiting for the hover delay. It needs the
        // position both in viewport and in global coordinates.
        QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
        QCOMPARE(QToolTip::text(), QStringLiteral("Zahnradpumpe\nKennzeichen: P"));
    }

private:
    // The one owner; the pointers below are borrowed from its widget tree.
    std::unique_ptr<QMainWindow> m_Window;
    VeLibrary *m_Dock = nullptr;
    QLineEdit *m_Field = nullptr;
    VeLibraryMatchList *m_List = nullptr;
};

// The application object must exist before any widget and, being declared first, outlives the test
// object. The exit code is nonzero when a test fails.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestLibrarySearch test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_librarysearch.moc"
