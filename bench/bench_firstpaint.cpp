// The open of a large drawing in the main window as the user meets it: the open itself (read
// and, after it, the page's preparation for painting), then the first and the second paint of
// the page the window shows. The first paint should cost little more than the second.
//
// "bench_firstpaint [items [rounds [fixture]]]", 100 000 plain rectangles and 3 rounds by
// default.

#include "BenchTiming.h"
#include "DrawingFixture.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

#include <QCoreApplication>
#include <QWidget>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Apart, so that a profiler can tell the two paints from each other.
Q_NEVER_INLINE void firstPaint(QWidget *viewport)
{
    // What the event loop does next: the queued work of the scene, then the view's paint.
    QCoreApplication::processEvents();
    viewport->repaint();
}

Q_NEVER_INLINE void secondPaint(QWidget *viewport)
{
    viewport->update();
    QCoreApplication::processEvents();
    viewport->repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::init();
    VeApplication app(argc, argv);
    const int items = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    Ve::hasSplashScreen = false;
    QTemporaryDir dir;
    WindowFixture::init(dir);
    const QString path = dir.filePath(QStringLiteral("plan.vln"));
    // "fixture" as the third argument: the shared drawing of rectangles with pens, brushes,
    // radii and transforms in turn instead of plain ones.
    if (argc > 3 && QByteArray(argv[3]) == "fixture") {
        VeDocument document(nullptr);
        DrawingFixture::fill(&document, items);
        document.save(path, false, nullptr);
    } else {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(DrawingFixture::rectanglesText(items));
    }

    std::vector<double> open;
    std::vector<double> first;
    std::vector<double> second;
    for (int round = 0; round < rounds; ++round) {
        auto window = WindowFixture::makeWindow();
        window->resize(1600, 1200);
        window->show();
        QCoreApplication::processEvents();
        open.push_back(msOnce([&] { window->loadFile(path, false); }));
        QWidget *viewport = window->viewEdit()->viewport();
        first.push_back(msOnce([&] { firstPaint(viewport); }));
        second.push_back(msOnce([&] { secondPaint(viewport); }));
        window->document()->m_Modified = false;
    }
    std::printf("items                         %8d\n", items);
    std::printf("open (read and preparation)   %8.1f ms\n", medianOf(open));
    std::printf("first paint                   %8.1f ms\n", medianOf(first));
    std::printf("second paint                  %8.1f ms\n", medianOf(second));
    return 0;
}
