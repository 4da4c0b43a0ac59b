#ifndef VEICONMENUSTYLE_H
#define VEICONMENUSTYLE_H

#include <QProxyStyle>

// The style of the menus that list drawings with their previews: small icons are as large as
// a menu preview, so the previews show unscaled. Over whatever style the application has.
class VeIconMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    VeIconMenuStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // The one instance, made on the first call; menus use it and never delete it.
    static VeIconMenuStyle *style();
};

#endif
