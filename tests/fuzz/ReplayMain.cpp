// Runs a harness without the fuzzer: first its seeds, then every file named on the command
// line (folders: every file in them). An input that breaks a guarantee aborts the program
// with the sanitizers' report; one that takes longer than the time limit ends it as well.

#include "FuzzHarness.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size);

// One allocation above this is a fault of the reader, as in the fuzz runs.
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=1024:allocator_may_return_null=0";
}

namespace {

// Far above what any input needs even under the sanitizers: only a hang reaches it.
constexpr unsigned TIME_LIMIT_SECONDS = 10;
char currentInput[4096];

void onAlarm(int)
{
    const char text[] = "replay: time limit exceeded by input ";
    (void)!write(STDERR_FILENO, text, sizeof text - 1);
    (void)!write(STDERR_FILENO, currentInput, std::strlen(currentInput));
    (void)!write(STDERR_FILENO, "\n", 1);
    _exit(1);
}

void run(const QString &name, const QByteArray &data)
{
    std::snprintf(currentInput, sizeof currentInput, "%s", qPrintable(name));
    QElapsedTimer timer;
    timer.start();
    alarm(TIME_LIMIT_SECONDS);
    LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    alarm(0);
    if (timer.elapsed() > 1000)
        std::fprintf(stderr, "replay: %s took %lld ms\n", qPrintable(name), static_cast<long long>(timer.elapsed()));
}

}

int main(int argc, char **argv)
{
    std::signal(SIGALRM, onAlarm);
    LLVMFuzzerInitialize(&argc, &argv);

    int count = 0;
    const QList<QByteArray> seeds = VeFuzz::seeds();
    for (int i = 0; i < seeds.size(); ++i, ++count)
        run(QStringLiteral("seed %1").arg(i), seeds.at(i));

    for (int a = 1; a < argc; ++a) {
        const QString path = QFile::decodeName(argv[a]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
        } else {
            files << path;
        }
        for (const QString &file : files) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(file));
                return 1;
            }
            run(file, input.readAll());
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
