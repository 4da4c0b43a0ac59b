#ifndef VEPAGEFILENAMES_H
#define VEPAGEFILENAMES_H

#include <QString>
#include <QStringList>

class VeDocument;

namespace Ve {

// The target of every page of a file-per-page output: one page gives name + suffix; several
// pages give name + separator + the page name made valid + suffix. Pages whose names come out
// alike get " (2)", " (3)" ... so that no file of the run overwrites another.
QStringList pageFileNames(const QString &name, const VeDocument *document, const QString &separator,
                          const QString &suffix);

} // namespace Ve

#endif
