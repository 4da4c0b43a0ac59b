// Whole drawing files as the document loads them from the disk: the suffix dispatch, the
// protected container, the root's children, pages and items. A file that loads is saved,
// loaded and saved again, and the two saves must agree.

#include "FuzzHarness.h"

#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QFile>

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    VeDocument document(nullptr);
    if (!loadFile(data, QStringLiteral("vln"), document))
        return;
    checkSavedRoundTrip(document);
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    const auto file = [](VeDocument &document) { return savedDrawing(document); };

    VeDocument document(nullptr);
    list << file(document);
    VePage *page = document.at(0);
    page->setName(QStringLiteral("Anlage"));
    page->guideLines()->add(0);
    page->layers()->add(0);
    document.m_Properties.title = QStringLiteral("Kläranlage");
    document.m_Header.center = VeHeaderFooterProps::Title;
    for (int i = 0; i < 3; ++i) {
        auto *item = new VeItemRoundRect(0);
        item->setSize(QSizeF(20 + i, 10));
        item->setRadius(i);
        VePen pen;
        pen.setDefaults();
        item->setPen(pen);
        item->setBrush(VeBrush(QColor(200, 10 * i, 0)));
        page->insertItem(item, nullptr, i % 2, i, QPointF(10 * i, 5), true, false);
        item->setTransform(QTransform().rotate(30 * i));
        item->m_Props.name = QStringLiteral("R%1").arg(i);
    }
    document.add(0);
    list << file(document);
    document.m_EncryptProperties.setPassword(QStringLiteral("geheim"));
    list << file(document);
    return list;
}

QStringList dictionary()
{
    QStringList words = nativeNames();
    words << QStringLiteral("EVLN Encrypted VE-LIN File Version 2.1\r\n\x1a\x01");
    return words;
}

}
