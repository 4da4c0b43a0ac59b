#ifndef VEDXFFILTER_H
#define VEDXFFILTER_H

#include <dxflib/dl_codes.h>
#include <dxflib/dl_creationadapter.h>

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>

class QFontMetricsF;
class VeLoadObserver;
class QTextCodec;
class VeDocument;
class VeDxfBlock;
class VeView;

// Collects what dxflib reports while it parses a file (layers, blocks, every entity with a
// copy of its data, the header's extents and limits); draw() then builds one page of items
// from it. Nothing is drawn during parsing.
class VeDxfFilter : public DL_CreationAdapter
{
public:
    // Insertions nested deeper than this draw nothing, as an unknown block.
    static const int INSERT_DEPTH_MAX;
    // Records drawn inside insertions, all insertions together; past it insertions draw
    // nothing, so that blocks inserting blocks many times over cannot grow without end.
    // A variable, so that tests can reach it with small files.
    static int sm_InsertedRecordsMax;
    // Numbers at or beyond this are damage or the mark of an unset value (writers give 1e20),
    // not drawings: the reader brings larger ones down to it.
    static constexpr double REAL_MAX = 1e12;

    VeDxfFilter();
    VeDxfFilter(const VeDxfFilter &) = delete;
    VeDxfFilter &operator=(const VeDxfFilter &) = delete;
    ~VeDxfFilter() override;

    // ---- collecting ----
    void addLayer(const DL_LayerData &data) override;
    void addBlock(const DL_BlockData &data) override;
    void endBlock() override;
    void addPoint(const DL_PointData &data) override;
    void addLine(const DL_LineData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void addSpline(const DL_SplineData &data) override;
    void addControlPoint(const DL_ControlPointData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addEllipse(const DL_EllipseData &data) override;
    void addInsert(const DL_InsertData &data) override;
    void addText(const DL_TextData &data) override;
    void addAttribute(const DL_AttributeData &data) override;
    void addMTextChunk(const std::string &text) override;
    void addMText(const DL_MTextData &data) override;
    void addHatch(const DL_HatchData &data) override;
    void addHatchLoop(const DL_HatchLoopData &data) override;
    void addHatchEdge(const DL_HatchEdgeData &data) override;
    void addImage(const DL_ImageData &data) override;
    void addTrace(const DL_TraceData &data) override;
    void addSolid(const DL_SolidData &data) override;
    void add3dFace(const DL_3dFaceData &data) override;
    void endEntity() override;
    void setVariableVector(const std::string &key, double x, double y, double z, int code) override;
    void setVariableString(const std::string &key, const std::string &value, int code) override;

    // What the library drops and the reader hands over itself: the flags and face indices
    // of the VERTEX whose addVertex comes next, a face record (which the library reports
    // not at all), and the rotation of the MTEXT that comes next, in degrees as the file has
    // it (the library's unit for it depends on comments in the file).
    void setVertexExtras(int flags, const int face[4]);
    void addFace(int flags, const int face[4]);
    void setMTextRotation(double degrees);
    // A WIPEOUT's outline in drawing units, which the library does not read.
    void addWipeout(const QPolygonF &outline);

    // ---- drawing ----
    // The items draw() will make, counted before any is made.
    qint64 itemsToDraw();
    // Told how far drawing got, of the items expected; nobody watches by default.
    void setObserver(VeLoadObserver *observer, qint64 expected);
    // Called before each record is drawn: false once the user cancelled, and from then on.
    bool goOn();
    bool isCancelled() const { return m_Cancelled; }
    // A text too long to be laid out was cut.
    void noteCutText() { m_TextsCut = true; }
    bool hasCutTexts() const { return m_TextsCut; }
    // 0 when the page was built, 2 when something was thrown while building it.
    int draw(VeDocument *document, VeView *view, DL_Codes::version version);

    // Names of the file: its code page, else UTF-8 when valid, with their \U+XXXX escapes.
    QString decode(const std::string &bytes) const;
    // Texts of the file as they stand, for the readers of their codes.
    QString decodeText(const std::string &bytes) const;

    QRectF pageRect() const { return m_PageRect; }
    QRectF extents() const { return m_Extents; }
    QRectF limits() const { return m_Limits; }
    double scale() const { return m_Scale; }

    // The standard font at this size, which texts are measured in before they are drawn.
    static constexpr double TEXT_METRICS_SIZE = 100.0;
    const QFontMetricsF &textMetrics() const;

    // The insertion budget: false once it is spent, which makes the import incomplete.
    bool takeInsertedRecords(int count);
    bool isIncomplete() const { return m_Incomplete; }

private:
    template <class T>
    void record(int kind, const T &data);
    void updatePage();
    // Before drawing: a drawing that the header's values would not put on the page gets a
    // page from its own extents.
    void fitToDrawing();
    bool hasHeaderExtents() const;
    // More than twice what the model space draws in both directions.
    bool headerExtentsFarLarger(const QRectF &drawn) const;

    QRectF m_PageRect{0, 0, 1188, 840};
    QRectF m_Extents{0, 0, 12, 9};
    QRectF m_Limits{0, 0, 12, 9};
    double m_Scale = 100.0;
    QRectF m_HeaderExtents{0, 0, 12, 9}; // as the file gives them, whatever the limits
    int m_ExtentsRead = 0;               // 1 the minimum, 2 the maximum
    bool m_ExtentsUnset = false;
    std::unique_ptr<VeDxfBlock> m_ModelSpace;
    VeDxfBlock *m_Current = nullptr;
    std::string m_Chunks;
    QTextCodec *m_CodePage = nullptr;
    bool m_Unicode = false; // from AutoCAD 2007 on every text is UTF-8

    bool m_HasVertexExtras = false;
    int m_VertexFlags = 0;
    int m_Face[4] = {};
    bool m_HasMTextRotation = false;
    double m_MTextRotation = 0.0;

    mutable std::unique_ptr<QFontMetricsF> m_TextMetrics;
    long long m_InsertedRecords = 0;
    bool m_Incomplete = false;
    VeLoadObserver *m_Observer = nullptr;
    qint64 m_Expected = 0;
    qint64 m_Drawn = 0;
    bool m_Cancelled = false;
    bool m_TextsCut = false;
};

#endif
