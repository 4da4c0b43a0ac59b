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
#include "views/VeViewEdit.h"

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

bool VeItemText::sm_UpdateSize = true;
bool VeItemText::sm_UpdateFormat = false;
bool VeItemText::sm_TestFixed = false;
bool VeItemText::sm_DocumentFlag = false;
bool VeItemText::sm_InCreateCtrlFlag = false;
TextCreateCommand *VeItemText::sm_DeleteCommand = nullptr;
double VeItemText::sm_FileMarginLeft = 0.0;
double VeItemText::sm_FileMarginTop = 0.0;
QString VeItemText::sm_FileUnit = QStringLiteral("pt");
QList<int> VeItemText::sm_InvalidUndoSteps;
QList<int> VeItemText::sm_InvalidRedoSteps;

namespace {

const QString SINGLE_PARAGRAPH_STYLE = QStringLiteral(
    "style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\">");

// The default font while HTML is produced: every character then carries its own font.
QFont neutralFont()
{
    QFont font;
    font.setFamily(QString());
    font.setPixelSize(13);
    return font;
}

// The character at the index and the alignment of its paragraph.
QTextCursor characterAt(QTextDocument *doc, int index)
{
    QTextCursor cursor(doc);
    cursor.setPosition(qMin(index + 1, doc->characterCount() - 1));
    return cursor;
}

// What a cursor placed as characterAt() reports as its character and paragraph formats, read
// from the blocks: placing a cursor measures its line and shapes the text again for that.
void formatsAt(QTextDocument *doc, int index, QTextCharFormat &chars, QTextBlockFormat &paragraph)
{
    const int position = qMin(index + 1, doc->characterCount() - 1);
    const QTextBlock block = doc->findBlock(position);
    paragraph = block.blockFormat();
    // At the start of a paragraph the cursor takes the format of the character after it.
    const int at = position == block.position() && block.length() > 1 ? position : position - 1;
    const QTextBlock owner = doc->findBlock(at);
    if (at == owner.position() + owner.length() - 1) {
        // A paragraph end carries the format of the paragraph that follows.
        chars = owner.next().charFormat();
        chars.clearProperty(QTextFormat::ObjectIndex);
        return;
    }
    for (QTextBlock::iterator it = owner.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (at >= fragment.position() && at < fragment.position() + fragment.length()) {
            chars = fragment.charFormat();
            chars.clearProperty(QTextFormat::ObjectIndex);
            return;
        }
    }
    chars = characterAt(doc, index).charFormat();
}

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

VeItemText::VeItemText(int id)
    : VeItemRoundRect(id)
{
    m_Kind = TypeText;
    sm_UpdateSize = true;
}

VeItemText::VeItemText(const QString &text, const VeFont *font)
    : VeItemRoundRect(0)
    , m_Text(text)
{
    m_Kind = TypeText;
    sm_UpdateSize = true;
    if (font)
        m_Font = *font;
    createCtrl();
    m_MinHeight = m_Height;
}

VeItemText::VeItemText(VeXmlStreamReader &reader)
    : VeItemRoundRect(0)
{
    m_Kind = TypeText;
    sm_UpdateSize = true;
    load(reader);
    m_MinHeight = m_Height;
}

VeItemText::~VeItemText()
{
    if (m_Ctrl)
        m_Ctrl->blockSignals(true);
}

QString VeItemText::typeName() const
{
    return QStringLiteral("text");
}

QString VeItemText::typeInfo() const
{
    return QCoreApplication::translate("QObject", "Text");
}

// ---- the editor ----

bool VeItemText::createCtrl()
{
    if (m_Ctrl)
        return false;
    sm_UpdateSize = false;
    sm_InCreateCtrlFlag = true;
    auto *doc = new VeTextDocument;
    // A document without a page size does no layout: the text and its formats go in first and
    // the width, set last, lays it out once.
    doc->setPageSize(QSizeF(0, 0));
    m_Ctrl = new VeTextControl(doc, this);
    doc->setParent(m_Ctrl);
    m_Ctrl->setTextInteractionFlags(Qt::TextInteractionFlags(19));
    m_Ctrl->setAcceptRichText(true);
    forgetLayout();
    // Changes of text and formats, and every new layout (width, default font), end in one of
    // these signals: the glyphs kept from the old layout go with them.
    connect(doc, &QTextDocument::contentsChanged, this, &VeItemText::forgetLayout);
    connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, this, &VeItemText::forgetGlyphs);
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    doc->setUndoRedoEnabled(true);
    const QString text = m_Text;
    const bool plain = !text.isEmpty() && !text.endsWith(QLatin1String("</html>"));
    if (plain) {
        m_Ctrl->setPlainText(text);
        mergeFont(m_Font);
    } else if (!text.isEmpty()) {
        setHtml(text);
    }
    setCtrlTextWidth(m_TextWidth);
    if (plain) {
        // The rest of setFont: a fixed box needs the laid-out width.
        setFixedSize(m_Font.fixedSize());
        m_TextChanged = true;
    }
    m_Text.clear();
    connect(m_Ctrl, &QWidgetTextControl::updateRequest, this, &VeItemText::updateRect);
    connect(m_Ctrl, &QWidgetTextControl::documentSizeChanged, this, &VeItemText::updateSize);
    connect(m_Ctrl, &QWidgetTextControl::visibilityRequest, this, &VeItemText::ensureVisibleRect);
    connect(m_Ctrl, &QWidgetTextControl::cursorPositionChanged, this, &VeItemText::currentFormatChanged);
    sm_UpdateSize = true;
    if (m_TextWidth < 0 || m_Width <= 0 || m_Height <= 0)
        updateSize(layoutSize());
    sm_InCreateCtrlFlag = false;
    return true;
}

void VeItemText::deleteCtrl()
{
    if (!m_Ctrl)
        return;
    m_Ctrl->blockSignals(true);
    QTextCursor cursor = m_Ctrl->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        m_Ctrl->setTextCursor(cursor);
    }
    m_TextWidth = m_Ctrl->textWidth();
    QString html;
    if (m_Ctrl->document()->isEmpty()) {
        html = toHtml();
        if (sm_ViewEdit)
            m_Font.modify(sm_ViewEdit->curFont());
    } else {
        if (m_TextChanged)
            m_Font = documentFont(true);
        // The editor goes: its document need not be restored after the HTML.
        html = documentHtml(false);
    }
    delete m_Ctrl;
    m_Ctrl = nullptr;
    forgetLayout();
    m_Text = html;
    m_TextChanged = false;
}

QTextDocument *VeItemText::document()
{
    if (!m_Ctrl) {
        createCtrl();
        sm_DocumentFlag = true;
    }
    return m_Ctrl->document();
}

void VeItemText::releaseDocument()
{
    if (sm_DocumentFlag) {
        deleteCtrl();
        sm_DocumentFlag = false;
    }
}

QSizeF VeItemText::layoutSize() const
{
    if (!m_Ctrl)
        return QSizeF();
    if (!m_LayoutSizeKnown) {
        m_LayoutSize = m_Ctrl->size();
        m_LayoutSizeKnown = true;
    }
    return m_LayoutSize;
}

void VeItemText::setCtrlTextWidth(double width)
{
    forgetLayout();
    m_Ctrl->setTextWidth(width);
}

void VeItemText::setDefaultFont(const QFont &font)
{
    forgetLayout();
    m_Ctrl->document()->setDefaultFont(font);
}

double VeItemText::textWidth() const
{
    return m_Ctrl ? m_Ctrl->textWidth() : m_TextWidth;
}

void VeItemText::setTextWidth(double width)
{
    if (m_Ctrl)
        setCtrlTextWidth(width);
    else
        m_TextWidth = width;
}

bool VeItemText::fixedSize() const
{
    return m_Ctrl && m_Ctrl->textWidth() >= 0;
}

bool VeItemText::isEmpty() const
{
    return m_Ctrl ? m_Ctrl->document()->isEmpty() : m_Text.isEmpty();
}

// ---- HTML ----

void VeItemText::setHtml(const QString &html)
{
    m_TextChanged = true;
    if (!m_Ctrl) {
        m_Text = html;
        return;
    }
    QTextDocument *doc = m_Ctrl->document();
    doc->setDefaultStyleSheet(QStringLiteral("p, li { white-space: pre-wrap; }"));
    m_Ctrl->setHtml(Ve::flattenedHtml(html));
    // Paragraph spacing would move the text away from its frame.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(0);
        format.setRightMargin(0);
        format.setTopMargin(0);
        format.setBottomMargin(0);
        format.setIndent(0);
        format.setTextIndent(0);
        QTextCursor(block).setBlockFormat(format);
    }
    doc->setUndoRedoEnabled(undo);
}

QString VeItemText::toHtml() const
{
    return m_Ctrl ? documentHtml(true) : m_Text;
}

QString VeItemText::documentHtml(bool restore) const
{
    return documentHtml(m_Ctrl->document(), restore);
}

QString VeItemText::documentHtml(QTextDocument *doc, bool restore) const
{
    QString html;
    if (doc->isEmpty()) {
        // An empty text keeps its style as one formatted no-break space.
        VeTextDocument empty;
        empty.setDefaultFont(neutralFont());
        QTextCharFormat format;
        format.setFont(m_Font.font());
        // The item font may hold the undefined colour of a mixed text: that is no colour to keep.
        format.setForeground(Ve::isValidColor(m_Font.foreground()) ? QBrush(m_Font.foreground())
                                                                   : QBrush(Qt::black));
        format.setBackground(Ve::isValidColor(m_Font.background()) ? Ve::brushFromColor(m_Font.background())
                                                                   : QBrush(Qt::NoBrush));
        QTextCursor(&empty).insertText(QString(QChar(0xA0)), format);
        html = empty.toHtml();
    } else {
        const bool blocked = m_Ctrl && m_Ctrl->blockSignals(true);
        const QFont font = doc->defaultFont();
        // Without a page size the changes of the default font cost no layout.
        const QSizeF page = doc->pageSize();
        doc->setPageSize(QSizeF(0, 0));
        doc->setDefaultFont(neutralFont());
        html = doc->toHtml();
        if (restore) {
            doc->setDefaultFont(font);
            doc->setPageSize(page);
        }
        if (m_Ctrl)
            m_Ctrl->blockSignals(blocked);
    }
    // The head and the body's style are the neutral font's: the text starts at its first
    // block, which may be a list, a table or a heading as well as a paragraph.
    const int body = html.indexOf(QLatin1String("<body"));
    int start = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body);
    if (start > 0) {
        ++start;
        while (start < html.size() && html.at(start).isSpace())
            ++start;
        html.replace(0, start, QStringLiteral("<html><body>"));
    }
    if (doc->blockCount() == 1)
        html.replace(SINGLE_PARAGRAPH_STYLE, QStringLiteral(">"));
    return html;
}

QString VeItemText::ptToPx(const QString &text, int dpi)
{
    static const QString key = QStringLiteral("font-size:");
    QString result = text;
    int from = 0;
    for (;;) {
        const int index = result.indexOf(key, from, Qt::CaseInsensitive);
        if (index <= 0)
            break;
        const int start = index + key.size();
        int end = start;
        while (end < result.size() && (result.at(end).isDigit() || result.at(end).isPunct()))
            ++end;
        if (result.midRef(end, 2) == QLatin1String("pt")) {
            const double value = result.midRef(start, end - start).toDouble();
            result.replace(start, end + 2 - start, QString::number(qRound(value * dpi / 72)) + QLatin1String("px"));
        }
        from = index + 1;
    }
    return result;
}

// ---- persistence ----

void VeItemText::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemRoundRect::saveProps(writer);
    const double width = textWidth();
    if (width > 0) {
        writer.writeFloat(VeXmlTokens::TextWidth, width);
        writer.writeInt(VeXmlTokens::TextVAlign, m_VAlign);
    }
    writer.writeCDATA(toHtml());
}

bool VeItemText::loadProps(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::Data: {
        QString text = reader.readCDATA();
        if (sm_FileUnit == QLatin1String("pt"))
            text = ptToPx(text, 96);
        setHtml(text);
        return true;
    }
    case VeXmlTokens::TextVAlign:
        m_VAlign = reader.readInt();
        return true;
    case VeXmlTokens::TextWidth:
        setTextWidth(reader.readFloat());
        return true;
    default: {
        // Older files placed the text with other margins: their positions are moved by the
        // difference, on top of the offset that pasting gives every item read.
        const QPointF offset = reader.posOffset();
        reader.setPosOffset(offset + QPointF(sm_FileMarginLeft - TEXT_MARGIN, sm_FileMarginTop));
        const bool read = VeItemRoundRect::loadProps(reader);
        reader.setPosOffset(offset);
        return read;
    }
    }
}

void VeItemText::saveTextDef(VeXmlStreamWriter &writer)
{
    writer.writeMM(VeXmlTokens::TextMarginLeft, TEXT_MARGIN);
    writer.writeMM(VeXmlTokens::TextMarginTop, 0.0);
    writer.writeString(VeXmlTokens::TextFontSizeUnit, QStringLiteral("px"), false);
}

bool VeItemText::loadTextDef(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::TextFontSizeUnit:
        sm_FileUnit = reader.readString();
        return true;
    // A margin moves every text of the file: no further than a position may lie.
    case VeXmlTokens::TextMarginTop:
        sm_FileMarginTop = qBound(-Ve::ITEM_SIZE_INF, reader.readMM(), Ve::ITEM_SIZE_INF);
        return true;
    case VeXmlTokens::TextMarginLeft:
        sm_FileMarginLeft = qBound(-Ve::ITEM_SIZE_INF, reader.readMM(), Ve::ITEM_SIZE_INF);
        return true;
    default:
        return false;
    }
}

VeItem *VeItemText::clone(VeItemGroup *group) const
{
    auto *item = new VeItemText(0);
    item->initClone(this, group);
    // The box first: the text fits the frame to its layout, but never below the minimum height.
    item->m_VAlign = m_VAlign;
    item->m_YOffset = m_YOffset;
    item->m_MinHeight = m_MinHeight;
    item->setTextWidth(textWidth());
    item->setSize(QSizeF(m_Width, m_Height));
    item->setHtml(toHtml());
    return item;
}

// ---- validity, page and shapes ----

bool VeItemText::isValid() const
{
    if (hasPen() || hasBrush())
        return true;
    if (m_Ctrl)
        return !m_Ctrl->document()->isEmpty() || m_Ctrl->textWidth() >= 0;
    return !m_Text.isEmpty();
}

void VeItemText::initPage()
{
    VeItemRoundRect::initPage();
    createCtrl();
}

void VeItemText::donePage()
{
    deleteCtrl();
    VeItemRoundRect::donePage();
}

QPainterPath VeItemText::itemShapePath(bool filled) const
{
    if (hasPen() || (hasBrush() && !filled))
        return itemPath();
    QPainterPath path;
    path.addRect(transformRect());
    return path;
}

double VeItemText::minWidth() const
{
    return Ve::PIXEL_MM;
}

double VeItemText::minHeight() const
{
    return m_Ctrl ? layoutSize().height() : Ve::PIXEL_MM;
}

// ---- sizes ----

void VeItemText::updateSize(const QSizeF &size)
{
    // The layout reports its new size here, also when it finished later than the change.
    forgetLayoutSize();
    if (!sm_UpdateSize || !m_Ctrl)
        return;
    if (sm_ViewEdit)
        prepareGeometryChange();
    const bool followsText = m_Ctrl->textWidth() < 0;
    if (!followsText && sm_TestFixed)
        truncate(size);
    else
        fitFrame(size, followsText);
    if (sm_ViewEdit)
        sm_ViewEdit->updateSelection(Ve::SelectionSize, true);
}

void VeItemText::fitFrame(const QSizeF &laidOut, bool followsText)
{
    if (followsText) {
        m_Width = laidOut.width() + 2 * TEXT_MARGIN;
        m_Height = laidOut.height();
    } else {
        m_Height = qMax(laidOut.height(), m_MinHeight);
    }
}

void VeItemText::truncate(const QSizeF &size)
{
    if (sm_InvalidUndoSteps.size() >= 1001)
        clearUndoRedo();
    const double limit = m_Height + 2;
    if (size.height() <= limit)
        return;
    // The key that overflowed the box is taken back at once, with as much before the cursor
    // as needed; undo passes over these steps.
    sm_UpdateSize = false;
    QTextDocument *doc = m_Ctrl->document();
    sm_InvalidUndoSteps << doc->availableUndoSteps();
    while (layoutSize().height() > limit) {
        QTextCursor cursor = m_Ctrl->textCursor();
        cursor.movePosition(cursor.position() > 0 ? QTextCursor::Left : QTextCursor::Right, QTextCursor::KeepAnchor);
        if (!cursor.hasSelection())
            break;
        cursor.removeSelectedText();
        sm_InvalidUndoSteps << doc->availableUndoSteps();
    }
    sm_UpdateSize = true;
}

void VeItemText::updateTextWidth()
{
    sm_UpdateSize = false;
    createCtrl();
    sm_UpdateSize = false;
    if (m_Ctrl->textWidth() >= 0)
        setCtrlTextWidth(m_Width - 2 * TEXT_MARGIN);
    sm_UpdateSize = true;
}

void VeItemText::setSize(const QSizeF &size)
{
    VeItemRoundRect::setSize(size);
    updateTextWidth();
}

void VeItemText::setRectWidth(double width)
{
    VeItemRoundRect::setRectWidth(width);
    updateTextWidth();
}

bool VeItemText::moveNodesDo(const QPointF &delta)
{
    if (!sm_ViewEdit)
        return false;
    createCtrl();
    if (!VeItemRoundRect::moveNodesDo(delta))
        return false;
    // Dragging any handle gives the box a fixed width.
    sm_UpdateSize = false;
    setCtrlTextWidth(m_Width - 2 * TEXT_MARGIN);
    sm_UpdateSize = true;
    return true;
}

void VeItemText::moveNodesDone()
{
    if (!sm_ViewEdit)
        return;
    VeItemRoundRect::moveNodesDone();
    m_MinHeight = m_Height;
}

void VeItemText::setFixedSize(int mode)
{
    if ((mode != 0 && mode != 1) || !m_Ctrl || mode == int(fixedSize()))
        return;
    if (mode == 1) {
        updateSize(layoutSize());
        setCtrlTextWidth(layoutSize().width() + 0.1);
        return;
    }
    const double old = m_Ctrl->textWidth();
    sm_UpdateSize = false;
    setCtrlTextWidth(-1);
    const VePage *shown = sm_ViewEdit ? sm_ViewEdit->page() : nullptr;
    if (shown && layoutSize().width() > shown->pageSize(Ve::UnitPixel, 1.0).width())
        setCtrlTextWidth(old); // a line wider than the paper keeps its box
    else
        m_Height = minHeight();
    sm_UpdateSize = true;
    updateSize(layoutSize());
}

void VeItemText::updateYOffset()
{
    if (!m_Ctrl)
        return;
    const double device = mapToPixel(QPointF(0, m_Height), true).y() - mapToPixel(QPointF(0, 0), true).y();
    const double h = qMax(m_Height, device);
    const double layoutHeight = layoutSize().height();
    if (m_Ctrl->textWidth() > 0 && m_VAlign == Qt::AlignBottom)
        m_YOffset = h - layoutHeight;
    else if (m_Ctrl->textWidth() > 0 && m_VAlign == Qt::AlignTop)
        m_YOffset = 0;
    else
        m_YOffset = (h - layoutHeight) / 2;
}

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
    const bool built = createCtrl();
    painter->save();
    if (!styled || std::abs(effectiveRadius()) <= 1e-12) {
        const QRectF frame = transformRect();
        painter->setClipRect(QRectF(frame.x(), frame.y() - 1, frame.width(), frame.height() + 2), Qt::IntersectClip);
    } else {
        painter->setClipPath(path, Qt::IntersectClip);
    }
    updateYOffset();
    painter->translate(QPointF(TEXT_MARGIN, m_YOffset) + mapToPixel(QPointF(0, 0), true));
    QAbstractTextDocumentLayout::PaintContext context = m_Ctrl->getPaintContext(nullptr);
    QAbstractTextDocumentLayout *layout = m_Ctrl->document()->documentLayout();
    const bool edited = sm_ViewEdit && sm_ViewEdit->m_CurItem == this;
    if (edited || (sm_ChildOfGroup && !sm_Outline && !sm_LayerGray)) {
        // Without cursor and selection a text drawn once draws nothing but its glyphs.
        const bool plain = !edited && context.cursorPosition < 0 && context.selections.isEmpty();
        if (!plain || !drawKeptGlyphs(painter, context.palette.color(QPalette::Text))) {
            keepShapedGlyphs(m_Ctrl->document());
            layout->draw(painter, context);
        }
    } else {
        const QColor dimmed(60, 60, 60);
        painter->setPen(dimmed);
        painter->setBrush(Qt::NoBrush);
        context.palette.setColor(QPalette::Text, dimmed);
        keepShapedGlyphs(m_Ctrl->document());
        layout->draw(painter, context);
        layout->draw(painter, context);
    }
    painter->restore();
    if (built)
        deleteCtrl();
    if (hasPen())
        drawPath(painter, path, true, false);
    donePaint(painter);
}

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

void VeItemText::ensureVisibleRect(const QRectF &rect)
{
    if (hasFocus())
        ensureVisible(rect.translated(TEXT_MARGIN, m_YOffset), Ve::ITEM_VISIBLEMARGIN, Ve::ITEM_VISIBLEMARGIN);
}

// ---- the font view of the formatting ----

VeFont VeItemText::font() const
{
    return documentFont(!(sm_ViewEdit && sm_ViewEdit->m_CurItem == this));
}

VeFont VeItemText::characterFont(int index) const
{
    return characterFont(m_Ctrl->document(), index, fixedSize());
}

VeFont VeItemText::characterFont(QTextDocument *doc, int index, bool fixed) const
{
    QTextCharFormat format;
    QTextBlockFormat paragraph;
    formatsAt(doc, index, format, paragraph);
    return formatFont(doc, format, paragraph, fixed);
}

VeFont VeItemText::formatFont(const QTextDocument *doc, const QTextCharFormat &format,
                              const QTextBlockFormat &paragraph, bool fixed) const
{
    const QFont qfont = format.font().resolve(doc->defaultFont());
    VeFont font;
    font.setFamily(qfont.family());
    font.setPixelSize(qfont.pixelSize() > 0 ? float(qfont.pixelSize()) : float(qfont.pointSizeF() * 96 / 72));
    font.setForeground(Ve::colorFromBrush(format.foreground(), false));
    font.setBackground(Ve::colorFromBrush(format.background(), true));
    font.setBold(qfont.weight() > 50);
    font.setItalic(qfont.style() != QFont::StyleNormal);
    font.setUnderline(qfont.underline());
    font.setStrikeOut(qfont.strikeOut());
    const Qt::Alignment align = paragraph.alignment() & Qt::AlignHorizontal_Mask;
    font.setHAlign(align ? align : Qt::AlignLeft);
    font.setVAlign(Qt::Alignment(m_VAlign));
    font.setVerticalAlign(format.verticalAlignment());
    font.setFixedSize(fixed);
    return font;
}

VeFont VeItemText::documentFont(bool wholeDocument) const
{
    if (!m_Ctrl || m_Ctrl->document()->isEmpty()) {
        VeFont font = m_Font;
        font.setFixedSize(fixedSize());
        return font;
    }
    // The whole document's bounds without a cursor selecting it: moving a cursor asks the
    // layout for the line it stands on.
    int start = 0;
    int end = m_Ctrl->document()->characterCount() - 1;
    if (!wholeDocument) {
        const QTextCursor cursor = m_Ctrl->textCursor();
        start = qMin(cursor.anchor(), cursor.position());
        end = qMax(cursor.anchor(), cursor.position());
    }
    return rangeFont(m_Ctrl->document(), start, end, fixedSize());
}

VeFont VeItemText::rangeFont(QTextDocument *doc, int start, int end, bool fixed) const
{
    if (start == end)
        return characterFont(doc, start > 0 ? start - 1 : 0, fixed);
    QTextCharFormat format;
    QTextBlockFormat paragraph;
    formatsAt(doc, start, format, paragraph);
    VeFont font = formatFont(doc, format, paragraph, fixed);
    // Runs of characters share their formats, and combining a style twice changes nothing:
    // only a change of format asks for the style again.
    for (int i = start + 1; i < end; ++i) {
        QTextCharFormat next;
        QTextBlockFormat nextParagraph;
        formatsAt(doc, i, next, nextParagraph);
        if (next == format && nextParagraph.alignment() == paragraph.alignment())
            continue;
        format = next;
        paragraph = nextParagraph;
        font.combine(formatFont(doc, format, paragraph, fixed));
    }
    return font;
}

void VeItemText::setFont(const VeFont &font)
{
    if (!m_Ctrl)
        return;
    QTextDocument *doc = m_Ctrl->document();
    if (doc->isEmpty()) {
        if (sm_ViewEdit) {
            m_Font.modify(sm_ViewEdit->curFont());
            setDefaultFont(m_Font.font());
            setFixedSize(m_Font.fixedSize());
        }
        return;
    }
    mergeFont(font);
    setFixedSize(font.fixedSize());
    m_TextChanged = true;
}

void VeItemText::mergeFont(const VeFont &font)
{
    QTextDocument *doc = m_Ctrl->document();
    QTextCursor cursor = m_Ctrl->textCursor();
    if (!(sm_ViewEdit && sm_ViewEdit->m_CurItem == this)) {
        cursor = QTextCursor(doc);
        cursor.select(QTextCursor::Document);
    } else if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::WordUnderCursor);
        if (!cursor.hasSelection())
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        if (!cursor.hasSelection())
            cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    }
    mergeFont(cursor, font);
}

void VeItemText::mergeFont(QTextCursor &cursor, const VeFont &font)
{
    QTextCharFormat format;
    if (!font.family().isEmpty())
        format.setFontFamily(font.family());
    if (font.pixelSizeF() != 0)
        format.setProperty(QTextFormat::FontPixelSize, font.pixelSize());
    // A colour that differs within the selection is undefined and leaves every colour as it is.
    if (Ve::isValidColor(font.foreground()))
        format.setForeground(QBrush(font.foreground()));
    if (Ve::isValidColor(font.background()))
        format.setBackground(Ve::brushFromColor(font.background()));
    if (font.bold() == 1)
        format.setFontWeight(75);
    else if (font.bold() == 0)
        format.setFontWeight(QFont::Normal);
    if (font.italic() == 0 || font.italic() == 1)
        format.setFontItalic(font.italic() == 1);
    if (font.underline() == 0 || font.underline() == 1)
        format.setFontUnderline(font.underline() == 1);
    if (font.strikeOut() == 0 || font.strikeOut() == 1)
        format.setFontStrikeOut(font.strikeOut() == 1);
    if (font.verticalAlignValue() != VeFont::VERTICAL_ALIGN_UNDEF)
        format.setVerticalAlignment(font.verticalAlign());
    const Qt::Alignment hAlign = font.hAlign();
    const bool alignParagraph = !sm_UpdateFormat && hAlign != 0;
    if (!sm_UpdateFormat && font.vAlign() != 0)
        m_VAlign = int(font.vAlign());
    cursor.mergeCharFormat(format);
    if (alignParagraph) {
        Qt::Alignment current = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (!current)
            current = Qt::AlignLeft;
        if (current != hAlign) {
            QTextBlockFormat paragraph;
            paragraph.setAlignment(hAlign);
            cursor.mergeBlockFormat(paragraph);
        }
    }
}

// ---- commands ----

void VeItemText::pushAlone(VeCommand *command) const
{
    VeCommand *parent = VeCommand::sm_UndoParent;
    VeCommand::sm_UndoParent = nullptr;
    pushCommand(command);
    VeCommand::sm_UndoParent = parent;
}

void VeItemText::fontCommand(const VeFont &font)
{
    if (sm_ViewEdit && sm_ViewEdit->m_CurItem == this) {
        setFont(font);
        return;
    }
    pushCommand(new FontCommand(this, font));
    update();
}

void VeItemText::deleteCommand()
{
    if (sm_DeleteCommand) {
        TextCreateCommand *command = sm_DeleteCommand;
        sm_DeleteCommand = nullptr;
        pushCommand(command);
        return;
    }
    pushCommand(new TextCreateCommand(true, this));
}

void VeItemText::createCommand()
{
    createCtrl();
    pushCommand(new TextCreateCommand(false, this));
}

void VeItemText::swapText(double &width, double &height, double &textWidth, QString &html)
{
    if (sm_ViewEdit)
        prepareGeometryChange();
    std::swap(m_Width, width);
    std::swap(m_Height, height);
    const double oldTextWidth = this->textWidth();
    sm_UpdateSize = false;
    setTextWidth(textWidth);
    textWidth = oldTextWidth;
    const QString oldHtml = toHtml();
    setHtml(html);
    html = oldHtml;
    sm_UpdateSize = true;
    update();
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
        outline->snapOrigin(QPointF(0, 0), false);
        if (!parent)
            outline->setLayer(layerIndex);
        outline->setLayerZValue(z);
        outline->createCommand();
    }
    if (sm_ViewEdit)
        sm_ViewEdit->setModified();
    return true;
}

// ---- editing ----

bool VeItemText::inEditMode() const
{
    return sm_ViewEdit && sm_ViewEdit->m_CurItem == this;
}

void VeItemText::clearUndoRedo()
{
    if (m_Ctrl)
        m_Ctrl->document()->clearUndoRedoStacks();
    sm_InvalidUndoSteps.clear();
    sm_InvalidRedoSteps.clear();
}

void VeItemText::connectEditView(bool on)
{
    if (!m_Ctrl || !sm_ViewEdit)
        return;
    VeViewEdit *view = sm_ViewEdit;
    if (on) {
        connect(m_Ctrl, &QWidgetTextControl::modificationChanged, view, &VeViewEdit::modified);
        connect(m_Ctrl, &QWidgetTextControl::undoAvailable, view, &VeViewEdit::undoRedoChanged);
        connect(m_Ctrl, &QWidgetTextControl::redoAvailable, view, &VeViewEdit::undoRedoChanged);
        connect(m_Ctrl, &QWidgetTextControl::selectionChanged, view, &VeViewEdit::selectionChanged);
    } else {
        disconnect(m_Ctrl, &QWidgetTextControl::modificationChanged, view, &VeViewEdit::modified);
        disconnect(m_Ctrl, &QWidgetTextControl::undoAvailable, view, &VeViewEdit::undoRedoChanged);
        disconnect(m_Ctrl, &QWidgetTextControl::redoAvailable, view, &VeViewEdit::undoRedoChanged);
        disconnect(m_Ctrl, &QWidgetTextControl::selectionChanged, view, &VeViewEdit::selectionChanged);
    }
}

void VeItemText::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    VeViewEdit *view = sm_ViewEdit;
    const bool existing = page() != nullptr;
    if (existing) {
        VeItemRect::newInit(pos);
        createCtrl();
        if (sm_DeleteCommand && !sm_DeleteCommand->parentMacro())
            delete sm_DeleteCommand;
        VeCommand *macro = VeCommand::sm_UndoParent;
        VeCommand::sm_UndoParent = nullptr;
        sm_DeleteCommand = new TextCreateCommand(true, this);
        VeCommand::sm_UndoParent = macro;
        QTextDocument *doc = m_Ctrl->document();
        if (!doc->isEmpty()) {
            const QTextCharFormat first = characterAt(doc, 0).charFormat();
            // The first character's style, whole: a mixed text would leave fields undefined.
            m_Font = characterFont(0);
            if (doc->characterCount() == 2 && doc->characterAt(0) == QChar(0xA0)) {
                // The saved form of an empty text: typing continues in its format.
                m_Ctrl->clear();
                setDefaultFont(first.font().resolve(doc->defaultFont()));
            }
        }
    } else {
        m_Font.modify(view->curFont());
        VeItemRect::newInit(pos);
        createCtrl();
        updateSize(layoutSize());
        view->curFont().setFixedSize(0);
        m_Font.modify(view->curFont());
        setDefaultFont(m_Font.font());
    }
    clearUndoRedo();
    m_Ctrl->document()->setModified(false);
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    connectEditView(true);
    view->setEditMode(this);
    setFocus();
    if (existing) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setPos(mapFromScene(pos));
        press.setScenePos(pos);
        press.setScreenPos(view->mapToGlobal(view->mapFromScene(pos)));
        mousePressEvent(&press);
    }
}

bool VeItemText::newDone()
{
    if (!sm_ViewEdit)
        return false;
    sm_ViewEdit->setEditMode(nullptr);
    connectEditView(false);
    clearFocus();
    if (m_Ctrl) {
        QTextCursor cursor = m_Ctrl->textCursor();
        cursor.clearSelection();
        m_Ctrl->setTextCursor(cursor);
    }
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    clearUndoRedo();
    if (sm_DeleteCommand && m_Ctrl && m_Ctrl->document()->isModified()) {
        pushAlone(new TextChangeCommand(this, sm_DeleteCommand));
        if (!sm_DeleteCommand->parentMacro())
            delete sm_DeleteCommand;
        sm_DeleteCommand = nullptr;
    }
    const double height = m_Height;
    if (!VeItem::newDone())
        return false;
    if (sm_DeleteCommand && !sm_DeleteCommand->parentMacro())
        delete sm_DeleteCommand;
    sm_DeleteCommand = nullptr;
    m_MinHeight = height;
    return true;
}

void VeItemText::undo()
{
    if (!m_Ctrl)
        return;
    prepareGeometryChange();
    update();
    QTextDocument *doc = m_Ctrl->document();
    while (sm_InvalidUndoSteps.contains(doc->availableUndoSteps())) {
        sm_InvalidUndoSteps.removeAll(doc->availableUndoSteps());
        m_Ctrl->undo();
        sm_InvalidRedoSteps << doc->availableRedoSteps();
    }
    m_Ctrl->undo();
    updateSize(layoutSize());
    update();
}

void VeItemText::redo()
{
    if (!m_Ctrl)
        return;
    prepareGeometryChange();
    update();
    QTextDocument *doc = m_Ctrl->document();
    m_Ctrl->redo();
    while (sm_InvalidRedoSteps.contains(doc->availableRedoSteps())) {
        sm_InvalidRedoSteps.removeAll(doc->availableRedoSteps());
        m_Ctrl->redo();
        sm_InvalidUndoSteps << doc->availableUndoSteps();
    }
    updateSize(layoutSize());
    update();
}

bool VeItemText::canUndo()
{
    return m_Ctrl && m_Ctrl->document()->isUndoAvailable();
}

bool VeItemText::canRedo()
{
    return m_Ctrl && m_Ctrl->document()->isRedoAvailable();
}

QString VeItemText::undoText()
{
    return QCoreApplication::translate("VeItemText", "Text editieren");
}

QString VeItemText::redoText()
{
    return QCoreApplication::translate("VeItemText", "Text editieren");
}

bool VeItemText::hasSelection()
{
    return m_Ctrl && m_Ctrl->textCursor().hasSelection();
}

void VeItemText::selectAll()
{
    if (m_Ctrl)
        m_Ctrl->selectAll();
}

void VeItemText::clearSelection()
{
    if (!m_Ctrl)
        return;
    QTextCursor cursor = m_Ctrl->textCursor();
    cursor.clearSelection();
    m_Ctrl->setTextCursor(cursor);
}

void VeItemText::copy()
{
    if (m_Ctrl)
        m_Ctrl->copy();
}

void VeItemText::paste()
{
    if (!m_Ctrl)
        return;
    prepareGeometryChange();
    update();
    m_Ctrl->paste();
    updateSize(layoutSize());
    update();
}

void VeItemText::cut()
{
    if (!m_Ctrl)
        return;
    prepareGeometryChange();
    update();
    m_Ctrl->cut();
    updateSize(layoutSize());
    update();
}

bool VeItemText::insertChar(QChar ch)
{
    if (!sm_ViewEdit || !m_Ctrl)
        return false;
    prepareGeometryChange();
    QTextCursor cursor = m_Ctrl->textCursor();
    sm_UpdateFormat = cursor.position() == 0;
    if (cursor.hasSelection()) {
        cursor.insertText(QString(ch));
        cursor.movePosition(QTextCursor::Left);
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    } else {
        cursor.insertText(QString(ch));
    }
    m_Ctrl->setTextCursor(cursor);
    updateSize(layoutSize());
    update();
    setModified();
    return true;
}

QChar VeItemText::currentChar() const
{
    if (!m_Ctrl)
        return QChar(0);
    QTextCursor cursor = m_Ctrl->textCursor();
    if (!cursor.hasSelection())
        cursor.movePosition(cursor.position() > 0 ? QTextCursor::Left : QTextCursor::Right, QTextCursor::KeepAnchor);
    const QString selected = cursor.selectedText();
    return selected.isEmpty() ? QChar(0) : selected.at(0);
}

void VeItemText::currentFormatChanged()
{
    if (!sm_ViewEdit || !m_Ctrl)
        return;
    if (sm_UpdateFormat) {
        setFont(sm_ViewEdit->curFont());
        sm_UpdateFormat = false;
    }
    sm_ViewEdit->updateStyle(false);
}

// ---- events ----

void VeItemText::keyPressEvent(QKeyEvent *event)
{
    if (!sm_ViewEdit || !m_Ctrl)
        return;
    sm_TestFixed = true;
    sm_UpdateFormat = m_Ctrl->document()->isEmpty();
    const VeFont current = sm_ViewEdit->curFont();
    m_Ctrl->processEvent(event, QPointF(-TEXT_MARGIN, -m_YOffset), sm_ViewEdit);
    if (m_Ctrl->document()->isEmpty()) {
        m_Font = current;
        setDefaultFont(current.font());
        sm_ViewEdit->updateStyle(false);
    }
    setModified();
    sm_TestFixed = false;
}

void VeItemText::forwardMouse(QGraphicsSceneMouseEvent *event)
{
    if (m_Ctrl)
        m_Ctrl->processEvent(event, QPointF(-TEXT_MARGIN, -m_YOffset), sm_ViewEdit);
}

void VeItemText::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    forwardMouse(event);
}

void VeItemText::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    forwardMouse(event);
}

void VeItemText::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    forwardMouse(event);
}

void VeItemText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    forwardMouse(event);
}

void VeItemText::focusInEvent(QFocusEvent *event)
{
    if (!sm_ViewEdit || !m_Ctrl)
        return;
    m_Ctrl->processEvent(event, QPointF(), sm_ViewEdit);
    sm_ViewEdit->m_CurItem = this;
    update();
}

void VeItemText::focusOutEvent(QFocusEvent *event)
{
    if (!m_Ctrl)
        return;
    m_Ctrl->processEvent(event, QPointF(), sm_ViewEdit);
    update();
}
