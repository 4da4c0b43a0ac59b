#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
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
#include "mainwindow/VeProgram.h"
#include "splash/TaSplashScreen.h"
#include "views/VeViewLibrary.h"

#include <QFileInfo>
#include <QImage>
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
    if (path.isEmpty() || !document->load(path, false, nullptr, 0))
        return nullptr;
    return document;
}

bool onGrid(const VePage *page, const QPointF &point)
{
    const QPointF node = page->catchGrid(point);
    return qAbs(node.x() - point.x()) < 1e-6 && qAbs(node.y() - point.y()) < 1e-6;
}

// Pixels of the symbol's preview that are not transparent.
int inkOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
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
            const QString line = static_cast<TaSplashScreen *>(watched)->message(0);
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
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
        Ve::customLibraryDir.clear();
        Ve::customTemplateDir.clear();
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
        QCOMPARE(list.count(), 1);
        QVERIFY(QFileInfo::exists(list.defaultFileName()));
        const QString language = Ve::language;
        Ve::language = QStringLiteral("de");
        QCOMPARE(list.displayNameAt(0), german);
        Ve::language = QStringLiteral("en");
        QCOMPARE(list.displayNameAt(0), english);
        Ve::language = language;
    }

    // One page per group; every symbol a library item with a description, a preview that
    // shows something, and connections whose ends lie on the grid.
    void librarySymbols()
    {
        std::unique_ptr<VeDocument> library = loadDefault(Ve::libraryDir(false));
        QVERIFY(library);
        QStringList pages;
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
                pageIcons += (item->m_Props.flags & VeItemProps::PageIcon) != 0;
                QVERIFY2(inkOf(page->iconOfItem(item)) > 20, qPrintable(name));

                auto *group = dynamic_cast<VeItemGroup *>(item);
                QVERIFY2(group, qPrintable(name));
                int connections = 0;
                for (VeItem *member : group->groupItems()) {
                    if (member->m_Props.name != QLatin1String("Anschluss"))
                        continue;
                    auto *stub = dynamic_cast<VeItemPolygon *>(member);
                    QVERIFY2(stub && !stub->path().isClosed(), qPrintable(name));
                    const VePainterPath path = stub->scenePath();
                    const QPointF end = path.elementAt(path.elementCount() - 1);
                    QVERIFY2(onGrid(page, end),
                             qPrintable(QStringLiteral("%1: %2, %3").arg(name).arg(end.x()).arg(end.y())));
                    ++connections;
                }
                QVERIFY2(connections > 0, qPrintable(name));
            }
            QVERIFY2(pageIcons == 1, qPrintable(page->name()));
        }
        QCOMPARE(pages, (QStringList{QStringLiteral("Armaturen"), QStringLiteral("Pumpen"), QStringLiteral("Behälter"),
                                     QStringLiteral("Wärmeübertrager"), QStringLiteral("Filter"),
                                     QStringLiteral("Mess- und Regelstellen")}));
        for (const char *needed :
             {"Absperrschieber", "Absperrventil", "Kugelhahn", "Absperrklappe", "Rückschlagventil", "Stellventil",
              "Kreiselpumpe", "Verdrängerpumpe", "Behälter", "Tank", "Kolonne", "Wärmeübertrager", "Filter",
              "PLT-Stelle örtlich", "PLT-Stelle in der Messwarte"})
            QVERIFY2(symbols.contains(QString::fromUtf8(needed)), needed);
    }

    // An A3 landscape sheet with a zone frame and a title line below it.
    void templatePage()
    {
        std::unique_ptr<VeDocument> sheet = loadDefault(Ve::templateDir(false));
        QVERIFY(sheet);
        QCOMPARE(sheet->count(), 1);
        VePage *page = sheet->at(0);
        QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A3));
        QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Landscape));
        QCOMPARE(page->m_Props.paperWidth, 420 * Ve::PIXEL_MM);
        QCOMPARE(page->m_Props.paperHeight, 297 * Ve::PIXEL_MM);
        QCOMPARE(page->m_Props.frame.type, 2);
        QVERIFY(sheet->m_Header.isEmpty());
        QCOMPARE(sheet->m_Footer.left, int(VeHeaderFooterProps::Title));
        QCOMPARE(sheet->m_Footer.entireRight, int(VeHeaderFooterProps::PageNumber));
        // The title line fits between the frame and the paper's edge.
        const QRectF footer = page->scene()->footerRect(nullptr);
        QVERIFY(!footer.isEmpty());
        QVERIFY(footer.top() >= page->scene()->outerFrameRect(true).bottom());
        QVERIFY(footer.bottom() <= page->m_Props.paperHeight);
        QVERIFY(page->isEmpty());
    }

    // Without any settings: the library dock shows the starter library, the splash screen
    // names its file while it loads, and the drawing starts from the template.
    void firstStart()
    {
        QString libraryFile;
        QVERIFY(loadDefault(Ve::libraryDir(false), &libraryFile));
        Ve::hasSplashScreen = true;
        VeMainWindow window;
        SplashLines splash;
        QVERIFY(window.splashScreen());
        window.splashScreen()->installEventFilter(&splash);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(veApp->isStarted(), 10000);

        QVERIFY2(splash.lines.contains(QStringLiteral("Lade Bibliothek (Fliessbild-Symbole.vln)...")),
                 qPrintable(splash.lines.join(QLatin1Char('|'))));
        auto *library = window.findChild<VeLibrary *>();
        QVERIFY(library && library->isVisible());
        QCOMPARE(library->fileName(), libraryFile);
        QCOMPARE(library->windowTitle(), QStringLiteral("Bibliothek: Fliessbild-Symbole"));
        QCOMPARE(library->view()->page(), library->document()->at(0));

        VePage *page = window.document()->at(0);
        QCOMPARE(page->m_Props.paperSize, int(QPagedPaintDevice::A3));
        QCOMPARE(page->m_Props.frame.type, 2);
        QVERIFY(window.document()->m_FileName.isEmpty());
        QCOMPARE(window.document()->m_Template, QStringLiteral("Fliessbild-A3.vln"));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestStarterData test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_starterdata.moc"
