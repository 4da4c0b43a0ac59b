#ifndef ARROWKEYEATER_H
#define ARROWKEYEATER_H

#include <QObject>

// Event filter for the editors of a table: Up and Down go to the table instead of the editor,
// so that they move to the row above or below and commit the edited value on the way.
class ArrowKeyEater : public QObject
{
    Q_OBJECT

public:
    explicit ArrowKeyEater(QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
