// Tags in the edit view: their texts dragged and edited in place, renumbering, and the tool
// tip that tells an item's tag and attributes.
#include "views/VeViewEdit.h"

#include "items/VeItem.h"
#include "items/VeTagNumbering.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeTagEditor.h"
#include "views/VeViewLibrary.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

VeItem *VeViewEdit::tagLabelAt(const QPoint &viewPos) const
{
    if (!m_Page)
        return nullptr;
    const QPointF point = mapToScene(viewPos);
    // The item's bounding rectangle holds its tag's text, so the scene's index finds it.
    const QRectF probe(point - QPointF(0.5, 0.5), QSizeF(1, 1));
    for (QGraphicsItem *candidate : m_Page->scene()->items(probe, Qt::IntersectsItemBoundingRect)) {
        auto *item = dynamic_cast<VeItem *>(candidate);
        // Items of a locked layer are disabled: their tags stay where they are.
        if (item && !item->m_Props.tag.isEmpty() && item->isVisible() && item->isEnabled()
            && item->tagLabelRect().contains(point))
            return item;
    }
    return nullptr;
}

bool VeViewEdit::pressTagLabel(QMouseEvent *event)
{
    m_TagDragId = 0;
    if (!m_Editable || event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return false;
    VeItem *item = tagLabelAt(m_PressPos);
    if (!item)
        return false;
    // The item is the one the user means: it is selected as by a click on it.
    if (!item->isSelected())
        setSelection(item);
    m_TagDragId = item->id();
    m_TagDragAnchor = item->mapToScene(item->tagAnchor());
    m_TagDragPress = mapToScene(m_PressPos);
    delete m_TagCommand;
    m_TagCommand = item->propertiesCommand();
    setCursor(Qt::SizeAllCursor);
    return true;
}

bool VeViewEdit::moveTagLabel(const QPointF &scenePoint)
{
    if (!m_TagDragId)
        return false;
    VeItem *item = VeItem::sm_Items.value(m_TagDragId, nullptr);
    if (!item)
        return true;
    // Where the user puts it, in the item's own coordinates: it then moves and turns with it.
    item->m_Props.tagPlaced = true;
    item->m_Props.tagPos = item->mapFromScene(m_TagDragAnchor + scenePoint - m_TagDragPress);
    item->updateShape();
    return true;
}

bool VeViewEdit::releaseTagLabel()
{
    if (!m_TagDragId)
        return false;
    m_TagDragId = 0;
    VeItemPropertiesCommand *command = m_TagCommand;
    m_TagCommand = nullptr;
    unsetCursor();
    if (command && command->changed()) {
        command->setText(tr("Kennzeichen verschieben"));
        ++VeCommand::sm_CmdId;
        pushCommand(command, false);
        setModified();
    } else {
        delete command;
    }
    return true;
}

bool VeViewEdit::editTagInPlace(const QPoint &viewPos)
{
    VeItem *item = m_Editable ? tagLabelAt(viewPos) : nullptr;
    if (!item)
        return false;
    finishTagEdit(false);
    auto *editor = new VeTagEditor(item->id(), viewport());
    m_TagEditor = editor;
    QFont font = VeItem::tagFont();
    font.setPixelSize(qMax(8, qRound(font.pixelSize() * m_Scale)));
    editor->setFont(font);
    editor->setText(item->m_Props.tag);
    editor->selectAll();
    QRect rect = mapFromScene(item->tagLabelRect()).boundingRect();
    const int width = qMax(rect.width() + 40, editor->fontMetrics().horizontalAdvance(item->m_Props.tag) + 40);
    rect = QRect(rect.center().x() - width / 2, rect.top() - 2, width, editor->sizeHint().height());
    editor->setGeometry(rect);
    connect(editor, &QLineEdit::returnPressed, this, [this] { finishTagEdit(true); });
    connect(editor, &VeTagEditor::cancelled, this, [this] { finishTagEdit(false); });
    // Leaving the line takes what it holds, as a click beside a text does.
    connect(editor, &QLineEdit::editingFinished, this, [this] {
        if (m_TagEditor && !m_TagEditor->hasFocus())
            finishTagEdit(true);
    });
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void VeViewEdit::finishTagEdit(bool take)
{
    VeTagEditor *editor = m_TagEditor;
    if (!editor)
        return;
    VeItem *item = VeItem::sm_Items.value(editor->itemId(), nullptr);
    const QString tag = editor->text().trimmed();
    if (take && item) {
        const QString refusal = VeTagNumbering::refusal(item, tag);
        if (!refusal.isEmpty()) {
            // The line stays for the user to mend or give up. The box takes the focus, which
            // ends the editing once more: that second end says nothing.
            if (editor->property("refusing").toBool())
                return;
            editor->setProperty("refusing", true);
            Ta::Widgets::critical(this, QCoreApplication::applicationName(), refusal);
            if (m_TagEditor) {
                m_TagEditor->setProperty("refusing", false);
                m_TagEditor->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
    }
    m_TagEditor = nullptr;
    editor->hide();
    editor->deleteLater();
    setFocus(Qt::OtherFocusReason);
    if (!take || !item || tag == item->m_Props.tag)
        return;
    VeItemPropertiesCommand *command = item->propertiesCommand();
    item->m_Props.tag = tag;
    item->updateShape();
    ++VeCommand::sm_CmdId;
    pushCommand(command, false);
    setModified();
    invalidate();
}

int VeViewEdit::renumberTags()
{
    if (!m_Page || !m_Editable)
        return 0;
    const QVector<QPair<VeItem *, QString>> changes = VeTagNumbering::renumbering(m_Page->document());
    if (changes.isEmpty())
        return 0;
    setView();
    beginMacro(tr("Kennzeichen neu nummerieren"), false);
    for (const auto &change : changes) {
        VeItemPropertiesCommand *command = change.first->propertiesCommand();
        change.first->m_Props.tag = change.second;
        change.first->updateShape();
        pushCommand(command, false);
    }
    endMacro();
    clearView();
    setModified();
    invalidate();
    return changes.size();
}

bool VeViewEdit::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !m_Page)
        return VeView::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    setView();
    const auto *item = dynamic_cast<const VeItem *>(itemAt(help->pos(), true));
    clearView();
    const QString text = item && (!item->m_Props.tag.isEmpty() || !item->m_Props.attributes.isEmpty())
                             ? VeViewLibrary::toolTipOf(item)
                             : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport());
    return true;
}
