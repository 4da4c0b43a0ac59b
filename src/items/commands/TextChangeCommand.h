#ifndef TEXTCHANGECOMMAND_H
#define TEXTCHANGECOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

#include <QString>

class TextCreateCommand;
class VeItemText;

// The text as it was before one stay in edit mode, taken from the delete command prepared
// when editing began.
class TextChangeCommand : public VeItemDelayedCommand
{
public:
    TextChangeCommand(const VeItemText *item, const TextCreateCommand *before);
    // The text as it is now, for a change made after the command was built.
    explicit TextChangeCommand(const VeItemText *item);

    void swap() override;

private:
    TextChangeCommand(const VeItemText *item, double width, double height, const QString &html, double textWidth);

    double m_Width;
    double m_Height;
    QString m_Html;
    double m_TextWidth;
};

#endif
