/*
 * Keeps a rich text and its frame in step while the text moves between a stored string and a live
 * editor. createCtrl builds the editor from the string and deleteCtrl writes HTML, text width and
 * font back, so the text lives in one of the two at a time. Layout changes arrive as signals at
 * updateSize, which fits the frame to the text or, for a fixed box under test, trims the text to
 * the frame. Steps whose frame the layout must not overwrite switch off the static sm_UpdateSize
 * meanwhile. Undoable changes go out as commands, and swapText exchanges the whole state for them.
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
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QtWidgets/private/qwidgettextcontrol_p.h>

#include <cmath>

// One switch for all texts. While it is false, updateSize still drops the cached layout size but
// leaves frame and text alone. Whoever clears it has to set it again.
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
    // The editor is built here because only a layout gives the frame its size; the height found
    // becomes the minimum height.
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
    // Signals sent while the editor is being destroyed must not reach slots of an item that is
    // already half gone.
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
    // False means that an editor was there already, so callers may ask for one without checking
    // first.
    if (m_Ctrl)
        return false;
    // The unfinished layouts on the way would otherwise resize a frame that was loaded or set
    // before.
    sm_UpdateSize = false;
    sm_InCreateCtrlFlag = true;
    auto *doc = new VeTextDocument;
    // A document without a page size does no layout: the text and its formats go in first and
    // the width, set last, lays it out once.
    doc->setPageSize(QSizeF(0, 0));
    m_Ctrl = new VeTextControl(doc, this);
    // The document is owned by the editor and goes with it in deleteCtrl.
    doc->setParent(m_Ctrl);
    // Unstyled text is ink on the page's white paper, whatever colours the desktop has.
    QPalette paper = m_Ctrl->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        paper.setColor(group, QPalette::Text, Qt::black);
    m_Ctrl->setPalette(paper);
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
    // Only a closing html tag as the very last characters marks HTML; even a line break after it
    // makes the text plain. Plain text takes its style from m_Font, HTML brings its own.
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
        // Makes deleteCtrl read the font back from the document instead of keeping m_Font as it
        // is.
        m_TextChanged = true;
    }
    m_Text.clear();
    connect(m_Ctrl, &QWidgetTextControl::updateRequest, this, &VeItemText::updateRect);
    connect(m_Ctrl, &QWidgetTextControl::documentSizeChanged, this, &VeItemText::updateSize);
    connect(m_Ctrl, &QWidgetTextControl::visibilityRequest, this, &VeItemText::ensureVisibleRect);
    connect(m_Ctrl, &QWidgetTextControl::cursorPositionChanged, this, &VeItemText::currentFormatChanged);
    sm_UpdateSize = true;
    // The size signal was connected after the layout was done, so the first fit is made by hand. A
    // box with a fixed text width and a known frame keeps that frame.
    if (m_TextWidth < 0 || m_Width <= 0 || m_Height <= 0)
        updateSize(layoutSize());
    sm_InCreateCtrlFlag = false;
    return true;
}

// Everything worth keeping is read before the editor is deleted: the text width, the font and the
// HTML. The filled-in field copy goes first, as it was made from this editor's document.
void VeItemText::deleteCtrl()
{
    if (!m_Ctrl)
        return;
    forgetFields();
    m_Ctrl->blockSignals(true);
    QTextCursor cursor = m_Ctrl->textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        m_Ctrl->setTextCursor(cursor);
    }
    m_TextWidth = m_Ctrl->textWidth();
    QString html;
    // An empty document has no characters to take a font from, so the edit view's font is used
    // instead.
    if (m_Ctrl->document()->isEmpty()) {
        html = toHtml();
        if (sm_ViewEdit)
            m_Font.modify(editViewFont());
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

// The flag is set only when the editor was built for this call, so releaseDocument leaves an
// editor that was there before. It is shared by all texts and does not say which one it means:
// release this item before asking another for its document.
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
    // Dropped before the width is set, so that anything the new layout triggers measures afresh.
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

// Without an editor this is false, even if the stored m_TextWidth holds a fixed width.
bool VeItemText::fixedSize() const
{
    return m_Ctrl && m_Ctrl->textWidth() >= 0;
}

bool VeItemText::isEmpty() const
{
    return m_Ctrl ? m_Ctrl->document()->isEmpty() : m_Text.isEmpty();
}

// ---- validity, page and shapes ----

bool VeItemText::isValid() const
{
    // A visible frame counts even around no text, and so does an empty fixed-width box while it
    // has an editor. Without one only the stored string decides.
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
        editViewSelectionResized();
}

// Text laid out 50 by 14 gives a following box of 54 by 14. A fixed box with a minimum height of
// 30 stays 30 high for that text and grows to 44 once the text needs 44.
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
    // Two units of tolerance: a box 40 high accepts a layout of up to 42.
    const double limit = m_Height + 2;
    if (size.height() <= limit)
        return;
    // The key that overflowed the box is taken back at once, with as much before the cursor
    // as needed; undo passes over these steps.
    sm_UpdateSize = false;
    QTextDocument *doc = m_Ctrl->document();
    sm_InvalidUndoSteps << doc->availableUndoSteps();
    // Each removal signals a new size. With the switch off, updateSize does not come back here but
    // still forgets the cached size, so every turn compares the current layout. At the start of
    // the text characters go from the right, and an empty document ends the loop.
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
    // Needed a second time, since createCtrl sets the switch back on when it builds an editor.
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
    // The frame is what the drag made it, and the text width follows: a frame 104 wide wraps at
    // 100.
    setCtrlTextWidth(m_Width - 2 * TEXT_MARGIN);
    sm_UpdateSize = true;
    return true;
}

void VeItemText::moveNodesDone()
{
    if (!sm_ViewEdit)
        return;
    VeItemRoundRect::moveNodesDone();
    // The dragged height becomes the least that fitFrame keeps, so a box does not shrink back to a
    // short text.
    m_MinHeight = m_Height;
}

void VeItemText::setFixedSize(int mode)
{
    // Any mode but 0 and 1 means no change.
    if ((mode != 0 && mode != 1) || !m_Ctrl || mode == int(fixedSize()))
        return;
    if (mode == 1) {
        updateSize(layoutSize());
        // The extra tenth lets the longest line, which is exactly as wide as the layout, still fit
        // without wrapping.
        setCtrlTextWidth(layoutSize().width() + 0.1);
        return;
    }
    const double old = m_Ctrl->textWidth();
    sm_UpdateSize = false;
    setCtrlTextWidth(-1);
    const VePage *shown = editViewPage();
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
    // With h at 100 and a layout of 30, the offset is 70 at the bottom, 0 at the top and 35 in the
    // middle. A box that follows its text is centred whatever m_VAlign says.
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

// ---- commands ----

void VeItemText::pushAlone(VeCommand *command) const
{
    // The parent is put back after the push, so a macro being built goes on collecting later
    // commands.
    VeCommand *parent = VeCommand::sm_UndoParent;
    VeCommand::sm_UndoParent = nullptr;
    pushCommand(command);
    VeCommand::sm_UndoParent = parent;
}

void VeItemText::fontCommand(const VeFont &font)
{
    if (editViewCurItem() == this) {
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
        // Cleared before the push, so the prepared command is handed over only once.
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

// The arguments come back holding the old state, so the same call with the same variables undoes
// and redoes.
void VeItemText::swapText(double &width, double &height, double &textWidth, QString &html)
{
    if (sm_ViewEdit)
        prepareGeometryChange();
    std::swap(m_Width, width);
    std::swap(m_Height, height);
    const double oldTextWidth = this->textWidth();
    // Off until text and width are both exchanged; otherwise the new layout would refit the frame
    // just swapped in.
    sm_UpdateSize = false;
    setTextWidth(textWidth);
    textWidth = oldTextWidth;
    const QString oldHtml = toHtml();
    setHtml(html);
    html = oldHtml;
    sm_UpdateSize = true;
    update();
}

