#ifndef VETOOLBARTABWIDGET_H
#define VETOOLBARTABWIDGET_H

#include <QTabWidget>

class VeToolBarTabWidgetStyle;

// The tab widget inside a tabbed tool bar; its pages are tool bars.
class VeToolBarTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit VeToolBarTabWidget(QWidget *parent);
    ~VeToolBarTabWidget() override;

    void setTabFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeToolBarTabWidgetStyle *m_Style;
};

#endif
