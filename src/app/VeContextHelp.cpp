/*
 * Links the help key of a window to a guide page. The page is kept as a dynamic property on the
 * window, the function that shows it in one process-wide slot. Both are looked up when the key is
 * pressed, so either may be set or changed after the shortcut exists.
 */
#include "app/VeContextHelp.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char *const PAGE_PROPERTY = "veHelpPage";

Ve::HelpShower &currentShower()
{
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static Ve::HelpShower shower;
    return shower;
}

QList<QKeySequence> helpKeys()
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::Key_F1)} : keys;
}

} // namespace

namespace Ve {

void setHelpShower(const HelpShower &shower)
{
    currentShower() = shower;
}

HelpShower helpShower()
{
    return currentShower();
}

void setContextHelp(QWidget *window, const QString &page)
{
    // The property doubles as the mark that the action exists; a second action with the same keys
    // would make the shortcut ambiguous.
    const bool first = !window->property(PAGE_PROPERTY).isValid();
    window->setProperty(PAGE_PROPERTY, page);
    if (!first)
        return;
    auto *action = new QAction(window);
    action->setShortcuts(helpKeys());
    // While the dialog is the active window; the main window's own help key serves the tools.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // The shower may close and delete the window; the guarded pointer then turns null instead of
    // dangling.
    QPointer<QWidget> guarded(window);
    QObject::connect(action, &QAction::triggered, window, [guarded] {
        // Copied: showing the guide may install another shower.
        const HelpShower show = currentShower();
        if (guarded && show)
            show(guarded, contextHelp(guarded));
    });
}

QString contextHelp(const QWidget *window)
{
    return window->property(PAGE_PROPERTY).toString();
}

}
