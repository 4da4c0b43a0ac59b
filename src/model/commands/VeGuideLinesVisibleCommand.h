/*
 * Declares the command that swaps one visibility flag and can tell whether a swap would make a
 * difference.
 */
#ifndef VEGUIDELINESVISIBLECOMMAND_H
#define VEGUIDELINESVISIBLECOMMAND_H

#include "model/commands/VeObjectsPropertiesCommand.h"

class VeGuideLines;

// Shows or hides all guide lines of a page.
class VeGuideLinesVisibleCommand : public VeObjectsPropertiesCommand
{
public:
    VeGuideLinesVisibleCommand(VeGuideLines *lines, const QString &text);

    int id() const override { return CmdGuideLinesVisible; }
    VeObjects *swap() override;
    bool changed() const override;

private:
    // The state that the next swap gives to the collection.
    bool m_Visible;
};

#endif
