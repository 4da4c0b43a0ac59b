/*
 * Tests the program's own file dialog: its choosers for opening, saving and picking a folder, its
 * places, the icons of files and folders, and the picture preview beside the file list. The
 * choosers run without a user: a responder is handed the dialog a chooser has built and answers
 * it, so a test can check both how the dialog was set up and what the chooser returned. Some state
 * outlives a dialog, namely the last position and size, the sidebar's width and the settings in
 * namespace Ve. The order of the tests therefore matters, because init() puts the settings back
 * before a test but leaves the remembered geometry as the last dialog left it.
 */
#include "FileDialogResponder.h"
#include "TestEnvironment.h"
#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "core/VeFileFilters.h"
#include "files/VeFileDialog.h"
#include "files/VeFileIconProvider.h"
#include "files/VeFilePreview.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Icons are compared as pixels. Equality of two QImages also takes their format into account, so
// both sides are brought to ARGB32 first; otherwise the same picture could differ by format alone.
QImage iconImage(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A plain picture file of that size and colour.
QString writePicture(const QString &folder, const QString &name, const QSize &size, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder + QLatin1Char('/') + name;
    // The format is named outright because save() would otherwise choose it by the suffix, and one
    // test writes a picture under a suffix that belongs to no image format. A picture that cannot
    // be written ends the whole run.
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The sidebar's entries whose names the dialog, as first shown, cuts.
QStringList cutPlaces(QFileDialog &dialog)
{
    QStringList cut;
    const auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    if (!sidebar) {
        // A missing sidebar is reported as an entry, so a caller that expects an empty list fails
        // with a readable reason instead of passing.
        cut << QStringLiteral("no sidebar");
        return cut;
    }
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QModelIndex index = sidebar->model()->index(row, 0);
        // The width the entry's icon and text ask for is set against the viewport, which is what
        // remains of the list after its frame and scroll bar. A hint of 120 in a viewport of 90
        // gives an entry ending in "90 < 120".
        const int needed = sidebar->sizeHintForIndex(index).width();
        if (needed > sidebar->viewport()->width())
            cut << QStringLiteral("\"%1\" %2 < %3")
                       .arg(index.data().toString())
                       .arg(sidebar->viewport()->width())
                       .arg(needed);
    }
    return cut;
}

// Shows the dialog a chooser built, as the user sees it, hands it over and cancels it.
void showAndCancel(QFileDialog &dialog, const std::function<void(QFileDialog &)> &look)
{
    dialog.show();
    // If the window never becomes exposed, look is not called and the caller's variables keep
    // their starting values. Callers start them at values that their later checks refuse, such as
    // a count of 0 places.
    if (QTest::qWaitForWindowExposed(&dialog)) {
        // Layout work posted while the dialog was being shown has to be done before widths are
        // measured.
        QCoreApplication::processEvents();
        look(dialog);
    }
    // Rejecting comes last and happens in either case, so the chooser gets its answer.
    dialog.reject();
}

// Gives null when the dialog has no such splitter. The callers use the result at once, relying on
// the form that toolkitLayoutHasTheExpectedForm() checks.
QSplitter *splitter(QFileDialog &dialog)
{
    return dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot whose name ends in
// _data supplies the rows for the slot of the same name. Moving a declaration therefore changes
// which remembered geometry a test starts with.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The first dialog with a preview pane of the run: keep it first.
    void firstDialogIsWidened();
    void toolkitLayoutHasTheExpectedForm();
    void previewButtonAndPane();
    void withoutPreview();
    void places_data();
    void places();
    void platformDialogSwitch();
    void openChooser();
    void saveChooser_data();
    void saveChooser();
    void cancelledChoosersReturnNothing();
    void folderChooser();
    void drawingIcons_data();
    void drawingIcons();
    void folderIcons();
    void previewFitting_data();
    void previewFitting();
    void previewCentredAboveTheName();
    void previewOfNoPicture();
    void previewWaitsForTheEntryToStay();
    void hidingThePaneNarrowsTheDialog();
    void hidingThePaneNarrowsAShownDialog();
    void sidebarShowsEveryPlaceWhole_data();
    void sidebarShowsEveryPlaceWhole();
    void sidebarKeepsAWiderChoice();

private:
    // Creates a folder for each name and makes the first three the library, template and demo
    // folder, in that order.
    void makePlaces(const QStringList &names);

    // One folder serves all tests and is removed with the test object. Files of earlier tests are
    // still in it when later ones run, so a new test needs names that do not clash.
    QTemporaryDir m_Dir;
};

void TestFileDialog::initTestCase()
{
    TestEnvironment::init();
    QVERIFY(m_Dir.isValid());
}

void TestFileDialog::init()
{
    // Runs before each test and again before each data row, so a test may change these settings
    // without putting them back. A _data slot runs once before its first row and thus before this
    // reset: it sees the settings as the previous test left them.
    Ve::useNativeFileDialog = false;
    Ve::filePreviewVisible = true;
    Ve::customLibraryDir.clear();
    Ve::customTemplateDir.clear();
    Ve::customDemoDir.clear();
}

void TestFileDialog::firstDialogIsWidened()
{
    // A last position of (0, 0) shows that no earlier dialog has left its geometry behind. After
    // one has, the width would come from memory and the comparison with a plain dialog would mean
    // nothing.
    QCOMPARE(VeFileDialog::lastPos(), QPoint(0, 0));
    QFileDialog plain(nullptr, QString(), QString(), QString());
    // Without this option Qt may leave the work to the platform's dialog and not build its own
    // widgets, and the plain dialog would be no measure for the program's one.
    plain.setOption(QFileDialog::DontUseNativeDialog, true);
    VeFileDialog dialog(nullptr, 0, true);
    QVERIFY(dialog.previewPane());
    // The pane adds 270 to the width and nothing to the height. The same 270 comes back when the
    // pane is hidden or shown again.
    QCOMPARE(dialog.width(), plain.width() + 270);
    QCOMPARE(dialog.height(), plain.height());
}

void TestFileDialog::toolkitLayoutHasTheExpectedForm()
{
    // The preview button and pane rely on the layout of the toolkit's widget dialog. When this
    // fails, the toolkit changed it and VeFileDialog::layoutSlots must learn the new form.
    QFileDialog plain(nullptr, QString(), QString(), QString());
    plain.setOption(QFileDialog::DontUseNativeDialog, true);
    const VeFileDialog::LayoutSlots found = VeFileDialog::layoutSlots(&plain);
    QVERIFY2(found.grid, "the toolkit's file dialog no longer has the grid with the button row as second item");
    QVERIFY2(found.detailButton, "the seventh item of the button row is no longer a tool button");
    QCOMPARE(found.detailButton->objectName(), QStringLiteral("detailModeButton"));
    // Item 1 is checked as well as the detail button, so a row that gained or lost an item near
    // its start is noticed.
    QCOMPARE(found.buttonRow->itemAt(1)->widget()->objectName(), QStringLiteral("backButton"));
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int sidebar = found.grid->indexOf(plain.findChild<QWidget *>(QStringLiteral("splitter")));
    QVERIFY2(sidebar >= 0, "the sidebar and file list are no longer in the dialog's grid");
    found.grid->getItemPosition(sidebar, &row, &column, &rowSpan, &columnSpan);
    // Row 1 is the grid's second row; the preview pane is expected in the same one.
    QCOMPARE(row, 1);
    // The sidebar is widened to its places through the splitter's first part.
    const QSplitter *parts = splitter(plain);
    QCOMPARE(parts->count(), 2);
    QVERIFY2(qobject_cast<QListView *>(parts->widget(0)), "the splitter's first part is no longer a list view");
    QCOMPARE(parts->widget(0)->objectName(), QStringLiteral("sidebar"));

    // A layout of another form gives no slots, and the dialog works without preview.
    QDialog other;
    // A box layout is not a grid, which makes this the smallest dialog that the search for the
    // slots has to turn down.
    new QVBoxLayout(&other);
    QVERIFY(!VeFileDialog::layoutSlots(&other).grid);
}

void TestFileDialog::previewButtonAndPane()
{
    VeFileDialog dialog(nullptr, 0, true);
    const VeFileDialog::LayoutSlots found = VeFileDialog::layoutSlots(&dialog);
    QToolButton *button = dialog.previewButton();
    QVERIFY(button);
    QVERIFY(button->isCheckable());
    QVERIFY(button->isChecked());
    QCOMPARE(button->toolTip(), QStringLiteral("Vorschau anzeigen/verbergen"));
    // The button takes its size from the detail button, so it looks like the other buttons of the
    // row under whatever style is in use.
    QCOMPARE(button->size(), found.detailButton->size());
    // At the end of the row of navigation buttons.
    QCOMPARE(found.buttonRow->itemAt(found.buttonRow->count() - 1)->widget(), button);

    // To the right of the file list, in its row, aligned to the top.
    VeFilePreview *pane = dialog.previewPane();
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    const int index = found.grid->indexOf(pane);
    QVERIFY(index >= 0);
    found.grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 1);
    // The last column is the one to the right of the file list, and a span of one keeps the pane
    // from reaching under it.
    QCOMPARE(column, found.grid->columnCount() - 1);
    QCOMPARE(columnSpan, 1);
    QCOMPARE(found.grid->itemAt(index)->alignment(), Qt::AlignTop);
    QVERIFY(!pane->isHidden());
    // The width is fixed at 264. With the vertical policy Maximum the 1000 is an upper limit, not
    // a demand: the pane takes the height of its row and does not force the dialog to grow.
    QCOMPARE(pane->sizeHint(), QSize(264, 1000));
    QCOMPARE(pane->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(pane->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);

    QCOMPARE(dialog.previewTimer()->interval(), 250);
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("vln"));
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(iconImage(dialog.windowIcon(), 32), iconImage(VeFileDialog::drawingFileIcon(), 32));
    // The small size is compared with its own image file, so an icon scaled down from the large
    // picture would not pass.
    QCOMPARE(iconImage(dialog.windowIcon(), 16), QImage(Ve::iconDir() + QStringLiteral("/VE-LIN16.png"))
                                                      .convertToFormat(QImage::Format_ARGB32));
    // Icon providers are not QObjects, so qobject_cast cannot be used here.
    QVERIFY(dynamic_cast<VeFileIconProvider *>(dialog.iconProvider()));
}

void TestFileDialog::withoutPreview()
{
    Ve::filePreviewVisible = false;
    VeFileDialog dialog(nullptr, 0, false);
    QVERIFY(!dialog.previewPane());
    QVERIFY(!dialog.previewButton());
    // Without a pane the path is not even remembered.
    dialog.updatePreview(QStringLiteral("/nowhere/a.png"));
    // An idle timer shows that the path was dropped at once; a pending one would later fire with
    // no pane to feed.
    QVERIFY(!dialog.previewTimer()->isActive());
}

void TestFileDialog::places_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("captions");

    const auto location = [](QStandardPaths::StandardLocation where) {
        return QStandardPaths::writableLocation(where);
    };
    const QString home = location(QStandardPaths::HomeLocation);
    const QString documents = location(QStandardPaths::DocumentsLocation);
    const QString desktop = location(QStandardPaths::DesktopLocation);
    const QString pictures = location(QStandardPaths::PicturesLocation);
    // The same path is set as the library folder in places(), because init() clears that setting
    // before each row.
    const QString library = QStringLiteral("/data/ve/library");
    // These are read before init() runs for the rows, so they match what places() sees only while
    // the test before this one leaves both custom folders cleared.
    const QString templates = Ve::templateDir();
    const QString demos = Ve::demoDir();

    QTest::newRow("none") << 0 << QStringList() << QStringList();
    // Bit 0 is the entry with an empty path, then come home, documents, desktop, pictures,
    // library, templates and demos up to bit 7. The order of the bits is also the order in the
    // sidebar.
    QTest::newRow("all in bit order")
        << 0xFF << QStringList{QString(), home, documents, desktop, pictures, library, templates, demos}
        << QStringList{QString(), QString(), "Dokumente", "Desktop", "Bilder", "VE - Bibliotheken", "VE - Vorlagen",
                       "VE - Demos"};
    // The four lowest bits, that is the general places without pictures and without the program's
    // own folders.
    QTest::newRow("folder choices") << VeFileDialog::FOLDER_PLACES
                                    << QStringList{QString(), home, documents, desktop}
                                    << QStringList{QString(), QString(), "Dokumente", "Desktop"};
    // 0x2F is 1 + 2 + 4 + 8 + 32: the four general places and the library, leaving out pictures
    // (16), templates (64) and demos (128).
    QTest::newRow("library dock") << 0x2F << QStringList{QString(), home, documents, desktop, library}
                                  << QStringList{QString(), QString(), "Dokumente", "Desktop", "VE - Bibliotheken"};
    QTest::newRow("pictures only") << 0x10 << QStringList{pictures} << QStringList{"Bilder"};
}

void TestFileDialog::places()
{
    QFETCH(int, mask);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, captions);

    Ve::customLibraryDir = QStringLiteral("/data/ve/library");
    const QList<QUrl> urls = VeFileDialog::placeUrls(mask);
    QCOMPARE(urls.size(), folders.size());
    for (int i = 0; i < urls.size(); ++i) {
        QVERIFY(urls.at(i).isLocalFile() || urls.at(i).scheme() == QLatin1String("file"));
        QCOMPARE(urls.at(i).path(), folders.at(i));
        // The caption travels in the user info part of the file URL. It is empty for the first two
        // places, which therefore bring no name of their own.
        QCOMPARE(urls.at(i).userInfo(), captions.at(i));
    }
}

void TestFileDialog::platformDialogSwitch()
{
    // Three choosers run with the switch on and one with it off, so the dialogs are recorded in
    // the order of the calls: 0 to 2 for the platform, 3 for the program's own. The last one shows
    // that the switch is read anew at each call.
    Ve::useNativeFileDialog = true;
    FileDialogResponder files;
    VeFileDialog::getOpenFileName(nullptr, QStringLiteral("Öffnen"), m_Dir.path(), Ve::VLN_FILTER);
    VeFileDialog::getSaveFileName(nullptr, QStringLiteral("Speichern unter"), m_Dir.path(), QString());
    VeFileDialog::getExistingDirectory(nullptr, QStringLiteral("Ordner"), m_Dir.path(), 0xFF);
    Ve::useNativeFileDialog = false;
    VeFileDialog::getOpenFileName(nullptr, QStringLiteral("Öffnen"), m_Dir.path(), QString());

    QCOMPARE(files.dialogs().size(), 4);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!files.dialogs().at(i).ownDialog);
        // The suffix "vln" belongs to the program's own dialog; with the platform's dialog the
        // choosers set none.
        QVERIFY(files.dialogs().at(i).defaultSuffix.isEmpty());
    }
    QCOMPARE(files.dialogs().at(0).acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(files.dialogs().at(1).acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(files.dialogs().at(2).fileMode, QFileDialog::Directory);
    QVERIFY(files.dialogs().at(2).options & QFileDialog::ShowDirsOnly);
    QVERIFY(files.dialogs().at(3).ownDialog);
}

void TestFileDialog::openChooser()
{
    const QString drawing = m_Dir.path() + QStringLiteral("/plan.vln");
    // The chooser accepts existing files only, so the drawing has to be there, though it may be
    // empty.
    QFile file(drawing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget parent;
    const QString filter = QStringLiteral("VE-LIN 2 (*.vln);;VE-LIN 1 (*.kds)");
    QString selected = QStringLiteral("VE-LIN 1 (*.kds)");
    FileDialogResponder files({FileDialogResponder::choose(drawing)});
    // 239 is 255 - 16: all places except pictures. The variable for the filter already holds the
    // second filter, so a chooser that wrote back the first one would be noticed.
    const QString chosen = VeFileDialog::getOpenFileName(&parent, QStringLiteral("Öffnen"), m_Dir.path(), filter,
                                                         &selected, QFileDialog::Options(), 239);
    QCOMPARE(chosen, drawing);
    // The selected filter is only read.
    QCOMPARE(selected, QStringLiteral("VE-LIN 1 (*.kds)"));
    const FileDialogResponder::Dialog &shown = files.dialogs().first();
    QVERIFY(shown.ownDialog);
    QVERIFY(shown.hasPreview);
    QVERIFY(shown.hasParent);
    QCOMPARE(shown.title, QStringLiteral("Öffnen"));
    QCOMPARE(shown.directory, m_Dir.path());
    QCOMPARE(shown.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(shown.acceptMode, QFileDialog::AcceptOpen);
    // The filter string is split at the double semicolons, giving two entries here.
    QCOMPARE(shown.nameFilters, filter.split(QStringLiteral(";;")));
    // The caller's options replace the dialog's, and it stays the program's own.
    QVERIFY(shown.options & QFileDialog::DontUseNativeDialog);
}

void TestFileDialog::saveChooser_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");     // empty: the proposed name is taken
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("chosen");

    const QString dir = m_Dir.path();
    // Nothing is proposed for a bare folder. The typed "neu" has no suffix and becomes "neu.vln",
    // while the "neu.txt" of the last row keeps the one it has.
    QTest::newRow("folder with slash") << dir + QStringLiteral("/") << "neu" << QString()
                                       << dir + QStringLiteral("/neu.vln");
    QTest::newRow("full path") << dir + QStringLiteral("/anlage.vln") << QString() << "anlage.vln"
                               << dir + QStringLiteral("/anlage.vln");
    QTest::newRow("typed with suffix") << dir + QStringLiteral("/") << "neu.txt" << QString()
                                       << dir + QStringLiteral("/neu.txt");
}

void TestFileDialog::saveChooser()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, proposed);
    QFETCH(QString, chosen);

    // With nothing typed, the proposed name is entered as it stands, which comes to the same as
    // accepting the proposal.
    FileDialogResponder files({typed.isEmpty() ? FileDialogResponder::type(proposed) : FileDialogResponder::type(typed)});
    const QString result = VeFileDialog::getSaveFileName(nullptr, QStringLiteral("Speichern unter"), start,
                                                         QStringLiteral("VE-LIN 2 (*.vln)"), nullptr,
                                                         QFileDialog::Options(), 239);
    QCOMPARE(result, chosen);
    const FileDialogResponder::Dialog &shown = files.dialogs().first();
    QCOMPARE(shown.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(shown.fileMode, QFileDialog::AnyFile);
    // All rows start in the same folder, whether the start path ends in a slash or in a file name;
    // the name part must show up as the proposal and not in the folder.
    QCOMPARE(shown.directory, m_Dir.path());
    QCOMPARE(shown.proposedName, proposed);
    QCOMPARE(shown.defaultSuffix, QStringLiteral("vln"));
}

void TestFileDialog::cancelledChoosersReturnNothing()
{
    // A responder without prepared answers cancels the dialogs, yet records them. The count of
    // three proves that the empty results come from cancelled dialogs and not from choosers that
    // opened none.
    FileDialogResponder files;
    QVERIFY(VeFileDialog::getOpenFileName(nullptr, QString(), m_Dir.path(), QString()).isEmpty());
    QVERIFY(VeFileDialog::getSaveFileName(nullptr, QString(), m_Dir.path() + QStringLiteral("/x.vln"), QString())
                .isEmpty());
    QVERIFY(VeFileDialog::getExistingDirectory(nullptr, QString(), m_Dir.path(), 15).isEmpty());
    QCOMPARE(files.dialogs().size(), 3);

    // A dialog closed with Escape is rejected.
    VeFileDialog::setResponder([](QFileDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QVERIFY(VeFileDialog::getOpenFileName(nullptr, QString(), m_Dir.path(), QString()).isEmpty());
    // The handler is kept outside any dialog, so left in place it would press Escape in the
    // dialogs of later tests.
    VeFileDialog::setResponder(VeFileDialog::Responder());
}

void TestFileDialog::folderChooser()
{
    // The folder must exist before it is typed, since the chooser is in directory mode and returns
    // an existing folder.
    QDir(m_Dir.path()).mkpath(QStringLiteral("sub"));
    // Earlier tests may have left any geometry behind, so the values are taken now and compared
    // afterwards instead of being checked against fixed numbers.
    const QPoint lastPos = VeFileDialog::lastPos();
    const QSize lastSize = VeFileDialog::lastSize();
    FileDialogResponder files({FileDialogResponder::type(QStringLiteral("sub"))});
    const QString chosen = VeFileDialog::getExistingDirectory(nullptr, QStringLiteral("Ordner wählen"), m_Dir.path(),
                                                              VeFileDialog::FOLDER_PLACES);
    // A typed folder name gets no suffix.
    QCOMPARE(chosen, m_Dir.path() + QStringLiteral("/sub"));
    const FileDialogResponder::Dialog &shown = files.dialogs().first();
    QVERIFY(shown.ownDialog);
    QVERIFY(!shown.hasPreview);
    QCOMPARE(shown.fileMode, QFileDialog::Directory);
    QVERIFY(shown.options & QFileDialog::ShowDirsOnly);
    QVERIFY(shown.options & QFileDialog::DontResolveSymlinks);
    // The folder chooser leaves the remembered geometry alone.
    QCOMPARE(VeFileDialog::lastPos(), lastPos);
    QCOMPARE(VeFileDialog::lastSize(), lastSize);
}

void TestFileDialog::drawingIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");   // empty: the toolkit's own

    // Three spellings of one suffix, because the match must not depend on letter case.
    QTest::newRow("vln") << "plan.vln" << "drawing";
    QTest::newRow("VLN") << "PLAN.VLN" << "drawing";
    QTest::newRow("Vln") << "plan.Vln" << "drawing";
    QTest::newRow("kds") << "alt.kds" << "old";
    QTest::newRow("KDS") << "ALT.KDS" << "old";
    QTest::newRow("dxf") << "plan.dxf" << QString();
    QTest::newRow("text") << "notes.txt" << QString();
}

void TestFileDialog::drawingIcons()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);

    VeFileIconProvider provider;
    // No test writes alt.kds, so its icon has to follow from the name and not from the file's
    // content.
    const QImage shown = iconImage(provider.icon(QFileInfo(m_Dir.path() + QLatin1Char('/') + name)), 16);
    const QImage drawing = iconImage(VeFileDialog::drawingFileIcon(), 16);
    const QImage old = iconImage(Ve::loadIcon(QStringLiteral("VE-Editor16")), 16);
    // Each comparison works both ways. A row with an empty icon needs both to be false: a DXF or
    // text file must get neither of the program's two icons.
    QCOMPARE(shown == drawing, icon == QLatin1String("drawing"));
    QCOMPARE(shown == old, icon == QLatin1String("old"));
}

void TestFileDialog::folderIcons()
{
    const QString base = m_Dir.path();
    for (const char *name : {"lib", "demo", "tpl"})
        QDir(base).mkpath(QLatin1String(name));
    Ve::customLibraryDir = base + QStringLiteral("/lib");
    Ve::customDemoDir = base + QStringLiteral("/demo");
    Ve::customTemplateDir = base + QStringLiteral("/tpl");
    // The provider is made after the three folders are set, so the test does not depend on whether
    // it reads the settings once or on each request.
    VeFileIconProvider provider;
    const auto large = [&provider, &base](const char *name) {
        return iconImage(provider.icon(QFileInfo(base + QLatin1Char('/') + QLatin1String(name))), 32);
    };
    const auto image = [](const char *file) {
        return QImage(Ve::iconDir() + QLatin1String(file)).convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(large("lib"), image("/VE-Library1.png"));
    QCOMPARE(large("demo"), image("/VE-Demos1.png"));
    QCOMPARE(large("tpl"), image("/VE-Templates1.png"));
    // The special folder pictures are for the large size; at 16 pixels the library folder carries
    // the program's small icon instead.
    QCOMPARE(iconImage(provider.icon(QFileInfo(base + QStringLiteral("/lib"))), 16), image("/VE-LIN16.png"));
    // Compared as configured, letter case counting.
    QDir(base).mkpath(QStringLiteral("LIB"));
    QVERIFY(large("LIB") != image("/VE-Library1.png"));
}

void TestFileDialog::previewFitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");

    // A pane of 264 x 520 leaves 260 x 500 for the picture.
    QTest::newRow("wide") << QSize(1000, 500) << QSize(260, 130);
    // The smaller of the two ratios decides. Here 260 / 500 = 0.52 is below 500 / 700 = 0.71, so
    // the height becomes 700 * 0.52 = 364. In the next row 500 / 1000 = 0.5 is below 260 / 300 =
    // 0.87, and the width becomes 150.
    QTest::newRow("width ratio wins") << QSize(500, 700) << QSize(260, 364);
    QTest::newRow("tall and narrow") << QSize(300, 1000) << QSize(150, 500);
    // Both ratios are above 1 here, and a picture is never enlarged.
    QTest::newRow("smaller stays") << QSize(100, 80) << QSize(100, 80);
    QTest::newRow("exactly the area") << QSize(260, 500) << QSize(260, 500);
}

void TestFileDialog::previewFitting()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);

    const QString path = writePicture(m_Dir.path(), QStringLiteral("fit.png"), picture);
    VeFilePreview pane;
    pane.resize(264, 520);
    // The pane loads the picture within this call. The delay belongs to the dialog, not to the
    // pane, so the result can be checked right away.
    pane.updatePreview(path);
    QCOMPARE(pane.path(), path);
    QCOMPARE(pane.image().size(), shown);
}

void TestFileDialog::previewCentredAboveTheName()
{
    // The format comes from the content, not from the suffix.
    const QString path = writePicture(m_Dir.path(), QStringLiteral("small.bild"), QSize(100, 80));
    VeFilePreview pane;
    pane.resize(264, 520);
    pane.updatePreview(path);
    QImage shot(pane.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs a known ground before the pane is drawn on
    // it.
    shot.fill(Qt::white);
    pane.render(&shot);
    // Left at (264 - 100) / 2 = 82, top at (520 - 16 - 80) / 2 = 212.
    const QRgb red = qRgb(255, 0, 0);
    // The picture covers x from 82 to 82 + 100 - 1 = 181 and y from 212 to 212 + 80 - 1 = 291. Two
    // opposite corners must be red and the pixels just outside them must not, which fixes position
    // and size to the pixel.
    QCOMPARE(shot.pixel(82, 212), red);
    QCOMPARE(shot.pixel(181, 291), red);
    QVERIFY(shot.pixel(81, 212) != red);
    QVERIFY(shot.pixel(82, 211) != red);
    QVERIFY(shot.pixel(182, 291) != red);
    QVERIFY(shot.pixel(181, 292) != red);
    // The name line below it is drawn in black.
    bool black = false;
    for (int x = 2; x < 80 && !black; ++x)
        for (int y = 500; y < 518 && !black; ++y)
            black = shot.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY(black);
}

void TestFileDialog::previewOfNoPicture()
{
    QFile text(m_Dir.path() + QStringLiteral("/notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // The suffix promises a picture and the content is text, so loading fails and the image must
    // stay null. The folder tried next has no content to load at all.
    text.write("no picture");
    text.close();
    VeFilePreview pane;
    pane.resize(264, 520);
    pane.updatePreview(text.fileName());
    QVERIFY(pane.image().isNull());
    pane.updatePreview(m_Dir.path());
    QVERIFY(pane.image().isNull());

    // The same path is not loaded again.
    const QString path = writePicture(m_Dir.path(), QStringLiteral("again.png"), QSize(40, 30));
    pane.updatePreview(path);
    QCOMPARE(pane.image().size(), QSize(40, 30));
    // The file now holds 50 x 20, so a picture still measuring 40 x 30 shows that it was not read
    // again.
    writePicture(m_Dir.path(), QStringLiteral("again.png"), QSize(50, 20));
    pane.updatePreview(path);
    QCOMPARE(pane.image().size(), QSize(40, 30));

    // Only the frame is drawn without a picture.
    pane.updatePreview(m_Dir.path());
    QImage shot(pane.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    pane.render(&shot);
    QCOMPARE(shot.pixel(0, 0), pane.palette().color(QPalette::Dark).rgb());
    // The frame's lower right corner is at (262, 518), one pixel inside the last pixel (263, 519)
    // of a pane of 264 x 520.
    QCOMPARE(shot.pixel(262, 518), pane.palette().color(QPalette::Dark).rgb());
    // A pixel near the middle equals one near the corner, so neither a picture nor a leftover of
    // the previous one is drawn.
    QCOMPARE(shot.pixel(130, 260), shot.pixel(10, 10));
    QVERIFY(shot.pixel(10, 10) != pane.palette().color(QPalette::Dark).rgb());
}

void TestFileDialog::previewWaitsForTheEntryToStay()
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << writePicture(m_Dir.path(), QStringLiteral("p%1.png").arg(i), QSize(20 + i, 20));
    VeFileDialog dialog(nullptr, 0, true);
    dialog.show();
    for (const QString &path : paths)
        dialog.updatePreview(path);
    QVERIFY(dialog.previewTimer()->isActive());
    QVERIFY(dialog.previewPane()->path().isEmpty());
    // 100 ms is well below the timer's 250 ms, so nothing may have been loaded yet.
    QTest::qWait(100);
    QVERIFY(dialog.previewPane()->path().isEmpty());
    QTRY_COMPARE(dialog.previewPane()->path(), paths.last());
    // 29 is 20 + 9, the last of the ten; the nine entries passed over on the way were replaced
    // before their time came.
    QCOMPARE(dialog.previewPane()->image().size(), QSize(29, 20));
    QVERIFY(!dialog.previewTimer()->isActive());

    // A hidden pane is not fed.
    dialog.previewButton()->click();
    dialog.updatePreview(paths.first());
    // The call without a path is made directly, so the test need not wait for the timer to find
    // that a hidden pane stays as it was.
    dialog.updatePreview();
    QCOMPARE(dialog.previewPane()->path(), paths.last());
    // Showing it again brings the pending entry at once.
    dialog.previewButton()->click();
    QCOMPARE(dialog.previewPane()->path(), paths.first());
    dialog.hide();
}

void TestFileDialog::hidingThePaneNarrowsTheDialog()
{
    // Declared outside the block, because the dialog must be gone before its remembered position
    // and size are compared with this.
    QSize narrowed;
    {
        VeFileDialog dialog(nullptr, 0, true);
        const QSize wide = dialog.size();
        dialog.previewButton()->click();
        QVERIFY(!dialog.previewButton()->isChecked());
        QVERIFY(dialog.previewPane()->isHidden());
        QCOMPARE(dialog.size(), QSize(wide.width() - 270, wide.height()));
        // Showing the pane again must give back exactly the width that hiding it took, or the
        // dialog would creep in size with repeated clicks.
        dialog.previewButton()->click();
        QVERIFY(!dialog.previewPane()->isHidden());
        QCOMPARE(dialog.size(), wide);
        // The dialog is left with its pane hidden and moved away from the origin, so neither the
        // state nor the position found afterwards can be a default.
        dialog.previewButton()->click();
        dialog.move(40, 50);
        narrowed = dialog.size();
    }
    QVERIFY(!Ve::filePreviewVisible);
    QCOMPARE(VeFileDialog::lastPos(), QPoint(40, 50));
    QCOMPARE(VeFileDialog::lastSize(), narrowed);

    // The next dialog opens with the pane hidden, where and as large as the last one.
    VeFileDialog next(nullptr, 0, true);
    QVERIFY(!next.previewButton()->isChecked());
    QVERIFY(next.previewPane()->isHidden());
    QCOMPARE(next.pos(), QPoint(40, 50));
    QCOMPARE(next.size(), narrowed);
}

// Shown, the dialog's layout holds a minimum width that still counts the pane until it is
// told otherwise.
void TestFileDialog::hidingThePaneNarrowsAShownDialog()
{
    Ve::filePreviewVisible = true;
    VeFileDialog dialog(nullptr, 0, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    // The width is taken after the window is exposed and the events are handled, since showing a
    // dialog can still change its size through the layout.
    const QSize wide = dialog.size();
    QToolButton *button = dialog.previewButton();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // Layout changes are posted as events. Handling them before the size is read makes sure that a
    // late layout pass does not widen the dialog again.
    QCoreApplication::processEvents();
    QVERIFY(dialog.previewPane()->isHidden());
    QCOMPARE(dialog.size(), QSize(wide.width() - 270, wide.height()));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCoreApplication::processEvents();
    QVERIFY(!dialog.previewPane()->isHidden());
    QCOMPARE(dialog.size(), wide);
    dialog.hide();
}

// Folders for the program's own places, with names as long as users give them.
void TestFileDialog::makePlaces(const QStringList &names)
{
    const QString base = m_Dir.path();
    for (const QString &name : names)
        QVERIFY(QDir(base).mkpath(name));
    // The order of the names is library, templates, demos. A list that is too short gives an empty
    // name, and the place then points at the base folder.
    Ve::customLibraryDir = base + QLatin1Char('/') + names.value(0);
    Ve::customTemplateDir = base + QLatin1Char('/') + names.value(1);
    Ve::customDemoDir = base + QLatin1Char('/') + names.value(2);
    // The sidebar leaves out folders that are not there.
    for (auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation})
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(location)));
}

void TestFileDialog::sidebarShowsEveryPlaceWhole_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("language");
    // Two languages and three choosers give six rows, named like "open, de". The language matters
    // because the captions, and with them the width needed, change with it.
    for (const char *language : {"de", "en"}) {
        for (const char *chooser : {"open", "save", "folder"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(chooser), QLatin1String(language))))
                << QString::fromLatin1(chooser) << QString::fromLatin1(language);
    }
}

// The choosers as the window and the export dialog open them, at their first size. The toolkit
// sizes the sidebar to its first place ("Computer"), which cut the longer names after it.
void TestFileDialog::sidebarShowsEveryPlaceWhole()
{
    QFETCH(QString, chooser);
    QFETCH(QString, language);

    makePlaces({QStringLiteral("Symbolbibliotheken"), QStringLiteral("Vorlagen Anlagenbau"),
                QStringLiteral("Beispielzeichnungen")});
    const QString previous = Ve::language;
    // Set before loading, because loadTranslation() is given the translator and the folder but not
    // the language. The translator in turn must be installed before a chooser builds its dialog,
    // or the captions would stay untranslated.
    Ve::language = language;
    QTranslator translator;
    QVERIFY2(Ve::loadTranslation(translator, Ve::translationsDir()), qPrintable(Ve::translationsDir()));
    QCoreApplication::installTranslator(&translator);

    QStringList cut;
    int places = 0;
    // The widths are measured while the dialog is on screen and kept in the local variables,
    // because the dialog is gone once the chooser returns.
    VeFileDialog::setResponder([&](QFileDialog &dialog) {
        showAndCancel(dialog, [&](QFileDialog &shown) {
            cut = cutPlaces(shown);
            places = shown.sidebarUrls().size();
        });
    });
    const QString dir = m_Dir.path();
    if (chooser == QLatin1String("open"))
        VeFileDialog::getOpenFileName(nullptr, QStringLiteral("Öffnen"), dir, Ve::VLN_FILTER, nullptr,
                                      QFileDialog::Options(), 239);
    else if (chooser == QLatin1String("save"))
        VeFileDialog::getSaveFileName(nullptr, QStringLiteral("Speichern unter"), dir + QLatin1Char('/'),
                                      Ve::VLN_FILTER, nullptr, QFileDialog::Options(), 239);
    else
        VeFileDialog::getExistingDirectory(nullptr, QStringLiteral("Export Verzeichnis auswählen"), dir,
                                           VeFileDialog::FOLDER_PLACES);
    // The responder, the translator and the language are put back before the checks below. A
    // failing check leaves the test at once and would otherwise carry all three into the tests
    // that follow.
    VeFileDialog::setResponder(nullptr);
    QCoreApplication::removeTranslator(&translator);
    Ve::language = previous;

    // FOLDER_PLACES gives four places and 239 gives seven, one for each bit set. The count also
    // catches a dialog that was never exposed, for which the list of cut names would be empty as
    // well.
    QCOMPARE(places, chooser == QLatin1String("folder") ? 4 : 7);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// A sidebar the user made narrower than its names need opens wide enough again; one made wider
// stays as wide in the next dialog. A name beyond reason gets a third of the dialog, no more.
void TestFileDialog::sidebarKeepsAWiderChoice()
{
    makePlaces({QStringLiteral("Symbolbibliotheken"), QStringLiteral("Vorlagen"), QStringLiteral("Demos")});
    const QString dir = m_Dir.path();
    const auto open = [&dir](const std::function<void(QFileDialog &)> &look) {
        // The handler refers to look without copying it. That holds because the chooser calls it
        // before returning and the responder is removed before look goes out of scope.
        VeFileDialog::setResponder([&look](QFileDialog &dialog) { showAndCancel(dialog, look); });
        VeFileDialog::getOpenFileName(nullptr, QString(), dir, QString(), nullptr, QFileDialog::Options(), 239);
        VeFileDialog::setResponder(nullptr);
    };

    // First dialog: the sidebar is squeezed far below what its names need. QSplitter fits the two
    // sizes into the width it has, so they act as a proportion rather than exact widths.
    open([](QFileDialog &shown) { splitter(shown)->setSizes({40, 1000}); });
    QStringList cut;
    int fitted = 0;
    int widened = 0;
    // Second dialog: it must have grown back to fit its names. The user's wider choice is then
    // imitated by moving 60 pixels from the file list to the sidebar; with the sum unchanged, the
    // splitter has nothing to redistribute.
    open([&](QFileDialog &shown) {
        cut = cutPlaces(shown);
        QList<int> sizes = splitter(shown)->sizes();
        fitted = sizes.at(0);
        sizes[0] += 60;
        sizes[1] -= 60;
        splitter(shown)->setSizes(sizes);
        // Read back from the splitter instead of computed, so the comparison below shows that the
        // 60 pixels were really granted and not cut by a minimum size.
        widened = splitter(shown)->sizes().at(0);
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(fitted > 40);
    QCOMPARE(widened, fitted + 60);

    int kept = 0;
    // Third dialog: it must open with the wider sidebar, although the names need less.
    open([&](QFileDialog &shown) { kept = splitter(shown)->sizes().at(0); });
    QCOMPARE(kept, widened);

    const QString endless = QStringLiteral("Symbole für Rohrleitungen, Armaturen, Pumpen und Behälter aller Art");
    QVERIFY(QDir(dir).mkpath(endless));
    Ve::customLibraryDir = dir + QLatin1Char('/') + endless;
    // Squeezed once more, so the width found in the next dialog comes from fitting the endless
    // name and not from the wider choice remembered before.
    open([](QFileDialog &shown) { splitter(shown)->setSizes({40, 1000}); });
    int dialogWidth = 0;
    open([&](QFileDialog &shown) {
        kept = splitter(shown)->sizes().at(0);
        dialogWidth = shown.width();
    });
    QVERIFY(kept > fitted);
    // Whole pixels, rounded down: a dialog 1000 wide would give a sidebar of 333. The check before
    // it makes sure that this limit is still more than the ordinary names needed.
    QCOMPARE(kept, dialogWidth / 3);
}

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is
// declared in a source file, not a header, so the moc output has to be included after it.
QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
