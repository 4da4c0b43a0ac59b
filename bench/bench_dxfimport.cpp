// Imports a DXF file of 100 000 LINEs, 10 000 TEXTs, one LWPOLYLINE of 100 000 vertices and
// a block inserted 1 000 times through the document, and prints time and peak memory beside
// a bare dxflib parse of the same file that collects nothing, each the median of five runs.
#include "BenchTiming.h"

#include "exchange/dxf/VeDxfStreamReader.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int LINES = 100000;
constexpr int TEXTS = 10000;
constexpr int VERTICES = 100000;
constexpr int INSERTS = 1000;

void group(QByteArray &data, int code, const QByteArray &value)
{
    data += QByteArray::number(code);
    data += '\n';
    data += value;
    data += '\n';
}

void real(QByteArray &data, int code, double value)
{
    group(data, code, QByteArray::number(value, 'f', 3));
}

QByteArray drawing()
{
    QByteArray data;
    data.reserve(16 << 20);
    group(data, 0, "SECTION");
    group(data, 2, "HEADER");
    for (const auto &v : {std::make_pair("$EXTMIN", 0.0), std::make_pair("$EXTMAX", 1000.0),
                          std::make_pair("$LIMMIN", 0.0), std::make_pair("$LIMMAX", 1000.0)}) {
        group(data, 9, v.first);
        real(data, 10, v.second);
        real(data, 20, v.second * 0.7);
    }
    group(data, 0, "ENDSEC");
    group(data, 0, "SECTION");
    group(data, 2, "BLOCKS");
    group(data, 0, "BLOCK");
    group(data, 2, "VENTIL");
    real(data, 10, 0);
    real(data, 20, 0);
    for (int i = 0; i < 4; ++i) {
        group(data, 0, "LINE");
        group(data, 8, "0");
        real(data, 10, 0);
        real(data, 20, i);
        real(data, 11, 4);
        real(data, 21, 4 - i);
    }
    group(data, 0, "ENDBLK");
    group(data, 0, "ENDSEC");
    group(data, 0, "SECTION");
    group(data, 2, "ENTITIES");
    for (int i = 0; i < LINES; ++i) {
        group(data, 0, "LINE");
        group(data, 8, "0");
        group(data, 62, "1");
        real(data, 10, i % 1000);
        real(data, 20, (i / 1000) * 7.0);
        real(data, 11, i % 1000 + 0.8);
        real(data, 21, (i / 1000) * 7.0 + 0.5);
    }
    for (int i = 0; i < TEXTS; ++i) {
        group(data, 0, "TEXT");
        group(data, 8, "0");
        real(data, 10, (i % 100) * 10.0);
        real(data, 20, (i / 100) * 7.0);
        real(data, 40, 2.5);
        group(data, 1, "P-" + QByteArray::number(i));
    }
    group(data, 0, "LWPOLYLINE");
    group(data, 8, "0");
    group(data, 90, QByteArray::number(VERTICES));
    group(data, 70, "0");
    for (int i = 0; i < VERTICES; ++i) {
        real(data, 10, i * 0.01);
        real(data, 20, 300 + (i % 2) * 5.0);
    }
    for (int i = 0; i < INSERTS; ++i) {
        group(data, 0, "INSERT");
        group(data, 8, "0");
        group(data, 2, "VENTIL");
        real(data, 10, (i % 40) * 20.0);
        real(data, 20, 400 + (i / 40) * 10.0);
    }
    group(data, 0, "ENDSEC");
    group(data, 0, "EOF");
    return data;
}

constexpr int RUNS = 5;

struct Figures {
    double ms = 0.0;
    double peak = 0.0; // MiB
};

// One run of the work in a child of its own, so that the peaks do not mix and every run
// starts from the same memory.
bool runOnce(const std::function<void()> &work, bool quiet, Figures &figures)
{
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (quiet && !freopen("/dev/null", "w", stdout))
            _exit(1);
        Figures measured;
        measured.ms = msOnce(work);
        std::fflush(stdout);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        measured.peak = usage.ru_maxrss / 1024.0;
        ssize_t written = write(fds[1], &measured, sizeof(measured));
        _exit(written == sizeof(measured) ? 0 : 1);
    }
    close(fds[1]);
    const bool ok = read(fds[0], &figures, sizeof(figures)) == ssize_t(sizeof(figures));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return ok;
}

struct Work {
    Work(const char *workName, std::function<void()> work) : name(workName), run(std::move(work)) {}

    const char *name;
    std::function<void()> run;
    std::vector<double> times;
    double peak = 0.0;

    double median() const { return times.empty() ? 0.0 : times[times.size() / 2]; }
};

// Every work a few times, in rounds of one run each, so that the load of the shared machine
// falls on all of them alike; the median time and the largest peak count. The works print
// only in their first round.
bool measure(std::vector<Work> &works)
{
    for (int round = 0; round < RUNS; ++round) {
        for (Work &work : works) {
            Figures figures;
            if (!runOnce(work.run, round > 0, figures))
                return false;
            work.times.push_back(figures.ms);
            work.peak = std::max(work.peak, figures.peak);
        }
    }
    for (Work &work : works) {
        std::sort(work.times.begin(), work.times.end());
        std::printf("%-34s %9.1f ms   peak %7.1f MiB   (median of %d: %.1f to %.1f ms)\n", work.name,
                    work.median(), work.peak, RUNS, work.times.front(), work.times.back());
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    VeDxfStreamReader::registerReader();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.dxf"));
    const QByteArray data = drawing();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return 1;
    }
    std::printf("DXF of %d LINEs, %d TEXTs, a %d-vertex LWPOLYLINE and %d INSERTs: %.1f MiB\n", LINES, TEXTS,
                VERTICES, INSERTS, data.size() / 1048576.0);
    std::vector<Work> works;
    works.emplace_back("bare dxflib parse", [&data] {
        std::istringstream stream(data.toStdString());
        DL_CreationAdapter nothing;
        DL_Dxf dxf;
        dxf.in(stream, &nothing);
    });
    works.emplace_back("parse through the import's checks", [&data] {
        VeDxfStreamReader reader(nullptr);
        reader.read(data);
    });
    works.emplace_back("import through the document", [&path] {
        // The drawing stays: the figures are the import's, and the measuring
        // child ends without tearing the scene down.
        auto *document = new VeDocument(nullptr);
        if (!document->load(path, false, nullptr))
            std::printf("import failed\n");
        else
            std::printf("imported %d items\n", document->at(0)->itemCount());
    });
    if (!measure(works))
        return 1;
    std::printf("import / bare parse: %.2f\n", works[2].median() / works[0].median());
    return 0;
}
