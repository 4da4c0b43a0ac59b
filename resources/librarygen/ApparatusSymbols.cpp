// Heat exchangers and furnaces, filters and separators, dryers, size reduction and conveyors.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// Every symbol below takes one of these tags as its third argument, except the fired heater, which
// passes its own literal. A change here reaches the whole group: FILTER_TAG, for example, also
// marks the cyclone, the gravity separator and the screening machine.
const QString EXCHANGER_TAG = QStringLiteral("W");
const QString FILTER_TAG = QStringLiteral("F");
const QString CENTRIFUGE_TAG = QStringLiteral("S");
const QString DRYER_TAG = QStringLiteral("T");
const QString CRUSHER_TAG = QStringLiteral("Z");
const QString CONVEYOR_TAG = QStringLiteral("H");

// Starts a symbol with a closed outline and hands it back for details and connections. Despite the
// name, the outline need not be a rectangle: the cyclone and the cooling tower pass their own
// corners. These must be listed in order around the outline, because neighbours in the list are
// joined.
Symbol boxed(const QString &german, const QString &english, const QString &tag, const QList<QPointF> &corners)
{
    Symbol symbol(german, english, tag);
    symbol.addPolygon(corners);
    return symbol;
}

// Changes the symbol in place, so it belongs before the symbol is appended to its page. Every
// symbol in these pages is completed first and appended last.
void addThinLine(Symbol &symbol, const QPointF &from, const QPointF &to)
{
    symbol.addLine({from, to}, Symbol::Thin);
}

// A bin whose side walls turn into a hopper: bag filters and spray dryers share it.
const QList<QPointF> HOPPER_BIN{P(-10, -12.5), P(10, -12.5), P(10, 5), P(2.5, 12.5), P(-2.5, 12.5), P(-10, 5)};

} // namespace

namespace SymbolFamilies {

// Each symbol is built in the same order: outline, inner details, connections, append to the page.
// A connection runs from a point on the drawing outwards, and its outer end has both coordinates
// on multiples of 2.5 throughout these pages. Keep to that grid when adding or moving one, even if
// the inner end falls between grid points.
SymbolPage heatExchangers()
{
    // The German title comes first and the English one second, as with the symbols. The umlauts
    // need the compiler to read this source as UTF-8, otherwise the titles come out garbled.
    SymbolPage page{QStringLiteral("Wärmeübertrager"), QStringLiteral("Heat exchangers and furnaces"), {}};
    Symbol general(QStringLiteral("Wärmeübertrager allgemein"), QStringLiteral("Heat exchanger, general"), EXCHANGER_TAG);
    // The number is the diameter, not the radius: 10 around the origin reaches to 5, which is
    // where the four connections below begin.
    general.addCircle(P(0, 0), 10);
    general.addLine(zigzag(-5, 5, 2.5, 2.5));
    general.addConnection(P(-5, 0), P(-7.5, 0));
    general.addConnection(P(5, 0), P(7.5, 0));
    general.addConnection(P(0, -5), P(0, -7.5));
    general.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << general;

    Symbol fixed = boxed(QStringLiteral("Rohrbündel-WÜ, gerade Rohre"),
                         QStringLiteral("Shell-and-tube exchanger, fixed tube sheets"), EXCHANGER_TAG,
                         box(-17.5, -5, 17.5, 5));
    // The two tube sheets at x = -12.5 and 12.5 part the end chambers from the shell. The tubes
    // run only between them. The connections at the ends lead into the chambers, those at x = -7.5
    // and 7.5 into the shell space.
    fixed.addLine({P(-12.5, -5), P(-12.5, 5)});
    fixed.addLine({P(12.5, -5), P(12.5, 5)});
    // Gives three tubes, at y = -2.5, 0 and 2.5. Multiples of 2.5 are exact in a double, so the
    // comparison with <= does not lose the last one; a step such as 0.1 would not have that
    // certainty.
    for (double y = -2.5; y <= 2.5; y += 2.5)
        addThinLine(fixed, P(-12.5, y), P(12.5, y));
    fixed.addConnection(P(-17.5, 0), P(-20, 0));
    fixed.addConnection(P(17.5, 0), P(20, 0));
    fixed.addConnection(P(-7.5, -5), P(-7.5, -7.5));
    fixed.addConnection(P(7.5, 5), P(7.5, 7.5));
    page.symbols << fixed;

    // The outline has a round end, which a list of corners cannot give, so the body is built as a
    // path instead of with boxed().
    Symbol uTube(QStringLiteral("U-Rohr-Wärmeübertrager"), QStringLiteral("U-tube exchanger"), EXCHANGER_TAG);
    QPainterPath uShell;
    uShell.moveTo(-15, -5);
    uShell.lineTo(10, -5);
    // Qt counts arc angles counter-clockwise from three o'clock, with y growing downwards. The arc
    // therefore starts at 90 degrees in (10, -5), just where the line before it ended, and sweeps
    // clockwise through (15, 0) to (10, 5). With a positive sweep it would bulge into the shell.
    uShell.arcTo(QRectF(5, -5, 10, 10), 90, -180);
    uShell.lineTo(-15, 5);
    uShell.closeSubpath();
    uTube.addBody(uShell);
    uTube.addLine({P(-10, -5), P(-10, 5)});
    // Splits the head left of the tube sheet into two halves, so that the connections above and
    // below at x = -12.5 lead to different ends of the bent tube.
    addThinLine(uTube, P(-15, 0), P(-10, 0));
    uTube.addLine({P(-10, -2.5), P(10, -2.5), P(10, 2.5), P(-10, 2.5)}, Symbol::Thin);
    uTube.addConnection(P(-12.5, -5), P(-12.5, -7.5));
    uTube.addConnection(P(-12.5, 5), P(-12.5, 7.5));
    uTube.addConnection(P(5, -5), P(5, -7.5));
    uTube.addConnection(P(-5, 5), P(-5, 7.5));
    page.symbols << uTube;

    Symbol plate = boxed(QStringLiteral("Plattenwärmeübertrager"), QStringLiteral("Plate exchanger"), EXCHANGER_TAG,
                         box(-5, -7.5, 5, 7.5));
    // The lines are 2.5 apart, which puts the connections at x = -2.5 and 2.5 midway between two
    // plates: -2.5 lies between -3.75 and -1.25.
    for (double x : {-3.75, -1.25, 1.25, 3.75})
        addThinLine(plate, P(x, -7.5), P(x, 7.5));
    plate.addConnection(P(-2.5, -7.5), P(-2.5, -10));
    plate.addConnection(P(2.5, -7.5), P(2.5, -10));
    plate.addConnection(P(-2.5, 7.5), P(-2.5, 10));
    plate.addConnection(P(2.5, 7.5), P(2.5, 10));
    page.symbols << plate;

    Symbol doublePipe = boxed(QStringLiteral("Doppelrohr-WÜ"), QStringLiteral("Double-pipe exchanger"), EXCHANGER_TAG,
                              box(-12.5, -2.5, 12.5, 2.5));
    // The line along the axis is the inner pipe, and the connections at both ends continue it. The
    // other two start on the outer wall, at opposite ends and on opposite sides.
    doublePipe.addLine({P(-12.5, 0), P(12.5, 0)});
    doublePipe.addConnection(P(-12.5, 0), P(-15, 0));
    doublePipe.addConnection(P(12.5, 0), P(15, 0));
    doublePipe.addConnection(P(-10, -2.5), P(-10, -5));
    doublePipe.addConnection(P(10, 2.5), P(10, 5));
    page.symbols << doublePipe;

    Symbol airCooler = boxed(QStringLiteral("Luftkühler"), QStringLiteral("Air cooler (fin-fan)"), EXCHANGER_TAG,
                             box(-10, -2.5, 10, 2.5));
    airCooler.addLine(zigzag(-10, 10, 2.5, 2), Symbol::Thin);
    addThinLine(airCooler, P(-5, 5), P(5, 5));
    // The shaft stops at the rim of the hub drawn next: its centre is at y = 5 and its diameter
    // 1.5, so the top is at 5 - 0.75 = 4.25.
    addThinLine(airCooler, P(0, 2.5), P(0, 4.25));
    airCooler.addCircle(P(0, 5), 1.5, Symbol::White, Symbol::Thin);
    airCooler.addConnection(P(-10, 0), P(-12.5, 0));
    airCooler.addConnection(P(10, 0), P(12.5, 0));
    page.symbols << airCooler;

    Symbol tower = boxed(QStringLiteral("Kühlturm"), QStringLiteral("Cooling tower"), EXCHANGER_TAG,
                         {P(-10, 10), P(-6.25, -10), P(6.25, -10), P(10, 10)});
    // The fill between y = 0 and 2.5, from wall to slanted wall.
    const double wall0 = 8.125;
    const double wall1 = 8.5625;
    // The wall runs from x = 6.25 at y = -10 to x = 10 at y = 10, that is 0.1875 outwards per unit
    // of height. At y = 0 this gives 6.25 + 10 * 0.1875 = 8.125. New corners for the tower need
    // new values here.
    addThinLine(tower, P(-wall0, 0), P(wall0, 0));
    addThinLine(tower, P(-wall1, 2.5), P(wall1, 2.5));
    // Six diagonals, starting at x = -7.5 to 5 and each ending 2.5 further right. The last ends at
    // (7.5, 0), still inside the wall; with <= a seventh would end at x = 10, outside the tower.
    for (double x = -7.5; x < 7.5; x += 2.5)
        addThinLine(tower, P(x, 2.5), P(x + 2.5, 0));
    // Starts on the slanted wall: at y = -2.5 it stands at 6.25 + 7.5 * 0.1875 = 7.656, rounded to
    // 7.66.
    tower.addConnection(P(7.66, -2.5), P(10, -2.5));
    tower.addConnection(P(0, 10), P(0, 12.5));
    page.symbols << tower;

    Symbol coil(QStringLiteral("Rohrschlange"), QStringLiteral("Heating/cooling coil"), EXCHANGER_TAG);
    coil.addLine(zigzag(-7.5, 7.5, 2.5, 2.5));
    coil.addConnection(P(-7.5, 0), P(-10, 0));
    coil.addConnection(P(7.5, 0), P(10, 0));
    page.symbols << coil;

    Symbol heater = boxed(QStringLiteral("Elektro-Durchlauferhitzer"), QStringLiteral("Electric heater, inline"),
                          EXCHANGER_TAG, box(-5, -2.5, 5, 2.5));
    heater.addLine(zigzag(-3.75, 3.75, 1.25, 1.25), Symbol::Thin);
    heater.addConnection(P(-5, 0), P(-7.5, 0));
    heater.addConnection(P(5, 0), P(7.5, 0));
    page.symbols << heater;

    Symbol furnace = boxed(QStringLiteral("Röhrenofen"), QStringLiteral("Fired heater"), QStringLiteral("D"),
                           {P(-10, 12.5), P(-10, -5), P(-2.5, -10), P(-2.5, -15), P(2.5, -15), P(2.5, -10), P(10, -5),
                            P(10, 12.5)});
    // The tube begins at (-10, -2.5) and ends at (10, 5), on the walls and exactly where the two
    // side connections start. Move these points together, or the tube no longer meets its
    // connections.
    furnace.addLine({P(-10, -2.5), P(-7.5, -2.5), P(7.5, 0), P(-7.5, 2.5), P(7.5, 5), P(10, 5)}, Symbol::Thin);
    // Two flames standing on the furnace floor at y = 12.5. Their tips at y = 9 point upwards,
    // since smaller y is higher.
    furnace.addPolygon({P(-6, 12.5), P(-4, 12.5), P(-5, 9)}, Symbol::Black);
    furnace.addPolygon({P(4, 12.5), P(6, 12.5), P(5, 9)}, Symbol::Black);
    furnace.addConnection(P(-10, -2.5), P(-12.5, -2.5));
    furnace.addConnection(P(10, 5), P(12.5, 5));
    furnace.addConnection(P(0, 12.5), P(0, 15));
    furnace.addConnection(P(0, -15), P(0, -17.5));
    page.symbols << furnace;
    return page;
}

SymbolPage filters()
{
    SymbolPage page{QStringLiteral("Filter und Abscheider"), QStringLiteral("Filters and separators"), {}};
    Symbol general = boxed(QStringLiteral("Filter allgemein"), QStringLiteral("Filter, general"), FILTER_TAG,
                           {P(-5, 0), P(0, -5), P(5, 0), P(0, 5)});
    general.addLine({P(0, -5), P(0, 5)}, Symbol::Dashed);
    general.addConnection(P(-5, 0), P(-7.5, 0));
    general.addConnection(P(5, 0), P(7.5, 0));
    page.symbols << general;

    Symbol vessel = boxed(QStringLiteral("Filterapparat"), QStringLiteral("Filter vessel"), FILTER_TAG,
                          box(-5, -7.5, 5, 7.5));
    vessel.addLine({P(-5, 0), P(5, 0)}, Symbol::Dashed);
    vessel.addConnection(P(0, -7.5), P(0, -10));
    vessel.addConnection(P(0, 7.5), P(0, 10));
    page.symbols << vessel;

    // HOPPER_BIN is set up during static initialisation, so filters() must not be called from a
    // static initialiser in another source file, where the list may still be empty.
    Symbol bag = boxed(QStringLiteral("Schlauchfilter"), QStringLiteral("Bag filter"), FILTER_TAG, HOPPER_BIN);
    addThinLine(bag, P(-10, -7.5), P(10, -7.5));
    // The zero is written as 0.0 because all values of such a list must have the same type; a
    // plain 0 between doubles does not compile. Each bag is 2.5 wide and hangs from the line at y
    // = -7.5 down to 2.5, clear of the hopper that begins at y = 5.
    for (double x : {-5.0, 0.0, 5.0})
        bag.addPolygon(box(x - 1.25, -7.5, x + 1.25, 2.5), Symbol::White, Symbol::Dashed);
    // This connection enters below the line that carries the bags and the next one leaves above
    // it, so the way between them leads through the bags.
    bag.addConnection(P(-10, 0), P(-12.5, 0));
    bag.addConnection(P(10, -10), P(12.5, -10));
    bag.addConnection(P(0, 12.5), P(0, 15));
    page.symbols << bag;

    Symbol drum(QStringLiteral("Trommelfilter"), QStringLiteral("Rotary drum filter"), FILTER_TAG);
    // An open line rather than a polygon, because the trough has no top edge. The drum reaches
    // down to -2.5 + 6.25 = 3.75 and so hangs inside it, above the bottom at y = 5.
    drum.addLine({P(-10, 0), P(-10, 5), P(10, 5), P(10, 0)});
    drum.addCircle(P(0, -2.5), 12.5);
    drum.addCircle(P(0, -2.5), 10, Symbol::Hollow, Symbol::Dashed);
    drum.addConnection(P(-10, 2.5), P(-12.5, 2.5));
    drum.addConnection(P(0, -8.75), P(0, -10));
    // Longer than the others because it must get past the trough wall at x = 10. At y = -2.5 it
    // passes above the rim, which is at y = 0.
    drum.addConnection(P(6.25, -2.5), P(12.5, -2.5));
    page.symbols << drum;

    Symbol press = boxed(QStringLiteral("Filterpresse"), QStringLiteral("Filter press"), FILTER_TAG, box(-10, -5, 10, 5));
    for (double x = -7.5; x <= 7.5; x += 2.5)
        addThinLine(press, P(x, -5), P(x, 5));
    press.addConnection(P(-10, 0), P(-12.5, 0));
    press.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << press;

    Symbol cyclone = boxed(QStringLiteral("Zyklon"), QStringLiteral("Cyclone"), FILTER_TAG,
                           {P(-5, -10), P(5, -10), P(5, 0), P(1.25, 10), P(-1.25, 10), P(-5, 0)});
    // The two lines are a pipe 2.5 wide around the top connection. It reaches down to y = -5,
    // lower than the side connection at y = -7.5.
    addThinLine(cyclone, P(-1.25, -10), P(-1.25, -5));
    addThinLine(cyclone, P(1.25, -10), P(1.25, -5));
    cyclone.addConnection(P(-5, -7.5), P(-7.5, -7.5));
    cyclone.addConnection(P(0, -10), P(0, -12.5));
    cyclone.addConnection(P(0, 10), P(0, 12.5));
    page.symbols << cyclone;

    Symbol precipitator = boxed(QStringLiteral("Elektrofilter"), QStringLiteral("Electrostatic precipitator"), FILTER_TAG,
                                box(-10, -7.5, 10, 7.5));
    for (double x : {-5.0, 0.0, 5.0})
        addThinLine(precipitator, P(x, -5), P(x, 5));
    // The zigzag is laid out along x, then turned upright and only then shifted between two
    // plates. Shifting first would turn the sideways offset into a vertical one.
    for (double x : {-2.5, 2.5})
        precipitator.addLine(moved(transposed(zigzag(-5, 5, 1.25, 0.75)), P(x, 0)), Symbol::Thin);
    precipitator.addConnection(P(-10, 0), P(-12.5, 0));
    precipitator.addConnection(P(10, 0), P(12.5, 0));
    precipitator.addConnection(P(0, 7.5), P(0, 10));
    page.symbols << precipitator;

    Symbol gravity(QStringLiteral("Schwerkraftabscheider"), QStringLiteral("Gravity separator (decanter vessel)"),
                   FILTER_TAG);
    // The helper draws the body. The connections below assume that its outline passes through x =
    // -20 and y = -10 and 10, so they have to follow any change of its size.
    addHorizontalVessel(gravity);
    // A weir from the vessel floor up to y = 0. The dashed level at y = 2.5 ends at it and lies
    // below its top edge, and the two bottom connections stand on either side of it.
    addThinLine(gravity, P(7.5, 10), P(7.5, 0));
    gravity.addLine({P(-15, 2.5), P(7.5, 2.5)}, Symbol::Dashed);
    gravity.addConnection(P(-20, 0), P(-22.5, 0));
    gravity.addConnection(P(0, 10), P(0, 12.5));
    gravity.addConnection(P(12.5, 10), P(12.5, 12.5));
    gravity.addConnection(P(0, -10), P(0, -12.5));
    page.symbols << gravity;

    // The one symbol in these pages that has no connections.
    Symbol demister(QStringLiteral("Tropfenabscheider"), QStringLiteral("Mist eliminator (demister)"), FILTER_TAG);
    demister.addPolygon(box(-7.5, -1.25, 7.5, 1.25), Symbol::White, Symbol::Thin);
    demister.addLine(zigzag(-7.5, 7.5, 1.25, 1.25, false), Symbol::Thin);
    page.symbols << demister;

    Symbol centrifuge = boxed(QStringLiteral("Zentrifuge"), QStringLiteral("Centrifuge"), CENTRIFUGE_TAG,
                              box(-7.5, -7.5, 7.5, 7.5));
    centrifuge.addPolygon({P(-5, -5), P(5, -5), P(3.75, 5), P(-3.75, 5)}, Symbol::White, Symbol::Thin);
    addThinLine(centrifuge, P(0, -6.25), P(0, 6.25));
    centrifuge.addConnection(P(-2.5, -7.5), P(-2.5, -10));
    centrifuge.addConnection(P(7.5, 2.5), P(10, 2.5));
    centrifuge.addConnection(P(0, 7.5), P(0, 10));
    page.symbols << centrifuge;

    Symbol decanter = boxed(QStringLiteral("Dekanterzentrifuge"), QStringLiteral("Decanter centrifuge"), CENTRIFUGE_TAG,
                            {P(-12.5, -3.75), P(7.5, -3.75), P(12.5, -1.25), P(12.5, 1.25), P(7.5, 3.75),
                             P(-12.5, 3.75)});
    decanter.addLine(zigzag(-10, 10, 1.25, 2), Symbol::Thin);
    decanter.addConnection(P(-12.5, 0), P(-15, 0));
    decanter.addConnection(P(-10, 3.75), P(-10, 5));
    // Starts on the tapering wall, which falls from y = 3.75 at x = 7.5 to 1.25 at x = 12.5, so
    // halfway, at x = 10, it is at 2.5.
    decanter.addConnection(P(10, 2.5), P(10, 5));
    page.symbols << decanter;

    Symbol screen = boxed(QStringLiteral("Siebmaschine"), QStringLiteral("Screening machine"), FILTER_TAG,
                          box(-10, -5, 10, 5));
    // The sloping screen ends at (10, 2.5), where the connection on the right begins; the one at
    // the bottom takes what lies under the screen.
    screen.addLine({P(-10, -2.5), P(10, 2.5)}, Symbol::Dashed);
    screen.addConnection(P(-7.5, -5), P(-7.5, -7.5));
    screen.addConnection(P(10, 2.5), P(12.5, 2.5));
    screen.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << screen;
    return page;
}

// Three groups share this page and differ in their tags: dryers first, then crushers and mills,
// then conveyors, which include the rotary valve.
SymbolPage dryers()
{
    SymbolPage page{QStringLiteral("Trockner, Zerkleinerer, Fördergeräte"),
                    QStringLiteral("Dryers, size reduction, conveying"), {}};
    Symbol general = boxed(QStringLiteral("Trockner allgemein"), QStringLiteral("Dryer, general"), DRYER_TAG,
                           box(-10, -5, 10, 5));
    for (double x : {-5.0, 0.0, 5.0})
        general.addLine({P(x, 2.5), P(x - 0.75, 1.25), P(x + 0.75, 0), P(x - 0.75, -1.25), P(x, -2.5)}, Symbol::Thin);
    general.addConnection(P(-10, 0), P(-12.5, 0));
    general.addConnection(P(10, 0), P(12.5, 0));
    general.addConnection(P(0, -5), P(0, -7.5));
    page.symbols << general;

    Symbol drum = boxed(QStringLiteral("Trommeltrockner"), QStringLiteral("Rotary drum dryer"), DRYER_TAG,
                        box(-15, -5, 15, 5));
    // The two rings stand out 1.25 beyond the drum wall at y = -5 and 5, which tells this symbol
    // from a plain box.
    drum.addLine({P(-7.5, -6.25), P(-7.5, 6.25)});
    drum.addLine({P(7.5, -6.25), P(7.5, 6.25)});
    drum.addConnection(P(-12.5, -5), P(-12.5, -7.5));
    drum.addConnection(P(12.5, 5), P(12.5, 7.5));
    drum.addConnection(P(15, 0), P(17.5, 0));
    drum.addConnection(P(-15, 0), P(-17.5, 0));
    page.symbols << drum;

    Symbol spray = boxed(QStringLiteral("Sprühtrockner"), QStringLiteral("Spray dryer"), DRYER_TAG,
                         {P(-10, -12.5), P(10, -12.5), P(10, 5), P(1.25, 12.5), P(-1.25, 12.5), P(-10, 5)});
    // The feed line ends at y = -11 on the flat side of the black nozzle, whose tip points down
    // into the chamber.
    addThinLine(spray, P(0, -12.5), P(0, -11));
    spray.addPolygon({P(-1.5, -11), P(1.5, -11), P(0, -8.5)}, Symbol::Black);
    spray.addConnection(P(0, -12.5), P(0, -15));
    spray.addConnection(P(-10, -10), P(-12.5, -10));
    spray.addConnection(P(10, 0), P(12.5, 0));
    spray.addConnection(P(0, 12.5), P(0, 15));
    page.symbols << spray;

    Symbol belt = boxed(QStringLiteral("Bandtrockner"), QStringLiteral("Belt dryer"), DRYER_TAG, box(-15, -5, 15, 5));
    belt.addCircle(P(-11.25, 0), 2.5, Symbol::White, Symbol::Thin);
    belt.addCircle(P(11.25, 0), 2.5, Symbol::White, Symbol::Thin);
    // The belt touches the pulleys: their diameter of 2.5 puts their top and bottom at y = -1.25
    // and 1.25. Change both together.
    addThinLine(belt, P(-11.25, -1.25), P(11.25, -1.25));
    addThinLine(belt, P(-11.25, 1.25), P(11.25, 1.25));
    belt.addConnection(P(-12.5, -5), P(-12.5, -7.5));
    belt.addConnection(P(12.5, 5), P(12.5, 7.5));
    belt.addConnection(P(0, 5), P(0, 7.5));
    belt.addConnection(P(0, -5), P(0, -7.5));
    page.symbols << belt;

    Symbol fluidBed = boxed(QStringLiteral("Wirbelschichttrockner"), QStringLiteral("Fluid-bed dryer"), DRYER_TAG,
                            box(-10, -10, 10, 5));
    fluidBed.addLine({P(-10, 0), P(10, 0)}, Symbol::Dashed);
    // Binding a reference to the listed points is fine, because the list lives until the loop
    // ends. The particles have a radius of 0.75, so the lower row ends at y = -1.25, above the
    // dashed plate at y = 0.
    for (const QPointF &particle : {P(-5, -2), P(0, -2), P(5, -2), P(-2.5, -4.5), P(2.5, -4.5)})
        fluidBed.addCircle(particle, 1.5, Symbol::White, Symbol::Thin);
    fluidBed.addConnection(P(-10, -5), P(-12.5, -5));
    fluidBed.addConnection(P(10, -2.5), P(12.5, -2.5));
    fluidBed.addConnection(P(0, 5), P(0, 7.5));
    fluidBed.addConnection(P(0, -10), P(0, -12.5));
    page.symbols << fluidBed;

    Symbol jaw = boxed(QStringLiteral("Brecher (Backenbrecher)"), QStringLiteral("Crusher (jaw crusher)"), CRUSHER_TAG,
                       {P(-7.5, -5), P(7.5, -5), P(2.5, 5), P(-2.5, 5)});
    // The jaws close in towards the outlet: the gap is 10 wide at the top and 2.5 at the bottom.
    jaw.addLine({P(-5, -5), P(-1.25, 5)});
    jaw.addLine({P(5, -5), P(1.25, 5)});
    jaw.addConnection(P(0, -5), P(0, -7.5));
    jaw.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << jaw;

    Symbol rolls = boxed(QStringLiteral("Walzenbrecher"), QStringLiteral("Roll crusher"), CRUSHER_TAG, box(-10, -5, 10, 5));
    // The rolls touch at x = 0, since each centre is 3.75 away from it and the radius is also
    // 3.75.
    rolls.addCircle(P(-3.75, 0), 7.5);
    rolls.addCircle(P(3.75, 0), 7.5);
    rolls.addConnection(P(0, -5), P(0, -7.5));
    rolls.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << rolls;

    Symbol ballMill = boxed(QStringLiteral("Kugelmühle"), QStringLiteral("Ball mill"), CRUSHER_TAG,
                            box(-12.5, -5, 12.5, 5));
    // The balls of the lower row touch, with centres one diameter of 2.5 apart.
    for (const QPointF &ball : {P(-3.75, 2.5), P(-1.25, 2.5), P(1.25, 2.5), P(3.75, 2.5), P(0, 0)})
        ballMill.addCircle(ball, 2.5, Symbol::White, Symbol::Thin);
    ballMill.addConnection(P(-12.5, 0), P(-15, 0));
    ballMill.addConnection(P(12.5, 0), P(15, 0));
    page.symbols << ballMill;

    Symbol hammer(QStringLiteral("Hammermühle"), QStringLiteral("Hammer mill"), CRUSHER_TAG);
    hammer.addCircle(P(0, 0), 10);
    addThinLine(hammer, P(-3.5, 0), P(3.5, 0));
    addThinLine(hammer, P(0, -3.5), P(0, 3.5));
    // One small square around the origin serves all four arms and is shifted to each end. It
    // reaches to 3.5 + 0.625 = 4.125, inside the housing radius of 5.
    for (const QPointF &end : {P(-3.5, 0), P(3.5, 0), P(0, -3.5), P(0, 3.5)})
        hammer.addPolygon(moved(box(-0.625, -0.625, 0.625, 0.625), end), Symbol::Black, Symbol::Thin);
    hammer.addConnection(P(0, -5), P(0, -7.5));
    hammer.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << hammer;

    Symbol beltConveyor(QStringLiteral("Bandförderer"), QStringLiteral("Belt conveyor"), CONVEYOR_TAG);
    beltConveyor.addCircle(P(-12.5, 0), 5);
    beltConveyor.addCircle(P(12.5, 0), 5);
    // Upper and lower run touch the pulleys at their radius of 2.5. The right connection starts at
    // the pulley's rim, 12.5 + 2.5 = 15.
    beltConveyor.addLine({P(-12.5, -2.5), P(12.5, -2.5)});
    beltConveyor.addLine({P(-12.5, 2.5), P(12.5, 2.5)});
    beltConveyor.addConnection(P(-10, -2.5), P(-10, -5));
    beltConveyor.addConnection(P(15, 0), P(17.5, 0));
    page.symbols << beltConveyor;

    Symbol screw = boxed(QStringLiteral("Schneckenförderer"), QStringLiteral("Screw conveyor"), CONVEYOR_TAG,
                         box(-15, -2.5, 15, 2.5));
    screw.addLine(zigzag(-12.5, 12.5, 2.5, 1.75), Symbol::Thin);
    screw.addConnection(P(-12.5, -2.5), P(-12.5, -5));
    screw.addConnection(P(12.5, 2.5), P(12.5, 5));
    page.symbols << screw;

    Symbol elevator = boxed(QStringLiteral("Becherwerk"), QStringLiteral("Bucket elevator"), CONVEYOR_TAG,
                            box(-5, -17.5, 5, 17.5));
    elevator.addCircle(P(0, -12.5), 5, Symbol::White, Symbol::Thin);
    elevator.addCircle(P(0, 12.5), 5, Symbol::White, Symbol::Thin);
    addThinLine(elevator, P(-2.5, -12.5), P(-2.5, 12.5));
    addThinLine(elevator, P(2.5, -12.5), P(2.5, 12.5));
    // Enters at the height of the lower pulley; the next connection leaves at the upper one,
    // because y grows downwards.
    elevator.addConnection(P(-5, 12.5), P(-7.5, 12.5));
    elevator.addConnection(P(5, -12.5), P(7.5, -12.5));
    page.symbols << elevator;

    Symbol star = boxed(QStringLiteral("Zellenradschleuse"), QStringLiteral("Rotary valve (star feeder)"), CONVEYOR_TAG,
                        box(-3.75, -3.75, 3.75, 3.75));
    star.addCircle(P(0, 0), 6, Symbol::White, Symbol::Thin);
    // The six vanes are 60 degrees apart and end on the circle of diameter 6: the tip (1.5, 2.6)
    // is 3 times the cosine and sine of 60 degrees, rounded. A different circle needs new tips.
    for (const QPointF &tip : {P(3, 0), P(1.5, 2.6), P(1.5, -2.6), P(-1.5, 2.6), P(-1.5, -2.6), P(-3, 0)})
        addThinLine(star, P(0, 0), tip);
    star.addConnection(P(0, -3.75), P(0, -5));
    star.addConnection(P(0, 3.75), P(0, 5));
    page.symbols << star;
    return page;
}

} // namespace SymbolFamilies
