// Piping components, lines and connectors, and what else a sheet needs.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// Passes two names only. The trap, the sampling point, the flare and the chimney call the
// constructor themselves because they hand it a letter as third argument.
Symbol fitting(const QString &german, const QString &english)
{
    return Symbol(german, english);
}

// Wraps two points into the point list that addLine takes. The line style can be replaced, as the
// dashed and dash-dot callers do.
void addThinLine(Symbol &symbol, const QPointF &from, const QPointF &to, Symbol::Line line = Symbol::Thin)
{
    symbol.addLine({from, to}, line);
}

// Process stubs at (±reach, 0) from the body's sides at ±side.
void addInline(Symbol &symbol, double side, double reach)
{
    // The first point lies on the body, the second is the outer end. With side 2.5 and reach 5 the
    // stubs run from -2.5 to -5 and from 2.5 to 5; a side of 0 makes them meet in the middle.
    symbol.addConnection(P(-side, 0), P(-reach, 0));
    symbol.addConnection(P(side, 0), P(reach, 0));
}

// A ring on the pipe and a disc on the web above it, or the other way round.
Symbol spectacleBlind(const QString &german, const QString &english, bool closed)
{
    // The web runs from the top of the lower circle (-1.25) to the bottom of the upper one (-3.75
    // + 1.25 = -2.5), so it touches both without entering either.
    Symbol symbol = fitting(german, english);
    symbol.addLine({P(0, -1.25), P(0, -2.5)});
    // The circle on the pipe is black when closed and the upper one takes the opposite fill, so
    // exactly one of the two is black.
    symbol.addCircle(P(0, 0), 2.5, closed ? Symbol::Black : Symbol::White);
    symbol.addCircle(P(0, -3.75), 2.5, closed ? Symbol::White : Symbol::Black);
    addInline(symbol, 1.25, 2.5);
    return symbol;
}

Symbol tracing(const QString &german, const QString &english, const QString &letter)
{
    Symbol symbol = fitting(german, english);
    // The dashed line lies 1.25 above y = 0, which leaves room for the pipe it marks. The symbol
    // gets no connections, as it is a mark beside a line and not a part of it.
    addThinLine(symbol, P(-7.5, -1.25), P(7.5, -1.25), Symbol::Dashed);
    symbol.addLetters(letter, P(0, -3.75));
    return symbol;
}

// Both outlines point to the right and end at ±7.5 here and ±5 below. connector() repeats these
// half lengths in its tail value, so a change here has to be made there too.
const QList<QPointF> PIPE_CONNECTOR{P(-7.5, -2.5), P(5, -2.5), P(7.5, 0), P(5, 2.5), P(-7.5, 2.5)};
const QList<QPointF> SIGNAL_CONNECTOR{P(-5, -2.5), P(2.5, -2.5), P(5, 0), P(2.5, 2.5), P(-5, 2.5)};

Symbol connector(const QString &german, const QString &english, bool signal, bool outgoing)
{
    Symbol symbol = fitting(german, english);
    const Symbol::Line line = signal ? Symbol::Thin : Symbol::Thick;
    symbol.addPolygon(signal ? SIGNAL_CONNECTOR : PIPE_CONNECTOR, Symbol::White, line);
    // Half the length of the chosen outline. An outgoing connector is joined at its flat back on
    // the left, an incoming one at its tip on the right: for a pipe from -7.5 to -10, or from 7.5
    // to 10.
    const double tail = signal ? 5 : 7.5;
    if (outgoing)
        symbol.addConnection(P(-tail, 0), P(-tail - 2.5, 0), line);
    else
        symbol.addConnection(P(tail, 0), P(tail + 2.5, 0), line);
    return symbol;
}

} // namespace

namespace SymbolFamilies {

// Builds each symbol completely before appending it, so the order of the blocks is the order in
// the page's list.
SymbolPage piping()
{
    SymbolPage page{QStringLiteral("Rohrleitungsteile"), QStringLiteral("Piping components"), {}};
    Symbol concentric = fitting(QStringLiteral("Reduzierstück, konzentrisch"), QStringLiteral("Concentric reducer"));
    concentric.addPolygon({P(-2.5, -2.5), P(2.5, -1.25), P(2.5, 1.25), P(-2.5, 2.5)});
    addInline(concentric, 2.5, 5);
    page.symbols << concentric;

    Symbol eccentric = fitting(QStringLiteral("Reduzierstück, exzentrisch"), QStringLiteral("Eccentric reducer"));
    // The top edge stays level at -2.5 and only the bottom edge rises, from 2.5 to 1.25. The small
    // end still spans y = 0, so both stubs can stay on the axis.
    eccentric.addPolygon({P(-2.5, -2.5), P(2.5, -2.5), P(2.5, 1.25), P(-2.5, 2.5)});
    addInline(eccentric, 2.5, 5);
    page.symbols << eccentric;

    Symbol blind = fitting(QStringLiteral("Blindflansch"), QStringLiteral("Blind flange"));
    blind.addPolygon(box(0, -2.5, 1, 2.5), Symbol::Black);
    // One stub only, since the pipe ends at the flange face at x = 0.
    blind.addConnection(P(0, 0), P(-2.5, 0));
    page.symbols << blind;

    page.symbols << spectacleBlind(QStringLiteral("Brillensteckscheibe, offen"), QStringLiteral("Spectacle blind, open"),
                                   false)
                 << spectacleBlind(QStringLiteral("Brillensteckscheibe, geschlossen"),
                                   QStringLiteral("Spectacle blind, closed"), true);

    Symbol strainer = fitting(QStringLiteral("Schmutzfänger"), QStringLiteral("Strainer"));
    strainer.addPolygon(box(-2.5, -2.5, 2.5, 2.5));
    // Added after the box so that the diagonal lies on top of the body, from the lower left corner
    // to the upper right.
    addThinLine(strainer, P(-2.5, 2.5), P(2.5, -2.5), Symbol::Dashed);
    addInline(strainer, 2.5, 5);
    page.symbols << strainer;

    Symbol sightGlass = fitting(QStringLiteral("Schauglas"), QStringLiteral("Sight glass"));
    sightGlass.addCircle(P(0, 0), 5);
    // The smaller circle has to follow the larger one to stay visible on it. The third number is a
    // diameter: 5 puts the rim at ±2.5, where the stubs start.
    sightGlass.addCircle(P(0, 0), 2.5, Symbol::White, Symbol::Thin);
    addInline(sightGlass, 2.5, 5);
    page.symbols << sightGlass;

    // Three half-circles joined into one wave; the stubs meet its ends.
    Symbol hose = fitting(QStringLiteral("Schlauchleitung"), QStringLiteral("Flexible hose"));
    // The diameter of one half-circle. Three of them side by side span 3 * d = 10, so the wave
    // ends at ±1.5 * d = ±5, which is the side value given to addInline below.
    const double d = 10.0 / 3.0;
    hose.addArc(P(-d, 0), d, 180, -180);
    hose.addArc(P(0, 0), d, 180, 180);
    hose.addArc(P(d, 0), d, 180, -180);
    addInline(hose, 1.5 * d, 7.5);
    page.symbols << hose;

    Symbol bellows = fitting(QStringLiteral("Kompensator"), QStringLiteral("Expansion joint (bellows)"));
    // The upper zigzag runs left to right and the lower one back right to left, so the outline
    // closes without crossing itself.
    bellows.addPolygon({P(-2.5, -2.5), P(-1.25, -1.25), P(0, -2.5), P(1.25, -1.25), P(2.5, -2.5), P(2.5, 2.5),
                        P(1.25, 1.25), P(0, 2.5), P(-1.25, 1.25), P(-2.5, 2.5)});
    addInline(bellows, 2.5, 5);
    page.symbols << bellows;

    Symbol orifice = fitting(QStringLiteral("Messblende"), QStringLiteral("Orifice plate"));
    orifice.addLine({P(-0.75, -2.5), P(-0.75, 2.5)});
    orifice.addLine({P(0.75, -2.5), P(0.75, 2.5)});
    // Bridges the gap between the two plates, so that the pipe line runs through from stub to
    // stub.
    orifice.addLine({P(-0.75, 0), P(0.75, 0)});
    addInline(orifice, 0.75, 2.5);
    page.symbols << orifice;

    Symbol restriction = fitting(QStringLiteral("Drosselblende"), QStringLiteral("Restriction orifice"));
    // The tips of the two triangles stop at -0.75 and 0.75 and leave an opening of 1.5. The stubs
    // start at side 0 and so form one unbroken line through it.
    restriction.addPolygon({P(-1.25, -2.5), P(1.25, -2.5), P(0, -0.75)}, Symbol::Black);
    restriction.addPolygon({P(-1.25, 2.5), P(1.25, 2.5), P(0, 0.75)}, Symbol::Black);
    addInline(restriction, 0, 2.5);
    page.symbols << restriction;

    Symbol arrester = fitting(QStringLiteral("Flammendurchschlagsicherung"), QStringLiteral("Flame arrester"));
    arrester.addPolygon(box(-2.5, -3.75, 2.5, 3.75));
    // Four strokes, 1 apart and centred on the body, reach from its top edge to its bottom edge.
    for (double x : {-1.5, -0.5, 0.5, 1.5})
        addThinLine(arrester, P(x, -3.75), P(x, 3.75));
    addInline(arrester, 2.5, 5);
    page.symbols << arrester;

    Symbol trap(QStringLiteral("Kondensatableiter"), QStringLiteral("Steam trap"), QStringLiteral("A"));
    trap.addCircle(P(0, 0), 5);
    // Takes the same centre and diameter as the circle, so that the black part fits its outline.
    trap.addLowerDome(P(0, 0), 5, Symbol::Black);
    addInline(trap, 2.5, 5);
    page.symbols << trap;

    Symbol silencer = fitting(QStringLiteral("Schalldämpfer"), QStringLiteral("Silencer"));
    silencer.addPolygon(box(-5, -2.5, 5, 2.5));
    addThinLine(silencer, P(-5, -1.25), P(5, -1.25), Symbol::Dashed);
    addThinLine(silencer, P(-5, 1.25), P(5, 1.25), Symbol::Dashed);
    addInline(silencer, 5, 7.5);
    page.symbols << silencer;

    Symbol vent = fitting(QStringLiteral("Entlüftung ins Freie"), QStringLiteral("Vent to atmosphere"));
    vent.addLine({P(0, 2.5), P(0, -2.5)});
    // Starts at x = 0, where the riser ends, and spans the diameter of 2.5 to x = 2.5, where the
    // short downward line takes over.
    vent.addArc(P(1.25, -2.5), 2.5, 180, -180);
    vent.addLine({P(2.5, -2.5), P(2.5, -1.25)});
    vent.addConnection(P(0, 2.5), P(0, 5));
    page.symbols << vent;

    Symbol drain = fitting(QStringLiteral("Entleerung (Ablauf)"), QStringLiteral("Drain"));
    drain.addLine({P(0, -2.5), P(0, 1)});
    // The flat side lies at y = 1, where the line ends, and the tip points down. The connection is
    // therefore at the top, the reverse of the vent.
    drain.addPolygon({P(-1, 1), P(1, 1), P(0, 2.75)}, Symbol::Black);
    drain.addConnection(P(0, -2.5), P(0, -5));
    page.symbols << drain;

    Symbol funnel = fitting(QStringLiteral("Ablauftrichter"), QStringLiteral("Drain funnel"));
    // Two separate open lines, because a closed outline would draw an edge across the mouth. The
    // outlet between them is 1.5 wide and the stub starts in its middle.
    funnel.addLine({P(-3.75, -2.5), P(-0.75, 1.25), P(-0.75, 2.5)});
    funnel.addLine({P(3.75, -2.5), P(0.75, 1.25), P(0.75, 2.5)});
    funnel.addConnection(P(0, 2.5), P(0, 5));
    page.symbols << funnel;

    Symbol cap = fitting(QStringLiteral("Rohrkappe"), QStringLiteral("Pipe cap"));
    QPainterPath capShape;
    capShape.moveTo(0, 2.5);
    capShape.lineTo(0, -2.5);
    // The arc starts at 90 degrees, the top point (0, -2.5) that the straight edge has just
    // reached, and sweeps clockwise to (0, 2.5). Any other start angle would make arcTo draw a
    // joining line first.
    capShape.arcTo(QRectF(-2.5, -2.5, 5, 5), 90, -180);
    capShape.closeSubpath();
    cap.addBody(capShape);
    cap.addConnection(P(0, 0), P(-2.5, 0));
    page.symbols << cap;

    Symbol coupling = fitting(QStringLiteral("Schlauchkupplung"), QStringLiteral("Hose coupling"));
    // The right-hand bulge of this arc reaches -3 + 2.5 = -0.5, and the next one mirrors it at
    // 0.5. The two stand back to back with a gap of 1, and the stubs start at these points.
    coupling.addArc(P(-3, 0), 5, -60, 120);
    coupling.addArc(P(3, 0), 5, 120, 120);
    addInline(coupling, 0.5, 2.5);
    page.symbols << coupling;

    Symbol nozzle = fitting(QStringLiteral("Sprühdüse"), QStringLiteral("Spray nozzle"));
    nozzle.addPolygon({P(0, 0), P(2.5, -1.5), P(2.5, 1.5)});
    // Here y is a factor and not a coordinate: -1 gives a ray from (2.5, -1.5) to (4, -2.5). The
    // rays start on the wide side of the triangle and spread outwards.
    for (double y : {-1.0, 0.0, 1.0})
        addThinLine(nozzle, P(2.5, 1.5 * y), P(4, 2.5 * y));
    nozzle.addConnection(P(0, 0), P(-2.5, 0));
    page.symbols << nozzle;

    // No fill: the pipe shows through.
    Symbol insulation = fitting(QStringLiteral("Wärmedämmung (Markierung)"), QStringLiteral("Insulation mark"));
    addThinLine(insulation, P(-5, -1.25), P(5, -1.25));
    addThinLine(insulation, P(-5, 1.25), P(5, 1.25));
    // Seven strokes, from -5 to 2.5. Each leans 2.5 to the right, so the last one ends at x = 5
    // with the border lines. The step of 1.25 is exact in binary, so the loop does reach 2.5.
    for (double x = -5; x <= 2.5; x += 1.25)
        addThinLine(insulation, P(x, 1.25), P(x + 2.5, -1.25));
    page.symbols << insulation;

    page.symbols << tracing(QStringLiteral("Begleitheizung elektrisch"), QStringLiteral("Electric tracing mark"),
                            QStringLiteral("E"))
                 << tracing(QStringLiteral("Begleitheizung Dampf"), QStringLiteral("Steam tracing mark"),
                            QStringLiteral("D"));
    return page;
}

// Arrows and signal marks get no connections here, since they are laid on a line. Connectors,
// limit, continuation, crossing and branch point do get them.
SymbolPage lines()
{
    SymbolPage page{QStringLiteral("Leitungen und Verbinder"), QStringLiteral("Lines and connectors"), {}};
    Symbol flow = fitting(QStringLiteral("Fließrichtungspfeil"), QStringLiteral("Flow arrow"));
    flow.addPolygon({P(-1.5, -1), P(1.5, 0), P(-1.5, 1)}, Symbol::Black);
    page.symbols << flow;

    Symbol signal = fitting(QStringLiteral("Wirkrichtungspfeil"), QStringLiteral("Signal direction arrow"));
    signal.addLine({P(-0.75, -0.75), P(0.75, 0), P(-0.75, 0.75)}, Symbol::Thin);
    page.symbols << signal;

    // The two flags are signal first, then outgoing, so false, true is a pipe connector that
    // leaves the sheet.
    page.symbols << connector(QStringLiteral("Blattverbinder abgehend"), QStringLiteral("Off-page connector, outgoing"),
                              false, true)
                 << connector(QStringLiteral("Blattverbinder ankommend"), QStringLiteral("Off-page connector, incoming"),
                              false, false)
                 << connector(QStringLiteral("Blattverbinder Signal abgehend"),
                              QStringLiteral("Off-page connector, signal, outgoing"), true, true)
                 << connector(QStringLiteral("Blattverbinder Signal ankommend"),
                              QStringLiteral("Off-page connector, signal, incoming"), true, false);

    Symbol limit = fitting(QStringLiteral("Lieferumfangsgrenze"), QStringLiteral("Battery limit"));
    // The side of 0 in the next call lets the pipe pass through this boundary line without a gap.
    addThinLine(limit, P(0, -7.5), P(0, 7.5), Symbol::DashDot);
    addInline(limit, 0, 2.5);
    page.symbols << limit;

    Symbol continuation = fitting(QStringLiteral("Leitungsfortsetzung"), QStringLiteral("Line continuation mark"));
    continuation.addCircle(P(0, 0), 5);
    continuation.addLetters(QStringLiteral("A"), P(0, 0));
    continuation.addConnection(P(-2.5, 0), P(-5, 0));
    page.symbols << continuation;

    Symbol crossing = fitting(QStringLiteral("Kreuzung ohne Verbindung"), QStringLiteral("Crossing without connection"));
    // A half-circle from -2.5 to 2.5 hops over the other pipe. That pipe gets no stubs, so nothing
    // can be joined to it here.
    crossing.addArc(P(0, 0), 5, 180, -180);
    addInline(crossing, 2.5, 5);
    page.symbols << crossing;

    Symbol branch = fitting(QStringLiteral("Abzweig (Verbindungspunkt)"), QStringLiteral("Branch point"));
    // The diameter of 1.5 gives the radius of 0.75 at which the three stubs start. The third one
    // leads down.
    branch.addCircle(P(0, 0), 1.5, Symbol::Black);
    addInline(branch, 0.75, 2.5);
    branch.addConnection(P(0, 0.75), P(0, 2.5));
    page.symbols << branch;

    Symbol pneumatic = fitting(QStringLiteral("Signalmarke pneumatisch"), QStringLiteral("Pneumatic signal mark"));
    // Two parallel strokes, the second shifted right by 1.25. The signal line passes through the
    // middle of both.
    addThinLine(pneumatic, P(-1.25, 1.25), P(0, -1.25));
    addThinLine(pneumatic, P(0, 1.25), P(1.25, -1.25));
    page.symbols << pneumatic;

    Symbol hydraulic = fitting(QStringLiteral("Signalmarke hydraulisch"), QStringLiteral("Hydraulic signal mark"));
    // The foot of the angle lies at y = 0, on the signal line, and its upright stands above it.
    hydraulic.addLine({P(-0.75, -1.25), P(-0.75, 0), P(0.75, 0)}, Symbol::Thin);
    page.symbols << hydraulic;

    Symbol capillary = fitting(QStringLiteral("Signalmarke Kapillar"), QStringLiteral("Capillary mark"));
    addThinLine(capillary, P(-1, -1), P(1, 1));
    addThinLine(capillary, P(-1, 1), P(1, -1));
    page.symbols << capillary;

    Symbol data = fitting(QStringLiteral("Signalmarke Datenverbindung"), QStringLiteral("Data link mark"));
    data.addCircle(P(0, 0), 1.5, Symbol::White, Symbol::Thin);
    page.symbols << data;
    return page;
}

SymbolPage miscellaneous()
{
    SymbolPage page{QStringLiteral("Sonstiges"), QStringLiteral("Miscellaneous"), {}};
    Symbol sample(QStringLiteral("Probenahmestelle"), QStringLiteral("Sampling point"), QStringLiteral("A"));
    // The corner order makes the long edges cross at (0, 0), which gives two triangles tip to tip
    // in an upright valve body. Listing the corners in turn around the outline would give a plain
    // box.
    sample.addPolygon({P(2.5, -5), P(-2.5, 5), P(2.5, 5), P(-2.5, -5)});
    sample.addLine({P(0, -5), P(0, -7.5)});
    sample.addPolygon({P(-1, -7.5), P(1, -7.5), P(0, -9.5)}, Symbol::Black);
    sample.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << sample;

    Symbol weighing = fitting(QStringLiteral("Wägeeinrichtung"), QStringLiteral("Weighing (load cells)"));
    addThinLine(weighing, P(-7.5, 0), P(7.5, 0));
    // Each triangle has its tip at y = 0, touching the line from below as a support does.
    for (double x : {-5.0, 5.0})
        weighing.addPolygon({P(x - 1, 2), P(x + 1, 2), P(x, 0)}, Symbol::Black);
    page.symbols << weighing;

    Symbol flare(QStringLiteral("Fackel"), QStringLiteral("Flare stack"), QStringLiteral("X"));
    flare.addPolygon(box(-2.5, -12.5, 2.5, 12.5));
    // The flame starts and ends on the two top corners of the shaft and stays an open line, so the
    // box below supplies its lower edge.
    flare.addLine({P(-2.5, -12.5), P(-1.25, -16.25), P(0, -13.75), P(1.25, -17.5), P(2.5, -12.5)}, Symbol::Thin);
    flare.addConnection(P(-2.5, 10), P(-5, 10));
    page.symbols << flare;

    Symbol stack(QStringLiteral("Kamin"), QStringLiteral("Stack (chimney)"), QStringLiteral("X"));
    stack.addPolygon({P(-3.75, 12.5), P(-2.5, -12.5), P(2.5, -12.5), P(3.75, 12.5)});
    // The sides slope, so the stub has to start on the slanted edge: 2.5 above the foot it has
    // moved in by 1.25 * 2.5 / 25 = 0.125, from -3.75 to about -3.63. A new taper needs a new
    // value.
    stack.addConnection(P(-3.63, 10), P(-5, 10));
    page.symbols << stack;

    Symbol tagBox = fitting(QStringLiteral("Kennzeichnungsfeld"), QStringLiteral("Tag box (line or equipment label)"));
    tagBox.addPolygon(box(-10, -2.5, 10, 2.5), Symbol::White, Symbol::Thin);
    page.symbols << tagBox;

    Symbol revision = fitting(QStringLiteral("Revisionsdreieck"), QStringLiteral("Revision triangle"));
    // The height of 2 + 2.33 = 4.33 makes the triangle of base 5 equilateral. Its centre of area
    // is near y = 0.56, which is why the digit sits at 0.5 and not at 0.
    revision.addPolygon({P(-2.5, 2), P(2.5, 2), P(0, -2.33)}, Symbol::White, Symbol::Thin);
    revision.addLetters(QStringLiteral("1"), P(0, 0.5));
    page.symbols << revision;
    return page;
}

} // namespace SymbolFamilies
