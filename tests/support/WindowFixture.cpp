#include "WindowFixture.h"

#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace WindowFixture {

void init(const QTemporaryDir &dir)
{
    TestEnvironment::init();
    VeProgram::setIdentity(*veApp);
    // An empty template folder: the New tip names no template.
    Ve::customTemplateDir = dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(Ve::customTemplateDir);
    Ve::customWorkspaceDir = dir.path();
}

std::unique_ptr<VeMainWindow> makeWindow()
{
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    QCoreApplication::processEvents();
    return window;
}

VeAction *findAction(const QObject &window, const QString &text, int nth)
{
    for (VeAction *action : window.findChildren<VeAction *>()) {
        if (action->text() == text && nth-- == 0)
            return action;
    }
    return nullptr;
}

} // namespace WindowFixture
