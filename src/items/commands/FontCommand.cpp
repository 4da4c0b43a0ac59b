/*
 * Applies a font to a whole text and returns to the earlier text through its HTML and sizes. The
 * constructor reads these before firstRedo() sets the font, so they describe the unchanged text.
 */
#include "items/commands/FontCommand.h"

#include "items/VeItemText.h"

#include <QCoreApplication>

FontCommand::FontCommand(const VeItemText *item, const VeFont &font)
    : VeItemDelayedCommand(item)
    , m_Html(item->toHtml())
    , m_Width(item->width())
    , m_Height(item->height())
    , m_TextWidth(item->textWidth())
    , m_Font(font)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Schriftattribute"));
}

void FontCommand::firstRedo()
{
    if (auto *text = dynamic_cast<VeItemText *>(fromItemId()))
        text->setFont(m_Font);
}

void FontCommand::swap()
{
    if (auto *text = dynamic_cast<VeItemText *>(fromItemId()))
        text->swapText(m_Width, m_Height, m_TextWidth, m_Html);
}
