#ifndef VEVIEWHSCROLLBAR_H
#define VEVIEWHSCROLLBAR_H

#include <QScrollBar>

// The edit view's horizontal bar: never takes the focus and is at least 20 pixels high;
// what the style leaves free of that height shows the button colour.
class VeViewHScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit VeViewHScrollBar(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
