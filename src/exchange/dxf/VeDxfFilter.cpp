#include "exchange/dxf/VeDxfFilter.h"

#include "core/VeFont.h"
#include "core/VeLoadObserver.h"
#include "core/VeUnits.h"
#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfBounds.h"
#include "exchange/dxf/VeDxfEntity.h"
#include "exchange/dxf/VeDxfText.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QFontMetricsF>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <exception>

// The page's items and every group level count towards the depth that a stored drawing may
// have: an import stays within it, so that it can be saved and opened again.
const int VeDxfFilter::INSERT_DEPTH_MAX = VePage::GROUP_DEPTH_MAX - 1;
int VeDxfFilter::sm_InsertedRecordsMax = 500000;

VeDxfFilter::VeDxfFilter()
    : m_ModelSpace(new VeDxfBlock(this, nullptr, nullptr))
    , m_Current(m_ModelSpace.get())
{
}

VeDxfFilter::~VeDxfFilter() = default;

template <class T>
void VeDxfFilter::record(int kind, const T &data)
{
    m_Current->append(new VeDxfEntity(m_Current, kind, new VeDxfEntity::DataOf<T>(data), getAttributes(),
                                      *getExtrusion()));
}

// ---- collecting ----

void VeDxfFilter::addLayer(const DL_LayerData &data)
{
    DL_Attributes current = getAttributes();
    DL_Attributes layer(data.name, current.getColor(), -1, current.getWidth(),
                        current.getLinetype().empty() ? std::string("BYLAYER") : current.getLinetype());
    m_ModelSpace->setLayer(decode(data.name), layer);
}

void VeDxfFilter::addBlock(const DL_BlockData &data)
{
    m_Current = new VeDxfBlock(this, m_Current, &data);
}

void VeDxfFilter::endBlock()
{
    if (m_Current->parent())
        m_Current = m_Current->parent();
}

void VeDxfFilter::addPoint(const DL_PointData &data)
{
    record(VeDxfEntity::KindPoint, data);
}

void VeDxfFilter::addLine(const DL_LineData &data)
{
    record(VeDxfEntity::KindLine, data);
}

void VeDxfFilter::addPolyline(const DL_PolylineData &data)
{
    record(VeDxfEntity::KindPolyline, data);
}

void VeDxfFilter::addVertex(const DL_VertexData &data)
{
    const int none[4] = {};
    record(VeDxfEntity::KindVertex, VeDxfEntity::VertexData(data, m_HasVertexExtras ? m_VertexFlags : 0,
                                                            m_HasVertexExtras ? m_Face : none));
    m_HasVertexExtras = false;
}

void VeDxfFilter::setVertexExtras(int flags, const int face[4])
{
    m_HasVertexExtras = true;
    m_VertexFlags = flags;
    std::copy(face, face + 4, m_Face);
}

void VeDxfFilter::addFace(int flags, const int face[4])
{
    record(VeDxfEntity::KindVertex, VeDxfEntity::VertexData(DL_VertexData(), flags, face));
}

void VeDxfFilter::addSpline(const DL_SplineData &data)
{
    record(VeDxfEntity::KindSpline, data);
}

void VeDxfFilter::addControlPoint(const DL_ControlPointData &data)
{
    record(VeDxfEntity::KindControlPoint, data);
}

void VeDxfFilter::addArc(const DL_ArcData &data)
{
    record(VeDxfEntity::KindArc, data);
}

void VeDxfFilter::addCircle(const DL_CircleData &data)
{
    record(VeDxfEntity::KindCircle, data);
}

void VeDxfFilter::addEllipse(const DL_EllipseData &data)
{
    record(VeDxfEntity::KindEllipse, data);
}

void VeDxfFilter::addInsert(const DL_InsertData &data)
{
    record(VeDxfEntity::KindInsert, data);
}

void VeDxfFilter::addText(const DL_TextData &data)
{
    record(VeDxfEntity::KindText, data);
}

void VeDxfFilter::addAttribute(const DL_AttributeData &data)
{
    // Attribute values are drawn as the texts they are.
    record(VeDxfEntity::KindText, static_cast<const DL_TextData &>(data));
}

void VeDxfFilter::addMTextChunk(const std::string &text)
{
    // Chunks without end would take memory without end: beyond what the text item takes,
    // with room for the codes of the text's format, they are dropped.
    if (m_Chunks.size() > std::size_t(4) * VeItemText::TEXT_LENGTH_MAX) {
        m_TextsCut = true;
        return;
    }
    m_Chunks += text;
}

void VeDxfFilter::addMText(const DL_MTextData &data)
{
    DL_MTextData copy = data;
    copy.text = m_Chunks + data.text;
    copy.angle = m_HasMTextRotation ? m_MTextRotation * M_PI / 180.0 : data.angle;
    m_Chunks.clear();
    m_HasMTextRotation = false;
    record(VeDxfEntity::KindMText, copy);
}

void VeDxfFilter::setMTextRotation(double degrees)
{
    m_HasMTextRotation = true;
    m_MTextRotation = degrees;
}

void VeDxfFilter::addWipeout(const QPolygonF &outline)
{
    // The attributes and direction of the library's last entity are none of its own.
    m_Current->append(new VeDxfEntity(m_Current, VeDxfEntity::KindWipeout, new VeDxfEntity::DataOf<QPolygonF>(outline),
                                      DL_Attributes(), DL_Extrusion()));
}

void VeDxfFilter::addHatch(const DL_HatchData &data)
{
    record(VeDxfEntity::KindHatch, data);
}

void VeDxfFilter::addHatchLoop(const DL_HatchLoopData &data)
{
    record(VeDxfEntity::KindHatchPart, data);
}

void VeDxfFilter::addHatchEdge(const DL_HatchEdgeData &data)
{
    record(VeDxfEntity::KindHatchPart, VeDxfEntity::EdgeData(data));
}

void VeDxfFilter::addImage(const DL_ImageData &data)
{
    record(VeDxfEntity::KindImage, data);
}

void VeDxfFilter::addTrace(const DL_TraceData &data)
{
    record(VeDxfEntity::KindTrace, data);
}

void VeDxfFilter::addSolid(const DL_SolidData &data)
{
    record(VeDxfEntity::KindTrace, data);
}

void VeDxfFilter::add3dFace(const DL_3dFaceData &data)
{
    record(VeDxfEntity::Kind3dFace, data);
}

void VeDxfFilter::endEntity()
{
    m_Current->append(new VeDxfEntity(m_Current, VeDxfEntity::KindEnd, nullptr, getAttributes(), DL_Extrusion()));
}

namespace {

bool isSet(double v)
{
    return std::isfinite(v) && std::abs(v) < VeDxfFilter::REAL_MAX;
}

} // namespace

void VeDxfFilter::setVariableVector(const std::string &key, double x, double y, double, int)
{
    // Unset values count as absent.
    const bool set = isSet(x) && isSet(y);
    if (key == "$EXTMIN" || key == "$EXTMAX") {
        if (!set) {
            m_ExtentsUnset = true;
        } else if (key == "$EXTMIN") {
            m_Extents.setTopLeft(QPointF(x, y));
            m_HeaderExtents.setTopLeft(QPointF(x, y));
            m_ExtentsRead |= 1;
        } else {
            m_Extents.setBottomRight(QPointF(x, y));
            m_HeaderExtents.setBottomRight(QPointF(x, y));
            m_ExtentsRead |= 2;
        }
    } else if (key == "$LIMMIN" && set) {
        m_Limits.setTopLeft(QPointF(x, y));
    } else if (key == "$LIMMAX" && set) {
        m_Limits.setBottomRight(QPointF(x, y));
        updatePage();
    }
}

void VeDxfFilter::setVariableString(const std::string &key, const std::string &value, int)
{
    if (key == "$DWGCODEPAGE")
        m_CodePage = VeDxf::codePageCodec(value);
    else if (key == "$ACADVER")
        m_Unicode = value >= "AC1021" && value.size() == 6;
}

void VeDxfFilter::updatePage()
{
    if (m_ExtentsUnset || m_Extents.width() <= 0 || m_Extents.height() <= 0)
        m_Extents = m_Limits;
    const QSizeF drawing = m_Limits.width() < m_Extents.width() ? m_Extents.size() : m_Limits.size();
    // A drawing without a size keeps the default page and scale, as a file without limits.
    if (!(m_Extents.width() > 0 && m_Extents.height() > 0 && drawing.width() > 0 && drawing.height() > 0))
        return;
    if (!std::isfinite(drawing.width() * drawing.height() * m_Extents.width() * m_Extents.height()))
        return;
    QPrinter::Orientation orientation = QPrinter::Portrait;
    const QPagedPaintDevice::PageSize paper = VePage::nearestPaperSize(drawing * Ve::PIXEL_MM, orientation);
    QSizeF mm = Ve::paperDimensions[paper];
    if (orientation == QPrinter::Landscape)
        mm.transpose();
    const QRectF pageRect(QPointF(0, 0), mm * Ve::PIXEL_MM);
    const double scale = std::min(pageRect.width() / m_Extents.width(), pageRect.height() / m_Extents.height());
    // Extents so small that no number scales them up to the page keep it as well.
    if (!std::isfinite(scale))
        return;
    m_PageRect = pageRect;
    m_Scale = scale;
}

QString VeDxfFilter::decode(const std::string &bytes) const
{
    return VeDxf::withUnicodeEscapes(decodeText(bytes));
}

QString VeDxfFilter::decodeText(const std::string &bytes) const
{
    return VeDxf::fromDxfString(bytes, m_Unicode ? nullptr : m_CodePage);
}

const QFontMetricsF &VeDxfFilter::textMetrics() const
{
    if (!m_TextMetrics) {
        VeFont font;
        font.setPointSize(float(TEXT_METRICS_SIZE));
        m_TextMetrics.reset(new QFontMetricsF(font.font()));
    }
    return *m_TextMetrics;
}

bool VeDxfFilter::takeInsertedRecords(int count)
{
    if (m_InsertedRecords + count > sm_InsertedRecordsMax) {
        m_Incomplete = true;
        return false;
    }
    m_InsertedRecords += count;
    return true;
}

bool VeDxfFilter::hasHeaderExtents() const
{
    return m_ExtentsRead == 3 && !m_ExtentsUnset && m_HeaderExtents.width() > 0 && m_HeaderExtents.height() > 0;
}

bool VeDxfFilter::headerExtentsFarLarger(const QRectF &drawn) const
{
    // Extents left from a larger drawing would make a speck of this one. Extents that are the
    // limits as well give the sheet, as our own files do: they stand.
    if (!hasHeaderExtents() || !(m_HeaderExtents.width() > 2 * drawn.width())
        || !(m_HeaderExtents.height() > 2 * drawn.height()))
        return false;
    const QRectF &e = m_HeaderExtents;
    const double dx = e.width() * 1e-6;
    const double dy = e.height() * 1e-6;
    const bool sheet = std::abs(m_Limits.left() - e.left()) <= dx && std::abs(m_Limits.right() - e.right()) <= dx
                       && std::abs(m_Limits.top() - e.top()) <= dy && std::abs(m_Limits.bottom() - e.bottom()) <= dy;
    return !sheet;
}

void VeDxfFilter::fitToDrawing()
{
    const VeDxfBounds bounds = m_ModelSpace->bounds();
    if (bounds.isEmpty())
        return;
    const QRectF drawn = bounds.rect();
    // Where the header's values put the drawing; a quarter of a millimetre of slack for the
    // rounding of the mapping. Files whose header is right stay as they are.
    const double top = m_Extents.top() + m_Extents.height();
    const double slack = 1.0;
    if (!headerExtentsFarLarger(drawn)
        && (drawn.left() - m_Extents.left()) * m_Scale >= m_PageRect.left() - slack
        && (drawn.right() - m_Extents.left()) * m_Scale <= m_PageRect.right() + slack
        && (top - drawn.bottom()) * m_Scale >= m_PageRect.top() - slack
        && (top - drawn.top()) * m_Scale <= m_PageRect.bottom() + slack)
        return;
    // Extents of the header that hold the drawing still frame it (only the limits or their
    // order were wrong); else the drawing's own extents do.
    QRectF frame = drawn;
    if (hasHeaderExtents() && !headerExtentsFarLarger(drawn)) {
        // Compared edge by edge: a drawing of one straight line has no area.
        const QRectF e = m_HeaderExtents;
        const double dx = e.width() * 1e-6;
        const double dy = e.height() * 1e-6;
        if (drawn.left() >= e.left() - dx && drawn.right() <= e.right() + dx && drawn.top() >= e.top() - dy
            && drawn.bottom() <= e.bottom() + dy)
            frame = e;
    }
    // A drawing of one line or one point still gets a page of some size.
    if (frame.width() <= 0 && frame.height() <= 0)
        frame.adjust(-0.5, -0.5, 0.5, 0.5);
    else if (frame.width() <= 0)
        frame.adjust(-frame.height() / 2, 0, frame.height() / 2, 0);
    else if (frame.height() <= 0)
        frame.adjust(0, -frame.width() / 2, 0, frame.width() / 2);
    m_Extents = frame;
    m_Limits = frame;
    m_ExtentsUnset = false;
    updatePage();
}

// ---- drawing ----

void VeDxfFilter::setObserver(VeLoadObserver *observer, qint64 expected)
{
    m_Observer = observer;
    m_Expected = expected;
}

bool VeDxfFilter::goOn()
{
    // Often enough for a progress bar, seldom enough to cost nothing.
    constexpr int PROGRESS_STEPS = 1024;
    if (m_Cancelled)
        return false;
    if (m_Observer && ++m_Drawn % PROGRESS_STEPS == 0)
        m_Cancelled = !m_Observer->progress(m_Drawn, std::max(m_Drawn, m_Expected));
    return !m_Cancelled;
}

qint64 VeDxfFilter::itemsToDraw()
{
    qint64 inserted = m_InsertedRecords;
    return m_ModelSpace->itemsToDraw(inserted, 0);
}

int VeDxfFilter::draw(VeDocument *document, VeView *, DL_Codes::version)
{
    fitToDrawing();
    auto *page = static_cast<VePage *>(document->add(0));
    if (!page)
        return 2;
    page->setPaperSize(m_PageRect.size());
    page->m_Props.grid.gridLayer = 0;
    page->m_Props.snap.snapPoints = 0;
    m_ModelSpace->setPage(page);
    m_ModelSpace->setMapping(QMatrix4x4(), m_Scale, m_Scale, m_Extents.left(), m_Extents.top() + m_Extents.height());
    try {
        m_ModelSpace->draw();
    } catch (...) {
        return 2;
    }
    return 0;
}
