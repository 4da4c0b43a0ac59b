#ifndef WINDOWPROBES_H
#define WINDOWPROBES_H

#include "WindowFixture.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QDialog;
class QMenu;
class QObject;
class QTemporaryDir;
class VeAction;
class VeMainWindow;

class VeDocument;
class VeViewEdit;

// Drives the main window's modal dialogs and context menus the way a user does.
namespace WindowProbes {

// The window and its actions as every window test meets them.
using WindowFixture::findAction;
using WindowFixture::makeWindow;

// Answers every modal dialog that opens while it lives (message boxes go through their own
// responder). The handler gets the dialog and must close it; by default it is cancelled.
class DialogAnswerer
{
public:
    using Handler = std::function<void(QDialog &)>;
    explicit DialogAnswerer(Handler handler = Handler());
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer &) = delete;
    DialogAnswerer &operator=(const DialogAnswerer &) = delete;

    // Class names of the dialogs answered, in order.
    const QStringList &opened() const { return m_Opened; }

private:
    void poll();

    Handler m_Handler;
    QTimer m_Timer;
    QStringList m_Opened;
    QPointer<QDialog> m_Current;
};

// One entry of a menu as the user sees it: "---" for a separator.
struct MenuEntry {
    QString text;
    bool enabled = false;
    bool checked = false;
    QList<MenuEntry> subEntries;
    QString statusTip;
};

// Runs the code and reads the first popup menu that opens meanwhile; inMenu runs while it is
// open, then the menu is closed. opened tells whether a menu came up at all.
QList<MenuEntry> captureMenu(const std::function<void()> &code, bool *opened = nullptr,
                             const std::function<void(QMenu &)> &inMenu = {});
QStringList texts(const QList<MenuEntry> &entries);

// The frame of a test of window commands: a fresh window for every test function, folders
// of its own for the whole program.
class WindowTestCase : public QObject
{
    Q_OBJECT

public:
    WindowTestCase();
    ~WindowTestCase() override;

protected:
    VeDocument *document() const;
    VeViewEdit *view() const;
    // The folder of the test, removed at its end.
    QString path(const QString &name) const;

    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
};

} // namespace WindowProbes

#endif
