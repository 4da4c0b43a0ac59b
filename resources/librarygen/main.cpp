// Writes the symbol library and the starter templates, with their folder configurations,
// below the given source tree:
//   velin_librarygen <source tree>
// writes <source tree>/library and <source tree>/templates;
//   velin_librarygen --contact-sheet <file.pdf>
// prints every library page at 1:1 into one PDF for review, and writes nothing else.
#include "FlowSheetLibrary.h"
#include "FolderConfig.h"
#include "StarterTemplate.h"

#include "export/PdfExporter.h"
#include "model/VeDocument.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

bool writeDrawing(const QString &folder, const QString &fileName, const std::function<void(VeDocument *)> &build)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    VeDocument document(nullptr);
    build(&document);
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!document.save(path, false, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(document.m_ErrorText));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool writeContactSheet(const QString &path)
{
    VeDocument document(nullptr);
    FlowSheetLibrary::build(&document);
    // The exporter adds the suffix itself.
    QString target = QDir(QDir::currentPath()).absoluteFilePath(path);
    if (target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        target.chop(4);
    PdfExporter exporter(1200);
    if (!exporter.execute(target, &document)) {
        std::fprintf(stderr, "%s.pdf: %s\n", qPrintable(target), qPrintable(exporter.getErrorMessage()));
        return false;
    }
    std::printf("%s.pdf\n", qPrintable(target));
    return true;
}

} // namespace

// Built with the sanitizers (the test tree), the leak check would end the run with an error
// for what the toolkit's offscreen platform keeps to the end; our own leaks still count.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char *argv[])
{
    // Nothing is shown: the drawings are only built and written.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--contact-sheet") == 0)
        return writeContactSheet(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velin_librarygen <source tree>\n"
                             "       velin_librarygen --contact-sheet <file.pdf>\n");
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString library = root + QStringLiteral("/library");
    const QString templates = root + QStringLiteral("/templates");
    bool ok = writeDrawing(library, FlowSheetLibrary::FILE_NAME, FlowSheetLibrary::build)
              && FolderConfig::write(library, FlowSheetLibrary::FILE_NAME, QStringLiteral("Fließbild-Symbole"),
                                     QStringLiteral("Flow diagram symbols"));
    QList<FolderConfig::Entry> entries;
    for (const StarterTemplate::Sheet &sheet : StarterTemplate::sheets()) {
        ok = ok && writeDrawing(templates, sheet.fileName, [&sheet](VeDocument *document) {
                 StarterTemplate::build(document, sheet);
             });
        entries << FolderConfig::Entry{sheet.fileName, sheet.germanName, sheet.englishName, entries.isEmpty()};
    }
    ok = ok && FolderConfig::write(templates, entries);
    return ok ? 0 : 1;
}
