#ifndef VEDXFSTREAMWRITER_H
#define VEDXFSTREAMWRITER_H

#include "core/VeBrush.h"
#include "core/VePen.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

class DL_Dxf;
class QIODevice;
class VeDocument;
class VeDxfDeviceWriter;
class VeItem;
class VeItemEllipse;
class VeItemText;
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

private:
    bool save(const VePage *page, const QString &target);
    void writeHeader() const;
    void writeTables(DL_Dxf &dxf) const;
    void writeViewport() const;
    void writeLineTypes() const;
    void writeStyle() const;
    void writeBlocks(DL_Dxf &dxf) const;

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

    double wcx(double x) const;
    double wcy(double y) const;

    VeDxfDeviceWriter *m_Writer = nullptr; // only while a page is written
    double m_Width = -1.0;
    double m_Height = -1.0;
    int m_Error = NoError;
    QString m_ErrorString;
    QString m_FileName;
    bool m_WhiteOrBlack;
};

#endif
