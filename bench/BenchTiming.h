#ifndef BENCHTIMING_H
#define BENCHTIMING_H

#include <QElapsedTimer>

// Wall-clock milliseconds of one run of f.
template <typename F>
double msOnce(F &&f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

// Mean wall-clock milliseconds of f over the given number of rounds.
template <typename F>
double msPerRound(int rounds, F &&f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        f();
    return timer.nsecsElapsed() / 1e6 / rounds;
}

#endif
