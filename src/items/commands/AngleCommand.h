#ifndef ANGLECOMMAND_H
#define ANGLECOMMAND_H

#include "items/commands/VeItemDelayedCommand.h"

class VeItemEllipse;

// The angles and closed flag of an ellipse before an angle edit.
class AngleCommand : public VeItemDelayedCommand
{
public:
    // The item's snapshot must exist.
    explicit AngleCommand(const VeItemEllipse *item);

    int id() const override { return CmdAngle; }
    void swap() override;

private:
    double m_StartAngle;
    double m_StopAngle;
    bool m_Closed;
};

#endif
