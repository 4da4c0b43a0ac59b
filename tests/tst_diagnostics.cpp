/*
 * Checks the path information dialog in three forms: its widgets, the HTML that collectPaths
 * returns, and the plain text the user reads in the text field. tableRows cuts the HTML into label
 * and value pairs, which the tests compare by position or look up with valueOf. The chosen folders
 * and the USER variable are process-wide inputs: a test sets them before it builds the dialog, and
 * cleanup puts them back.
 */
#include "logger/LoggerConfig.h"
#include "dialogs/PathInformationDialog.h"
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Both parts are kept as they stand in the HTML: the label with its colon, the value still
// escaped.
struct Row {
    QString label;
    QString value;
};

// Returns the rows in document order. A row whose markup differs from the pattern in any detail is
// left out without notice, so callers compare the number or the full list of rows.
QList<Row> tableRows(const QString &html)
{
    // The lazy groups stop at the first closing tag; greedy ones would run on through the
    // following rows and give one huge match. The non-breaking space before the value is matched
    // outside the group and so is not part of it.
    static const QRegularExpression row(QStringLiteral("<tr><td><b>(.*?)</b></td><td>&nbsp;(.*?)</td></tr>"));
    QList<Row> rows;
    auto it = row.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        rows.append({match.captured(1), match.captured(2)});
    }
    return rows;
}

// Labels are compared whole, colon included, and the first match wins. An absent label gives a
// marker text in place of an empty string, so a failed comparison tells a missing row from an
// empty value.
QString valueOf(const QList<Row> &rows, const QString &label)
{
    for (const Row &row : rows) {
        if (row.label == label)
            return row.value;
    }
    return QStringLiteral("<missing>");
}

} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void form();
    void okAccepts();
    void tableRowsInOrder();
    void rowValues();
    void everyRowValue();
    void header();
    void valuesShowAsWritten();
    void noPasswordShown();
};

// The name, version and user set here are the fixed texts that header expects, independent of the
// machine and account running the test.
void TestDiagnostics::initTestCase()
{
    TestEnvironment::init();
    qputenv("USER", "tester");
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
}

// Runs after each test, also after a failed one, so a chosen folder or the changed user name of
// one test can't leak into the next.
void TestDiagnostics::cleanup()
{
    Ve::customWorkspaceDir.clear();
    Ve::customLibraryDir.clear();
    Ve::customTemplateDir.clear();
    Ve::customDemoDir.clear();
    qputenv("USER", "tester");
}

void TestDiagnostics::form()
{
    PathInformationDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("PathInformationDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pfadinformationen"));
    QCOMPARE(dialog.size(), QSize(710, 639));
    auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    // A failed QVERIFY leaves the test function, so the pointer is not used when the widget is
    // absent. The same holds for the button and the layout below.
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->font().family(), QStringLiteral("Courier New"));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("OK"));
    auto *layout = dialog.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_2"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    // Index 1 is the second item of the vertical layout, counted from zero.
    QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignRight);
}

void TestDiagnostics::okAccepts()
{
    PathInformationDialog dialog(nullptr);
    // exec blocks until the dialog closes, so the click is queued first and delivered once the
    // dialog's own event loop runs. Queued after exec, it would never be reached.
    QTimer::singleShot(0, [&dialog] { dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click(); });
    // The cast is needed because QCOMPARE wants both sides to have the same type, and exec returns
    // an int.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void TestDiagnostics::tableRowsInOrder()
{
    PathInformationDialog dialog(nullptr);
    const QString html = dialog.collectPaths();
    // Counts raw row tags without the pattern of tableRows. Together with the label list below it
    // shows that the table has no further row in another shape.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 22);
    QCOMPARE(html.count(QStringLiteral("<table>")), 1);
    QVERIFY(html.endsWith(QStringLiteral("</table>")));

    const QStringList expected = {
        "BinDir:",      "PluginsDir:",         "TranslationsDir:",      "InstallDir:",  "LibraryDir:",
        "LibraryDir(Default):", "TemplateDir:", "TemplateDir(Default):", "DemoDir:",     "DemoDir(Standard):",
        "WorkspaceDir:", "WorkspaceDir(Default):", "HelpDir:",           "DocumentsDir:", "DocumentsDir(Default):",
        "DataDir:",     "BackupDir:",          "PreviewDir:",           "FontsDir:",    "ExportDir:",
        "LoggerDir:",   "RegistryKey:"};
    QStringList labels;
    for (const Row &row : tableRows(html))
        labels.append(row.label);
    // Comparing whole lists checks wording, order and completeness at once; everyRowValue depends
    // on this order.
    QCOMPARE(labels, expected);
}

void TestDiagnostics::rowValues()
{
    Ve::customLibraryDir = QStringLiteral("/srv/symbols");
    PathInformationDialog dialog(nullptr);
    const QList<Row> rows = tableRows(dialog.collectPaths());

    LoggerConfig config;
    // The expected path is taken from the logger's own configuration, so the dialog must show
    // where logs really go.
    QCOMPARE(valueOf(rows, QStringLiteral("LoggerDir:")), config.outputFilePath());
    QVERIFY(valueOf(rows, QStringLiteral("LoggerDir:")).endsWith(QStringLiteral("/logs")));
    // The default for documents is the downloads folder, while the row without the suffix shows
    // the folder in force.
    QCOMPARE(valueOf(rows, QStringLiteral("DocumentsDir(Default):")), Ve::downloadsDir());
    QCOMPARE(valueOf(rows, QStringLiteral("DocumentsDir:")), Ve::documentsDir());
    // Despite its label this row holds the file name of the settings store.
    QCOMPARE(valueOf(rows, QStringLiteral("RegistryKey:")), VeSettings().fileName());
    QCOMPARE(valueOf(rows, QStringLiteral("BinDir:")), Ve::binDir());
    QCOMPARE(valueOf(rows, QStringLiteral("LibraryDir:")), QStringLiteral("/srv/symbols"));
    // Passing true asks for the default even though another library folder is chosen.
    QCOMPARE(valueOf(rows, QStringLiteral("LibraryDir(Default):")), Ve::libraryDir(true));
    QVERIFY(valueOf(rows, QStringLiteral("LibraryDir(Default):")) != QStringLiteral("/srv/symbols"));
    // Opening the window creates the backup and preview folders.
    QVERIFY(QFileInfo(Ve::backupDir()).isDir());
    QVERIFY(QFileInfo(Ve::previewDir()).isDir());
}

void TestDiagnostics::everyRowValue()
{
    // Chosen folders differ from their defaults, so that each pair of rows tells them apart.
    Ve::customLibraryDir = QStringLiteral("/srv/symbols");
    Ve::customTemplateDir = QStringLiteral("/srv/templates");
    Ve::customDemoDir = QStringLiteral("/srv/demo");
    Ve::customWorkspaceDir = QStringLiteral("/srv/work");
    PathInformationDialog dialog(nullptr);
    const QList<Row> rows = tableRows(dialog.collectPaths());

    // Values are matched by position, in the label order of tableRowsInOrder. A new row in the
    // dialog therefore needs an entry at the same place in both lists.
    const QStringList expected = {Ve::binDir(),
                                  Ve::pluginsDir(),
                                  Ve::translationsDir(),
                                  Ve::installDir(),
                                  QStringLiteral("/srv/symbols"),
                                  Ve::libraryDir(true),
                                  QStringLiteral("/srv/templates"),
                                  Ve::templateDir(true),
                                  QStringLiteral("/srv/demo"),
                                  Ve::demoDir(true),
                                  QStringLiteral("/srv/work"),
                                  Ve::workspaceDir(true),
                                  Ve::helpDir(),
                                  Ve::documentsDir(),
                                  Ve::downloadsDir(),
                                  Ve::dataDir(),
                                  Ve::backupDir(),
                                  Ve::previewDir(),
                                  Ve::fontsDir(),
                                  Ve::exportDir(),
                                  LoggerConfig().outputFilePath(),
                                  VeSettings().fileName()};
    QStringList values;
    for (const Row &row : rows)
        values.append(row.value);
    QCOMPARE(values, expected);
    // Visits 4, 6, 8 and 10: library, template, demo and workspace, each followed by its default.
    // The documents pair at 13 and 14 is left out, as no folder is chosen for it here. The
    // comparison above has already ensured that these indexes exist.
    for (int i = 4; i < 12; i += 2)
        QVERIFY(values.at(i) != values.at(i + 1));
}

void TestDiagnostics::header()
{
    PathInformationDialog dialog(nullptr);
    const QString html = dialog.collectPaths();
    // Only the fixed beginning is compared; the operating system, computer name and session start
    // differ from run to run, so just their labels are checked.
    QVERIFY(html.startsWith(QStringLiteral("<b>Program-Name:</b> VE-LIN<br /><b>VE-LIN-Version:</b> 2.2.0<br />"
                                           "<b>Operating System:</b> ")));
    QVERIFY(html.contains(QStringLiteral(" <br /><b>Username:</b> tester <br /><b>Computername:</b> ")));
    QVERIFY(html.contains(QStringLiteral("<br /><b>VE-LIN-Session started:</b> ")));
    const QString shown = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("Program-Name: VE-LIN")));
}

// A folder or user name may contain characters that mean something in HTML. They have to be
// escaped in the source and come out unchanged in the text field.
void TestDiagnostics::valuesShowAsWritten()
{
    Ve::customWorkspaceDir = QStringLiteral("/home/a&b/<Zeichnungen>");
    qputenv("USER", "<i>tom</i>");
    PathInformationDialog dialog(nullptr);
    const QString html = dialog.collectPaths();
    // Still 22 rows, so the special characters neither add a row nor spoil one.
    QCOMPARE(tableRows(html).size(), 22);
    QCOMPARE(valueOf(tableRows(html), QStringLiteral("WorkspaceDir:")),
             QStringLiteral("/home/a&amp;b/&lt;Zeichnungen&gt;"));

    const QString shown = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("/home/a&b/<Zeichnungen>")));
    // Had the name gone in unescaped, the text field would have taken its tags as italics and
    // shown only the three letters between them.
    QVERIFY(shown.contains(QStringLiteral("Username: <i>tom</i>")));
}

void TestDiagnostics::noPasswordShown()
{
    PathInformationDialog dialog(nullptr);
    const QString shown = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    QVERIFY(!shown.contains(Ve::logPassword()));
    // Besides the value itself, the word must not appear either, so a label without a value would
    // fail too. Leaving off the first letter changes nothing for the match, as case is ignored.
    QVERIFY(!shown.contains(QStringLiteral("assword"), Qt::CaseInsensitive));
}

// Creates the application object the widgets need before initTestCase sets its names.
QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
