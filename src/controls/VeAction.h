#ifndef VEACTION_H
#define VEACTION_H

#include <QAction>
#include <QString>

class QMenu;
class QToolBar;

// The main window's action. It remembers the enabled state the program last asked for (the
// toolkit's state may differ while a menu disables it), keeps a status tip that tells why the
// action is disabled, and a minimum button width for tool bars in text mode.
class VeAction : public QAction
{
    Q_OBJECT

public:
    explicit VeAction(QObject *parent);
    VeAction(const QString &text, QObject *parent);

    bool isEnabled() const { return QAction::isEnabled(); }
    bool isSetEnabled() const { return m_SetEnabled; }
    void setEnabled(bool enabled);
    void setStatusTip(const QString &tip);
    void setDisabledStatusTip(const QString &tip);
    int textWidth() const { return m_TextWidth; }
    void setTextWidth(int width) { m_TextWidth = width; }
    void setMenu(QMenu *menu, QToolBar *toolBar);

private:
    // A toolkit action starts enabled; so does the state asked for.
    bool m_SetEnabled = true;
    QString m_StatusTip;
    QString m_DisabledStatusTip;
    int m_TextWidth = 0;
};

#endif
