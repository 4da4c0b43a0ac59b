#ifndef MODELFIXTURES_H
#define MODELFIXTURES_H

#include "items/VeItem.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>

// Small helpers for the tests of the document model.
namespace ModelFixtures {

// What the callback writes into an open, unformatted root, without the root's tags.
QString written(const std::function<void(VeXmlStreamWriter &)> &write);

// A reader over the given children of a native-format root, standing on the first child
// (no child: at the end of the root). Keeps the bytes alive as long as it lives.
class FragmentReader
{
public:
    explicit FragmentReader(const QString &children);

    VeXmlStreamReader &reader() { return m_Reader; }
    // The first child was entered.
    bool entered() const { return m_Entered; }

private:
    QByteArray m_Data;
    QBuffer m_Buffer;
    VeXmlStreamReader m_Reader;
    bool m_Entered = false;
};

// A plain item of a chosen kind with a fixed size, for tests of the item base and the page.
class TestItem : public VeItem
{
public:
    explicit TestItem(int kind = VeItem::TypeRect, int id = 0, const QRectF &rect = QRectF(0, 0, 10, 10));

    QRectF boundingRect() const override { return m_Rect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    QRectF m_Rect;
};

} // namespace ModelFixtures

#endif
