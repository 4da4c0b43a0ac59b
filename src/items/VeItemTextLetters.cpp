// Texts into PDF files: PDF readers find the words of a text by its glyphs, and a ligature
// glyph ("fi", "fl") reads as one character, so that searching for "fluss" missed
// "Durchfluss". The text goes in as single letters.

#include "items/VeItemText.h"

#include "items/VeTextControl.h"
#include "items/VeTextDocument.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>

namespace {

// What QTextDocument::clone copies, into a document of ours, which fetches no resources
// from outside the text.
void copyDocument(const QTextDocument &source, VeTextDocument &copy)
{
    copy.setUseDesignMetrics(source.useDesignMetrics());
    copy.setDefaultFont(source.defaultFont());
    copy.setDefaultTextOption(source.defaultTextOption());
    copy.setDefaultStyleSheet(source.defaultStyleSheet());
    copy.setIndentWidth(source.indentWidth());
    copy.setPageSize(source.pageSize());
    QTextCursor(&copy).insertFragment(QTextDocumentFragment(&source));
    copy.rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
}

} // namespace

bool VeItemText::drawPlainLetters(QPainter *painter, const QAbstractTextDocumentLayout::PaintContext &context) const
{
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf || !m_Ctrl)
        return false;
    // A copy, so that the drawing's own layout stays as it is. Any letter spacing set makes
    // the shaping leave out ligatures; a percentage of 100 spaces the letters as before.
    VeTextDocument letters;
    copyDocument(*m_Ctrl->document(), letters);
    QTextCursor all(&letters);
    all.select(QTextCursor::Document);
    QTextCharFormat spacing;
    spacing.setFontLetterSpacingType(QFont::PercentageSpacing);
    spacing.setFontLetterSpacing(100.0);
    all.mergeCharFormat(spacing);
    letters.documentLayout()->draw(painter, context);
    return true;
}
