#ifndef LINKCOMMAND_H
#define LINKCOMMAND_H

#include "core/VePainterPath.h"
#include "items/VeLineLink.h"
#include "model/commands/VeCommand.h"

#include <QVector>

class VeItemPolygon;

// The lines that followed the symbols they are glued to, or that lost or gained a link, in
// one gesture: each line's path and links before it. Building it applies the new ones.
class LinkCommand : public VeCommand
{
public:
    struct Change {
        VeItemPolygon *line = nullptr;
        VePainterPath path;
        VeLineLinks links;
    };

    LinkCommand(const QObject *page, const QVector<Change> &changes);

    int id() const override { return CmdLink; }
    // Repeated moves of one gesture (arrow keys) keep the states from before the first.
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;

private:
    struct State {
        int lineId = 0;
        VePainterPath path;
        VeLineLinks links;
    };

    void swap();

    QVector<State> m_States;
    bool m_FirstRedoDone = false;
};

#endif
