#ifndef FONTCOMMAND_H
#define FONTCOMMAND_H

#include "core/VeFont.h"
#include "items/commands/VeItemDelayedCommand.h"

#include <QString>

class VeItemText;

// A text style applied to a whole text outside editing. Its push applies the style; undo
// brings back the text as it was. Styles applied one after the other merge into one step.
class FontCommand : public VeItemDelayedCommand
{
public:
    FontCommand(const VeItemText *item, const VeFont &font);

    int id() const override { return CmdFont; }
    void firstRedo() override;
    void swap() override;

private:
    QString m_Html;
    double m_Width;
    double m_Height;
    double m_TextWidth;
    VeFont m_Font;
};

#endif
