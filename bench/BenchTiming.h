#ifndef BENCHTIMING_H
#define BENCHTIMING_H

#include <QElapsedTimer>

#include <algorithm>
#include <utility>
#include <vector>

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

inline double medianOf(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// The median milliseconds of single runs of f: other work on a shared machine stretches
// single runs.
template <typename F>
double medianMs(int rounds, F &&f)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(msOnce(f));
    return medianOf(times);
}

// Ours and the baseline in turns, A B A B, so that a change of the machine's load falls on
// both alike; the medians of both.
template <typename Ours, typename Theirs>
std::pair<double, double> inTurns(int rounds, Ours &&ours, Theirs &&theirs)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(msOnce(ours));
        b.push_back(msOnce(theirs));
    }
    return {medianOf(a), medianOf(b)};
}

#endif
