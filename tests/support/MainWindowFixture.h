#ifndef MAINWINDOWFIXTURE_H
#define MAINWINDOWFIXTURE_H

#include <memory>

class VeMainWindow;

namespace MainWindowFixture {

// A window without splash screen after its deferred start, as the user first sees it.
std::unique_ptr<VeMainWindow> startedWindow();

} // namespace MainWindowFixture

#endif
