/*
 * Gives window tests a main window per test function and lets them go on while a modal dialog or
 * popup menu blocks the calling code. Both probes rest on a zero-interval timer: the nested event
 * loop of the dialog or menu fires it, and the callback finds the active widget and reads or
 * answers it so that the loop can end. The folder made in initTestCase() serves all test
 * functions, so init() builds each window on the same paths.
 */
#include "WindowProbes.h"

#include "mainwindow/VeMainWindow.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace WindowProbes {

DialogAnswerer::DialogAnswerer(Handler handler)
    : m_Handler(std::move(handler))
{
    if (!m_Handler)
        m_Handler = [](QDialog &dialog) { dialog.reject(); };
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { poll(); });
    m_Timer.start(0);
}

DialogAnswerer::~DialogAnswerer()
{
    m_Timer.stop();
}

void DialogAnswerer::poll()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // m_Current is set before the handler runs, because a handler that processes events brings the
    // timer back here with the same dialog still active. The QPointer clears itself when the
    // dialog is destroyed, so a later dialog at the same address counts as new.
    if (!dialog || qobject_cast<QMessageBox *>(dialog) || dialog == m_Current)
        return;
    m_Current = dialog;
    m_Opened << QString::fromLatin1(dialog->metaObject()->className());
    m_Handler(*dialog);
}

WindowTestCase::WindowTestCase() = default;
WindowTestCase::~WindowTestCase() = default;

VeDocument *WindowTestCase::document() const
{
    return m_Window->document();
}

VeViewEdit *WindowTestCase::view() const
{
    return m_Window->viewEdit();
}

QString WindowTestCase::path(const QString &name) const
{
    return m_Dir->filePath(name);
}

void WindowTestCase::initTestCase()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    WindowFixture::init(*m_Dir);
}

void WindowTestCase::init()
{
    m_Window = makeWindow();
    QVERIFY(view()->page());
}

void WindowTestCase::cleanup()
{
    m_Window.reset();
}

namespace {

QList<MenuEntry> readMenu(const QMenu &menu)
{
    QList<MenuEntry> entries;
    for (QAction *action : menu.actions()) {
        MenuEntry entry;
        entry.text = action->isSeparator() ? QStringLiteral("---") : action->text();
        entry.enabled = action->isEnabled();
        entry.checked = action->isChecked();
        entry.statusTip = action->statusTip();
        if (action->menu())
            entry.subEntries = readMenu(*action->menu());
        entries << entry;
    }
    return entries;
}

} // namespace

QList<MenuEntry> captureMenu(const std::function<void()> &code, bool *opened, const std::function<void(QMenu &)> &inMenu)
{
    QList<MenuEntry> entries;
    bool seen = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || seen)
            return;
        seen = true;
        entries = readMenu(*menu);
        if (inMenu)
            inMenu(*menu);
        menu->close();
    });
    timer.start(0);
    // A menu run with exec() blocks in here until the timer callback has closed it.
    code();
    timer.stop();
    if (opened)
        *opened = seen;
    return entries;
}

QStringList texts(const QList<MenuEntry> &entries)
{
    QStringList list;
    for (const MenuEntry &entry : entries)
        list << entry.text;
    return list;
}

} // namespace WindowProbes
