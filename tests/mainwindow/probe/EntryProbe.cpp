#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaWidgets.h"

#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

// Runs the program's entry as the executable does and reports on stdout, as "key=value" lines,
// what a test cannot see from outside: every message box (answered with its default button)
// and, once the deferred start has run, what the entry settled. Then it ends the program the
// way a closed window does, unless the test forces an exception, which must end it instead.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestEnvironment::init();
    QTextStream out(stdout);
    out.setCodec("UTF-8");

    Ta::Widgets::setResponder([&out](TaMessageBox &box) {
        out << "box-icon=" << int(box.icon()) << '\n'
            << "box-title=" << box.windowTitle() << '\n'
            << "box-text=" << box.text() << '\n';
        out.flush();
        return box.standardButton(box.defaultButton());
    });

    const bool forced = qEnvironmentVariableIsSet(VeProgram::FORCE_EXCEPTION_VARIABLE);
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!veApp->isStarted())
            return;
        VeMainWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<VeMainWindow *>(widget))
                window = candidate;
        }
        if (!window)
            return;
        poll.stop();
        out << "language=" << Ve::language << '\n'
            << "saveLanguage=" << Ve::saveLanguage << '\n'
            << "splash=" << int(Ve::hasSplashScreen) << '\n'
            << "file=" << veApp->fileName() << '\n'
            << "document=" << window->document()->m_FileName << '\n'
            << "translated=" << QCoreApplication::translate("VeMainWindow", "Vorherige Seite") << '\n';
        out.flush();
        // A picture of the window for a person looking at it.
        const QString grab = qEnvironmentVariable("VELIN_PROBE_GRAB");
        if (!grab.isEmpty())
            window->grab().save(grab);
        if (!forced)
            QCoreApplication::exit(0);
    });
    poll.start();
    return VeProgram::run(app);
}
