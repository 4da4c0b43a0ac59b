#ifndef VEVIEWLIBRARY_H
#define VEVIEWLIBRARY_H

#include "views/VeView.h"

#include <QList>
#include <QPoint>

class QMimeData;
class VeItem;

// The page view of the symbol library: the symbols of one page, tightly framed on the
// button colour, without paper or grid. Symbols flagged for the library are dragged out of
// it as selection exchange documents; while such a drag is over the view, a preview copy
// follows the pointer. The library itself is never changed.
class VeViewLibrary : public VeView
{
    Q_OBJECT

public:
    explicit VeViewLibrary(QWidget *parent);
    ~VeViewLibrary() override;

    void init() override;
    void setView() override;
    void updateSceneRect(bool recompute) override;
    QSizeF pageSize() const override;
    void drawHidden(QPainter *painter, const QRectF &rect) override;
    double pageFrame() const override;
    void zoomPage() override;

    void setPageZoomState(Ve::ZoomState state) { m_ZoomState = state; }
    Ve::ZoomState pageZoomState() const { return static_cast<Ve::ZoomState>(m_ZoomState); }
    void updateZoom();

    // The drag data of a drag pressed at the viewport point: the symbol under it as an
    // exchange document whose placement point is the scene point pressed. Null when no
    // symbol that may be dragged lies there.
    QMimeData *dragData(const QPoint &pressPos);
    // The drag data of a library item held at the scene point, wherever it is found.
    QMimeData *dragDataOf(VeItem *item, const QPointF &scenePos);
    // The tool tip of an item: its description, its tag (in the library the prefix of the
    // tags it gets) and the attributes that have a value. The edit view shows it too.
    static QString toolTipOf(const VeItem *item);
    // The library item under a viewport point, or null; the caller has made the view current.
    VeItem *libraryItemAt(const QPoint &viewPos) const;

    QPoint pressPos() const { return m_PressPos; }
    const QList<VeItem *> &previewItems() const { return m_PreviewItems; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void deletePreview();

    QPoint m_PressPos;
    // What a drag coming in shows; a library drag carries one symbol, other data may hold more.
    QList<VeItem *> m_PreviewItems;
};

#endif
