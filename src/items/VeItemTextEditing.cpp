/*
 * Reads and changes the style of a text item and runs its editing session on the text control
 * m_Ctrl. Reading walks the document's formats and combines them into one VeFont; writing merges
 * back only the fields that are defined. newInit() opens a session with empty undo stacks and an
 * unmodified document, and newDone() closes it and pushes a single TextChangeCommand if the
 * document was modified. In between, editViewCurItem() decides whether style calls mean the
 * selection or the whole text. Typing and insertChar() set sm_UpdateFormat, which
 * currentFormatChanged() uses up to apply the view's font.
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
#include "widgets/TaWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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

// The character at the index and the alignment of its paragraph.
QTextCursor characterAt(QTextDocument *doc, int index)
{
    QTextCursor cursor(doc);
    // A cursor reports the format of the character before it, hence index + 1. characterCount()
    // includes the closing paragraph separator, so the last valid position is one less; in an
    // empty document that is 0.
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
    // In "a", an empty paragraph and "b", index 1 gives position 2, the start of the empty
    // paragraph. Its length is 1, so at stays 1, the end of the first paragraph, and the format
    // comes from the empty paragraph's block. Were that paragraph not empty, at would be 2, its
    // first character.
    const QTextBlock owner = doc->findBlock(at);
    if (at == owner.position() + owner.length() - 1) {
        // A paragraph end carries the format of the paragraph that follows.
        chars = owner.next().charFormat();
        // A cursor's charFormat() drops this link to a text object as well; left in, equal styles
        // could compare as different in rangeFont().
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
    // Reached only when no fragment covers the position; the slower cursor then answers.
    chars = characterAt(doc, index).charFormat();
}

} // namespace

// ---- the font view of the formatting ----

VeFont VeItemText::font() const
{
    // While this item is the view's current one the font is that of the selection, otherwise that
    // of the whole text.
    return documentFont(!(editViewCurItem() == this));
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
    // Attributes the format leaves unset are filled in from the document's default font.
    const QFont qfont = format.font().resolve(doc->defaultFont());
    VeFont font;
    font.setFamily(qfont.family());
    // pixelSize() is -1 for a font set in points, which are then converted at 96 dpi: 12 pt
    // becomes 16 px.
    font.setPixelSize(qfont.pixelSize() > 0 ? float(qfont.pixelSize()) : float(qfont.pointSizeF() * 96 / 72));
    font.setForeground(Ve::colorFromBrush(format.foreground(), false));
    font.setBackground(Ve::colorFromBrush(format.background(), true));
    // On Qt 5's weight scale normal is 50 and bold 75, so the weights in between, such as 63 for
    // demi-bold, count as bold too.
    font.setBold(qfont.weight() > 50);
    font.setItalic(qfont.style() != QFont::StyleNormal);
    font.setUnderline(qfont.underline());
    font.setStrikeOut(qfont.strikeOut());
    const Qt::Alignment align = paragraph.alignment() & Qt::AlignHorizontal_Mask;
    font.setHAlign(align ? align : Qt::AlignLeft);
    // Vertical alignment belongs to the item and not to its paragraphs, so it is the same for
    // every character.
    font.setVAlign(Qt::Alignment(m_VAlign));
    font.setVerticalAlign(format.verticalAlignment());
    font.setFixedSize(fixed);
    return font;
}

VeFont VeItemText::documentFont(bool wholeDocument) const
{
    // Without characters there is no format to read, so the style kept in m_Font answers, with the
    // fixed size taken from the item.
    if (!m_Ctrl || m_Ctrl->document()->isEmpty()) {
        VeFont font = m_Font;
        font.setFixedSize(fixedSize());
        return font;
    }
    // The whole document's bounds without a cursor selecting it: moving a cursor asks the
    // layout for the line it stands on.
    int start = 0;
    // The closing paragraph separator is left out: "abc" has a character count of 4 and ends at 3.
    int end = m_Ctrl->document()->characterCount() - 1;
    if (!wholeDocument) {
        const QTextCursor cursor = m_Ctrl->textCursor();
        // The anchor lies behind the position when the selection was made backwards.
        start = qMin(cursor.anchor(), cursor.position());
        end = qMax(cursor.anchor(), cursor.position());
    }
    return rangeFont(m_Ctrl->document(), start, end, fixedSize());
}

VeFont VeItemText::rangeFont(QTextDocument *doc, int start, int end, bool fixed) const
{
    // A bare caret shows the style of the character before it: at 5 it reads character 4, at 0 the
    // first one.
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
        // Of the paragraph only the alignment is compared, as formatFont() reads nothing else from
        // it.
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
    // An empty text has no characters to carry a format, so the style goes into m_Font, which
    // documentFont() reports, and into the default font, which typing starts from.
    if (doc->isEmpty()) {
        if (sm_ViewEdit) {
            m_Font.modify(editViewFont());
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
    // This is a copy: widening its selection below leaves the user's caret and selection as they
    // are.
    QTextCursor cursor = m_Ctrl->textCursor();
    if (!(editViewCurItem() == this)) {
        cursor = QTextCursor(doc);
        cursor.select(QTextCursor::Document);
    } else if (!cursor.hasSelection()) {
        // Without a selection the style goes to the word at the caret. Where there is none, the
        // character to the left is taken, and at the start of the text the one to the right.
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
    // Only fields with a definite value enter the format. Merging keeps the properties missing
    // from it, so a mixed selection stays mixed in the fields the font leaves undefined.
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
    // The style flags hold 0 or 1 when definite; another value sets nothing.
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
    // While sm_UpdateFormat is set, the font is only being passed on to freshly typed characters,
    // and both alignments stay as they are.
    const bool alignParagraph = !sm_UpdateFormat && hAlign != 0;
    if (!sm_UpdateFormat && font.vAlign() != 0)
        m_VAlign = int(font.vAlign());
    cursor.mergeCharFormat(format);
    if (alignParagraph) {
        Qt::Alignment current = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // A paragraph without a horizontal alignment counts as left-aligned, as in formatFont().
        if (!current)
            current = Qt::AlignLeft;
        if (current != hAlign) {
            QTextBlockFormat paragraph;
            paragraph.setAlignment(hAlign);
            cursor.mergeBlockFormat(paragraph);
        }
    }
}

// ---- editing ----

bool VeItemText::inEditMode() const
{
    return editViewCurItem() == this;
}

void VeItemText::clearUndoRedo()
{
    if (m_Ctrl)
        m_Ctrl->document()->clearUndoRedoStacks();
    // Both lists hold step counts of the document's stacks and mean nothing once those are
    // cleared.
    sm_InvalidUndoSteps.clear();
    sm_InvalidRedoSteps.clear();
}

void VeItemText::connectEditView(bool on)
{
    VeItem::connectEditView(m_Ctrl, on);
}

void VeItemText::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    // An item already on a page is an existing text being reopened; without a page it is a new
    // one.
    const bool existing = page() != nullptr;
    if (existing) {
        VeItemRect::newInit(pos);
        createCtrl();
        if (sm_DeleteCommand && !sm_DeleteCommand->parentMacro())
            delete sm_DeleteCommand;
        // sm_UndoParent is null only while the command is built; a macro that is open is put back
        // right after.
        VeCommand *macro = VeCommand::sm_UndoParent;
        VeCommand::sm_UndoParent = nullptr;
        sm_DeleteCommand = new TextCreateCommand(true, this);
        VeCommand::sm_UndoParent = macro;
        QTextDocument *doc = m_Ctrl->document();
        if (!doc->isEmpty()) {
            // Read before clear() below removes the character that carries the format.
            const QTextCharFormat first = characterAt(doc, 0).charFormat();
            // The first character's style, whole: a mixed text would leave fields undefined.
            m_Font = characterFont(0);
            // The count of 2 is the no-break space plus the closing paragraph separator.
            if (doc->characterCount() == 2 && doc->characterAt(0) == QChar(0xA0)) {
                // The saved form of an empty text: typing continues in its format.
                m_Ctrl->clear();
                setDefaultFont(first.font().resolve(doc->defaultFont()));
            }
        }
    } else {
        m_Font.modify(editViewFont());
        VeItemRect::newInit(pos);
        createCtrl();
        updateSize(layoutSize());
        setEditViewFontFixedSize(0);
        // The view's font is read a second time because its fixed size has been reset since the
        // first reading.
        m_Font.modify(editViewFont());
        setDefaultFont(m_Font.font());
    }
    // Filling the document is not an edit: undo must not reach behind the start of the session,
    // and newDone() relies on the modified flag to tell whether the user changed something.
    clearUndoRedo();
    m_Ctrl->document()->setModified(false);
    // Qt ignores setFocus() on an item that is not focusable, so the flag comes first.
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    connectEditView(true);
    setEditViewEditMode(this);
    setFocus();
    if (existing) {
        // A made-up left press at the click position puts the caret where the user clicked to open
        // the text.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setPos(mapFromScene(pos));
        press.setScenePos(pos);
        press.setScreenPos(editViewScreenPos(pos));
        mousePressEvent(&press);
    }
}

bool VeItemText::newDone()
{
    if (!sm_ViewEdit)
        return false;
    setEditViewEditMode(nullptr);
    connectEditView(false);
    clearFocus();
    if (m_Ctrl) {
        QTextCursor cursor = m_Ctrl->textCursor();
        cursor.clearSelection();
        m_Ctrl->setTextCursor(cursor);
    }
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    // The single steps end with the session; from here the whole edit is undone as one command.
    clearUndoRedo();
    if (sm_DeleteCommand && m_Ctrl && m_Ctrl->document()->isModified()) {
        pushAlone(new TextChangeCommand(this, sm_DeleteCommand));
        // A command that has a parent macro is left to that macro and must not be deleted here.
        if (!sm_DeleteCommand->parentMacro())
            delete sm_DeleteCommand;
        sm_DeleteCommand = nullptr;
    }
    // Read before VeItem::newDone() runs; it becomes the minimum height only if that call
    // succeeds.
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
    // The scene must hear of the change before the bounds move, or its index keeps the old ones.
    // The two update() calls repaint the area before and after the change.
    prepareGeometryChange();
    update();
    QTextDocument *doc = m_Ctrl->document();
    // Steps listed as invalid are undone along with the next real one. With 3 listed and 3 steps
    // available, the loop undoes one, notes the redo count, say 1, and the call after it undoes
    // the user's own step.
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
    // The mirror image of undo(): the real step comes first, then the noted ones that belong to
    // it. Continuing the example there, the redo count is back at 1, so one more step is redone
    // and 3 is listed for undo again.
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
    // textCursor() returns a copy, so the change takes effect only when it is set back.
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
    // What the text may still take: beyond it, the clipboard's text goes in cut, as plain text.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    // A text already beyond the limit would give a negative number, and left() with a negative
    // count returns the whole string; hence the lower bound of 0.
    const int room = qMax(0, TEXT_LENGTH_MAX - (m_Ctrl->document()->characterCount() - 1));
    if (data && data->text().size() > room) {
        QTextCursor cursor = m_Ctrl->textCursor();
        cursor.insertText(data->text().left(room));
        m_Ctrl->setTextCursor(cursor);
        Ta::Widgets::warning(editViewWidget(), cutPasteMessage());
    } else {
        m_Ctrl->paste();
    }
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
    // At the start of the text there is no character before the caret to take a style from, so
    // currentFormatChanged() is asked to apply the view's font.
    sm_UpdateFormat = cursor.position() == 0;
    if (cursor.hasSelection()) {
        cursor.insertText(QString(ch));
        // The new character is selected in place of the old selection, so a further call replaces
        // it instead of adding another.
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
    // Without a selection the character before the caret is meant, at the start of the text the
    // one after it. An empty text gives QChar(0), and a paragraph break comes back as U+2029.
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
        setFont(editViewFont());
        // Cleared only after setFont(), because mergeFont() reads the flag to leave the alignments
        // alone.
        sm_UpdateFormat = false;
    }
    editViewUpdateStyle(false);
}

// ---- events ----

void VeItemText::keyPressEvent(QKeyEvent *event)
{
    if (!sm_ViewEdit || !m_Ctrl)
        return;
    sm_TestFixed = true;
    // The first character typed into an empty text is to take the view's font.
    sm_UpdateFormat = m_Ctrl->document()->isEmpty();
    // Taken before the key is handled: if the key deletes the last character, this style is kept
    // for what is typed next.
    const VeFont current = editViewFont();
    m_Ctrl->processEvent(event, QPointF(-TEXT_MARGIN, -m_YOffset), editViewWidget());
    if (m_Ctrl->document()->isEmpty()) {
        m_Font = current;
        setDefaultFont(current.font());
        editViewUpdateStyle(false);
    }
    setModified();
    sm_TestFixed = false;
}

void VeItemText::forwardMouse(QGraphicsSceneMouseEvent *event)
{
    // The document's origin lies at (TEXT_MARGIN, m_YOffset) within the item, so the negative
    // offset turns item positions into document positions.
    if (m_Ctrl)
        m_Ctrl->processEvent(event, QPointF(-TEXT_MARGIN, -m_YOffset), editViewWidget());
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
    m_Ctrl->processEvent(event, QPointF(), editViewWidget());
    // Makes this the current item, so that font() and mergeFont() turn from the whole text to the
    // selection.
    setEditViewCurItem(this);
    update();
}

void VeItemText::focusOutEvent(QFocusEvent *event)
{
    if (!m_Ctrl)
        return;
    m_Ctrl->processEvent(event, QPointF(), editViewWidget());
    update();
}
