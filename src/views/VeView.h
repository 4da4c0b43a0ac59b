#ifndef VEVIEW_H
#define VEVIEW_H

#include "core/VeTypes.h"
#include "core/VeUnits.h"

#include <QGraphicsView>
#include <QList>
#include <QMatrix>
#include <QPolygonF>

class QGraphicsItem;
class VePage;

// The graphics view that shows one page of a document. It keeps the resolution in whole
// per cent of 100 % (101.6 dpi), saves and restores zoom and scroll positions in the page,
// snaps scene points to device pixels for crisp thin lines and picks the item under a
// point. Every entry point that can reach item code makes the view current for the items
// (VeItem::sm_View) and restores the previous current view afterwards.
class VeView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit VeView(QWidget *parent);
    ~VeView() override;

    VePage *page() const { return m_Page; }
    double dpi() const { return m_Dpi; }
    double scale() const { return m_Scale; }
    int flags() const { return m_Flags; }
    bool testFlag(int flag) const { return (m_Flags & flag) != 0; }

    virtual void init();
    virtual void setDPI(double dpi);
    virtual void setView();
    virtual void clearView();
    virtual void updateSceneRect(bool recompute);
    virtual Ve::Unit unit() const;
    virtual QSizeF pageSize() const;
    virtual void drawHidden(QPainter *painter, const QRectF &rect);
    virtual double pageFrame() const;

    void setOutline(bool on);
    void setHinting(bool on);
    double widthDpi() const;
    double heightDpi() const;
    void setHorizCenter();
    void setVertCenter();
    void saveZoomProps();
    void setPage(VePage *page);

    QPointF snapToPixel(const QPointF &p, bool centre) const;
    QPolygonF snapToPixel(const QPolygonF &polygon, bool centre) const;
    QPoint snapToViewPixel(const QPointF &p, bool centre) const;
    QPoint snapToViewPixel(const QPoint &v, bool centre) const;

    QGraphicsItem *itemAt(const QPoint &viewPos, bool selectableOnly) const;
    void setViewVisible(bool visible);

    // The views made current before the present one, innermost last.
    static QList<VeView *> sm_ItemViews;

signals:
    void hiddenViewMouseClick();

public slots:
    virtual void zoom1_1();
    virtual void zoomPage();
    void invalidate();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

    // Scroll value that centres a page extent in a viewport extent.
    int centredScrollValue(double pageExtent, int viewportExtent) const;

public:
    // Items read the flags and the scale of the view that paints or hit-tests them.
    VePage *m_Page = nullptr;
    int m_Flags = 0;
    double m_Dpi = 96.0;
    double m_Scale = 96.0 / 25.4 / Ve::PIXEL_MM;
    double m_PixelOfs = Ve::PIXEL_OFS;
    QMatrix m_Matrix;
    QMatrix m_InvMatrix;
    bool m_Hinting = false;
    int m_ZoomState = Ve::ZoomInitial;
    bool m_HiddenPress = false;

private:
    void setFlag(int flag, bool on);
    QList<QGraphicsItem *> pickList(const QRectF &square, bool selectableOnly, bool dropDisabled) const;
};

#endif
