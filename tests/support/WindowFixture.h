#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include <QString>

#include <memory>

class QObject;
class QSize;
class QTemporaryDir;
class VeAction;
class VeMainWindow;

// The main window as a test meets it: built offscreen without splash screen, with its
// template and workspace folders in a test folder.
namespace WindowFixture {

// Gives the program its identity and points the template folder (empty) and the workspace
// into dir.
void init(const QTemporaryDir &dir);
// Gives the program its identity with the library and the templates that come with it.
void initWithStarterData();
// Answers the first start's question about update checks before a window is built, for a
// test that builds its window itself.
void answerUpdateQuestion();
// The same for a window just built, before its deferred start, in the option only: the store,
// which a test may compare with what the window writes, gets nothing.
void answerUpdateQuestionOfBuiltWindow();
// A window after its deferred start.
std::unique_ptr<VeMainWindow> makeWindow();
// A window as on a first start without splash screen, shown at the size and started (its
// drawing from the default template, the library loaded); null when it did not get there.
std::unique_ptr<VeMainWindow> startShown(const QSize &size);
// The nth action of the window (in its order of children) that carries the text.
VeAction *findAction(const QObject &window, const QString &text, int nth = 0);

} // namespace WindowFixture

#endif
