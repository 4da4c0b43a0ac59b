/*
 * Drives VeExportDialog without a user: a test sets the global export settings, builds the dialog,
 * operates its widgets by object name and checks what it shows, what its getters return and what
 * it stores. The dialog takes its start values from the settings when it is constructed and writes
 * them back only when it is accepted, so settings have to be in place before the constructor runs.
 * Message boxes and folder choosers are answered by responder objects, which must exist before the
 * call that opens the box.
 */
#include "DialogChildren.h"
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeColorComboBox.h"
#include "core/VeColors.h"
#include "export/VeExportDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An A4 landscape page in scene units.
const QSize A4_LANDSCAPE(1188, 840);

// This helper and the ones below find widgets by object name, so a renamed widget is noticed when
// the test runs, not by the compiler. spin() and dspin() return the value of the moment; call them
// again after a change.
QLineEdit *edit(QWidget *dialog, const char *name)
{
    return dialogChild<QLineEdit>(dialog, name);
}

QComboBox *formatBox(QWidget *dialog)
{
    return dialogChild<QComboBox>(dialog, "formatCombo");
}

VeColorComboBox *backgroundBox(QWidget *dialog)
{
    return dialogChild<VeColorComboBox>(dialog, "bmpBackgroundCombo");
}

int spin(QWidget *dialog, const char *name)
{
    return dialogChild<QSpinBox>(dialog, name)->value();
}

double dspin(QWidget *dialog, const char *name)
{
    return dialogChild<QDoubleSpinBox>(dialog, name)->value();
}

// The export settings as a fresh program has them.
void resetExportSettings()
{
    // An empty export folder stands for the drawing's own folder. The 101.6 dpi below are one
    // pixel per scene unit, although the dialog's box shows them as 102.
    Ve::custom_export_dir.clear();
    Ve::customWorkspaceDir.clear();
    Ve::exportFormat = QStringLiteral("png");
    Ve::exportBmpDpi = 101.6;
    Ve::exportBmpBackground = QColor(Qt::white);
    Ve::exportPdfDpi = 96.0;
    Ve::exportDxfWhiteOrBlack = false;
}

} // namespace

// The tests share the temporary folder and the global settings. The settings are reset before each
// test; files in the folder are not, so a test that creates an export target removes it again.
class TestExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void targetName_data();
    void targetName();
    void unnamedDrawing_data();
    void unnamedDrawing();
    void firstOpening();
    void storedValues_data();
    void storedValues();
    void ranges();
    void coupledBoxes();
    void transparentRowPerFormat();
    void optionsPanelPerFormat_data();
    void optionsPanelPerFormat();
    void refusedEntries_data();
    void refusedEntries();
    void overwriteQuestion();
    void cancelKeepsTheSettings();
    void chooseDirectory();

private:
    // Holds the folders p and exports. The name gone, used in several tables, is not created and
    // stands for a missing folder.
    QTemporaryDir m_Dir;
    QString m_Drawing;  // <tmp>/p/plant.old.vln
};

// Runs once before all other slots, including the _data ones, so their tables can already use the
// paths. The temporary folder is checked before anything is created in it.
void TestExportDialog::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors();
    QVERIFY(m_Dir.isValid());
    QDir(m_Dir.path()).mkpath(QStringLiteral("p"));
    QDir(m_Dir.path()).mkpath(QStringLiteral("exports"));
    // The drawing itself is not created, only its folder. The second dot in the name matters: the
    // dialog has to propose plant, cut at the first dot, and not plant.old.
    m_Drawing = m_Dir.path() + QStringLiteral("/p/plant.old.vln");
}

// Runs before each test and each row of a table, so what an accepted dialog stored does not reach
// the next one.
void TestExportDialog::init()
{
    resetExportSettings();
}

// field is the text expected in the folder box. It stays empty when the stored folder is the
// drawing's own or no longer exists; the placeholder then names the folder that will be used.
void TestExportDialog::targetName_data()
{
    QTest::addColumn<QString>("exportDir");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("target");

    const QString p = m_Dir.path() + QStringLiteral("/p");
    const QString exports = m_Dir.path() + QStringLiteral("/exports");
    QTest::newRow("export folder is the drawing's") << p << QString() << p + QStringLiteral("/plant.png");
    QTest::newRow("other existing folder") << exports << exports << exports + QStringLiteral("/plant.png");
    QTest::newRow("missing folder") << m_Dir.path() + QStringLiteral("/gone") << QString()
                                    << p + QStringLiteral("/plant.png");
}

void TestExportDialog::targetName()
{
    QFETCH(QString, exportDir);
    QFETCH(QString, field);
    QFETCH(QString, target);

    // Has to be set before the dialog is built, because the constructor reads it.
    Ve::custom_export_dir = exportDir;
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    QCOMPARE(edit(&dialog, "directoryEdit")->text(), field);
    QCOMPARE(edit(&dialog, "directoryEdit")->placeholderText(), m_Dir.path() + QStringLiteral("/p"));
    QCOMPARE(edit(&dialog, "nameEdit")->text(), QStringLiteral("plant"));
    QCOMPARE(dialog.format(), QStringLiteral("png"));
    // Combines folder, base name and the suffix of the current format. With an empty folder box
    // the placeholder's folder takes its place.
    QCOMPARE(dialog.fileName(), target);
}

// A row offers at most one existing folder, and that one must be proposed. An empty value for
// proposed marks the row where both candidates are missing and the dialog has to fall back to the
// documents folder or home. The last row shows that a named drawing also needs this when its own
// folder is gone.
void TestExportDialog::unnamedDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("unnamedDir");
    QTest::addColumn<QString>("workspace");
    QTest::addColumn<QString>("proposed");

    const QString p = m_Dir.path() + QStringLiteral("/p");
    const QString exports = m_Dir.path() + QStringLiteral("/exports");
    const QString gone = m_Dir.path() + QStringLiteral("/gone");
    const QString none;
    QTest::newRow("unnamed: the window's folder") << none << exports << gone << exports;
    QTest::newRow("unnamed: the working folder") << none << gone << p << p;
    QTest::newRow("unnamed: nothing there") << none << gone << gone << none;
    QTest::newRow("drawing in a folder that is gone") << gone + QStringLiteral("/plan.vln") << none << p << p;
}

// A folder that does not exist is never proposed: the files could not be written there.
void TestExportDialog::unnamedDrawing()
{
    QFETCH(QString, drawing);
    QFETCH(QString, unnamedDir);
    QFETCH(QString, workspace);
    QFETCH(QString, proposed);
    Ve::customWorkspaceDir = workspace;
    VeExportDialog dialog(nullptr, drawing, A4_LANDSCAPE, unnamedDir);
    const QString placeholder = edit(&dialog, "directoryEdit")->placeholderText();
    QVERIFY2(QFileInfo(placeholder).isDir(), qPrintable(placeholder));
    QCOMPARE(edit(&dialog, "nameEdit")->text(), drawing.isEmpty() ? QString() : QStringLiteral("plan"));
    // An unnamed drawing leaves the name box empty. Typing a name gives fileName() a complete
    // path, from which the folder can be taken.
    edit(&dialog, "nameEdit")->setText(QStringLiteral("plan"));
    const QString folder = QFileInfo(dialog.fileName()).absolutePath();
    if (proposed.isEmpty()) {
        // The documents folder when it is there, else home.
        QVERIFY2(folder == Ve::documentsDir() || folder == QDir::homePath(), qPrintable(folder));
    } else {
        QCOMPARE(folder, proposed);
    }
}

// Opening rounds the stored 101.6 dpi to 102, and the pixel sizes follow from the rounded value:
// 1188 * 102 / 101.6 = 1192.7 gives 1193 and 840 * 102 / 101.6 = 843.3 gives 843. The scale of
// 100.4 % is shown as 100.
void TestExportDialog::firstOpening()
{
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Exportieren"));
    QCOMPARE(formatBox(&dialog)->count(), 9);
    QCOMPARE(formatBox(&dialog)->itemText(0), QStringLiteral("VLN  -  VE-LIN 2"));
    QCOMPARE(formatBox(&dialog)->currentIndex(), 4);
    QCOMPARE(dspin(&dialog, "bmpDpiEdit"), 102.0);
    QCOMPARE(dspin(&dialog, "bmpScaleEdit"), 100.0);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), 1193);
    QCOMPARE(spin(&dialog, "bmpHeightEdit"), 843);
    QCOMPARE(dialog.pageSize(), QSize(1193, 843));
    QCOMPARE(dialog.bmpBackground(), QColor(Qt::white));
    QCOMPARE(dialog.pdfDpi(), 96.0);
    QVERIFY(!dialog.dxfWhiteOrBlack());

    // Created before accept(), since a message box opened there would otherwise wait for a user.
    MessageBoxResponder responder;
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting an untouched dialog still changes this setting, because the rounded resolution is
    // what gets stored.
    QCOMPARE(Ve::exportBmpDpi, 102.0);
    QCOMPARE(Ve::exportFormat, QStringLiteral("png"));
    QCOMPARE(Ve::exportBmpBackground, QColor(Qt::white));
    QCOMPARE(Ve::exportPdfDpi, 96.0);
    QVERIFY(!Ve::exportDxfWhiteOrBlack);
    // The folder field was empty: the placeholder stood for the drawing's folder.
    QVERIFY(Ve::custom_export_dir.isEmpty());
}

// Stored values may be unusable, and the dialog has to open with valid ones. Unknown formats
// select row 0, and the comparison is case-sensitive, so PNG is unknown too. A resolution of 0 is
// replaced by the default, others are brought into 1 to 1200: 5000 becomes 1200, with a width of
// 1188 * 1200 / 101.6 = 14031. A PDF resolution of 300 is not offered and gives 96.
void TestExportDialog::storedValues_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("bmpDpi");
    QTest::addColumn<double>("pdfDpi");
    QTest::addColumn<int>("formatRow");
    QTest::addColumn<double>("shownDpi");
    QTest::addColumn<double>("shownScale");
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<double>("shownPdfDpi");

    QTest::newRow("10 dpi") << "jpg" << 10.0 << 96.0 << 5 << 10.0 << 10.0 << 117 << 96.0;
    QTest::newRow("pdf 1200") << "pdf" << 101.6 << 1200.0 << 2 << 102.0 << 100.0 << 1193 << 1200.0;
    QTest::newRow("unknown format") << "gif" << 101.6 << 96.0 << 0 << 102.0 << 100.0 << 1193 << 96.0;
    QTest::newRow("format compared with case") << "PNG" << 101.6 << 96.0 << 0 << 102.0 << 100.0 << 1193 << 96.0;
    QTest::newRow("resolution 0") << "png" << 0.0 << 96.0 << 4 << 102.0 << 100.0 << 1193 << 96.0;
    QTest::newRow("resolution above the range") << "png" << 5000.0 << 96.0 << 4 << 1200.0 << 1181.0 << 14031 << 96.0;
    QTest::newRow("resolution below the range") << "png" << 0.2 << 96.0 << 4 << 1.0 << 1.0 << 12 << 96.0;
    QTest::newRow("unknown pdf resolution") << "pdf" << 101.6 << 300.0 << 2 << 102.0 << 100.0 << 1193 << 96.0;
}

void TestExportDialog::storedValues()
{
    QFETCH(QString, format);
    QFETCH(double, bmpDpi);
    QFETCH(double, pdfDpi);
    QFETCH(int, formatRow);
    QFETCH(double, shownDpi);
    QFETCH(double, shownScale);
    QFETCH(int, shownWidth);
    QFETCH(double, shownPdfDpi);

    Ve::exportFormat = format;
    Ve::exportBmpDpi = bmpDpi;
    Ve::exportPdfDpi = pdfDpi;
    // The opposite of the value set by init(), so the last check can tell a value read from the
    // settings from a default.
    Ve::exportDxfWhiteOrBlack = true;
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    QCOMPARE(formatBox(&dialog)->currentIndex(), formatRow);
    QCOMPARE(dspin(&dialog, "bmpDpiEdit"), shownDpi);
    QCOMPARE(dialog.bmpDpi(), shownDpi);
    QCOMPARE(dspin(&dialog, "bmpScaleEdit"), shownScale);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), shownWidth);
    QCOMPARE(dialog.pdfDpi(), shownPdfDpi);
    QVERIFY(dialog.dxfWhiteOrBlack());
}

// The pixel limits follow from the resolution limits for this page and are cut to whole numbers: 1
// dpi gives 11.7 x 8.3, hence 11 and 8, and 1200 dpi gives 14031.5 x 9921.3. Another page size
// would have other limits.
void TestExportDialog::ranges()
{
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    auto *scale = dialogChild<QDoubleSpinBox>(&dialog, "bmpScaleEdit");
    auto *dpi = dialogChild<QDoubleSpinBox>(&dialog, "bmpDpiEdit");
    auto *width = dialogChild<QSpinBox>(&dialog, "bmpWidthEdit");
    auto *height = dialogChild<QSpinBox>(&dialog, "bmpHeightEdit");
    QCOMPARE(scale->minimum(), 1.0);
    QCOMPARE(scale->maximum(), 1181.0);
    QCOMPARE(dpi->minimum(), 1.0);
    QCOMPARE(dpi->maximum(), 1200.0);
    QCOMPARE(width->minimum(), 11);
    QCOMPARE(width->maximum(), 14031);
    QCOMPARE(height->minimum(), 8);
    QCOMPARE(height->maximum(), 9921);
}

// Resolution, scale, width and height describe one value, and changing one box updates the other
// three. The exact resolution is kept apart from the rounded number on show: 2376 pixels are twice
// 1188, hence 203.2 dpi, displayed as 203. If updating that box fed back, the width would drop to
// 1188 * 203 / 101.6 = 2374.
void TestExportDialog::coupledBoxes()
{
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    // A typed width keeps its fractions in the resolution.
    dialogChild<QSpinBox>(&dialog, "bmpWidthEdit")->setValue(2376);
    QCOMPARE(dialog.bmpDpi(), 203.2);
    QCOMPARE(dspin(&dialog, "bmpDpiEdit"), 203.0);
    QCOMPARE(dspin(&dialog, "bmpScaleEdit"), 200.0);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), 2376);
    QCOMPARE(spin(&dialog, "bmpHeightEdit"), 1680);

    // The scale refers to 101.6 dpi and not to the value before: 150 % is 152.4 dpi, although
    // 203.2 was set.
    dialogChild<QDoubleSpinBox>(&dialog, "bmpScaleEdit")->setValue(150);
    QCOMPARE(dialog.bmpDpi(), 152.4);
    QCOMPARE(dspin(&dialog, "bmpDpiEdit"), 152.0);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), 1782);
    QCOMPARE(spin(&dialog, "bmpHeightEdit"), 1260);

    // Half of the 840 units gives half of 101.6 dpi, and the width follows to 594, so the page
    // keeps its proportions.
    dialogChild<QSpinBox>(&dialog, "bmpHeightEdit")->setValue(420);
    QCOMPARE(dialog.bmpDpi(), 50.8);
    QCOMPARE(dspin(&dialog, "bmpScaleEdit"), 50.0);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), 594);

    // Only a change of the resolution box itself rounds the resolution.
    dialogChild<QDoubleSpinBox>(&dialog, "bmpDpiEdit")->setValue(300);
    // 300 / 101.6 is 295.3 %, shown as 295, but the pixels come from the 300 dpi: 1188 * 300 /
    // 101.6 = 3507.9 gives 3508.
    QCOMPARE(dialog.bmpDpi(), 300.0);
    QCOMPARE(dspin(&dialog, "bmpScaleEdit"), 295.0);
    QCOMPARE(spin(&dialog, "bmpWidthEdit"), 3508);
    QCOMPARE(spin(&dialog, "bmpHeightEdit"), 2480);

    // The setting receives the exact resolution, not the 203 in the box.
    MessageBoxResponder responder;
    dialogChild<QSpinBox>(&dialog, "bmpWidthEdit")->setValue(2376);
    dialog.accept();
    QCOMPARE(Ve::exportBmpDpi, 203.2);
}

// Row 0 of the colour box is transparent for PNG and is missing for JPG. Changing the format
// therefore changes the rows, and an index into the box is valid only for the format it was read
// under.
void TestExportDialog::transparentRowPerFormat()
{
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    VeColorComboBox *background = backgroundBox(&dialog);
    QVERIFY(Ve::isTransparentColor(background->color(0)));
    background->setCurrentIndex(0);
    QCOMPARE(dialog.bmpBackground(), QColor(Qt::transparent));

    // The selected transparent row disappears with this change, and the selection falls back to
    // white.
    QVERIFY(dialog.setFormat(QStringLiteral("jpg")));
    QVERIFY(!Ve::isTransparentColor(background->color(0)));
    QCOMPARE(dialog.bmpBackground(), QColor(Qt::white));
    // An unknown format is refused and the current one stays selected.
    QVERIFY(!dialog.setFormat(QStringLiteral("gif")));
    QCOMPARE(dialog.format(), QStringLiteral("jpg"));

    QVERIFY(dialog.setFormat(QStringLiteral("png")));
    QVERIFY(Ve::isTransparentColor(background->color(0)));
    // Selected once more, since the change to JPG had replaced the transparent choice by white.
    background->setCurrentIndex(0);
    MessageBoxResponder responder;
    dialog.accept();
    QCOMPARE(Ve::exportBmpBackground, QColor(Qt::transparent));

    // The next PNG export opens with the transparent background kept.
    VeExportDialog next(nullptr, m_Drawing, A4_LANDSCAPE);
    QCOMPARE(backgroundBox(&next)->currentIndex(), 0);
    QCOMPARE(next.bmpBackground(), QColor(Qt::transparent));
    // Any other raster format gets white.
    Ve::exportFormat = QStringLiteral("bmp");
    // The stored background is still transparent from the dialog accepted above, so the white
    // shown here is due to the format.
    VeExportDialog bitmap(nullptr, m_Drawing, A4_LANDSCAPE);
    QCOMPARE(bitmap.bmpBackground(), QColor(Qt::white));
}

// page is the object name of the options page. All three raster formats share bmp, while vln and
// svg have no options.
void TestExportDialog::optionsPanelPerFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("page");   // empty: the panel is hidden

    QTest::newRow("vln") << "vln" << QString();
    QTest::newRow("svg") << "svg" << QString();
    QTest::newRow("dxf") << "dxf" << "dxf";
    QTest::newRow("pdf") << "pdf" << "pdf";
    QTest::newRow("png") << "png" << "bmp";
    QTest::newRow("tiff") << "tiff" << "bmp";
    QTest::newRow("xpm") << "xpm" << "bmp";
}

void TestExportDialog::optionsPanelPerFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, page);

    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    QVERIFY(dialog.setFormat(format));
    auto *stack = dialogChild<QStackedWidget>(&dialog, "optionStack");
    // isHidden() is used because the dialog is never shown: isVisible() would be false for its
    // children in any case, whereas isHidden() tells whether the panel itself was hidden. The
    // label has to go along with the panel.
    QCOMPARE(stack->isHidden(), page.isEmpty());
    QCOMPARE(dialogChild<QLabel>(&dialog, "optionLabel")->isHidden(), page.isEmpty());
    if (!page.isEmpty())
        QCOMPARE(stack->currentWidget()->objectName(), page);
    // The suffix follows the format at once, without the name box being touched.
    QCOMPARE(dialog.fileName(), m_Dir.path() + QStringLiteral("/p/plant.") + format);
}

// An empty folder is valid and means the drawing's own, so the rows without one test the name
// alone. The row with two wrong entries expects the folder's message, which fixes the order of the
// checks.
void TestExportDialog::refusedEntries_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QString invalidName = QStringLiteral("Ungültiger Dateiname!");
    const QString invalidFolder = QStringLiteral("Ungültiges Verzeichnis!");
    const QString missing = m_Dir.path() + QStringLiteral("/gone");
    QTest::newRow("empty name") << QString() << QString() << invalidName;
    QTest::newRow("colon") << QString() << "a:b" << invalidName;
    QTest::newRow("trailing dot") << QString() << "plan." << invalidName;
    QTest::newRow("trailing blank") << QString() << "plan " << invalidName;
    QTest::newRow("slash") << QString() << "../plan" << invalidName;
    QTest::newRow("missing folder") << missing << "plan" << invalidFolder;
    QTest::newRow("folder checked first") << missing << "a:b" << invalidFolder;
    QTest::newRow("a file is no folder") << m_Dir.path() + QStringLiteral("/p/afile") << "plan" << invalidFolder;
}

void TestExportDialog::refusedEntries()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, message);

    // Creates the plain file that one of the rows enters as a folder; the path exists, so a mere
    // test for existence would let it pass.
    QFile file(m_Dir.path() + QStringLiteral("/p/afile"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Differs from the pdf chosen below, so the check at the end can show that a refused accept()
    // stores nothing.
    Ve::exportFormat = QStringLiteral("svg");
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    edit(&dialog, "directoryEdit")->setText(folder);
    edit(&dialog, "nameEdit")->setText(name);
    QVERIFY(dialog.setFormat(QStringLiteral("pdf")));
    MessageBoxResponder responder;
    dialog.accept();

    // One box even when folder and name are both wrong: checking ends at the first fault.
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().text, message);
    QCOMPARE(responder.boxes().first().title, QStringLiteral("Exportieren"));
    QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Ve::exportFormat, QStringLiteral("svg"));
    // The rejected name stays in the box, so it can be corrected and not just typed anew.
    QCOMPARE(edit(&dialog, "nameEdit")->text(), name);
}

// First the question is answered with No, its default, which leaves the dialog unaccepted; then a
// second dialog gets Yes and is accepted. The inner block ends the first dialog and its responder
// before the second pair is created.
void TestExportDialog::overwriteQuestion()
{
    QFile target(m_Dir.path() + QStringLiteral("/p/plant.svg"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    Ve::exportFormat = QStringLiteral("svg");
    {
        VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
        // Goes to another format and back, so the question must name the file for the format
        // selected last.
        QVERIFY(dialog.setFormat(QStringLiteral("dxf")));
        QVERIFY(dialog.setFormat(QStringLiteral("svg")));
        MessageBoxResponder responder;   // answers with the default button
        dialog.accept();
        QCOMPARE(responder.boxes().size(), 1);
        const MessageBoxResponder::Box &box = responder.boxes().first();
        QCOMPARE(box.text, QStringLiteral("<p>Die Datei<br/><b>%1</b><br/>existiert bereits. Überschreiben?</p>")
                               .arg(QDir::toNativeSeparators(target.fileName())));
        QCOMPARE(box.title, QStringLiteral("Exportieren"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Ve::exportFormat, QStringLiteral("svg"));
        QCOMPARE(Ve::exportDxfWhiteOrBlack, false);
    }
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    // The option belongs to DXF while the format is SVG; accepting stores it all the same, as the
    // check below shows.
    dialogChild<QCheckBox>(&dialog, "dxfWhiteOrBlackCheck")->setChecked(true);
    MessageBoxResponder responder({QMessageBox::Yes});
    dialog.accept();
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(Ve::exportDxfWhiteOrBlack);
    // The folder is shared by the tests, and a remaining plant.svg would raise the question in any
    // later SVG export of this drawing.
    QVERIFY(target.remove());
}

// Both a changed format and a changed folder have to be dropped by reject(); the settings keep the
// values from init().
void TestExportDialog::cancelKeepsTheSettings()
{
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    QVERIFY(dialog.setFormat(QStringLiteral("pdf")));
    edit(&dialog, "directoryEdit")->setText(m_Dir.path() + QStringLiteral("/exports"));
    dialog.reject();
    QCOMPARE(Ve::exportFormat, QStringLiteral("png"));
    QVERIFY(Ve::custom_export_dir.isEmpty());
}

// Presses the folder button twice: the first chooser returns a folder, the second is cancelled and
// must leave the box as it is.
void TestExportDialog::chooseDirectory()
{
    const QString exports = m_Dir.path() + QStringLiteral("/exports");
    Ve::custom_export_dir = exports;
    VeExportDialog dialog(nullptr, m_Drawing, A4_LANDSCAPE);
    {
        // The answers are used up in order, one for each chooser opened.
        FileDialogResponder files({FileDialogResponder::choose(m_Dir.path() + QStringLiteral("/p")),
                                   FileDialogResponder::cancel()});
        dialogChild<QPushButton>(&dialog, "directoryButton")->click();
        QCOMPARE(edit(&dialog, "directoryEdit")->text(), m_Dir.path() + QStringLiteral("/p"));
        dialogChild<QPushButton>(&dialog, "directoryButton")->click();
        QCOMPARE(edit(&dialog, "directoryEdit")->text(), m_Dir.path() + QStringLiteral("/p"));
        QCOMPARE(files.dialogs().size(), 2);
        const FileDialogResponder::Dialog &shown = files.dialogs().first();
        QCOMPARE(shown.title, QStringLiteral("Export Verzeichnis auswählen"));
        // The chooser starts in the parent of the folder entered, so exports is offered among its
        // siblings.
        QCOMPARE(shown.directory, m_Dir.path());
        QCOMPARE(shown.fileMode, QFileDialog::Directory);
        QVERIFY(shown.ownDialog);
    }
    MessageBoxResponder responder;
    dialog.accept();
    // The chosen folder is stored although it is the drawing's own, because it stands in the box
    // as text. In firstOpening the box was empty, and nothing was stored.
    QCOMPARE(Ve::custom_export_dir, m_Dir.path() + QStringLiteral("/p"));
}

// The dialogs need the application object created here. The moc output is included last, after the
// class it belongs to.
QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
