/*
 * Holds the attributes of a line and turns them into QPen objects for painting. Special undefined
 * values stand for attributes in which several pens differ: combine sets them while it folds pens
 * together, modify passes over them when it writes one pen's attributes onto another, and validate
 * replaces what is left with defaults. foregroundPen and backgroundPen fill static pens that all
 * VePen objects share, so a returned pointer shows the attributes of the latest call; a caller
 * that must keep them takes the copy from pen().
 */
#include "core/VePen.h"

#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QVector>

#include <algorithm>
#include <cmath>

// The first two are rewritten on request for whichever object asks; the other two are filled once,
// at their first request.
QPen VePen::sm_ForegroundPen;
QPen VePen::sm_BackgroundPen;
QPen VePen::sm_OutlinePen;
QPen VePen::sm_InactivePen;

namespace {

// A relative comparison to about twelve digits. Zero equals nothing but zero, because the right
// side is then 0 as well, and NaN equals nothing at all.
bool fuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// Starts without a line; setDefaults gives the same state with a solid one.
VePen::VePen()
    : m_Style(NoLine),
      m_Width(Ve::LINE_WIDTH_DEFAULT),
      m_Color(Qt::black),
      m_BkColor(Ve::COLOR_TRANSPARENT),
      m_CapStyle(RoundCap),
      m_JoinStyle(RoundJoin),
      m_Antialiasing(AntialiasingAlways),
      m_StartMarker(NoMarker),
      m_EndMarker(NoMarker),
      m_MarkerSize(MARKER_SIZE_DEFAULT),
      m_Flow(NoFlow),
      m_FlowLength(FLOW_LENGTH_DEFAULT)
{
}

// Stores the arguments as given, without the range checks of the setters. Markers and flow start
// switched off.
VePen::VePen(PenStyle style, double width, QColor color, QColor bkColor, PenCapStyle cap,
             PenJoinStyle join, PenAntialiasing antialiasing)
    : m_Style(style),
      m_Width(width),
      m_Color(color),
      m_BkColor(bkColor),
      m_CapStyle(cap),
      m_JoinStyle(join),
      m_Antialiasing(antialiasing),
      m_StartMarker(NoMarker),
      m_EndMarker(NoMarker),
      m_MarkerSize(MARKER_SIZE_DEFAULT),
      m_Flow(NoFlow),
      m_FlowLength(FLOW_LENGTH_DEFAULT)
{
}

// Widths and lengths are compared with a tolerance, so that rounding in a computed value does not
// make two pens differ.
bool VePen::operator==(const VePen &other) const
{
    return m_Style == other.m_Style && m_CapStyle == other.m_CapStyle
           && m_JoinStyle == other.m_JoinStyle && m_Antialiasing == other.m_Antialiasing
           && m_Color == other.m_Color && m_BkColor == other.m_BkColor
           && fuzzyEqual(m_Width, other.m_Width) && m_StartMarker == other.m_StartMarker
           && m_EndMarker == other.m_EndMarker && fuzzyEqual(m_MarkerSize, other.m_MarkerSize)
           && m_Flow == other.m_Flow && fuzzyEqual(m_FlowLength, other.m_FlowLength);
}

void VePen::setDefaults()
{
    *this = VePen();
    m_Style = SolidLine;
}

void VePen::setStyle(PenStyle style)
{
    // The cast turns a negative number into a large one, so one comparison catches values on both
    // sides of the range. The other enum setters work alike with their own fallback. They name the
    // highest accepted enumerator, so a new one placed after it would be replaced by the fallback.
    m_Style = static_cast<unsigned>(style) > SignalDataLine ? SolidLine : style;
}

void VePen::setWidth(double width)
{
    // Written as negated tests so that a NaN from a damaged file ends up as 0 too.
    if (!(width >= Ve::LINE_WIDTH_UNDEF))
        width = Ve::LINE_WIDTH_UNDEF;
    else if (width > Ve::LINE_WIDTH_MAX)
        width = Ve::LINE_WIDTH_MAX;
    // A width at the lower limit counts as undefined: modify passes over it, and validate turns it
    // into 0.25 mm.
    m_Width = width;
}

void VePen::setColor(QColor color)
{
    // The transparent marker is no line colour; a style of NoLine says that instead.
    if (color != Ve::COLOR_TRANSPARENT)
        m_Color = color;
}

void VePen::setCapStyle(PenCapStyle cap)
{
    m_CapStyle = static_cast<unsigned>(cap) > RoundCap ? RoundCap : cap;
}

void VePen::setJoinStyle(PenJoinStyle join)
{
    m_JoinStyle = static_cast<unsigned>(join) > RoundJoin ? RoundJoin : join;
}

void VePen::setAntialiasing(PenAntialiasing antialiasing)
{
    m_Antialiasing = static_cast<unsigned>(antialiasing) > AntialiasingNever ? AntialiasingAlways
                                                                            : antialiasing;
}

void VePen::setStartMarker(PenMarker marker)
{
    m_StartMarker = static_cast<unsigned>(marker) > BarMarker ? NoMarker : marker;
}

void VePen::setEndMarker(PenMarker marker)
{
    m_EndMarker = static_cast<unsigned>(marker) > BarMarker ? NoMarker : marker;
}

namespace {

// A NaN from a damaged file takes the fallback.
double clamped(double value, double low, double high, double fallback)
{
    // NaN is the one value that differs from itself. Infinities go on and are cut to the limits.
    if (!(value == value))
        return fallback;
    return std::min(std::max(value, low), high);
}

} // namespace

void VePen::setMarkerSize(double size)
{
    m_MarkerSize = clamped(size, MARKER_SIZE_MIN, MARKER_SIZE_MAX, MARKER_SIZE_DEFAULT);
}

void VePen::setFlow(PenFlow flow)
{
    m_Flow = static_cast<unsigned>(flow) > FlowSegments ? NoFlow : flow;
}

void VePen::setFlowLength(double length)
{
    m_FlowLength = clamped(length, FLOW_LENGTH_MIN, FLOW_LENGTH_MAX, FLOW_LENGTH_DEFAULT);
}

bool VePen::hasMarks() const
{
    // The pneumatic style counts too, because its cross strokes are marks on a solid line.
    return m_StartMarker > NoMarker || m_EndMarker > NoMarker || m_Flow > NoFlow
           || m_Style == SignalPneumaticLine;
}

// An undefined cap falls into the default with RoundCap, so a pen that has not been through
// validate can still be drawn.
Qt::PenCapStyle VePen::translateCap() const
{
    switch (m_CapStyle) {
    case FlatCap:
        return Qt::FlatCap;
    case SquareCap:
        return Qt::SquareCap;
    default:
        return Qt::RoundCap;
    }
}

// An undefined join is likewise drawn round.
Qt::PenJoinStyle VePen::translateJoin() const
{
    switch (m_JoinStyle) {
    case MiterJoin:
        return Qt::MiterJoin;
    case BevelJoin:
        return Qt::BevelJoin;
    default:
        return Qt::RoundJoin;
    }
}

QPen *VePen::foregroundPen() const
{
    // Null means that there is no line to draw, so callers must test the result.
    if (m_Style == StyleUndef || m_Style == NoLine)
        return nullptr;

    QPen &pen = sm_ForegroundPen;
    // setStyle drops a dash pattern left by the previous user; a custom pattern replaces it.
    switch (m_Style) {
    case SolidLine:
        pen.setStyle(Qt::SolidLine);
        break;
    case DashLine:
        pen.setStyle(Qt::DashLine);
        break;
    case DotLine:
        pen.setStyle(Qt::DotLine);
        break;
    case DotsLine:
        // The numbers are dash and gap lengths in units of the pen width: at width 2, this is a
        // dash of 2 and a gap of 6.
        pen.setDashPattern(QVector<qreal>{1.0, 3.0});
        break;
    case WideDotsLine:
        pen.setDashPattern(QVector<qreal>{1.0, 5.0});
        break;
    case DashDotLine:
        pen.setStyle(Qt::DashDotLine);
        break;
    case DashDotDotLine:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case SignalElectricLine:
        pen.setDashPattern(QVector<qreal>{8.0, 3.0});
        break;
    case SignalPneumaticLine:
        // The cross strokes are drawn with the line's marks.
        pen.setStyle(Qt::SolidLine);
        break;
    case SignalDataLine:
        pen.setDashPattern(QVector<qreal>{8.0, 3.0, 1.0, 3.0});
        break;
    default:
        pen.setStyle(Qt::NoPen);
        break;
    }
    pen.setWidthF(m_Width);
    // Unchanged, the pen stays shared with the painter, which then skips setting it up again.
    if (pen.brush().style() != Qt::SolidPattern || pen.color() != m_Color)
        pen.setColor(m_Color);
    pen.setCapStyle(translateCap());
    pen.setJoinStyle(translateJoin());
    return &pen;
}

// A background colour shows in the gaps of a broken line. Solid lines have none, and neither has
// the pneumatic style, which is drawn solid. The first test relies on the broken styles coming
// after SolidLine in the enum.
bool VePen::hasBkPen() const
{
    return m_Style > SolidLine && m_Style != SignalPneumaticLine && m_BkColor.isValid() && !Ve::isTransparentColor(m_BkColor);
}

QPen *VePen::backgroundPen() const
{
    if (!hasBkPen())
        return nullptr;
    // A separate object from the foreground pen, so both pointers can be in use at once. It is
    // solid, with the same width, caps and joins, and so fills the gaps along the same line.
    QPen &pen = sm_BackgroundPen;
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(m_Width);
    pen.setColor(m_BkColor);
    pen.setCapStyle(translateCap());
    pen.setJoinStyle(translateJoin());
    return &pen;
}

QPen VePen::pen() const
{
    // The result is a copy that later calls do not change, and a pen without a line takes the
    // place of null.
    if (QPen *p = foregroundPen())
        return *p;
    return QPen(Qt::NoPen);
}

QPen *VePen::outlinePen()
{
    // Filled at the first call and not again, so a change made through the returned pointer would
    // stay for all later users.
    static bool filled = false;
    if (!filled) {
        filled = true;
        sm_OutlinePen = QPen(QColor(Qt::black), 0.75, Qt::SolidLine);
        // A cosmetic pen keeps its width in device pixels at whatever zoom the view has.
        sm_OutlinePen.setCosmetic(true);
    }
    return &sm_OutlinePen;
}

QPen *VePen::inactivePen()
{
    // Built once in the same way as the outline pen, but thinner.
    static bool filled = false;
    if (!filled) {
        filled = true;
        sm_InactivePen = QPen(QColor(Qt::black), 0.5, Qt::SolidLine);
        sm_InactivePen.setCosmetic(true);
    }
    return &sm_InactivePen;
}

// The comparison has a tolerance, so a width that went through a conversion and differs in its
// last digits is still recognised.
double VePen::adjustPenWidth(double width)
{
    // 0.7 mm lines look too thin on screen next to their neighbours in the width list.
    if (fuzzyEqual(width, 0.7 * Ve::PIXEL_MM))
        return 0.8 * Ve::PIXEL_MM;
    return width;
}

// After combine has marked the width and the cap as undefined, for example, they become 0.25 mm
// and round here, while a join that is defined stays as it is.
void VePen::validate()
{
    if (m_Style == StyleUndef)
        m_Style = SolidLine;
    if (fuzzyEqual(m_Width, Ve::LINE_WIDTH_UNDEF))
        m_Width = 0.25 * Ve::PIXEL_MM;
    Ve::validateColor(m_Color, Qt::black);
    Ve::validateColor(m_BkColor, Qt::black);
    if (m_CapStyle == CapUndef)
        m_CapStyle = RoundCap;
    if (m_JoinStyle == JoinUndef)
        m_JoinStyle = RoundJoin;
    if (m_Antialiasing == AntialiasingUndef)
        m_Antialiasing = AntialiasingAlways;
    if (m_StartMarker == MarkerUndef)
        m_StartMarker = NoMarker;
    if (m_EndMarker == MarkerUndef)
        m_EndMarker = NoMarker;
    // An exact comparison is enough, since combine assigns this very constant.
    if (m_MarkerSize == MARKER_SIZE_UNDEF)
        m_MarkerSize = MARKER_SIZE_DEFAULT;
    if (m_Flow == FlowUndef)
        m_Flow = NoFlow;
    if (m_FlowLength == FLOW_LENGTH_UNDEF)
        m_FlowLength = FLOW_LENGTH_DEFAULT;
}

// Undefined means leave as is. If pens of width 1 and 2 were combined and a cap was then chosen,
// modifying both with the result gives them that cap and leaves their widths at 1 and 2.
void VePen::modify(const VePen &other)
{
    if (other.m_Style != StyleUndef)
        m_Style = other.m_Style;
    if (other.m_Width != Ve::LINE_WIDTH_UNDEF)
        m_Width = other.m_Width;
    Ve::modifyColor(m_Color, other.m_Color);
    Ve::modifyColor(m_BkColor, other.m_BkColor);
    if (other.m_CapStyle != CapUndef)
        m_CapStyle = other.m_CapStyle;
    if (other.m_JoinStyle != JoinUndef)
        m_JoinStyle = other.m_JoinStyle;
    if (other.m_Antialiasing != AntialiasingUndef)
        m_Antialiasing = other.m_Antialiasing;
    if (other.m_StartMarker != MarkerUndef)
        m_StartMarker = other.m_StartMarker;
    if (other.m_EndMarker != MarkerUndef)
        m_EndMarker = other.m_EndMarker;
    if (other.m_MarkerSize != MARKER_SIZE_UNDEF)
        m_MarkerSize = other.m_MarkerSize;
    if (other.m_Flow != FlowUndef)
        m_Flow = other.m_Flow;
    if (other.m_FlowLength != FLOW_LENGTH_UNDEF)
        m_FlowLength = other.m_FlowLength;
    // This pen may have held undefined values for which the other one had no replacement either.
    validate();
}

// Called with one pen after another, this object keeps what they share. An attribute that has
// become undefined stays so, because the next defined value differs from it again.
void VePen::combine(const VePen &other)
{
    if (m_Style == NoLine) {
        // A selection of an unlined and a lined item shows the lined item's attributes.
        if (other.m_Style == NoLine)
            return;
        *this = other;
        // One of the two has no line, so the style just copied does not hold for both.
        m_Style = StyleUndef;
        return;
    }
    // The mirrored case: this pen's attributes stay, and those of the unlined one are ignored.
    if (other.m_Style == NoLine) {
        m_Style = StyleUndef;
        return;
    }
    if (m_Style != other.m_Style)
        m_Style = StyleUndef;
    if (!fuzzyEqual(m_Width, other.m_Width))
        m_Width = Ve::LINE_WIDTH_UNDEF;
    Ve::combineColor(m_Color, other.m_Color);
    Ve::combineColor(m_BkColor, other.m_BkColor);
    if (m_CapStyle != other.m_CapStyle)
        m_CapStyle = CapUndef;
    if (m_JoinStyle != other.m_JoinStyle)
        m_JoinStyle = JoinUndef;
    if (m_Antialiasing != other.m_Antialiasing)
        m_Antialiasing = AntialiasingUndef;
    if (m_StartMarker != other.m_StartMarker)
        m_StartMarker = MarkerUndef;
    if (m_EndMarker != other.m_EndMarker)
        m_EndMarker = MarkerUndef;
    if (!fuzzyEqual(m_MarkerSize, other.m_MarkerSize))
        m_MarkerSize = MARKER_SIZE_UNDEF;
    if (m_Flow != other.m_Flow)
        m_Flow = FlowUndef;
    if (!fuzzyEqual(m_FlowLength, other.m_FlowLength))
        m_FlowLength = FLOW_LENGTH_UNDEF;
}
