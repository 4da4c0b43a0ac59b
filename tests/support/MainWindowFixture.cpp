/*
 * Builds a main window for a test with the splash screen switched off and the events its
 * construction queued already processed.
 */
#include "MainWindowFixture.h"

#include "app/VeSettingsVariables.h"
#include "mainwindow/VeMainWindow.h"

#include <QCoreApplication>

namespace MainWindowFixture {

std::unique_ptr<VeMainWindow> startedWindow()
{
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    QCoreApplication::processEvents();
    return window;
}

} // namespace MainWindowFixture
