// Vessels and tanks, columns and reactors, agitators and mixers.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// Each tag follows the symbol's role, not its outline: the same upright vessel is built with the
// vessel, the reactor or the agitator tag.
const QString VESSEL_TAG = QStringLiteral("B");
const QString COLUMN_TAG = QStringLiteral("K");
const QString REACTOR_TAG = QStringLiteral("C");
const QString AGITATOR_TAG = QStringLiteral("R");

// The upright vessel's top and bottom nozzles on its poles.
void addPoleNozzles(Symbol &symbol)
{
    // In a connection the first point lies on the outline and the second is the free outer end.
    // The outer ends in this file are multiples of 2.5 in both directions; keep new ones on that
    // raster, so that pipes meet them on the grid.
    symbol.addConnection(P(0, -17.5), P(0, -20));
    symbol.addConnection(P(0, 17.5), P(0, 20));
}

// Adds no nozzles, so that callers can draw internals first and then choose the stubs they need.
Symbol uprightVessel(const QString &german, const QString &english, const QString &tag)
{
    Symbol symbol(german, english, tag);
    addUprightVessel(symbol);
    return symbol;
}

// The jacket, closed below the vessel's bottom head, with the vessel in front of it.
Symbol jacketedVessel(const QString &german, const QString &english, const QString &tag)
{
    Symbol symbol(german, english, tag);
    QPainterPath jacket;
    jacket.moveTo(-12.5, -5);
    jacket.lineTo(-12.5, 12.5);
    // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping by
    // +180 runs from the left side through the bottom to the right. The lowest point is y = 20,
    // which leaves a gap of 2.5 below the vessel's pole at 17.5.
    jacket.arcTo(QRectF(-12.5, 5, 25, 15), 180, 180);
    jacket.lineTo(12.5, -5);
    jacket.closeSubpath();
    symbol.addBody(jacket);
    addUprightVessel(symbol);
    // Starts on the vessel, not on the jacket: it crosses the gap, leaves the jacket at y = 20 and
    // extends 2.5 beyond it. The top pole gets no nozzle here, because the callers put either a
    // stub or an agitator there.
    symbol.addConnection(P(0, 17.5), P(0, 22.5));
    // At y = -10 this is above the jacket's upper edge at -5, so it reaches the vessel itself. The
    // next two start at x = -12.5 and x = 12.5 within the jacket's height and so belong to the
    // jacket.
    symbol.addConnection(P(-10, -10), P(-12.5, -10));
    symbol.addConnection(P(-12.5, 10), P(-15, 10));
    symbol.addConnection(P(12.5, -2.5), P(15, -2.5));
    return symbol;
}

// The agitator of a stirred vessel, motor on the top pole, and the nozzle beside the shaft.
void addVesselAgitator(Symbol &symbol)
{
    addSmallMotor(symbol, P(0, -22.5));
    // Runs from the underside of the motor through the top pole at -17.5 down to the middle of the
    // paddle, which spans y = 6.5 to 8.5.
    symbol.addLine({P(0, -20), P(0, 7.5)});
    symbol.addPolygon(box(-5, 6.5, 5, 8.5));
    // Off the axis the head is lower than its pole. Its ellipse has half axes of 10 and 5 around y
    // = -12.5, so at x = -5 the outline is at -12.5 - 5 * sqrt(1 - 0.25) = -16.83. Moving the
    // nozzle sideways means working this out again.
    symbol.addConnection(P(-5, -16.83), P(-5, -20));
}

Symbol column(const QString &german, const QString &english)
{
    Symbol symbol(german, english, COLUMN_TAG);
    addColumnShell(symbol);
    return symbol;
}

// Drawn after the internals, so that they do not cover the stubs.
void addColumnNozzles(Symbol &symbol)
{
    // The poles at 28.75 are off the raster of 2.5, so these stubs are 3.75 long and end at 32.5.
    symbol.addConnection(P(0, -28.75), P(0, -32.5));
    symbol.addConnection(P(0, 28.75), P(0, 32.5));
    // The side nozzles sit at y = -20, 0 and 20. The trays and packings in columns() are spaced to
    // leave these heights free.
    symbol.addConnection(P(-7.5, 0), P(-10, 0));
    symbol.addConnection(P(7.5, -20), P(10, -20));
    symbol.addConnection(P(7.5, 20), P(10, 20));
}

// An insert for an upright vessel: its reference point sits on the vessel's top pole.
Symbol agitator(const QString &german, const QString &english, double shaftEnd)
{
    Symbol symbol(german, english, AGITATOR_TAG);
    // Coordinates are those of the upright vessel shifted by 17.5, so that its top pole falls on
    // the origin: the motor at -22.5 there is at -5 here. `shaftEnd` is measured down from the
    // pole; the vessel's bottom pole would be at 35, and a longer shaft would pierce it.
    addSmallMotor(symbol, P(0, -5));
    symbol.addLine({P(0, -2.5), P(0, shaftEnd)});
    return symbol;
}

} // namespace

namespace SymbolFamilies {

SymbolPage vessels()
{
    SymbolPage page{QStringLiteral("Behälter und Tanks"), QStringLiteral("Vessels and tanks"), {}};
    Symbol upright = uprightVessel(QStringLiteral("Behälter, stehend"), QStringLiteral("Vessel, vertical"), VESSEL_TAG);
    addPoleNozzles(upright);
    upright.addConnection(P(-10, -7.5), P(-12.5, -7.5));
    upright.addConnection(P(10, 7.5), P(12.5, 7.5));
    page.symbols << upright;

    Symbol lying(QStringLiteral("Behälter, liegend"), QStringLiteral("Vessel, horizontal"), VESSEL_TAG);
    addHorizontalVessel(lying);
    lying.addConnection(P(-10, -10), P(-10, -12.5));
    lying.addConnection(P(10, -10), P(10, -12.5));
    lying.addConnection(P(0, 10), P(0, 12.5));
    lying.addConnection(P(-20, 0), P(-22.5, 0));
    lying.addConnection(P(20, 0), P(22.5, 0));
    page.symbols << lying;

    Symbol cone(QStringLiteral("Behälter mit Kegelboden"), QStringLiteral("Vessel with conical bottom"), VESSEL_TAG);
    QPainterPath coneShell;
    coneShell.moveTo(-10, 5);
    coneShell.lineTo(-10, -12.5);
    // The negative sweep goes clockwise, from the left side over the top to the right, so the path
    // continues down the right wall. A positive one would bend the head into the vessel.
    coneShell.arcTo(QRectF(-10, -17.5, 20, 10), 180, -180);
    coneShell.lineTo(10, 5);
    coneShell.lineTo(1.25, 15);
    coneShell.lineTo(-1.25, 15);
    coneShell.closeSubpath();
    cone.addBody(coneShell);
    cone.addConnection(P(0, -17.5), P(0, -20));
    cone.addConnection(P(0, 15), P(0, 17.5));
    cone.addConnection(P(-10, -7.5), P(-12.5, -7.5));
    cone.addConnection(P(10, 0), P(12.5, 0));
    page.symbols << cone;

    Symbol jacketed = jacketedVessel(QStringLiteral("Behälter mit Mantel"), QStringLiteral("Jacketed vessel"), VESSEL_TAG);
    // jacketedVessel() has already drawn the bottom and side nozzles; just the top one is left to
    // add.
    jacketed.addConnection(P(0, -17.5), P(0, -20));
    page.symbols << jacketed;

    Symbol coil = uprightVessel(QStringLiteral("Behälter mit Heizschlange"), QStringLiteral("Vessel with internal coil"),
                                VESSEL_TAG);
    // The coil begins and ends on the walls, at (-10, 0) and (10, 12.5). Its two nozzles below
    // start at the same points, so move them along with it.
    coil.addLine({P(-10, 0), P(-7.5, 0), P(7.5, 2.5), P(-7.5, 5), P(7.5, 7.5), P(-7.5, 10), P(7.5, 12.5), P(10, 12.5)},
                 Symbol::Thin);
    addPoleNozzles(coil);
    coil.addConnection(P(-10, -7.5), P(-12.5, -7.5));
    coil.addConnection(P(-10, 0), P(-12.5, 0));
    coil.addConnection(P(10, 12.5), P(12.5, 12.5));
    page.symbols << coil;

    Symbol basin(QStringLiteral("Offener Behälter (Becken)"), QStringLiteral("Open tank (basin)"), VESSEL_TAG);
    // An open line instead of a polygon, since a polygon would close the top. The floating-roof
    // tank and the open hopper use the same means.
    basin.addLine({P(-15, -7.5), P(-15, 7.5), P(15, 7.5), P(15, -7.5)});
    basin.addConnection(P(0, 7.5), P(0, 10));
    basin.addConnection(P(-15, 5), P(-17.5, 5));
    basin.addConnection(P(15, 5), P(17.5, 5));
    page.symbols << basin;

    Symbol coneRoof(QStringLiteral("Tank mit Kegeldach"), QStringLiteral("Cone-roof tank"), VESSEL_TAG);
    coneRoof.addPolygon({P(-15, 10), P(-15, -7.5), P(0, -10), P(15, -7.5), P(15, 10)});
    coneRoof.addConnection(P(0, -10), P(0, -12.5));
    coneRoof.addConnection(P(-15, 7.5), P(-17.5, 7.5));
    coneRoof.addConnection(P(15, 7.5), P(17.5, 7.5));
    coneRoof.addConnection(P(0, 10), P(0, 12.5));
    page.symbols << coneRoof;

    Symbol floating(QStringLiteral("Tank mit Schwimmdach"), QStringLiteral("Floating-roof tank"), VESSEL_TAG);
    floating.addLine({P(-15, -10), P(-15, 10), P(15, 10), P(15, -10)});
    // The roof stops 1 short of each wall to show that it moves freely, and unlike the cone roof
    // it carries no nozzle.
    floating.addLine({P(-14, -5), P(14, -5)});
    floating.addConnection(P(-15, 7.5), P(-17.5, 7.5));
    floating.addConnection(P(15, 7.5), P(17.5, 7.5));
    floating.addConnection(P(0, 10), P(0, 12.5));
    page.symbols << floating;

    Symbol sphere(QStringLiteral("Kugelbehälter"), QStringLiteral("Spherical tank"), VESSEL_TAG);
    // The legs begin on the sphere, whose radius is 10: at x = 7.5 the outline is at sqrt(100 -
    // 56.25) = 6.61.
    sphere.addLine({P(-7.5, 6.61), P(-7.5, 12.5)});
    sphere.addLine({P(7.5, 6.61), P(7.5, 12.5)});
    sphere.addCircle(P(0, 0), 20);
    sphere.addConnection(P(0, -10), P(0, -12.5));
    sphere.addConnection(P(0, 10), P(0, 12.5));
    page.symbols << sphere;

    Symbol silo(QStringLiteral("Silo"), QStringLiteral("Silo"), VESSEL_TAG);
    silo.addPolygon({P(-10, -15), P(10, -15), P(10, 5), P(2.5, 12.5), P(-2.5, 12.5), P(-10, 5)});
    silo.addConnection(P(0, -15), P(0, -17.5));
    silo.addConnection(P(0, 12.5), P(0, 15));
    page.symbols << silo;

    Symbol hopper(QStringLiteral("Bunker, offen (Aufgabetrichter)"), QStringLiteral("Open hopper"), VESSEL_TAG);
    hopper.addLine({P(-10, -7.5), P(-10, 0), P(-2.5, 7.5), P(2.5, 7.5), P(10, 0), P(10, -7.5)});
    hopper.addConnection(P(0, 7.5), P(0, 10));
    page.symbols << hopper;

    Symbol bottle(QStringLiteral("Druckgasflasche"), QStringLiteral("Gas cylinder"), VESSEL_TAG);
    QPainterPath bottleShell;
    bottleShell.moveTo(-2.5, 7.5);
    bottleShell.lineTo(-2.5, -5);
    // A half circle of radius 2.5 around y = -5, drawn clockwise over the top, so the shoulder
    // peaks at -7.5, where the nozzle starts.
    bottleShell.arcTo(QRectF(-2.5, -7.5, 5, 5), 180, -180);
    bottleShell.lineTo(2.5, 7.5);
    bottleShell.closeSubpath();
    bottle.addBody(bottleShell);
    bottle.addConnection(P(0, -7.5), P(0, -10));
    page.symbols << bottle;

    Symbol drum(QStringLiteral("Fass (Gebinde)"), QStringLiteral("Drum"), VESSEL_TAG);
    drum.addPolygon(box(-3.75, -5, 3.75, 5));
    drum.addLine({P(-3.75, -1.75), P(3.75, -1.75)}, Symbol::Thin);
    drum.addLine({P(-3.75, 1.75), P(3.75, 1.75)}, Symbol::Thin);
    drum.addConnection(P(0, -5), P(0, -7.5));
    page.symbols << drum;
    return page;
}

SymbolPage columns()
{
    SymbolPage page{QStringLiteral("Kolonnen und Reaktoren"), QStringLiteral("Columns and reactors"), {}};
    Symbol general = column(QStringLiteral("Kolonne allgemein"), QStringLiteral("Column, general"));
    addColumnNozzles(general);
    page.symbols << general;

    Symbol trays = column(QStringLiteral("Bodenkolonne"), QStringLiteral("Tray column"));
    // Ten trays, from -22.5 to 22.5. They fall at -2.5 and 2.5, or at 17.5 and 22.5, so each side
    // nozzle meets the wall midway between two trays. The values are exact in binary, so the
    // comparison with <= does not lose the last tray.
    for (double y = -22.5; y <= 22.5; y += 5)
        trays.addLine({P(-7.5, y), P(7.5, y)}, Symbol::Thin);
    addColumnNozzles(trays);
    page.symbols << trays;

    Symbol packed = column(QStringLiteral("Füllkörperkolonne"), QStringLiteral("Packed column"));
    // Two crossed beds, from -17.5 to -5 and from 5 to 17.5. The middle nozzle at 0 opens between
    // them and those at -20 and 20 lie outside. Both values have to be written as doubles, since a
    // list mixing int and double does not compile here.
    for (double top : {-17.5, 5.0}) {
        const double bottom = top + 12.5;
        packed.addLine({P(-7.5, top), P(7.5, top)}, Symbol::Thin);
        packed.addLine({P(-7.5, bottom), P(7.5, bottom)}, Symbol::Thin);
        packed.addLine({P(-7.5, top), P(7.5, bottom)}, Symbol::Thin);
        packed.addLine({P(-7.5, bottom), P(7.5, top)}, Symbol::Thin);
    }
    addColumnNozzles(packed);
    page.symbols << packed;

    Symbol scrubber = column(QStringLiteral("Sprühwäscher"), QStringLiteral("Spray scrubber"));
    // The spray pipe continues the nozzle at (7.5, -20) inwards and ends short of the opposite
    // wall.
    scrubber.addLine({P(7.5, -20), P(-5, -20)}, Symbol::Thin);
    // Three small spray heads with their bases on the pipe and their tips 1.5 below it.
    for (double x : {-3.75, 0.0, 3.75})
        scrubber.addPolygon({P(x - 0.75, -20), P(x + 0.75, -20), P(x, -18.5)}, Symbol::Black, Symbol::Thin);
    addColumnNozzles(scrubber);
    page.symbols << scrubber;

    Symbol fixedBed = uprightVessel(QStringLiteral("Festbettreaktor"), QStringLiteral("Fixed-bed reactor"), REACTOR_TAG);
    fixedBed.addLine({P(-10, -7.5), P(10, -7.5)}, Symbol::Thin);
    fixedBed.addLine({P(-10, 7.5), P(10, 7.5)}, Symbol::Thin);
    // The hatched rectangle spans wall to wall and ends on the two lines just drawn, so its
    // numbers must follow theirs.
    for (const QList<QPointF> &line : hatching(QRectF(-10, -7.5, 20, 15), 2.5))
        fixedBed.addLine(line, Symbol::Thin);
    addPoleNozzles(fixedBed);
    page.symbols << fixedBed;

    Symbol tubes = uprightVessel(QStringLiteral("Rohrbündelreaktor"), QStringLiteral("Multitubular reactor"), REACTOR_TAG);
    tubes.addLine({P(-10, -10), P(10, -10)}, Symbol::Thin);
    tubes.addLine({P(-10, 10), P(10, 10)}, Symbol::Thin);
    // Five tubes between the tube sheets at y = -10 and y = 10. The side nozzles at -7.5 and 7.5
    // lie between the sheets and so lead to the space around the tubes, while the pole nozzles
    // lead to the tubes.
    for (double x = -5; x <= 5; x += 2.5)
        tubes.addLine({P(x, -10), P(x, 10)}, Symbol::Thin);
    addPoleNozzles(tubes);
    tubes.addConnection(P(10, 7.5), P(12.5, 7.5));
    tubes.addConnection(P(-10, -7.5), P(-12.5, -7.5));
    page.symbols << tubes;

    Symbol fluidBed = uprightVessel(QStringLiteral("Wirbelschichtreaktor"), QStringLiteral("Fluidised-bed reactor"),
                                    REACTOR_TAG);
    fluidBed.addLine({P(-10, 7.5), P(10, 7.5)}, Symbol::Dashed);
    // Particles in rows of three, two and one, thinning out upwards. The lowest row ends at 4 +
    // 0.75 = 4.75, clear of the dashed grid at 7.5.
    for (const QPointF &particle : {P(-5, 4), P(0, 4), P(5, 4), P(-2.5, 1), P(2.5, 1), P(0, -2)})
        fluidBed.addCircle(particle, 1.5, Symbol::White, Symbol::Thin);
    addPoleNozzles(fluidBed);
    fluidBed.addConnection(P(10, 0), P(12.5, 0));
    page.symbols << fluidBed;

    Symbol stirred = jacketedVessel(QStringLiteral("Rührkesselreaktor mit Mantel"),
                                    QStringLiteral("Jacketed stirred-tank reactor"), REACTOR_TAG);
    // The motor takes the place of a top nozzle, which jacketedVessel() leaves out.
    addVesselAgitator(stirred);
    page.symbols << stirred;
    return page;
}

SymbolPage agitators()
{
    SymbolPage page{QStringLiteral("Rührwerke und Mischer"), QStringLiteral("Agitators and mixers"), {}};
    // A shaft of 25 reaches y = 7.5 in the upright vessel, and the paddle from 24 to 26 lands on
    // 6.5 to 8.5, just where addVesselAgitator() draws its own.
    Symbol paddle = agitator(QStringLiteral("Blattrührer"), QStringLiteral("Paddle agitator"), 25);
    paddle.addPolygon(box(-5, 24, 5, 26));
    page.symbols << paddle;

    Symbol propeller = agitator(QStringLiteral("Propellerrührer"), QStringLiteral("Propeller agitator"), 25);
    // The two blades meet at the shaft's end and are each other's image under a half turn about
    // it, so one is tilted up and the other down.
    propeller.addPolygon({P(0, 25), P(-4, 23), P(-4, 25)}, Symbol::Black);
    propeller.addPolygon({P(0, 25), P(4, 25), P(4, 27)}, Symbol::Black);
    page.symbols << propeller;

    Symbol disc = agitator(QStringLiteral("Scheibenrührer"), QStringLiteral("Disc turbine agitator"), 25);
    disc.addLine({P(-4, 25), P(4, 25)});
    // The blades are centred on the ends of the disc, at x = -4 and x = 4, and stand 1.25 above
    // and below it.
    disc.addPolygon(box(-4.5, 23.75, -3.5, 26.25));
    disc.addPolygon(box(3.5, 23.75, 4.5, 26.25));
    page.symbols << disc;

    Symbol anchor = agitator(QStringLiteral("Ankerrührer"), QStringLiteral("Anchor agitator"), 27.5);
    // Stays within the vessel's half width of 10 and slants inwards at the bottom to follow the
    // head. The flat part at 27.5 meets the shaft's end, so both numbers change together.
    anchor.addLine({P(-8.75, 12.5), P(-8.75, 22.5), P(-5, 27.5), P(5, 27.5), P(8.75, 22.5), P(8.75, 12.5)});
    page.symbols << anchor;

    Symbol ribbon = agitator(QStringLiteral("Wendelrührer"), QStringLiteral("Helical ribbon agitator"), 27.5);
    ribbon.addLine({P(-7.5, 7.5), P(7.5, 12.5), P(-7.5, 17.5), P(7.5, 22.5), P(-7.5, 27.5)});
    page.symbols << ribbon;

    Symbol vessel = uprightVessel(QStringLiteral("Rührbehälter mit Motor"), QStringLiteral("Stirred vessel with motor"),
                                  AGITATOR_TAG);
    addVesselAgitator(vessel);
    // addPoleNozzles() would also draw a stub on the top pole, where the shaft enters, so the
    // bottom one is added by itself.
    vessel.addConnection(P(0, 17.5), P(0, 20));
    vessel.addConnection(P(-10, -7.5), P(-12.5, -7.5));
    vessel.addConnection(P(10, 7.5), P(12.5, 7.5));
    page.symbols << vessel;

    Symbol staticMixer(QStringLiteral("Statischer Mischer"), QStringLiteral("Static mixer"), AGITATOR_TAG);
    staticMixer.addPolygon(box(-7.5, -2.5, 7.5, 2.5));
    staticMixer.addLine(zigzag(-7.5, 7.5, 2.5, -2.5, false), Symbol::Thin);
    staticMixer.addConnection(P(-7.5, 0), P(-10, 0));
    staticMixer.addConnection(P(7.5, 0), P(10, 0));
    page.symbols << staticMixer;

    Symbol plough(QStringLiteral("Pflugscharmischer"), QStringLiteral("Horizontal (ploughshare) mixer"), AGITATOR_TAG);
    plough.addPolygon(box(-12.5, -5, 12.5, 5));
    // The shaft sticks out 2.5 beyond each end of the drum; the loop sets four tools on it, at x =
    // -7.5, -2.5, 2.5 and 7.5.
    plough.addLine({P(-15, 0), P(15, 0)});
    for (double x = -7.5; x <= 7.5; x += 5)
        plough.addLine({P(x, -3.75), P(x, 3.75)}, Symbol::Thin);
    plough.addConnection(P(-10, -5), P(-10, -7.5));
    plough.addConnection(P(10, 5), P(10, 7.5));
    page.symbols << plough;
    return page;
}

} // namespace SymbolFamilies
