#ifndef VETOOLBAR_H
#define VETOOLBAR_H

#include <QHash>
#include <QToolBar>

class QTabWidget;
class VeToolBarTabWidget;

// The main window's tool bar: fixed spaces that hide with the action before them, separators
// framed by small spacers, widgets that show and hide through their recorded actions, one call
// that restyles every button, and optional tab pages that are tool bars themselves.
class VeToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit VeToolBar(QWidget *parent);

    QAction *addWidget(QWidget *widget);
    QAction *addSpace(int size);
    QAction *addSeparator(int size);

    void setActionVisible(QAction *action, bool visible);
    bool isActionVisible(QAction *action) const;
    void setActionVisible(QWidget *widget, bool visible);
    bool isActionVisible(QWidget *widget) const;

    void setButtonStyle(const QSize &iconSize, bool textMode, bool smallFont);

    VeToolBar *addTab(const QIcon &icon, const QString &text, const QString &toolTip);
    void setTabMinimumWidth(int width);
    // Switches the tab with isSetCurrentFlag() raised, so receivers tell it from the user's.
    void setTabCurrentIndex(int index);
    bool isSetCurrentFlag() const { return m_SetCurrentFlag; }
    void setTabEnabled(int index, bool enabled);
    void setCornerWidget(QWidget *widget, Qt::Corner corner);

    QTabWidget *parentTabWidget() const;
    VeToolBar *parentToolBar() const;

signals:
    void currentChanged(int index);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool firstItemIsTabWidget() const;

    VeToolBarTabWidget *m_TabWidget = nullptr;
    QHash<QWidget *, QAction *> m_WidgetMap;
    bool m_SetCurrentFlag = false;
};

#endif
