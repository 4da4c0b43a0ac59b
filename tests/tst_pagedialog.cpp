/*
 * Drives the page properties dialog through its widgets, found by object name, and checks what
 * ends up in the page and its document. The dialog reads the page when it is constructed and
 * writes back when Ok is accepted, so page settings must be made before construction and results
 * read after the press. Where undo matters, the command is taken from the page first and
 * runDialog() gets it together with the dialog; a false result means that no change was recorded.
 * Lengths appear in the page's unit but are stored at four units per millimetre.
 */
#include "DialogProbes.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"

#include "app/VeIcons.h"
#include "controls/VeColorComboBox.h"
#include "controls/VeFontComboBox.h"
#include "controls/VeFontSizeComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "core/VeColors.h"
#include "core/VeFont.h"
#include "dialogs/VePagePropertiesDialog.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/commands/VePageCreateCommand.h"
#include "model/commands/VePagePropertiesCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

using DialogProbes::child;
using DialogProbes::press;
using DialogProbes::runDialog;

namespace {

// Ordered from left to right. fieldRows() relies on this order when it compares the slots with the
// numbers it has put in.
const char *const headerCombos[] = {"headerEntireLeftCombo", "headerLeftCombo", "headerCenterCombo",
                                    "headerRightCombo", "headerEntireRightCombo"};

// The item data of every row of the format list, -1 for a separator.
QList<int> paperRowIds(const QComboBox *box)
{
    QList<int> ids;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        ids << (data.isValid() ? data.toInt() : -1);
    }
    return ids;
}

// Finds the row by its size id, so callers do not depend on row positions. A missing size gives a
// null string, which fails the comparison in the test.
QString paperRowText(const QComboBox *box, int size)
{
    const int row = box->findData(size);
    return row >= 0 ? box->itemText(row) : QString();
}

// Works like a user: the old text is replaced and Return finishes the edit. QLineEdit::setText()
// alone would not signal a finished edit, so slots waiting for that would not run.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Both this and picture() convert to the same format, so that the images are compared by their
// pixels and not told apart by how they are stored.
QImage preview(QWidget *dialog)
{
    return child<QLabel>(dialog, "frameTypeImage")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

QImage picture(const char *name)
{
    return Ve::loadImagePixmap(QLatin1String(name)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Not hidden by the dialog; a page of the tab widget that is not current hides its widgets too.
bool shown(QWidget *dialog, const char *name)
{
    // isVisible() would be false for every widget here as long as the dialog itself is not on the
    // screen.
    return !child<QWidget>(dialog, name)->isHidden();
}

// Also false when an enclosing group is disabled, not only when the widget itself is.
bool enabled(QWidget *dialog, const char *name)
{
    return child<QWidget>(dialog, name)->isEnabled();
}

} // namespace

class TestPageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void paperRows();
    void paperRowTexts_data();
    void paperRowTexts();
    void a4Landscape();
    void customSize();
    void customSideLimits_data();
    void customSideLimits();
    void customPageOpensAsItsSides();
    void openingTab_data();
    void openingTab();
    void lastTabRemembered();
    void pageName();
    void notices_data();
    void notices();

    void headerDefaults();
    void headerFontSize();
    void fieldRows();
    void unknownSlotKind();
    void headerIsDocumentWide();
    void footerTextWithFields();

    void frameStates_data();
    void frameStates();
    void logoOnPreview();
    void logoCorner();
    void lineWidthZero();
    void marginLimit();
    void marginInInches();
    void frameKeepsHiddenFields();

    void unchangedOk();
    void undoRestoresPage();
    void crossingsSetAndUndone();
    void cancelChangesNothing();
    void newPage();
};

void TestPageDialog::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors();
}

void TestPageDialog::paperRows()
{
    VeDocument document(nullptr);
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaPage);
    // The ids are Qt's page size numbers, which do not follow the sheet size: A0 is 5, A3 is 8 and
    // A4 is 0. The list instead runs from A0 to A9, then through the B series, then through the
    // other formats, with the custom size last behind a separator of its own.
    const QList<int> expected = {5,  6,  7,  8,  0,  9,  10, 11, 12, 13, -1, 14, 15, 17, 18, 19, 1,  20,
                                 21, 22, 23, 16, -1, 24, 25, 26, 4,  27, 28, 3,  2,  29, -1, 30};
    auto *box = child<QComboBox>(&dialog, "paperSizeCombo");
    QCOMPARE(paperRowIds(box), expected);
    QCOMPARE(paperRowText(box, 30), QStringLiteral("Benutzerdefiniert"));
    QCOMPARE(paperRowText(box, 25).left(15), QStringLiteral("Comm10E 105    "));
    QCOMPARE(box->maxVisibleItems(), 40);
}

void TestPageDialog::paperRowTexts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");

    // The short side comes first in each text although a new page is landscape. Pixels are the
    // stored units: A0 with 841 x 1189 mm gives 3364 x 4756.
    QTest::newRow("A4 mm") << int(Ve::UnitMM) << 0 << "A4     210 x  297 mm";
    QTest::newRow("A9 mm") << int(Ve::UnitMM) << 13 << "A9      37 x   52 mm";
    QTest::newRow("A4 cm") << int(Ve::UnitCM) << 0 << "A4    21.0 x 29.7 cm";
    QTest::newRow("A0 px") << int(Ve::UnitPixel) << 5 << "A0    3364 x 4756 px";
    QTest::newRow("Letter in") << int(Ve::UnitInch) << 2 << "Letter     8.5 x 11.0 in";
}

void TestPageDialog::paperRowTexts()
{
    QFETCH(int, unit);
    QFETCH(int, size);
    QFETCH(QString, text);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // Has to be set before the dialog is built, since the row texts and unit labels are made for
    // the page's unit at that moment.
    page->m_Props.unit = unit;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    QCOMPARE(paperRowText(child<QComboBox>(&dialog, "paperSizeCombo"), size), text);
    QCOMPARE(child<QLabel>(&dialog, "widthUnitLabel")->text(), Ve::unitName(Ve::Unit(unit)));
}

void TestPageDialog::a4Landscape()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften von Seite"));
    auto *box = child<QComboBox>(&dialog, "paperSizeCombo");
    auto *width = child<QLineEdit>(&dialog, "widthEdit");
    auto *height = child<QLineEdit>(&dialog, "heightEdit");
    QCOMPARE(box->currentData().toInt(), 0);
    QCOMPARE(width->text(), QStringLiteral("297"));
    QCOMPARE(height->text(), QStringLiteral("210"));
    // The sides of a standard format are fixed and only shown; customSize() covers the row that
    // unlocks them.
    QVERIFY(!width->isEnabled());
    QVERIFY(!height->isEnabled());
    QVERIFY(child<QRadioButton>(&dialog, "landscapeRadio")->isChecked());
    QVERIFY(shown(&dialog, "landscapeLabel"));
    QVERIFY(!shown(&dialog, "portraitLabel"));

    // click() acts like the user and swaps the shown sides, whereas checking the button from code
    // would leave them alone.
    child<QRadioButton>(&dialog, "portraitRadio")->click();
    QCOMPARE(width->text(), QStringLiteral("210"));
    QCOMPARE(height->text(), QStringLiteral("297"));
    QVERIFY(shown(&dialog, "portraitLabel"));
    QVERIFY(!shown(&dialog, "landscapeLabel"));

    // Size 8 is A3. The portrait orientation chosen before is kept, so the sides read 297 x 420.
    box->setCurrentIndex(box->findData(8));
    QCOMPARE(width->text(), QStringLiteral("297"));
    QCOMPARE(height->text(), QStringLiteral("420"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.paperSize, 8);
    QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Portrait));
    // 297 and 420 mm times four.
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 1680.0);
}

void TestPageDialog::customSize()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    auto *box = child<QComboBox>(&dialog, "paperSizeCombo");
    auto *width = child<QLineEdit>(&dialog, "widthEdit");
    auto *height = child<QLineEdit>(&dialog, "heightEdit");
    auto *landscape = child<QRadioButton>(&dialog, "landscapeRadio");
    auto *portrait = child<QRadioButton>(&dialog, "portraitRadio");

    // Size 30 is the custom row, which opens both sides for editing.
    box->setCurrentIndex(box->findData(30));
    QVERIFY(width->isEnabled());
    QVERIFY(height->isEnabled());
    // The shown sides agree with the checked orientation and stay.
    QCOMPARE(width->text(), QStringLiteral("297"));
    QCOMPARE(height->text(), QStringLiteral("210"));

    // 150 is less than the height of 210, so the sheet is now taller than wide and the orientation
    // follows.
    typeInto(width, QStringLiteral("150"));
    QVERIFY(portrait->isChecked());
    QVERIFY(shown(&dialog, "portraitLabel"));
    // Checking from code does not refresh: the typed sides stay as typed.
    QCOMPARE(width->text(), QStringLiteral("150"));
    typeInto(width, QStringLiteral("400"));
    QVERIFY(landscape->isChecked());
    // 400 x 400: a square counts as portrait.
    typeInto(height, QStringLiteral("400"));
    QVERIFY(portrait->isChecked());

    // A click on the other orientation exchanges the sides that disagree with it.
    typeInto(height, QStringLiteral("300"));
    // 400 x 300 is wider than tall again, which gives the click on portrait something to exchange.
    QVERIFY(landscape->isChecked());
    portrait->click();
    QCOMPARE(width->text(), QStringLiteral("300"));
    QCOMPARE(height->text(), QStringLiteral("400"));

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.paperSize, VePaperProps::PAPER_CUSTOM);
    QCOMPARE(page->m_Props.paperWidth, 1200.0);
    QCOMPARE(page->m_Props.paperHeight, 1600.0);
}

void TestPageDialog::customSideLimits_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<double>("stored");

    // A side is held between 10 and 2000 mm, that is 40 and 8000 units. 5 becomes 10, 2500 becomes
    // 2000, text that is no number ends at the lower limit, and 123 passes as 492 units.
    QTest::newRow("too small") << "5" << 40.0;
    QTest::newRow("too large") << "2500" << 8000.0;
    QTest::newRow("no number") << "breit" << 40.0;
    QTest::newRow("within") << "123" << 492.0;
}

void TestPageDialog::customSideLimits()
{
    QFETCH(QString, width);
    QFETCH(double, stored);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    auto *box = child<QComboBox>(&dialog, "paperSizeCombo");
    box->setCurrentIndex(box->findData(30));
    // Set without finishing the edit, so the limit has to be applied when the value is read and
    // not only when the user leaves the field.
    child<QLineEdit>(&dialog, "widthEdit")->setText(width);
    // dimension() answers in millimetres and is already limited before Ok is pressed.
    QCOMPARE(dialog.dimension().width(), stored / Ve::PIXEL_MM);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.paperWidth, stored);
    QCOMPARE(page->m_Props.paperHeight, 840.0);
}

void TestPageDialog::customPageOpensAsItsSides()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // The page keeps no orientation of its own for a custom size: the stored one is stale.
    page->setPaperOrientation(QPrinter::Portrait);
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(300, 200));
    VePagePropertiesCommand *command = page->pageCommand();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    // 300 is wider than 200, so the sides decide and not the stored portrait.
    QVERIFY(child<QRadioButton>(&dialog, "landscapeRadio")->isChecked());
    QCOMPARE(child<QLineEdit>(&dialog, "widthEdit")->text(), QStringLiteral("300"));
    // Showing landscape for a page that stores portrait must not count as a change, or opening the
    // dialog and pressing Ok would leave an undo step.
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.paperWidth, 1200.0);
}

void TestPageDialog::openingTab_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("tab");

    QTest::newRow("page") << int(Ve::AreaPage) << "generalTab";
    QTest::newRow("header") << int(Ve::AreaHeader) << "headerTab";
    QTest::newRow("footer") << int(Ve::AreaFooter) << "footerTab";
    // The logo has no tab of its own and shares the one for the frame.
    QTest::newRow("logo") << int(Ve::AreaLogo) << "frameTab";
    QTest::newRow("frame band") << int(Ve::AreaFrame) << "frameTab";
}

void TestPageDialog::openingTab()
{
    QFETCH(int, area);
    QFETCH(QString, tab);

    VeDocument document(nullptr);
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::PageArea(area));
    QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentWidget()->objectName(), tab);
}

void TestPageDialog::lastTabRemembered()
{
    // The index is static and outlives the dialogs, so earlier tests may have left any tab in it.
    // With -1 nothing is remembered and the first tab opens.
    VePagePropertiesDialog::sm_LastTabIndex = -1;
    VeDocument document(nullptr);
    {
        // A point outside the sheet names no tab, so the remembered one is used; the other areas
        // choose theirs regardless of it.
        VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaOutside);
        auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentIndex(2);
        // Cancelling stores the current tab too.
        dialog.reject();
    }
    QCOMPARE(VePagePropertiesDialog::sm_LastTabIndex, 2);
    {
        VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaOutside);
        QCOMPARE(child<QTabWidget>(&dialog, "tabWidget")->currentIndex(), 2);
        // Ok remembers the tab as well; the window's close button rejects.
        VePagePropertiesDialog other(nullptr, document.at(0), Ve::AreaFrame);
        press(other, QDialogButtonBox::Ok);
        QCOMPARE(VePagePropertiesDialog::sm_LastTabIndex, 3);
        other.show();
        // Closing rejects a dialog that still stands on the frame tab, so index 3 is stored once
        // more.
        QVERIFY(other.close());
        QCOMPARE(VePagePropertiesDialog::sm_LastTabIndex, 3);
    }
}

void TestPageDialog::pageName()
{
    VeDocument document(nullptr);
    // A second page is needed, because the name conflict is with the first page's default name.
    document.add(0);
    VePage *page = document.at(1);
    QCOMPARE(page->name(), QStringLiteral("Seite 2"));
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    auto *name = child<QLineEdit>(&dialog, "pageNameEdit");
    QCOMPARE(name->maxLength(), 100);
    name->setText(QStringLiteral("Seite 1"));
    child<QTextEdit>(&dialog, "descriptionEdit")->setPlainText(QStringLiteral("Rohrleitungen"));
    {
        // Has to exist before the press: the message box is modal and would otherwise wait there
        // for an answer.
        MessageBoxResponder responder;
        press(dialog, QDialogButtonBox::Ok);
        QCOMPARE(responder.boxes().size(), 1);
        QCOMPARE(responder.boxes().first().text, QStringLiteral("Eine Seite mit dem Namen 'Seite 1' existiert bereits!"));
        QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
    }
    // Rejected is also the result a QDialog starts with; here it shows that the dialog was not
    // accepted and stays open for a correction.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(page->name(), QStringLiteral("Seite 2"));
    QCOMPARE(name->text(), QStringLiteral("Seite 1"));
    // A refused name stops the whole transfer, so the new description has not reached the page
    // either.
    QVERIFY(page->m_Props.description.isEmpty());

    // Letter case makes another name.
    name->setText(QStringLiteral("seite 1"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(page->name(), QStringLiteral("seite 1"));
    QCOMPARE(page->m_Props.description, QStringLiteral("Rohrleitungen"));

    VePagePropertiesDialog again(nullptr, page, Ve::AreaPage);
    QCOMPARE(child<QLineEdit>(&again, "pageNameEdit")->text(), QStringLiteral("seite 1"));
    child<QLineEdit>(&again, "pageNameEdit")->clear();
    press(again, QDialogButtonBox::Ok);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    // An empty name is not refused but replaced by the default one, numbered after the page's
    // position.
    QCOMPARE(page->name(), QStringLiteral("Seite 2"));
}

void TestPageDialog::notices_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1;
    QTest::newRow("two pages") << 2;
}

void TestPageDialog::notices()
{
    QFETCH(int, pages);
    VeDocument document(nullptr);
    // Starts at 1 because a new document already has one page.
    for (int i = 1; i < pages; ++i)
        document.add(0);
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaPage);
    for (const char *name : {"formatInfoGroup", "headerConstraintGroup", "footerConstraintGroup",
                             "footerInfoLabel", "frameConstraintGroup", "frameInfoLabel"})
        QCOMPARE(shown(&dialog, name), pages > 1);
}

void TestPageDialog::headerDefaults()
{
    VeDocument document(nullptr);
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaHeader);
    for (const char *prefix : {"header", "footer"}) {
        for (const char *slot : {"EntireLeft", "Left", "Center", "Right", "EntireRight"}) {
            // The object names are put together from prefix, slot and ending, so renaming one of
            // these widgets in the form breaks the lookup here.
            const QByteArray name = QByteArray(prefix) + slot + "Combo";
            auto *box = child<QComboBox>(&dialog, name.constData());
            QCOMPARE(box->currentText(), QStringLiteral("<Leer>"));
            QCOMPARE(box->maxVisibleItems(), 16);
        }
        const QByteArray font = QByteArray(prefix) + "FontCombo";
        const QByteArray size = QByteArray(prefix) + "FontSizeCombo";
        const QByteArray colour = QByteArray(prefix) + "FontColorCombo";
        QCOMPARE(child<VeFontComboBox>(&dialog, font.constData())->currentFamily(), VeFont::defaultFamily());
        QCOMPARE(child<VeFontSizeComboBox>(&dialog, size.constData())->currentPointSize(), 8);
        QCOMPARE(child<VeColorComboBox>(&dialog, colour.constData())->currentColor(), QColor(Qt::gray));
    }
}

void TestPageDialog::headerFontSize()
{
    VeDocument document(nullptr);
    // The fraction is cut off, not rounded: 8.9 shows as 8, and Ok then stores 8.0 although nobody
    // touched the list.
    document.m_Header.fontSize = 8.9;
    document.m_Footer.fontSize = 20;
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaHeader);
    auto *header = child<VeFontSizeComboBox>(&dialog, "headerFontSizeCombo");
    QCOMPARE(header->itemText(header->count() - 1), QStringLiteral("16"));
    QCOMPARE(header->currentPointSize(), 8);
    // A size above the list is written into the edit field and kept.
    QCOMPARE(child<VeFontSizeComboBox>(&dialog, "footerFontSizeCombo")->currentPointSize(), 20);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(document.m_Header.fontSize, 8.0);
    QCOMPARE(document.m_Footer.fontSize, 20.0);
}

void TestPageDialog::fieldRows()
{
    VeDocument document(nullptr);
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaHeader);
    auto *box = child<QComboBox>(&dialog, "headerCenterCombo");
    QStringList texts;
    QList<int> kinds;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
        kinds << box->itemData(i).toInt();
    }
    QCOMPARE(texts, QStringList({"<Leer>", "Version", "Copyright", "Seitennummer", "Dateiname", "Dateipfad",
                                 "Datum (ISO)", "Datum Zeit (ISO)", "Autor", "Initalen", "Firma", "Adresse",
                                 "E-Mail", "Titel", "Text mit Feldern"}));
    // The kind stored for a slot is the row's data, not its position: 3 has no row, and 13 stands
    // before 11. Selecting a kind therefore has to go through findData().
    QCOMPARE(kinds, QList<int>({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, 14, 15}));

    // Each of the five lists writes its own slot.
    for (int i = 0; i < 5; ++i) {
        auto *slot = child<QComboBox>(&dialog, headerCombos[i]);
        // Five different kinds, 10 to 14, so that two slots mixed up by the dialog would show in
        // the comparison.
        slot->setCurrentIndex(slot->findData(10 + i));
    }
    // Row 3 here, which carries kind 4, the page number.
    child<QComboBox>(&dialog, "footerRightCombo")->setCurrentIndex(3);
    press(dialog, QDialogButtonBox::Ok);
    const VeHeaderFooterProps &header = document.m_Header;
    QCOMPARE(QList<int>({header.entireLeft, header.left, header.center, header.right, header.entireRight}),
             QList<int>({10, 11, 12, 13, 14}));
    // Writing the slots must leave the flags that tell header from footer as they were.
    QVERIFY(!header.footer);
    QCOMPARE(document.m_Footer.right, int(VeHeaderFooterProps::PageNumber));
    QVERIFY(document.m_Footer.footer);
}

void TestPageDialog::unknownSlotKind()
{
    VeDocument document(nullptr);
    // No row carries the kind 3, so the list opens without a selection.
    document.m_Header.left = 3;
    document.m_Header.right = VeHeaderFooterProps::Company;
    VePagePropertiesDialog dialog(nullptr, document.at(0), Ve::AreaHeader);
    QCOMPARE(child<QComboBox>(&dialog, "headerLeftCombo")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(&dialog, "headerRightCombo")->currentText(), QStringLiteral("Firma"));
    press(dialog, QDialogButtonBox::Ok);
    // Without a selection Ok stores 0, the empty slot, so the unknown kind is lost. The known kind
    // on the right is kept.
    QCOMPARE(document.m_Header.left, 0);
    QCOMPARE(document.m_Header.right, int(VeHeaderFooterProps::Company));
}

void TestPageDialog::headerIsDocumentWide()
{
    VeDocument document(nullptr);
    document.add(0);
    VePage *second = document.at(1);
    // Taken from the second page, while the result is checked through the first one: the header is
    // stored once in the document.
    VePagePropertiesCommand *command = second->pageCommand();
    VePagePropertiesDialog dialog(nullptr, second, Ve::AreaHeader);
    auto *centre = child<QComboBox>(&dialog, "headerCenterCombo");
    centre->setCurrentIndex(centre->findData(int(VeHeaderFooterProps::FileName)));
    child<VeFontSizeComboBox>(&dialog, "headerFontSizeCombo")->setCurrentPointSize(12);
    QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(document.undoText(), QStringLiteral("Kopfzeile ändern"));
    // The document has no file yet, so the file name field gives the placeholder for an unnamed
    // one.
    QCOMPARE(VeHeaderFooterProps::toString(document.at(0), VeHeaderFooterProps::Type(document.m_Header.center)),
             QStringLiteral("Unbenannt"));
    QCOMPARE(document.m_Header.fontSize, 12.0);
}

// A slot of the kind "Text mit Feldern" takes its own text, typed only while chosen; the page
// draws it with the fields filled in, and undo takes it back.
void TestPageDialog::footerTextWithFields()
{
    VeDocument document(nullptr);
    document.add(0);
    // The value that replaces {Zeichnungsnummer} when the text is expanded.
    document.m_Properties.drawingNumber = QStringLiteral("ZN-7");
    VePage *second = document.at(1);
    VePagePropertiesCommand *command = second->pageCommand();
    VePagePropertiesDialog dialog(nullptr, second, Ve::AreaFooter);
    auto *centre = child<QComboBox>(&dialog, "footerCenterCombo");
    auto *text = child<QLineEdit>(&dialog, "footerCenterText");
    QVERIFY(!text->isEnabled());
    centre->setCurrentIndex(centre->findData(int(VeHeaderFooterProps::Text)));
    QVERIFY(text->isEnabled());
    typeInto(text, QStringLiteral("{Zeichnungsnummer} Blatt {Seite}/{Seiten}"));
    QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(document.m_Footer.center, int(VeHeaderFooterProps::Text));
    // Stored with the fields as typed. They are filled in per page by toString(), which gives 2/2
    // for the second of two pages.
    QCOMPARE(document.m_Footer.centerText, QStringLiteral("{Zeichnungsnummer} Blatt {Seite}/{Seiten}"));
    QCOMPARE(VeHeaderFooterProps::toString(second, VeHeaderFooterProps::Text, document.m_Footer.centerText),
             QStringLiteral("ZN-7 Blatt 2/2"));

    VePagePropertiesDialog again(nullptr, second, Ve::AreaFooter);
    // Enabled without any choice being made, since the stored kind is already the text kind.
    QVERIFY(child<QLineEdit>(&again, "footerCenterText")->isEnabled());
    QCOMPARE(child<QLineEdit>(&again, "footerCenterText")->text(), document.m_Footer.centerText);
    press(again, QDialogButtonBox::Cancel);
    QVERIFY(document.undoCommand());
    // Undo has to take back both the kind and its text.
    QCOMPARE(document.m_Footer.center, 0);
    QVERIFY(document.m_Footer.centerText.isEmpty());
}

void TestPageDialog::frameStates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("pictureName");

    QTest::newRow("none") << 0 << false << "noFrame";
    QTest::newRow("simple") << 1 << false << "simpleFrame";
    QTest::newRow("sector") << 2 << false << "sectorFrame";
    QTest::newRow("sector lines") << 2 << true << "sectorLinesFrame";
}

void TestPageDialog::frameStates()
{
    QFETCH(int, type);
    QFETCH(bool, lines);
    QFETCH(QString, pictureName);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    QVERIFY(child<QRadioButton>(&dialog, "noFrameRadio")->isChecked());
    // Indexed by the frame type, 0 to 2.
    const char *const radios[] = {"noFrameRadio", "simpleFrameRadio", "sectorFrameRadio"};
    child<QRadioButton>(&dialog, radios[type])->click();
    // Can only be clicked with the sector frame chosen, which is why the table has lines set for
    // type 2 alone.
    if (lines)
        child<QCheckBox>(&dialog, "sectorLinesCheck")->click();
    QCOMPARE(preview(&dialog), picture(qPrintable(pictureName)));

    // Line settings need some frame, while sector size, band width, sector lines and background
    // need the sector frame.
    QCOMPARE(enabled(&dialog, "frameDisplayGroup"), type != 0);
    QCOMPARE(enabled(&dialog, "frameBackgroundColorCombo"), type == 2);
    for (const char *name : {"sectorSizeLabel", "sectorSizeEdit", "frameWidthLabel", "frameWidthEdit",
                             "sectorLinesCheck"})
        QCOMPARE(enabled(&dialog, name), type == 2);
    // Margins and logo stay editable even without a frame.
    for (const char *name : {"noFrameRadio", "simpleFrameRadio", "sectorFrameRadio", "borderLeftEdit",
                             "borderTopEdit", "borderRightEdit", "borderBottomEdit", "logoCombo"})
        QVERIFY(enabled(&dialog, name));

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.frame.type, type);
    QCOMPARE(page->m_Props.frame.sectorLines, lines);
}

void TestPageDialog::logoOnPreview()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->m_Props.frame.type = 1;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaLogo);
    auto *logo = child<QComboBox>(&dialog, "logoCombo");
    QCOMPARE(logo->currentText(), QStringLiteral("<Kein>"));
    // The picture without a logo serves as the reference for the pixel comparison below.
    const QImage plain = picture("simpleFrame");
    QCOMPARE(preview(&dialog), plain);

    logo->setCurrentIndex(logo->findText(QStringLiteral("Rechts unten")));
    const QImage marked = preview(&dialog);
    QCOMPARE(marked.size(), QSize(220, 166));
    // The lower right corner of the 220 x 166 picture: 186 + 24 = 210 leaves 10 pixels to the
    // right edge, and 134 + 20 = 154 leaves 12 below.
    const QRect place(186, 134, 24, 20);
    bool inside = false;
    // A pixel may differ only inside that rectangle, and at least one must, or the logo was not
    // drawn at all.
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            QVERIFY2(place.contains(x, y), qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
            inside = true;
        }
    }
    QVERIFY(inside);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.frame.logoPos, 4);
}

void TestPageDialog::logoCorner()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // The corners offered end at 4, the lower right one. A stored 7 is shown as lower left, and Ok
    // writes that corner's own number, 3.
    page->m_Props.frame.logoPos = 7;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    QCOMPARE(child<QComboBox>(&dialog, "logoCombo")->currentText(), QStringLiteral("Links unten"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.frame.logoPos, 3);
}

void TestPageDialog::lineWidthZero()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->m_Props.frame.type = 1;
    // A width of zero has no row of its own and is shown as the thinnest pen. Ok then stores that
    // pen's width in place of the zero.
    page->m_Props.frame.lineWidth = 0;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    auto *width = child<VePenWidthComboBox>(&dialog, "frameLineWidthCombo");
    QCOMPARE(width->count(), 6);
    QCOMPARE(width->currentText(), QStringLiteral("0.13 mm"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.frame.lineWidth, Ve::LINE_WIDTH_MIN);
}

void TestPageDialog::marginLimit()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // 1200 units are 300 mm, more than the box allows. It opens at its limit of 250, and Ok writes
    // 250 * 4 = 1000 units, so the margin shrinks without an edit.
    page->m_Props.frame.borderTop = 1200;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    auto *top = child<QDoubleSpinBox>(&dialog, "borderTopEdit");
    QCOMPARE(top->maximum(), 250.0);
    QCOMPARE(top->value(), 250.0);
    QCOMPARE(top->decimals(), 2);
    // 30 units divided by four; this margin is within the limit and comes back unchanged.
    QCOMPARE(child<QDoubleSpinBox>(&dialog, "borderLeftEdit")->value(), 7.5);
    QCOMPARE(child<QLabel>(&dialog, "borderTopUnitLabel")->text(), QStringLiteral("mm"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(page->m_Props.frame.borderTop, 1000.0);
    QCOMPARE(page->m_Props.frame.borderLeft, 30.0);
}

void TestPageDialog::marginInInches()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->m_Props.unit = Ve::UnitInch;
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    auto *left = child<QDoubleSpinBox>(&dialog, "borderLeftEdit");
    QCOMPARE(left->decimals(), 3);
    // An inch has 25.4 * 4 = 101.6 units, so the margin of 30 is 0.29528, shown with three
    // decimals. The limit of 250 mm becomes 9.843 in the same way.
    QCOMPARE(left->value(), 0.295);
    QCOMPARE(left->maximum(), 9.843);
    QCOMPARE(child<QLabel>(&dialog, "frameWidthUnitLabel")->text(), QStringLiteral("in"));
    QCOMPARE(child<VePenWidthComboBox>(&dialog, "frameLineWidthCombo")->currentText(), QStringLiteral("0.005 in"));
    press(dialog, QDialogButtonBox::Ok);
    // Ok writes the rounded value from the box: 0.295 * 101.6 = 29.972 units, not the original 30.
    QVERIFY(qAbs(page->m_Props.frame.borderLeft - 0.295 * 101.6) < 1e-9);
}

void TestPageDialog::frameKeepsHiddenFields()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // A reference into the page, not a copy, so the checks after Ok see what the dialog has
    // written.
    VeFrameProps &frame = page->m_Props.frame;
    frame.type = 2;
    frame.sectorLines = true;
    frame.sectorSize = 400;
    frame.backgroundColor = QColor(Qt::yellow);
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaFrame);
    // Disables the sector fields. Their values must stay in the page, so that going back to the
    // sector frame finds them again.
    child<QRadioButton>(&dialog, "simpleFrameRadio")->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(frame.type, 1);
    QVERIFY(frame.sectorLines);
    QCOMPARE(frame.sectorSize, 400.0);
    QCOMPARE(frame.backgroundColor, QColor(Qt::yellow));
}

void TestPageDialog::unchangedOk()
{
    VeDocument document(nullptr);
    document.add(0);
    VePage *page = document.at(1);
    page->m_Props.frame.type = 2;
    page->m_Props.unit = Ve::UnitCM;
    document.m_Footer.center = VeHeaderFooterProps::Date;
    // Taken after the settings above, so that these belong to the old state and are not seen as
    // changes.
    VePagePropertiesCommand *command = page->pageCommand();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    // The background is the list's "Transparent" row, which keeps the page's own value.
    QCOMPARE(child<VeColorComboBox>(&dialog, "frameBackgroundColorCombo")->currentColor(), Ve::COLOR_TRANSPARENT);
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.frame.backgroundColor, QColor(Qt::transparent));
    // An Ok without changes must not leave an empty undo step behind.
    QVERIFY(!document.canUndo());
}

void TestPageDialog::undoRestoresPage()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    // A copy, as the page's own properties are changed by the dialog and put back by the undo.
    const VePageProps before = page->m_Props;
    VePagePropertiesCommand *command = page->pageCommand();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    child<QLineEdit>(&dialog, "pageNameEdit")->setText(QStringLiteral("Schema"));
    auto *box = child<QComboBox>(&dialog, "paperSizeCombo");
    // Size 7 is A2, whose long side of 594 mm gives the width of 2376 units in landscape.
    box->setCurrentIndex(box->findData(7));
    child<QComboBox>(&dialog, "footerLeftCombo")->setCurrentIndex(2);
    child<QRadioButton>(&dialog, "sectorFrameRadio")->click();
    // 5 mm, stored as 20 units.
    child<QDoubleSpinBox>(&dialog, "frameWidthEdit")->setValue(5);
    auto *background = child<VeColorComboBox>(&dialog, "frameBackgroundColorCombo");
    background->setCurrentColor(QColor(Qt::red));
    QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(document.undoText(), QStringLiteral("Seiteneigenschaften ändern"));
    QCOMPARE(page->name(), QStringLiteral("Schema"));
    QCOMPARE(page->m_Props.paperSize, 7);
    QCOMPARE(page->m_Props.paperWidth, 2376.0);
    QCOMPARE(page->m_Props.frame.frameWidth, 20.0);
    QCOMPARE(page->m_Props.frame.backgroundColor, QColor(Qt::red));
    QCOMPARE(document.m_Footer.left, int(VeHeaderFooterProps::MakerNotice));

    QVERIFY(document.undoCommand());
    QCOMPARE(page->name(), QStringLiteral("Seite 1"));
    // The cast limits the comparison to the paper part of the properties; name and frame are
    // checked separately.
    QVERIFY(static_cast<const VePaperProps &>(page->m_Props) == before);
    QVERIFY(page->m_Props.frame == before.frame);
    QVERIFY(document.m_Footer.isEmpty());

    QVERIFY(document.redoCommand());
    QCOMPARE(page->m_Props.paperWidth, 2376.0);
    QCOMPARE(page->m_Props.frame.type, 2);
}

void TestPageDialog::crossingsSetAndUndone()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePagePropertiesCommand *command = page->pageCommand();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    auto *style = child<QComboBox>(&dialog, "crossingStyleCombo");
    auto *size = child<QDoubleSpinBox>(&dialog, "crossingSizeSpin");
    QCOMPARE(style->currentText(), QStringLiteral("Keine"));
    // The size has no meaning without a crossing style, so it is locked until one is chosen.
    QVERIFY(!size->isEnabled());
    style->setCurrentIndex(style->findData(VeCrossingProps::Gap));
    QVERIFY(size->isEnabled());
    // 3.5 mm are 14 units.
    size->setValue(3.5);
    QVERIFY(runDialog(document, command, dialog, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.crossing.style, int(VeCrossingProps::Gap));
    QCOMPARE(page->m_Props.crossing.size, 14.0);

    QVERIFY(document.undoCommand());
    QCOMPARE(page->m_Props.crossing.style, int(VeCrossingProps::NoCrossings));
    QCOMPARE(page->m_Props.crossing.size, VeCrossingProps::CROSSING_SIZE_DEFAULT);
    QVERIFY(document.redoCommand());
    QCOMPARE(page->m_Props.crossing.style, int(VeCrossingProps::Gap));

    // A size with more decimals than the box shows survives an unchanged Ok.
    page->m_Props.crossing.setSize(10.0 / 3);
    // A new command is needed, as the first one was pushed and holds the state from before the
    // crossings were set.
    VePagePropertiesCommand *again = page->pageCommand();
    VePagePropertiesDialog unchanged(nullptr, page, Ve::AreaPage);
    QVERIFY(!runDialog(document, again, unchanged, QDialogButtonBox::Ok));
    QCOMPARE(page->m_Props.crossing.size, 10.0 / 3);
}

void TestPageDialog::cancelChangesNothing()
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    const VePageProps before = page->m_Props;
    VePagePropertiesCommand *command = page->pageCommand();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    child<QLineEdit>(&dialog, "pageNameEdit")->setText(QStringLiteral("Schema"));
    child<QRadioButton>(&dialog, "portraitRadio")->click();
    child<QComboBox>(&dialog, "headerLeftCombo")->setCurrentIndex(4);
    child<QRadioButton>(&dialog, "simpleFrameRadio")->click();
    // The edits lived only in the widgets. Page and document are written on Ok, so Cancel has
    // nothing to take back.
    QVERIFY(!runDialog(document, command, dialog, QDialogButtonBox::Cancel));
    QCOMPARE(page->name(), QStringLiteral("Seite 1"));
    QVERIFY(static_cast<const VePaperProps &>(page->m_Props) == before);
    QVERIFY(page->m_Props.frame == before.frame);
    QVERIFY(document.m_Header.isEmpty());
}

void TestPageDialog::newPage()
{
    VeDocument document(nullptr);
    // The opener creates the page first and runs the dialog on it.
    VePage *page = qobject_cast<VePage *>(document.add(0));
    {
        VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
        QCOMPARE(child<QLineEdit>(&dialog, "pageNameEdit")->text(), QStringLiteral("Seite 2"));
        press(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // After Cancel the page is simply deleted. The document drops it from its list by itself, and
    // no command was ever made for it.
    delete page;
    QCOMPARE(document.count(), 1);

    page = qobject_cast<VePage *>(document.add(0));
    const int id = page->id();
    VePagePropertiesDialog dialog(nullptr, page, Ve::AreaPage);
    child<QLineEdit>(&dialog, "pageNameEdit")->setText(QStringLiteral("Legende"));
    child<QRadioButton>(&dialog, "portraitRadio")->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Made only after Ok, so that the name and orientation from the dialog are part of the new
    // page. Adding and editing are then undone in one step.
    document.pushCommand(page->addCommand(), false);
    QCOMPARE(document.undoText(), QStringLiteral("Seite anfügen"));

    QVERIFY(document.undoCommand());
    QCOMPARE(document.count(), 1);
    QVERIFY(document.redoCommand());
    // The undo destroyed the page, so the pointer has to be fetched again; the id is still the
    // same.
    page = document.at(1);
    QCOMPARE(page->id(), id);
    QCOMPARE(page->name(), QStringLiteral("Legende"));
    QCOMPARE(page->m_Props.paperOrientation, int(QPrinter::Portrait));
    // The long side of A4, 297 mm, is the height now: 297 * 4 = 1188.
    QCOMPARE(page->m_Props.paperHeight, 1188.0);
}

QTEST_MAIN(TestPageDialog)
#include "tst_pagedialog.moc"
