/*
 * Stores a text's size, HTML and text width for swapText on undo and later redos. Both public
 * constructors feed the private one: the first takes the values from a create command prepared
 * earlier, the second from the item itself.
 */
#include "items/commands/TextChangeCommand.h"

#include "items/VeItemText.h"
#include "items/commands/TextCreateCommand.h"

#include <QCoreApplication>

TextChangeCommand::TextChangeCommand(const VeItemText *item, const TextCreateCommand *before)
    : TextChangeCommand(item, before->width(), before->height(), before->html(), before->textWidth())
{
}

TextChangeCommand::TextChangeCommand(const VeItemText *item)
    : TextChangeCommand(item, item->width(), item->height(), item->toHtml(), item->textWidth())
{
}

TextChangeCommand::TextChangeCommand(const VeItemText *item, double width, double height, const QString &html,
                                     double textWidth)
    : VeItemDelayedCommand(item)
    , m_Width(width)
    , m_Height(height)
    , m_Html(html)
    , m_TextWidth(textWidth)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Text ändern"));
}

void TextChangeCommand::swap()
{
    // swapText expects the text width before the HTML, the reverse of the constructor's order.
    if (auto *text = dynamic_cast<VeItemText *>(fromItemId()))
        text->swapText(m_Width, m_Height, m_TextWidth, m_Html);
}
