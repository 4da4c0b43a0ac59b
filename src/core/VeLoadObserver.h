#ifndef VELOADOBSERVER_H
#define VELOADOBSERVER_H

#include <QString>

// Whoever opens a drawing for the user watches its reading: shows how far it got, lets the
// user cancel it and answers the questions a file raises. Loads that nobody watches (the
// previews, the library) ask nothing and run to their end.
class VeLoadObserver
{
public:
    virtual ~VeLoadObserver() = default;

    // The part of the data read so far; false once the user cancelled.
    virtual bool progress(qint64 done, qint64 total) = 0;
    // Whether a file that is small for what it makes may make so many items.
    virtual bool confirmItems(const QString &fileName, qint64 items) = 0;
};

#endif
