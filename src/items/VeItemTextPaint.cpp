/*
 * Paints a text item and turns it into separate outline items, one for each character that has a
 * visible shape. Painting goes from the box's fill over the clipped text to the box's line. Text
 * in its own colours is drawn in one of three ways, tried in order: single letters for PDF output,
 * glyphs kept from earlier draws, and the document's layout. The conversion lays the text out in a
 * document of its own, because the item leaves the scene before the first outline is made.
 */
#include "items/VeItemText.h"

#include "core/VeColors.h"
#include "core/VeHtml.h"
#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeTextControl.h"
#include "items/VeTextDocument.h"
#include "items/commands/FontCommand.h"
#include "items/commands/TextChangeCommand.h"
#include "items/commands/TextCreateCommand.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QtWidgets/private/qwidgettextcontrol_p.h>

#include <cmath>

namespace {

// The tolerance grows with the values: near 1000 it is 1e-9. Two zeros are equal, but zero equals
// no other value.
bool sameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * qMax(std::abs(a), std::abs(b));
}

// A block's layout throws its shaped glyphs away after laying out and shapes the text again on
// every draw; kept, a repaint only draws.
void keepShapedGlyphs(QTextDocument *doc)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (QTextLayout *layout = block.layout())
            layout->setCacheEnabled(true);
    }
}

} // namespace

// ---- painting ----

void VeItemText::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!testPaint())
        return;
    initPaint(painter, option);
    const bool styled = hasPen() || hasBrush();
    QPainterPath path;
    if (styled) {
        path = itemPath();
        if (hasBrush() && !sm_Outline)
            drawPath(painter, path, false, true);
    }
    painter->setBackgroundMode(Qt::TransparentMode);
    // The editor supplies the paint context below even when the field values are drawn. Only an
    // editor built here is released at the end.
    const bool built = createCtrl();
    painter->save();
    // Without rounded corners a rectangle is enough as clip, with one unit to spare above and
    // below the frame; otherwise the outline path itself clips.
    if (!styled || std::abs(effectiveRadius()) <= 1e-12) {
        const QRectF frame = transformRect();
        painter->setClipRect(QRectF(frame.x(), frame.y() - 1, frame.width(), frame.height() + 2), Qt::IntersectClip);
    } else {
        painter->setClipPath(path, Qt::IntersectClip);
    }
    const bool edited = editViewCurItem() == this;
    // While the text is edited its fields show their names; otherwise their values.
    QTextDocument *fields = edited ? nullptr : fieldDocument();
    QTextDocument *shown = fields ? fields : m_Ctrl->document();
    updateYOffset();
    const double yOffset = fields ? shownYOffset() : m_YOffset;
    painter->translate(QPointF(TEXT_MARGIN, yOffset) + mapToPixel(QPointF(0, 0), true));
    QAbstractTextDocumentLayout::PaintContext context = m_Ctrl->getPaintContext(nullptr);
    QAbstractTextDocumentLayout *layout = shown->documentLayout();
    // The context comes from the editor's document, and its cursor and selection positions mean
    // nothing in the document with the field values.
    if (fields) {
        context.cursorPosition = -1;
        context.selections.clear();
    }
    if (edited || (sm_ChildOfGroup && !sm_Outline && !sm_LayerGray)) {
        // Without cursor and selection a text drawn once draws nothing but its glyphs.
        const bool plain = !edited && !fields && context.cursorPosition < 0 && context.selections.isEmpty();
        // drawPlainLetters answers true only for a PDF engine and has then drawn the text. On
        // other devices a plain text tries the kept glyphs, and what neither has drawn goes
        // through the layout.
        if (!drawPlainLetters(painter, context, *shown)
            && (!plain || !drawKeptGlyphs(painter, context.palette.color(QPalette::Text)))) {
            keepShapedGlyphs(shown);
            layout->draw(painter, context);
        }
    } else {
        const QColor dimmed(60, 60, 60);
        painter->setPen(dimmed);
        painter->setBrush(Qt::NoBrush);
        context.palette.setColor(QPalette::Text, dimmed);
        keepShapedGlyphs(shown);
        layout->draw(painter, context);
        layout->draw(painter, context);
    }
    painter->restore();
    if (built)
        deleteCtrl();
    // Drawn after the restore, so that the text's clip does not cut the line and the line lies
    // over the text.
    if (hasPen())
        drawPath(painter, path, true, false);
    donePaint(painter);
}

// The first draw only notes the wish and answers false, so that the layout draws; the second
// builds the glyphs and draws them, and later ones draw what is built. A text drawn a single time
// thus does not pay for the building.
bool VeItemText::drawKeptGlyphs(QPainter *painter, const QColor &text)
{
    if (!VeTextGlyphCache::canDraw(painter))
        return false;
    if (!m_Glyphs.isBuilt()) {
        if (!m_Glyphs.isWanted()) {
            m_Glyphs.want();
            return false;
        }
        keepShapedGlyphs(m_Ctrl->document());
        m_Glyphs.build(m_Ctrl->document());
    }
    if (!m_Glyphs.isUsable())
        return false;
    m_Glyphs.draw(painter, text);
    return true;
}

void VeItemText::updateRect(const QRectF &)
{
    update();
}

// The rectangle comes in the document's coordinates and is moved by margin and vertical offset
// into those of the item. Without the focus the view stays where it is.
void VeItemText::ensureVisibleRect(const QRectF &rect)
{
    if (hasFocus())
        ensureVisible(rect.translated(TEXT_MARGIN, m_YOffset), Ve::ITEM_VISIBLEMARGIN, Ve::ITEM_VISIBLEMARGIN);
}

// ---- conversion to glyph outlines ----

bool VeItemText::convertToPath()
{
    if (!sm_ViewEdit)
        return false;
    VeTextDocument doc;
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    doc.setTextWidth(textWidth());
    doc.setDefaultStyleSheet(QStringLiteral("p, li { white-space: pre-wrap; }"));
    doc.setHtml(Ve::flattenedHtml(toHtml()));
    updateYOffset();
    const double yOffset = m_YOffset;
    double z = zValue();
    const QPointF position = pos();
    const QTransform itemTransform = transform();
    const int layerIndex = topLevelLayerIndex();
    VePage *itemPage = page();
    QGraphicsItem *parent = parentItem();
    // Both calls take this item out of the scene: only the copies above are used after them.
    if (!(hasPen() || hasBrush()) || !VeItem::convertToPath())
        deleteCommand();

    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    const double padding = doc.rootFrame()->frameFormat().padding();
    bool haveReference = false;
    double referenceTop = 0;
    double paragraphTop = 0;
    int lineNumber = -1;
    double lineTop = 0;
    double lineHeight = 0;
    for (int position0 = 0; position0 < doc.characterCount() - 1; ++position0) {
        // Skipped characters count too, so the outlines stack in text order: from z 5 the third
        // position gets 5.003.
        z += 0.001;
        QTextCursor cursor(&doc);
        cursor.setPosition(position0);
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        const QString selected = cursor.selectedText();
        if (selected.size() != 1)
            continue;
        const QChar ch = selected.at(0);
        if (!ch.isLetterOrNumber() && !ch.isPunct() && !ch.isSymbol())
            continue;
        const QTextBlock block = doc.findBlock(position0);
        const QRectF blockRect = layout->blockBoundingRect(block);
        if (!haveReference) {
            referenceTop = blockRect.top();
            paragraphTop = blockRect.top();
            haveReference = true;
        } else if (!sameValue(blockRect.top(), paragraphTop)) {
            paragraphTop = blockRect.top();
            lineNumber = -1;
        }
        const int inBlock = position0 - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        if (!line.isValid())
            continue;
        if (lineNumber < 0) {
            lineTop = paragraphTop - referenceTop;
        } else if (line.lineNumber() != lineNumber) {
            lineTop += lineHeight;
        }
        lineNumber = line.lineNumber();
        lineHeight = line.height();
        const double x = line.cursorToX(inBlock) + padding + TEXT_MARGIN;
        // addText places a glyph by its baseline, so the line's ascent is added to its top.
        const double y = yOffset + lineTop + line.ascent();
        const QTextCharFormat format = cursor.charFormat();
        QPainterPath glyph;
        glyph.addText(x, y, format.font().resolve(doc.defaultFont()), QString(ch));
        if (glyph.elementCount() < 2 || !sm_NewPathItem)
            continue;
        VeItem *outline = sm_NewPathItem(glyph, true);
        outline->setPen(VePen(VePen::NoLine, Ve::PIXEL_MM * 0.25, QColor(Qt::black), Ve::COLOR_TRANSPARENT,
                              VePen::RoundCap, VePen::RoundJoin, VePen::AntialiasingAlways));
        outline->setBrush(VeBrush(format.foreground().color()));
        outline->setTransform(itemTransform);
        // Nothing owns the outline before it gets a parent or a scene, so it has to be deleted
        // here.
        if (!outline->isValid()) {
            delete outline;
            continue;
        }
        if (parent)
            outline->setParentItem(parent);
        else if (itemPage)
            itemPage->scene()->addItem(outline);
        outline->setSelected(true);
        outline->setPos(position);
        // With modify false no origin command is noted; createCommand comes last, when place,
        // layer and z value are set.
        outline->snapOrigin(QPointF(0, 0), false);
        if (!parent)
            outline->setLayer(layerIndex);
        outline->setLayerZValue(z);
        outline->createCommand();
    }
    if (sm_ViewEdit)
        setEditViewModified();
    return true;
}
