// The library dock with the library that comes with the program: opening it and showing its
// first page must stay under 300 ms, and each key typed into its search must answer within
// 20 ms. The open is set against a bare QXmlStreamReader pass over the same file.
//   bench_library [library.vln]

#include "edit/VeLibrary.h"
#include "edit/VeLibraryMatchList.h"
#include "edit/VeLibrarySearch.h"
#include "views/VeViewLibrary.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const int ROUNDS = 7;

// A shown window with the library dock on its right, the library loaded.
struct DockWindow {
    explicit DockWindow(const QString &path)
        : dock(new VeLibrary(&window))
    {
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(1000, 700);
        window.show();
        if (!dock->loadFile(path))
            std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
    }

    QMainWindow window;
    VeLibrary *dock;
};

// Opened in a shown dock, and the first page painted.
void openAndShow(const QString &path)
{
    DockWindow shown(path);
    shown.dock->view()->viewport()->grab();
}

void readXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
}

// Milliseconds of each key of the query, typed one after the other into the search field.
std::vector<double> typed(VeLibrary *dock, const QString &query, int *matches)
{
    QLineEdit *field = dock->search()->field();
    field->clear();
    std::vector<double> times;
    for (const QChar c : query)
        times.push_back(msOnce([&] { QTest::keyClick(field, c.toLatin1()); }));
    *matches = dock->search()->matchList()->count();
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath())
                                        .absoluteFilePath(QStringLiteral("../library/Fliessbild-Symbole.vln"));
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "no library at %s\n", qPrintable(path));
        return 1;
    }

    openAndShow(path); // fonts and caches warm
    const auto [open, xml] = inTurns(ROUNDS, [&] { openAndShow(path); }, [&] { readXml(path); });
    std::printf("open library and show its first page: %.1f ms (limit 300), bare XML pass %.2f ms, ratio %.1f\n",
                open, xml, xml > 0 ? open / xml : 0.0);

    DockWindow shown(path);
    VeLibrary *dock = shown.dock;
    double worst = 0;
    for (const char *query : {"e", "warmeubertrager", "ventil", "kreiselpumpe", "xyz"}) {
        int matches = 0;
        const std::vector<double> times = typed(dock, QString::fromLatin1(query), &matches);
        const double longest = *std::max_element(times.begin(), times.end());
        worst = std::max(worst, longest);
        std::printf("search \"%s\": %d matches, median %.2f ms per key, longest %.2f ms\n", query, matches,
                    medianOf(times), longest);
    }
    std::printf("search: longest key %.2f ms (limit 20)\n", worst);
    return open < 300 && worst < 20 ? 0 : 1;
}
