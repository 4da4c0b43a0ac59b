// velin_imagegen: draws the program's icons, pictures and cursors and writes them, together
// with the .qrc files that compile them in, below the given resources folder.
#include "ImageSet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Fonts are needed for the few letters in icons; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2 || args.at(1).startsWith('-')) {
        err << "usage: velin_imagegen RESOURCES_DIR\n";
        return 2;
    }
    QStringList errors;
    const int n = ImageSet().write(args.at(1), &errors);
    for (const QString &e : errors)
        err << e << "\n";
    QTextStream(stdout) << n << " images written\n";
    return errors.isEmpty() ? 0 : 1;
}
