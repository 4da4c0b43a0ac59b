/*
 * Checks the document properties dialog and its names dialog from outside: a test builds a
 * DocumentProperties record or a name-to-type map, opens the dialog on it, works its widgets or
 * row methods, then compares the table cells and what properties() or namesTypes() hands back.
 * Cell editors are found as children of the table's viewport and are deleted late, so settle() has
 * to run before a new one is looked up. Modal windows block the caller, so whatever answers them
 * is set up before the call that opens them. The tab and size of a closed dialog carry over to the
 * next one, which makes some checks depend on earlier tests.
 */
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "docprops/CustomPropertiesTable.h"
#include "docprops/CustomProperties_ValueDelegate.h"
#include "docprops/DocumentPropertiesDialog.h"
#include "docprops/EditNamesDialog.h"
#include "docprops/NameTypeTable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using NameTypes = QMap<QString, CustomProperty::Type>;

// Lets deferred deletions and queued calls of closed editors run.
void settle()
{
    // Deferred deletions are asked for by type because processEvents() alone does not run them
    // when no event loop has been entered, as in a test function.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The editor open in a table; opens the one of (row, column) when it is not open yet.
template <typename T>
T *editorAt(QTableWidget *table, int row, int column)
{
    // An editor closed just before is still a child of the viewport until its deletion has run;
    // without this the lookup below could return the dying one.
    settle();
    // Setting a cell that is already current is skipped, so an editor open there is left alone and
    // gets returned.
    if (table->currentRow() != row || table->currentColumn() != column)
        table->setCurrentCell(row, column);
    // Changing the current cell may have opened an editor already, so the search comes before
    // edit().
    T *editor = table->viewport()->findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor) {
        table->edit(table->model()->index(row, column));
        editor = table->viewport()->findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Null when the cell opens no editor or one of another class than T; callers check it with
    // QVERIFY before use.
    return editor;
}

// Rows share name and type and differ in the value, which is the start index. Column 2 therefore
// shows the order of the rows: someProperties(3) gives "0", "1", "2".
QList<CustomProperty> someProperties(int count)
{
    QList<CustomProperty> list;
    for (int i = 0; i < count; ++i)
        list.append(CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QString::number(i)));
    return list;
}

// Fills the fields that describe the file and leaves title, author, custom properties and the like
// at their defaults. fileInformation() compares against these literals, so a change here has to be
// made there too.
DocumentProperties withFile()
{
    DocumentProperties record;
    record.fileName = QStringLiteral("Anlage.vln");
    record.filePath = QStringLiteral("/home/user/Zeichnungen");
    record.fileSize = 1234;
    record.created = QDateTime(QDate(2026, 3, 1), QTime(8, 30));
    record.lastModified = QDateTime(QDate(2026, 12, 24), QTime(17, 0));
    record.docVersion = 7;
    record.fileType = QStringLiteral("VE-LIN 2");
    record.templateName = QStringLiteral("A3 quer");
    record.creatorVersion = QStringLiteral("2.2.0");
    return record;
}

QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

// A dialog on screen with these custom properties, so that editors open and take keys.
std::unique_ptr<DocumentPropertiesDialog> shownDialog(const QList<CustomProperty> &properties,
                                                      const NameTypes &names = DocumentProperties().nameTypes)
{
    DocumentProperties record;
    record.customProperties = properties;
    record.nameTypes = names;
    auto dialog = std::make_unique<DocumentPropertiesDialog>(record);
    // A new dialog may start on the tab used last, so the tab with the table is chosen explicitly
    // before showing.
    dialog->tabWidget->setCurrentWidget(dialog->customPropertiesTab);
    dialog->show();
    // QVERIFY cannot be used here, since it returns without a value. A window that never appears
    // gives null instead, and the calling test checks for that.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// Runs code inside the next modal dialog that opens.
void inNextModal(const std::function<void(QWidget *)> &code)
{
    // The timer fires once events are processed again, which is inside the nested loop of the
    // modal dialog. Call this before the blocking call. The code gets null if no modal widget is
    // active by then, and a QVERIFY failing inside it leaves only the lambda, not the test.
    QTimer::singleShot(0, qApp, [code]() { code(QApplication::activeModalWidget()); });
}

} // namespace

// Needed for DocumentProperties to be a column type in fileInformation_data() and to be fetched
// from there. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DocumentProperties)

class TestDocPropsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and runs them in the order declared.
    // initTestCase() runs once at the start, cleanup() after each test and each data row, and a
    // slot ending in _data supplies the rows for the slot of the same name.
    void initTestCase();
    void cleanup();

    void fileInformation_data();
    void fileInformation();
    void textsRoundTrip();
    void commentLimitWhenFilled();
    void commentLimitWhenTyping();
    void commentLimitWhenPasting();
    void rowLimit_data();
    void rowLimit();
    void insertAndAppendRows();
    void unnamedRowHandedBackEmpty();
    void moveRows();
    void definePropertiesOffersNewNames();
    void remembersTabAndSize();
    void selectedNameReadableWithoutFocus();

    void nameEditorFollowsTheType();
    void nameEditorEmptyNameKeepsTypeAndValue();
    void nameEditorKeepsUndefinedName();
    void yesNoEditor_data();
    void yesNoEditor();
    void numberEditor();
    void keyboardCommits_data();
    void keyboardCommits();
    void downOnLastRowStaysInEditor();
    void twoDigitYearsStayNearToday();

    void namesDialogDropsEmptyNames();
    void namesDialogEqualNames();
    void namesDialogReset_data();
    void namesDialogReset();
    void namesDialogLimit();
    void namesDialogTypeEditor();
    void namesDialogRemembersSize();
};

void TestDocPropsDialog::initTestCase()
{
    // Runs ahead of the first test, so the setup is in place before any dialog is built.
    TestEnvironment::init();
}

void TestDocPropsDialog::cleanup()
{
    // Undoes the German default locale set by twoDigitYearsStayNearToday(), even when that test
    // stops early at a failed check.
    QLocale::setDefault(QLocale::system());
    // Removes editors still waiting for deletion, so they do not reach into the next test.
    settle();
}

void TestDocPropsDialog::fileInformation_data()
{
    // The two flags are separate because the version row and the optional rows follow different
    // rules: the record without a file shows the first and hides the others.
    QTest::addColumn<DocumentProperties>("record");
    QTest::addColumn<bool>("versionShown");
    QTest::addColumn<bool>("optionalShown");

    QTest::newRow("native file") << withFile() << true << true;
    DocumentProperties dxf = withFile();
    // Version -1 is expected to hide the version label and value. The two cleared texts do the
    // same for the template and program version rows, while the file type stays filled and so
    // stays shown.
    dxf.docVersion = -1;
    dxf.templateName.clear();
    dxf.creatorVersion.clear();
    dxf.fileType = QStringLiteral("AutoCAD");
    QTest::newRow("dxf file") << dxf << false << false;
    // A default record still shows the version row, but with an empty text because there is no
    // file name.
    QTest::newRow("no file") << DocumentProperties() << true << false;
}

void TestDocPropsDialog::fileInformation()
{
    QFETCH(DocumentProperties, record);
    QFETCH(bool, versionShown);
    QFETCH(bool, optionalShown);

    DocumentPropertiesDialog dialog(record);
    // The same title is expected for each record, so the file name does not enter it.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften von Dokument"));
    // The file name alone decides here whether size, dates and version are expected to have a
    // text.
    const bool hasFile = !record.fileName.isEmpty();
    QCOMPARE(dialog.fileNameLabel->text(), record.fileName);
    QCOMPARE(dialog.directoryInfo->text(), record.filePath);
    // The number is written without a group separator: 1234 gives "1234 Bytes". Without a file the
    // text is empty, not "0 Bytes".
    QCOMPARE(dialog.fileSizeInfo->text(), hasFile ? QStringLiteral("1234 Bytes") : QString());
    // The dates are expected in the long format of the system locale, although the tabs themselves
    // are set to German. Building the expected text the same way keeps the check independent of
    // the machine.
    QCOMPARE(dialog.creationDateInfo->text(),
             hasFile ? QLocale::system().toString(record.created, QLocale::LongFormat) : QString());
    QCOMPARE(dialog.changedDateInfo->text(),
             hasFile ? QLocale::system().toString(record.lastModified, QLocale::LongFormat) : QString());
    // Without a file the rows stay, empty.
    for (QLabel *label : {dialog.directoryLabel, dialog.creationDateLabel, dialog.changedDateLabel,
                          dialog.fileSizeLabel})
        QVERIFY(!label->isHidden());
    // This dialog is never shown, so isVisible() would be false for each widget. isHidden() tells
    // whether a widget was hidden explicitly.
    QCOMPARE(!dialog.versionLabel->isHidden(), versionShown);
    QCOMPARE(!dialog.versionInfo->isHidden(), versionShown);
    // Gives "7" for the native file and an empty text for the other two: one has no version to
    // show, the other no file.
    QCOMPARE(dialog.versionInfo->text(), hasFile && versionShown ? QStringLiteral("7") : QString());

    QCOMPARE(!dialog.templateLabel->isHidden(), optionalShown);
    QCOMPARE(!dialog.templateInfo->isHidden(), optionalShown);
    QCOMPARE(!dialog.programVersionLabel->isHidden(), optionalShown);
    QCOMPARE(!dialog.programVersionInfo->isHidden(), optionalShown);
    // The file type follows its own text and not optionalShown: the dxf record hides the optional
    // rows but still shows "AutoCAD".
    QCOMPARE(!dialog.fileTypeInfo->isHidden(), !record.fileType.isEmpty());
    QCOMPARE(dialog.fileTypeInfo->text(), record.fileType);
    if (optionalShown) {
        QCOMPARE(dialog.templateInfo->text(), QStringLiteral("A3 quer"));
        QCOMPARE(dialog.programVersionInfo->text(), QStringLiteral("2.2.0"));
    }
}

void TestDocPropsDialog::textsRoundTrip()
{
    DocumentProperties record = withFile();
    record.title = QStringLiteral("Titel");
    record.drawingNumber = QStringLiteral("ZN-4711");
    record.revision = QStringLiteral("C");
    record.keywords = QStringLiteral("Pumpe, Ventil");
    record.author = QStringLiteral("Erika Muster");
    record.initials = QStringLiteral("EM");
    record.address = QStringLiteral("Hauptstraße 1");
    record.eMail = QStringLiteral("em@example.org");
    record.company = QStringLiteral("Muster & Co");
    record.comment = QStringLiteral("Zeile 1\nZeile 2");
    record.customProperties = {CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("P1")),
                               CustomProperty(QStringLiteral("Erstellt am"), CustomProperty::DateTime,
                                              QStringLiteral("1.1.2026"))};
    record.nameTypes.remove(QStringLiteral("Url"));
    // The statistics are passed as markup and must be rendered as such; the plain text read back
    // below has lost the tags.
    record.statistics = QStringLiteral("<b>3</b> Seiten");

    DocumentPropertiesDialog dialog(record);
    QCOMPARE(dialog.statisticInfo->toPlainText(), QStringLiteral("3 Seiten"));
    // The locale is fixed to German whatever the system uses, which is why the number tests can
    // expect a decimal comma.
    QCOMPARE(dialog.tabWidget->locale(), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(dialog.drawingNumberEdit->text(), record.drawingNumber);
    QCOMPARE(dialog.revisionEdit->text(), record.revision);
    const DocumentProperties result = dialog.properties();
    // Holds although the record has a file name, a size and statistics and the result has none, so
    // the comparison of two records leaves those fields out. The checks below are needed for that
    // reason.
    QVERIFY(result == record);
    // Display-only fields are never handed back.
    QVERIFY(result.fileName.isEmpty());
    QCOMPARE(result.fileSize, 0);
    QVERIFY(result.statistics.isEmpty());
}

void TestDocPropsDialog::commentLimitWhenFilled()
{
    DocumentProperties record;
    // The two letters show which end is cut: of 5000 characters the first 4000 stay and the 1000
    // b's go.
    record.comment = QString(4000, QLatin1Char('a')) + QString(1000, QLatin1Char('b'));
    DocumentPropertiesDialog dialog(record);
    QCOMPARE(dialog.commentEdit->toPlainText(), QString(4000, QLatin1Char('a')));
}

void TestDocPropsDialog::commentLimitWhenTyping()
{
    DocumentProperties record;
    // One character below the limit, so "x" still fits and "y" and "z" are dropped. The text must
    // stay at 4000 without pushing out older characters.
    record.comment = QString(3999, QLatin1Char('a'));
    DocumentPropertiesDialog dialog(record);
    // After filling, the cursor stands at the start, and typed keys would go in there.
    dialog.commentEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(dialog.commentEdit, QStringLiteral("xyz"));
    QCOMPARE(dialog.commentEdit->toPlainText(), QString(3999, QLatin1Char('a')) + QLatin1Char('x'));
    QCOMPARE(dialog.properties().comment.size(), 4000);
}

void TestDocPropsDialog::commentLimitWhenPasting()
{
    DocumentProperties record;
    record.comment = QString(3990, QLatin1Char('a'));
    DocumentPropertiesDialog dialog(record);
    QTextCursor cursor = dialog.commentEdit->textCursor();
    // Pasting in the middle separates two behaviours that look alike at the end of the text:
    // cutting the pasted part or cutting the tail.
    cursor.setPosition(10);
    dialog.commentEdit->setTextCursor(cursor);
    const QString pasted(100, QLatin1Char('p'));
    QApplication::clipboard()->setText(pasted);
    dialog.commentEdit->paste();

    // 10 + 100 + 3980 makes 4090 characters; the 90 too many go from the end. The pasted text
    // survives whole, followed by 3890 of the old characters.
    const QString expected = (QString(10, QLatin1Char('a')) + pasted + QString(3980, QLatin1Char('a'))).left(4000);
    QCOMPARE(dialog.commentEdit->toPlainText(), expected);
    // The cursor stays behind the pasted text, 10 + 100, and does not jump when the tail is cut.
    QCOMPARE(dialog.commentEdit->textCursor().position(), 110);
}

void TestDocPropsDialog::rowLimit_data()
{
    QTest::addColumn<bool>("inserting");
    QTest::newRow("add") << false;
    QTest::newRow("insert") << true;
}

void TestDocPropsDialog::rowLimit()
{
    QFETCH(bool, inserting);
    DocumentProperties record;
    record.customProperties = someProperties(100);
    DocumentPropertiesDialog dialog(record);
    CustomPropertiesTable *table = dialog.customProprtiesTable;
    // insertRow() works at the current row, so one is chosen well inside the table. addRow()
    // appends and does not depend on it.
    table->setCurrentCell(5, 0);
    // The values are the numbers 0 to 99, so comparing them later shows both a lost row and a
    // changed order.
    const QStringList before = column(table, 2);

    // Has to exist before the row method is called, because the message box would otherwise wait
    // for a user.
    MessageBoxResponder responder;
    inserting ? dialog.insertRow() : dialog.addRow();
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().at(0).text, QStringLiteral("Maximal 100 benutzerdefinierte Eigenschaften!"));
    QCOMPARE(responder.boxes().at(0).title, dialog.windowTitle());
    QCOMPARE(responder.boxes().at(0).icon, QMessageBox::Critical);
    QCOMPARE(column(table, 2), before);

    // Back to 99 rows, the next row is accepted and the count of boxes stays at 1. The limit
    // therefore allows exactly 100 rows and refuses the 101st.
    dialog.deleteRow();
    QCOMPARE(table->rowCount(), 99);
    table->setCurrentCell(5, 0);
    inserting ? dialog.insertRow() : dialog.addRow();
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(table->rowCount(), 100);
}

void TestDocPropsDialog::insertAndAppendRows()
{
    DocumentProperties record;
    record.customProperties = someProperties(4);
    DocumentPropertiesDialog dialog(record);
    CustomPropertiesTable *table = dialog.customProprtiesTable;

    // Column 2 is chosen on purpose: after the insertion the current column must be 0, the name of
    // the new row. The new row takes index 2 and the old "2" and "3" move down.
    table->setCurrentCell(2, 2);
    dialog.insertRow();
    QCOMPARE(column(table, 2), (QStringList{"0", "1", "", "2", "3"}));
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(table->currentColumn(), 0);

    // Appends at the end although row 2 is current, and makes the new row 5 current.
    dialog.addRow();
    QCOMPARE(column(table, 2), (QStringList{"0", "1", "", "2", "3", ""}));
    QCOMPARE(table->currentRow(), 5);

    // Positions outside the table append; a row without a name keeps type and value empty.
    table->addRow(7, QString(), CustomProperty::Number, QStringLiteral("5"));
    // The table had 6 rows before the call above, so position 7 was past the end and the row
    // landed at index 6. Position -1 appends as well, which puts "Kunde" at index 7.
    table->addRow(-1, QStringLiteral("Kunde"), CustomProperty::Text, QStringLiteral("K"));
    QCOMPARE(column(table, 2), (QStringList{"0", "1", "", "2", "3", "", "", "K"}));
    // Rows 5 to 7: the row from the dialog, the unnamed one whose Number and "5" were discarded,
    // and "Kunde".
    QCOMPARE(column(table, 1).mid(5), (QStringList{"", "", "Text"}));
    // The type follows from the name and is not edited by hand; the value cell next to it stays
    // editable.
    QVERIFY(!(table->item(7, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(7, 2)->flags() & Qt::ItemIsEditable);
}

void TestDocPropsDialog::unnamedRowHandedBackEmpty()
{
    DocumentPropertiesDialog dialog{DocumentProperties()};
    CustomPropertiesTable *table = dialog.customProprtiesTable;
    dialog.tabWidget->setCurrentWidget(dialog.customPropertiesTab);
    dialog.addRow();
    QCOMPARE(table->columnWidth(0), 120);
    // Without a name the value opens no editor.
    settle();
    table->setCurrentCell(0, 2);
    table->edit(table->currentIndex());
    // Looks for a child widget of any class, so it fails whichever kind of editor might open.
    QVERIFY(!table->viewport()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly));

    const DocumentProperties result = dialog.properties();
    // An unnamed row is kept as an empty property with NoType, unlike in the names dialog, where
    // namesTypes() leaves it out.
    QCOMPARE(result.customProperties.size(), 1);
    QVERIFY(result.customProperties.at(0) == CustomProperty(QString(), CustomProperty::NoType, QString()));
}

void TestDocPropsDialog::moveRows()
{
    DocumentProperties record;
    record.customProperties = someProperties(3);
    DocumentPropertiesDialog dialog(record);
    CustomPropertiesTable *table = dialog.customProprtiesTable;

    table->setCurrentCell(0, 2);
    // Moving the first row up does nothing; it does not wrap round to the end.
    dialog.moveRowUp();
    QCOMPARE(column(table, 2), (QStringList{"0", "1", "2"}));
    dialog.moveRowDown();
    QCOMPARE(column(table, 2), (QStringList{"1", "0", "2"}));
    // The current cell travels with the moved row and keeps its column, so repeated moves act on
    // the same row.
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 2);
    // The first of these two calls brings "0" to the last place, the second finds no row below and
    // changes nothing.
    dialog.moveRowDown();
    dialog.moveRowDown();
    QCOMPARE(column(table, 2), (QStringList{"1", "2", "0"}));
    QCOMPARE(table->currentRow(), 2);
    dialog.moveRowUp();
    QCOMPARE(column(table, 2), (QStringList{"1", "0", "2"}));
    // The type cell moves with its row and stays read-only.
    QCOMPARE(column(table, 1), (QStringList{"Text", "Text", "Text"}));
    // Row 1 now holds the row that was moved three times, so its flags show whether a move carries
    // them along.
    QVERIFY(!(table->item(1, 1)->flags() & Qt::ItemIsEditable));
}

void TestDocPropsDialog::definePropertiesOffersNewNames()
{
    DocumentProperties record;
    record.customProperties = someProperties(1);
    DocumentPropertiesDialog dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Cancelled: the map stays.
    inNextModal([](QWidget *modal) {
        auto *names = qobject_cast<EditNamesDialog *>(modal);
        QVERIFY(names);
        names->nameTypeTable->addRow(QStringLiteral("Verworfen"), CustomProperty::Text);
        names->reject();
    });
    // Blocks until the code queued above has closed the names dialog, so that code has to be
    // queued first.
    dialog.defineProperties();
    QCOMPARE(dialog.properties().nameTypes, record.nameTypes);

    inNextModal([](QWidget *modal) {
        auto *names = qobject_cast<EditNamesDialog *>(modal);
        QVERIFY(names);
        QCOMPARE(names->windowTitle(), QStringLiteral("Eigenschaften definieren"));
        // Emptying the table first means that accepting replaces the whole map instead of adding
        // to it.
        names->nameTypeTable->setRowCount(0);
        names->nameTypeTable->addRow(QStringLiteral("Freigabe"), CustomProperty::YesNo);
        names->accept();
    });
    dialog.defineProperties();
    const NameTypes expected{{QStringLiteral("Freigabe"), CustomProperty::YesNo}};
    QCOMPARE(dialog.properties().nameTypes, expected);
    // The rows stay as they were; the name editor offers the new names.
    CustomPropertiesTable *table = dialog.customProprtiesTable;
    // "Projekt" is no longer a defined name, yet the existing row keeps its name and type.
    QCOMPARE(column(table, 0), QStringList{"Projekt"});
    QCOMPARE(column(table, 1), QStringList{"Text"});
    auto *combo = editorAt<QComboBox>(table, 0, 0);
    QVERIFY(combo);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    // The empty entry comes first, then the row's own name because the new map lacks it, then the
    // defined names.
    QCOMPARE(offered, (QStringList{"", "Projekt", "Freigabe"}));
}

void TestDocPropsDialog::remembersTabAndSize()
{
    {
        DocumentPropertiesDialog dialog{DocumentProperties()};
        dialog.tabWidget->setCurrentWidget(dialog.statisticTab);
        dialog.resize(600, 520);
        // Cancelling must remember tab and size too. The inner block destroys this dialog before
        // the next one is built, so the values have to outlive the object.
        dialog.reject();
    }
    DocumentPropertiesDialog dialog{DocumentProperties()};
    QCOMPARE(dialog.tabWidget->currentWidget(), dialog.statisticTab);
    QCOMPARE(dialog.size(), QSize(600, 520));
}

// The selected name cell shows no highlight while the table lacks the focus, but its text.
void TestDocPropsDialog::selectedNameReadableWithoutFocus()
{
    DocumentProperties record;
    record.customProperties = {
        CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("4711"))};
    DocumentPropertiesDialog dialog(record);
    // Starts on another tab, so that the click below really switches and leaves the focus on the
    // tab bar rather than in the table.
    dialog.tabWidget->setCurrentWidget(dialog.propertiesTab);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Keyboard focus counts only in the active window; without waiting for that, the check for
    // missing focus would prove nothing.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTabBar *tabs = dialog.tabWidget->tabBar();
    const int index = dialog.tabWidget->indexOf(dialog.customPropertiesTab);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    settle();
    CustomPropertiesTable *table = dialog.customProprtiesTable;
    QVERIFY(table->isVisible());
    QVERIFY(!table->hasFocus());
    QCOMPARE(table->currentRow(), 0);

    // The drawn pixels are examined because the fault in question, text in the colour of its
    // background, cannot be seen in the item's data.
    const QImage image = table->viewport()->grab().toImage();
    // The name and the value are written in the same colour.
    auto darkPixels = [&image](const QRect &cell) {
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                // Grey runs from 0 to 255, so values below 128 count as dark, which means text on
                // a light cell.
                if (qGray(image.pixel(x, y)) < 128)
                    ++count;
            }
        }
        return count;
    };
    // visualRect() uses viewport coordinates, the ones of the grabbed picture. Two pixels are
    // taken off each side so that grid lines and frames do not count as text.
    auto cell = [table](int column) {
        return table->visualRect(table->model()->index(0, column)).adjusted(2, 2, -2, -2);
    };
    const QRect name = cell(CustomPropertiesTable::NameColumn);
    const QRect value = cell(CustomPropertiesTable::ValueColumn);
    // Checked first as a control: if the value has no dark pixels either, the measuring fails and
    // not the name cell.
    QVERIFY(darkPixels(value) > 0);
    QVERIFY(darkPixels(name) > 0);
}

void TestDocPropsDialog::nameEditorFollowsTheType()
{
    const NameTypes names{{QStringLiteral("Projekt"), CustomProperty::Text},
                          {QStringLiteral("Kunde"), CustomProperty::Text},
                          {QStringLiteral("Freigabe"), CustomProperty::YesNo}};
    const auto dialog = shownDialog(
        {CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("abc"))}, names);
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;

    auto *combo = editorAt<QComboBox>(table, 0, 0);
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("Projekt"));
    // Both names have the type Text, so the value "abc" is kept.
    combo->setCurrentText(QStringLiteral("Kunde"));
    QCOMPARE(column(table, 1), QStringList{"Text"});
    QCOMPARE(column(table, 2), QStringList{"abc"});
    // The type changes, so the old value no longer fits and is replaced by the start value of the
    // new type. The cells change at once, while the editor is still open.
    combo->setCurrentText(QStringLiteral("Freigabe"));
    QCOMPARE(column(table, 1), QStringList{"Ja/Nein"});
    QCOMPARE(column(table, 2), QStringList{"Nein"});

    dialog->addRow();   // commits the name and closes the editor
    // Lets the closing of the name editor finish before the properties are read.
    settle();
    const CustomProperty first = dialog->properties().customProperties.at(0);
    QVERIFY(first == CustomProperty(QStringLiteral("Freigabe"), CustomProperty::YesNo, QStringLiteral("Nein")));
}

void TestDocPropsDialog::nameEditorEmptyNameKeepsTypeAndValue()
{
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("abc")),
        CustomProperty(QStringLiteral("Kunde"), CustomProperty::Text, QStringLiteral("K"))});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;

    auto *combo = editorAt<QComboBox>(table, 0, 0);
    QVERIFY(combo);
    // Index 0 is the empty entry. Type and value go blank while it is selected, but this is only a
    // preview until the name is committed.
    combo->setCurrentIndex(0);
    QCOMPARE(table->item(0, 1)->text(), QString());
    QCOMPARE(table->item(0, 2)->text(), QString());

    table->setCurrentCell(0, 2);   // commits the empty name
    settle();
    QCOMPARE(table->item(0, 0)->text(), QString());
    // Committing the empty name brings back the type and value from before, so clearing a name
    // does not cost the user the value.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Text"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("abc"));
}

void TestDocPropsDialog::nameEditorKeepsUndefinedName()
{
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Alt"), CustomProperty::Number, QStringLiteral("2,00"))});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;

    auto *combo = editorAt<QComboBox>(table, 0, 0);
    QVERIFY(combo);
    // A name missing from the map is put in behind the empty entry and selected; otherwise opening
    // the editor would change it.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->itemText(1), QStringLiteral("Alt"));
    QCOMPARE(combo->itemText(0), QString());
    // The empty entry, "Alt" and the 16 default names make 18.
    QCOMPARE(combo->count(), 18);
    // Opening the editor must not touch type or value, although the map has no type for "Alt".
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Zahl"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2,00"));
}

void TestDocPropsDialog::yesNoEditor_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    // Index 0 is "Ja", 1 is "Nein". Upper and lower case do not matter and the English "YES"
    // counts as "Ja"; an empty or unknown text falls back to "Nein".
    QTest::newRow("Ja") << "Ja" << 0;
    QTest::newRow("jA") << "jA" << 0;
    QTest::newRow("YES") << "YES" << 0;
    QTest::newRow("Nein") << "Nein" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("other") << "vielleicht" << 1;
}

void TestDocPropsDialog::yesNoEditor()
{
    QFETCH(QString, value);
    QFETCH(int, index);
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Freigabe"), CustomProperty::YesNo, value)});
    QVERIFY(dialog);
    auto *combo = editorAt<QComboBox>(dialog->customProprtiesTable, 0, 2);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Ja"));
    QCOMPARE(combo->currentIndex(), index);
}

void TestDocPropsDialog::numberEditor()
{
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Menge"), CustomProperty::Number, QStringLiteral("12,5"))});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;
    auto *spin = editorAt<QDoubleSpinBox>(table, 0, 2);
    QVERIFY(spin);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->minimum(), -1000000.0);
    QCOMPARE(spin->maximum(), 1000000.0);
    QCOMPARE(spin->value(), 12.5);
    // Values beyond the range are set to its end: 2000000 becomes 1000000.
    spin->setValue(2000000.0);
    QCOMPARE(spin->value(), 1000000.0);
    // Two decimals are kept, so -1234.567 is rounded to -1234.57. Leaving the cell commits it with
    // a decimal comma and without a group separator.
    spin->setValue(-1234.567);
    table->setCurrentCell(0, 0);
    // Written in the field's locale and read back to the same value.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("-1234,57"));
    // The earlier spin box has been closed by the change of cell, so the pointer is fetched anew
    // and the old one is not used again.
    spin = editorAt<QDoubleSpinBox>(table, 0, 2);
    QVERIFY(spin);
    QCOMPARE(spin->value(), -1234.57);
}

void TestDocPropsDialog::keyboardCommits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("committed");
    QTest::newRow("number") << int(CustomProperty::Number) << 2 << "3,25";
    QTest::newRow("yes/no") << int(CustomProperty::YesNo) << 2 << "Ja";
    // The expected date is built with the default locale because its short format differs between
    // systems, whereas the number row expects a comma on any of them.
    QTest::newRow("date") << int(CustomProperty::Date) << 2
                          << QLocale().toString(QDate(2027, 2, 3), QLocale::ShortFormat);
    QTest::newRow("name") << int(CustomProperty::Text) << 0 << "Kunde";
}

void TestDocPropsDialog::keyboardCommits()
{
    QFETCH(int, type);
    // Hides the helper function of the same name, so this test reads its cells from the table
    // directly.
    QFETCH(int, column);
    QFETCH(QString, committed);
    const auto valueType = CustomProperty::Type(type);
    // Two rows are needed, since the Down key moves on only when there is a row below. The empty
    // values make sure the committed text comes from the editor.
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Projekt"), valueType, QString()),
        CustomProperty(QStringLiteral("Projekt"), valueType, QString())});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;

    QWidget *editor = nullptr;
    if (column == 0) {
        auto *combo = editorAt<QComboBox>(table, 0, 0);
        QVERIFY(combo);
        combo->setCurrentText(QStringLiteral("Kunde"));
        editor = combo;
    } else if (valueType == CustomProperty::Number) {
        auto *spin = editorAt<QDoubleSpinBox>(table, 0, 2);
        QVERIFY(spin);
        spin->setValue(3.25);
        editor = spin;
    } else if (valueType == CustomProperty::YesNo) {
        auto *combo = editorAt<QComboBox>(table, 0, 2);
        QVERIFY(combo);
        // An empty value opens as "Nein", so choosing "Ja" is a real change.
        combo->setCurrentIndex(0);
        editor = combo;
    } else {
        auto *date = editorAt<QDateEdit>(table, 0, 2);
        QVERIFY(date);
        date->setDate(QDate(2027, 2, 3));
        editor = date;
    }
    // Down would normally step a spin box or combo box. Here it has to commit the value as set,
    // 3.25 and not 2.25, and go to the same column of the next row.
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), column);
    QCOMPARE(table->item(0, column)->text(), committed);
    // The editor of the next row is open.
    settle();
    // The settle() before this removes the editor of row 0; without it the search could find that
    // one and pass wrongly.
    QVERIFY(table->viewport()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void TestDocPropsDialog::downOnLastRowStaysInEditor()
{
    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Freigabe"), CustomProperty::YesNo, QStringLiteral("Ja"))});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;
    auto *combo = editorAt<QComboBox>(table, 0, 2);
    QVERIFY(combo);
    // There is no next row. The key must also not reach the combo box, which would otherwise go
    // from "Ja" at index 0 to "Nein" at index 1.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(table->currentRow(), 0);
}

void TestDocPropsDialog::twoDigitYearsStayNearToday()
{
    // Fixes the short date format that the texts below are written in; cleanup() sets the default
    // back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own parsing puts a two-digit year into the 1900s by default, which would give 1926
    // here.
    QCOMPARE(CustomProperties_ValueDelegate::readDate(QStringLiteral("24.12.26")), QDate(2026, 12, 24));
    QCOMPARE(CustomProperties_ValueDelegate::readDateTime(QStringLiteral("24.12.26 17:30")),
             QDateTime(QDate(2026, 12, 24), QTime(17, 30)));

    const auto dialog = shownDialog({
        CustomProperty(QStringLiteral("Datum"), CustomProperty::Date, QStringLiteral("03.02.27")),
        CustomProperty(QStringLiteral("Kunde"), CustomProperty::Text, QString())});
    QVERIFY(dialog);
    CustomPropertiesTable *table = dialog->customProprtiesTable;
    auto *date = editorAt<QDateEdit>(table, 0, 2);
    QVERIFY(date);
    QCOMPARE(date->date(), QDate(2027, 2, 3));
    // The second row is there so that Down commits. The text must come back unchanged after going
    // through the editor as a full date.
    QTest::keyClick(date, Qt::Key_Down);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("03.02.27"));
}

void TestDocPropsDialog::namesDialogDropsEmptyNames()
{
    // The empty name is a valid map key, so the dialog has to leave it out itself when it fills
    // the table.
    const NameTypes names{{QString(), CustomProperty::Text}, {QStringLiteral("Projekt"), CustomProperty::Text}};
    EditNamesDialog dialog(names, DocumentProperties().defaultNameTypes());
    QCOMPARE(column(dialog.nameTypeTable, 0), QStringList{"Projekt"});
    QCOMPARE(dialog.nameTypeTable->columnWidth(0), 200);
    QCOMPARE(dialog.nameTypeTable->columnWidth(1), 100);
    // The button adds a row with type Text and no name, and makes it current.
    dialog.addRowButton->click();
    QCOMPARE(dialog.nameTypeTable->rowCount(), 2);
    QCOMPARE(dialog.nameTypeTable->item(1, 1)->text(), QStringLiteral("Text"));
    QCOMPARE(dialog.nameTypeTable->currentRow(), 1);
    // The new row is in the table but has no name yet, so it does not appear in the result.
    QCOMPARE(dialog.namesTypes(), (NameTypes{{QStringLiteral("Projekt"), CustomProperty::Text}}));
}

void TestDocPropsDialog::namesDialogEqualNames()
{
    EditNamesDialog dialog{NameTypes(), NameTypes()};
    NameTypeTable *table = dialog.nameTypeTable;
    // Three rows give two entries: names differ by case, and of two equal names the later row
    // wins, so "Projekt" ends up as Number and not Text.
    table->addRow(QStringLiteral("Projekt"), CustomProperty::Text);
    table->addRow(QStringLiteral("projekt"), CustomProperty::Date);
    table->addRow(QStringLiteral("Projekt"), CustomProperty::Number);
    const NameTypes expected{{QStringLiteral("Projekt"), CustomProperty::Number},
                             {QStringLiteral("projekt"), CustomProperty::Date}};
    QCOMPARE(dialog.namesTypes(), expected);
}

void TestDocPropsDialog::namesDialogReset_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

void TestDocPropsDialog::namesDialogReset()
{
    QFETCH(int, answer);
    NameTypes defaults = DocumentProperties().defaultNameTypes();
    // An empty name among the defaults has to be dropped on a reset too, not only when the dialog
    // is first filled.
    defaults.insert(QString(), CustomProperty::Text);
    const NameTypes mine{{QStringLiteral("Eigen"), CustomProperty::Number}};
    EditNamesDialog dialog(mine, defaults);

    // Holds the answer for the question box and has to be in place before the button is clicked.
    MessageBoxResponder responder({QMessageBox::StandardButton(answer)});
    dialog.resetButton->click();
    QCOMPARE(responder.boxes().size(), 1);
    const MessageBoxResponder::Box &box = responder.boxes().at(0);
    QCOMPARE(box.text, QStringLiteral("Auf Standardnamen zurücksetzen?"));
    QCOMPARE(box.title, QStringLiteral("Eigenschaften definieren"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);

    // Declining leaves the user's own names as they were; the checks after this block apply to a
    // confirmed reset only.
    if (answer == QMessageBox::No) {
        QCOMPARE(dialog.namesTypes(), mine);
        return;
    }
    defaults.remove(QString());
    QCOMPARE(dialog.nameTypeTable->rowCount(), 16);
    // QMap returns its keys sorted, and the table has to list the names in that same order,
    // beginning with "Abteilung".
    QStringList sorted = defaults.keys();
    QCOMPARE(column(dialog.nameTypeTable, 0), sorted);
    QCOMPARE(dialog.nameTypeTable->item(0, 0)->text(), QStringLiteral("Abteilung"));
    QCOMPARE(dialog.namesTypes(), defaults);
}

void TestDocPropsDialog::namesDialogLimit()
{
    NameTypes names;
    // Padding to three digits gives "Name 000" to "Name 099": a hundred different keys whose
    // sorted order is also their numeric order.
    for (int i = 0; i < 100; ++i)
        names.insert(QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0')), CustomProperty::Text);
    EditNamesDialog dialog(names, NameTypes());
    MessageBoxResponder responder;
    // The map already fills the table to the limit, so the 101st row is refused with a message and
    // the count stays at 100.
    dialog.addRowButton->click();
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().at(0).text, QStringLiteral("Maximal 100 Namen!"));
    QCOMPARE(responder.boxes().at(0).title, QStringLiteral("Eigenschaften definieren"));
    QCOMPARE(dialog.nameTypeTable->rowCount(), 100);

    dialog.nameTypeTable->setCurrentCell(50, 0);
    dialog.deleteRowButton->click();
    QCOMPARE(dialog.nameTypeTable->rowCount(), 99);
    // With 99 rows the button works again, and the unchanged number of boxes below shows that no
    // second message came.
    dialog.addRowButton->click();
    QCOMPARE(dialog.nameTypeTable->rowCount(), 100);
    QCOMPARE(responder.boxes().size(), 1);
}

void TestDocPropsDialog::namesDialogTypeEditor()
{
    EditNamesDialog dialog(NameTypes{{QStringLiteral("A"), CustomProperty::Date},
                                     {QStringLiteral("B"), CustomProperty::Text}},
                           NameTypes());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    NameTypeTable *table = dialog.nameTypeTable;
    auto *combo = editorAt<QComboBox>(table, 0, 1);
    QVERIFY(combo);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    // The order of the entries matters, since the choice below is made by index.
    QCOMPARE(offered, (QStringList{"Text", "Zahl", "Ja/Nein", "Datum", "Termin"}));
    QCOMPARE(combo->currentText(), QStringLiteral("Datum"));
    // Index 1 is "Zahl". The Down key commits it and moves to row 1, after which namesTypes()
    // reports Number for "A" in place of Date.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(dialog.namesTypes().value(QStringLiteral("A")), CustomProperty::Number);
}

void TestDocPropsDialog::namesDialogRemembersSize()
{
    {
        EditNamesDialog dialog{NameTypes(), NameTypes()};
        // Expects the size of a first start although earlier tests have opened and closed this
        // dialog. A test placed before this one must therefore not close it at another size.
        QCOMPARE(dialog.size(), QSize(400, 500));
        dialog.resize(450, 560);
        // As in the properties dialog, cancelling is enough to have the size remembered.
        dialog.reject();
    }
    EditNamesDialog dialog{NameTypes(), NameTypes()};
    QCOMPARE(dialog.size(), QSize(450, 560));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDocPropsDialog)
#include "tst_docpropsdialog.moc"
