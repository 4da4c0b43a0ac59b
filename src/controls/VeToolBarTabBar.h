#ifndef VETOOLBARTABBAR_H
#define VETOOLBARTABBAR_H

#include <QTabBar>

// Tab bar of a tabbed tool bar; a double click also reaches the tool bar as doubleClicked().
class VeToolBarTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit VeToolBarTabBar(QWidget *parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

#endif
