#ifndef VEDXFSTREAMWRITER_H
#define VEDXFSTREAMWRITER_H

#include "core/VeBrush.h"
#include "core/VePen.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSet>
#include <QString>

#include <string>

class DL_Dxf;
class QIODevice;
class VeDocument;
class VeDxfDeviceWriter;
class VeItem;
class VeItemEllipse;
class VeItemText;
class VeLayer;
class VePage;

// Writes every page of a drawing as a DXF file for AutoCAD 2000 (AC1015), in millimetres
// with y upward. A file replaces its target only when it was written completely.
class VeDxfStreamWriter
{
public:
    enum Error { NoError = 0, OpenError = 1, LibraryError = 2, WriteError = 3 };

    VeDxfStreamWriter(const QString &fileName, bool whiteOrBlack);
    VeDxfStreamWriter(const VeDxfStreamWriter &) = delete;
    VeDxfStreamWriter &operator=(const VeDxfStreamWriter &) = delete;

    // The first page that fails ends the run; pages whose names come out alike get a
    // distinguishing suffix.
    bool save(const VeDocument *document);
    bool save(const VePage *page);
    // One page into any open device; false when a write failed.
    bool write(const VePage *page, QIODevice *device);

    int error() const { return m_Error; }
    QString errorString() const { return m_ErrorString; }

    // Attribute mappings.
    int color(const QColor &color) const;
    int color24(const QColor &color) const;
    static int lineWidth(double width);
    static const char *lineType(VePen::PenStyle style);
    // Texts and names as the file holds them: beyond Latin-1 as \U+XXXX.
    static std::string dxfText(const QString &text);

private:
    bool save(const VePage *page, const QString &target);
    void writeHeader() const;
    void writeTables(DL_Dxf &dxf) const;
    void writeViewport() const;
    void writeLineTypes() const;
    void writeStyle() const;
    void writeBlocks(DL_Dxf &dxf);

    void writeItem(const VeItem *item);
    void writeGroup(const VeItem *item);
    void writePath(const VeItem *item);
    void writeEllipse(const VeItemEllipse *item);
    void writeText(VeItemText *item);
    struct TextRun;
    struct TextPlacement {
        QPointF origin; // the frame's first corner in the scene
        double vs;
        double hs;
        double angle; // radians, counter-clockwise in the file
        double yOffset;
    };
    void writeTextRun(const TextRun &run, const TextPlacement &place);
    void writePolyline(const QList<QPolygonF> &polygons, const VePen &pen);
    void writePolygon(const QList<QPolygonF> &polygons, const VeBrush &brush);
    void writeHatch(const QPolygonF &polygon, const VeBrush &brush, const QColor &fill);
    void writeAttributes(const QColor &color, int width, const char *lineType) const;
    // The flow-sheet additions: the signal line types, and what a pen draws besides its
    // line (markers, flow arrows, cross strokes) as SOLIDs and lines.
    void writeLineTypeEntry(const char *name, const char *description, int count, const double *elements,
                            double length) const;
    static int signalLineTypeCount();
    void writeSignalLineTypes() const;
    static const char *signalLineType(VePen::PenStyle style);
    void writeMarks(const VeItem *item, const QPainterPath &path);
    // The pieces an item's path is written in: a line stops inside a filled arrow at its end
    // and is cut where it gives way to a line it crosses; the jumps bridge the cuts.
    static QList<QPolygonF> linePieces(const VeItem *item, const QPainterPath &path);
    void writeJumps(const VeItem *item, const QPainterPath &path);
    void writeSolid(const QPolygonF &polygon, const QColor &color);
    // An item's tag, upright and centred under it as the page shows it.
    void writeTagLabel(const VeItem *item);

    double wcx(double x) const;
    double wcy(double y) const;

    // What the tables and blocks need to know before the entities: layers and groups.
    void collectPage(const VePage *page, const QList<VeItem *> &items);
    // Layers: each of the page's layers as a DXF layer of a name it can hold.
    void collectLayers(const VePage *page);
    void writeLayerTable(DL_Dxf &dxf) const;
    void setLayerOf(const VeItem *topLevel);
    // Groups as blocks, nested as they are, each with one insertion at its place.
    struct Block {
        const VeItem *group;
        std::string name;
        std::string layer;
        QPointF origin; // the group's position in millimetres of the sheet
    };
    void collectBlocks(const VeItem *item, const std::string &layer, QSet<QString> &taken);
    void writeBlockRecords(DL_Dxf &dxf) const;
    void writeBlockDefinitions(DL_Dxf &dxf);
    void writeInsert(const VeItem *group);
    // Fills of the paper's colour as masks that CAD programs show as paper.
    static bool isPaperFill(const VeBrush &brush);
    void writeClasses() const;
    void writeWipeout(const QPolygonF &polygon);

    VeDxfDeviceWriter *m_Writer = nullptr; // only while a page is written
    double m_Width = -1.0;
    double m_Height = -1.0;
    int m_Error = NoError;
    QString m_ErrorString;
    QString m_FileName;
    bool m_WhiteOrBlack;
    QList<const VeLayer *> m_Layers;
    QList<std::string> m_LayerNames; // of the layers, in their order
    std::string m_Layer = "0";            // of the item being written
    QList<Block> m_Blocks;
    QHash<const VeItem *, int> m_BlockOf;
    QPointF m_Origin; // of the block being written, in millimetres
};

#endif
