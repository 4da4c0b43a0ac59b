// Measuring and control points: bubbles with their letter codes, and inline meters.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// Where the device is: the lines across the frame.
enum Location { Field, ControlRoom, LocalPanel, BehindPanel };
// The outline of a bubble, chosen apart from its Location; bubble() falls back on Circle.
enum Frame { Circle, SharedDisplay, Computer, Plc };

// Field adds nothing. Called after addFrame(), so that the lines come later than the white-filled
// frame.
void addLocation(Symbol &symbol, Location location)
{
    switch (location) {
    case Field:
        break;
    case ControlRoom:
        symbol.addLine({P(-5, 0), P(5, 0)}, Symbol::Thin);
        break;
    case LocalPanel:
        // At a height of 0.5 the circle of radius 5 still reaches 4.97 to each side, so lines
        // drawn out to 5 end practically on it.
        symbol.addLine({P(-5, -0.5), P(5, -0.5)}, Symbol::Thin);
        symbol.addLine({P(-5, 0.5), P(5, 0.5)}, Symbol::Thin);
        break;
    case BehindPanel:
        symbol.addLine({P(-5, 0), P(5, 0)}, Symbol::Dashed);
        break;
    }
}

// Each frame stays within -5 to 5, the width the location lines are drawn for. The size of a
// circle is its diameter: 10 gives a radius of 5. A new Frame value needs a case here, or its
// bubble has no outline.
void addFrame(Symbol &symbol, Frame frame)
{
    switch (frame) {
    case Circle:
        symbol.addCircle(P(0, 0), 10, Symbol::White, Symbol::Thin);
        break;
    case SharedDisplay:
        symbol.addPolygon(box(-5, -5, 5, 5), Symbol::White, Symbol::Thin);
        // Hollow, because the box has already laid the white ground.
        symbol.addCircle(P(0, 0), 10, Symbol::Hollow, Symbol::Thin);
        break;
    case Computer:
        // A regular hexagon with its corners at radius 5, as 2.5² + 4.33² is about 25. Two corners
        // lie on the x axis, so the control room line runs from corner to corner.
        symbol.addPolygon({P(-5, 0), P(-2.5, -4.33), P(2.5, -4.33), P(5, 0), P(2.5, 4.33), P(-2.5, 4.33)}, Symbol::White,
                          Symbol::Thin);
        break;
    case Plc:
        symbol.addPolygon(box(-5, -5, 5, 5), Symbol::White, Symbol::Thin);
        symbol.addPolygon({P(-5, 0), P(0, -5), P(5, 0), P(0, 5)}, Symbol::Hollow, Symbol::Thin);
        break;
    }
}

// The tag of a bubble is its letter code; a bubble without letters gets them typed in.
Symbol bubble(const QString &german, const QString &english, const QString &letters, Location location,
              Frame frame = Circle)
{
    Symbol symbol(german, english, letters);
    addFrame(symbol, frame);
    addLocation(symbol, location);
    // Without letters the loop number is left out as well, and the empty tag makes classify() in
    // the library pass the symbol over, so it gets no list kind there.
    if (!letters.isEmpty()) {
        // Letters at -2.25 and the number at 2.5 leave the middle free for location lines at 0 or
        // ±0.5.
        symbol.addLetters(letters, P(0, -2.25));
        // The loop number, which numbering replaces.
        symbol.addLetters(QStringLiteral("101"), P(0, 2.5));
    }
    symbol.addConnection(P(0, 5), P(0, 7.5), Symbol::Thin);
    symbol.addConnection(P(0, -5), P(0, -7.5), Symbol::Thin);
    return symbol;
}

} // namespace

namespace SymbolFamilies {

// The library knows instruments by the name of this page, so a symbol added here with a tag goes
// to the instrument list whatever its letters are; the valve and pump prefixes are not looked at.
SymbolPage instruments()
{
    SymbolPage page{QStringLiteral("PLT-Stellen"), QStringLiteral("Instrumentation"), {}};
    // The general forms have no letters: the four locations in a circle, then the three other
    // frames, each with the control room line.
    page.symbols << bubble(QStringLiteral("PLT-Stelle örtlich"), QStringLiteral("Instrument, field"), QString(), Field)
                 << bubble(QStringLiteral("PLT-Stelle in der Messwarte"), QStringLiteral("Instrument, control room"),
                           QString(), ControlRoom)
                 << bubble(QStringLiteral("PLT-Stelle im örtlichen Leitstand"), QStringLiteral("Instrument, local panel"),
                           QString(), LocalPanel)
                 << bubble(QStringLiteral("PLT-Stelle, nicht zugänglich"), QStringLiteral("Instrument, behind the panel"),
                           QString(), BehindPanel)
                 << bubble(QStringLiteral("Leitsystemfunktion"), QStringLiteral("Shared display/control (DCS)"),
                           QString(), ControlRoom, SharedDisplay)
                 << bubble(QStringLiteral("Rechnerfunktion"), QStringLiteral("Computer function"), QString(),
                           ControlRoom, Computer)
                 << bubble(QStringLiteral("SPS-Funktion"), QStringLiteral("PLC function"), QString(), ControlRoom, Plc);

    // Each row becomes one bubble in the default circle. "FIC" with ControlRoom gives the letters,
    // the line and "101"; "TI" with Field gives the same without a line.
    const struct {
        const char *german;
        const char *english;
        const char *letters;
        Location location;
    } loops[] = {
        {"Temperaturanzeige örtlich", "Temperature indicator, local", "TI", Field},
        {"Druckanzeige örtlich", "Pressure indicator, local", "PI", Field},
        {"Differenzdruckanzeige örtlich", "Differential pressure indicator, local", "PDI", Field},
        {"Durchflussregelung, Messwarte", "Flow controller, control room", "FIC", ControlRoom},
        {"Standregelung, Messwarte", "Level controller, control room", "LIC", ControlRoom},
        {"Temperaturregelung, Messwarte", "Temperature controller, control room", "TIC", ControlRoom},
        {"Druckregelung, Messwarte", "Pressure controller, control room", "PIC", ControlRoom},
        {"Mengenzählung, Messwarte", "Flow totaliser, control room", "FQI", ControlRoom},
        {"Standalarm hoch, Messwarte", "Level alarm high, control room", "LAH", ControlRoom},
    };
    // The German names hold umlauts and are read as UTF-8, so the source has to stay in that
    // encoding; the letter codes are plain ASCII.
    for (const auto &loop : loops)
        page.symbols << bubble(QString::fromUtf8(loop.german), QString::fromUtf8(loop.english),
                               QString::fromLatin1(loop.letters), loop.location);

    // Inline devices belong to a loop and carry its tag, not one of their own.
    Symbol meter(QStringLiteral("Durchflussmessgerät (inline)"), QStringLiteral("Flow meter, inline"));
    meter.addPolygon(box(-2.5, -2.5, 2.5, 2.5));
    meter.addCircle(P(0, 0), 3.5, Symbol::White, Symbol::Thin);
    meter.addConnection(P(-2.5, 0), P(-5, 0));
    meter.addConnection(P(2.5, 0), P(5, 0));
    // Thin like the stubs of a bubble, while the two connections along the x axis keep the default
    // pen.
    meter.addConnection(P(0, -2.5), P(0, -5), Symbol::Thin);
    page.symbols << meter;

    Symbol rotameter(QStringLiteral("Schwebekörper-Durchflussmesser"), QStringLiteral("Variable-area flow meter"));
    // The tube is 2.5 wide at y = 3.75 and 5 wide at -3.75. At y = -0.5, the broad edge of the
    // float, it measures about 3.9, so the float of width 2 stands clear of both walls.
    rotameter.addPolygon({P(-1.25, 3.75), P(1.25, 3.75), P(2.5, -3.75), P(-2.5, -3.75)});
    rotameter.addPolygon({P(-1, -0.5), P(1, -0.5), P(0, 1)}, Symbol::Black);
    rotameter.addConnection(P(0, 3.75), P(0, 5));
    rotameter.addConnection(P(0, -3.75), P(0, -5));
    page.symbols << rotameter;

    Symbol gauge(QStringLiteral("Standglas"), QStringLiteral("Level gauge glass"));
    gauge.addPolygon(box(-1.25, -7.5, 1.25, 7.5));
    // Both connections leave on the same side, at -5 and 5, each 2.5 short of an end of the glass.
    gauge.addConnection(P(-1.25, -5), P(-2.5, -5));
    gauge.addConnection(P(-1.25, 5), P(-2.5, 5));
    page.symbols << gauge;
    return page;
}

} // namespace SymbolFamilies
