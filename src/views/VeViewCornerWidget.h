#ifndef VEVIEWCORNERWIDGET_H
#define VEVIEWCORNERWIDGET_H

#include <QWidget>

// Fills the corner between the edit view's two scroll bars with the button colour.
class VeViewCornerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeViewCornerWidget(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
