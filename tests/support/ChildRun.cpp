/*
 * Forks, runs the call in the child and turns the way the child ended into an Outcome. The call's
 * result travels as exit status 0 or 1. Status 3 stands for a limit or user change that could not
 * be set up and is reported as Died, so that it does not pass for a failed call.
 */
#include "ChildRun.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildRun {

namespace {

// The address space the process has mapped now.
quint64 mappedBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The first field of statm counts pages, hence the factor.
    return statm.readLine().split(' ').value(0).toULongLong() * quint64(::sysconf(_SC_PAGESIZE));
}

} // namespace

Outcome run(const std::function<bool()> &call, const Options &options)
{
    const pid_t child = ::fork();
    if (child < 0)
        return Outcome::Died;
    if (child == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // do so.
        if (options.unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        // memoryAbove wins over memoryLimit when both are set. With 300 MB mapped and 50 MB above,
        // the limit is 350 MB.
        const quint64 memoryLimit = options.memoryAbove ? mappedBytes() + options.memoryAbove : options.memoryLimit;
        if (memoryLimit) {
            const rlimit limit{rlim_t(memoryLimit), rlim_t(memoryLimit)};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(3);
        }
        ::alarm(unsigned(options.seconds));
        // Without the parent's exit handlers: the test's objects belong to the parent.
        ::_exit(call() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return Outcome::Died;
    // SIGALRM comes from the child's own alarm and ends it by default.
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? Outcome::TimedOut : Outcome::Died;
    if (!WIFEXITED(status))
        return Outcome::Died;
    switch (WEXITSTATUS(status)) {
    case 0:
        return Outcome::Passed;
    case 1:
        return Outcome::Failed;
    default:
        return Outcome::Died;
    }
}

QString describe(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed:
        return QStringLiteral("passed");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::Died:
        return QStringLiteral("died");
    case Outcome::TimedOut:
        return QStringLiteral("timed out");
    }
    return QString();
}

bool makeDeviceNode(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

} // namespace ChildRun
