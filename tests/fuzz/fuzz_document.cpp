// Whole drawing files as the document loads them from the disk: the suffix dispatch, the
// protected container, the root's children, pages and items. A file that loads is saved,
// loaded and saved again, and the two saves must agree.

#include "DrawingFixture.h"
#include "FuzzHarness.h"

#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace VeFuzz {

namespace {

// Every numeric attribute of the drawing, each element and attribute name once, set in turn
// to the values that reading must bound or refuse: what loads must save, load and save the
// same again.
QList<QByteArray> numberSweep(const QByteArray &drawing)
{
    static const QList<QByteArray> values = {"1e308", "nan", "inf", "-0", "1e-320", "2147483648", "-2147483648"};
    static const QRegularExpression attribute(QStringLiteral("<(\\w+)[^<>]*?\\s(\\w+)=\"(-?[0-9][0-9.eE+-]*)\""));
    QList<QByteArray> list;
    QSet<QString> seen;
    const QString text = QString::fromUtf8(drawing);
    QRegularExpressionMatchIterator it = attribute.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!seen.contains(match.captured(1) + QLatin1Char('/') + match.captured(2))) {
            seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
            for (const QByteArray &value : values) {
                QString changed = text;
                changed.replace(match.capturedStart(3), match.capturedLength(3), QString::fromLatin1(value));
                list << changed.toUtf8();
            }
        }
    }
    return list;
}

}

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

    VeDocument every(nullptr);
    DrawingFixture::fill(&every, 2);
    const QByteArray drawing = file(every);
    list << drawing << numberSweep(drawing);
    return list;
}

QStringList dictionary()
{
    QStringList words = nativeNames();
    words << QStringLiteral("EVLN Encrypted VE-LIN File Version 2.1\r\n\x1a\x01");
    return words;
}

}
