/*
 * The window's command slots are called directly, often as member pointers taken from a data
 * table, and judged by three things: the state of the document, the number of undo steps and the
 * dialogs or message boxes that came up. Answering helpers are created before a slot is called,
 * because the slot does not return until its dialog has been closed. Their callbacks also record
 * what holds while the dialog is open, such as an object that exists for the moment and goes away
 * on Cancel. The undo count is taken just before each command, after any direct changes to the
 * model, so that the difference belongs to the command alone.
 */
#include "DialogProbes.h"
#include "MessageBoxResponder.h"
#include "WindowProbes.h"
#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "controls/VeZoomComboBox.h"
#include "core/VeUnits.h"
#include "dialogs/VeCharDialog.h"
#include "dialogs/VeSnapToDialog.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace WindowProbes;

namespace {

using Slot = void (VeMainWindow::*)();

// Counts the steps on the stack and gives 0 while there is no stack yet. QUndoStack::count()
// includes steps that have been undone, so undoing does not lower the number.
int undoCount(const VeDocument *document)
{
    const QUndoStack *stack = document->m_UndoStack ? document->m_UndoStack->undoStack() : nullptr;
    return stack ? stack->count() : 0;
}

// Has the shape of a DialogAnswerer callback, so it can be passed directly or called from a longer
// one.
void pressOk(QDialog &dialog)
{
    DialogProbes::press(dialog, QDialogButtonBox::Ok);
}

void pressCancel(QDialog &dialog)
{
    DialogProbes::press(dialog, QDialogButtonBox::Cancel);
}

// Looks through every label below the status bar and needs the whole text to match, not a part of
// it.
bool statusBarShows(const QMainWindow &window, const QString &text)
{
    for (const QLabel *label : window.statusBar()->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

} // namespace

// Lets a slot pointer travel through addColumn and QFETCH. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Slot)

// The window's edit, layer, page, snapping, grid, guide-line and zoom commands.
class TestWindowCommands : public WindowTestCase
{
    Q_OBJECT

private:
    // Asks the view anew at each call, so the result changes when a command switches pages. Tests
    // that need the earlier page keep its pointer first.
    VePage *page() const { return view()->page(); }

    // Writes the protection straight into the document, so no command is involved, and then has
    // the view work out again whether editing is allowed.
    void protect()
    {
        document()->m_EncryptProperties.encrypted = true;
        document()->m_EncryptProperties.prohibit = VeEncryptProperties::ProhibitEdit;
        view()->updateEditable();
    }

private slots:
    void limitsAreReported_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<bool>("layers");
        QTest::addColumn<QString>("message");
        // The explicit conversion gives every row the same type as the column; a bare pointer to
        // member would not match it.
        QTest::newRow("add layer") << Slot(&VeMainWindow::layerAdd) << true << QStringLiteral("Maximal 100 Ebenen!");
        QTest::newRow("insert layer") << Slot(&VeMainWindow::layerInsert) << true
                                      << QStringLiteral("Maximal 100 Ebenen!");
        QTest::newRow("add page") << Slot(&VeMainWindow::pageAdd) << false << QStringLiteral("Maximal 100 Seiten!");
        QTest::newRow("insert page") << Slot(&VeMainWindow::pageInsert) << false
                                     << QStringLiteral("Maximal 100 Seiten!");
    }

    void limitsAreReported()
    {
        QFETCH(Slot, slot);
        QFETCH(bool, layers);
        QFETCH(QString, message);
        // Pages are members of the document itself, while layers belong to the page shown. Both
        // are reached through the common base class, so one test body serves both kinds.
        VeObjects *collection = layers ? static_cast<VeObjects *>(page()->layers()) : document();
        // Fills the collection up to the limit without going through the commands. From one member
        // this takes 99 additions.
        while (collection->count() < 100)
            collection->add(0);
        // Taken after the filling, so that any steps it may have made do not count.
        const int steps = undoCount(document());

        MessageBoxResponder boxes;
        DialogAnswerer dialogs;
        (m_Window.get()->*slot)();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().text, message);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        // The limit is reported before anything else happens: no dialog is opened, no member is
        // added and no undo step appears.
        QVERIFY(dialogs.opened().isEmpty());
        QCOMPARE(collection->count(), 100);
        QCOMPARE(undoCount(document()), steps);
    }

    // A new layer or page is made before its dialog; Cancel takes it away without a trace.
    void newLayersAndPages_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<bool>("layers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("accept");
        QTest::newRow("add layer, cancel") << Slot(&VeMainWindow::layerAdd) << true
                                           << QStringLiteral("Neue Ebene hinzufügen") << false;
        QTest::newRow("add layer, ok") << Slot(&VeMainWindow::layerAdd) << true
                                       << QStringLiteral("Neue Ebene hinzufügen") << true;
        QTest::newRow("insert layer, cancel") << Slot(&VeMainWindow::layerInsert) << true
                                              << QStringLiteral("Neue Ebene einfügen") << false;
        QTest::newRow("insert layer, ok") << Slot(&VeMainWindow::layerInsert) << true
                                          << QStringLiteral("Neue Ebene einfügen") << true;
        QTest::newRow("add page, cancel") << Slot(&VeMainWindow::pageAdd) << false
                                          << QStringLiteral("Neue Seite hinzufügen") << false;
        QTest::newRow("add page, ok") << Slot(&VeMainWindow::pageAdd) << false
                                      << QStringLiteral("Neue Seite hinzufügen") << true;
        QTest::newRow("insert page, cancel") << Slot(&VeMainWindow::pageInsert) << false
                                             << QStringLiteral("Neue Seite einfügen") << false;
        QTest::newRow("insert page, ok") << Slot(&VeMainWindow::pageInsert) << false
                                         << QStringLiteral("Neue Seite einfügen") << true;
    }

    void newLayersAndPages()
    {
        QFETCH(Slot, slot);
        QFETCH(bool, layers);
        QFETCH(QString, title);
        QFETCH(bool, accept);
        // Kept from before the command, because page() returns the new page once one has been
        // accepted.
        VePage *shown = page();
        VeObjects *collection = layers ? static_cast<VeObjects *>(shown->layers()) : document();
        const int members = collection->count();
        const int steps = undoCount(document());

        // Filled by the callback while the dialog is open, the only moment at which a cancelled
        // object can be counted.
        int membersWhileOpen = 0;
        QString shownTitle;
        DialogAnswerer dialogs([&](QDialog &dialog) {
            membersWhileOpen = collection->count();
            shownTitle = dialog.windowTitle();
            accept ? pressOk(dialog) : pressCancel(dialog);
        });
        (m_Window.get()->*slot)();

        QCOMPARE(dialogs.opened().size(), 1);
        QCOMPARE(shownTitle, title);
        // Starting from one member, the count is 2 while the dialog is open, then 2 after OK or 1
        // after Cancel. A command that waited for OK before creating the object would fail here.
        QCOMPARE(membersWhileOpen, members + 1);
        QCOMPARE(collection->count(), members + (accept ? 1 : 0));
        QCOMPARE(undoCount(document()), steps + (accept ? 1 : 0));
        // An accepted new page is shown; a cancelled one leaves the view where it was.
        QCOMPARE(page() != shown, accept && !layers);
    }

    // The order dialogs make a step at every acceptance; an unchanged properties dialog none.
    void orderAndPropertiesSteps_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("newSteps");
        QTest::newRow("layer order, ok") << Slot(&VeMainWindow::layersOrder) << true << 1;
        QTest::newRow("layer order, cancel") << Slot(&VeMainWindow::layersOrder) << false << 0;
        QTest::newRow("page order, ok") << Slot(&VeMainWindow::pagesOrder) << true << 1;
        QTest::newRow("page order, cancel") << Slot(&VeMainWindow::pagesOrder) << false << 0;
        // layerProperties is overloaded, and the empty qOverload picks the version without
        // parameters, which is the one that fits Slot.
        QTest::newRow("layer properties unchanged")
            << Slot(qOverload<>(&VeMainWindow::layerProperties)) << true << 0;
        QTest::newRow("page properties unchanged")
            << Slot(&VeMainWindow::paperProperties) << true << 0;
    }

    void orderAndPropertiesSteps()
    {
        QFETCH(Slot, slot);
        QFETCH(bool, accept);
        QFETCH(int, newSteps);
        // With a further layer and a further page, the order dialogs have more than one entry to
        // arrange.
        page()->layers()->add(0);
        document()->add(0);
        // Cleared after the preparation, so that the flag can be set only by the command under
        // test.
        document()->m_Modified = false;
        const int steps = undoCount(document());

        DialogAnswerer dialogs([&](QDialog &dialog) { accept ? pressOk(dialog) : pressCancel(dialog); });
        (m_Window.get()->*slot)();

        QCOMPARE(dialogs.opened().size(), 1);
        // Accepting an order dialog counts as a step even though nothing was moved, whereas an
        // accepted properties dialog without changes adds none and leaves the document unmodified.
        QCOMPARE(undoCount(document()), steps + newSteps);
        QCOMPARE(document()->m_Modified, newSteps > 0);
    }

    void undoShowsThePageOfTheStep()
    {
        VePage *first = page();
        auto *second = static_cast<VePage *>(document()->add(0));
        // Page indexes start at 0, so this shows the page just added.
        m_Window->setPage(1);
        QCOMPARE(page(), second);
        m_Window->snapToNode(true);
        // The mask looks at the node bit alone, so other snapping targets that may be set do not
        // matter.
        QCOMPARE(second->m_Props.snap.snapPoints & Ve::SnapNodes, int(Ve::SnapNodes));
        // Leaves the page of the step, so that the undo below has to find its way back to it.
        m_Window->setPage(0);
        QCOMPARE(page(), first);

        m_Window->editUndo();
        QCOMPARE(page(), second);
        QCOMPARE(second->m_Props.snap.snapPoints & Ve::SnapNodes, 0);

        // Leaves it once more: if the redo did not switch pages itself, the first page would still
        // be shown.
        m_Window->setPage(0);
        m_Window->editRedo();
        QCOMPARE(page(), second);
        QCOMPARE(second->m_Props.snap.snapPoints & Ve::SnapNodes, int(Ve::SnapNodes));
    }

    void pageIndexOutOfRange()
    {
        document()->add(0);
        VePage *shown = page();
        // The two values just outside the range are tried: -1, and the page count, which with two
        // pages is 2 while the last valid index is 1.
        m_Window->setPage(-1);
        QCOMPARE(page(), shown);
        m_Window->setPage(document()->count());
        QCOMPARE(page(), shown);
    }

    void disabledPageSelectorChangesNoPage()
    {
        document()->add(0);
        VePage *first = page();
        // The page selector is the selector beside the scroll bar that shows another page.
        QComboBox *selector = nullptr;
        // The selector is recognised by its effect. Each combo box gets two rows and is moved to
        // the second; the one that makes the view show the second page is the one wanted.
        for (QComboBox *combo : view()->findChildren<QComboBox *>()) {
            combo->addItems({QStringLiteral(" Seite 1"), QStringLiteral(" Seite 2")});
            combo->setCurrentIndex(1);
            if (page() == document()->at(1)) {
                selector = combo;
                break;
            }
        }
        QVERIFY(selector);
        m_Window->setPage(0);
        selector->setEnabled(false);
        // A combo box signals only a change of index, so it is put on row 0 first to make the move
        // to row 1 a real change. Without the check for a disabled selector, that move would show
        // the second page.
        selector->setCurrentIndex(0);
        selector->setCurrentIndex(1);
        QCOMPARE(page(), first);
    }

    void layerToggles_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<int>("which");
        // The number tells layerToggles() which property to read: 0 locked, 1 visible, 2
        // printable.
        QTest::newRow("locked") << Slot(&VeMainWindow::layerToggleLocked) << 0;
        QTest::newRow("visible") << Slot(&VeMainWindow::layerToggleVisible) << 1;
        QTest::newRow("printable") << Slot(&VeMainWindow::layerTogglePrintable) << 2;
    }

    void layerToggles()
    {
        QFETCH(Slot, slot);
        QFETCH(int, which);
        VeLayer *layer = page()->layers()->current();
        // Reads the property afresh at each call, so the same expression serves before the toggle,
        // after it and after the undo.
        auto value = [&] {
            return which == 0 ? layer->m_Props.locked : which == 1 ? layer->m_Props.visible : layer->m_Props.printable;
        };
        const bool before = value();
        const int steps = undoCount(document());
        (m_Window.get()->*slot)();
        QCOMPARE(value(), !before);
        // One toggle is one step, so a single undo has to bring the old value back.
        QCOMPARE(undoCount(document()), steps + 1);
        m_Window->editUndo();
        QCOMPARE(value(), before);
    }

    void deleteQuestions_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        // In the texts for layers and pages, %1 stands for the name of the current one; the
        // question about guide lines has no placeholder.
        QTest::newRow("layer, no") << Slot(&VeMainWindow::layerDelete)
                                   << QStringLiteral("Ebene <b>'%1'</b> mit allen Elementen löschen?") << false;
        QTest::newRow("layer, yes") << Slot(&VeMainWindow::layerDelete)
                                    << QStringLiteral("Ebene <b>'%1'</b> mit allen Elementen löschen?") << true;
        QTest::newRow("page, no") << Slot(&VeMainWindow::pageDelete)
                                  << QStringLiteral("Seite <b>'%1'</b> mit allen Elementen löschen?") << false;
        QTest::newRow("page, yes") << Slot(&VeMainWindow::pageDelete)
                                   << QStringLiteral("Seite <b>'%1'</b> mit allen Elementen löschen?") << true;
        QTest::newRow("guide lines, no") << Slot(&VeMainWindow::viewGuideLinesDeleteAll)
                                         << QStringLiteral("<p>Alle Hilfslinien löschen?</p>") << false;
        QTest::newRow("guide lines, yes") << Slot(&VeMainWindow::viewGuideLinesDeleteAll)
                                          << QStringLiteral("<p>Alle Hilfslinien löschen?</p>") << true;
    }

    void deleteQuestions()
    {
        QFETCH(Slot, slot);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        // The last layer and the last page are not offered for deletion, so each kind needs a
        // second member before the question can appear.
        page()->layers()->add(0);
        document()->add(0);
        QVERIFY(view()->createGuideLine(QPointF(100, 100), 0));
        QVERIFY(view()->createGuideLine(QPointF(200, 200), 90));
        // Member pointers can be compared, so the slot itself tells which collection is affected
        // and no further column is needed.
        const bool layer = slot == Slot(&VeMainWindow::layerDelete);
        const bool pages = slot == Slot(&VeMainWindow::pageDelete);
        VeObjects *collection = layer ? static_cast<VeObjects *>(page()->layers())
                                      : pages ? static_cast<VeObjects *>(document())
                                              : static_cast<VeObjects *>(page()->guideLines());
        // The name has to be read before the command runs, as a Yes deletes the object that
        // carries it.
        if (question.contains(QLatin1String("%1")))
            question = question.arg(collection->current()->name());
        const int members = collection->count();

        MessageBoxResponder boxes({yes ? QMessageBox::Yes : QMessageBox::No});
        (m_Window.get()->*slot)();

        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().text, question);
        QCOMPARE(boxes.boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, pressing Enter without reading the question deletes nothing.
        QCOMPARE(boxes.boxes().first().defaultButton, QMessageBox::No);
        const int remaining = pages ? document()->count() : layer ? page()->layers()->count()
                                                                  : page()->guideLines()->count();
        // A Yes removes one layer or page, so 2 become 1, but it removes every guide line, so 2
        // become 0. A No leaves the count as it was.
        QCOMPARE(remaining, yes ? (layer || pages ? members - 1 : 0) : members);
    }

    void singleLayerOrPageIsNotOffered()
    {
        // Two Yes answers stand ready, so if a question did appear, the deletion would go through
        // and show in the counts as well.
        MessageBoxResponder boxes({QMessageBox::Yes, QMessageBox::Yes});
        m_Window->layerDelete();
        m_Window->pageDelete();
        QVERIFY(boxes.boxes().isEmpty());
        QCOMPARE(page()->layers()->count(), 1);
        QCOMPARE(document()->count(), 1);
    }

    void snappingWithoutTargetsAsksForThem_data()
    {
        QTest::addColumn<int>("targets");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("no targets") << 0 << true;
        QTest::newRow("guide lines and grid") << int(Ve::SnapGuideLines | Ve::SnapGrid) << false;
    }

    void snappingWithoutTargetsAsksForThem()
    {
        QFETCH(int, targets);
        QFETCH(bool, dialog);
        // Sets the starting state directly on the page, so that the call below switches snapping
        // on from a known off state.
        page()->m_Props.snap.snapEnabled = false;
        page()->m_Props.snap.snapPoints = targets;

        QString nodeText;
        QString gridText;
        DialogAnswerer dialogs([&](QDialog &shown) {
            if (auto *snap = qobject_cast<VeSnapToDialog *>(&shown)) {
                // The texts are copied while the dialog is open, since it need not exist any more
                // once the command has returned.
                nodeText = snap->snapToNodeCheck->text();
                gridText = snap->snapToGridCheck->text();
            }
            pressCancel(shown);
        });
        m_Window->snapEnabled(true);

        // Snapping stays on although the dialog was cancelled; the dialog decides about the
        // targets, not about the switch.
        QVERIFY(page()->m_Props.snap.snapEnabled);
        QCOMPARE(dialogs.opened(), dialog ? QStringList{QStringLiteral("VeSnapToDialog")} : QStringList());
        if (dialog) {
            // The dialog reads like the menu.
            QCOMPARE(nodeText, QStringLiteral("An &Knoten einrasten"));
            QCOMPARE(gridText, QStringLiteral("An &Gitter einrasten"));
        }
    }

    void newGuideLine_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }

    void newGuideLine()
    {
        QFETCH(bool, accept);
        const QSizeF size = view()->pageSize();
        const int steps = undoCount(document());

        int lines = 0;
        QPointF position;
        bool vertical = false;
        bool selected = false;
        DialogAnswerer dialogs([&](QDialog &dialog) {
            // The new line is examined during the dialog because Cancel takes it away again. If
            // there is no line, the variables keep their initial values and the comparisons below
            // fail without a null pointer being followed.
            lines = page()->guideLines()->count();
            if (VeGuideLine *line = page()->guideLines()->at(0)) {
                position = line->position();
                vertical = line->isVertical();
                selected = view()->guideLineSelection() == line;
            }
            accept ? pressOk(dialog) : pressCancel(dialog);
        });
        m_Window->guideLineAdd();

        QCOMPARE(dialogs.opened(), QStringList{QStringLiteral("VeGuideLineDialog")});
        QCOMPARE(lines, 1);
        // The line starts a quarter of the way into the page in both directions: a page of 800 by
        // 600 would give (200, 150).
        QCOMPARE(position, QPointF(size.width() / 4, size.height() / 4));
        QVERIFY(vertical);
        QVERIFY(selected);
        QCOMPARE(page()->guideLines()->count(), accept ? 1 : 0);
        QCOMPARE(undoCount(document()), steps + (accept ? 1 : 0));
        // The selection made for the dialog is dropped in both cases, so after Cancel the view
        // does not hold on to a line that is gone.
        QVERIFY(!view()->guideLineSelection());
    }

    void cancelledGuideLinePropertiesEndTheMergeRun()
    {
        QVERIFY(view()->createGuideLine(QPointF(50, 50), 90));
        VeGuideLine *line = view()->guideLineSelection();
        // The counter is shared by all commands, so the test compares it with the value found here
        // and not with a fixed number.
        const int sequence = VeCommand::sm_CmdId;
        DialogAnswerer dialogs(pressCancel);
        m_Window->guideLineProperties(line);
        QCOMPARE(dialogs.opened().size(), 1);
        // Cancel adds no change of its own but still has to move the counter on, which keeps later
        // commands from being merged with those before the dialog.
        QVERIFY(VeCommand::sm_CmdId > sequence);
    }

    void zoomPickerFocus()
    {
        // Wide enough that no toolbar folds the picker away.
        m_Window->resize(2400, 1000);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        auto *zoom = m_Window->findChild<VeZoomComboBox *>();
        QVERIFY(zoom);
        // A widget is visible only if its parents are, so the toolbar is shown explicitly before
        // the picker is checked.
        m_Window->findChild<QToolBar *>(QStringLiteral("Zoom"))->show();
        QVERIFY(zoom->isVisible());

        // A typed percentage: the user may go on typing in the picker. The click that went into
        // the picker's text field took the focus there.
        zoom->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(zoom->lineEdit(), Qt::LeftButton);
        // The flag marks that the user went into the text field; it is what separates typing from
        // choosing a row further down.
        QVERIFY(zoom->m_LineEditPressed);
        zoom->lineEdit()->setText(QStringLiteral("150"));
        QTest::keyClick(zoom->lineEdit(), Qt::Key_Enter);
        // 150 percent means 1.5 times the resolution that stands for 100. The small tolerance
        // allows for floating-point rounding.
        QVERIFY(qAbs(view()->dpi() - 1.5 * Ve::DPI_100) < 0.01);
        QVERIFY(m_Window->focusWidget() != view());
        // The percent sign was not typed: the picker rewrites the entry in its own form.
        QCOMPARE(zoom->currentText(), QStringLiteral("150%"));

        // A row of the list: the view zooms and takes the focus, the picker shows what was reached.
        zoom->m_LineEditPressed = false;
        // The flag was cleared by hand just before, so this change is taken as a choice from the
        // list, as if the text field had never been clicked.
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("Seitenbreite")));
        QVERIFY(qAbs(view()->dpi() - 1.5 * Ve::DPI_100) > 0.01);
        QCOMPARE(m_Window->focusWidget(), view());
        // The resolution reached is turned back into a whole percentage: a ratio of 0.834 would be
        // shown as "83%".
        QCOMPARE(zoom->currentText(), QStringLiteral("%1%").arg(qRound(view()->dpi() / Ve::DPI_100 * 100)));
        // No row stays current, so picking the page width again later still counts as a change of
        // index.
        QCOMPARE(zoom->currentIndex(), -1);
    }

    void zoomPickerTips_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // For a fixed zoom the tip takes over the percentage from the row's text; the other tips
        // are whole sentences that depend on the state.
        QTest::newRow("percentage") << int(Ve::ZoomFixed) << QStringLiteral("250%")
                                    << QStringLiteral("Zoomfaktor auf 250% einstellen");
        QTest::newRow("page width") << int(Ve::ZoomPageWidth) << QStringLiteral("Seitenbreite")
                                    << QStringLiteral("Zoomfaktor so einstellen, dass die Seitenbreite angezeigt wird.");
        QTest::newRow("page height") << int(Ve::ZoomPageHeight) << QString()
                                     << QStringLiteral("Zoomfaktor so einstellen, dass die ganze Seite angezeigt wird.");
        QTest::newRow("all items") << int(Ve::ZoomAll) << QStringLiteral("Alle Elemente")
                                   << QStringLiteral("Zoomfaktor so einstellen, dass alle Elemente der Seite angezeigt werden.");
    }

    void zoomPickerTips()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        m_Window->zoomComboHighlighted(static_cast<Ve::ZoomState>(state), text);
        QVERIFY(statusBarShows(*m_Window, tip));
        // A state of -1 lies outside the listed zoom states and means that no row is highlighted
        // any more, so the tip has to go.
        m_Window->zoomComboHighlighted(static_cast<Ve::ZoomState>(-1), QString());
        QVERIFY(!statusBarShows(*m_Window, tip));
    }

    // A drawing that may not be edited keeps its grid density and its page properties.
    void protectedDrawingRefusesChanges_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::newRow("half density") << Slot(&VeMainWindow::gridHalfDensity);
        QTest::newRow("quarter density") << Slot(&VeMainWindow::gridQuarterDensity);
        QTest::newRow("paper") << Slot(&VeMainWindow::paperProperties);
        QTest::newRow("header") << Slot(&VeMainWindow::headerProperties);
        QTest::newRow("footer") << Slot(&VeMainWindow::footerProperties);
        QTest::newRow("frame") << Slot(&VeMainWindow::frameProperties);
    }

    // Covers commands that act at once as well as those that would open a dialog; neither kind may
    // get through to the page.
    void protectedDrawingRefusesChanges()
    {
        QFETCH(Slot, slot);
        protect();
        const int density = page()->m_Props.grid.docGrid;
        const int steps = undoCount(document());
        // If a dialog did open, it would be accepted, so a missing check could also show up as a
        // change and not just as an opened dialog.
        DialogAnswerer dialogs(pressOk);
        (m_Window.get()->*slot)();
        QVERIFY(dialogs.opened().isEmpty());
        QCOMPARE(page()->m_Props.grid.docGrid, density);
        QCOMPARE(undoCount(document()), steps);
    }

    void densityChosenTwiceIsOneStep()
    {
        const int steps = undoCount(document());
        m_Window->gridHalfDensity();
        QCOMPARE(page()->m_Props.grid.docGrid, int(Ve::GridHalf));
        QCOMPARE(undoCount(document()), steps + 1);
        // Choosing the density already in force changes nothing, and so it must not leave an empty
        // step for the user to undo.
        m_Window->gridHalfDensity();
        QCOMPARE(undoCount(document()), steps + 1);
    }

    void gridComesBackWhereItWasPlaced_data()
    {
        QTest::addColumn<int>("placement");
        // In gridLayer, 2 puts the grid in front, 1 behind, and 0 means it is not shown.
        QTest::newRow("in front") << 2;
        QTest::newRow("behind") << 1;
    }

    void gridComesBackWhereItWasPlaced()
    {
        QFETCH(int, placement);
        // Two fields are kept: gridLayer is the present placement, and gridVisibleLayer remembers
        // the one to return to. With 2 in both, hiding turns gridLayer to 0 and showing makes it 2
        // again.
        page()->m_Props.grid.gridVisibleLayer = placement;
        page()->m_Props.grid.gridLayer = placement;
        m_Window->gridVisible(false);
        QCOMPARE(page()->m_Props.grid.gridLayer, 0);
        m_Window->gridVisible(true);
        QCOMPARE(page()->m_Props.grid.gridLayer, placement);
    }

    void characterMapIsMadeOnce()
    {
        m_Window->textCharMap();
        m_Window->textCharMap();
        // Counts the maps among the window's children, so a second call that made another one
        // instead of showing the first would give 2.
        const QList<VeCharDialog *> maps = m_Window->findChildren<VeCharDialog *>();
        QCOMPARE(maps.size(), 1);
        QVERIFY(maps.first()->isVisible());
        maps.first()->close();
    }
};

// The test case is declared after the application and so destroyed before it, which keeps its
// widgets within the application's lifetime.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestWindowCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowcommands.moc"
