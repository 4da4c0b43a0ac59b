// Lines glued to symbols: moving symbols drags the linked line ends in the same step. Each
// figure is set against the same drawing whose lines are not linked.
//   - one symbol with 8 linked lines moved by an arrow key and repainted, in 10 000 items
//     (within a 60 Hz frame, 16 ms);
//   - 1 000 selected symbols with 2 000 links moved by an arrow key (below 100 ms);
//   - opening a drawing with 10 000 links (under 10 % more than without them).
// "bench_links load linked" (or "plain") only opens the drawing once, for a profiler.

#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int ROUNDS = 15;
// The two drawings are opened in turns, so that a change of the machine's load falls on both.
const int LOAD_ROUNDS = 21;

// Stacking values in the order of insertion; counting the scene's items each time would make
// building the drawings quadratic.
double nextZ()
{
    static double z = 0;
    return ++z;
}

// A 40 x 20 body with one connection point on each short side, and more at the top when asked.
VeItemGroup *addSymbol(VePage *page, const QPointF &pos, int extraPoints)
{
    auto *group = new VeItemGroup(0);
    double z = nextZ();
    page->insertItem(group, nullptr, 0, z, pos, true, false);
    auto *body = new VeItemRoundRect(QSizeF(40, 20), 0.0);
    double memberZ = 0;
    page->insertItem(body, group, 0, memberZ, QPointF(0, 0), false, false);
    group->updateGeometry();
    group->addConnector(QPointF(0, 10), QPointF(-1, 0), VeConnector::Process);
    group->addConnector(QPointF(40, 10), QPointF(1, 0), VeConnector::Process);
    for (int i = 0; i < extraPoints; ++i)
        group->addConnector(QPointF(4 * i + 4, 0), QPointF(0, -1), VeConnector::Signal);
    return group;
}

// A straight line between two scene points, linked at the ends that name a point.
VeItemPolygon *addLine(VePage *page, VeItemGroup *from, int fromPoint, VeItemGroup *to, int toPoint, bool linked)
{
    const QPointF a = from->connectorScenePos(fromPoint);
    const QPointF b = to ? to->connectorScenePos(toPoint) : a + QPointF(0, -60);
    VePainterPath path;
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(a.x(), b.y()) - a);
    path.lineTo(b - a);
    auto *line = new VeItemPolygon(path);
    double z = nextZ();
    page->insertItem(line, nullptr, 0, z, a, true, false);
    if (linked) {
        VeLineLinks links{{VeLineLink::Start, from->id(), fromPoint}};
        if (to)
            links.append({VeLineLink::Finish, to->id(), toPoint});
        line->setLinks(links);
    }
    return line;
}

void fill(VePage *page, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 6));
        page->scene()->addItem(item);
        item->setPos(2000 + (i % 100) * 12, (i / 100) * 8);
        item->setLayerZValue(i);
    }
}

struct View {
    explicit View(VePage *page)
    {
        page->m_Props.snap.snapEnabled = false;
        view.resize(800, 600);
        view.show();
        view.setPage(page);
        view.setDPI(Ve::DPI_100 / 2);
    }
    ~View() { view.setPage(nullptr); }
    void select(const QList<VeItem *> &items)
    {
        view.page()->scene()->clearSelection();
        for (VeItem *item : items)
            item->setSelected(true);
        view.updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
    }
    // One arrow key step and the repaint it causes; alternately right and left.
    void step()
    {
        const Qt::Key key = (m_Steps++ % 2) ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &release);
        view.viewport()->repaint();
    }
    VeViewEdit view{nullptr};
    int m_Steps = 0;
};

// One symbol with 8 lines glued to it among 10 000 items.
double oneSymbol(bool linked)
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VeItemGroup *symbol = addSymbol(page, QPointF(400, 400), 6);
    for (int i = 0; i < 8; ++i)
        addLine(page, symbol, i, nullptr, 0, linked);
    fill(page, 10000 - 9 - 8);
    View v(page);
    v.select({symbol});
    // An odd number of steps leaves the symbol one step to the right: the steps really move it.
    const QPointF before = symbol->scenePos();
    const double ms = medianMs(ROUNDS, [&] { v.step(); });
    std::printf("(the symbol moved by %.1f, its first line's start by %.1f)\n", (symbol->scenePos() - before).x(),
                symbol->connectorScenePos(0).x() - 400);
    return ms;
}

// Symbols in rows, each joined to the next (the last to the first) by a line from its right
// point to the other's left one.
QList<VeItem *> chain(VePage *page, int count, int columns, bool linked)
{
    QList<VeItem *> symbols;
    for (int i = 0; i < count; ++i)
        symbols << addSymbol(page, QPointF((i % columns) * 60, (i / columns) * 40), 0);
    for (int i = 0; i < count; ++i) {
        auto *from = static_cast<VeItemGroup *>(symbols.at(i));
        auto *to = static_cast<VeItemGroup *>(symbols.at((i + 1) % count));
        addLine(page, from, 1, to, 0, linked);
    }
    return symbols;
}

// 1 000 selected symbols in a chain, each neighbour pair joined by a line linked at both ends.
double manySymbols(bool linked)
{
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    const QList<VeItem *> symbols = chain(page, 1000, 40, linked);
    View v(page);
    v.select(symbols);
    return medianMs(ROUNDS, [&] { v.step(); });
}

// 5 000 symbols and 5 000 lines: 10 000 links when linked.
QByteArray drawing(bool linked)
{
    VeDocument document(nullptr);
    chain(document.at(0), 5000, 100, linked);
    QBuffer buffer;
    document.save(&buffer);
    return buffer.data();
}

// Opens the drawing into a fresh document. Only the load is timed: making the document and
// closing it again cost both drawings the same and would only blur the difference.
double loadMs(const QByteArray &data)
{
    VeDocument document(nullptr);
    QBuffer buffer;
    buffer.setData(data);
    return msOnce([&] { document.load(&buffer); });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "load linked" or "load plain" opens the one drawing once, for a profiler.
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("load")) {
        const QByteArray data = drawing(args.at(2) == QLatin1String("linked"));
        const int times = args.size() > 3 ? args.at(3).toInt() : 1;
        for (int i = 0; i < times; ++i)
            std::printf("%.1f ms\n", loadMs(data));
        return 0;
    }

    const double one = oneSymbol(true);
    const double oneBase = oneSymbol(false);
    std::printf("one symbol with 8 linked lines in 10000 items, arrow step and repaint: %.2f ms "
                "(unlinked %.2f ms, ratio %.2f); within 16 ms: %s\n",
                one, oneBase, one / oneBase, one < 16 ? "yes" : "no");

    const double many = manySymbols(true);
    const double manyBase = manySymbols(false);
    std::printf("1000 selected symbols with 2000 links, arrow step and repaint: %.2f ms "
                "(unlinked %.2f ms, ratio %.2f); below 100 ms: %s\n",
                many, manyBase, many / manyBase, many < 100 ? "yes" : "no");

    const QByteArray withLinks = drawing(true);
    const QByteArray without = drawing(false);
    std::vector<double> linkedTimes;
    std::vector<double> plainTimes;
    for (int i = 0; i < LOAD_ROUNDS; ++i) {
        // Each drawing goes first every other round: the one after the other finds the heap as
        // the other left it.
        if (i % 2)
            plainTimes.push_back(loadMs(without));
        linkedTimes.push_back(loadMs(withLinks));
        if (i % 2 == 0)
            plainTimes.push_back(loadMs(without));
    }
    const double linkedMs = medianOf(linkedTimes);
    const double plainMs = medianOf(plainTimes);
    std::printf("opening a drawing with 10000 links: %.1f ms (without links %.1f ms, %+.1f %%); under 10 %%: %s\n",
                linkedMs, plainMs, 100.0 * (linkedMs / plainMs - 1), linkedMs < 1.1 * plainMs ? "yes" : "no");
    return 0;
}
