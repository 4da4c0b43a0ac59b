#include "items/VeTextGlyphCache.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#ifndef VELIN_PUBLIC_QT
#include <QtGui/private/qbezier_p.h>
#include <QtGui/private/qstroker_p.h>

static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "VeTextGlyphCache flattens outlines as the raster engine does (QBezier::addToPolygon, "
              "qt_scaleForTransform, a flatness of 0.25 device pixels): re-check both and that "
              "flatness in this Qt, or configure with -DVELIN_PUBLIC_QT=ON");
#endif

#include <cmath>

namespace {

// Beyond this size in device pixels (squared) the raster engine fills glyph outlines instead
// of blitting cached glyphs; the environment variable moves the limit.
constexpr double MAX_CACHED_GLYPH_SIZE = 64.0;

bool glyphSizeLimitMoved()
{
    static const bool moved = qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE");
    return moved;
}

bool plainBackground(const QTextFormat &format)
{
    return format.background().style() == Qt::NoBrush && !format.hasProperty(QTextFormat::BackgroundImageUrl);
}

// Fonts with colour glyphs are always blitted, whatever their size.
bool hasColourGlyphs(const QRawFont &font)
{
    for (const char *table : {"CBDT", "CBLC", "sbix", "COLR", "SVG "}) {
        if (!font.fontTable(table).isEmpty())
            return true;
    }
    return false;
}

// The layout draws superscript and subscript glyphs off the line's baseline, by a share of
// the height of their (reduced) font, in its 1/64 pixel steps.
bool baselineShift(const QTextCharFormat &format, const QString &text, double &shift)
{
    shift = 0;
    const QTextCharFormat::VerticalAlignment align = format.verticalAlignment();
    if (align == QTextCharFormat::AlignNormal)
        return true;
    if (align != QTextCharFormat::AlignSuperScript && align != QTextCharFormat::AlignSubScript)
        return false;
    // Only where the font's common engine draws the text, whose metrics the layout takes.
    for (const QChar ch : text) {
        if (ch.script() > QChar::Script_Latin)
            return false;
    }
    QFont font = format.font();
    if (font.pointSize() != -1 || font.pointSizeF() != -1)
        font.setPointSize(font.pointSize() * 2 / 3);
    else
        font.setPixelSize(font.pixelSize() * 2 / 3);
    const QFontMetricsF metrics(font);
    const int height = qRound(metrics.ascent() * 64) + qRound(metrics.descent() * 64);
    if (align == QTextCharFormat::AlignSubScript)
        shift = (height / 6) / 64.0;
    else
        shift = -(height / 2) / 64.0;
    return true;
}

#ifndef VELIN_PUBLIC_QT
// The raster engine flattens the curves of a path before it fills it, every time, to a
// tolerance set by the transform's scale. The same flattening done once leaves it straight
// lines to fill, the very lines it would have made.
QPainterPath flattened(const QPainterPath &path, double threshold)
{
    QPainterPath lines;
    lines.setFillRule(path.fillRule());
    QPolygonF polygon;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            lines.moveTo(e);
        } else if (e.isLineTo()) {
            lines.lineTo(e);
        } else if (e.isCurveTo() && i > 0 && i + 2 < count) {
            polygon.clear();
            QBezier::fromPoints(path.elementAt(i - 1), e, path.elementAt(i + 1), path.elementAt(i + 2))
                .addToPolygon(&polygon, threshold);
            for (const QPointF &point : qAsConst(polygon))
                lines.lineTo(point);
            i += 2;
        }
    }
    return lines;
}

// The device pixels per scene unit, with which the raster engine sets its flatness.
double flatnessFor(const QTransform &transform)
{
    double lengthScale = 0;
    qt_scaleForTransform(transform, &lengthScale);
    return lengthScale == 0 ? 0.25 : 0.25 / lengthScale;
}
#else
// Without the engine's own flattening the engine gets the curves, as it would from a paint
// without this cache.
QPainterPath flattened(const QPainterPath &path, double)
{
    return path;
}

// One flatness for every zoom: the outline is flattened (kept whole) only once.
double flatnessFor(const QTransform &)
{
    return 0;
}
#endif

bool plainCharacters(const QTextCharFormat &format)
{
    return !format.isImageFormat() && format.objectType() == QTextFormat::NoObject
           && !format.hasProperty(QTextFormat::ObjectIndex) && !format.fontUnderline()
           && format.underlineStyle() == QTextCharFormat::NoUnderline && !format.fontOverline()
           && !format.fontStrikeOut() && !format.hasProperty(QTextFormat::TextOutline) && plainBackground(format);
}

} // namespace

bool VeTextGlyphCache::canDraw(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter->combinedTransform().isAffine();
}

void VeTextGlyphCache::clear()
{
    m_Runs.clear();
    m_State = Unknown;
}

bool VeTextGlyphCache::build(QTextDocument *doc)
{
    m_Runs.clear();
    m_State = Unusable;
    const QTextFrame *root = doc->rootFrame();
    const QTextFrameFormat frame = root->frameFormat();
    if (!root->childFrames().isEmpty() || frame.border() != 0 || !plainBackground(frame))
        return false;
    // The layout draws nothing while it is unfinished: finish it first.
    doc->documentLayout()->documentSize();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (!addBlock(block)) {
            m_Runs.clear();
            return false;
        }
    }
    m_Runs.squeeze();
    m_State = Usable;
    return true;
}

bool VeTextGlyphCache::addBlock(const QTextBlock &block)
{
    if (!block.isVisible())
        return true;
    const QTextBlockFormat format = block.blockFormat();
    // Lists, check marks and rulers draw more than glyphs; right-to-left text orders them otherwise.
    if (!plainBackground(format) || block.document()->objectForFormat(format)
        || format.marker() != QTextBlockFormat::MarkerType::NoMarker
        || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        || block.textDirection() != Qt::LeftToRight)
        return false;
    const QTextLayout *layout = block.layout();
    if (!layout)
        return true;
    const QTextOption::Flags shown = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                                     | QTextOption::ShowDocumentTerminator | QTextOption::SuppressColors;
    if ((layout->textOption().flags() & shown) || !layout->formats().isEmpty() || !layout->preeditAreaText().isEmpty())
        return false;
    const QPointF origin = layout->position();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (!addFragment(it.fragment(), origin))
            return false;
    }
    return true;
}

bool VeTextGlyphCache::addFragment(const QTextFragment &fragment, const QPointF &origin)
{
    const QTextCharFormat format = fragment.charFormat();
    if (!plainCharacters(format) || fragment.text().contains(QChar::ObjectReplacementCharacter))
        return false;
    double shift = 0;
    if (!baselineShift(format, fragment.text(), shift))
        return false;
    const QBrush foreground = format.foreground();
    const QPointF offset = origin + QPointF(0, shift);
    const QList<QGlyphRun> runs = fragment.glyphRuns();
    for (const QGlyphRun &glyphs : runs) {
        if (glyphs.isRightToLeft() || glyphs.overline() || glyphs.underline() || glyphs.strikeOut())
            return false;
        Run run;
        run.glyphs = glyphs;
        QVector<QPointF> positions = glyphs.positions();
        for (QPointF &position : positions)
            position += offset;
        run.glyphs.setPositions(positions);
        run.ownPen = foreground.style() != Qt::NoBrush;
        if (run.ownPen)
            run.pen = QPen(foreground, 0);
        run.antialiased = !(format.font().styleStrategy() & QFont::NoAntialias);
        run.pixelSize = glyphs.rawFont().pixelSize();
        m_Runs.append(run);
    }
    return true;
}

void VeTextGlyphCache::draw(QPainter *painter, const QColor &text) const
{
    const QTransform transform = painter->combinedTransform();
    // Turned or scaled only, glyphs beyond the size limit are filled as outlines.
    const bool outlines = transform.type() <= QTransform::TxRotate && !glyphSizeLimitMoved();
    const double scale = std::abs(transform.determinant());
    const double flatness = flatnessFor(transform);
    const QPen old = painter->pen();
    const QPen textPen(text.isValid() ? text : QColor(Qt::black));
    for (const Run &run : m_Runs) {
        painter->setPen(run.ownPen ? run.pen : textPen);
        if (outlines && run.pixelSize * run.pixelSize * scale > MAX_CACHED_GLYPH_SIZE * MAX_CACHED_GLYPH_SIZE
            && hasOutline(run))
            fillOutline(painter, run, flatness);
        else
            painter->drawGlyphRun(QPointF(), run.glyphs);
    }
    painter->setPen(old);
}

bool VeTextGlyphCache::hasOutline(const Run &run) const
{
    if (run.outlineState == OutlineUnknown) {
        const QRawFont font = run.glyphs.rawFont();
        run.outlineState = hasColourGlyphs(font) ? OutlineNever : OutlineMade;
        if (run.outlineState == OutlineMade) {
            QPainterPath outline;
            outline.setFillRule(Qt::WindingFill);
            const QVector<quint32> glyphs = run.glyphs.glyphIndexes();
            const QVector<QPointF> positions = run.glyphs.positions();
            for (int i = 0; i < glyphs.size() && i < positions.size(); ++i)
                outline.addPath(font.pathForGlyph(glyphs.at(i)).translated(positions.at(i)));
            run.outline = outline;
        }
    }
    return run.outlineState == OutlineMade;
}

void VeTextGlyphCache::fillOutline(QPainter *painter, const Run &run, double flatness) const
{
    if (run.outline.isEmpty())
        return;
    if (run.flatness != flatness) {
        run.flatOutline = flattened(run.outline, flatness);
        run.flatness = flatness;
    }
    // Text antialiasing applies to outlines as to any fill.
    const QPainter::RenderHints hints = painter->renderHints();
    const bool antialias =
        run.antialiased && (hints & QPainter::TextAntialiasing) && !(hints & QPainter::Antialiasing);
    if (antialias)
        painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(run.flatOutline, painter->pen().brush());
    if (antialias)
        painter->setRenderHint(QPainter::Antialiasing, false);
}
