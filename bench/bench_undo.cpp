// Undo history under load: 100 000 small property commands pushed, undone, redone and merged.
// Prints the time per command and the peak memory of the process.

#include "model/VeObject.h"
#include "model/commands/VeObjectPropertiesCommand.h"
#include "model/VeObjects.h"
#include "model/VeUndoStack.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUndoStack>

#include <sys/resource.h>
#include <cstdio>

namespace {

const int N = 100000;

class Member : public VeObject
{
public:
    // In this constructor's body a virtual call already reaches the defaultName() below; during
    // the base constructor it would not.
    Member(VeObjects *parent, int id) : VeObject(parent, id) { makeUniqueName(); }
    QString defaultName() const override { return QStringLiteral("Ebene"); }
    VePage *cmdPage(VeCommand::CmdId) const override { return nullptr; }
    int value = 0;
};

class Collection : public VeObjects
{
public:
    Collection() : VeObjects(nullptr, 0) {}
    VeObject *add(int id) override { return new Member(this, id); }
};

// One undo step for Member::value. It holds the value the member does not have at the moment: the
// old one after the change, the new one after an undo.
class ValueCommand : public VeObjectPropertiesCommand
{
public:
    explicit ValueCommand(const Member *member)
        : VeObjectPropertiesCommand(member, CmdPen), m_Value(member->value)
    {
        // Inside a macro the text comes from beginMacro(), so a child sets none.
        if (!parentMacro())
            setText(QStringLiteral("Stift ändern"));
    }
    int id() const override { return CmdPen; }
    bool changed() const override
    {
        // The member is looked up anew and may be gone; then nothing counts as changed.
        const Member *member = static_cast<const Member *>(fromObjectId());
        return member && member->value != m_Value;
    }
    // Serves undo and redo alike by exchanging the two values. With 4 stored and 5 in the member,
    // one call leaves 5 stored and 4 in the member, and the next call turns them back.
    VeObject *swap() override
    {
        Member *member = static_cast<Member *>(VeObjectPropertiesCommand::swap());
        if (member)
            member->value = swapProp(m_Value, member->value);
        return member;
    }

private:
    int m_Value;
};

// The command has to be built before the assignment, because its constructor records the value to
// go back to.
ValueCommand *change(Member *member, int value)
{
    auto *command = new ValueCommand(member);
    member->value = value;
    return command;
}

// Linux gives ru_maxrss in kilobytes. The zeroed struct makes a failed call read as 0.
long peakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The second field of statm is the resident size in pages, counted here as 4 kB each: 2500 pages
// give 10000 kB. The result is -1 if the file cannot be opened or has too few fields.
long currentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : -1;
}

// Called while the measured stack is still alive, so the resident size includes its history.
void report(const char *what, qint64 ns, int count)
{
    std::printf("%-44s %8d  %9.3f ms  %8.1f ns/command  rss %ld kB\n", what, count, ns / 1e6,
                double(ns) / count, currentKb());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("start rss %ld kB\n", currentKb());

    Collection collection;
    for (int i = 0; i < 10; ++i)
        collection.add(0);
    Member *member = static_cast<Member *>(collection.at(0));

    {
        VeUndoStack stack;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < N; ++i) {
            // A new id for each command keeps the steps apart, although the push passes the same
            // true as the merging round further down.
            ++VeCommand::sm_CmdId;
            // Counting from i + 1 makes the first command a real change too, as the member starts
            // at 0.
            stack.pushCommand(change(member, i + 1), true);
        }
        report("push, one step each (history capped)", timer.nsecsElapsed(), N);
        std::printf("  history %d of limit %d\n", stack.undoStack()->count(), stack.undoStack()->undoLimit());

        timer.restart();
        int undos = 0;
        // The capped history holds fewer steps than N, so it is undone and redone in turns until N
        // undos are reached. It needs at least one step, or the loop would not end. The redo time
        // is included, but the divisor counts undos only.
        while (undos < N) {
            while (stack.canUndo() && undos < N) {
                stack.undoCommand();
                ++undos;
            }
            while (stack.canRedo())
                stack.redoCommand();
        }
        report("undo (with the redos between rounds)", timer.nsecsElapsed(), N);
    }

    {
        VeUndoStack stack;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < N; ++i) {
            ++VeCommand::sm_CmdId;
            stack.pushCommand(change(member, i), false);
            // The undone command becomes the redo tail that the next push has to drop.
            stack.undoCommand();
        }
        report("push then undo (redo tail dropped)", timer.nsecsElapsed(), N);
    }

    {
        VeUndoStack stack;
        // Raised once for the whole round, so that all pushes can merge; i % 7 still makes
        // neighbouring values differ.
        ++VeCommand::sm_CmdId;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < N; ++i)
            stack.pushCommand(change(member, i % 7), true);
        report("push merged into the top command", timer.nsecsElapsed(), N);
    }

    {
        VeUndoStack stack;
        ++VeCommand::sm_CmdId;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < N; ++i) {
            stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), true);
            for (int m = 0; m < 10; ++m)
                stack.pushCommand(change(static_cast<Member *>(collection.at(m)), i), true);
            stack.endMacro();
        }
        // Each of the N macros has ten children, so the time is divided by a million commands.
        report("repeated macro of 10, merged child by child", timer.nsecsElapsed(), N * 10);
        std::printf("  history %d step(s)\n", stack.undoStack()->count());
    }

    {
        VeUndoStack stack;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < N; ++i) {
            ++VeCommand::sm_CmdId;
            stack.beginMacro(nullptr, QStringLiteral("Stift ändern"), false);
            change(member, i);
            stack.endMacro();
        }
        report("macro of one command, one step each", timer.nsecsElapsed(), N);
    }

    // A high-water mark over all rounds; it does not fall when a stack is destroyed.
    std::printf("peak rss %ld kB\n", peakKb());
    return 0;
}
