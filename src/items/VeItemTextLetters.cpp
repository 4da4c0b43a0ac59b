// Texts into PDF files: PDF readers find the words of a text by its glyphs, and a ligature
// glyph ("fi", "fl") reads as one character, so that searching for "fluss" missed
// "Durchfluss". The text goes in as single letters.

#include "items/VeItemText.h"

#include "items/VeTextControl.h"
#include "items/VeTextDocument.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextCursor>

bool VeItemText::drawPlainLetters(QPainter *painter, const QAbstractTextDocumentLayout::PaintContext &context,
                                  const QTextDocument &shown) const
{
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf)
        return false;
    // A copy, so that the drawing's own layout stays as it is. Any letter spacing set makes
    // the shaping leave out ligatures; a percentage of 100 spaces the letters as before.
    VeTextDocument letters;
    letters.copyFrom(shown);
    QTextCursor all(&letters);
    all.select(QTextCursor::Document);
    QTextCharFormat spacing;
    spacing.setFontLetterSpacingType(QFont::PercentageSpacing);
    spacing.setFontLetterSpacing(100.0);
    all.mergeCharFormat(spacing);
    letters.documentLayout()->draw(painter, context);
    return true;
}
