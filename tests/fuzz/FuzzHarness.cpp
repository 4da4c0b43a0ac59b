/*
 * Prepares the process for libFuzzer and offers shared helpers that build, save and check
 * drawings. LLVMFuzzerInitialize sets the environment, creates the application and lets
 * exportAndExit write seeds or a dictionary if asked; after that LLVMFuzzerTestOneInput passes
 * each input to VeFuzz::runInput. fail aborts the process, which libFuzzer takes as a finding for
 * the current input. The file helpers reuse fixed names in one scratch folder, so processes
 * running side by side each need a folder of their own.
 */
#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "format/VeXmlTokens.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Points to the static folder in LLVMFuzzerInitialize and does not own it. While it is null,
// scratchDir falls back to the system's temporary folder.
QTemporaryDir *scratch = nullptr;

// libFuzzer's dictionary syntax: a quoted string with \\, \" and \xNN escapes. Characters up
// to U+00FF stand for one byte each, so that binary words can be given; others go as UTF-8.
QByteArray dictionaryEntry(const QString &word)
{
    // Characters become bytes first, and the bytes are escaped afterwards: U+00FF is the one byte
    // ff, while U+20AC becomes the three bytes e2 82 ac. Each escape is padded to two digits, so a
    // line feed reads 0a and not a.
    QByteArray bytes;
    for (const QChar c : word) {
        if (c.unicode() <= 0xff)
            bytes += char(c.unicode());
        else
            bytes += QString(c).toUtf8();
    }
    QByteArray entry = "\"";
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            entry += '\\' + QByteArray(1, c);
        else if (u < 0x20 || u >= 0x7f)
            entry += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            entry += c;
    }
    return entry + "\"\n";
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// With VELIN_FUZZ_SEEDS (a folder) or VELIN_FUZZ_DICT (a file) set, the program writes its
// seeds or its dictionary there and ends: the fuzz run starts from them.
void exportAndExit()
{
    const QString seedDir = qEnvironmentVariable("VELIN_FUZZ_SEEDS");
    const QString dictFile = qEnvironmentVariable("VELIN_FUZZ_DICT");
    if (seedDir.isEmpty() && dictFile.isEmpty())
        return;
    bool ok = true;
    if (!seedDir.isEmpty()) {
        ok = QDir().mkpath(seedDir);
        const QList<QByteArray> list = VeFuzz::seeds();
        // The first failed write ends the loop through ok. Numbers are padded to three digits:
        // seed-000, seed-001.
        for (int i = 0; ok && i < list.size(); ++i)
            ok = writeFile(QDir(seedDir).filePath(QStringLiteral("seed-%1").arg(i, 3, 10, QLatin1Char('0'))), list.at(i));
    }
    if (ok && !dictFile.isEmpty()) {
        QByteArray text;
        for (const QString &word : VeFuzz::dictionary())
            text += dictionaryEntry(word);
        ok = writeFile(dictFile, text);
    }
    // _Exit skips destructors and exit handlers, so stdout is flushed by hand. The exported files
    // are closed already, each when its writeFile call returned.
    std::fflush(stdout);
    std::_Exit(ok ? 0 : 1);
}

}

namespace VeFuzz {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The callback must close the elements it opens, because the end of the root follows directly.
QByteArray document(const std::function<void(VeXmlStreamWriter &)> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    writer.writeStartVeLIN();
    write(writer);
    writer.writeEndVeLIN();
    return bytes;
}

// Reads from a copy, because QBuffer needs an array that is not const. An error may turn up after
// visit has run for earlier tokens, so false does not mean that nothing was visited.
bool forEachChild(const QByteArray &data, const std::function<void(VeXmlStreamReader &)> &visit)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    VeXmlStreamReader reader(&buffer, QStringLiteral("fuzz.vln"));
    if (!reader.readStartVeLIN(true))
        return false;
    while (reader.readNextToken())
        visit(reader);
    return !reader.hasError();
}

QStringList nativeNames()
{
    QStringList words{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                      QStringLiteral("<!DOCTYPE ve-lin>"), QStringLiteral("<ve-lin version=\"2.0\">"),
                      QStringLiteral("</ve-lin>"), QStringLiteral("creater-version=\"2.0.0\""),
                      QStringLiteral("=\""), QStringLiteral("\"/>"), QStringLiteral("<![CDATA["),
                      QStringLiteral("]]>"), QStringLiteral("&amp;"), QStringLiteral("&#"),
                      QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e308"),
                      QStringLiteral("-0"), QStringLiteral("#ff000000")};
    // Counting starts at 1 and leaves out token 0. Each name is given as the start of a tag, as a
    // closing tag and as an attribute up to its opening quote, whichever of these the format uses
    // it for.
    for (int t = 1; t < VeXmlTokens::TokenCount; ++t) {
        const QString &name = xmlTokens.nameOf(static_cast<VeXmlTokens::Token>(t));
        words << QLatin1Char('<') + name << QLatin1String("</") + name + QLatin1Char('>')
              << QLatin1Char(' ') + name + QLatin1String("=\"");
    }
    return words;
}

QString scratchDir()
{
    return scratch ? scratch->path() : QDir::tempPath();
}

// Goes through a file and thus the path-based save, whereas saved writes to a buffer. The next
// call overwrites the file.
QByteArray savedDrawing(VeDocument &document)
{
    const QString path = scratchDir() + QStringLiteral("/seed.vln");
    document.save(path, false, nullptr);
    QFile read(path);
    read.open(QIODevice::ReadOnly);
    return read.readAll();
}

QByteArray saved(VeDocument &document)
{
    QBuffer buffer;
    check(document.save(&buffer), "a loaded drawing does not save");
    return buffer.data();
}

// Compares the second save with the first, not with the fuzzer's input, which may spell the same
// drawing differently from what save writes.
void checkSavedRoundTrip(VeDocument &document)
{
    QByteArray first = saved(document);
    QBuffer buffer(&first);
    VeDocument again(nullptr);
    check(again.load(&buffer), "a saved drawing does not load");
    check(saved(again) == first, "save, load and save differ");
}

// The ellipse spans x 2 to 22 and y 2 to 14 of the 24 x 16 image, so the picture holds both
// transparent and opaque pixels.
QImage seedPicture()
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    painter.drawEllipse(2, 2, 20, 12);
    return image;
}

// An input may fail to load, but the document must then hold an error text and a single empty
// page. The result is returned so that the caller can go on with a loaded drawing.
bool loadFile(const QByteArray &data, const QString &suffix, VeDocument &document)
{
    const QString path = scratchDir() + QStringLiteral("/input.") + suffix;
    {
        // The inner block closes the file, and so writes out its buffer, before load opens the
        // path.
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
        file.write(data);
    }
    const bool loaded = document.load(path, false, nullptr);
    check(document.count() >= 1, "document without a page");
    if (!loaded) {
        check(!document.m_ErrorText.isEmpty(), "failed load without a message");
        check(document.count() == 1 && document.at(0)->itemCount() == 0, "failed load leaves a drawing behind");
    }
    return loaded;
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Pictures, fonts and the update dialog need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false");
    // Whatever a harness writes stays below a folder of its own.
    static QTemporaryDir home;
    scratch = &home;
    // Qt derives its settings, data and cache paths from these variables, so they are set before
    // the application exists.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // Qt expects the runtime folder to be open to its owner alone, mode 0700, and warns otherwise.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Lives as long as the process: libFuzzer never returns from its loop. The toolkit sees
    // only the program name, the fuzzer's options stay the fuzzer's.
    static int appArgc = 1;
    // QApplication keeps using argc and argv after its constructor, so both are static. The list
    // ends with a null pointer, as argv does.
    static char *appArgv[] = {*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz"), nullptr};
    static QApplication *app = new QApplication(appArgc, appArgv);
    Q_UNUSED(app);
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
    // Comes after the application is created, since building seeds may need pictures and fonts.
    exportAndExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    // fromRawData copies nothing: the bytes belong to libFuzzer and last only for this call, so
    // runInput must not keep the array without a deep copy.
    VeFuzz::runInput(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
