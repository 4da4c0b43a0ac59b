#ifndef VEPEN_H
#define VEPEN_H

#include <QColor>
#include <QPen>

// Line attributes of a drawing item. Every field has an undefined value, so one VePen can
// stand for the pens of a whole selection (see combine, modify and validate).
class VePen
{
public:
    // Fixed underlying types: values read from files or pickers may lie outside the lists.
    enum PenStyle : int {
        StyleUndef = 0,
        NoLine = 1,
        SolidLine = 2,
        DashLine = 3,
        DotLine = 4,       // close dots
        DotsLine = 5,      // dash 1, gap 3
        WideDotsLine = 6,  // dash 1, gap 5
        DashDotLine = 7,
        DashDotDotLine = 8,
        // The signal lines of flow sheets.
        SignalElectricLine = 9,  // long dashes
        SignalPneumaticLine = 10, // solid with pairs of short cross strokes
        SignalDataLine = 11      // long dash, dot
    };
    enum PenCapStyle : int { CapUndef = 0, FlatCap = 1, SquareCap = 2, RoundCap = 3 };
    enum PenJoinStyle : int { JoinUndef = 0, MiterJoin = 1, BevelJoin = 2, RoundJoin = 3 };
    enum PenAntialiasing : int {
        AntialiasingUndef = 0,
        AntialiasingAlways = 1,
        AntialiasingAuto = 2,
        AntialiasingNever = 3
    };
    // What sits at a line's start or end.
    enum PenMarker : int {
        MarkerUndef = 0,
        NoMarker = 1,
        FilledArrow = 2,
        OpenArrow = 3,
        DotMarker = 4,
        BarMarker = 5
    };
    // Arrows along the line that show the flow direction.
    enum PenFlow : int { FlowUndef = 0, NoFlow = 1, FlowMiddle = 2, FlowSegments = 3 };

    static constexpr double MARKER_SIZE_UNDEF = 0.0;
    static constexpr double MARKER_SIZE_MIN = 1.0;
    static constexpr double MARKER_SIZE_MAX = 20.0;
    static constexpr double MARKER_SIZE_DEFAULT = 6.0;
    static constexpr double FLOW_LENGTH_UNDEF = 0.0;
    static constexpr double FLOW_LENGTH_MIN = 4.0;       // 1 mm
    static constexpr double FLOW_LENGTH_MAX = 400.0;     // 100 mm
    static constexpr double FLOW_LENGTH_DEFAULT = 80.0;  // 20 mm

    VePen();
    VePen(PenStyle style, double width, QColor color, QColor bkColor, PenCapStyle cap,
          PenJoinStyle join, PenAntialiasing antialiasing);

    bool operator==(const VePen &other) const;
    bool operator!=(const VePen &other) const { return !(*this == other); }

    void setDefaults();

    PenStyle style() const { return m_Style; }
    void setStyle(PenStyle style);
    double width() const { return m_Width; }
    void setWidth(double width);
    QColor color() const { return m_Color; }
    void setColor(QColor color);
    QColor bkColor() const { return m_BkColor; }
    void setBkColor(QColor color) { m_BkColor = color; }
    PenCapStyle capStyle() const { return m_CapStyle; }
    void setCapStyle(PenCapStyle cap);
    PenJoinStyle joinStyle() const { return m_JoinStyle; }
    void setJoinStyle(PenJoinStyle join);
    PenAntialiasing antialiasing() const { return m_Antialiasing; }
    void setAntialiasing(PenAntialiasing antialiasing);
    // Markers and flow arrows; an unknown value is stored as none.
    PenMarker startMarker() const { return m_StartMarker; }
    void setStartMarker(PenMarker marker);
    PenMarker endMarker() const { return m_EndMarker; }
    void setEndMarker(PenMarker marker);
    // The length of a marker or flow arrow as a multiple of the width, clamped to 1 .. 20.
    double markerSize() const { return m_MarkerSize; }
    void setMarkerSize(double size);
    PenFlow flow() const { return m_Flow; }
    void setFlow(PenFlow flow);
    // The segment length in scene units from which each segment gets a flow arrow, clamped to
    // 1 .. 100 mm.
    double flowLength() const { return m_FlowLength; }
    void setFlowLength(double length);
    // Whether the line carries anything besides its stroke.
    bool hasMarks() const;

    Qt::PenCapStyle translateCap() const;
    Qt::PenJoinStyle translateJoin() const;

    // The shared pens are refilled by every call and stay valid until the next one;
    // callers adjust and use them at once and never delete them.
    QPen *foregroundPen() const;
    QPen *backgroundPen() const;
    bool hasBkPen() const;
    QPen pen() const;

    static QPen *outlinePen();
    static QPen *inactivePen();
    static double adjustPenWidth(double width);

    void validate();
    void modify(const VePen &other);
    void combine(const VePen &other);

private:
    PenStyle m_Style;
    double m_Width;
    QColor m_Color;
    QColor m_BkColor;
    PenCapStyle m_CapStyle;
    PenJoinStyle m_JoinStyle;
    PenAntialiasing m_Antialiasing;
    PenMarker m_StartMarker;
    PenMarker m_EndMarker;
    double m_MarkerSize;
    PenFlow m_Flow;
    double m_FlowLength;

    static QPen sm_ForegroundPen;
    static QPen sm_BackgroundPen;
    static QPen sm_OutlinePen;
    static QPen sm_InactivePen;
};

#endif
