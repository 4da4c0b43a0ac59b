// Loads a drawing of the older format with 100 000 items (rectangles, polylines, ellipses,
// polygons and every hundredth a text) through the document and prints the time, beside the
// same page loaded from the native file the import saves, both in turns.
#include "BenchTiming.h"
#include "KdsFileWriter.h"

#include "exchange/kds/KdsStreamReader.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ITEMS = 100000;

QByteArray drawing()
{
    KdsFileWriter w;
    const QByteArray pen = KdsFileWriter::pen(1, 2, 0x202020);
    const QByteArray fill = KdsFileWriter::brush(1, 0x80c0ff);
    const QByteArray font = KdsFileWriter::font(0, 10, 400, false, false, false, "DejaVu Sans");
    w.fileInfo(1);
    w.page("Anlage", 0, 0);
    for (int i = 0; i < ITEMS; ++i) {
        const double x = (i % 400) * 1.0;
        const double y = (i / 400) * 1.5;
        switch (i % 100 == 99 ? 4 : i % 4) {
        case 0:
            w.rectangle(pen, fill, QRectF(x, y, 4, 2), qint16(i % 3600), 0.5f);
            break;
        case 1:
            w.polyline(pen, QByteArray(3, '\0'), {{x, y}, {x + 3, y}, {x + 3, y + 1}});
            break;
        case 2:
            w.ellipse(pen, fill, QRectF(x, y, 3, 2), 0, 0, 2700, true);
            break;
        case 3:
            w.polygon(pen, fill, QByteArray(4, '\0'), {{x, y}, {x + 2, y}, {x + 2, y + 1}, {x, y + 1}});
            break;
        default:
            w.text(font, 1, 1, QPointF(x, y), 0, "P" + QByteArray::number(i));
            break;
        }
    }
    w.endItems();
    return w.data();
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KdsStreamReader::registerReader();
    QTemporaryDir dir;
    const QString kds = dir.filePath(QStringLiteral("plan.kds"));
    const QString vln = dir.filePath(QStringLiteral("plan.vln"));
    {
        QFile file(kds);
        file.open(QIODevice::WriteOnly);
        file.write(drawing());
    }

    // The older file and the native file of the same drawing loaded in turns, the medians of
    // five rounds; each document is closed outside the timing.
    constexpr int ROUNDS = 5;
    int items = 0;
    {
        VeDocument document(nullptr);
        if (!document.load(kds, false, nullptr)) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
        items = document.at(0)->itemCount();
        document.save(vln, false, nullptr);
    }
    std::unique_ptr<VeDocument> loaded;
    const auto loadOf = [&](const QString &name) {
        return [&loaded, name] {
            loaded = std::make_unique<VeDocument>(nullptr);
            loaded->load(name, false, nullptr);
        };
    };
    std::vector<double> import;
    std::vector<double> native;
    for (int i = 0; i < ROUNDS; ++i) {
        import.push_back(msOnce(loadOf(kds)));
        loaded.reset();
        native.push_back(msOnce(loadOf(vln)));
        loaded.reset();
    }
    const double importMs = medianOf(import);
    const double nativeMs = medianOf(native);
    std::printf("older format, %d items (%lld bytes): load %.1f ms\n", items,
                static_cast<long long>(QFile(kds).size()), importMs);
    std::printf("native file of the same drawing: load %.1f ms\n", nativeMs);
    std::printf("older format / native: %.2f (medians of %d rounds in turns)\n", importMs / nativeMs, ROUNDS);
    return 0;
}
