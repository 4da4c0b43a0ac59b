// Fields in texts and the title block of the starter templates, through a shown window: the
// fields show the document's properties on screen, in PDF and in print, follow a change of
// the properties and its undo, stay as typed where nothing has their name, and show their
// names while the text is edited.

#include "ExportFixtures.h"
#include "PrintDialogResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "export/DxfExporter.h"
#include "export/PdfExporter.h"
#include "export/SvgExporter.h"
#include "items/VeItemGroup.h"
#include "items/VeItemText.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/VeTextFields.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

const QString TEMPLATE = QStringLiteral(VELIN_SOURCE_DIR "/templates/Fliessbild-A3.vln");

// The text item of the title block whose typed text is the field.
VeItemText *titleBlockText(VePage *page, const QString &typed)
{
    for (VeItem *item : page->topLevelItems(Qt::AscendingOrder)) {
        auto *group = dynamic_cast<VeItemGroup *>(item);
        if (!group)
            continue;
        for (VeItem *member : group->groupItems()) {
            auto *text = dynamic_cast<VeItemText *>(member);
            if (text && text->document()->toPlainText() == typed)
                return text;
        }
    }
    return nullptr;
}

// The template defines its custom properties empty; the user fills them in.
void setCustom(VeDocumentProperties &props, const QString &name, const QString &value)
{
    for (CustomProperty &property : props.customProperties) {
        if (property.name == name)
            property.value = value;
    }
}

// The words pdftotext reads from the file, on one line.
QString pdfText(const QString &file)
{
    bool ok = false;
    const QByteArray out = ExportFixtures::run(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), file, QStringLiteral("-")}, &ok);
    return ok ? QString::fromUtf8(out).simplified() : QString();
}

} // namespace

class TestTitleBlock : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    std::unique_ptr<VeMainWindow> m_Window;

    QString path(const QString &name) const { return m_Dir.filePath(name); }
    VeDocument *document() const { return m_Window->document(); }
    VePage *page() const { return document()->at(0); }

    // A plain text on the shown page, above the title block.
    VeItemText *addText(const QString &typed, double pixels, const QPointF &at) const
    {
        VeFont font;
        font.setPixelSize(float(pixels));
        VeItemText *text = VeItemText::fromPlainText(typed, font);
        double z = 100;
        page()->insertItem(text, nullptr, 0, z, at, true, false);
        return text;
    }

    // What the view shows of the item, grabbed from the screen.
    QImage shownOnScreen(VeItem *item) const
    {
        VeViewEdit *view = m_Window->viewEdit();
        view->viewport()->repaint();
        const QRect area = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        return view->viewport()->grab(area).toImage();
    }

    // Fills in the document properties dialog as a user does and accepts it.
    void editProperties(const QString &title, const QString &number, const QString &revision)
    {
        bool filled = false;
        QTimer::singleShot(0, qApp, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("titleEdit"))->setText(title);
            dialog->findChild<QLineEdit *>(QStringLiteral("drawingNumberEdit"))->setText(number);
            dialog->findChild<QLineEdit *>(QStringLiteral("revisionEdit"))->setText(revision);
            filled = true;
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        m_Window->fileProperties();
        QVERIFY(filled);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        TestEnvironment::init();
        WindowFixture::init(m_Dir);
        m_Window = WindowFixture::makeWindow();
        m_Window->resize(1400, 1000);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }

    void init()
    {
        QVERIFY(m_Window->loadFile(TEMPLATE, true));
        m_Window->viewEdit()->zoomPage();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase() { m_Window.reset(); }

    // The fields follow the dialog's change on screen, and its undo takes them back.
    void screenFollowsPropertiesAndUndo()
    {
        VeItemText *title = titleBlockText(page(), QStringLiteral("{Titel}"));
        VeItemText *number = titleBlockText(page(), QStringLiteral("{Zeichnungsnummer}"));
        QVERIFY(title && number);
        const QImage before = shownOnScreen(title);

        editProperties(QStringLiteral("Rohwasserpumpen"), QStringLiteral("ZN-4711"), QStringLiteral("C"));
        QCOMPARE(document()->m_Properties.drawingNumber, QStringLiteral("ZN-4711"));
        QCOMPARE(title->shownDocument()->toPlainText(), QStringLiteral("Rohwasserpumpen"));
        QCOMPARE(number->shownDocument()->toPlainText(), QStringLiteral("ZN-4711"));
        const QImage changed = shownOnScreen(title);
        QVERIFY(ExportFixtures::difference(before, changed) > 0.005);

        m_Window->editUndo();
        QVERIFY(document()->m_Properties.drawingNumber.isEmpty());
        QCOMPARE(title->shownDocument()->toPlainText(), QString());
        QCOMPARE(ExportFixtures::difference(before, shownOnScreen(title)), 0.0);
        m_Window->editRedo();
        QCOMPARE(number->shownDocument()->toPlainText(), QStringLiteral("ZN-4711"));
        QCOMPARE(ExportFixtures::difference(changed, shownOnScreen(title)), 0.0);
        // What is stored and edited keeps the field's name.
        QCOMPARE(title->document()->toPlainText(), QStringLiteral("{Titel}"));
    }

    // The whole block in PDF, in print and in the print preview, with a custom property and the
    // sheet number.
    void pdfAndPrint()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        VeDocumentProperties &props = document()->m_Properties;
        props.title = QStringLiteral("Kühlwasserkreislauf");
        props.drawingNumber = QStringLiteral("ZN-0815");
        props.revision = QStringLiteral("B");
        props.author = QStringLiteral("Müller");
        setCustom(props, QStringLiteral("Eigentümer"), QStringLiteral("Stadtwerke Süd"));
        const QStringList expected = {QStringLiteral("Kühlwasserkreislauf"), QStringLiteral("ZN-0815"),
                                      QStringLiteral("Müller"), QStringLiteral("Stadtwerke Süd"),
                                      QStringLiteral("1 von 1"), QDate::currentDate().toString(Qt::ISODate)};

        PdfExporter exporter(300);
        QVERIFY(exporter.execute(path(QStringLiteral("block")), document()));
        const QString exported = pdfText(path(QStringLiteral("block.pdf")));
        for (const QString &word : expected)
            QVERIFY2(exported.contains(word), qPrintable(word + QStringLiteral(" | ") + exported));
        QVERIFY2(!exported.contains(QLatin1Char('{')), qPrintable(exported));

        PrintDialogResponder printDialogs({PrintDialogResponder::print(path(QStringLiteral("printed.pdf")))});
        m_Window->filePrint();
        QCOMPARE(printDialogs.dialogs().size(), 1);
        const QString printed = pdfText(path(QStringLiteral("printed.pdf")));
        for (const QString &word : expected)
            QVERIFY2(printed.contains(word), qPrintable(word + QStringLiteral(" | ") + printed));

        PrintDialogResponder previewDialogs({}, path(QStringLiteral("preview.pdf")));
        m_Window->filePrintPreview();
        QCOMPARE(previewDialogs.previews().size(), 1);
        const QString previewed = pdfText(path(QStringLiteral("preview.pdf")));
        for (const QString &word : expected)
            QVERIFY2(previewed.contains(word), qPrintable(word + QStringLiteral(" | ") + previewed));
    }

    // The DXF and SVG exports write the texts as the page shows them.
    void exportsHoldValues()
    {
        document()->m_Properties.drawingNumber = QStringLiteral("ZN-0815");
        document()->m_Properties.revision = QStringLiteral("F");
        DxfExporter exporter(false);
        QVERIFY(exporter.execute(path(QStringLiteral("block")), document()));
        QFile file(path(QStringLiteral("block.dxf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dxf = file.readAll();
        QVERIFY(dxf.contains("\nZN-0815\r\n") || dxf.contains("\nZN-0815\n"));
        QVERIFY(dxf.contains("\nF\r\n") || dxf.contains("\nF\n"));
        QVERIFY(!dxf.contains("{Zeichnungsnummer}"));
        // An empty title leaves nothing of its field.
        QVERIFY(!dxf.contains("{Titel}"));

        SvgExporter svgExporter;
        QVERIFY(svgExporter.execute(path(QStringLiteral("block")), document()));
        QFile svgFile(path(QStringLiteral("block.svg")));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svg = svgFile.readAll();
        QVERIFY(svg.contains(">ZN-0815<"));
        QVERIFY(!svg.contains("{Zeichnungsnummer}"));
    }

    // A footer slot with its own text shows the fields with each page's values in the PDF,
    // and the text is saved with the drawing.
    void footerFields()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        VeDocument *doc = document();
        doc->m_Properties.drawingNumber = QStringLiteral("ZN-9");
        ExportFixtures::addPage(doc, QStringLiteral("zwei"));
        doc->m_Footer.center = VeHeaderFooterProps::Text;
        doc->m_Footer.centerText = QStringLiteral("{Zeichnungsnummer} Blatt {Seite} von {Seiten} {Unbekannt}");
        PdfExporter exporter(300);
        QVERIFY(exporter.execute(path(QStringLiteral("footer")), doc));
        const QString text = pdfText(path(QStringLiteral("footer.pdf")));
        QVERIFY2(text.contains(QStringLiteral("ZN-9 Blatt 1 von 2 {Unbekannt}")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ZN-9 Blatt 2 von 2 {Unbekannt}")), qPrintable(text));

        QVERIFY(m_Window->saveFile(path(QStringLiteral("footer.vln")), true));
        VeDocument back(nullptr);
        QVERIFY(back.load(path(QStringLiteral("footer.vln")), true, nullptr));
        QCOMPARE(back.m_Footer.centerText, doc->m_Footer.centerText);
        QVERIFY(back.m_Footer == doc->m_Footer);
        QCOMPARE(back.m_Properties.drawingNumber, QStringLiteral("ZN-9"));
    }

    // A name that nothing has stays as typed; known ones around it are filled in.
    void unknownFieldAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unknown") << "{Unbekannt}" << "{Unbekannt}";
        QTest::newRow("mixed") << "{Unbekannt} {Revision}" << "{Unbekannt} D";
        QTest::newRow("sheet") << "Blatt {Seite}/{Seiten}" << "Blatt 1/2";
        QTest::newRow("not closed") << "{Titel" << "{Titel";
        QTest::newRow("custom") << "{Geprüft von}" << "Schulz";
        QTest::newRow("author") << "{Bearbeiter}" << "Meier";
    }

    void unknownFieldAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        VeDocument *doc = document();
        doc->m_Properties.revision = QStringLiteral("D");
        doc->m_Properties.author = QStringLiteral("Meier");
        setCustom(doc->m_Properties, QStringLiteral("Geprüft von"), QStringLiteral("Schulz"));
        ExportFixtures::addPage(doc, QStringLiteral("zwei"));
        QCOMPARE(Ve::withFieldValues(page(), typed), shown);

        VeItemText *text = addText(typed, 16, QPointF(200, 200));
        QCOMPARE(text->shownDocument()->toPlainText(), shown);
    }

    // The filled-in text follows the text's look and width, not only its words.
    void valuesFollowStyleAndWidth()
    {
        document()->m_Properties.title = QStringLiteral("Dampfkessel");
        VeItemText *text = addText(QStringLiteral("{Titel}"), 16, QPointF(200, 200));
        QCOMPARE(text->shownDocument()->toPlainText(), QStringLiteral("Dampfkessel"));
        VeFont bigger = text->font();
        bigger.setPixelSize(30);
        bigger.setBold(1);
        text->setFont(bigger);
        const QTextCharFormat shown = QTextCursor(text->shownDocument()).charFormat();
        QTextCursor typed(text->document());
        typed.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(shown.font().pixelSize(), typed.charFormat().font().pixelSize());
        QCOMPARE(shown.font().bold(), typed.charFormat().font().bold());
        text->setTextWidth(300);
        QCOMPARE(text->shownDocument()->textWidth(), text->document()->textWidth());
    }

    // While the user edits the text on screen, its fields show their names; afterwards their
    // values. A title that reads "{Titel}" gives the picture of the name.
    void namesWhileEditing()
    {
        VeItemText *text = addText(QStringLiteral("Anlage {Titel} und mehr Text"), 40, QPointF(400, 300));
        VeDocumentProperties &props = document()->m_Properties;
        props.title = QStringLiteral("{Titel}");
        const QImage names = shownOnScreen(text);
        props.title = QStringLiteral("Dampfkessel");
        const QImage values = shownOnScreen(text);
        QVERIFY(ExportFixtures::difference(names, values) > 0.01);

        VeViewEdit *view = m_Window->viewEdit();
        const QPoint at = view->mapFromScene(text->sceneBoundingRect().center());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(view->m_CurItem == text);
        const QImage editing = shownOnScreen(text);
        // The cursor and the edit frame differ too, but far less than the other words.
        const double toNames = ExportFixtures::difference(names, editing);
        const double toValues = ExportFixtures::difference(values, editing);
        QVERIFY2(toNames * 2 < toValues, qPrintable(QStringLiteral("%1 %2").arg(toNames).arg(toValues)));
        // An export made meanwhile shows the values all the same.
        QCOMPARE(text->shownDocument()->toPlainText(), QStringLiteral("Anlage Dampfkessel und mehr Text"));

        m_Window->viewEdit()->setToolState(Ve::ToolSelect);
        QTRY_VERIFY(view->m_CurItem != text);
        const QImage after = shownOnScreen(text);
        QVERIFY(ExportFixtures::difference(values, after) * 2 < ExportFixtures::difference(names, after));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestTitleBlock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titleblock.moc"
