#ifndef VEVIEWVSCROLLBAR_H
#define VEVIEWVSCROLLBAR_H

#include <QScrollBar>

// The edit view's vertical bar: never takes the focus.
class VeViewVScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit VeViewVScrollBar(QWidget *parent);

    QSize sizeHint() const override;
};

#endif
