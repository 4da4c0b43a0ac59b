#ifndef STARTERTEMPLATE_H
#define STARTERTEMPLATE_H

#include <QList>
#include <QPagedPaintDevice>
#include <QString>

class VeDocument;

// The templates a new drawing starts from: one landscape page each, A4 to A0, with a zone
// frame and a title block in its lower right corner whose fields the document properties
// fill in.
namespace StarterTemplate {

struct Sheet {
    QString fileName;
    QPagedPaintDevice::PageSize size;
    QString germanName;
    QString englishName;
};

// A3 first: it is the default of the folder.
const QList<Sheet> &sheets();

void build(VeDocument *document, const Sheet &sheet);

} // namespace StarterTemplate

#endif
