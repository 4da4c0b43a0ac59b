#ifndef VETOOLBARTABWIDGETSTYLE_H
#define VETOOLBARTABWIDGETSTYLE_H

#include <QProxyStyle>

class QStyleOptionTab;

// Style of the tabs of a tabbed tool bar, on the Fusion style: flatter tabs with a soft
// rounded shape, the selected one open towards its page.
class VeToolBarTabWidgetStyle : public QProxyStyle
{
    Q_OBJECT

public:
    VeToolBarTabWidgetStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

private:
    void drawTabShape(const QStyleOptionTab &tab, QPainter *painter, const QWidget *widget) const;
};

#endif
