// The user guide: every link and picture of its pages leads somewhere in both languages, the
// collection lists every page, and F1 opens the page of the tool in hand or the dialog shown.
#include "DialogMakers.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeContextHelp.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "dialogs/VeHelpWindow.h"
#include "export/VePrintDialogs.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "views/VeViewEdit.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// The guide in the source tree, where its text is checked. The program itself looks in
// Ve::helpDir(), so pages it shows are compared by their path within the guide and not by their
// full path.
const QString GUIDE = QStringLiteral(VELIN_SOURCE_DIR "/help");

// A file that cannot be opened gives the same empty string as an empty file. Callers test
// isEmpty() to catch both.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Only the first capture group of each match is kept, so a pattern needs one pair of capturing
// brackets. Further groups must be written as (?:...), as the href|src pattern below does.
QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The guide's pages of one language, by file name.
QStringList pagesOf(const QString &folder)
{
    // The listing does not descend, so "pages" leaves out the English pages in "pages/en". Sorting
    // by name lets two folders be compared as plain lists.
    return QDir(GUIDE + QLatin1Char('/') + folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The folder of the language's pages within the guide's folder.
QString folderOf(const QString &language)
{
    // Any language other than "de" gets the English pages.
    return language == QLatin1String("de") ? QStringLiteral("pages") : QStringLiteral("pages/en");
}

// F1 pressed on the shown dialog: the guide's window it opens for itself, null when none.
VeHelpWindow *pressHelpKey(QWidget *dialog)
{
    // The dialog has to be exposed and active before the key is sent, or the press would reach no
    // focus widget. Null therefore means either that the dialog never got that far or that F1
    // opened no guide.
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog))
        return nullptr;
    // The key goes to the native window and not to the widget, so Qt routes it through focus and
    // shortcuts like a real press.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
    QCoreApplication::processEvents();
    // Only direct children count: a guide opened as a child of the main window instead would be
    // blocked by a modal dialog, and gives null here.
    return dialog->findChild<VeHelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

// The page the help window shows ("formats.html#export"), from the guide's folder of the
// language where the program finds it.
QString shownPage(const VeHelpWindow &guide, const QString &language)
{
    const QUrl shown = guide.source();
    const QDir folder(Ve::helpDir() + QLatin1Char('/') + folderOf(language));
    // With "en", a source of <helpDir>/pages/en/formats.html becomes "formats.html". A page of the
    // wrong language would come out with "../" or "en/" in front and fail the comparison.
    QString page = folder.relativeFilePath(shown.toLocalFile());
    if (!shown.fragment().isEmpty())
        page += QLatin1Char('#') + shown.fragment();
    return page;
}

} // namespace

// The cases rely on the environment from initTestCase(): a search path without a help viewer and
// German as the interface language. A case that changes Ve::language puts the old value back for
// the next one.
class TestUserGuide : public QObject
{
    Q_OBJECT

private:
    // Serves three purposes: it holds install.ini, it is the viewer folder named in that file, and
    // it is the whole PATH during the run. No program is ever put into it.
    QTemporaryDir m_Dir;
    // The PATH found at the start, given back by cleanupTestCase().
    QByteArray m_Path;
    // The window the dialogs are made for, one for all of them.
    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
        // The German interface unless a case asks for another, whatever the machine's locale.
        Ve::language = QStringLiteral("de");
        QVERIFY(m_Dir.isValid());
        // No help viewer anywhere: F1 shows the pages in the program's own window.
        const QString ini = m_Dir.filePath(QStringLiteral("install.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Help]\nViewerFolder=" + QFile::encodeName(m_Dir.path()) + "\n");
        // Closing writes the buffered text to disk before the variable below points the program to
        // the file.
        file.close();
        qputenv("VELIN_INSTALL_SETTINGS", QFile::encodeName(ini));
        // Saved before the next line overwrites it.
        m_Path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_Dir.path()));
    }

    void cleanupTestCase()
    {
        // The shared window goes first, while the settings it was made under are still in force.
        m_Window.reset();
        qputenv("PATH", m_Path);
        qunsetenv("VELIN_INSTALL_SETTINGS");
    }

    void bothLanguagesHaveTheSamePages()
    {
        const QStringList german = pagesOf(QStringLiteral("pages"));
        // A missing folder lists as empty, and two empty lists would compare equal. The lower
        // bound keeps that from passing.
        QVERIFY(german.size() >= 6);
        QCOMPARE(pagesOf(QStringLiteral("pages/en")), german);
    }

    void linksAndPicturesLeadSomewhere_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &folder : {QStringLiteral("pages"), QStringLiteral("pages/en")}) {
            for (const QString &page : pagesOf(folder))
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + page)) << folder + QLatin1Char('/') + page;
        }
    }

    void linksAndPicturesLeadSomewhere()
    {
        QFETCH(QString, page);
        const QString path = GUIDE + QLatin1Char('/') + page;
        const QString html = readText(path);
        QVERIFY(!html.isEmpty());
        // Links are relative to the page that holds them, so "../images/x.png" in an English page
        // starts from pages/en.
        const QDir folder = QFileInfo(path).absoluteDir();
        QStringList broken;
        const QStringList targets = matches(html, QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        for (const QString &target : targets) {
            // Addresses outside the guide are not followed, so the case needs no network.
            if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            // "formats.html#export" splits into the file "formats.html" and the anchor "export".
            // "#export" alone leaves the file empty and means the page itself, and a target
            // without "#" leaves the anchor empty.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString targetPath = file.isEmpty() ? path : folder.absoluteFilePath(file);
            if (!QFileInfo(targetPath).isFile()) {
                broken << target;
                continue;
            }
            // An anchor counts only when written exactly as id="export", with double quotes. An
            // older name="..." anchor would be reported as broken.
            if (!anchor.isEmpty() && !readText(targetPath).contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                broken << target;
        }
        // Broken targets are gathered first, so one run names all those of a page.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    }

    // The collection holds every page and picture, and names nothing that is not there.
    void collectionListsEveryFile()
    {
        const QString project = readText(GUIDE + QStringLiteral("/ve-lin.qhp"));
        QVERIFY(!project.isEmpty());
        const QStringList files = matches(project, QStringLiteral("<file>([^<]*)</file>"));
        // As sets, the order of the entries and a file listed twice make no difference.
        const QSet<QString> listed(files.begin(), files.end());
        QSet<QString> present;
        // The search descends, so pages/en and the picture folders are covered too. Paths are
        // taken relative to the guide's folder to match entries such as "pages/index.html".
        QDirIterator it(GUIDE + QStringLiteral("/pages"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            present << QDir(GUIDE).relativeFilePath(it.next());
        QCOMPARE(listed, present);
        // The pattern stops at "#", so ref="pages/tools.html#line" is checked as
        // "pages/tools.html". The anchor itself is not looked at here.
        const QStringList refs = matches(project, QStringLiteral("ref=\"([^\"#]*)"));
        for (const QString &ref : refs)
            QVERIFY2(present.contains(ref), qPrintable(ref));
    }

    // The program's own help window shows the pictures, not their names.
    void helpWindowShowsThePictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("English") << QStringLiteral("en");
    }

    void helpWindowShowsThePictures()
    {
        QFETCH(QString, language);
        VeHelpWindow guide(nullptr, Ve::helpDir() + QLatin1Char('/') + folderOf(language), QStringLiteral("index.html"));
        QVERIFY(guide.showPage(QStringLiteral("start.html")));
        auto *browser = guide.findChild<QTextBrowser *>();
        QVERIFY(browser);
        // The picture is asked for by the relative name a page uses, so this fails when the window
        // cannot resolve names against the folder of its page.
        const QVariant picture = browser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/window.png")));
        QVERIFY(picture.isValid());
        // The resource may arrive as an image or as a pixmap. The width tells the real picture
        // from a small icon.
        QVERIFY(picture.value<QImage>().width() > 400 || picture.value<QPixmap>().width() > 400);
    }

    void f1OpensThePageOfTheTool_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("page");
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
            // The result is compared with the end of the path, so "en/tools.html" is enough for
            // English. "pages/tools.html" cannot match ".../pages/en/tools.html", which keeps the
            // languages apart.
            const QString folder = language == QLatin1String("de") ? QStringLiteral("pages") : QStringLiteral("en");
            // Tools are looked up by their German label in both languages; only the expected page
            // differs.
            QTest::newRow(qPrintable(language + QStringLiteral(" selection"))) << language << QStringLiteral("&Elemente bearbeiten") << folder + QStringLiteral("/index.html");
            QTest::newRow(qPrintable(language + QStringLiteral(" line"))) << language << QStringLiteral("&Linie zeichnen") << folder + QStringLiteral("/tools.html#line");
            QTest::newRow(qPrintable(language + QStringLiteral(" rectangle"))) << language << QStringLiteral("Quadrat/&Rechteck zeichnen") << folder + QStringLiteral("/tools.html#rect");
            QTest::newRow(qPrintable(language + QStringLiteral(" text"))) << language << QStringLiteral("Te&xt schreiben") << folder + QStringLiteral("/tools.html#text");
        }
    }

    // F1 on the shown window, no help viewer installed: the program's own window shows the
    // tool's place in the guide of the interface language.
    void f1OpensThePageOfTheTool()
    {
        QFETCH(QString, language);
        QFETCH(QString, tool);
        QFETCH(QString, page);
        const QString previous = Ve::language;
        // Set before the window is made, so that the whole window is built under the language
        // being tested.
        Ve::language = language;
        auto window = WindowFixture::makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        VeAction *action = WindowFixture::findAction(*window, tool);
        QVERIFY(action);
        action->trigger();
        QCoreApplication::processEvents();
        MessageBoxResponder boxes;
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCoreApplication::processEvents();
        // Put back ahead of the checks on the result, since a failing QVERIFY leaves the function
        // at once.
        Ve::language = previous;

        // A message box in place of the guide would mean that F1 found nothing to show.
        QVERIFY(boxes.boxes().isEmpty());
        auto *guide = window->findChild<VeHelpWindow *>();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        const QUrl shown = guide->source();
        const QString expected = page.section(QLatin1Char('#'), 0, 0);
        QVERIFY2(shown.toLocalFile().endsWith(QLatin1Char('/') + expected), qPrintable(shown.toString()));
        QCOMPARE(shown.fragment(), page.section(QLatin1Char('#'), 1));
        guide->close();
    }

    // Every dialog with a place in the guide names it, and that place is in both languages.
    void f1OpensThePageOfTheDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("page");
        const QVector<QPair<const char *, const char *>> places = {
            {"grid", "window.html#rulers"},
            {"snapping", "tools.html#snap"},
            {"item properties", "library.html#own"},
            {"guide line", "window.html#rulers"},
            {"layer properties", "window.html#layers"},
            {"move to layer", "window.html#layers"},
            {"layer order", "window.html#layers"},
            {"page order", "window.html#pages"},
            {"protection", "formats.html#protection"},
            {"decryption", "formats.html#protection"},
            {"options", "options.html"},
            {"page properties", "window.html#pages"},
            {"character map", "tools.html#text"},
            {"export", "formats.html#export"},
            {"document properties", "formats.html#properties"},
            {"property names", "formats.html#properties"},
            {"lists", "flowsheet.html#lists"},
            {"find", "flowsheet.html#find"},
        };
        // The row is named after the dialog, which is also the key for DialogMakers::byName().
        for (const auto &place : places)
            QTest::newRow(place.first) << QStringLiteral("de") << place.first << place.second;
        // Two English rows are enough, since each German row also looks for its anchor in the
        // English page.
        QTest::newRow("en export") << QStringLiteral("en") << "export" << "formats.html#export";
        QTest::newRow("en options") << QStringLiteral("en") << "options" << "options.html";
    }

    // F1 on the shown dialog, no help viewer installed: the guide opens beside the dialog, as
    // its child, since the modal dialog blocks every other window.
    void f1OpensThePageOfTheDialog()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        QFETCH(QString, page);
        // Made by the first row that runs and shared by the rest, before the language is changed
        // for the row.
        if (!m_Window)
            m_Window = WindowFixture::makeWindow();
        const QString previous = Ve::language;
        Ve::language = language;
        const DialogMakers::DialogMaker maker = DialogMakers::byName(dialog);
        QVERIFY(maker);
        // Destroying the dialog at the end of the row also destroys the guide opened as its child.
        std::unique_ptr<QDialog> shown(maker(m_Window.get()));
        // Modal as when its command runs it.
        shown->setModal(true);
        MessageBoxResponder boxes;
        VeHelpWindow *guide = pressHelpKey(shown.get());
        Ve::language = previous;

        QCOMPARE(Ve::contextHelp(shown.get()), page);
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(shownPage(*guide, language), page);
        const QString anchor = page.section(QLatin1Char('#'), 1);
        // Both source pages are checked whichever language the row uses. A place without an
        // anchor, such as "options.html", only needs the page to exist and hold text.
        for (const QString &other : {QStringLiteral("de"), QStringLiteral("en")}) {
            const QString text = readText(GUIDE + QLatin1Char('/') + folderOf(other) + QLatin1Char('/')
                                          + page.section(QLatin1Char('#'), 0, 0));
            QVERIFY2(!text.isEmpty() && (anchor.isEmpty() || text.contains(QStringLiteral("id=\"%1\"").arg(anchor))),
                     qPrintable(other));
        }
    }

    // The print dialog is the toolkit's: it gets its place when the print command runs it.
    void f1OpensThePageOfThePrintDialog()
    {
        auto window = WindowFixture::makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QString page;
        bool shown = false;
        // The responder gets the dialog from the print command, so F1 is pressed inside this call.
        VePrintDialogs::setPrintResponder([&](QPrintDialog &dialog) {
            // Modal as when it runs by itself.
            dialog.setModal(true);
            VeHelpWindow *guide = pressHelpKey(&dialog);
            shown = guide && guide->isVisible();
            // The page is noted here, while the dialog and the guide that is its child still
            // exist.
            if (guide)
                page = shownPage(*guide, QStringLiteral("de"));
            // Rejected answers as if the user had cancelled, so the case does not go on to print.
            return int(QDialog::Rejected);
        });
        VeAction *print = WindowFixture::findAction(*window, QStringLiteral("&Drucken..."));
        QVERIFY(print);
        print->trigger();
        QTRY_VERIFY(shown);
        // The responder refers to local variables of this case, so it must not stay set after
        // them.
        VePrintDialogs::setPrintResponder(nullptr);
        QCOMPARE(page, QStringLiteral("formats.html#print"));
    }
};

// The application is declared before the test object and so outlives it, along with any window the
// test still holds.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestUserGuide test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userguide.moc"
