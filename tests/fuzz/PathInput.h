#ifndef PATHINPUT_H
#define PATHINPUT_H

#include "core/VePainterPath.h"

#include <QByteArray>
#include <QList>

class VeXmlStreamReader;

// The path harnesses read "polyline" (open) and "polygon" (closed) elements holding a
// "points" child, as the items store them; "flags" on the item element is the harness's own
// choice of operation and selection for node editing.
namespace PathInput {

struct Item {
    VePainterPath path;
    unsigned choice = 0;
};

// Reads the item element the reader stands on; false for any other element (skipped).
bool read(VeXmlStreamReader &reader, Item *item);
// Seeds: lines, cubics, closed outlines and a merged outline, written by the writer.
QList<QByteArray> seeds();

}

#endif
