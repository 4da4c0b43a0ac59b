#ifndef VERULER_H
#define VERULER_H

#include "core/VeUnits.h"

#include <QPoint>
#include <QWidget>

class VeViewEdit;

// A ruler along the top or the left of the edit view, or the corner piece where they meet.
// It shows page coordinates in the page's unit at the view's zoom and scroll position, marks
// the mouse position and the selection, and starts new guide lines: pressing in a ruler and
// dragging out of it reports the drag, and the view makes and moves the guide line.
class VeRuler : public QWidget
{
    Q_OBJECT

public:
    enum RulerType : int {
        Horizontal = 0,
        Vertical = 1,
        Corner = 2
    };

    VeRuler(QWidget *parent, VeViewEdit *view, RulerType type);

    QSize sizeHint() const override;

    RulerType type() const { return m_Type; }
    int mouseMark() const { return m_MouseMark; }
    int selectionStart() const { return m_SelStart; }
    int selectionEnd() const { return m_SelEnd; }

    // After zoom or scroll.
    void reset();
    void updateSelection();
    // A position of 0 or below hides the mark.
    void updateMousePos(int pos);
    void adjustSelection();
    // The ruler coordinate of a value in the view's unit.
    int xPos(double value) const;

    // Distance of two ticks in the unit at the resolution, and how many ticks lie between
    // two medium ticks. Labels stand at every tenth tick, never closer than one whole unit.
    static double tickStep(Ve::Unit unit, double dpi, int *subdivision);

signals:
    void clicked();
    void initDrag(QPoint globalPos, bool shiftFlag);
    void moveDrag(QPoint globalPos);
    void doneDrag(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A drag out of a ruler makes and moves a new guide line in the view.
    void connectDrags();
    void paintCorner(QPainter &painter);
    void paintScale(QPainter &painter, const QRect &exposed);
    // The ruler coordinate of a scene point: view coordinate plus 1.
    int rulerPos(const QPointF &scenePoint) const;
    // The band across the ruler from one ruler coordinate to another.
    QRect band(int from, int to) const;

    VeViewEdit *m_View;
    RulerType m_Type;
    int m_MouseMark = 0;
    int m_SelStart = 0;
    int m_SelEnd = -1;
    bool m_Outside = false;
    bool m_Dragging = false;
};

#endif
