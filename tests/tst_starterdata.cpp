/*
 * Checks the symbol library and drawing templates supplied with the program, first as files and
 * then inside a running main window. The file tests find them through a folder list and its
 * default entry, and walk the pages, items and group members. The window tests start a main window
 * and read its library dock, splash screen and drawing. The display language is the global
 * Ve::language, shared by the tests, so a test sets it before building the window or reading names
 * and puts the old value back later. main() runs everything on a VeApplication, whose start
 * firstStart() waits for.
 */
#include "CoolingCircuit.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeComboBox.h"
#include "files/VeDocumentPreviewList.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "edit/VeLibrary.h"
#include "mainwindow/VeMainWindow.h"
#include "splash/TaSplashScreen.h"
#include "views/VeViewEdit.h"
#include "views/VeViewLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QTextDocument>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QStringList drawingFilter{QStringLiteral("*.vln")};

// The folder's default drawing as the program finds it, loaded.
std::unique_ptr<VeDocument> loadDefault(const QString &folder, QString *fileName = nullptr)
{
    VeDocumentPreviewList list;
    list.setDir(folder, drawingFilter);
    const QString path = list.defaultFileName();
    if (fileName)
        *fileName = path;
    std::unique_ptr<VeDocument> document(new VeDocument(nullptr));
    // An empty path means that the list has no default. This and a failed load both give null, and
    // the unique_ptr deletes the document.
    if (path.isEmpty() || !document->load(path, false, nullptr, 0))
        return nullptr;
    return document;
}

bool onGrid(const VePage *page, const QPointF &point)
{
    // A point counts as on the grid when catchGrid() leaves it in place on both axes; the
    // tolerance of 1e-6 only absorbs rounding.
    const QPointF node = page->catchGrid(point);
    return qAbs(node.x() - point.x()) < 1e-6 && qAbs(node.y() - point.y()) < 1e-6;
}

// Pixels of the symbol's preview that are not transparent.
int inkOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each comparison adds 1 or 0, so a faint edge pixel counts as much as a solid one.
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    }
    return ink;
}

// Collects the first line of the splash screen each time it is painted.
class SplashLines : public QObject
{
public:
    QStringList lines;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The cast holds only while this filter is installed on a TaSplashScreen and nothing
            // else.
            const QString line = static_cast<TaSplashScreen *>(watched)->message(0);
            // Only the last entry is compared: paints of A, A, B, A give the list A, B, A.
            if (lines.isEmpty() || lines.last() != line)
                lines << line;
        }
        return false;
    }
};

} // namespace

// The symbol library and the template that come with the program: found in the folders
// where the program looks, loadable, and made as a newcomer needs them.
class TestStarterData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WindowFixture::initWithStarterData();
    }

    void foldersNameTheirDefault_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("library") << true << QStringLiteral("Fließbild-Symbole") << QStringLiteral("Flow diagram symbols");
        QTest::newRow("templates") << false << QStringLiteral("Fließbild A3 quer")
                                   << QStringLiteral("Flow diagram A3 landscape");
    }

    void foldersNameTheirDefault()
    {
        QFETCH(bool, library);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const QString folder = library ? Ve::libraryDir(false) : Ve::templateDir(false);
        QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/config.xml")), qPrintable(folder));
        VeDocumentPreviewList list;
        list.setDir(folder, drawingFilter);
        // The templates: A3 (the default) and A4, A2, A1, A0, all landscape.
        QCOMPARE(list.count(), library ? 1 : 5);
        QVERIFY(QFileInfo::exists(list.defaultFileName()));
        const QString language = Ve::language;
        Ve::language = QStringLiteral("de");
        QCOMPARE(list.displayNameAt(0), german);
        // The list is not read again in between, so displayNameAt() must follow the language set
        // at the time of the call.
        Ve::language = QStringLiteral("en");
        QCOMPARE(list.displayNameAt(0), english);
        Ve::language = language;
    }

    // One page per group; every symbol a library item with a description, a preview that
    // shows something, and connections, where it has any, whose ends lie on the grid.
    void librarySymbols()
    {
        std::unique_ptr<VeDocument> library = loadDefault(Ve::libraryDir(false));
        QVERIFY(library);
        QStringList pages;
        // Kept across the pages, so a symbol's name must be unique in the whole library and not
        // just on its page.
        QSet<QString> symbols;
        for (int i = 0; i < library->count(); ++i) {
            VePage *page = library->at(i);
            pages << page->name();
            int pageIcons = 0;
            for (VeItem *item : page->topLevelItems(Qt::AscendingOrder)) {
                if (!(item->m_Props.flags & VeItemProps::LibraryItem)) {
                    // The captions under the symbols.
                    QVERIFY2(dynamic_cast<VeItemText *>(item), qPrintable(page->name()));
                    continue;
                }
                const QString name = item->m_Props.info;
                QVERIFY2(!name.isEmpty(), qPrintable(page->name()));
                QVERIFY2(!symbols.contains(name), qPrintable(name));
                symbols.insert(name);
                // Adds 1 for a symbol flagged as the page's icon; the check after the loop wants
                // exactly one per page.
                pageIcons += (item->m_Props.flags & VeItemProps::PageIcon) != 0;
                // Of the 1024 pixels of a 32 by 32 preview more than 20 must be drawn, so an empty
                // or nearly empty icon fails.
                QVERIFY2(inkOf(page->iconOfItem(item)) > 20, qPrintable(name));

                auto *group = dynamic_cast<VeItemGroup *>(item);
                QVERIFY2(group, qPrintable(name));
                for (VeItem *member : group->groupItems()) {
                    // Connections are recognised by this member name alone, so a new symbol's
                    // stubs need it to be checked here.
                    if (member->m_Props.name != QLatin1String("Anschluss"))
                        continue;
                    auto *stub = dynamic_cast<VeItemPolygon *>(member);
                    QVERIFY2(stub && !stub->path().isClosed(), qPrintable(name));
                    // The stub sits inside a group, so its path is taken in scene coordinates, the
                    // ones the page's grid is compared in. Only the last element is tested: a stub
                    // must be drawn from the symbol outwards.
                    const VePainterPath path = stub->scenePath();
                    const QPointF end = path.elementAt(path.elementCount() - 1);
                    QVERIFY2(onGrid(page, end),
                             qPrintable(QStringLiteral("%1: %2, %3").arg(name).arg(end.x()).arg(end.y())));
                }
            }
            QVERIFY2(pageIcons == 1, qPrintable(page->name()));
        }
        QCOMPARE(pages.size(), 16);
        QCOMPARE(pages.first(), QStringLiteral("Armaturen"));
        // An exact total: adding or removing a symbol means changing this number as well.
        QCOMPARE(symbols.size(), 193);
        // The names are UTF-8 literals with umlauts, hence fromUtf8() for the lookup;
        // QLatin1String would turn each umlaut into two wrong characters.
        for (const char *needed :
             {"Absperrschieber", "Absperrventil", "Kugelhahn", "Absperrklappe", "Rückschlagarmatur",
              "Stellventil mit Membranantrieb", "Kreiselpumpe (Pumpe allgemein)", "Zahnradpumpe", "Behälter, stehend",
              "Tank mit Kegeldach", "Kolonne allgemein", "Wärmeübertrager allgemein", "Filter allgemein",
              "PLT-Stelle örtlich", "PLT-Stelle in der Messwarte"})
            QVERIFY2(symbols.contains(QString::fromUtf8(needed)), needed);
    }

    // The templates of the folder, A3 the default: landscape sheets with a zone frame and a
    // title block inside it, in its lower right corner, whose texts are fields.
    void templatePage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // row is the place in the folder's list. The sizes are in millimetres with the longer side
        // first, as the sheets are landscape; templatePage() converts them with Ve::PIXEL_MM.
        QTest::newRow("A3") << 0 << int(QPagedPaintDevice::A3) << 420.0 << 297.0;
        QTest::newRow("A4") << 1 << int(QPagedPaintDevice::A4) << 297.0 << 210.0;
        QTest::newRow("A2") << 2 << int(QPagedPaintDevice::A2) << 594.0 << 420.0;
        QTest::newRow("A1") << 3 << int(QPagedPaintDevice::A1) << 841.0 << 594.0;
        QTest::newRow("A0") << 4 << int(QPagedPaintDevice::A0) << 1189.0 << 841.0;
    }

    void templatePage()
    {
        QFETCH(int, row);
        QFETCH(int, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        VeDocumentPreviewList list;
        list.setDir(Ve::templateDir(false), drawingFilter);
        QCOMPARE(list.defaultFileName(), list.fileNameAt(0));
        VeDocument sheet(nullptr);
        QVERIFY(sheet.load(list.fileNameAt(row), false, nullptr, 0));
        QCOMPARE(sheet.count(), 1);
        VePage *page = sheet.at(0);
        QCOMPARE(page->m_Props.paperSize, paper);
        QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Landscape));
        QCOMPARE(page->m_Props.paperWidth, width * Ve::PIXEL_MM);
        QCOMPARE(page->m_Props.paperHeight, height * Ve::PIXEL_MM);
        QCOMPARE(page->m_Props.frame.type, 2);
        QVERIFY(sheet.m_Header.isEmpty());
        QVERIFY(sheet.m_Footer.isEmpty());
        const QList<VeItem *> items = page->topLevelItems(Qt::AscendingOrder);
        // The title block has to be the sheet's only top level item; the first() calls and the
        // cast to a group below rely on that.
        QCOMPARE(items.size(), 1);
        const QRectF block = items.first()->sceneBoundingRect();
        const QRectF inner = page->scene()->innerFrameRect(false);
        // The block's outline is drawn on the inner frame's edge, half its pen outside.
        QVERIFY(inner.adjusted(-2, -2, 2, 2).contains(block));
        // Lying inside the frame is not enough, the block must reach its corner. With the inner
        // frame's right edge at 1000, a block ending at 999 or 1002 passes and one ending at 997
        // fails.
        QVERIFY2(qAbs(block.right() - inner.right()) <= 2 && qAbs(block.bottom() - inner.bottom()) <= 2,
                 qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(block.right()).arg(block.bottom())
                                .arg(inner.right()).arg(inner.bottom())));
        QStringList fields;
        for (VeItem *member : static_cast<VeItemGroup *>(items.first())->groupItems()) {
            if (auto *text = dynamic_cast<VeItemText *>(member)) {
                const QString typed = text->document()->toPlainText();
                if (typed.contains(QLatin1Char('{')))
                    fields << typed;
            }
        }
        // The comparison includes the order, which is that of groupItems(), so rearranging the
        // block's members can break it.
        QCOMPARE(fields, QStringList({"{Eigentümer}", "{Bearbeiter}", "{Geprüft von}", "{Titel}", "{Datum}",
                                      "{Revision}", "{Zeichnungsnummer}", "{Seite} von {Seiten}"}));
    }

    // Without any settings: the library dock shows the starter library, the splash screen
    // names its file while it loads, and the drawing starts from the template.
    void firstStart()
    {
        QString libraryFile;
        QVERIFY(loadDefault(Ve::libraryDir(false), &libraryFile));
        const QString language = Ve::language;
        // Set before the window is built, since the splash line and the dock title expected below
        // are German.
        Ve::language = QStringLiteral("de");
        Ve::hasSplashScreen = true;
        WindowFixture::answerUpdateQuestion();
        VeMainWindow window;
        SplashLines splash;
        QVERIFY(window.splashScreen());
        // Has to be in place before show(), or lines painted during the start would be missed.
        window.splashScreen()->installEventFilter(&splash);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(veApp->isStarted(), 10000);

        // Later messages may replace this one, so it is looked for among all the collected lines.
        // The splash screen gives the file name with ss, the dock title below the display name
        // with ß.
        QVERIFY2(splash.lines.contains(QStringLiteral("Lade Bibliothek (Fliessbild-Symbole.vln)...")),
                 qPrintable(splash.lines.join(QLatin1Char('|'))));
        auto *library = window.findChild<VeLibrary *>();
        QVERIFY(library && library->isVisible());
        QCOMPARE(library->fileName(), libraryFile);
        QCOMPARE(library->windowTitle(), QStringLiteral("Bibliothek: Fließbild-Symbole"));
        Ve::language = language;
        QCOMPARE(library->view()->page(), library->document()->at(0));

        VePage *page = window.document()->at(0);
        QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A3));
        QCOMPARE(page->m_Props.frame.type, 2);
        // The drawing takes its content from the template but not its path, so it has no file name
        // yet; m_Template holds the bare file name without a folder.
        QVERIFY(window.document()->m_FileName.isEmpty());
        QCOMPARE(window.document()->m_Template, QStringLiteral("Fliessbild-A3.vln"));
    }

    // On a wide screen the dock opens wide enough for its page chooser and for captions at
    // the normal font size, however narrow the stored layout had it.
    void libraryDockOpensWide()
    {
        const std::unique_ptr<VeMainWindow> window = WindowFixture::startShown(QSize(1600, 1000));
        QVERIFY(window);
        auto *library = window->findChild<VeLibrary *>();
        QVERIFY(library && library->isVisible() && !library->isEmpty());
        // Lets pending layout and resize events finish before widths and the view's scale are
        // read.
        QCoreApplication::processEvents();

        QVERIFY2(library->pageChooser()->width() >= library->pageChooser()->maximumWidth(),
                 qPrintable(QString::number(library->pageChooser()->width())));
        // Zero stands for no text found yet. The loop keeps the smallest size, and texts inside
        // symbols count too, as items() also returns children.
        float caption = 0.0f;
        for (QGraphicsItem *item : library->view()->page()->scene()->items()) {
            if (const auto *text = dynamic_cast<const VeItemText *>(item))
                caption = caption == 0.0f ? text->font().pixelSizeF() : qMin(caption, text->font().pixelSizeF());
        }
        QVERIFY(caption > 0.0f);
        // m11() is the view's horizontal scale: a 10 pixel caption at a scale of 1.2 shows as 12
        // pixels. With a normal size of 13, at least 11.7 is needed.
        const double shown = caption * library->view()->transform().m11();
        const int normal = QFontInfo(library->font()).pixelSize();
        QVERIFY2(shown >= normal * 0.9, qPrintable(QStringLiteral("%1 px of %2, dock %3 px")
                                                       .arg(shown).arg(normal).arg(library->width())));
    }

    // In the English interface the dock shows the library's English names and captions;
    // the file keeps its German texts.
    void libraryInEnglish()
    {
        const QString language = Ve::language;
        // Has to be English while the window starts and loads the library; afterwards the old
        // value can return, because the dock is expected to keep the texts it has.
        Ve::language = QStringLiteral("en");
        const std::unique_ptr<VeMainWindow> window = WindowFixture::startShown(QSize(1280, 800));
        QVERIFY(window);
        auto *library = window->findChild<VeLibrary *>();
        Ve::language = language;
        QVERIFY(library && !library->isEmpty());

        QVERIFY2(library->windowTitle().endsWith(QStringLiteral("Flow diagram symbols")),
                 qPrintable(library->windowTitle()));
        QStringList pages;
        for (int i = 0; i < library->pageChooser()->count(); ++i)
            pages << library->pageChooser()->itemText(i);
        QCOMPARE(pages, (QStringList{QStringLiteral("Valves"), QStringLiteral("Control valves and actuators"),
                                     QStringLiteral("Safety devices"), QStringLiteral("Pumps"),
                                     QStringLiteral("Compressors and blowers"), QStringLiteral("Vessels and tanks"),
                                     QStringLiteral("Columns and reactors"), QStringLiteral("Heat exchangers and furnaces"),
                                     QStringLiteral("Filters and separators"), QStringLiteral("Agitators and mixers"),
                                     QStringLiteral("Dryers, size reduction, conveying"), QStringLiteral("Piping components"),
                                     QStringLiteral("Drives"), QStringLiteral("Instrumentation"),
                                     QStringLiteral("Lines and connectors"), QStringLiteral("Miscellaneous")}));
        QStringList captions;
        QStringList names;
        for (QGraphicsItem *item : library->view()->page()->scene()->items()) {
            // A text without a parent is a caption; one with a parent belongs to a symbol and is
            // skipped. Nested groups do reach names, which does no harm as that list is only
            // searched.
            if (auto *text = dynamic_cast<VeItemText *>(item); text && !text->parentItem()) {
                captions << text->document()->toPlainText();
            } else if (auto *group = dynamic_cast<VeItemGroup *>(item)) {
                names << group->m_Props.info;
            }
        }
        // A German line that two captions share ("geschlossen") reads as each caption's own English.
        QVERIFY2(captions.contains(QStringLiteral("normally closed")) && !captions.contains(QStringLiteral("geschlossen")),
                 qPrintable(captions.join(QLatin1Char('|'))));
        for (const char *expected : {"Gate valve", "Globe valve", "Ball valve", "Butterfly valve", "Needle valve"}) {
            QVERIFY2(captions.contains(QLatin1String(expected)), qPrintable(captions.join(QLatin1Char('|'))));
            QVERIFY2(names.contains(QLatin1String(expected)), qPrintable(names.join(QLatin1Char('|'))));
        }
        // Each caption stays centred under its symbol.
        for (QGraphicsItem *item : library->view()->page()->scene()->items()) {
            auto *group = dynamic_cast<VeItemGroup *>(item);
            // Translation changes a caption's width, so keeping its left edge would move the
            // centre: going from 60 to 50 units wide shifts it by 5, over the limit of 4.
            if (!group || group->m_Props.info != QLatin1String("Ball valve"))
                continue;
            for (QGraphicsItem *other : library->view()->page()->scene()->items()) {
                auto *text = dynamic_cast<VeItemText *>(other);
                if (text && !text->parentItem() && text->document()->toPlainText() == QLatin1String("Ball valve"))
                    QVERIFY(qAbs(text->sceneBoundingRect().center().x() - group->sceneBoundingRect().center().x()) < 4);
            }
        }
        // Loaded afresh from the folder, to show that the translation stayed in the dock and did
        // not reach the file.
        std::unique_ptr<VeDocument> file = loadDefault(Ve::libraryDir(false));
        QVERIFY(file);
        QCOMPARE(file->at(0)->name(), QStringLiteral("Armaturen"));
    }

    // The picture of the README, drawn from the starter library: written to
    // $VELIN_README_SCREENSHOT, else to readme-screenshot.png in the build folder.
    // scripts/readme-screenshot.sh runs it on a virtual X screen.
    void readmeScreenshot()
    {
        // The picture shows the German interface, whatever the machine's locale.
        const QString language = Ve::language;
        Ve::language = QStringLiteral("de");
        const std::unique_ptr<VeMainWindow> window = WindowFixture::startShown(QSize(1280, 800));
        Ve::language = language;
        QVERIFY(window);
        auto *library = window->findChild<VeLibrary *>();
        QVERIFY(library && !library->isEmpty());
        window->resizeDocks({library}, {330}, Qt::Horizontal);

        VePage *page = window->document()->at(0);
        QVERIFY(CoolingCircuit::draw(library->document(), page));
        // The margin adds 240 units to the width and 160 to the height, so the drawing does not
        // touch the edges of the view.
        window->viewEdit()->zoomRect(CoolingCircuit::area().adjusted(-120, -80, 120, 80));
        QCoreApplication::processEvents();

        const QImage shot = window->grab().toImage();
        // An unset variable and an empty one both lead to the default path, one folder above the
        // program.
        QString out = qEnvironmentVariable("VELIN_README_SCREENSHOT");
        if (out.isEmpty())
            out = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../readme-screenshot.png"));
        // save() picks the image format from the file's suffix, so a path in the variable needs
        // one that Qt knows.
        QVERIFY2(shot.save(out), qPrintable(out));
        qInfo("screenshot: %s", qPrintable(QFileInfo(out).absoluteFilePath()));
        // The drawing shows: the edit view's middle is not blank paper.
        const QRect middle = window->viewEdit()->viewport()->rect();
        const QImage view = window->viewEdit()->viewport()->grab(middle).toImage();
        // Looks at every second pixel of every second row over the whole viewport, a quarter of
        // them: a 600 by 400 view gives 60000 samples, of which more than 200 must be darker than
        // grey 80.
        int dark = 0;
        for (int yy = 0; yy < view.height(); yy += 2) {
            for (int x = 0; x < view.width(); x += 2)
                dark += qGray(view.pixel(x, yy)) < 80;
        }
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }
};

int main(int argc, char **argv)
{
    // Icons in the screen's pixels when the README's picture is taken at a scale of 2.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    VeApplication app(argc, argv);
    TestStarterData test;
    // Zero when no test failed, so the result serves as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_starterdata.moc"
