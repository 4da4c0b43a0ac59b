/*
 * Drives a main window through printing, print preview, export, encryption, decryption and the
 * properties dialog, and checks the files, message boxes and document state that result. A typical
 * test builds a window, arms the code or responder that will answer the coming dialog, and only
 * then calls the window's command, because that command does not return until its modal dialog is
 * closed. Printed and previewed output is a PDF that is measured with the external program
 * pdfinfo. The tests share a temporary directory and the global settings in Ve, which are renewed
 * around each run of a test.
 */
#include "ExportFixtures.h"
#include "LocalFileTrap.h"
#include "MessageBoxResponder.h"
#include "PrintDialogResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "items/VeItem.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "model/VeLayers.h"
#include "views/VeViewEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString PRINT_PROHIBITED = QStringLiteral("Die Zeichnung kann nicht ausgedruckt werden, weil sie verschlüsselt ist!");
const QString EXPORT_PROHIBITED =
    QStringLiteral("Die Zeichnung kann nicht exportiert werden, weil sie verschlüsselt ist!");
const QString PASSWORD = QStringLiteral("geheim12");

// A window whose drawing has the given number of pages, the first one filled.
std::unique_ptr<VeMainWindow> makeWindow(int pages)
{
    auto window = WindowFixture::makeWindow();
    VeDocument *document = window->document();
    ExportFixtures::fillPage(document->at(0));
    // The window comes with one page already, so counting starts at 2: three pages means adding
    // "Seite 2" and "Seite 3". A value below 1 still leaves one page.
    for (int i = 2; i <= pages; ++i)
        ExportFixtures::addPage(document, QStringLiteral("Seite %1").arg(i));
    return window;
}

// Runs the code inside the next modal dialog, which is closed afterwards if the code left it
// open. The code gets null when no dialog opened.
void inNextModal(const std::function<void(QDialog *)> &code)
{
    // A zero timer fires only once an event loop runs, which is the loop of the dialog opened by
    // the command. This must therefore be called before the command. The function is captured by
    // value because the argument is usually a temporary that is gone by then; variables which the
    // code itself captures by reference have to live until the timer has fired.
    QTimer::singleShot(0, qApp, [code]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        code(dialog);
        // Code that accepted or rejected the dialog has hidden it already, so its result stands. A
        // dialog left open is rejected, since it would otherwise keep the command waiting in its
        // event loop without end.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Looks a widget up by type and object name. A null dialog and a missing widget both end in
// qFatal, which aborts the whole test program, so callers use the result without checking it.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!widget)
        qFatal("the dialog has no %s", name);
    return widget;
}

// The bits in prohibit are joined to ProhibitEdit, so editing is forbidden in whatever combination
// a test asks for.
VeEncryptProperties protection(int prohibit, bool encrypted)
{
    VeEncryptProperties properties;
    properties.setPassword(PASSWORD);
    properties.prohibit = VeEncryptProperties::ProhibitEdit | prohibit;
    properties.encrypted = encrypted;
    return properties;
}

// Sets the protection on the document directly, without the dialog of fileEncrypt. The window has
// no part in that change, hence the resetUi afterwards.
void protect(VeMainWindow &window, int prohibit)
{
    window.document()->setEncryptProperties(protection(prohibit, true));
    window.resetUi();
}

// Gives at most size bytes, fewer from a shorter file. A file that cannot be opened gives an empty
// array, so a comparison with an expected start fails in the normal way.
QByteArray fileHead(const QString &path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// The pages of a PDF as pdfinfo reads them: the count and each page's size in points.
struct PdfPages {
    // Stays at -1 when pdfinfo fails or names no page count, a value that no expected count can
    // equal.
    int count = -1;
    QList<QSizeF> sizes;
};

// Runs pdfinfo twice, because the sizes of all pages can be asked for only when the last page
// number is known. Problems are not reported here: the caller sees a count of -1 or a list of
// sizes that is too short.
PdfPages readPdf(const QString &path)
{
    PdfPages pdf;
    bool ok = false;
    const QString info = QString::fromUtf8(ExportFixtures::run(QStringLiteral("pdfinfo"), {path}, &ok));
    if (!ok)
        return pdf;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (!pages.hasMatch())
        return pdf;
    pdf.count = pages.captured(1).toInt();
    // Without a range pdfinfo prints the size of the first page only. With -f and -l it prints one
    // numbered line for each page in the range.
    const QString sizes = QString::fromUtf8(ExportFixtures::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QString::number(pdf.count), path},
        &ok));
    // A line such as "Page    2 size: 841.89 x 1190.55 pts (A3)" yields 841.89 and 1190.55. The
    // matches are appended in the order of the output, so sizes.at(0) belongs to the first page of
    // the PDF.
    QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = size.globalMatch(sizes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pdf.sizes.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return pdf;
}

// Allows less than one point, about 0.35 mm, in each direction for rounding on the way into the
// PDF. Width is compared with width, so a sheet turned by 90 degrees does not pass: A4 would be
// off by some 247 points.
bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return qAbs(a.width() - b.width()) < 1.0 && qAbs(a.height() - b.height()) < 1.0;
}

// Sizes in points of 1/72 inch: 297 mm / 25.4 * 72 = 841.89 and 210 mm gives 595.28. A4 landscape
// and A3 portrait have the same width, so only the height tells these two apart.
const QSizeF A4_LANDSCAPE(841.89, 595.28);
const QSizeF A3_PORTRAIT(841.89, 1190.55);
const QSizeF A5_LANDSCAPE(595.28, 419.53);

// Pages 2 and 3 on A3 portrait and A5 landscape paper; the first keeps A4 landscape.
void mixPapers(VeDocument *document)
{
    // Pages are addressed from 0, so the document must have at least three. The named formats need
    // no dimensions, which is why the size stays empty; customPaperKeepsItsSize passes a real one.
    document->at(1)->setPaperSize(QPagedPaintDevice::A3, QSizeF());
    document->at(1)->setPaperOrientation(QPrinter::Portrait);
    document->at(2)->setPaperSize(QPagedPaintDevice::A5, QSizeF());
    document->at(2)->setPaperOrientation(QPrinter::Landscape);
}

// What the properties dialog shows of the file and the statistics.
struct Shown {
    // Lets a test declare the object before the command and fill it from the code that runs inside
    // the dialog.
    Shown() = default;
    // Copies the texts out while the dialog is open, so they can be compared after the command has
    // returned. A label that is missing ends the run through child.
    explicit Shown(QDialog *dialog)
        : fileName(child<QLabel>(dialog, "fileNameLabel")->text())
        , folder(child<QLabel>(dialog, "directoryInfo")->text())
        , size(child<QLabel>(dialog, "fileSizeInfo")->text())
        , version(child<QLabel>(dialog, "versionInfo")->text())
        , fileType(child<QLabel>(dialog, "fileTypeInfo")->text())
        , templateName(child<QLabel>(dialog, "templateInfo")->text())
        , statistics(child<QTextBrowser>(dialog, "statisticInfo")->toPlainText())
    {
    }
    QString fileName;
    QString folder;
    QString size;
    QString version;
    QString fileType;
    QString templateName;
    QString statistics;
};

// Takes expected HTML down the same road as the dialog's text browser, so that line breaks and
// table cells turn into plain text by the same rules on both sides of a comparison.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// Makes the enum usable as a column type in the data of printRangeGivesThePages. It has to stand
// before the first addColumn or QFETCH with that type.
Q_DECLARE_METATYPE(QPrinter::PrintRange)

class TestPrintExport : public QObject
{
    Q_OBJECT

private:
    // Holds the directory of the current run. Destroying the QTemporaryDir also removes the files
    // in it.
    std::unique_ptr<QTemporaryDir> m_Dir;

    QString path(const QString &name) const { return m_Dir->filePath(name); }

private slots:
    // Qt Test calls this once, before the first test. The DXF reader is registered here because
    // two of the tests load DXF files.
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
        VeDxfStreamReader::registerReader();
    }

    // Runs before every test and before every data row, so no row finds files left by the one
    // before. If the directory cannot be created, the check fails and the test is skipped.
    void init()
    {
        m_Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_Dir->isValid());
        Ve::customWorkspaceDir = m_Dir->path();
        // The template folder exists but is empty, so templates installed on the machine cannot
        // influence a test.
        Ve::customTemplateDir = path(QStringLiteral("no-templates"));
        QDir().mkpath(Ve::customTemplateDir);
    }

    // Clears the folder settings together with the directory, since they would otherwise point to
    // a deleted place. The export folder matters most, as init does not set it again.
    // Ve::exportFormat and Ve::exportBmpDpi keep their last values, so a test that depends on them
    // has to set them itself.
    void cleanup()
    {
        m_Dir.reset();
        Ve::customWorkspaceDir.clear();
        Ve::customTemplateDir.clear();
        Ve::custom_export_dir.clear();
    }

    // The text must match the menu entry exactly, including the ampersand of the shortcut. The
    // second column is either the word recorded for a print dialog or preview, or the class name
    // of the modal dialog.
    void fileActionsOpenTheirDialogsAfterTheMenu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("print") << QStringLiteral("&Drucken...") << QStringLiteral("print");
        QTest::newRow("print preview") << QStringLiteral("Druckvorsc&hau...") << QStringLiteral("preview");
        QTest::newRow("export") << QStringLiteral("E&xportieren...") << QStringLiteral("VeExportDialog");
        QTest::newRow("encrypt") << QStringLiteral("Ve&rschlüsseln...") << QStringLiteral("VeEncryptDialog");
        QTest::newRow("decrypt") << QStringLiteral("Entschl&üsseln...") << QStringLiteral("VeDecryptDialog");
        QTest::newRow("properties") << QStringLiteral("&Eigenschaften von Dokument...")
                                    << QStringLiteral("DocumentPropertiesDialog");
    }

    void fileActionsOpenTheirDialogsAfterTheMenu()
    {
        QFETCH(QString, text);
        QFETCH(QString, dialog);
        auto window = makeWindow(1);
        QAction *action = nullptr;
        // Searches all actions below the window by their text. If several had the same text, the
        // last one found would be used.
        for (QAction *candidate : window->findChildren<QAction *>()) {
            if (candidate->text() == text)
                action = candidate;
        }
        QVERIFY(action);

        PrintDialogResponder printDialogs({PrintDialogResponder::Answer()}, path(QStringLiteral("preview.pdf")));
        QStringList opened;
        const auto record = [&opened, &printDialogs]() {
            // Starts from an empty list each time, so the second call does not add to what the
            // first one found.
            opened.clear();
            if (!printDialogs.dialogs().isEmpty())
                opened << QStringLiteral("print");
            if (!printDialogs.previews().isEmpty())
                opened << QStringLiteral("preview");
        };
        // Triggering alone must open nothing. The command may only run once control is back in the
        // event loop, when the menu has closed.
        action->trigger();
        record();
        QVERIFY(opened.isEmpty());
        QString modal;
        // Armed after the trigger, so that whatever the action queued stands ahead of this timer.
        // The code only notes the class name and leaves the closing to inNextModal. For print and
        // preview the name stays empty, because those are recorded by the responder.
        inNextModal([&modal](QDialog *shown) { modal = shown ? shown->metaObject()->className() : QString(); });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        record();
        if (!modal.isEmpty())
            opened << modal;
        // Comparing the whole list also catches a second dialog, not just a missing or wrong one.
        QCOMPARE(opened, QStringList({dialog}));
    }

    // The command number is an index into the array of calls in the test: 0 prints, 1 shows the
    // preview, 2 exports. The order there and the numbers here have to change together.
    void prohibitedDrawingGetsOnlyTheMessage_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("prohibit");
        QTest::addColumn<QString>("message");
        QTest::newRow("print") << 0 << int(VeEncryptProperties::ProhibitPrint) << PRINT_PROHIBITED;
        QTest::newRow("print preview") << 1 << int(VeEncryptProperties::ProhibitPrint) << PRINT_PROHIBITED;
        QTest::newRow("export") << 2 << int(VeEncryptProperties::ProhibitExport) << EXPORT_PROHIBITED;
    }

    void prohibitedDrawingGetsOnlyTheMessage()
    {
        QFETCH(int, command);
        QFETCH(int, prohibit);
        QFETCH(QString, message);
        auto window = makeWindow(2);
        protect(*window, prohibit);

        // The responder is armed with an answer that would really print. If the prohibition did
        // not hold, the output files would exist and the last two checks would fail.
        PrintDialogResponder printDialogs({PrintDialogResponder::print(path(QStringLiteral("out.pdf")))},
                                          path(QStringLiteral("preview.pdf")));
        MessageBoxResponder boxes;
        bool dialogOpened = false;
        inNextModal([&dialogOpened](QDialog *dialog) { dialogOpened = dialog != nullptr; });
        const std::function<void()> commands[] = {[&] { window->filePrint(); }, [&] { window->filePrintPreview(); },
                                                  [&] { window->fileExport(); }};
        commands[command]();
        // When the command opens no dialog, the timer from inNextModal may still be waiting. It is
        // run here, while the local variable it refers to still exists.
        QCoreApplication::processEvents();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().at(0).text, message);
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
        QVERIFY(printDialogs.dialogs().isEmpty());
        QVERIFY(printDialogs.previews().isEmpty());
        QVERIFY(!dialogOpened);
        QVERIFY(!QFile::exists(path(QStringLiteral("out.pdf"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("preview.pdf"))));
    }

    void printDialogOffersRangesOnlyForSeveralPages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("three pages") << 3;
    }

    void printDialogOffersRangesOnlyForSeveralPages()
    {
        QFETCH(int, pages);
        auto window = makeWindow(pages);
        // The second dot in the file name is deliberate: the document name expected below is
        // "anlage", that is, everything before the first dot and not "anlage.rev2".
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.rev2.vln")), true));
        // The dialog comes up with the paper of the shown page.
        VePage *shown = window->viewEdit()->page();
        // A3 portrait differs from the A4 landscape of a new page in both size and orientation, so
        // a dialog that came up with the paper of a new page would be noticed.
        shown->setPaperSize(QPagedPaintDevice::A3, QSizeF());
        shown->setPaperOrientation(QPrinter::Portrait);

        PrintDialogResponder printDialogs({PrintDialogResponder::Answer()});
        window->filePrint();

        QCOMPARE(printDialogs.dialogs().size(), 1);
        const PrintDialogResponder::Dialog dialog = printDialogs.dialogs().at(0);
        QVERIFY(dialog.hasParent);
        QCOMPARE(dialog.docName, QStringLiteral("anlage"));
        QCOMPARE(dialog.paperSize, QPageSize::A3);
        QCOMPARE(dialog.orientation, QPageLayout::Portrait);
        for (auto option : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
                            QAbstractPrintDialog::PrintShowPageSize, QAbstractPrintDialog::PrintCollateCopies})
            QVERIFY(dialog.options.testFlag(option));
        // With one page both options must be missing, with three both must be offered.
        QCOMPARE(dialog.options.testFlag(QAbstractPrintDialog::PrintPageRange), pages > 1);
        QCOMPARE(dialog.options.testFlag(QAbstractPrintDialog::PrintCurrentPage), pages > 1);
    }

    // The columns from and to count pages from 1 and are 0 where the range does not use them. A
    // range past the end is cut off: 4 to 9 of five pages prints pages 4 and 5, hence 2.
    void printRangeGivesThePages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QPrinter::PrintRange>("range");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("printed");
        QTest::newRow("all of one") << 1 << QPrinter::AllPages << 0 << 0 << 1;
        QTest::newRow("all of five") << 5 << QPrinter::AllPages << 0 << 0 << 5;
        QTest::newRow("2 to 3 of five") << 5 << QPrinter::PageRange << 2 << 3 << 2;
        QTest::newRow("4 to 9 of five") << 5 << QPrinter::PageRange << 4 << 9 << 2;
        QTest::newRow("current of five") << 5 << QPrinter::CurrentPage << 0 << 0 << 1;
        QTest::newRow("selection of five") << 5 << QPrinter::Selection << 0 << 0 << 1;
    }

    void printRangeGivesThePages()
    {
        QFETCH(int, pages);
        QFETCH(QPrinter::PrintRange, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, printed);
        auto window = makeWindow(pages);
        // The selection row needs selected items to print. The other rows run with the same
        // selection and must not be limited by it.
        window->viewEdit()->selectAll();
        const QString pdf = path(QStringLiteral("out.pdf"));

        PrintDialogResponder printDialogs({PrintDialogResponder::print(pdf, range, from, to)});
        MessageBoxResponder boxes;
        window->filePrint();

        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(readPdf(pdf).count, printed);
        // A depth of 0 means that each wait cursor set during the command has been taken back.
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }

    // The range starts at page 2 on purpose. The first sheet of the output must already be A3, so
    // a printer set up once from the first page of the drawing, which is A4, would fail here.
    void printedRangeKeepsEachPagesPaper()
    {
        auto window = makeWindow(3);
        mixPapers(window->document());
        const QString pdf = path(QStringLiteral("out.pdf"));

        PrintDialogResponder printDialogs({PrintDialogResponder::print(pdf, QPrinter::PageRange, 2, 3)});
        window->filePrint();

        const PdfPages printed = readPdf(pdf);
        QCOMPARE(printed.sizes.size(), 2);
        QVERIFY2(sameSize(printed.sizes.at(0), A3_PORTRAIT), qPrintable(QString::number(printed.sizes.at(0).width())));
        QVERIFY(sameSize(printed.sizes.at(1), A5_LANDSCAPE));
    }

    void customPaperKeepsItsSize()
    {
        auto window = makeWindow(1);
        window->document()->at(0)->setPaperSize(QPagedPaintDevice::Custom, QSizeF(500, 300));
        // The page takes its size in millimetres and the PDF gives points: 500 mm becomes 1417.3
        // and 300 mm becomes 850.4.
        const QSizeF paper(500 / 25.4 * 72, 300 / 25.4 * 72);
        const QString pdf = path(QStringLiteral("out.pdf"));

        PrintDialogResponder printDialogs({PrintDialogResponder::print(pdf)});
        window->filePrint();
        const PdfPages printed = readPdf(pdf);
        QCOMPARE(printed.sizes.size(), 1);
        QVERIFY2(sameSize(printed.sizes.at(0), paper), qPrintable(QString::number(printed.sizes.at(0).width())));

        const QString preview = path(QStringLiteral("preview.pdf"));
        // No print dialog is expected this time, so the list of answers is empty and only the file
        // for the preview is given.
        PrintDialogResponder previewDialogs({}, preview);
        window->filePrintPreview();
        const PdfPages shown = readPdf(preview);
        QCOMPARE(shown.sizes.size(), 1);
        QVERIFY2(sameSize(shown.sizes.at(0), paper), qPrintable(QString::number(shown.sizes.at(0).width())));
    }

    void printThatCannotStartSaysSo()
    {
        auto window = makeWindow(2);
        // The folder "missing" is not created, so the PDF cannot be opened for writing and the
        // print job fails at its start.
        const QString pdf = path(QStringLiteral("missing/out.pdf"));

        PrintDialogResponder printDialogs({PrintDialogResponder::print(pdf)});
        MessageBoxResponder boxes;
        window->filePrint();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Der Druck konnte nicht gestartet werden!"));
        QVERIFY(!QFile::exists(pdf));
        // The wait cursor must also be gone after a failed start.
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }

    void previewShowsEveryPageOnItsOwnPaper()
    {
        auto window = makeWindow(3);
        mixPapers(window->document());
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.vln")), true));
        const QString pdf = path(QStringLiteral("preview.pdf"));

        PrintDialogResponder printDialogs({}, pdf);
        window->filePrintPreview();

        QCOMPARE(printDialogs.previews().size(), 1);
        const PrintDialogResponder::Preview preview = printDialogs.previews().at(0);
        // The preview stands as a window of its own, unlike the print dialog, which is expected to
        // have a parent.
        QVERIFY(!preview.hasParent);
        QVERIFY(preview.isWindow);
        QVERIFY(preview.toolBarsFixed);
        QCOMPARE(preview.docName, QStringLiteral("anlage"));
        const PdfPages shown = readPdf(pdf);
        QCOMPARE(shown.sizes.size(), 3);
        QVERIFY(sameSize(shown.sizes.at(0), A4_LANDSCAPE));
        QVERIFY(sameSize(shown.sizes.at(1), A3_PORTRAIT));
        QVERIFY(sameSize(shown.sizes.at(2), A5_LANDSCAPE));
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }

    void pngExportWritesOneFilePerPage()
    {
        auto window = WindowFixture::makeWindow();
        VeDocument *document = window->document();
        document->at(0)->setName(QStringLiteral("Fließbild"));
        ExportFixtures::fillPage(document->at(0));
        ExportFixtures::fillPage(ExportFixtures::addPage(document, QStringLiteral("Legende")));
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.vln")), true));
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        Ve::custom_export_dir = out;
        Ve::exportFormat = QStringLiteral("png");
        Ve::exportBmpDpi = 300.0;

        MessageBoxResponder boxes;
        // Accepts the dialog as it comes up, so the folder, format and resolution are those set in
        // Ve above and the name is the dialog's own proposal.
        inNextModal([](QDialog *dialog) { dialog->accept(); });
        window->fileExport();

        QVERIFY(boxes.boxes().isEmpty());
        const QStringList written = QDir(out).entryList(QDir::Files, QDir::Name);
        // For PNG the names of drawing and page are joined without a separator. The other formats
        // with one file per page put a dot between them, as exportWritesTheChosenFormat expects.
        QCOMPARE(written, QStringList({QStringLiteral("anlageFließbild.png"), QStringLiteral("anlageLegende.png")}));
        for (const QString &name : written) {
            const QImage image(QDir(out).filePath(name));
            QVERIFY(!image.isNull());
            // PNG stores the resolution in whole dots per metre: 300 / 25.4 * 1000 = 11811.02, cut
            // to 11811.
            QCOMPARE(image.dotsPerMeterX(), int(300.0 / 25.4 * 1000));
        }
        QCOMPARE(veApp->waitCursorDepth(), 0);
        QVERIFY(!document->m_Modified);
        QCOMPARE(document->m_FileName, path(QStringLiteral("anlage.vln")));
    }

    // PDF and the native format put the whole drawing into one file, while SVG and DXF write one
    // file per page with the page name before the extension.
    void exportWritesTheChosenFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("pdf") << QStringLiteral("pdf") << QStringList({QStringLiteral("anlage.pdf")});
        QTest::newRow("svg") << QStringLiteral("svg")
                             << QStringList({QStringLiteral("anlage.Fließbild.svg"), QStringLiteral("anlage.Legende.svg")});
        QTest::newRow("dxf") << QStringLiteral("dxf")
                             << QStringList({QStringLiteral("anlage.Fließbild.dxf"), QStringLiteral("anlage.Legende.dxf")});
        QTest::newRow("native copy") << QStringLiteral("vln") << QStringList({QStringLiteral("anlage.vln")});
    }

    void exportWritesTheChosenFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, files);
        auto window = WindowFixture::makeWindow();
        VeDocument *document = window->document();
        document->at(0)->setName(QStringLiteral("Fließbild"));
        ExportFixtures::fillPage(document->at(0));
        ExportFixtures::addPage(document, QStringLiteral("Legende"));
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.vln")), true));
        // Taken after the save, so that a difference at the end can only come from the export.
        const QString title = window->windowTitle();
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        Ve::custom_export_dir = out;
        Ve::exportFormat = format;

        MessageBoxResponder boxes;
        inNextModal([](QDialog *dialog) { dialog->accept(); });
        window->fileExport();

        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), files);
        QCOMPARE(veApp->waitCursorDepth(), 0);
        // Export leaves the drawing's name and title alone.
        QCOMPARE(window->windowTitle(), title);
        // In the native row the drawing and its copy are both called anlage.vln. Only the full
        // path shows that the document still belongs to the first one.
        QCOMPARE(document->m_FileName, path(QStringLiteral("anlage.vln")));
    }

    void firstExportProposesAFolderThatExists_data()
    {
        QTest::addColumn<bool>("recentFile");
        QTest::newRow("no recent file") << false;
        QTest::newRow("folder of the last drawing") << true;
    }

    // A new drawing on a first start: the working folder does not exist yet. The export
    // proposes a folder that does, as Save As does, and writes there.
    void firstExportProposesAFolderThatExists()
    {
        QFETCH(bool, recentFile);
        // Replaces the folder set by init, which exists, with one that is not created.
        Ve::customWorkspaceDir = path(QStringLiteral("Dokumente"));
        auto window = makeWindow(1);
        const QString last = path(QStringLiteral("Projekte"));
        if (recentFile) {
            QVERIFY(QDir().mkpath(last));
            // Opening for writing creates the file, and an empty one is enough, because only the
            // folder it lies in is of interest.
            QFile drawing(last + QStringLiteral("/alt.vln"));
            QVERIFY(drawing.open(QIODevice::WriteOnly));
            window->recentList().prepend(drawing.fileName(), 0, QString(), QString());
        }
        Ve::exportFormat = QStringLiteral("png");

        QString proposed;
        MessageBoxResponder boxes;
        inNextModal([&proposed, recentFile](QDialog *dialog) {
            // The proposal is the placeholder of the folder field. The test types nothing there,
            // so an accepted dialog has to write to the proposed folder.
            proposed = child<QLineEdit>(dialog, "directoryEdit")->placeholderText();
            child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("anlage"));
            // Without a drawing of the user's the proposal is a folder of the user's own.
            if (recentFile)
                dialog->accept();
        });
        window->fileExport();

        QVERIFY2(QFileInfo(proposed).isDir(), qPrintable(proposed));
        // Which folder is proposed without a recent file depends on the machine, so only its
        // existence is checked. The dialog was rejected in that row and there is no output to look
        // for.
        if (!recentFile)
            return;
        QCOMPARE(proposed, last);
        QVERIFY(boxes.boxes().isEmpty());
        // The drawing has one page, so the file name is the typed name alone, without a page name.
        QVERIFY(!QImage(last + QStringLiteral("/anlage.png")).isNull());
    }

    void failedExportSaysWhichFileAndWhy_data()
    {
        QTest::addColumn<QString>("format");
        for (const char *format : {"png", "svg", "pdf", "dxf"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }

    // The folder goes away while the dialog is open: the message names the file and the
    // reason in German, not the system's bare text.
    void failedExportSaysWhichFileAndWhy()
    {
        QFETCH(QString, format);
        auto window = makeWindow(1);
        const QString out = path(QStringLiteral("Ausgabe"));
        QVERIFY(QDir().mkpath(out));
        Ve::custom_export_dir = out;
        Ve::exportFormat = format;

        MessageBoxResponder boxes;
        inNextModal([&out](QDialog *dialog) {
            child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("anlage"));
            // accept() only marks the dialog as finished; fileExport goes on after this code has
            // returned. Removing the folder at this point means the dialog still saw it, but the
            // writing no longer finds it.
            dialog->accept();
            QDir(out).removeRecursively();
        });
        window->fileExport();

        QCOMPARE(boxes.boxes().size(), 1);
        const QString text = boxes.boxes().at(0).text;
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
        // For the PNG row this is the full path ending in "Ausgabe/anlage.png", set in bold.
        QVERIFY2(text.contains(QStringLiteral("<b>%1/anlage.%2</b>").arg(out, format)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("konnte nicht geschrieben werden")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Das Verzeichnis <b>%1</b> gibt es nicht.").arg(out)), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("No such file")));
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }

    void unknownFormatIsReported()
    {
        auto window = makeWindow(1);
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        Ve::custom_export_dir = out;

        MessageBoxResponder boxes;
        inNextModal([](QDialog *dialog) {
            child<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("anlage"));
            auto *formats = child<QComboBox>(dialog, "formatCombo");
            // The format is added to the open dialog with "gif" as its item data and then selected
            // as the last entry. Folder and name are valid, so the format is the only thing the
            // export can reject.
            formats->addItem(QStringLiteral("GIF"), QStringLiteral("gif"));
            formats->setCurrentIndex(formats->count() - 1);
            dialog->accept();
        });
        window->fileExport();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Unbekanntes Bildformat!"));
        QVERIFY(QDir(out).entryList(QDir::Files).isEmpty());
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }

    void encryptingWithDisplayProhibitedHidesTheDrawing()
    {
        auto window = makeWindow(1);
        // Selects something first and checks it, because an empty selection afterwards would
        // otherwise prove nothing.
        window->viewEdit()->selectAll();
        QVERIFY(!window->viewEdit()->m_Selection.isEmpty());
        QVERIFY(!window->windowTitle().contains(QStringLiteral("[VERSCHLÜSSELT]")));

        inNextModal([](QDialog *dialog) {
            child<QLineEdit>(dialog, "passwordEdit")->setText(PASSWORD);
            child<QLineEdit>(dialog, "confirmationEdit")->setText(PASSWORD);
            child<QCheckBox>(dialog, "prohibitDisplayCheck")->setChecked(true);
            // The click has to accept both passwords and close the dialog. If it left the dialog
            // open, inNextModal would reject it and the checks below would show a drawing without
            // protection.
            child<QPushButton>(dialog, "encryptButton")->click();
        });
        window->fileEncrypt();

        VeDocument *document = window->document();
        QVERIFY(document->isEncrypted());
        QVERIFY(!document->canBeDisplayed());
        QVERIFY(document->m_EncryptProperties.checkPassword(PASSWORD));
        QVERIFY(window->viewEdit()->viewport()->isHidden());
        QVERIFY(window->viewEdit()->m_Selection.isEmpty());
        QVERIFY(window->windowTitle().contains(QStringLiteral("[VERSCHLÜSSELT]")));
        QVERIFY(document->m_Modified);

        const QString file = path(QStringLiteral("geschuetzt.vln"));
        QVERIFY(window->saveFile(file, true));
        // The tests recognise the protected form of a file by these first four bytes.
        QCOMPARE(fileHead(file, 4), QByteArray("EVLN"));
    }

    void decryptingNeedsThePassword_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("right password") << PASSWORD << true;
        QTest::newRow("wrong password") << QStringLiteral("falsch99") << false;
    }

    void decryptingNeedsThePassword()
    {
        QFETCH(QString, entered);
        QFETCH(bool, unlocked);
        auto window = makeWindow(1);
        protect(*window, VeEncryptProperties::ProhibitDisplay);
        VeDocument *document = window->document();
        // Cleared after the set-up, so the check further down tells whether decrypting itself
        // marks the drawing as changed.
        document->m_Modified = false;

        MessageBoxResponder boxes;
        inNextModal([entered](QDialog *dialog) {
            child<QLineEdit>(dialog, "passwordEdit")->setText(entered);
            dialog->accept();
        });
        window->fileDecrypt();

        // The two rows are mirror images: the right password opens the drawing without a message,
        // the wrong one leaves it encrypted and hidden and brings up one box.
        QCOMPARE(document->isEncrypted(), !unlocked);
        QCOMPARE(document->canBeDisplayed(), unlocked);
        QCOMPARE(window->viewEdit()->viewport()->isHidden(), !unlocked);
        QCOMPARE(window->windowTitle().contains(QStringLiteral("[VERSCHLÜSSELT]")), !unlocked);
        QCOMPARE(boxes.boxes().size(), unlocked ? 0 : 1);
        QVERIFY(!document->m_Modified);
        // The password stays: the drawing is written protected again.
        QVERIFY(document->m_EncryptProperties.checkPassword(PASSWORD));
        const QString file = path(QStringLiteral("wieder.vln"));
        QVERIFY(window->saveFile(file, true));
        // This holds for both rows. With the right password isEncrypted() is already false here,
        // and the file is protected all the same.
        QCOMPARE(fileHead(file, 4), QByteArray("EVLN"));
    }

    void propertiesShowTheStatisticsOfEveryPage()
    {
        auto window = WindowFixture::makeWindow();
        VeDocument *document = window->document();
        VePage *first = document->at(0);
        VePage *second = ExportFixtures::addPage(document, QStringLiteral("Legende"));
        first->setName(QStringLiteral("Fließbild"));
        ExportFixtures::fillPage(first);
        ExportFixtures::fillPage(second);
        ExportFixtures::fillPage(second);
        // Fills up to three layers here and four on the second page, however many a new page
        // starts with, as long as it is not more than that. The different numbers give the total
        // of 7 expected below.
        for (int i = first->layers()->count(); i < 3; ++i)
            first->layers()->add(0);
        for (int i = second->layers()->count(); i < 4; ++i)
            second->layers()->add(0);
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.vln")), true));

        Shown shown;
        inNextModal([&shown](QDialog *dialog) {
            shown = Shown(dialog);
            // Accepted rather than rejected, as the last check of this test depends on it: the
            // drawing was saved just before and only the accepted dialog can mark it as changed.
            dialog->accept();
        });
        window->fileProperties();

        // The last cell is left open on purpose. Each following piece first closes the cell and
        // row before it, and the final one closes the table.
        QString totals = QStringLiteral("<TABLE><TR><TD>Gesamtanzahl Ebenen</TD><TD>: </TD><TD>7");
        // A label belongs to the type VeItem::TypeGroup plus its index, so the item types must
        // follow each other in this order and KIND_COUNT may not exceed the six labels.
        const char *const labels[] = {"Gruppen", "Polylinien", "Rechtecke", "Ellipsen", "Texte", "Bilder"};
        int items = 0;
        for (int kind = 0; kind < VePage::KIND_COUNT; ++kind) {
            const int count = first->itemTypeCount(VeItem::TypeGroup + kind)
                              + second->itemTypeCount(VeItem::TypeGroup + kind);
            items += count;
            totals += QStringLiteral("</TD></TR><TR><TD>Gesamtanzahl %1</TD><TD>: </TD><TD>%2")
                          .arg(QLatin1String(labels[kind]))
                          .arg(count);
        }
        // Guards against a comparison in which all counts are zero and would agree without showing
        // anything.
        QVERIFY(items > 0);
        totals += QStringLiteral("</TD></TR><TR><TD><b>Gesamtanzahl Elemente</b></TD><TD>: </TD><TD><b>%1</b></TD>"
                                 "</TR></TABLE>")
                      .arg(items);
        const QString expected = QStringLiteral("Anzahl Seiten: 2<br/><br/>")
                                 + QStringLiteral("<b><i>Seite 1: Fließbild</b></i>") + first->statistic()
                                 + QStringLiteral("<br/><br/><b><i>Seite 2: Legende</b></i>") + second->statistic()
                                 + QStringLiteral("<br/><br/><b><i>Dokument</b></i>") + totals;
        QCOMPARE(shown.statistics, plainText(expected));

        QCOMPARE(shown.fileName, QStringLiteral("anlage.vln"));
        // The label shows the folder in the notation of the platform, so the expected path is
        // converted too.
        QCOMPARE(shown.folder, QDir::toNativeSeparators(m_Dir->path()));
        QCOMPARE(shown.fileType, QStringLiteral("VE-LIN 2"));
        QCOMPARE(shown.version, QString::number(document->m_Version));
        QCOMPARE(shown.size, QStringLiteral("%1 Bytes").arg(QFileInfo(path(QStringLiteral("anlage.vln"))).size()));
        // Accepted without a change, the drawing still counts as changed.
        QVERIFY(document->m_Modified);
    }

    // A page's name comes from the drawing: the statistics show it as it stands and never
    // read the pictures it names.
    void propertiesShowPageNamesAsText_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("file") << false;
        QTest::newRow("fifo") << true;
    }

    void propertiesShowPageNamesAsText()
    {
        QFETCH(bool, fifo);
        LocalFileTrap trap;
        QVERIFY(trap.isValid());
        // The page name is itself markup. Read as HTML, the image tag would vanish from the text
        // and its source would be opened; taken as text, the name appears in full. The trap
        // supplies the path, either of a picture or of a fifo, and reports whether anything opened
        // it.
        const QString name = QStringLiteral("<img src=\"%1\">Plan").arg(fifo ? trap.fifoPath() : trap.picturePath());
        auto window = WindowFixture::makeWindow();
        VeDocument *document = window->document();
        document->at(0)->setName(name);
        // The heading "Seite 1:" needs a second page, since a drawing of one page shows just that
        // page's statistics.
        ExportFixtures::addPage(document, QStringLiteral("Legende"));
        Shown shown;
        inNextModal([&shown](QDialog *dialog) {
            shown = Shown(dialog);
            dialog->accept();
        });
        window->fileProperties();
        QVERIFY2(shown.statistics.contains(QStringLiteral("Seite 1: ") + name), qPrintable(shown.statistics));
        QVERIFY(!trap.anyOpened());
    }

    void propertiesOfADxfDrawing()
    {
        auto window = makeWindow(1);
        QVERIFY(window->saveFile(path(QStringLiteral("anlage.vln")), true));
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        Ve::custom_export_dir = out;
        Ve::exportFormat = QStringLiteral("dxf");
        // The test has no DXF file of its own, so it exports one and loads it back into the same
        // window.
        inNextModal([](QDialog *dialog) { dialog->accept(); });
        window->fileExport();
        QVERIFY(window->loadFile(QDir(out).filePath(QStringLiteral("anlage.dxf")), false));

        Shown shown;
        // Starts as true, so the check at the end fails if the dialog did not open.
        bool versionShown = true;
        inNextModal([&shown, &versionShown](QDialog *dialog) {
            shown = Shown(dialog);
            // Asked while the dialog is open. isHidden() reports the label's own state, where
            // isVisible() would also depend on the windows around it.
            versionShown = !child<QLabel>(dialog, "versionInfo")->isHidden();
            dialog->reject();
        });
        window->fileProperties();

        QCOMPARE(shown.fileName, QStringLiteral("anlage.dxf"));
        QCOMPARE(shown.fileType, QStringLiteral("AutoCAD"));
        QVERIFY(!versionShown);
        QVERIFY(shown.templateName.isEmpty());
    }

    void damagedDxfSaysSoWhenItOpens()
    {
        auto window = makeWindow(1);
        const QString damaged = path(QStringLiteral("abgebrochen.dxf"));
        // The macro is a string literal that the compiler joins with the rest of the path. The
        // test opens a copy in the temporary directory and leaves the sample in the source tree
        // alone.
        QVERIFY(QFile::copy(QStringLiteral(VELIN_SOURCE_DIR "/tests/dxfreader/truncated.dxf"), damaged));
        MessageBoxResponder boxes;
        // Loading is expected to succeed even though the file breaks off; the damage is reported
        // by the warning alone.
        QVERIFY(window->loadFile(damaged, false));
        // What was whole is there, and the user is told that the rest is not.
        QCOMPARE(window->document()->at(0)->topLevelItems(Qt::AscendingOrder).size(), 2);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().at(0).icon, QMessageBox::Warning);
        QVERIFY2(boxes.boxes().at(0).text.contains(QStringLiteral("beschädigt oder unvollständig")),
                 qPrintable(boxes.boxes().at(0).text));
        QVERIFY(boxes.boxes().at(0).text.contains(QStringLiteral("abgebrochen.dxf")));

        const QString whole = path(QStringLiteral("ganz.dxf"));
        QVERIFY(QFile::copy(QStringLiteral(VELIN_SOURCE_DIR "/tests/dxfreader/rightextents.dxf"), whole));
        QVERIFY(window->loadFile(whole, false));
        // The responder keeps counting, so 1 means that the intact file added no second message.
        QCOMPARE(boxes.boxes().size(), 1);
    }

    void propertiesOfOnePageAreThePagesOwn()
    {
        auto window = makeWindow(1);
        // Cleared first, so that the last check shows that a rejected dialog leaves the drawing
        // unchanged.
        window->document()->m_Modified = false;
        Shown shown;
        inNextModal([&shown](QDialog *dialog) {
            shown = Shown(dialog);
            dialog->reject();
        });
        window->fileProperties();

        // With a single page there is neither a page heading nor a total for the document, only
        // the page's own statistics.
        QCOMPARE(shown.statistics, plainText(window->document()->at(0)->statistic()));
        // The drawing was not saved, so it has no file name to show.
        QVERIFY(shown.fileName.isEmpty());
        QVERIFY(!window->document()->m_Modified);
    }
};

// A main of its own is needed because the tests run under VeApplication, which has to exist before
// any window is made. The result of qExec becomes the exit code, which is 0 only when no test
// failed.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestPrintExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printexport.moc"
