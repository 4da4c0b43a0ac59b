#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaWidgets.h"

#include <QTextStream>
#include <QTimer>
#include <QTimerEvent>

// The main window in a process of its own, on the settings store and folders of its HOME.
// "close" starts and closes it normally; "crash" changes the drawing given as the second
// argument, lets the recovery timer fire once and then waits to be killed; "report" starts,
// reports what it opened and ends without closing. Reports are "key=value" lines on stdout.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestEnvironment::init();
    VeProgram::setIdentity(app);
    Ve::hasSplashScreen = false;
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (arguments.size() > 2)
        app.setFileName(arguments.at(2));

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    Ta::Widgets::setResponder([&out](TaMessageBox &box) {
        out << "box=" << box.text() << '\n';
        out.flush();
        return QMessageBox::No;
    });

    const int status = VeSettings().value(QStringLiteral("Status"), -1).toInt();
    auto *window = new VeMainWindow;
    window->show();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!app.isStarted())
            return;
        poll.stop();
        VeDocument *document = window->document();
        out << "status-before=" << status << '\n'
            << "title=" << window->windowTitle() << '\n'
            << "document=" << document->m_FileName << '\n'
            << "modified=" << int(document->m_Modified) << '\n'
            << "recovery=" << int(document->isRecovery()) << '\n';
        if (mode == QLatin1String("crash")) {
            window->viewEdit()->setModified();
            QTimerEvent tick(window->backupTimerId());
            QCoreApplication::sendEvent(window, &tick);
            out << "copy=" << (window->hasBackup() ? document->backupFileName() : QString()) << '\n'
                << "ready=1\n";
            out.flush();
            return;
        }
        out.flush();
        if (mode == QLatin1String("close"))
            window->close();
        QCoreApplication::exit(0);
    });
    poll.start();
    const int result = app.exec();
    delete window;
    return result;
}
