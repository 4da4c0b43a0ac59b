/*
 * Builds the text item itself, then hands it down for radius, size, style and placement.
 */
#include "items/commands/TextCreateCommand.h"

#include "items/VeItemText.h"

TextCreateCommand::TextCreateCommand(bool deleteCommand, const VeItemText *item)
    : VeRoundRectCreateCommand(deleteCommand, item)
    , m_Html(item->toHtml())
    , m_TextWidth(item->textWidth())
{
}

VeItem *TextCreateCommand::createItem(VeItem *) const
{
    auto *text = new VeItemText(m_ItemId);
    // The flag is static, so it is switched back on right after width and HTML are set.
    VeItemText::sm_UpdateSize = false;
    text->setTextWidth(m_TextWidth);
    text->setHtml(m_Html);
    VeItemText::sm_UpdateSize = true;
    return VeRoundRectCreateCommand::createItem(text);
}
