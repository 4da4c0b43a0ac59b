#include "items/commands/TextChangeCommand.h"

#include "items/VeItemText.h"
#include "items/commands/TextCreateCommand.h"

#include <QCoreApplication>

TextChangeCommand::TextChangeCommand(const VeItemText *item, const TextCreateCommand *before)
    : VeItemDelayedCommand(item)
    , m_Width(before->width())
    , m_Height(before->height())
    , m_Html(before->html())
    , m_TextWidth(before->textWidth())
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Text ändern"));
}

TextChangeCommand::TextChangeCommand(const VeItemText *item)
    : VeItemDelayedCommand(item)
    , m_Width(item->width())
    , m_Height(item->height())
    , m_Html(item->toHtml())
    , m_TextWidth(item->textWidth())
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Text ändern"));
}

void TextChangeCommand::swap()
{
    if (auto *text = dynamic_cast<VeItemText *>(fromItemId()))
        text->swapText(m_Width, m_Height, m_TextWidth, m_Html);
}
