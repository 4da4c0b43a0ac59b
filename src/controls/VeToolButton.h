#ifndef VETOOLBUTTON_H
#define VETOOLBUTTON_H

#include <QToolButton>

// A tool button with a small down arrow beside its icon: the sign that it opens a list of choices.
class VeToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit VeToolButton(QWidget *parent);

    // Where the arrow's top-left corner goes for a button rectangle and icon size.
    static QPoint arrowPosition(const QRect &rect, const QSize &iconSize, bool pressed);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
