// Saves and loads a drawing of 10 000 rectangles through the document, plain and as the
// protected container, and prints the times beside a bare QXmlStreamWriter and
// QXmlStreamReader pass that writes and reads the same plain file.
#include "DrawingFixture.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int ITEMS = 10000;
constexpr int RUNS = 7;

// The best of several runs, in milliseconds; what the run leaves is cleared up untimed.
double best(const std::function<void()> &run, const std::function<void()> &cleanUp = [] {})
{
    // Larger than any real time, so the first run always replaces it.
    double result = 1e300;
    for (int i = 0; i < RUNS; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        result = std::min(result, timer.nsecsElapsed() / 1e6);
        // Runs after the time is taken, and after the last run too, so the caller finds the
        // cleaned-up state when best returns.
        cleanUp();
    }
    return result;
}

// The elements of a file as the bare writer replays them.
struct Event {
    // False marks an end element, whose name and attributes stay empty because the writer closes
    // the innermost open element by itself.
    bool start;
    QString name;
    QXmlStreamAttributes attributes;
};

// Keeps just the start and end elements in document order. Text, comments, the declaration and the
// document type are dropped, so bareWrite writes the last two itself. The list is built once,
// outside the timing, so that the bare save measures writing alone.
QVector<Event> events(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&file);
    QVector<Event> list;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The reader's name is a view that is valid only until the next readNext(), hence the
            // copy into a string.
            list.append({true, reader.name().toString(), reader.attributes()});
            break;
        case QXmlStreamReader::EndElement:
            list.append({false, QString(), QXmlStreamAttributes()});
            break;
        default:
            break;
        }
    }
    return list;
}

void bareWrite(const QVector<Event> &list, const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE ve-lin>"));
    for (const Event &event : list) {
        if (event.start) {
            writer.writeStartElement(event.name);
            writer.writeAttributes(event.attributes);
        } else {
            writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    // Flushing and closing happen within the timed run, so handing the data to the system is part
    // of the baseline.
    file.flush();
    file.close();
}

// Every element and attribute value looked at once, as a reader of the format would.
int bareRead(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Opening and reading the file count in the time, as best() times this whole function.
    const QByteArray data = file.readAll();
    QXmlStreamReader reader(data);
    int values = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // Adds 1 for each value that is not empty. The sum is returned and printed, so the
            // look at the values has a visible result.
            for (const QXmlStreamAttribute &attribute : attributes)
                values += attribute.value().size() > 0;
        }
    }
    return values;
}

// One table line: the time and its ratio to the bare pass, so 30 ms beside a bare 12 ms prints as
// 2.50 x.
void report(const char *what, double ms, double bare)
{
    std::printf("%-34s %8.1f ms   %5.2f x bare\n", what, ms, ms / bare);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plan.vln"));
    const QString packed = dir.filePath(QStringLiteral("geschuetzt.vln"));
    const QString bare = dir.filePath(QStringLiteral("bare.vln"));

    VeDocument document(nullptr);
    DrawingFixture::fill(&document, ITEMS);
    const double savePlain = best([&] { document.save(plain, false, nullptr); });
    VeDocument protectedDocument(nullptr);
    DrawingFixture::fill(&protectedDocument, ITEMS);
    // The password is all that sets this document apart from the plain one: both are filled by the
    // same call with the same number of items.
    protectedDocument.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    const double savePacked = best([&] { protectedDocument.save(packed, false, nullptr); });

    // The documents are made and deleted outside the timing: the load is timed alone.
    std::unique_ptr<VeDocument> loaded;
    // Every run loads into a new document, because the clean-up replaces the used one. The first
    // run has no clean-up before it, so the caller must put a fresh document into loaded
    // beforehand.
    const auto load = [&](const QString &path) {
        return best([&] { loaded->load(path, false, nullptr); },
                    [&] { loaded = std::make_unique<VeDocument>(nullptr); });
    };
    loaded = std::make_unique<VeDocument>(nullptr);
    const double loadPlain = load(plain);
    // The clean-up after the last timed run left an empty document, so the drawing is loaded once
    // more, untimed, to count its items.
    loaded->load(plain, false, nullptr);
    const int items = loaded->at(0)->itemCount();
    // Without this the first protected load would start from the document just filled for the
    // count.
    loaded = std::make_unique<VeDocument>(nullptr);
    const double loadPacked = load(packed);

    // Taken from the saved plain file, so the bare writer replays the same elements and attributes
    // that the document wrote.
    const QVector<Event> list = events(plain);
    const double bareSave = best([&] { bareWrite(list, bare); });
    int values = 0;
    const double bareLoad = best([&] { values = bareRead(plain); });

    std::printf("drawing of %d items, %lld bytes plain, %lld bytes protected, %d values\n", items,
                QFile(plain).size(), QFile(packed).size(), values);
    std::printf("%-34s %8.1f ms\n", "bare QXmlStreamWriter pass", bareSave);
    // Plain and protected saves are both set against the one bare write of the plain data, so the
    // second ratio includes what the protection costs; the loads below follow the same scheme.
    report("save, plain", savePlain, bareSave);
    report("save, protected container", savePacked, bareSave);
    std::printf("%-34s %8.1f ms\n", "bare QXmlStreamReader pass", bareLoad);
    report("load, plain", loadPlain, bareLoad);
    report("load, protected container", loadPacked, bareLoad);
    return 0;
}
