// Guide lines and layers of a page, read into a fresh page and written again. Loading is
// linear in the number of members: the stored inputs hold many of them.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QBuffer>

namespace VeFuzz {

// Loads guide lines and layers into the page of a fresh document, saves both and reads the layers
// back into a second fresh document for comparison. The checks run whether or not the input parsed
// to its end, so a page must stay consistent after a partial load too. seeds uses the same two
// save calls, first on a nearly untouched page and then on one with added lines and layers.
void runInput(const QByteArray &data)
{
    VeDocument document(nullptr);
    VePage *page = qobject_cast<VePage *>(document.at(0));
    check(page, "document without a page");
    forEachChild(data, [&](VeXmlStreamReader &reader) {
        if (reader.token() == VeXmlTokens::GuideLines)
            page->guideLines()->load(reader);
        else if (reader.token() == VeXmlTokens::Layers)
            page->layers()->load(reader);
        else
            reader.skipCurrentElement();
    });
    check(page->layers()->count() > 0, "page without a layer");
    // The namespace is spelled out because the local variable named document hides the function.
    const QByteArray saved = VeFuzz::document([&](VeXmlStreamWriter &w) {
        page->guideLines()->save(w);
        page->layers()->save(w);
    });

    // What was saved comes back: the same layers with the same switches and texts.
    VeDocument reread(nullptr);
    VePage *again = qobject_cast<VePage *>(reread.at(0));
    // Guide lines are skipped in this second pass, so for them only loading and saving are
    // exercised, not equality.
    forEachChild(saved, [&](VeXmlStreamReader &reader) {
        if (reader.token() == VeXmlTokens::Layers)
            again->layers()->load(reader);
        else
            reader.skipCurrentElement();
    });
    // The count is compared before the loop below, which uses the indexes of the first page on
    // both.
    check(again->layers()->count() == page->layers()->count(), "layers lost on saving");
    check(again->layers()->currentIndex() == page->layers()->currentIndex(), "current layer changed on saving");
    for (int i = 0; i < page->layers()->count(); ++i)
        check(again->layers()->at(i)->m_Props == page->layers()->at(i)->m_Props, "layer record changed on saving");
}

QList<QByteArray> seeds()
{
    VeDocument document(nullptr);
    VePage *page = qobject_cast<VePage *>(document.at(0));
    // Captures the page by reference, so each call writes the state at that moment; the second
    // seed still carries the auto gray switch set for the first.
    const auto write = [&] {
        return VeFuzz::document([&](VeXmlStreamWriter &w) {
            page->guideLines()->save(w);
            page->layers()->save(w);
        });
    };
    QList<QByteArray> list;
    page->layers()->at(0)->setAutoGray(true);
    list << write();
    VeGuideLine *line = page->guideLines()->add(0);
    line->setPosition(40, 0);
    line->setAngle(30);
    line->setFixed(true);
    page->guideLines()->add(0)->setPosition(0, 80);
    VeLayer *layer = page->layers()->add(0);
    layer->setName(QStringLiteral("Rohre"));
    layer->setDescription(QStringLiteral("Rohrleitungen DN 25 bis DN 100"));
    layer->setLocked(true);
    page->layers()->add(0)->setAutoInvisible(true);
    page->layers()->setCurrentIndex(1);
    list << write();
    return list;
}

QStringList dictionary()
{
    return nativeNames();
}

}
