// Every item kind as a drawing carries it: loaded, painted on screen and in outline, hit at
// its centre, saved, loaded again; the second save must give the bytes of the first.

#include "DrawingFixture.h"
#include "FuzzHarness.h"

#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace VeFuzz {

namespace {

void paint(VePage *page)
{
    // Small and scaled to the whole page: every item reaches the painter, few pixels are filled.
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    const QRectF area = page->scene()->itemsBoundingRect().united(page->scene()->sceneRect());
    for (const bool outline : {false, true}) {
        VeItem::sm_Outline = outline;
        image.fill(Qt::white);
        QPainter painter(&image);
        page->scene()->render(&painter, QRectF(image.rect()), area);
    }
    VeItem::sm_Outline = false;
    for (QGraphicsItem *item : page->scene()->items()) {
        const QPointF centre = item->sceneBoundingRect().center();
        item->contains(item->mapFromScene(centre));
        item->shape();
    }
}

}

void runInput(const QByteArray &data)
{
    VeDocument document(nullptr);
    if (!loadFile(data, QStringLiteral("vln"), document))
        return;
    for (int i = 0; i < document.count(); ++i)
        paint(document.at(i));
    checkSavedRoundTrip(document);
}

QList<QByteArray> seeds()
{
    VeDocument document(nullptr);
    DrawingFixture::fill(&document, 4);
    VePage *page = document.at(1);
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(QColor(0, 120, 200, 160));
    auto *pixmap = new VeItemPixmap(picture);
    pixmap->setSize(QSizeF(16, 12));
    page->insertItem(pixmap, nullptr, 0, 20, QPointF(40, 40), true, false);
    auto *group = new VeItemGroup(0);
    page->insertItem(group, nullptr, 0, 21, QPointF(80, 20), true, false);
    auto *member = new VeItemRoundRect(0);
    member->setSize(QSizeF(10, 5));
    group->addToGroup(member, false);
    group->setTransform(QTransform().rotate(15));

    return {savedDrawing(document)};
}

QStringList dictionary()
{
    return nativeNames();
}

}
