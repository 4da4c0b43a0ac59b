#ifndef VEGRAPHICSSCENE_H
#define VEGRAPHICSSCENE_H

#include <QFont>
#include <QGraphicsScene>
#include <QPixmap>

#include <memory>

class VeDocument;
class VeHeaderFooterProps;
class VePage;

// The scene of one page: it holds the page's drawing items; its QObject parent is the page.
// Besides the items it paints what belongs to the sheet: the frame (plain or with lettered
// and numbered zones), the document's header and footer lines and the logo.
class VeCrossingCache;

class VeGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VeGraphicsScene(QObject *parent);
    ~VeGraphicsScene() override;

    VePage *page() const;
    VeDocument *document() const;
    // The crossings of the scene's lines.
    VeCrossingCache &crossingCache() const { return *m_CrossingCache; }

    // The items without a parent in the scene's own order, not sorted by stacking order: no
    // sort of a large drawing where the order does not matter.
    QList<QGraphicsItem *> topLevelItemsUnsorted() const;
    // How many items the scene keeps as selected. It forgets deselected ones only when asked
    // for the selected items, so this may count some that are no longer.
    int selectedCountAtMost() const;

    // The record's font as the sheet draws it: pixel sized, without hinting.
    static QFont createFont(const QString &family, double points);

    // With line set, the rectangles include the frame line.
    QRectF outerFrameRect(bool line) const;
    QRectF innerFrameRect(bool line) const;
    // Empty for an empty record. With a painter, its font becomes the record's and measures
    // the strip.
    QRectF headerRect(QPainter *painter) const;
    QRectF footerRect(QPainter *painter) const;
    // Empty without a logo corner or without a usable picture.
    QRectF logoRect() const;

    // Public so that the page can forward the edit view's passes to them.
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;

    void drawFrame(QPainter *painter, const QRectF &exposed);
    void drawHeaderFooter(QPainter *painter, const QRectF &exposed, const VeHeaderFooterProps &record);
    void drawLogo(QPainter *painter, const QRectF &exposed);

    // Loaded on first use and kept for the process; tests may put another picture here.
    static QPixmap *sm_TarvoLogo;

protected:
    // Zooming and scrolling belong to the view.
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    // Draws for render() one top-level item at a time (see the implementation).
    void drawItems(QPainter *painter, int numItems, QGraphicsItem *items[], const QStyleOptionGraphicsItem options[],
                   QWidget *widget = nullptr) override;

private:
    // The grid node nearest to the point, then the current view's device pixel.
    QPointF snapPoint(double x, double y) const;
    QRectF frameRect(double inset) const;
    QRectF stripRect(QPainter *painter, const VeHeaderFooterProps &record) const;
    void drawZones(QPainter *painter, const QRectF &outer, const QRectF &inner, const QRectF &exposed);

    static const QPixmap &logo();

    std::unique_ptr<VeCrossingCache> m_CrossingCache;
};

#endif
