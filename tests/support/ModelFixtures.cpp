/*
 * Builds small documents, items and XML snippets for tests of the document model. A Drawing puts
 * items straight into the scene of its document's first page, while commands pushed through it go
 * to the document. A TestItem adds its frame to what VeItem saves and loads, and its create
 * command copies frame, pen and brush so that the item can be built again. registerTestKind has to
 * run before the item factory can build a TestItem from XML.
 */
#include "ModelFixtures.h"

#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "items/VeItemFactory.h"
#include "model/VePage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <QUndoStack>

namespace ModelFixtures {

QString written(const std::function<void(VeXmlStreamWriter &)> &write)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        VeXmlStreamWriter writer(&buffer);
        // The qualified call picks Qt's own writeStartElement, whatever VeXmlStreamWriter declares
        // under that name.
        writer.QXmlStreamWriter::writeStartElement(QStringLiteral("r"));
        write(writer);
        writer.writeEndElement();
    }
    QString text = QString::fromUtf8(bytes);
    // The start tag takes 3 characters and the end tag 4, hence the 7: of a text of 11 characters
    // the 4 in between remain.
    if (text.startsWith(QLatin1String("<r>")) && text.endsWith(QLatin1String("</r>")))
        return text.mid(3, text.size() - 7);
    // A callback that writes nothing leaves a self-closed root, which counts as empty. Any other
    // text comes back whole.
    return text == QLatin1String("<r/>") ? QString() : text;
}

QString crashedCopy(VeDocument &document)
{
    if (!document.saveBackup())
        return QString();
    // The path is read while the document still holds its file object. Without the null below, the
    // document would keep a dangling pointer.
    const QString copy = document.backupFileName();
    delete document.m_BackupFile;
    document.m_BackupFile = nullptr;
    return copy;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QStringList rootChildren(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList names;
    // Enters the root. Skipping each child to its end then keeps the grandchildren out of the
    // list, and the loop stops at the root's end.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        names << reader.name().toString();
        reader.skipCurrentElement();
    }
    return names;
}

// The members are initialized in the order of their declaration: bytes, buffer, reader. The comma
// expression opens the buffer before the reader gets it. If the root is not accepted, m_Entered
// stays false.
FragmentReader::FragmentReader(const QString &children, bool documentFile)
    : m_Data("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ve-lin>\n"
             "<ve-lin version=\"2.0\" creater-version=\"2.1\">"
             + children.toUtf8() + "</ve-lin>\n")
    , m_Buffer(&m_Data)
    , m_Reader((m_Buffer.open(QIODevice::ReadOnly), &m_Buffer), QString())
{
    if (m_Reader.readStartVeLIN(documentFile))
        m_Entered = m_Reader.readNextToken();
}

TestItem::TestItem(int kind, int id, const QRectF &rect)
    : VeItem(id)
    , m_Rect(rect)
{
    m_Kind = kind;
}

// The defaults are set before loading, so an element that gives no size keeps the 10 x 10 frame.
TestItem::TestItem(VeXmlStreamReader &reader)
    : TestItem()
{
    load(reader);
}

void TestItem::saveProps(VeXmlStreamWriter &writer) const
{
    VeItem::saveProps(writer);
    writer.writeSize(m_Rect.size());
}

bool TestItem::loadProps(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::Size:
        m_Rect.setSize(reader.readSize());
        return true;
    case VeXmlTokens::Childs:
        VePage::loadItems(reader, nullptr, nullptr, 0.0, nullptr, nullptr);
        return true;
    default:
        return VeItem::loadProps(reader);
    }
}

void registerTestKind()
{
    VeItemFactory::registerKind(QStringLiteral("test"),
                                [](VeXmlStreamReader &reader) -> VeItem * { return new TestItem(reader); });
}

void TestItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // A paint that testPaint refuses leaves the counter and the recorded opacity as they were.
    if (!testPaint())
        return;
    initPaint(painter, option);
    ++m_Painted;
    m_PaintOpacity = painter->opacity();
    painter->fillRect(m_Rect, Qt::black);
    donePaint(painter);
}

VeItem *TestItem::clone(VeItemGroup *group) const
{
    // The copy starts with id 0 instead of sharing this item's id. m_Valid and the paint records
    // are not copied and begin with their defaults.
    TestItem *item = new TestItem(m_Kind, 0, m_Rect);
    item->initClone(this, group);
    item->m_Pen = m_Pen;
    item->m_Brush = m_Brush;
    return item;
}

void TestItem::deleteCommand()
{
    pushCommand(new TestItemCreateCommand(true, this));
}

void TestItem::createCommand()
{
    pushCommand(new TestItemCreateCommand(false, this));
}

QPainterPath TestItem::itemPath() const
{
    QPainterPath path;
    path.addRect(m_Rect);
    return path;
}

// Takes the values and not the item itself, so createItem can rebuild the frame, pen and brush
// without reading the original.
TestItemCreateCommand::TestItemCreateCommand(bool deleteCommand, const TestItem *item)
    : VeItemCreateCommand(deleteCommand, item)
    , m_Kind(item->type())
    , m_Rect(item->m_Rect)
    , m_Pen(item->m_Pen)
    , m_Brush(item->m_Brush)
{
}

VeItem *TestItemCreateCommand::createItem(VeItem *item) const
{
    // An item passed in goes on to the base class unchanged; only for null is a new one built,
    // under the recorded id.
    if (!item) {
        TestItem *created = new TestItem(m_Kind, m_ItemId, m_Rect);
        created->m_Pen = m_Pen;
        created->m_Brush = m_Brush;
        item = created;
    }
    return VeItemCreateCommand::createItem(item);
}

Drawing::Drawing()
    : document(new VeDocument(nullptr))
    , page(document->at(0))
{
}

Drawing::~Drawing() = default;

TestItem *Drawing::add(const QRectF &rect, const QPointF &pos)
{
    return place(new TestItem(VeItem::TypeRect, 0, rect), pos);
}

void Drawing::placeItem(VeItem *item, const QPointF &pos)
{
    page->scene()->addItem(item);
    item->setPos(pos);
    item->setLayer(-1);
}

void Drawing::push(VeCommand *command)
{
    document->pushCommand(command, false);
}

int Drawing::steps() const
{
    return document->createUndoStack()->createUndoStack()->count();
}

EditDrawing::EditDrawing()
    : view(new VeViewEdit(nullptr))
{
    view->resize(400, 300);
    view->setPage(page);
    view->setView();
}

// This body runs before the members are destroyed: the view lets go of the page while the document
// still exists. The view itself is then destroyed before the document in the base part.
EditDrawing::~EditDrawing()
{
    view->clearView();
    view->setPage(nullptr);
}

} // namespace ModelFixtures
