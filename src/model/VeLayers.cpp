/*
 * Narrows the general collection to layers and reads and writes them as one XML list. The
 * constructor and load both end with at least one layer and a current index. load refills existing
 * layers by position, creates those still lacking, deletes the surplus and sets the current index
 * last, when its target exists.
 */
#include "model/VeLayers.h"

#include "model/commands/VeLayersOrderCommand.h"
#include "model/VePage.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QCoreApplication>

VeLayers::VeLayers(QObject *page, int id)
    : VeObjects(page, id)
{
    // An id of 20 gives the first layer 21; 0 is passed on as 0 and so asks for a fresh id.
    add(id != 0 ? id + 1 : 0);
    setCurrentIndex(0);
}

VeLayer *VeLayers::at(int index) const
{
    // The cast relies on add creating nothing but VeLayer objects; a null for an index out of
    // range stays null.
    return static_cast<VeLayer *>(VeObjects::at(index));
}

VeLayer *VeLayers::current() const
{
    return static_cast<VeLayer *>(VeObjects::current());
}

VeLayer *VeLayers::add(int id)
{
    return new VeLayer(this, id);
}

VeLayer *VeLayers::insert(int pos, int id)
{
    return static_cast<VeLayer *>(VeObjects::insert(pos, id));
}

VePage *VeLayers::page() const
{
    return qobject_cast<VePage *>(parent());
}

void VeLayers::save(VeXmlStreamWriter &writer) const
{
    // A single layer counts as empty whatever its automatic switches say; set, they are
    // saved all the same, or a reload would lose them.
    const VeLayer *single = count() == 1 ? at(0) : nullptr;
    const bool autoSwitches = single && (single->isAutoInvisible() || single->isAutoLocked() || single->isAutoGray());
    if (isEmpty() && !autoSwitches)
        return;
    writer.writeStartToken(VeXmlTokens::Layers);
    writer.writeIntAttribute(VeXmlTokens::Current, currentIndex());
    for (int i = 0; i < count(); ++i)
        at(i)->save(writer);
    writer.writeEndToken();
}

void VeLayers::load(VeXmlStreamReader &reader)
{
    // Read before the loop moves the reader on to the child elements.
    const int current = reader.readIntAttribute(VeXmlTokens::Current, 0);
    int n = 0;
    while (reader.readNextToken()) {
        if (reader.token() != VeXmlTokens::Layer) {
            reader.skipCurrentElement();
            continue;
        }
        // Layers that exist already keep their ids.
        if (VeLayer *layer = at(n)) {
            layer->load(reader);
        } else {
            // The layers read before keep their names from now on.
            startNameIndex();
            addIndexedName((new VeLayer(this, reader))->name());
        }
        ++n;
    }
    // With three layers present and two in the file, clear(2) deletes the third; with none in the
    // file, the branch below supplies a new one.
    stopNameIndex();
    clear(n);
    if (count() > 0) {
        setCurrentIndex(current);
    } else {
        add(0);
        setCurrentIndex(0);
    }
}

VeLayersOrderCommand *VeLayers::orderCommand() const
{
    return new VeLayersOrderCommand(this, QCoreApplication::translate("QObject", "Ebenenreihenfolge ändern"));
}
