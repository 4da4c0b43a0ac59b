// What a drawing takes in memory per item once it is read and once its page is painted, beside
// what the memory budget assumes, and what the budget's count of the file's items costs beside
// the load and a bare QXmlStreamReader pass over the same data.
#include "BenchTiming.h"
#include "DrawingFixture.h"

#include "core/VeMemoryBudget.h"
#include "format/VeXmlStreamReader.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>

namespace {

constexpr int ITEMS = 100000;

// The memory the process holds now.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // Without a readable /proc every reading is 0, and so are the bytes per item that main prints
    // from the differences.
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident set in pages, taken here as 4096 bytes each: 1200
    // pages make 4915200 bytes.
    return statm.readLine().split(' ').value(1).toLongLong() * 4096;
}

int bareRead(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    int elements = 0;
    // atEnd() also turns true after a parse error, so malformed data ends the loop too.
    while (!reader.atEnd())
        elements += reader.readNext() == QXmlStreamReader::StartElement;
    return elements;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.vln"));
    {
        // The writing document is destroyed at the end of this block, so its items are not alive
        // beside the loaded ones when memory is read.
        VeDocument document(nullptr);
        DrawingFixture::fill(&document, ITEMS);
        document.save(path, false, nullptr);
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Held in memory before the timers and the first memory reading: both passes run without disk
    // access, and the buffer cancels out of the differences.
    const QByteArray data = file.readAll();

    qint64 counted = 0;
    const double count = msOnce([&] { counted = VeXmlStreamReader::countItemElements(data); });
    const double bare = msOnce([&] { bareRead(data); });

    const qint64 start = residentBytes();
    // Made after the start reading, so the document's own memory counts, and kept alive until the
    // last reading.
    auto document = std::make_unique<VeDocument>(nullptr);
    const double load = msOnce([&] { document->load(path, false, nullptr); });
    const qint64 loaded = residentBytes();
    // At 4 bytes a pixel the image takes up to 7680000 bytes, about 77 per item, which fall into
    // the painted figure but not the read one.
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    const double paint = msOnce([&] {
        QPainter painter(&image);
        VeGraphicsScene *scene = document->at(0)->scene();
        scene->render(&painter, QRectF(), scene->sceneRect());
    });
    const qint64 painted = residentBytes();

    std::printf("items counted                 %8lld of %d (and the second page's)\n", counted, ITEMS);
    std::printf("count of the items            %8.1f ms   %5.2f x bare reader pass\n", count, count / bare);
    std::printf("load                          %8.1f ms   %5.2f x bare reader pass\n", load, load / bare);
    std::printf("first paint                   %8.1f ms\n", paint);
    std::printf("bytes per item, read          %8lld\n", (loaded - start) / ITEMS);
    std::printf("bytes per item, painted       %8lld\n", (painted - start) / ITEMS);
    std::printf("bytes per item, budget        %8lld (and %lld per byte of %lld KB of data)\n",
                VeMemoryBudget::bytesPerItem, VeMemoryBudget::bytesPerDataByte, qint64(data.size() / 1024));
    return 0;
}
