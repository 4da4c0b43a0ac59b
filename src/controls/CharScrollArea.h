#ifndef CHARSCROLLAREA_H
#define CHARSCROLLAREA_H

#include <QScrollArea>

// The character map's scroll area: room for 16 cells of 24 pixels in both directions.
class CharScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CharScrollArea(QWidget *parent);

    QSize sizeHint() const override;
};

#endif
