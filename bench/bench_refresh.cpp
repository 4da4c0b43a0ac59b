// The window's refresh with 10 000 selected items: the general refresh (which runs the
// selection refresh in its middle) and the selection refresh alone, beside the view's own
// selection update that every membership change costs anyway.

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "items/VeItemRoundRect.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include "BenchTiming.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int N = 10000;
const int ROUNDS = 20;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VeApplication app(argc, argv);
    VeProgram::setIdentity(app);
    // No templates and no recent files of the user's own.
    QTemporaryDir dir;
    Ve::customTemplateDir = dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(Ve::customTemplateDir);
    Ve::customWorkspaceDir = dir.path();
    Ve::hasSplashScreen = false;
    // The first-start question of the update check would wait for an answer.
    Ve::updateAutoCheck = 0;

    VeMainWindow window;
    QCoreApplication::processEvents();
    VeViewEdit *view = window.viewEdit();
    VePage *page = view->page();
    // Selected as a command selects, the view's selection locked: unlocked, every change would
    // rebuild it, and the setup would grow with the square of the items.
    view->lockSelection(false);
    for (int i = 0; i < N; ++i) {
        auto *item = new VeItemRoundRect(QSizeF(20, 10), 0.0);
        page->scene()->addItem(item);
        item->setPos((i % 100) * 12, (i / 100) * 8);
        item->setLayer(-1);
        item->setSelected(true);
    }
    view->unlockSelection(true, false);

    // The scene's own work on the new items is not the refresh's.
    const double settle = msOnce([] { QCoreApplication::processEvents(); });

    // The window's refresh and the view's own update in turns, the medians of each.
    const auto [ui, viewUpdate] = inTurns(ROUNDS, [&] { window.updateUi(); },
                                          [&] { view->updateSelection(Ve::SelectionMembership, false); });
    // The queued notices of the selection changes, delivered once.
    const double notices = msOnce([] { QCoreApplication::processEvents(); });
    const double selection = medianMs(ROUNDS, [&] { window.updateSelection(); });

    std::printf("%d items selected (view: %d)\n", N, int(view->m_Selection.size()));
    std::printf("scene settling after the insertion: %.2f ms\n", settle);
    std::printf("view selection update: %.2f ms (median of %d)\n", viewUpdate, ROUNDS);
    std::printf("queued notices of the changes (the window's refreshes): %.2f ms\n", notices);
    std::printf("updateSelection: %.3f ms (median of %d)\n", selection, ROUNDS);
    std::printf("updateUi (with updateSelection): %.3f ms (median of %d, in turns with the view's update)\n", ui,
                ROUNDS);
    std::printf("refresh / view update: %.2f\n", viewUpdate > 0 ? ui / viewUpdate : 0.0);
    return 0;
}
