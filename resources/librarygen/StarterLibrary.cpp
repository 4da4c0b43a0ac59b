/*
 * Fills a document with a library of flow diagram symbols under German names, together with their
 * English texts. Small functions each return one finished symbol, drawn as a body with marks on
 * top and connections from its edge outwards. build() sets the title, registers the translations
 * and then hands the symbols over in rows, one group per page. The document passed in is the state
 * these steps share, and the first group goes to its empty first page if it has one. A German text
 * changed in a symbol must be changed in the translation table as well.
 */
#include "StarterLibrary.h"

#include "Symbol.h"
#include "SymbolSheet.h"

#include "edit/VeLibraryTexts.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QPainterPath>

// Every symbol is drawn around its reference point in scene units (a quarter millimetre);
// connection points are multiples of 10 (the 2.5 mm grid).
namespace StarterLibrary {

// Spelled with ss to keep the file name in plain ASCII, unlike the title in build(). The extern
// declaration in the header gives this constant external linkage, which a const at namespace scope
// lacks by itself.
const QString FILE_NAME = QStringLiteral("Fliessbild-Symbole.vln");

namespace {

using P = QPointF;

// ---- valves: 10 x 5 mm bodies in a horizontal line, connections at 7.5 mm each side ----

Symbol valve(const QString &name)
{
    Symbol symbol(name);
    // The corners are listed crosswise, so the long edges cross at (0, 0) and form two triangles
    // tip to tip. The 40 x 20 units are the 10 x 5 mm named above.
    symbol.addPolygon({P(-20, -10), P(20, 10), P(20, -10), P(-20, 10)});
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, 0), P(30, 0));
    return symbol;
}

Symbol gateValve()
{
    // The bare body is the whole symbol; the globe, ball, butterfly and control valves add their
    // mark to the same body.
    return valve(QStringLiteral("Absperrschieber"));
}

Symbol globeValve()
{
    Symbol symbol = valve(QStringLiteral("Absperrventil"));
    // A diameter of 8 units, or 2 mm, centred on the point where the triangles meet. It follows
    // the body so that it lies on top.
    symbol.addCircle(P(0, 0), 8, Symbol::Black);
    return symbol;
}

Symbol ballValve()
{
    Symbol symbol = valve(QStringLiteral("Kugelhahn"));
    // Larger than the globe valve's disc, 12 units against 8, and not black, which keeps the two
    // apart.
    symbol.addCircle(P(0, 0), 12);
    return symbol;
}

Symbol butterflyValve()
{
    Symbol symbol = valve(QStringLiteral("Absperrklappe"));
    symbol.addLine({P(0, -10), P(0, 10)});
    return symbol;
}

// The closing side, filled, points against the flow from left to right.
Symbol checkValve()
{
    // Does not start from valve(), because the two halves need different fills. Together they
    // cover the same 40 x 20 outline, and the connections repeat those of valve(), so the symbols
    // can replace each other in a line.
    Symbol symbol(QStringLiteral("Rückschlagventil"));
    symbol.addPolygon({P(-20, -10), P(0, 0), P(-20, 10)});
    symbol.addPolygon({P(20, -10), P(0, 0), P(20, 10)}, Symbol::Black);
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, 0), P(30, 0));
    return symbol;
}

// With a diaphragm actuator on its stem.
Symbol controlValve()
{
    Symbol symbol = valve(QStringLiteral("Stellventil"));
    // The stem ends at (0, -20), the point at which the dome is placed. Move both together or they
    // come apart.
    symbol.addLine({P(0, 0), P(0, -20)});
    symbol.addDome(P(0, -20), 20);
    return symbol;
}

// ---- pumps: 10 mm circles ----

Symbol centrifugalPump()
{
    Symbol symbol(QStringLiteral("Kreiselpumpe"));
    symbol.addCircle(P(0, 0), 40);
    // The open ends lie on the circle of radius 20, since 10² + 17.32² is about 400, and the tip
    // touches it at the right.
    symbol.addLine({P(-10, -17.32), P(20, 0), P(-10, 17.32)});
    symbol.addConnection(P(-20, 0), P(-30, 0));
    // The pressure side leaves tangentially at the top.
    symbol.addConnection(P(0, -20), P(30, -20));
    return symbol;
}

// Drawn with the two rotors of a gear pump.
Symbol displacementPump()
{
    Symbol symbol(QStringLiteral("Verdrängerpumpe"));
    symbol.addCircle(P(0, 0), 40);
    // The two rotors have a radius of 8 and centres at -8 and 8, so they touch at y = 0 and reach
    // ±16, inside the casing of radius 20.
    symbol.addCircle(P(0, -8), 16, Symbol::White, Symbol::Thin);
    symbol.addCircle(P(0, 8), 16, Symbol::White, Symbol::Thin);
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, 0), P(30, 0));
    return symbol;
}

// ---- vessels ----

// An upright shell with dished heads: the cylinder runs between ±cylinder, each head adds
// `head` above and below.
QPainterPath dishedShell(double width, double cylinder, double head)
{
    // The path runs down the left side, round the lower head, up the right side and round the
    // upper head. Since cylinder is half the straight length, the total height is 2 * (cylinder +
    // head): 120 for the vessel with 40 and 20.
    const double x = width / 2;
    QPainterPath path;
    path.moveTo(-x, -cylinder);
    path.lineTo(-x, cylinder);
    // The ellipse is centred on the end of the cylinder, so only its lower half shows as the head.
    // Angles count counter-clockwise from the right: 180 is the point just reached, and 180 more
    // leads along the bottom to the right side.
    path.arcTo(QRectF(-x, cylinder - head, width, 2 * head), 180, 180);
    path.lineTo(x, -cylinder);
    path.arcTo(QRectF(-x, -cylinder - head, width, 2 * head), 0, 180);
    path.closeSubpath();
    return path;
}

Symbol vessel()
{
    Symbol symbol(QStringLiteral("Behälter"));
    // The straight part ends at ±40 and the heads at ±60, where the vertical connections start.
    // The side connections at ±20 meet the straight wall; a change of these sizes moves the points
    // they rely on.
    symbol.addBody(dishedShell(60, 40, 20));
    symbol.addConnection(P(0, -60), P(0, -70));
    symbol.addConnection(P(0, 60), P(0, 70));
    symbol.addConnection(P(-30, -20), P(-40, -20));
    symbol.addConnection(P(30, 20), P(40, 20));
    return symbol;
}

// A flat-bottomed tank with a cone roof.
Symbol tank()
{
    Symbol symbol(QStringLiteral("Tank"));
    // The roof rises from -30 at the walls to -40 in the middle, so the top connection starts at
    // the peak. The side connections sit 10 above the floor at 30.
    symbol.addPolygon({P(-40, 30), P(-40, -30), P(0, -40), P(40, -30), P(40, 30)});
    symbol.addConnection(P(0, -40), P(0, -50));
    symbol.addConnection(P(-40, 20), P(-50, 20));
    symbol.addConnection(P(40, 20), P(50, 20));
    return symbol;
}

Symbol column()
{
    Symbol symbol(QStringLiteral("Kolonne"));
    symbol.addBody(dishedShell(40, 70, 10));
    // Six trays, at -50, -30, -10, 10, 30 and 50. The left connection at 0 falls between two of
    // them, and those on the right at ±60 lie beyond the outermost trays but still on the straight
    // wall, which ends at ±70.
    for (double y = -50; y <= 50; y += 20)
        symbol.addLine({P(-20, y), P(20, y)}, Symbol::Thin);
    symbol.addConnection(P(0, -80), P(0, -90));
    symbol.addConnection(P(0, 80), P(0, 90));
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, -60), P(30, -60));
    symbol.addConnection(P(20, 60), P(30, 60));
    return symbol;
}

// ---- heat exchangers ----

Symbol heatExchanger()
{
    Symbol symbol(QStringLiteral("Wärmeübertrager"));
    symbol.addCircle(P(0, 0), 40);
    // The zigzag begins and ends on the rim where the side connections start, so that path reads
    // as one line through the circle.
    symbol.addLine({P(-20, 0), P(-10, -10), P(0, 10), P(10, -10), P(20, 0)});
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, 0), P(30, 0));
    symbol.addConnection(P(0, -20), P(0, -30));
    symbol.addConnection(P(0, 20), P(0, 30));
    return symbol;
}

// A horizontal shell with a U-tube bundle entering and leaving at the left.
Symbol shellAndTube()
{
    // The second text is the caption, broken into two lines. The translation table lists the full
    // name and each caption line separately.
    Symbol symbol(QStringLiteral("Rohrbündel-Wärmeübertrager"), QStringLiteral("Rohrbündel-\nWärmeübertrager"));
    QPainterPath shell;
    // A corner radius of 20 is half the height of 40, so both ends become full half-circles. The
    // straight edges run from x = -40 to 40.
    shell.addRoundedRect(QRectF(-60, -20, 120, 40), 20, 20);
    symbol.addBody(shell);
    // The tubes start and end at (-40, ±20), the very points where the left connections begin.
    // That is also where the straight edge starts; further left they would miss the curved shell.
    symbol.addLine({P(-40, -20), P(-40, -10), P(40, -10), P(40, 10), P(-40, 10), P(-40, 20)}, Symbol::Thin);
    symbol.addConnection(P(-40, -20), P(-40, -30));
    symbol.addConnection(P(-40, 20), P(-40, 30));
    symbol.addConnection(P(20, -20), P(20, -30));
    symbol.addConnection(P(20, 20), P(20, 30));
    return symbol;
}

// ---- filters ----

Symbol filter()
{
    Symbol symbol(QStringLiteral("Filter"));
    symbol.addPolygon({P(-20, 0), P(0, -20), P(20, 0), P(0, 20)});
    // Runs from the top corner to the bottom one, across the way between the two side connections.
    symbol.addLine({P(0, -20), P(0, 20)}, Symbol::Dashed);
    symbol.addConnection(P(-20, 0), P(-30, 0));
    symbol.addConnection(P(20, 0), P(30, 0));
    return symbol;
}

Symbol filterVessel()
{
    Symbol symbol(QStringLiteral("Filterbehälter"));
    symbol.addPolygon({P(-20, -30), P(20, -30), P(20, 30), P(-20, 30)});
    // Divides the box at half height, between the connections at the top and the bottom.
    symbol.addLine({P(-20, 0), P(20, 0)}, Symbol::Dashed);
    symbol.addConnection(P(0, -30), P(0, -40));
    symbol.addConnection(P(0, 30), P(0, 40));
    return symbol;
}

// ---- measuring and control points: 10 mm circles, thin, connected from below ----

Symbol instrument(const QString &name, const QString &caption, const QString &letters, bool controlRoom)
{
    Symbol symbol(name, caption);
    symbol.addCircle(P(0, 0), 40, Symbol::White, Symbol::Thin);
    // Shown in the control room: the circle is divided by a line.
    if (controlRoom)
        symbol.addLine({P(-20, 0), P(20, 0)}, Symbol::Thin);
    // Empty letters leave the circle blank. With the dividing line at y = 0 the letters move up to
    // -9, near the middle of the upper half; otherwise they stand in the centre.
    if (!letters.isEmpty())
        symbol.addLetters(letters, P(0, controlRoom ? -9 : 0));
    symbol.addConnection(P(0, 20), P(0, 30), Symbol::Thin);
    return symbol;
}

// Tests the page count before asking whether the page is empty. The first group fills that page,
// so the next call finds it occupied and adds a new one. Rows are placed in the order given.
void addSheet(VeDocument *document, const QString &name, const QList<QList<Symbol>> &rows)
{
    // The document's own first page takes the first group.
    VePage *page = document->count() == 1 && document->at(0)->isEmpty() ? document->at(0)
                                                                         : static_cast<VePage *>(document->add(0));
    SymbolSheet sheet(page, name);
    for (const QList<Symbol> &row : rows)
        sheet.addRow(row);
}

// The English of every German text the library shows: title, pages, symbol names and the
// lines of the captions.
void addEnglish(VeDocument *document)
{
    // The German side has to match the text in use letter for letter, including the hyphen at a
    // line end. Captions of two lines need an entry per line. A text used twice, such as Behälter
    // for a page and a symbol, needs just one.
    const char *const english[][2] = {
        {"Fließbild-Symbole", "Flow diagram symbols"},
        {"Armaturen", "Valves"},
        {"Pumpen", "Pumps"},
        {"Behälter", "Vessel"},
        {"Wärmeübertrager", "Heat exchanger"},
        {"Filter", "Filter"},
        {"Mess- und Regelstellen", "Measuring and control points"},
        {"Absperrschieber", "Gate valve"},
        {"Absperrventil", "Globe valve"},
        {"Kugelhahn", "Ball valve"},
        {"Absperrklappe", "Butterfly valve"},
        {"Rückschlagventil", "Check valve"},
        {"Stellventil", "Control valve"},
        {"Kreiselpumpe", "Centrifugal pump"},
        {"Verdrängerpumpe", "Displacement pump"},
        {"Tank", "Tank"},
        {"Kolonne", "Column"},
        {"Rohrbündel-Wärmeübertrager", "Shell and tube heat exchanger"},
        {"Rohrbündel-", "Shell and tube"},
        {"Filterbehälter", "Filter vessel"},
        {"PLT-Stelle örtlich", "Instrument, local"},
        {"PLT-Stelle in der Messwarte", "Instrument in the control room"},
        {"PLT-Stelle in", "Instrument in"},
        {"der Messwarte", "the control room"},
        {"Temperaturanzeige örtlich", "Temperature indicator, local"},
        {"Temperatur-", "Temperature"},
        {"anzeige örtlich", "indicator, local"},
        {"Druckanzeige örtlich", "Pressure indicator, local"},
        {"Druckanzeige", "Pressure indicator"},
        {"örtlich", "local"},
        {"Durchflussregelung in der Messwarte", "Flow control in the control room"},
        {"Durchflussregelung", "Flow control"},
        {"in der Messwarte", "in the control room"},
        {"Standregelung in der Messwarte", "Level control in the control room"},
        {"Standregelung", "Level control"},
    };
    // The table holds narrow strings with umlauts, which take two bytes each in UTF-8, so they
    // have to be decoded as such and not byte by byte.
    for (const auto &pair : english)
        VeLibraryTexts::add(document->m_Properties, QStringLiteral("en"), QString::fromUtf8(pair[0]),
                            QString::fromUtf8(pair[1]));
}

} // namespace

// Meant for a new document: the pages come out in the order of the addSheet calls, and a document
// that already has content keeps it and gets these pages in addition.
void build(VeDocument *document)
{
    // The same text is the first entry of the translation table, so change both together.
    document->m_Properties.title = QStringLiteral("Fließbild-Symbole");
    addEnglish(document);
    addSheet(document, QStringLiteral("Armaturen"),
             {{gateValve(), globeValve(), ballValve()}, {butterflyValve(), checkValve(), controlValve()}});
    addSheet(document, QStringLiteral("Pumpen"), {{centrifugalPump(), displacementPump()}});
    addSheet(document, QStringLiteral("Behälter"), {{vessel(), tank(), column()}});
    addSheet(document, QStringLiteral("Wärmeübertrager"), {{heatExchanger(), shellAndTube()}});
    addSheet(document, QStringLiteral("Filter"), {{filter(), filterVessel()}});
    // Two rows of three. The last argument draws the dividing line and is true for the points
    // named as in der Messwarte, so name and flag have to agree.
    addSheet(document, QStringLiteral("Mess- und Regelstellen"),
             {{instrument(QStringLiteral("PLT-Stelle örtlich"), QString(), QString(), false),
               instrument(QStringLiteral("PLT-Stelle in der Messwarte"), QStringLiteral("PLT-Stelle in\nder Messwarte"),
                          QString(), true),
               instrument(QStringLiteral("Temperaturanzeige örtlich"), QStringLiteral("Temperatur-\nanzeige örtlich"),
                          QStringLiteral("TI"), false)},
              {instrument(QStringLiteral("Druckanzeige örtlich"), QStringLiteral("Druckanzeige\nörtlich"),
                          QStringLiteral("PI"), false),
               instrument(QStringLiteral("Durchflussregelung in der Messwarte"),
                          QStringLiteral("Durchflussregelung\nin der Messwarte"), QStringLiteral("FIC"), true),
               instrument(QStringLiteral("Standregelung in der Messwarte"),
                          QStringLiteral("Standregelung\nin der Messwarte"), QStringLiteral("LIC"), true)}});
}

} // namespace StarterLibrary
