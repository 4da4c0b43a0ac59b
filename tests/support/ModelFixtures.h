#ifndef MODELFIXTURES_H
#define MODELFIXTURES_H

#include "items/VeItem.h"
#include "items/commands/VeItemCreateCommand.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VeCommand;
class VeDocument;
class VePage;
class VeViewEdit;

// Small helpers for the tests of the document model.
namespace ModelFixtures {

// What the callback writes into an open, unformatted root, without the root's tags.
QString written(const std::function<void(VeXmlStreamWriter &)> &write);

// The names of the root's children of an XML document, in document order.
QStringList rootChildren(const QByteArray &xml);

// The picture's bytes in the given format (empty when the format cannot be written).
QByteArray encoded(const QImage &image, const char *format);

// Saves the document's recovery copy and leaves it behind, as a crash would: the document no
// longer holds it and does not remove it. The copy's path; empty when it was not saved.
QString crashedCopy(VeDocument &document);

// A reader over the given children of a native-format root, standing on the first child
// (no child: at the end of the root). Keeps the bytes alive as long as it lives.
class FragmentReader
{
public:
    // Read as a document file, or else as a clipboard fragment.
    explicit FragmentReader(const QString &children, bool documentFile = true);

    VeXmlStreamReader &reader() { return m_Reader; }
    // The first child was entered.
    bool entered() const { return m_Entered; }

private:
    QByteArray m_Data;
    QBuffer m_Buffer;
    VeXmlStreamReader m_Reader;
    bool m_Entered = false;
};

// A plain item of a chosen kind with a fixed frame, pen and brush, for tests of the item
// base, the item commands and the page. It paints its frame filled black.
class TestItem : public VeItem
{
public:
    explicit TestItem(int kind = VeItem::TypeRect, int id = 0, const QRectF &rect = QRectF(0, 0, 10, 10));
    // Reads a "test" element: the common properties and the frame's size ("size"). Members
    // in "childs" go through the page's item factory into no scene, as deep as they nest.
    explicit TestItem(VeXmlStreamReader &reader);

    QRectF boundingRect() const override { return m_Rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override;

    VeItem *clone(VeItemGroup *group) const override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    QString typeName() const override { return QStringLiteral("test"); }
    QString typeInfo() const override { return QStringLiteral("Testelement"); }
    bool isValid() const override { return m_Valid; }
    void deleteCommand() override;
    void createCommand() override;
    QRectF transformRect() const override { return m_Rect; }
    QPainterPath itemPath() const override;

    VePen pen() const override { return m_Pen; }
    void setPen(const VePen &pen) override { m_Pen.modify(pen); }
    bool hasPen() const override { return m_Pen.style() != VePen::NoLine; }
    bool canHavePen() const override { return true; }
    VeBrush brush() const override { return m_Brush; }
    void setBrush(const VeBrush &brush) override { m_Brush.modify(brush); }
    bool hasBrush() const override { return m_Brush.style() != VeBrush::NoBrush; }
    bool canHaveBrush() const override { return true; }

    QRectF m_Rect;
    VePen m_Pen;
    VeBrush m_Brush;
    bool m_Valid = true;
    int m_Painted = 0;
    double m_PaintOpacity = 0.0; // the painter's opacity while the frame was filled
};

// Makes the item factory build TestItems from "test" elements.
void registerTestKind();

// Builds a TestItem again with its frame, pen and brush.
class TestItemCreateCommand : public VeItemCreateCommand
{
public:
    TestItemCreateCommand(bool deleteCommand, const TestItem *item);

    VeItem *createItem(VeItem *item) const override;

private:
    int m_Kind;
    QRectF m_Rect;
    VePen m_Pen;
    VeBrush m_Brush;
};

// A document whose first page holds test items; commands go straight to its history.
struct Drawing
{
    Drawing();
    virtual ~Drawing();

    // A test item on the page's current layer.
    TestItem *add(const QRectF &rect = QRectF(0, 0, 40, 20), const QPointF &pos = QPointF(100, 100));
    // Puts any item on the page's current layer at the position.
    template <class Item>
    Item *place(Item *item, const QPointF &pos)
    {
        placeItem(item, pos);
        return item;
    }

    void push(VeCommand *command);
    int steps() const;

    std::unique_ptr<VeDocument> document;
    VePage *page;

private:
    void placeItem(VeItem *item, const QPointF &pos);
};

// An edit view showing the drawing's first page and current for the items while it lives.
struct EditDrawing : Drawing
{
    EditDrawing();
    ~EditDrawing() override;

    std::unique_ptr<VeViewEdit> view;
};

} // namespace ModelFixtures

#endif
