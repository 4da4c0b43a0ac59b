#include "WindowFixture.h"

#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

namespace WindowFixture {

namespace {

const QString UPDATE_AUTO_CHECK_KEY = QStringLiteral("Options/Update/AutoCheck");

} // namespace

void init(const QTemporaryDir &dir)
{
    TestEnvironment::init();
    VeProgram::setIdentity(*veApp);
    // An empty template folder: the New tip names no template.
    Ve::customTemplateDir = dir.filePath(QStringLiteral("templates"));
    QDir().mkpath(Ve::customTemplateDir);
    Ve::customWorkspaceDir = dir.path();
}

void initWithStarterData()
{
    TestEnvironment::init();
    VeProgram::setIdentity(*veApp);
    Ve::customLibraryDir.clear();
    Ve::customTemplateDir.clear();
}

void answerUpdateQuestion()
{
    // The first start's question about update checks comes 2.5 s after the start, which a
    // busy machine reaches in the middle of a test: the window is answered before it is
    // built, in the store and, for a first start that reads no stored options, in the
    // option. A test that wants the question sets the option afterwards.
    VeSettings().setValue(UPDATE_AUTO_CHECK_KEY, 0);
    Ve::updateAutoCheck = 0;
}

void answerUpdateQuestionOfBuiltWindow()
{
    // The window has read its settings; it asks 2.5 s after its deferred start.
    Ve::updateAutoCheck = 0;
}

std::unique_ptr<VeMainWindow> makeWindow()
{
    Ve::hasSplashScreen = false;
    answerUpdateQuestion();
    auto window = std::make_unique<VeMainWindow>();
    QCoreApplication::processEvents();
    return window;
}

std::unique_ptr<VeMainWindow> startShown(const QSize &size)
{
    Ve::hasSplashScreen = false;
    answerUpdateQuestion();
    auto window = std::make_unique<VeMainWindow>();
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitFor([] { return veApp->isStarted(); }, 10000))
        return nullptr;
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
