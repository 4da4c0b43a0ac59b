#ifndef VECROSSINGPROPS_H
#define VECROSSINGPROPS_H

class VeXmlStreamReader;
class VeXmlStreamWriter;

// How the lines of a page show where they cross without a junction: one of the two gives
// way with a small jump or a gap.
class VeCrossingProps
{
public:
    enum Style : int { NoCrossings = 1, Jump = 2, Gap = 3 };

    static constexpr double CROSSING_SIZE_DEFAULT = 8.0; // 2 mm
    static constexpr double CROSSING_SIZE_MIN = 1.0;     // 0.25 mm
    static constexpr double CROSSING_SIZE_MAX = 400.0;   // 100 mm

    bool operator==(const VeCrossingProps &other) const;
    bool operator!=(const VeCrossingProps &other) const { return !(*this == other); }

    bool isOn() const { return style == Jump || style == Gap; }
    // An unknown style is stored as none; the size is clamped, a NaN becomes the default.
    void setStyle(int value);
    void setSize(double value);

    // Written only when crossings are shown, so that other pages save as before.
    void save(VeXmlStreamWriter &writer) const;
    // The reader stands on a "crossings" or "crossingSize" element.
    void load(VeXmlStreamReader &reader);

    int style = NoCrossings;
    double size = CROSSING_SIZE_DEFAULT; // the length of a jump or gap in scene units
};

#endif
