#ifndef VEGRAPHICSSCENE_H
#define VEGRAPHICSSCENE_H

#include <QGraphicsScene>

class VeDocument;
class VePage;

// The scene of one page: it holds the page's drawing items; its QObject parent is the page.
class VeGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VeGraphicsScene(QObject *parent);

    VePage *page() const;
    VeDocument *document() const;

protected:
    // Zooming and scrolling belong to the view.
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
};

#endif
