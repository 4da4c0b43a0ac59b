#ifndef VECOMMAND_H
#define VECOMMAND_H

#include <QUndoCommand>

#include <utility>

class QObject;
class VePage;

// Base of every undo command. A command knows its page by id, never by pointer, and the
// user action it belongs to by the sequence number that was current when it was built.
// Built while a macro is open, it becomes that macro's child at once.
class VeCommand : public QUndoCommand
{
public:
    // Merge ids returned by id(); commands of equal id may merge, -1 never merges.
    enum CmdId {
        CmdNone = 0,
        CmdPos = 1,
        CmdTransform = 2,
        CmdOrigin = 3,
        CmdPen = 5,
        CmdBrush = 6,
        CmdFont = 7,
        CmdPolygonNode = 8,
        CmdRectNode = 10,
        CmdRadius = 11,
        CmdAngle = 12,
        CmdItemProperties = 14,
        CmdUpdateShape = 15,
        CmdLayersOrder = 16,
        CmdLayerProperties = 17,
        CmdLayerVisible = 18,
        CmdLayerLocked = 19,
        CmdLayerPrintable = 20,
        CmdPageUnit = 21,
        CmdPageProperties = 22,
        CmdPagesOrder = 23,
        CmdPageGrid = 24,
        CmdPageSnap = 25,
        CmdGuideLinesOrder = 26,
        CmdGuideLineMove = 27,
        CmdGuideLinesVisible = 28,
        CmdGuideLineProperties = 29,
        CmdDocumentProperties = 30,
        CmdLink = 31
    };

    // page is a VePage or null (a command without page).
    explicit VeCommand(const QObject *page);
    ~VeCommand() override;

    // False when the model already is in the state this command would restore.
    virtual bool changed() const;

    // A macro runs its children; work they leave for its end runs once the outermost
    // running macro is done.
    void undo() override;
    void redo() override;
    static bool isRunningMacro() { return sm_RunDepth > 0; }

    VePage *page() const;
    int pageId() const { return m_PageId; }
    int sequence() const { return m_Sequence; }
    VeCommand *parentMacro() const { return m_ParentMacro; }

    // Stores value and hands back what was stored before: the object gets the old state,
    // the command keeps the current one.
    template <typename T>
    static T swapProp(T &stored, T value)
    {
        std::swap(stored, value);
        return value;
    }

    static VeCommand *sm_UndoParent;
    static VeCommand *sm_MergeParent;
    static int sm_CmdId;

private:
    void runChildren(bool redo);

    static int sm_RunDepth;

    VeCommand *m_ParentMacro;
    int m_PageId = 0;
    int m_Sequence;
};

#endif
