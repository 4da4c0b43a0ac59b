// Node editing on loaded paths: the item element's "flags" choose the operation (low four
// bits) and the selected nodes (one bit per node from bit 4 on, repeating).

#include "FuzzHarness.h"
#include "PathInput.h"

#include "format/VeXmlStreamReader.h"

namespace {

// Runs one editing or hit-testing operation on a copy of each path that PathInput reads from the
// data. The item's choice value first marks nodes as selected and then picks the operation, so a
// single number fixes the whole case. Results are dropped: the operations only have to finish.
void edit(const VePainterPath &loaded, unsigned choice)
{
    VePainterPath path = loaded;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        // For choice 0x21 bit 5 is set, which selects node 1 and also node 29, as 29 % 28 is 1;
        // the low bits give operation 1, insertNodes. The shift ends at 31, within the unsigned
        // value.
        if (choice & (1u << (4 + i % 28)))
            path.setNodeFlags(i, VePainterPath::NodeSelected);
    }
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, k = 0;
    path.testSel(a, b, c, d, e, f, g, h, k);
    // An empty path has no element to ask for, so the probe is then the origin.
    const QPointF probe = count > 0 ? path.positionAt(count / 2) + QPointF(0.5, 0.5) : QPointF();
    switch (choice & 15) {
    case 0: path.deleteNodes(); break;
    case 1: path.insertNodes(); break;
    case 2: path.breakAtNodes(false); break;
    case 3: path.breakAtNodes(true); break;
    case 4: path.joinNodes(false); break;
    case 5: path.joinNodes(true); break;
    case 6: path.curveCusp(false); break;
    case 7: path.curveSmooth(false); break;
    case 8: path.curveSymetric(true); break;
    case 9: path.lineToCurve(false); break;
    case 10: path.curveToLine(false); break;
    case 11: path.dragCurve(count - 1, 0.3, probe); break;
    case 12: path.simplifyPath(4); break;
    case 13: path.resolve(); break;
    case 14: path.revert(); break;
    default:
        path.hitTest(probe, 2.0);
        path.percentAtPoint(probe, 2.0);
        path.catchNode(probe, false, -1);
        path.catchPath(probe, false, -1);
        break;
    }
}

}

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    forEachChild(data, [](VeXmlStreamReader &reader) {
        PathInput::Item item;
        if (PathInput::read(reader, &item))
            edit(item.path, item.choice);
    });
}

QList<QByteArray> seeds()
{
    return PathInput::seeds();
}

QStringList dictionary()
{
    return nativeNames();
}

}
