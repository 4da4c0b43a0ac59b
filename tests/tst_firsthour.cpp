// What a newcomer meets in the first hour, driven through the shown window and its dialogs:
// context menus, an aborted line, the saved message, save failures, the export and file dialogs.
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "OrdinaryUser.h"
#include "WindowProbes.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "export/VeExportDialog.h"
#include "files/VeFileDialog.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace WindowProbes;

namespace {

// The entries of a menu and its sub-menus that run commands, by text.
void collectCommands(const QMenu &menu, QHash<QString, QAction *> &commands)
{
    // A sub-menu is entered and its own title is not recorded, so the hash holds runnable commands
    // alone. The key is the full text with its mnemonic ampersand. If two commands share a text,
    // the later insert replaces the earlier one.
    for (QAction *action : menu.actions()) {
        if (action->menu())
            collectCommands(*action->menu(), commands);
        else if (!action->isSeparator())
            commands.insert(action->text(), action);
    }
}

// Counterpart of collectCommands for a captured menu, which is a list of values rather than live
// actions. A separator is recognised here by the text "---", and an entry counts as a sub-menu
// when it has sub-entries. Results are appended in menu order, so the caller passes an empty list.
void collectEntries(const QList<MenuEntry> &entries, QList<MenuEntry> &commands)
{
    for (const MenuEntry &entry : entries) {
        if (!entry.subEntries.isEmpty())
            collectEntries(entry.subEntries, commands);
        else if (entry.text != QLatin1String("---"))
            commands << entry;
    }
}

// The texts the status bar shows now.
QStringList statusTexts(const QStatusBar *bar)
{
    // isVisible() is false while a parent is hidden, so this returns texts only for a bar whose
    // window is shown.
    QStringList shown;
    for (const QLabel *label : bar->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->text();
    }
    return shown;
}

// Picks the row whose item data equals the suffix by opening the popup and pressing Return, so the
// combo box sees the same events as from a user. The checks in here return from this helper alone:
// after a failure the calling test carries on, although it is already marked as failed.
void choose(QComboBox *combo, const QString &suffix)
{
    const int row = combo->findData(suffix);
    QVERIFY(row >= 0);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // setCurrentIndex only highlights the row in the popup. The Return key that follows commits
    // it, and the popup must be gone before the combo box's current data is read.
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentData().toString(), suffix);
}

} // namespace

// The fixture under test, m_Window, and the accessors around it come from the base class. The
// private helpers turn view positions and command texts into the input the tests send.
class TestFirstHour : public WindowTestCase
{
    Q_OBJECT

private:
    // Shows the window and waits for its exposure, because mouse and key events are sent to the
    // native window handle. A null result means it was not exposed in time, so callers check it
    // before sending input.
    QWindow *shownWindow()
    {
        m_Window->show();
        if (!QTest::qWaitForWindowExposed(m_Window.get()))
            return nullptr;
        return m_Window->windowHandle();
    }

    // Events sent to a QWindow carry positions relative to the window, while the tests reckon in
    // viewport coordinates. Without this mapping a press would be off by the menus and bars around
    // the view.
    QPoint inWindow(const QPoint &viewportPos) const
    {
        return view()->viewport()->mapTo(m_Window.get(), viewportPos);
    }

    // Triggers the command with exactly this text, mnemonic ampersand included, and lets pending
    // events run so that the tool is active before the first press. As in choose, a failed check
    // leaves only this helper.
    void chooseTool(const QString &text)
    {
        VeAction *tool = findAction(*m_Window, text);
        QVERIFY(tool);
        tool->trigger();
        QCoreApplication::processEvents();
    }

    // A press, moves with the button held and a release, as the platform delivers them.
    void drag(QWindow *window, const QPoint &from, const QPoint &to)
    {
        // The pointer is placed at the start before the press, so that the press does not come
        // with a jump from wherever an earlier test left it.
        QTest::mouseMove(window, inWindow(from));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(from));
        // Four equal steps end exactly on the target. For a distance of (60, 30) the offsets are
        // (15, 8), (30, 15), (45, 23) and (60, 30), since QPoint rounds the halves. With a
        // distance of (0, 0) all moves stay on the start, which makes the drag a click.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, inWindow(from + (to - from) * step / 4));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(to));
        QCoreApplication::processEvents();
    }

private slots:
    // Every entry of the item's context menu is as enabled as the same command in the menu bar.
    void itemMenuEntriesAsTheirMenuTwins()
    {
        QWindow *window = shownWindow();
        QVERIFY(window);
        const QPoint centre = view()->viewport()->rect().center();
        chooseTool(QStringLiteral("Quadrat/&Rechteck zeichnen"));
        // Draws a rectangle 80 pixels wide and high around the middle of the view. The next check
        // relies on the new item being selected once it is drawn.
        drag(window, centre - QPoint(40, 40), centre + QPoint(40, 40));
        QCOMPARE(view()->m_Selection.size(), 1);
        chooseTool(QStringLiteral("&Elemente bearbeiten"));
        // On the rectangle's left side, clear of the selection's marks: an unfilled one is
        // found on its outline only.
        const QRectF drawn = view()->m_Selection.first()->sceneBoundingRect();
        // A quarter of the height down lies between the corner and the middle of the side: for a
        // height of 80 that is 20 below the top. The scene position is turned back into viewport
        // coordinates, which inWindow expects.
        const QPoint side = view()->mapFromScene(QPointF(drawn.left() + 1.0, drawn.top() + drawn.height() / 4));
        QVERIFY(view()->hasSelection());

        bool opened = false;
        // The right click is passed as a function because the menu has to be captured while it is
        // open. The separate flag tells a menu that never appeared from one without entries.
        const QList<MenuEntry> menu = captureMenu(
            [&] {
                QTest::mouseMove(window, inWindow(side));
                QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, inWindow(side));
                QCoreApplication::processEvents();
            },
            &opened);
        QVERIFY(opened);

        QHash<QString, QAction *> twins;
        // Just the menu bar's direct children are taken here, as collectCommands descends into the
        // sub-menus by itself.
        for (QMenu *barMenu : m_Window->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
            collectCommands(*barMenu, twins);
        QList<MenuEntry> entries;
        collectEntries(menu, entries);
        // Guards the loop below, which would pass without comparing anything if the captured menu
        // were empty or nearly so.
        QVERIFY(entries.size() > 20);
        QStringList differ;
        for (const MenuEntry &entry : entries) {
            // value() gives null for a text the menu bar lacks, and that ends the test at once
            // with the text as message. Differences in the enabled state are gathered instead, so
            // one run reports them all.
            const QAction *twin = twins.value(entry.text);
            QVERIFY2(twin, qPrintable(entry.text));
            if (twin->isEnabled() != entry.enabled)
                differ << entry.text;
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
    }

    // The rows cover both ways to begin a shape. A dragBy of (0, 0) presses and releases on one
    // spot, the other rows move 60 pixels right and 30 down. The tool texts must match the actions
    // literally, ampersand included.
    void abortedDrawingChangesNothing_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QPoint>("dragBy");
        QTest::newRow("line dragged") << QStringLiteral("&Linie zeichnen") << QPoint(60, 30);
        QTest::newRow("line clicked") << QStringLiteral("&Linie zeichnen") << QPoint(0, 0);
        QTest::newRow("curve dragged") << QStringLiteral("K&urve zeichnen") << QPoint(60, 30);
        QTest::newRow("rectangle clicked") << QStringLiteral("Quadrat/&Rechteck zeichnen") << QPoint(0, 0);
    }

    // Pressed, dragged and released, then given up with Escape: nothing drawn, nothing changed.
    void abortedDrawingChangesNothing()
    {
        QFETCH(QString, tool);
        QFETCH(QPoint, dragBy);
        QWindow *window = shownWindow();
        QVERIFY(window);
        // The starting state is checked first, since the checks for an unmodified document below
        // would mean nothing if the window had started out modified.
        QVERIFY(!m_Window->isWindowModified());
        chooseTool(tool);
        const QPoint start = view()->viewport()->rect().center();
        drag(window, start, start + dragBy);
        view()->setFocus();
        QTest::keyClick(view()->viewport(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Waits a little beyond the pending events, so that work put off by a short timer has run
        // before the state is read.
        QTest::qWait(20);

        // Either condition is enough: the scene is empty, or the view holds no current item any
        // more.
        QVERIFY(view()->page()->scene()->items().isEmpty() || !view()->m_CurItem);
        // A document without an undo stack has nothing to undo, so a null stack passes as well.
        QVERIFY(!document()->m_UndoStack || !document()->m_UndoStack->canUndo());
        QVERIFY(!document()->m_Modified);
        QVERIFY(!m_Window->isWindowModified());
        // Closing the window is the last proof: a document taken as changed would raise a
        // question, and the responder would have recorded it. It therefore has to exist before
        // close() is called.
        MessageBoxResponder boxes;
        QVERIFY(m_Window->close());
        QVERIFY(boxes.boxes().isEmpty());
    }

    // Save As tells that the file was saved, as Save does.
    void saveAsSaysSaved()
    {
        QWindow *window = shownWindow();
        QVERIFY(window);
        const QString file = path(QStringLiteral("Anlage.vln"));
        // Clears a file of that name, so that the save does not meet an existing target.
        QFile::remove(file);
        // Both responders are set up before the shortcut is sent, because the dialogs they answer
        // open while that key sequence is being handled.
        FileDialogResponder dialogs({FileDialogResponder::choose(file)});
        MessageBoxResponder boxes;
        VeAction *saveAs = findAction(*m_Window, QStringLiteral("Speichern &unter..."));
        QVERIFY(saveAs);
        // Without this check an empty shortcut would send no key at all, and the test would fail
        // later with a misleading timeout on the file name.
        QVERIFY(!saveAs->shortcut().isEmpty());
        QTest::keySequence(window, saveAs->shortcut());
        QTRY_COMPARE(document()->m_FileName, file);
        QCoreApplication::processEvents();
        QVERIFY(boxes.boxes().isEmpty());
        // contains() works on a list here, so one label must show exactly this text; a longer text
        // that merely includes it does not count.
        QVERIFY2(statusTexts(m_Window->statusBar()).contains(QStringLiteral("Datei wurde gespeichert")),
                 qPrintable(statusTexts(m_Window->statusBar()).join(QLatin1Char('|'))));
    }

    // A drawing in a folder that takes no new file: the reason is German, the path stands in
    // the message only.
    void refusedSaveInGerman()
    {
        QWindow *window = shownWindow();
        QVERIFY(window);
        const QString folder = path(QStringLiteral("fest"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/plan.vln");
        {
            // The inner scope destroys this document before the window loads the file it has
            // written.
            VeDocument drawing(nullptr);
            drawing.init();
            QVERIFY(drawing.save(file, false, nullptr));
        }
        // These masks amount to 0705 for the parent and, below, 0606 for the file and 0505 for the
        // folder. Others can reach the file and write to it, so it does not open as read-only, but
        // nobody without special rights can create a new file beside it.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(path(QString()), open));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
        MessageBoxResponder boxes;
        {
            // Permission bits do not stop a process with root rights, so loading and saving stand
            // inside this scope. It ends before the permissions are changed again.
            const AsOrdinaryUser user;
            QVERIFY(m_Window->loadFile(file, false));
            QVERIFY(!document()->isReadOnly());
            document()->m_Modified = true;
            QTest::keySequence(window, QKeySequence::Save);
            QCoreApplication::processEvents();
        }
        // Write access to the folder is given back before the checks, because a failed check
        // returns at once and would leave behind a folder that cannot be emptied.
        QVERIFY(QFile::setPermissions(folder, open));
        QCOMPARE(boxes.boxes().size(), 1);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        QVERIFY2(box.text.contains(file), qPrintable(box.text));
        // The comparison is for the whole text, which also shows that the path is not repeated in
        // the details.
        QCOMPARE(box.detailedText, QStringLiteral("Zugriff verweigert"));

        // The toolkit's own refusal of a file it may not replace reads the same.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther));
        // The file is now 0404, readable but not writable. This document is saved directly,
        // without the window, so the refusal is read from its error fields instead of a message
        // box.
        VeDocument other(nullptr);
        other.init();
        {
            const AsOrdinaryUser user;
            QVERIFY(!other.save(file, false, nullptr));
        }
        QCOMPARE(other.m_ErrorDetail, QStringLiteral("Zugriff verweigert"));
        QVERIFY(other.m_ErrorText.contains(file));
    }

    // The first start's question about update checks, due while a drawing is being opened,
    // waits until the drawing is there.
    void updateQuestionWaitsForTheOpening()
    {
        QWindow *window = shownWindow();
        QVERIFY(window);
        const QString file = path(QStringLiteral("Kreislauf.vln"));
        {
            VeDocument drawing(nullptr);
            drawing.init();
            QVERIFY(drawing.save(file, false, nullptr));
        }
        // The question is expected from the value -1. Once it has been answered the variable must
        // be 0, as the last check shows.
        Ve::updateAutoCheck = -1;
        // The check falls due once the file is chosen, before the drawing is read.
        const VeFileDialog::Responder previous = VeFileDialog::responder();
        // The responder runs while the file dialog is open and queues the check with a zero timer,
        // so it fires as soon as an event loop gets to it. The lambda holds references to locals
        // of this test, which is why the previous responder is put back below.
        VeFileDialog::setResponder([&](QFileDialog &dialog) {
            QTimer::singleShot(0, m_Window.get(), &VeMainWindow::autoCheckUpdate);
            dialog.selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the cast changes the access and not the function that runs.
            static_cast<QDialog &>(dialog).accept();
        });
        MessageBoxResponder boxes;
        QTest::keySequence(window, QKeySequence::Open);
        QTRY_COMPARE(document()->m_FileName, file);
        VeFileDialog::setResponder(previous);
        // The file name is already set but the question must not have come yet; the next line then
        // waits for it. value(0) yields a default box for an empty list, where first() would be
        // invalid, and the message may be evaluated even when the check passes.
        QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.boxes().value(0).title));
        QTRY_COMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Auf Aktualisierung prüfen?"));
        QCOMPARE(Ve::updateAutoCheck, 0);
    }

    // Every row of the open format list reads whole under the default style.
    void exportFormatsReadWhole()
    {
        VeExportDialog dialog(m_Window.get(), QString(), QSize(1188, 840));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("formatCombo"));
        QVERIFY(formats);
        QTest::mouseClick(formats, Qt::LeftButton);
        QAbstractItemView *list = formats->view();
        QTRY_VERIFY(list->isVisible());
        const QFontMetrics metrics = list->fontMetrics();
        QStringList cut;
        for (int row = 0; row < formats->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString text = index.data().toString();
            // The popup paints what follows a tab in a column of its own that it does not size.
            const int needed = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
            if (text.contains(QLatin1Char('\t')) || needed > list->viewport()->width()
                || list->visualRect(index).width() < needed)
                cut << text;
        }
        // The popup is closed before the verdict, so a failure does not leave it open over the
        // dialog.
        formats->hidePopup();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));
    }

    // Without options the fields stay together at the top.
    void exportFieldsKeepTogether()
    {
        // This setting is shared by the whole process, so the test sets its own starting format
        // before it builds the dialog instead of inheriting one from an earlier test.
        Ve::exportFormat = QStringLiteral("png");
        VeExportDialog dialog(m_Window.get(), QString(), QSize(1188, 840));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        auto *formats = dialog.findChild<QComboBox *>(QStringLiteral("formatCombo"));
        // The positions are taken while the png options are in place and compared after the change
        // to svg. Equal values mean that hiding the options did not spread the fields apart.
        const QList<int> withOptions = {nameEdit->y(), formats->y()};
        choose(formats, QStringLiteral("svg"));
        QCoreApplication::processEvents();
        QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("optionStack"))->isVisible());
        QCOMPARE((QList<int>{nameEdit->y(), formats->y()}), withOptions);
    }

    // The PDF resolution says what it changes.
    void pdfResolutionExplained()
    {
        // Starting from png makes the choice of pdf a real change of format, so the hint has to
        // appear in response to it.
        Ve::exportFormat = QStringLiteral("png");
        VeExportDialog dialog(m_Window.get(), QString(), QSize(1188, 840));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        choose(dialog.findChild<QComboBox *>(QStringLiteral("formatCombo")), QStringLiteral("pdf"));
        auto *hint = dialog.findChild<QLabel *>(QStringLiteral("pdfResolutionHint"));
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("Vektor")));
    }

    // The overwrite question names the file it would replace.
    void overwriteQuestionNamesTheFile()
    {
        const QString file = path(QStringLiteral("Bestand.pdf"));
        // An empty file will do, as the question depends on the file being there and not on its
        // content.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        Ve::exportFormat = QStringLiteral("pdf");
        // No export name is typed in. The dialog is given the drawing Bestand.vln and the format
        // pdf, from which the name Bestand.pdf has to result for the question to come up.
        VeExportDialog dialog(m_Window.get(), path(QStringLiteral("Bestand.vln")), QSize(1188, 840));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        MessageBoxResponder boxes({QMessageBox::No});
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().text.contains(QStringLiteral("Bestand.pdf")),
                 qPrintable(boxes.boxes().first().text));
        // Answering No must lead back to the dialog, so that another name can be chosen.
        QVERIFY(dialog.isVisible());
    }

    // The Save As list shows its column titles and the folders' type whole.
    void saveAsColumnsReadWhole()
    {
        // One folder and one file give the list the two rows that the wait below asks for.
        QVERIFY(QDir().mkpath(path(QStringLiteral("Rohre"))));
        QFile drawing(path(QStringLiteral("Kessel.vln")));
        QVERIFY(drawing.open(QIODevice::WriteOnly));
        drawing.close();
        // The toolkit's German texts are the longer ones.
        QTranslator toolkit;
        // The translator is installed before the dialog is built, because the dialog takes its
        // texts then. It is also declared first, so it outlives the dialog and removes itself from
        // the application when destroyed.
        QVERIFY(toolkit.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&toolkit);
        VeFileDialog dialog(m_Window.get(), VeFileDialog::FOLDER_PLACES, true);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setDirectory(path(QString()));
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree && tree->isVisible());
        // QFileSystemModel reads folders in a thread of its own, so the rows turn up some time
        // after the dialog is shown. Measuring earlier would miss the contents.
        QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) >= 2);
        QCoreApplication::processEvents();
        QStringList cut;
        const QHeaderView *header = tree->header();
        // The names may run on; the columns after them are short and must read whole.
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            // A column needs the wider of its title and its contents: with 90 for the title and
            // 120 for the contents, a section of 100 is cut. The cast is needed because
            // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView.
            const int needed = qMax(header->sectionSizeHint(column), static_cast<const QAbstractItemView *>(tree)->sizeHintForColumn(column));
            if (header->sectionSize(column) < needed)
                cut << model->headerData(column, Qt::Horizontal).toString();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));
    }
};

int main(int argc, char **argv)
{
    // The program's own application class is used in place of the one a QTest main macro would
    // create. It must exist before any widget and, being declared first, is destroyed after the
    // test object.
    VeApplication app(argc, argv);
    TestFirstHour test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firsthour.moc"
