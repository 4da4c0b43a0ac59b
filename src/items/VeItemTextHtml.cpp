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

} // namespace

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

// ---- length ----

namespace {

// The position of the ";" that ends the entity beginning at the "&", else the "&" itself.
int entityEnd(const QString &html, int at)
{
    constexpr int ENTITY_MAX = 32;
    for (int i = at + 1; i < html.size() && i <= at + ENTITY_MAX; ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char(';'))
            return i > at + 1 ? i : at;
        if (!c.isLetterOrNumber() && c != QLatin1Char('#'))
            return at;
    }
    return at;
}

} // namespace

QString VeItemText::withinLength(const QString &html, int limit, bool *cut)
{
    // Characters outside tags, an entity as one: what the layout has to place.
    int characters = 0;
    bool inTag = false;
    for (int i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (inTag) {
            inTag = c != QLatin1Char('>');
            continue;
        }
        if (c == QLatin1Char('<')) {
            inTag = true;
            continue;
        }
        if (++characters > limit) {
            *cut = true;
            // The open elements end with the document: what ends in "</html>" is read as HTML.
            if (html.endsWith(QLatin1String("</html>")))
                return html.left(i) + QStringLiteral("</body></html>");
            return html.left(i);
        }
        // An entity ("&amp;", "&#228;") is one character.
        if (c == QLatin1Char('&')) {
            const int end = entityEnd(html, i);
            if (end > i)
                i = end;
        }
    }
    *cut = false;
    return html;
}

QString VeItemText::cutPasteMessage()
{
    return QCoreApplication::translate("VeItemText", "Der Text ist länger als %1 Zeichen; eingefügt wurden nur die "
                                                     "ersten %1.")
        .arg(TEXT_LENGTH_MAX);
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
        bool cut = false;
        QString text = withinLength(reader.readCDATA(), TEXT_READ_MAX, &cut);
        if (cut)
            reader.noteCutText();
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
