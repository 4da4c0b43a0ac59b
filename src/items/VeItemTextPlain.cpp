// Plain texts built without an editor: an item that nobody sees needs the editor only for
// what it leaves behind when it is released, and building and tearing down an editor costs
// many times what the layout does.

#include "items/VeItemText.h"

#include "items/VeTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPointer>
#include <QTextCursor>

#include <cstring>

namespace {

// One document lays out every text built here, one after the other: making a document with
// its layout and tearing both down costs more than laying out a short text. Each text finds
// it set up as a new one: no page size (so no layout before the width is set) and the
// default font of a new document; its plain text then replaces whatever was there. Given
// too: the format with which a new document's cursor inserts.
VeTextDocument &layoutDocument(QTextCharFormat &insertion)
{
    static QPointer<VeTextDocument> doc;
    static QTextCharFormat freshInsertion;
    if (!doc) {
        doc = new VeTextDocument(QCoreApplication::instance());
        freshInsertion = QTextCursor(doc).charFormat();
        doc->setUseDesignMetrics(true);
        doc->setDocumentMargin(0);
        doc->setUndoRedoEnabled(false);
    }
    doc->setPageSize(QSizeF(0, 0));
    // A new document takes the application's font of the moment.
    doc->setDefaultFont(QFont());
    insertion = freshInsertion;
    return *doc;
}

// A line of characters that the HTML export writes as they stand (no markup, no spaces, no
// breaks): texts of one style then differ in their HTML by the text alone.
bool isVerbatim(const QString &text)
{
    static const char marks[] = "-._,:;/()+=#%*!?";
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool letterOrDigit = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!letterOrDigit && (u == 0 || u > 127 || !std::strchr(marks, char(u))))
            return false;
    }
    return !text.isEmpty();
}

// The HTML and the style that the last verbatim text left, for the next one of the same style:
// the export of a rich text costs more than its layout.
struct StyleTemplate {
    bool valid = false;
    VeFont font;
    bool restyled = false;
    VeFont restyle;
    QFont application;
    QString before; // the HTML up to the text
    QString after;  // the HTML after it
    VeFont itemFont;

    bool sameStyle(const VeFont &f, const VeFont *r) const
    {
        const auto same = [](const VeFont &a, const VeFont &b) { return a == b && a.pixelSizeF() == b.pixelSizeF(); };
        return valid && same(font, f) && restyled == (r != nullptr) && (!r || same(restyle, *r))
               && application == QFont();
    }

    void keep(const VeFont &f, const VeFont *r, const QString &text, const QString &html, const VeFont &style)
    {
        valid = false;
        const int at = html.lastIndexOf(text);
        if (at <= 0 || html.at(at - 1) != QLatin1Char('>') || !html.midRef(at + text.size()).startsWith(QLatin1Char('<')))
            return;
        valid = true;
        font = f;
        restyled = r != nullptr;
        restyle = r ? *r : VeFont();
        application = QFont();
        before = html.left(at);
        after = html.mid(at + text.size());
        itemFont = style;
    }
};

} // namespace

VeItemText *VeItemText::fromPlainText(const QString &text, const VeFont &font, const VeFont *restyle, QSizeF *laidOut)
{
    // What the editor alone can do (an empty text takes the edit view's style, a box fixed from
    // the start, a box that gives up its fixed width, truncating while typing) goes through it.
    const bool editorOnly = text.isEmpty() || text.endsWith(QLatin1String("</html>")) || font.fixedSize() != 0
                            || (restyle && restyle->fixedSize() != 0 && restyle->fixedSize() != 1) || sm_TestFixed;
    if (editorOnly) {
        auto *item = new VeItemText(text, &font);
        if (laidOut)
            *laidOut = QSizeF(item->m_Width, item->m_Height);
        if (restyle)
            item->setFont(*restyle);
        item->deleteCtrl();
        return item;
    }
    auto *item = new VeItemText(0);
    item->m_Font = font;
    QTextCharFormat insertion;
    VeTextDocument &doc = layoutDocument(insertion);
    doc.setPlainText(text);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.setCharFormat(insertion);
    item->mergeFont(all, font);
    doc.setTextWidth(item->m_TextWidth);
    item->fitFrame(doc.size(), true);
    item->m_MinHeight = item->m_Height;
    if (laidOut)
        *laidOut = QSizeF(item->m_Width, item->m_Height);
    if (restyle) {
        // The editor's size signal, as it reaches the item from here on.
        const auto follow = [item, &doc](const QSizeF &laid) {
            if (sm_UpdateSize)
                item->fitFrame(laid, doc.textWidth() < 0);
        };
        const QMetaObject::Connection sized =
            QObject::connect(doc.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, follow);
        QTextCursor whole(&doc);
        whole.select(QTextCursor::Document);
        item->mergeFont(whole, *restyle);
        if (restyle->fixedSize() == 1 && doc.textWidth() < 0) {
            follow(doc.size());
            doc.setTextWidth(doc.size().width() + 0.1);
        }
        QObject::disconnect(sized);
    }
    // What the editor leaves on release: a text is never empty here.
    item->m_TextWidth = doc.textWidth();
    static StyleTemplate last;
    const bool verbatim = isVerbatim(text) && !sm_UpdateFormat;
    if (verbatim && last.sameStyle(font, restyle)) {
        item->m_Font = last.itemFont;
        item->m_Text = last.before + text + last.after;
    } else {
        item->m_Font = item->rangeFont(&doc, 0, doc.characterCount() - 1, doc.textWidth() >= 0);
        item->m_Text = item->documentHtml(&doc, false);
        if (verbatim)
            last.keep(font, restyle, text, item->m_Text, item->m_Font);
    }
    item->m_TextChanged = false;
    return item;
}
