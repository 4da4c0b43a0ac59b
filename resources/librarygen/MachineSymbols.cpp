// Pumps, compressors and blowers, and their drives.
#include "SymbolPage.h"
#include "SymbolParts.h"

using namespace SymbolParts;

namespace {

// The base of the machines drawn in the shared circle. The tag decides how the library lists them:
// classify() gives "P" the pump attributes and treats "V" as plain equipment. "A" belongs to the
// valves, so a machine with that tag would be listed as one.
Symbol machine(const QString &german, const QString &english, const QString &tag)
{
    Symbol symbol(german, english, tag);
    addMachineCircle(symbol);
    return symbol;
}

Symbol pump(const QString &german, const QString &english)
{
    return machine(german, english, QStringLiteral("P"));
}

// The lines are added here, so callers only put their own mark on top. The fan and the liquid-ring
// pump carry the same tag but do without these lines, and so call machine() directly.
Symbol compressor(const QString &german, const QString &english)
{
    Symbol symbol = machine(german, english, QStringLiteral("V"));
    addCompressorLines(symbol);
    return symbol;
}

// Returned by value, so a caller can take the finished pump and add to it, as the motor and hand
// pumps do.
Symbol centrifugalPump(const QString &german, const QString &english)
{
    Symbol symbol = pump(german, english);
    addPumpWedge(symbol);
    return symbol;
}

Symbol pistonPump(const QString &german, const QString &english)
{
    Symbol symbol = pump(german, english);
    addPistonMark(symbol);
    return symbol;
}

// The tag and the visible letter are set separately, and a change to one needs the other. The
// circle has a radius of 3.75.
Symbol electricMotor(const QString &german, const QString &english)
{
    Symbol symbol(german, english, QStringLiteral("M"));
    symbol.addCircle(P(0, 0), 7.5);
    symbol.addLetters(QStringLiteral("M"), P(0, 0));
    return symbol;
}

} // namespace

namespace SymbolFamilies {

// The German name is also the key of the translation in build(). If one name comes with two
// different English texts, it is dropped from the names there, so a new symbol needs a name of its
// own.
SymbolPage pumps()
{
    SymbolPage page{QStringLiteral("Pumpen"), QStringLiteral("Pumps"), {}};
    page.symbols << centrifugalPump(QStringLiteral("Kreiselpumpe (Pumpe allgemein)"),
                                    QStringLiteral("Centrifugal pump (pump, general)"));

    Symbol motorPump = centrifugalPump(QStringLiteral("Kreiselpumpe mit Elektromotor"),
                                       QStringLiteral("Centrifugal pump with motor"));
    // Leads from radius 5 towards the motor centred at 10. The motor is part of this symbol, so
    // the two are listed as one pump.
    motorPump.addLine({P(0, 5), P(0, 7.5)});
    addSmallMotor(motorPump, P(0, 10));
    page.symbols << motorPump;

    Symbol gear = pump(QStringLiteral("Zahnradpumpe"), QStringLiteral("Gear pump"));
    // Two circles of diameter 4, each centred 2 from the middle, touch at the origin and reach out
    // to 4.
    gear.addCircle(P(0, -2), 4, Symbol::White, Symbol::Thin);
    gear.addCircle(P(0, 2), 4, Symbol::White, Symbol::Thin);
    page.symbols << gear;

    Symbol screw = pump(QStringLiteral("Schraubenpumpe (Exzenterschnecke)"),
                        QStringLiteral("Screw pump (progressing cavity)"));
    screw.addLine(zigzag(-3.75, 3.75, 1.25, 1.25), Symbol::Thin);
    page.symbols << screw << pistonPump(QStringLiteral("Kolbenpumpe"), QStringLiteral("Piston pump"));

    Symbol diaphragm = pump(QStringLiteral("Membranpumpe"), QStringLiteral("Diaphragm pump"));
    diaphragm.addDome(P(0, 0), 6);
    diaphragm.addLine({P(0, 0), P(0, 5)});
    page.symbols << diaphragm;

    Symbol peristaltic = pump(QStringLiteral("Schlauchpumpe"), QStringLiteral("Peristaltic pump"));
    // The hose circle has a radius of 3, so the black rollers centred at -3 and 3 sit right on its
    // line.
    peristaltic.addCircle(P(0, 0), 6, Symbol::White, Symbol::Thin);
    peristaltic.addCircle(P(0, -3), 1.5, Symbol::Black);
    peristaltic.addCircle(P(0, 3), 1.5, Symbol::Black);
    page.symbols << peristaltic;

    Symbol metering = pistonPump(QStringLiteral("Dosierpumpe"), QStringLiteral("Metering pump"));
    // The ends lie about 7.07 from the centre, so the arrow stands out on both sides of a circle
    // of radius 5.
    addAdjustArrow(metering, P(-5, 5), P(5, -5));
    page.symbols << metering;

    Symbol hand = centrifugalPump(QStringLiteral("Handpumpe"), QStringLiteral("Hand pump"));
    // A stem from radius 5 and a crossbar at its end make the T of the handle.
    hand.addLine({P(0, -5), P(0, -7.5)});
    hand.addLine({P(-2.5, -7.5), P(2.5, -7.5)});
    page.symbols << hand;

    // Built without machine() because it has a body of its own instead of the circle; the tag "P"
    // still brings it the pump attributes.
    Symbol jet(QStringLiteral("Strahlpumpe (Ejektor)"), QStringLiteral("Jet pump (ejector)"), QStringLiteral("P"));
    jet.addPolygon({P(-5, -2.5), P(-1.25, -1), P(1.25, -1), P(7.5, -2.5), P(7.5, 2.5), P(1.25, 1), P(-1.25, 1),
                    P(-5, 2.5)});
    jet.addPolygon({P(-5, -0.75), P(-2, 0), P(-5, 0.75)}, Symbol::White, Symbol::Thin);
    jet.addConnection(P(-5, 0), P(-7.5, 0));
    // Starts on the sloping wall: from (-1.25, 1) to (-5, 2.5) the wall rises 0.4 per unit, which
    // makes 1.5 at x = -2.5. Moving the body's corners means working this out again.
    jet.addConnection(P(-2.5, 1.5), P(-2.5, 5));
    jet.addConnection(P(7.5, 0), P(10, 0));
    page.symbols << jet;
    return page;
}

SymbolPage compressors()
{
    SymbolPage page{QStringLiteral("Verdichter und Gebläse"), QStringLiteral("Compressors and blowers"), {}};
    page.symbols << compressor(QStringLiteral("Verdichter allgemein"), QStringLiteral("Compressor, general"));

    Symbol turbo(QStringLiteral("Turboverdichter"), QStringLiteral("Turbo compressor"), QStringLiteral("V"));
    // Narrows from 10 at x = -5 to 5 at x = 5, the opposite way to the lines of the turbine in
    // drives().
    turbo.addPolygon({P(-5, -5), P(5, -2.5), P(5, 2.5), P(-5, 5)});
    turbo.addConnection(P(-5, 0), P(-7.5, 0));
    turbo.addConnection(P(5, 0), P(7.5, 0));
    page.symbols << turbo;

    Symbol piston = compressor(QStringLiteral("Kolbenverdichter"), QStringLiteral("Reciprocating compressor"));
    addPistonMark(piston);
    page.symbols << piston;

    Symbol screw = compressor(QStringLiteral("Schraubenverdichter"), QStringLiteral("Screw compressor"));
    screw.addLine(zigzag(-2.5, 2.5, 1.25, 1.25), Symbol::Thin);
    page.symbols << screw;

    Symbol roots = compressor(QStringLiteral("Drehkolbengebläse"), QStringLiteral("Rotary lobe (Roots) blower"));
    // Placed like the wheels of the gear pump but half the size: they touch at the origin and
    // reach only to 2.
    roots.addCircle(P(0, -1), 2, Symbol::White, Symbol::Thin);
    roots.addCircle(P(0, 1), 2, Symbol::White, Symbol::Thin);
    page.symbols << roots;

    Symbol fan = machine(QStringLiteral("Ventilator"), QStringLiteral("Fan"), QStringLiteral("V"));
    // The outer corners lie at radius 4.19. The second blade is the first turned by half a circle,
    // with every sign reversed, so change both together.
    fan.addPolygon({P(0, 0), P(-0.92, -4.09), P(-3.08, -2.84)}, Symbol::Black);
    fan.addPolygon({P(0, 0), P(0.92, 4.09), P(3.08, 2.84)}, Symbol::Black);
    page.symbols << fan;

    // A vacuum pump is a compressor; only the caption tells them apart.
    page.symbols << compressor(QStringLiteral("Vakuumpumpe allgemein"), QStringLiteral("Vacuum pump, general"));

    Symbol liquidRing = machine(QStringLiteral("Flüssigkeitsringvakuumpumpe"), QStringLiteral("Liquid-ring vacuum pump"),
                                QStringLiteral("V"));
    // Set off centre on purpose of the symbol: radius 3 around y = -1.25 spans -4.25 to 1.75,
    // which stays within radius 5.
    liquidRing.addCircle(P(0, -1.25), 6, Symbol::White, Symbol::Thin);
    page.symbols << liquidRing;
    return page;
}

// The tags used here, "M", "Y" and "G", match neither prefix in classify(), so drives are listed
// as equipment without added attributes.
SymbolPage drives()
{
    SymbolPage page{QStringLiteral("Antriebe"), QStringLiteral("Drives"), {}};
    page.symbols << electricMotor(QStringLiteral("Elektromotor"), QStringLiteral("Electric motor"));

    Symbol variable = electricMotor(QStringLiteral("Elektromotor, drehzahlveränderlich"),
                                    QStringLiteral("Variable-speed motor"));
    addAdjustArrow(variable, P(-3.75, 3.75), P(3.75, -3.75));
    page.symbols << variable;

    Symbol turbine = machine(QStringLiteral("Turbine"), QStringLiteral("Turbine"), QStringLiteral("Y"));
    // The ends are points at radius 5, at 15 degrees on the left and 45 on the right: 5 · cos 15°
    // is 4.83 and 5 · sin 15° is 1.29. They must move if the circle changes size.
    turbine.addLine({P(-4.83, -1.29), P(3.54, -3.54)});
    turbine.addLine({P(-4.83, 1.29), P(3.54, 3.54)});
    page.symbols << turbine;

    Symbol airMotor(QStringLiteral("Druckluftmotor"), QStringLiteral("Air motor"), QStringLiteral("Y"));
    airMotor.addCircle(P(0, 0), 7.5);
    // The rear corners are 3.72 from the centre, just inside the radius of 3.75.
    airMotor.addPolygon({P(-3.5, -1.25), P(-3.5, 1.25), P(-1.5, 0)}, Symbol::Black);
    airMotor.addConnection(P(-3.75, 0), P(-5, 0));
    airMotor.addConnection(P(3.75, 0), P(5, 0));
    page.symbols << airMotor;

    Symbol gearbox(QStringLiteral("Getriebe"), QStringLiteral("Gearbox"), QStringLiteral("G"));
    gearbox.addPolygon({P(-3.75, -3.75), P(3.75, -3.75), P(3.75, 3.75), P(-3.75, 3.75)});
    // Circles of radius 1.875 centred at ±1.875 touch each other at the origin and the housing at
    // ±3.75.
    gearbox.addCircle(P(0, -1.875), 3.75, Symbol::White, Symbol::Thin);
    gearbox.addCircle(P(0, 1.875), 3.75, Symbol::White, Symbol::Thin);
    page.symbols << gearbox;
    return page;
}

} // namespace SymbolFamilies
