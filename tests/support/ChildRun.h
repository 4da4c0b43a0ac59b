#ifndef CHILDRUN_H
#define CHILDRUN_H

#include <QString>

#include <functional>

// Runs a call in a child process of the test, where a crash, an abort, a hang or a memory
// limit ends only the child: the test sees the outcome instead of dying with it.
namespace ChildRun {

enum class Outcome { Passed, Failed, Died, TimedOut };

struct Options
{
    // As an ordinary user (nobody) when the test runs as root: root may write anywhere.
    bool unprivileged = false;
    // The child's address space in bytes, 0 for none.
    quint64 memoryLimit = 0;
    // Or the address space the child may take beyond what it holds at its start: a build
    // with sanitizers reserves terabytes before the test begins.
    quint64 memoryAbove = 0;
    int seconds = 60;
};

Outcome run(const std::function<bool()> &call, const Options &options);
QString describe(Outcome outcome);

// A character device node (the null device's numbers) made in a folder of the test; only
// root can make one, false otherwise.
bool makeDeviceNode(const QString &path);

} // namespace ChildRun

#endif
