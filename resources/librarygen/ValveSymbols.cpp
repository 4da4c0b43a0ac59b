// Valves, control valves with their actuators, and safety devices.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// The tag handed to the valves and safety devices built here; the bare actuators in
// controlValves() are constructed without one.
const QString VALVE_TAG = QStringLiteral("A");

// The names are fixed at construction, so a variant with other names starts from a fresh body.
// Callers draw their additions on the returned symbol, which places them after the body. In the
// coordinates used here y grows downwards, so P(0, -5) lies above the centre.
Symbol valve(const QString &german, const QString &english)
{
    Symbol symbol(german, english, VALVE_TAG);
    addValveBody(symbol);
    return symbol;
}

// ---- additions to the straight body, shared by plain valves and their actuated forms ----

void addGateBar(Symbol &symbol)
{
    symbol.addLine({P(0, -2.5), P(0, 2.5)});
}

void addBall(Symbol &symbol)
{
    // The size is a diameter: the ball reaches from y = -1.5 to y = 1.5. controlValves() ends an
    // actuator's stem at -1.5 to match, so change both together.
    symbol.addCircle(P(0, 0), 3);
}

void addButterflyDisc(Symbol &symbol)
{
    // The disc leans from bottom left to top right. Its black hub, 1.25 across, sits on the
    // origin, which is also where a stem with the default foot of 0 ends.
    symbol.addLine({P(-1.25, 2.5), P(1.25, -2.5)});
    symbol.addCircle(P(0, 0), 1.25, Symbol::Black);
}

// Takes the symbol by value and returns the changed copy, so calls can be nested inside a chain of
// <<, and a named symbol passed in stays without a head. The body has to be complete beforehand,
// since the head is added last. `stemFoot` is the y at which the stem ends; raise it (a negative
// value) when something drawn at the centre should not be crossed by the stem.
Symbol withHead(Symbol symbol, Head head, bool signal = true, double stemFoot = 0.0)
{
    addHead(symbol, head, signal, stemFoot);
    return symbol;
}

Symbol butterflyValve()
{
    Symbol symbol = valve(QStringLiteral("Absperrklappe"), QStringLiteral("Butterfly valve"));
    addButterflyDisc(symbol);
    return symbol;
}

Symbol ballValve()
{
    Symbol symbol = valve(QStringLiteral("Kugelhahn"), QStringLiteral("Ball valve"));
    addBall(symbol);
    return symbol;
}

// Stops at the bare body, so that callers can add a ball, a fourth branch or an actuator.
Symbol threeWayValve(const QString &german, const QString &english)
{
    Symbol symbol(german, english, VALVE_TAG);
    addThreeWayBody(symbol);
    return symbol;
}

// Uses the body's default fills. The angle check valve needs two different ones and therefore
// calls addAngleBody() itself.
Symbol angleValve(const QString &german, const QString &english)
{
    Symbol symbol(german, english, VALVE_TAG);
    addAngleBody(symbol);
    return symbol;
}

// A self-acting regulator: the diaphragm takes its impulse from the pipe on one side.
Symbol regulator(const QString &german, const QString &english, double side)
{
    Symbol symbol = valve(german, english);
    addHead(symbol, Diaphragm, false);
    // `side` must be 1 or -1, as it only mirrors x: 1 gives a line from (5, -5) to (10, -5) and
    // down to (10, -0.5), and -1 gives the same on the left. Another magnitude would stretch the
    // line and detach it from its place at the head.
    symbol.addLine({P(5 * side, -5), P(10 * side, -5), P(10 * side, -0.5)}, Symbol::Thin);
    return symbol;
}

Symbol safetyValve(const QString &german, const QString &english)
{
    Symbol symbol(german, english, VALVE_TAG);
    addSafetyBody(symbol);
    return symbol;
}

} // namespace

namespace SymbolFamilies {

SymbolPage valves()
{
    SymbolPage page{QStringLiteral("Armaturen"), QStringLiteral("Valves"), {}};
    // The general valve leads because the first symbol represents the page in the chooser;
    // inserting another before it changes that picture.
    page.symbols << valve(QStringLiteral("Armatur allgemein"), QStringLiteral("Valve, general"));

    Symbol gate = valve(QStringLiteral("Absperrschieber"), QStringLiteral("Gate valve"));
    addGateBar(gate);
    page.symbols << gate;

    Symbol globe = valve(QStringLiteral("Absperrventil"), QStringLiteral("Globe valve"));
    // A black dot 2 across marks the globe type; the angle valve below carries the same dot.
    globe.addCircle(P(0, 0), 2, Symbol::Black);
    page.symbols << globe << ballValve();

    Symbol plug = valve(QStringLiteral("Hahn (Kükenhahn)"), QStringLiteral("Plug valve"));
    // A black upright bar, 1.5 wide and 3 high, centred on the origin; its width sets it apart
    // from the single line of the gate valve.
    plug.addPolygon({P(-0.75, -1.5), P(0.75, -1.5), P(0.75, 1.5), P(-0.75, 1.5)}, Symbol::Black);
    page.symbols << plug << butterflyValve();

    Symbol diaphragm = valve(QStringLiteral("Membranventil"), QStringLiteral("Diaphragm valve"));
    diaphragm.addDome(P(0, 0), 5);
    page.symbols << diaphragm;

    Symbol needle = valve(QStringLiteral("Nadelventil"), QStringLiteral("Needle valve"));
    // The needle points down, with its tip exactly on the centre where the two halves of the body
    // meet.
    needle.addPolygon({P(-0.75, -3.75), P(0.75, -3.75), P(0, 0)}, Symbol::Black);
    page.symbols << needle;

    Symbol throttle = valve(QStringLiteral("Drosselarmatur, einstellbar"), QStringLiteral("Throttle valve, adjustable"));
    // With y growing downwards, this runs from bottom left to top right.
    addAdjustArrow(throttle, P(-3.75, 3.75), P(3.75, -3.75));
    page.symbols << throttle;

    // Built without valve(), which offers no way to choose the fills of the two halves.
    Symbol closed(QStringLiteral("Armatur, normal geschlossen"), QStringLiteral("Valve, normally closed"), VALVE_TAG);
    addValveBody(closed, Symbol::Black, Symbol::Black);
    page.symbols << closed;

    Symbol angle = angleValve(QStringLiteral("Eckventil"), QStringLiteral("Angle valve"));
    angle.addCircle(P(0, 0), 2, Symbol::Black);
    page.symbols << angle;

    page.symbols << threeWayValve(QStringLiteral("Dreiwegearmatur"), QStringLiteral("Three-way valve"));

    Symbol threeWayBall = threeWayValve(QStringLiteral("Dreiwegekugelhahn"), QStringLiteral("Three-way ball valve"));
    addBall(threeWayBall);
    page.symbols << threeWayBall;

    Symbol fourWay = threeWayValve(QStringLiteral("Vierwegearmatur"), QStringLiteral("Four-way valve"));
    // The fourth branch: a triangle with its base at y = -5 and its tip on the centre, opposite
    // the branch that the three-way body already has. It needs its own stub, because
    // addThreeWayBody() knows nothing of it.
    fourWay.addPolygon({P(-2.5, -5), P(2.5, -5), P(0, 0)});
    fourWay.addConnection(P(0, -5), P(0, -7.5));
    page.symbols << fourWay;

    Symbol check(QStringLiteral("Rückschlagarmatur"), QStringLiteral("Check valve"), VALVE_TAG);
    // One white and one black half tell the check valve from the closed valve above, where both
    // are black.
    addValveBody(check, Symbol::White, Symbol::Black);
    page.symbols << check;

    Symbol angleCheck(QStringLiteral("Rückschlagventil in Eckform"), QStringLiteral("Angle check valve"), VALVE_TAG);
    addAngleBody(angleCheck, Symbol::Black, Symbol::White);
    page.symbols << angleCheck;

    Symbol foot(QStringLiteral("Fußventil mit Saugkorb"), QStringLiteral("Foot valve with strainer"), VALVE_TAG);
    foot.addPolygon({P(-2.5, -5), P(2.5, -5), P(0, 0)}, Symbol::Black);
    foot.addPolygon({P(-2.5, 5), P(2.5, 5), P(0, 0)});
    // The strainer basket hangs directly on the base of the lower triangle, from y = 5 to y = 7.5.
    // The white fill is spelled out because the dashed pen comes after it in the argument list.
    // Only the top gets a connection, as the basket is the open intake.
    foot.addPolygon({P(-2.5, 5), P(2.5, 5), P(2.5, 7.5), P(-2.5, 7.5)}, Symbol::White, Symbol::Dashed);
    foot.addConnection(P(0, -5), P(0, -7.5));
    page.symbols << foot;
    return page;
}

SymbolPage controlValves()
{
    SymbolPage page{QStringLiteral("Stellarmaturen und Antriebe"), QStringLiteral("Control valves and actuators"), {}};
    // Actuators alone: their reference point is the stem's foot, which goes onto a valve's.
    const struct {
        const char *german;
        const char *english;
        Head head;
    } actuators[] = {
        {"Handantrieb (Handrad)", "Manual actuator (handwheel)", Hand},
        {"Membranantrieb", "Diaphragm actuator", Diaphragm},
        {"Kolbenantrieb", "Piston actuator", Piston},
        {"Elektromotorischer Antrieb", "Electric actuator", Motor},
        {"Magnetantrieb", "Solenoid actuator", Solenoid},
        {"Schwimmerantrieb", "Float actuator", Float},
        {"Federbelastung", "Spring load", Spring},
        {"Gewichtsbelastung", "Weight load", Weight},
    };
    // The table holds plain UTF-8 strings, since QStringLiteral accepts only literals and could
    // not convert a member here. No body is added, so each symbol consists of the head and its
    // stem, ending at the origin.
    for (const auto &actuator : actuators)
        page.symbols << withHead(Symbol(QString::fromUtf8(actuator.german), QString::fromUtf8(actuator.english)),
                                 actuator.head);

    page.symbols << withHead(valve(QStringLiteral("Armatur mit Handantrieb"), QStringLiteral("Valve with handwheel")), Hand)
                 << withHead(valve(QStringLiteral("Stellventil mit Membranantrieb"),
                                   QStringLiteral("Control valve, diaphragm actuator")),
                             Diaphragm)
                 << withHead(valve(QStringLiteral("Stellventil mit Kolbenantrieb"),
                                   QStringLiteral("Control valve, piston actuator")),
                             Piston)
                 << withHead(valve(QStringLiteral("Motorventil"), QStringLiteral("Motor-operated valve")), Motor)
                 << withHead(valve(QStringLiteral("Magnetventil"), QStringLiteral("Solenoid valve")), Solenoid);

    // butterflyValve() would bring its own names, so body and disc are put together again under
    // the names of this variant. The ball valve below does the same.
    Symbol butterfly(QStringLiteral("Stellklappe mit Kolbenantrieb"),
                     QStringLiteral("Butterfly control valve, piston actuator"), VALVE_TAG);
    addValveBody(butterfly);
    addButterflyDisc(butterfly);
    page.symbols << withHead(butterfly, Piston);

    Symbol ball(QStringLiteral("Kugelhahn mit Kolbenantrieb (Auf/Zu)"),
                QStringLiteral("Ball valve, piston actuator (on/off)"), VALVE_TAG);
    addValveBody(ball);
    addBall(ball);
    // The stem ends on top of the ball, whose radius is 1.5, instead of running through it to the
    // centre.
    page.symbols << withHead(ball, Piston, true, -1.5);

    page.symbols << withHead(threeWayValve(QStringLiteral("Dreiwege-Stellventil"), QStringLiteral("Three-way control valve")),
                             Diaphragm)
                 << withHead(angleValve(QStringLiteral("Eck-Stellventil"), QStringLiteral("Angle control valve")),
                             Diaphragm)
                 << regulator(QStringLiteral("Druckminderventil (eigenmediumbetätigt)"),
                              QStringLiteral("Pressure-reducing valve, self-acting"), 1)
                 << regulator(QStringLiteral("Überströmventil (Vordruckregler)"),
                              QStringLiteral("Back-pressure regulator, self-acting"), -1)
                 << withHead(valve(QStringLiteral("Schwimmerventil"), QStringLiteral("Float valve")), Float);
    return page;
}

SymbolPage safetyDevices()
{
    SymbolPage page{QStringLiteral("Sicherheitsarmaturen"), QStringLiteral("Safety devices"), {}};
    page.symbols << withHead(safetyValve(QStringLiteral("Sicherheitsventil, federbelastet"),
                                         QStringLiteral("Safety valve, spring-loaded")),
                             Spring);

    Symbol weighted = safetyValve(QStringLiteral("Sicherheitsventil, gewichtsbelastet"),
                                  QStringLiteral("Safety valve, weight-loaded"));
    // The lever rises from the centre to y = -5 and turns left, ending at x = -3.75. That is the
    // right edge of the weight, a square of 2.5 centred on the lever's height, so the two must be
    // moved together.
    weighted.addLine({P(0, 0), P(0, -5), P(-3.75, -5)});
    weighted.addPolygon({P(-6.25, -6.25), P(-3.75, -6.25), P(-3.75, -3.75), P(-6.25, -3.75)}, Symbol::Black);
    page.symbols << weighted;

    // Has the same spring as the first symbol but the straight body, which is what tells the two
    // apart.
    page.symbols << withHead(valve(QStringLiteral("Überdruckventil, Durchgangsform"),
                                   QStringLiteral("Relief valve, straight-through")),
                             Spring);

    // Domed towards the outlet above.
    Symbol disc(QStringLiteral("Berstscheibe"), QStringLiteral("Rupture disc"), VALVE_TAG);
    disc.addLine({P(-3.75, 2.5), P(3.75, 2.5)});
    disc.addLine({P(-3.75, -2.5), P(3.75, -2.5)});
    // The arc ends on the lower line, at x = -3.75 and x = 3.75, and peaks at 2.5 - 3.75 = -1.25,
    // which leaves it clear of the upper line at -2.5.
    disc.addArc(P(0, 2.5), 7.5, 0, 180);
    disc.addConnection(P(0, 2.5), P(0, 5));
    disc.addConnection(P(0, -2.5), P(0, -5));
    page.symbols << disc;

    // The side open to the air has no stub; an arrow shows the air coming in.
    Symbol breaker(QStringLiteral("Vakuumsicherung (Belüftungsventil)"), QStringLiteral("Vacuum breaker"), VALVE_TAG);
    // An angle body drawn by hand, one triangle below and one on the left, because only the lower
    // branch may have a stub.
    breaker.addPolygon({P(-2.5, 5), P(2.5, 5), P(0, 0)});
    breaker.addPolygon({P(-5, -2.5), P(-5, 2.5), P(0, 0)});
    addHead(breaker, Spring);
    breaker.addLine({P(-8.75, 0), P(-6.5, 0)}, Symbol::Thin);
    // The arrow's tip touches the base of the left triangle at x = -5, and its back at -6.5 is
    // where the shaft ends.
    breaker.addPolygon({P(-5, 0), P(-6.5, -0.5), P(-6.5, 0.5)}, Symbol::Black, Symbol::Thin);
    breaker.addConnection(P(0, 5), P(0, 7.5));
    page.symbols << breaker;

    Symbol breather(QStringLiteral("Über-/Unterdruckventil (Atmungsventil)"),
                    QStringLiteral("Pressure/vacuum relief valve (breather)"), VALVE_TAG);
    addThreeWayBody(breather, false);
    // Two equal weights, mirrored about the vertical axis, one above each side branch.
    breather.addPolygon({P(-5, -6.25), P(-2.5, -6.25), P(-2.5, -3.75), P(-5, -3.75)}, Symbol::Black);
    breather.addPolygon({P(2.5, -6.25), P(5, -6.25), P(5, -3.75), P(2.5, -3.75)}, Symbol::Black);
    page.symbols << breather;

    Symbol shutOff = valve(QStringLiteral("Schnellschlussarmatur, federschließend"),
                           QStringLiteral("Emergency shut-off valve, spring-closing"));
    addHead(shutOff, Piston);
    // A zigzag for the closing spring, swinging between y = -8.25 and y = -9.5 above the centre.
    // Its height is tied to the piston head, so check it if that head changes size.
    shutOff.addLine({P(-2.5, -8.25), P(-1.25, -9.5), P(0, -8.25), P(1.25, -9.5), P(2.5, -8.25)}, Symbol::Thin);
    page.symbols << shutOff;
    return page;
}

} // namespace SymbolFamilies
