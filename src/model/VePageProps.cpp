/*
 * Stores a sheet's properties as child elements of the page element and reads them back one
 * element at a time. save() writes a fixed sequence, while load() handles the single element the
 * reader stands on and leaves the loop to VePage::load(), which sends it whatever is not items,
 * layers or guide lines. A property whose element is absent therefore keeps the value it had
 * before. Frame and crossings are delegated to their own classes in both directions.
 */
#include "model/VePageProps.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

void VePageProps::save(VeXmlStreamWriter &writer, VeDocument *) const
{
    if (!description.isEmpty())
        writer.writeString(VeXmlTokens::Info, description, false);
    writer.writeInt(VeXmlTokens::PaperSize, paperSize);
    // Standard sizes are known by their id; only a custom paper stores its lengths.
    if (paperSize == PAPER_CUSTOM) {
        // The orientation is not written for a custom paper, because these lengths already are the
        // oriented ones.
        writer.writeMM(VeXmlTokens::PaperWidth, paperWidth);
        writer.writeMM(VeXmlTokens::PaperHeight, paperHeight);
    } else {
        // A4 landscape, for example, is stored as size 0 and orientation 1; VePage::load() calls
        // derivePaperLengths() after the last element.
        writer.writeInt(VeXmlTokens::PaperOrientation, paperOrientation);
    }
    // Stored by name and turned back by Ve::unitFromName(), so the file does not depend on the
    // numbers of the enum.
    writer.writeString(VeXmlTokens::GridUnit, Ve::unitName(static_cast<Ve::Unit>(unit)), false);
    writer.writeInt(VeXmlTokens::GridType, grid.gridType);
    writer.writeSize(VeXmlTokens::GridBase, grid.gridBase);
    writer.writePoint(VeXmlTokens::GridOrigin, grid.gridOrigin);
    writer.writeSize(VeXmlTokens::GridInterval, grid.gridInterval);
    writer.writeInt(VeXmlTokens::DocGrid, grid.docGrid);
    // Has to stay before GridVisibleLayer, because load() copies this value into the visible layer
    // too. With grid layer 1 and visible layer 2, the reverse order would read back as 1 and 1.
    writer.writeInt(VeXmlTokens::GridLayer, grid.gridLayer);
    writer.writeInt(VeXmlTokens::GridVisibleLayer, grid.gridVisibleLayer);
    writer.writeColor(VeXmlTokens::GridColor, grid.gridColor);
    writer.writeBool(VeXmlTokens::SnapEnabled, snap.snapEnabled);
    writer.writeInt(VeXmlTokens::SnapPoints, snap.snapPoints);
    crossing.save(writer);
    frame.save(writer);
}

void VePageProps::load(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::Info:
        description = reader.readString();
        break;
    case VeXmlTokens::PaperSize:
        paperSize = reader.readInt();
        break;
    case VeXmlTokens::PaperOrientation:
        paperOrientation = reader.readInt();
        break;
    case VeXmlTokens::PaperWidth:
        paperWidth = reader.readMM();
        break;
    case VeXmlTokens::PaperHeight:
        paperHeight = reader.readMM();
        break;
    case VeXmlTokens::GridUnit:
        unit = Ve::unitFromName(reader.readString());
        break;
    case VeXmlTokens::GridType:
        grid.gridType = reader.readInt();
        break;
    case VeXmlTokens::GridBase:
        grid.gridBase = reader.readSize();
        break;
    case VeXmlTokens::GridOrigin:
        grid.gridOrigin = reader.readPoint();
        break;
    case VeXmlTokens::GridInterval:
        grid.gridInterval = reader.readSize();
        break;
    case VeXmlTokens::DocGrid:
        grid.docGrid = reader.readInt();
        break;
    case VeXmlTokens::GridLayer:
        // Files without "gridVisibleLayer" show the grid where it was.
        grid.gridLayer = reader.readInt();
        grid.gridVisibleLayer = grid.gridLayer;
        break;
    case VeXmlTokens::GridVisibleLayer:
        // Replaces the copy made when GridLayer was read.
        grid.gridVisibleLayer = reader.readInt();
        break;
    case VeXmlTokens::GridColor:
        grid.gridColor = reader.readColor();
        break;
    case VeXmlTokens::SnapEnabled:
        snap.snapEnabled = reader.readBool();
        break;
    case VeXmlTokens::SnapPos:
        // The older layout knew only grid snapping.
        snap.snapPoints = reader.readInt() != 0 ? Ve::SnapGrid : Ve::SnapNone;
        break;
    case VeXmlTokens::SnapPoints:
        // Takes the value as it stands, unlike SnapPos, which is reduced to grid or none; if a
        // file holds both, the later one wins.
        snap.snapPoints = reader.readInt();
        break;
    case VeXmlTokens::Dpi:
        zoom.dpi = reader.readFloat();
        break;
    case VeXmlTokens::HorizScrollPos:
        zoom.horizScrollPos = reader.readInt();
        break;
    case VeXmlTokens::VertScrollPos:
        zoom.vertScrollPos = reader.readInt();
        break;
    case VeXmlTokens::Frame:
        frame.load(reader);
        break;
    // Both elements end in the same object, which gets the reader still standing on the token.
    case VeXmlTokens::Crossings:
    case VeXmlTokens::CrossingSize:
        crossing.load(reader);
        break;
    default:
        // Passes over the element with its whole content, so that the caller's loop goes on with
        // the next sibling.
        reader.skipCurrentElement();
        break;
    }
}
