// What a drawing needs before it is first shown: the work the toolkit would otherwise do in the
// first paint of a page, done in steps that the user may cancel.
#include "model/VeDocument.h"

#include "core/VeLoadObserver.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QCoreApplication>

namespace {

// The steps of one page, each a pass over all its items.
constexpr int STEPS_PER_PAGE = 3;

} // namespace

bool VeDocument::prepareForPaint()
{
    const int pages = count();
    const auto goOn = [&](int step) {
        if (!m_Observer || m_Observer->progress(step, qint64(pages) * STEPS_PER_PAGE))
            return true;
        m_LoadStop = StoppedByUser;
        return false;
    };
    for (int i = 0; i < pages; ++i) {
        VeGraphicsScene *scene = at(i)->scene();
        const int step = i * STEPS_PER_PAGE;
        // What the scene queued while the items came in: the area they changed.
        QCoreApplication::sendPostedEvents(scene);
        if (!goOn(step + 1))
            return false;
        // A scene without a rectangle of its own grows one from its items' bounds.
        scene->sceneRect();
        if (!goOn(step + 2))
            return false;
        // The first query builds the index of the items' places that every paint asks.
        scene->items(QRectF(scene->sceneRect().topLeft(), QSizeF(1, 1)));
        if (!goOn(step + 3))
            return false;
    }
    return true;
}
