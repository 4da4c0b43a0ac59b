// The tag of an item: stored with it, and shown as an upright text beside it.
#include "items/VeItem.h"

#include "core/VeFont.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {

// 3 mm letters, as the tags of a printed flow sheet.
constexpr int TAG_FONT_SIZE = 12;
// Between the item's outline and its tag.
constexpr double TAG_GAP = 4.0;

QString cutText(const QString &text, const char *what)
{
    if (text.size() <= VeItemProps::TEXT_MAX)
        return text;
    qWarning("%s longer than %d characters, cut: \"%s...\"", what, VeItemProps::TEXT_MAX,
             qPrintable(text.left(40)));
    return text.left(VeItemProps::TEXT_MAX);
}

// The least stretch of a linear map: how small a scene length can become in item coordinates.
double leastScale(const QTransform &t)
{
    const double sum = t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22();
    const double det = t.m11() * t.m22() - t.m12() * t.m21();
    const double root = qSqrt(qMax(0.0, sum * sum - 4.0 * det * det));
    return qSqrt(qMax(0.0, 0.5 * (sum - root)));
}

} // namespace

QFont VeItem::tagFont()
{
    QFont font(VeFont::defaultFamily());
    font.setPixelSize(TAG_FONT_SIZE);
    return font;
}

QPointF VeItem::tagAnchor() const
{
    if (m_Props.tagPlaced)
        return m_Props.tagPos;
    const QRectF frame = transformRect();
    return QPointF(frame.center().x(), frame.bottom() + TAG_GAP);
}

QRectF VeItem::tagLabelRect() const
{
    if (m_Props.tag.isEmpty())
        return QRectF();
    const QSizeF size = QFontMetricsF(tagFont()).size(Qt::TextSingleLine, m_Props.tag);
    const QPointF anchor = mapToScene(tagAnchor());
    return QRectF(anchor.x() - 0.5 * size.width(), anchor.y(), size.width(), size.height());
}

void VeItem::uniteTagLabel(QRectF &rect) const
{
    if (m_Props.tag.isEmpty())
        return;
    // A circle around the anchor that holds the text at every turn of the item, so that a
    // rotation needs no new bounding rectangle.
    const QSizeF size = QFontMetricsF(tagFont()).size(Qt::TextSingleLine, m_Props.tag);
    const double scale = leastScale(sceneTransform());
    if (scale <= 1e-9)
        return;
    const double radius = qSqrt(0.25 * size.width() * size.width() + size.height() * size.height()) / scale;
    const QPointF anchor = tagAnchor();
    rect |= QRectF(anchor.x() - radius, anchor.y() - radius, 2 * radius, 2 * radius);
}

void VeItem::drawTagLabel(QPainter *painter) const
{
    const QTransform scene = sceneTransform();
    if (!scene.isInvertible())
        return;
    // The view's part of the painter's transform, so that the text stands upright however
    // the item is turned or mirrored.
    const QTransform view = scene.inverted() * painter->worldTransform();
    const QPointF anchor = mapToScene(tagAnchor());
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(anchor.x(), anchor.y()) * view);
    painter->setFont(tagFont());
    painter->setPen(Qt::black);
    painter->drawText(QRectF(-5000, 0, 10000, 1000), Qt::AlignHCenter | Qt::AlignTop, m_Props.tag);
    painter->restore();
}

void VeItem::saveTagProps(VeXmlStreamWriter &writer) const
{
    if (!m_Props.tag.isEmpty()) {
        writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::Tag));
        writer.writeStringAttribute(VeXmlTokens::S, m_Props.tag);
        if (m_Props.tagPlaced) {
            writer.writeMMAttribute(VeXmlTokens::X, m_Props.tagPos.x());
            writer.writeMMAttribute(VeXmlTokens::Y, m_Props.tagPos.y());
        }
    }
    if (m_Props.attributes.isEmpty())
        return;
    writer.writeStartToken(VeXmlTokens::Attributes);
    for (const VeItemAttribute &attribute : m_Props.attributes) {
        writer.writeEmptyElement(xmlTokens.nameOf(VeXmlTokens::Attribute));
        writer.writeStringAttribute(VeXmlTokens::Name, attribute.name);
        writer.writeStringAttribute(VeXmlTokens::Value, attribute.value);
        if (!attribute.unit.isEmpty())
            writer.writeStringAttribute(VeXmlTokens::Unit, attribute.unit);
    }
    writer.writeEndToken();
}

void VeItem::loadTag(VeXmlStreamReader &reader)
{
    // A tag used twice in a file stays as read: the user decides which one is meant.
    bool hasX = false;
    bool hasY = false;
    QPointF pos;
    const int count = reader.attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (reader.attributesToken(i)) {
        case VeXmlTokens::S:
            m_Props.tag = cutText(reader.readStringAttribute(i), "tag");
            break;
        case VeXmlTokens::X:
            pos.setX(reader.readMMAttribute(i));
            hasX = true;
            break;
        case VeXmlTokens::Y:
            pos.setY(reader.readMMAttribute(i));
            hasY = true;
            break;
        default:
            break;
        }
    }
    m_Props.tagPlaced = hasX && hasY && qIsFinite(pos.x()) && qIsFinite(pos.y());
    m_Props.tagPos = m_Props.tagPlaced ? pos : QPointF();
    reader.skipCurrentElement();
}

void VeItem::loadAttributes(VeXmlStreamReader &reader)
{
    m_Props.attributes.clear();
    while (reader.readNextToken()) {
        if (reader.token() != VeXmlTokens::Attribute) {
            reader.skipCurrentElement();
            continue;
        }
        VeItemAttribute attribute;
        const int count = reader.attributesCount();
        for (int i = 0; i < count; ++i) {
            switch (reader.attributesToken(i)) {
            case VeXmlTokens::Name:
                attribute.name = cutText(reader.readStringAttribute(i), "attribute name");
                break;
            case VeXmlTokens::Value:
                attribute.value = cutText(reader.readStringAttribute(i), "attribute value");
                break;
            case VeXmlTokens::Unit:
                attribute.unit = cutText(reader.readStringAttribute(i), "attribute unit");
                break;
            default:
                break;
            }
        }
        reader.skipCurrentElement();
        m_Props.attributes.append(attribute);
    }
}
