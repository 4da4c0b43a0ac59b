// Drawings and imports larger than the machine can hold, small files that make huge ones, and
// opens that the user stops halfway.
#include "ChildRun.h"
#include "DrawingFixture.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "items/VeItemText.h"
#include "mainwindow/VeLoadProgress.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QString tooLarge = QStringLiteral("zu groß für den freien Arbeitsspeicher");

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A DXF file of a few kilobytes whose blocks each insert the one below twice: every level
// doubles what the file makes.
QByteArray doublingBlocks(int levels)
{
    QByteArray dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB0\n70\n0\n10\n0\n20\n0\n"
                     "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n";
    for (int level = 1; level <= levels; ++level) {
        const QByteArray below = "B" + QByteArray::number(level - 1);
        dxf += "0\nBLOCK\n8\n0\n2\nB" + QByteArray::number(level) + "\n70\n0\n10\n0\n20\n0\n";
        for (int i = 0; i < 2; ++i)
            dxf += "0\nINSERT\n8\n0\n2\n" + below + "\n10\n" + QByteArray::number(i) + "\n20\n0\n";
        dxf += "0\nENDBLK\n";
    }
    return dxf + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB" + QByteArray::number(levels)
           + "\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
}

// A copy of the drawing as the recovery timer leaves it; empty when none was written.
QString recoveryCopy(const QString &path)
{
    VeDocument document(nullptr);
    if (!document.load(path, true, nullptr))
        return QString();
    document.m_Modified = true;
    if (!document.saveBackup())
        return QString();
    const QString copy = document.backupFileName();
    document.m_BackupFile->close();
    delete document.m_BackupFile;
    document.m_BackupFile = nullptr;
    return copy;
}

// A file to open, and the window that opens it, whose drawing holds one change of the user's
// that is nowhere else.
struct Opening {
    Opening(const QString &name, const QByteArray &data)
    {
        path = dir.filePath(name);
        written = writeFile(path, data);
        window = WindowFixture::makeWindow();
        work = VeItemText::fromPlainText(QStringLiteral("ungespeichert"), VeFont());
        double z = 0;
        window->document()->at(0)->insertItem(work, nullptr, z, nullptr, nullptr);
        window->document()->m_Modified = true;
        before = window->document();
        title = window->windowTitle();
        // The template's title block and the change.
        items = before->at(0)->scene()->items();
    }

    // Opens the file with its progress shown at once; each turn of the event loop meanwhile
    // shows the dialog to watch, which plays the user.
    bool openWatched(const std::function<void(QProgressDialog &)> &watch) const
    {
        const int showAfter = VeLoadProgress::sm_ShowAfter;
        VeLoadProgress::sm_ShowAfter = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto *progress = window->findChild<QProgressDialog *>())
                watch(*progress);
        });
        look.start(0);
        const bool loaded = window->loadFile(path, false);
        VeLoadProgress::sm_ShowAfter = showAfter;
        return loaded;
    }

    // The drawing as it was, with its change.
    bool kept() const
    {
        return window->document() == before && before->m_Modified && window->windowTitle() == title
               && before->at(0)->scene()->items() == items && items.contains(work);
    }

    QTemporaryDir dir;
    QString path;
    bool written = false;
    std::unique_ptr<VeMainWindow> window;
    VeItem *work = nullptr;
    const VeDocument *before = nullptr;
    QString title;
    QList<QGraphicsItem *> items;
};

} // namespace

class TestLoadBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeDxfStreamReader::registerReader();
        QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
        QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
        Ve::hasSplashScreen = false;
    }

    // A copy that an earlier test left would be opened by the next start as a crash's.
    void init()
    {
        QDir(Ve::backupDir()).removeRecursively();
        QDir().mkpath(Ve::backupDir());
    }

    // 400 000 rectangles (53 MB) ended the program while it read them under an address-space
    // limit of 700 MB. Their number is known before they are read: the drawing is refused
    // with a message, and the window keeps its drawing. Also the DXF of a few kilobytes that
    // makes half a million items.
    void drawingBeyondMemoryRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint64>("above");
        QTest::newRow("400 000 rectangles, 700 MB") << "gross.vln" << DrawingFixture::rectanglesText(400000) << quint64(700);
        QTest::newRow("DXF of 30 doubling levels, 300 MB") << "bloecke.dxf" << doublingBlocks(30) << quint64(300);
    }

    void drawingBeyondMemoryRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(quint64, above);
        const Opening opening(name, data);
        QVERIFY(opening.written);
        data.clear();
        ChildRun::Options options;
        options.memoryAbove = above * 1024 * 1024;
        options.seconds = 120;
        const ChildRun::Outcome outcome = ChildRun::run(
            [&] {
                MessageBoxResponder boxes;
                const bool loaded = opening.window->loadFile(opening.path, false);
                if (loaded || boxes.boxes().size() != 1 || !boxes.boxes().first().text.contains(tooLarge)) {
                    qWarning("loaded %d, %d boxes: %s", loaded, int(boxes.boxes().size()),
                             qPrintable(boxes.boxes().value(0).text));
                    return false;
                }
                return opening.kept();
            },
            options);
        QCOMPARE(ChildRun::describe(outcome), ChildRun::describe(ChildRun::Outcome::Passed));
    }

    // Cancelled while it reads, an open leaves the program as it was: the drawing shown with
    // its unsaved work, no box, and the recovery copy that was being read where it was. Also
    // the DXF that the user let make its half a million items, cancelled while it makes them.
    void cancelledOpenLosesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("drawing") << "drawing";
        QTest::newRow("its recovery copy") << "copy";
        QTest::newRow("DXF of many items") << "dxf";
    }

    void cancelledOpenLosesNothing()
    {
        QFETCH(QString, kind);
        const bool fromCopy = kind == QLatin1String("copy");
        const bool dxf = kind == QLatin1String("dxf");
        // The window first: a copy there at its start would be opened as the crash's copy.
        const Opening opening(dxf ? QStringLiteral("bloecke.dxf") : QStringLiteral("plan.vln"),
                              dxf ? doublingBlocks(30) : DrawingFixture::rectanglesText(20000));
        QVERIFY(opening.written);
        const QString &path = opening.path;
        const QString copy = fromCopy ? recoveryCopy(path) : QString();
        QVERIFY(!fromCopy || QFileInfo(copy).isFile());

        // The user's click, once the dialog is there.
        bool shown = false;
        MessageBoxResponder boxes({QMessageBox::Yes});
        const bool loaded = opening.openWatched([&](QProgressDialog &progress) {
            shown = shown || progress.isVisible();
            progress.cancel();
        });

        QVERIFY(!loaded);
        QVERIFY(shown);
        // The DXF's question only.
        QCOMPARE(boxes.boxes().size(), dxf ? 1 : 0);
        QVERIFY(opening.kept());
        QVERIFY(!opening.window->findChild<QProgressDialog *>());
        if (fromCopy) {
            QVERIFY(QFileInfo(copy).isFile());
            QVERIFY(!QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).exists()
                    || QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).isEmpty());
            QVERIFY(QFile::remove(copy));
        }
    }

    // The first paint of a large page did the scene's own work on the way (its bounds, the
    // index of its items' places) under a wait cursor only. That is done before the drawing is
    // shown, under the open's progress with its Cancel: cancelled there, the open leaves the
    // program as it was and no lock behind; let run, the drawing is shown.
    void preparedBeforeShown_data()
    {
        QTest::addColumn<bool>("fromCopy");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("cancelled, its recovery copy") << true << true;
        QTest::newRow("let run") << false << false;
    }

    void preparedBeforeShown()
    {
        QFETCH(bool, fromCopy);
        QFETCH(bool, cancel);
        const Opening opening(QStringLiteral("plan.vln"), DrawingFixture::rectanglesText(20000));
        QVERIFY(opening.written);
        const QString &path = opening.path;
        const QString copy = fromCopy ? recoveryCopy(path) : QString();
        QVERIFY(!fromCopy || QFileInfo(copy).isFile());

        // The user's click, once the dialog tells of the preparation.
        bool preparing = false;
        MessageBoxResponder boxes;
        const bool loaded = opening.openWatched([&](QProgressDialog &progress) {
            if (!progress.isVisible()
                || !progress.labelText().contains(QStringLiteral("plan.vln wird für die Anzeige vorbereitet")))
                return;
            preparing = true;
            if (cancel)
                progress.cancel();
        });

        QVERIFY(preparing);
        QCOMPARE(loaded, !cancel);
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(!opening.window->findChild<QProgressDialog *>());
        if (cancel) {
            QVERIFY(opening.kept());
            QVERIFY(!QFileInfo::exists(VeMainWindow::drawingLockFileName(path)));
            QVERIFY(!fromCopy || QFileInfo(copy).isFile());
            QVERIFY(!fromCopy || QFile::remove(copy));
            return;
        }
        VeDocument *document = opening.window->document();
        QCOMPARE(document->m_FileName, path);
        QVERIFY(!document->m_Modified);
        QCOMPARE(opening.window->viewEdit()->page(), document->at(0));
        QCOMPARE(document->at(0)->scene()->items().size(), 20000);
        QVERIFY(QFileInfo::exists(VeMainWindow::drawingLockFileName(path)));
    }

    // A DXF of 4 KB made 500 000 items in 19 s. A small file that makes more than 100 000
    // asks first; "Nein" makes nothing and leaves the drawing shown as it was.
    void smallFileOfManyItemsAsks()
    {
        const Opening opening(QStringLiteral("bloecke.dxf"), doublingBlocks(30));
        QVERIFY(opening.written);
        const QString &path = opening.path;
        MessageBoxResponder boxes({QMessageBox::No});
        QVERIFY(!opening.window->loadFile(path, false));
        QCOMPARE(boxes.boxes().size(), 1);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        QVERIFY2(box.text.contains(QStringLiteral("Trotzdem öffnen?")) && box.text.contains(path.toHtmlEscaped()),
                 qPrintable(box.text));
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QVERIFY(opening.kept());

        // A few levels fewer stay below the question, and no look at the file asks.
        QVERIFY(writeFile(path, doublingBlocks(12)));
        MessageBoxResponder none;
        QVERIFY(opening.window->loadFile(path, false));
        QVERIFY(none.boxes().isEmpty() || !none.boxes().first().text.contains(QStringLiteral("Trotzdem öffnen?")));
    }

    // A text of 50 MB took a minute to paint first. Reading cuts a text after its most
    // characters and says so; a text of the most characters comes back whole.
    void longTextCutOnReading_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("cut");
        QTest::newRow("the most") << VeItemText::TEXT_LENGTH_MAX << false;
        QTest::newRow("four times as many") << 4 * VeItemText::TEXT_LENGTH_MAX << true;
    }

    void longTextCutOnReading()
    {
        QFETCH(int, characters);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.vln"));
        {
            // Lines and markup as the program writes them: what a user can paste comes back.
            QString text;
            for (int i = 0; text.size() < characters; ++i)
                text += (i % 2 ? QStringLiteral("a&b<c>d") : QStringLiteral("Zeile\n")).left(characters - text.size());
            VeDocument document(nullptr);
            auto *item = new VeItemText(text, nullptr);
            item->releaseDocument();
            double z = 0;
            document.at(0)->insertItem(item, nullptr, z, nullptr, nullptr);
            QVERIFY(document.save(path, false, nullptr));
        }

        VeDocument document(nullptr);
        QVERIFY2(document.load(path, false, nullptr), qPrintable(document.m_ErrorText));
        const QList<QGraphicsItem *> items = document.at(0)->scene()->items();
        QCOMPARE(items.size(), 1);
        auto *text = static_cast<VeItemText *>(static_cast<VeItem *>(items.first()));
        const int read = text->document()->characterCount() - 1;
        text->releaseDocument();
        QCOMPARE(document.m_WarningText.contains(QStringLiteral("abgeschnitten")), cut);
        if (cut)
            QVERIFY2(read <= VeItemText::TEXT_READ_MAX && read >= VeItemText::TEXT_LENGTH_MAX - 8,
                     qPrintable(QString::number(read)));
        else
            QCOMPARE(read, characters);
    }

    // An MTEXT of DXF comes in chunks without end: its text is cut as a drawing's would be, so
    // that the import reads back as it was made, and the import says so.
    void longDxfTextCut()
    {
        QByteArray dxf = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n";
        const QByteArray chunk(250, 'x');
        for (int i = 0; i < 5 * VeItemText::TEXT_LENGTH_MAX / chunk.size(); ++i)
            dxf += "3\n" + chunk + "\n";
        dxf += "1\nEnde\n0\nENDSEC\n0\nEOF\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.dxf"));
        QVERIFY(writeFile(path, dxf));
        VeDocument document(nullptr);
        QVERIFY2(document.load(path, false, nullptr), qPrintable(document.m_ErrorText));
        QVERIFY2(document.m_WarningText.contains(QStringLiteral("abgeschnitten")), qPrintable(document.m_WarningText));
        const QList<QGraphicsItem *> items = document.at(0)->scene()->items();
        QCOMPARE(items.size(), 1);
        auto *text = static_cast<VeItemText *>(static_cast<VeItem *>(items.first()));
        QCOMPARE(text->document()->characterCount() - 1, VeItemText::TEXT_LENGTH_MAX);
        text->releaseDocument();
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VeApplication app(argc, argv);
    TestLoadBounds test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loadbounds.moc"
