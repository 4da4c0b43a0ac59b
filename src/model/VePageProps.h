#ifndef VEPAGEPROPS_H
#define VEPAGEPROPS_H

#include "model/VeCrossingProps.h"
#include "model/VeFrameProps.h"
#include "model/VeGridProps.h"
#include "model/VePaperProps.h"
#include "model/VeSnapProps.h"
#include "core/VeTypes.h"
#include "core/VeUnits.h"
#include "model/VeZoomProps.h"

#include <QString>

class VeDocument;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// Everything about a sheet that is not an item, a layer or a guide line. The paper comes
// first so that the page command can copy it as one VePaperProps.
class VePageProps : public VePaperProps
{
public:
    // The children of the page element before its guide lines, layers and items. The zoom
    // is read from older files but never written.
    void save(VeXmlStreamWriter &writer, VeDocument *document) const;
    // The reader stands on one child of the page element; what is not a page property is
    // skipped.
    void load(VeXmlStreamReader &reader);

    VeGridProps grid;
    VeSnapProps snap;
    VeFrameProps frame;
    VeCrossingProps crossing;
    QString description;
    int unit = Ve::UnitMM;
    VeZoomProps zoom;
    int zoomState = Ve::ZoomPage;
};

#endif
