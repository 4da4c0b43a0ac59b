/*
 * Checks that items and pages come out as the expected XML and that reading this XML back gives
 * equal objects. Most tests build an item, place it on the page of a fresh VeDocument, write it
 * with itemXml() or pageXml() and feed the text to loadInto(), which runs the page's item factory.
 * Others hand the factory hand-written elements to pin down what it skips, clamps or refuses.
 * Lengths are stored in millimetres at four scene units each, so 10 units appear as 2.5, while
 * corner radii stay in scene units.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QTextDocument>
#include <QtTest>

using ModelFixtures::FragmentReader;
using ModelFixtures::TestItem;
using ModelFixtures::written;

namespace {

// The smallest group: enough to stand as a parent and as the writer's open group.
class TestGroup : public VeItemGroup
{
public:
    // The kind is set in the constructor body because m_Kind belongs to a base class and cannot
    // stand in the initialiser list.
    TestGroup()
        : VeItemGroup(0)
    {
        m_Kind = VeItem::TypeGroup;
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 1, 1); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    // Gives no copy, so tests must clone the members of a TestGroup and not the group itself.
    VeItem *clone(VeItemGroup *) const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("group"); }
    QString typeInfo() const override { return QString(); }
    // Being valid at all times keeps the group from being dropped for its content, even when it
    // has no members.
    bool isValid() const override { return true; }
    void deleteCommand() override {}
    void createCommand() override {}
    QRectF transformRect() const override { return boundingRect(); }
};

// The element an item writes, as text.
QString itemXml(const VeItem &item, VeItemGroup *openGroup = nullptr)
{
    // The open group must be set before save() runs, because it changes what a member writes: with
    // its group open it stores its scene place, with none it stores its place relative to the
    // parent.
    return written([&](VeXmlStreamWriter &w) {
        w.setParentItem(openGroup);
        item.save(w);
    });
}

// Items read by the factory from the children of an "items" element, into the page's scene.
VeItem *loadInto(VePage *page, const QString &items, QPointF *offset = nullptr, QList<VeItem *> *list = nullptr,
                 bool documentFile = true)
{
    // The wrapping element lets a caller pass several siblings, or none, since the factory reads
    // the children of one element. The documentFile switch matters for texts, whose position and
    // font size are converted when they come from an older kind of document.
    FragmentReader fragment(QStringLiteral("<items>") + items + QStringLiteral("</items>"), documentFile);
    // The result stands for the last element read and is null if that one gave no item, even when
    // earlier ones did. Items that were made belong to the page's scene, so callers must not
    // delete them. A non-null offset turns the load into a paste.
    VeItem *result = page->loadItems(fragment.reader(), nullptr, 0.0, offset, list);
    // A read error is logged and not turned into a failure here, so that the message stands in the
    // test log beside the check that trips over it.
    if (fragment.reader().hasError())
        qWarning("%s", qPrintable(fragment.reader().errorString()));
    return result;
}

QString pageXml(const VePage *page)
{
    // The page writes its own element, so the text can go straight into a FragmentReader without a
    // wrapper, as pageNames() does.
    return written([&](VeXmlStreamWriter &w) { page->save(w); });
}

bool fuzzyTransform(const QTransform &a, const QTransform &b)
{
    // Only the affine entries are compared; the projective column is left out because items do not
    // keep it.
    const double va[] = {a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy()};
    const double vb[] = {b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy()};
    for (int i = 0; i < 6; ++i) {
        // The limit is absolute, because a relative one would fail on entries near zero. Scale
        // factors and translations share it, so 3.0004 matches 3 and 3.002 does not.
        if (qAbs(va[i] - vb[i]) > 1e-3)
            return false;
    }
    return true;
}

VeItemRoundRect *roundRect(const QSizeF &size, double radius)
{
    // The item has no owner yet. The caller has to hand it to a page or a parent item, which then
    // deletes it.
    auto *item = new VeItemRoundRect(0);
    item->setSize(size);
    item->setRadius(radius);
    return item;
}

} // namespace

// QtTest runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. Tests that need a page build their own VeDocument, so
// items, layers and selection do not carry over from one test or row to the next.
class TestPersistence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // item element
    void commonProperties_data();
    void commonProperties();
    void memberRelativeToGroup();
    void memberWrittenAlone();
    void unknownAndProjectiveElements();
    void positionAndTransformRoundTrip();
    void layerIndexOutOfRange();
    void clones();

    // rectangle kind
    void rectangleElement_data();
    void rectangleElement();
    void rectangleRoundTrip();
    void pictureRoundTrip();
    void pathNodeFlags_data();
    void pathNodeFlags();
    void pathElementNames();
    void ellipseElement_data();
    void ellipseElement();
    void ellipseAnglesClamped_data();
    void ellipseAnglesClamped();
    void emptyFramedText();
    void paragraphStyle_data();
    void paragraphStyle();
    void textShift_data();
    void textShift();

    // factory
    void factorySkipsUnknownElements();
    void factoryResultNullAfterInvalidItem();
    void factoryPaste();
    void factoryIntoGroup();
    void nestingBounded();
    void insertIntoScene();

    // page element
    void pageNames();
    void pageElementOrder();
    void pageReadAfterReaderError();
};

void TestPersistence::initTestCase()
{
    // QtTest calls this slot once before the others. The test kind has to be registered here, or
    // the factory would pass over the "test" elements just as it passes over "spline".
    TestEnvironment::init();
    ModelFixtures::registerTestKind();
}

// ---- item element ----

void TestPersistence::commonProperties_data()
{
    QTest::addColumn<bool>("onPage");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("xml");

    // Identity transform, zero flags and empty strings leave no element behind. The position (10,
    // -20) is divided by four to give 2.5 and -5.
    QTest::newRow("plain on a page: layer and position only")
        << true << QTransform() << 0 << QString() << QString()
        << "<test><layer i=\"0\"/><pos x=\"2.5\" y=\"-5\"/><size w=\"2.5\" h=\"2.5\"/></test>";
    // An item without a scene has no layer to name, so the layer element is missing while the rest
    // stays the same.
    QTest::newRow("outside a page no layer")
        << false << QTransform() << 0 << QString() << QString()
        << "<test><pos x=\"2.5\" y=\"-5\"/><size w=\"2.5\" h=\"2.5\"/></test>";
    // The translation is a length and is converted too: dx = 4 is stored as m31 = 1. The scale m11
    // = 2 has no unit and stays as it is.
    QTest::newRow("transform, flags, name and description in their order")
        << true << QTransform(2, 0, 0, 1, 4, 0) << 5 << "Pumpe" << "P-101"
        << "<test><layer i=\"0\"/><pos x=\"2.5\" y=\"-5\"/>"
           "<transform m11=\"2\" m12=\"0\" m13=\"0\" m21=\"0\" m22=\"1\" m23=\"0\" m31=\"1\" m32=\"0\" m33=\"1\"/>"
           "<flags i=\"5\"/><name s=\"Pumpe\"/><info s=\"P-101\"/><size w=\"2.5\" h=\"2.5\"/></test>";
}

void TestPersistence::commonProperties()
{
    QFETCH(bool, onPage);
    QFETCH(QTransform, transform);
    QFETCH(int, flags);
    QFETCH(QString, name);
    QFETCH(QString, info);
    QFETCH(QString, xml);

    VeDocument doc(nullptr);
    auto *item = new TestItem;
    // insertItem() places the item and passes it to the scene; without a page the position has to
    // be set by hand.
    if (onPage)
        doc.at(0)->insertItem(item, nullptr, 0, 0.0, QPointF(10, -20), true, false);
    else
        item->setPos(10, -20);
    item->setTransform(transform);
    item->m_Props.flags = flags;
    item->m_Props.name = name;
    item->m_Props.info = info;
    QCOMPARE(itemXml(*item), xml);
    // An item on the page is deleted with the document. One that never entered a scene has no
    // owner but this test.
    if (!onPage)
        delete item;
}

void TestPersistence::memberRelativeToGroup()
{
    VeDocument doc(nullptr);
    auto *group = new TestGroup;
    doc.at(0)->insertItem(group, nullptr, 0, 0.0, QPointF(100, 40), true, false);
    auto *member = new TestItem;
    member->setParentItem(group);
    member->setPos(8, 4);
    // A member never writes its layer, and lies relative to its group.
    QCOMPARE(itemXml(*member), QStringLiteral("<test><pos x=\"2\" y=\"1\"/><size w=\"2.5\" h=\"2.5\"/></test>"));
}

void TestPersistence::memberWrittenAlone()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *group = new TestGroup;
    page->insertItem(group, nullptr, 0, 0.0, QPointF(100, 40), true, false);
    // The rotation makes the scene place differ from a plain sum of positions: (8, 4) turned by 30
    // degrees and moved by (100, 40) lands near (104.928, 47.464).
    group->setTransform(QTransform().rotate(30));
    auto *member = new TestItem;
    member->setParentItem(group);
    member->setPos(8, 4);
    // Uneven scaling with a shear shows that the full matrix is carried over, which an angle and a
    // single factor could not express.
    member->setTransform(QTransform().scale(2, 0.5).shear(0.25, 0));

    // Written for the open group and read at the top level, the copy stands where the member did.
    const QString xml = itemXml(*member, group);
    // Even when written on its own the member names no layer, so the reader has to choose one for
    // the copy.
    QVERIFY(!xml.contains(QLatin1String("<layer")));
    VeItem *copy = loadInto(page, xml);
    QVERIFY(copy);
    QVERIFY(!copy->parentItem());
    // Comparing scene transforms covers position and matrix together, whichever of the two holds
    // the translation.
    QVERIFY2(fuzzyTransform(copy->sceneTransform(), member->sceneTransform()), qPrintable(xml));
    // This check settles that the translation sits in the position of the copy and not in its
    // transform.
    QVERIFY(qAbs(copy->pos().x() - member->scenePos().x()) < 1e-3);
}

void TestPersistence::unknownAndProjectiveElements()
{
    // A child of a newer version is skipped with its content; projective parts are dropped.
    FragmentReader fragment(QStringLiteral(
        "<test><future a=\"1\"><pos x=\"9\" y=\"9\"/></future><pos x=\"1\" y=\"2\"/>"
        "<transform m11=\"1\" m13=\"0.5\" m22=\"3\" m23=\"0.25\" m31=\"2\" m33=\"2\"/><name s=\"A\"/></test>"));
    // The reader must already stand on the item element, because the item's constructor reads on
    // from there.
    QVERIFY(fragment.entered());
    TestItem item(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    // The position comes from the outer element, 1 and 2 times four. Had the content of "future"
    // been read as the item's own, 9 would have shown up as 36.
    QCOMPARE(item.pos(), QPointF(4, 8));
    // m31 = 2 becomes dx = 8. The matrix is not divided by m33 = 2, and the entries that are
    // missing, such as m12 and m32, count as zero.
    QCOMPARE(item.transform(), QTransform(1, 0, 0, 3, 8, 0));
    QCOMPARE(item.m_Props.name, QStringLiteral("A"));
    // The reader stands after the item element.
    QVERIFY(!fragment.reader().readNextToken());
    QVERIFY(!fragment.reader().hasError());
}

void TestPersistence::positionAndTransformRoundTrip()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *item = new TestItem;
    // The coordinates have more digits than the file keeps, so that rounding really takes place.
    // 1.2345678 units are 0.30864 mm, stored as 0.309 and read back as 1.236, which is off by
    // about 0.0014.
    page->insertItem(item, nullptr, 0, 0.0, QPointF(1.2345678, -987.654321), true, false);
    item->setTransform(QTransform().rotate(17).scale(1.5, 0.75));
    VeItem *back = loadInto(page, itemXml(*item));
    QVERIFY(back);
    // The writer keeps a thousandth of a millimetre, four thousandths of a scene unit.
    QVERIFY(qAbs(back->pos().x() - item->pos().x()) <= 0.002);
    // The limit is half of the 0.004 unit step, the largest error that rounding to the nearest
    // step can leave.
    QVERIFY(qAbs(back->pos().y() - item->pos().y()) <= 0.002);
    QVERIFY(fuzzyTransform(back->transform(), item->transform()));
}

void TestPersistence::layerIndexOutOfRange()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    page->layers()->add(0);
    // The current layer is set to the second one, so that falling back to it can be told apart
    // from falling back to layer 0.
    page->layers()->setCurrentIndex(1);
    VeItem *kept = loadInto(page, QStringLiteral("<test><layer i=\"0\"/><pos x=\"0\" y=\"0\"/></test>"));
    VeItem *missing = loadInto(page, QStringLiteral("<test><layer i=\"2147483647\"/><pos x=\"0\" y=\"0\"/></test>"));
    // Negative indexes need their own case, since a check against the upper end alone would let
    // them through.
    VeItem *negative = loadInto(page, QStringLiteral("<test><layer i=\"-7\"/><pos x=\"0\" y=\"0\"/></test>"));
    QCOMPARE(kept->layer(), page->layers()->at(0));
    // A layer the page does not have means the current one.
    QCOMPARE(missing->layer(), page->layers()->at(1));
    QCOMPARE(negative->layer(), page->layers()->at(1));
    // The layer index is also kept in the upper bits of the z value. The replacement layer must
    // reach it too, or the item would be stacked with a layer it does not belong to.
    QCOMPARE(int(missing->zValue()) >> VeItem::LAYER_SHIFT, 1);
}

void TestPersistence::clones()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *group = new TestGroup;
    page->insertItem(group, nullptr, 0, 0.0, QPointF(), true, false);
    VeItemRoundRect *member = roundRect(QSizeF(40, 20), 6);
    member->setPen(VePen());
    member->setBrush(VeBrush(QColor(Qt::red)));
    member->setParentItem(group);
    member->setPos(3, 4);
    // Position, z value, name and tag get values unlike their defaults, so that a copy which
    // forgot one of them would be noticed.
    member->setZValue(7);
    member->m_Props.name = QStringLiteral("copied");
    member->m_Props.tag = QStringLiteral("P-101");

    // A clone made without a group has no parent and no scene, so the pointer is its sole owner.
    std::unique_ptr<VeItem> alone(member->clone(nullptr));
    std::unique_ptr<VeItem> inGroup(member->clone(group));
    // The properties are copied but the id is not: each copy is an item of its own.
    QVERIFY(alone->id() != member->id());
    QVERIFY(alone->flags() & QGraphicsItem::ItemIsSelectable);
    // Members cannot be picked one by one, so the flag follows the group passed to clone() and not
    // the state of the source.
    QVERIFY(!(inGroup->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(inGroup->parentItem(), group);
    // The position is copied as it stands, relative to the source's parent, and is not converted
    // to scene coordinates.
    QCOMPARE(alone->pos(), QPointF(3, 4));
    QCOMPARE(alone->zValue(), 7.0);
    // A copy is the same thing: its properties come along.
    QVERIFY(alone->m_Props == member->m_Props);
    // The kind's geometry and style come along: the copies write what the source writes.
    auto *copy = static_cast<VeItemRoundRect *>(alone.get());
    QCOMPARE(copy->radius(), 6.0);
    QCOMPARE(copy->pen(), member->pen());
    QCOMPARE(copy->brush(), member->brush());
    // The texts can be equal although the copy has no group, because neither a member nor an item
    // outside a page writes a layer.
    QCOMPARE(itemXml(*copy), itemXml(*member));
    // The parent group would delete this copy as well. Deleting it while the group still lives
    // takes it out of the group's children, so it is freed once.
    inGroup.reset();
}

// ---- rectangle kind ----

void TestPersistence::rectangleElement_data()
{
    QTest::addColumn<bool>("withPen");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("xml");

    // A missing pen, a missing brush and a zero radius are shown by leaving the element out.
    QTest::newRow("no style, sharp corners")
        << false << false << 0.0
        << "<rectangle><layer i=\"0\"/><pos x=\"1\" y=\"2\"/><size w=\"10\" h=\"5\"/></rectangle>";
    // The pen width is converted like other lengths, 2.0 to 0.5, but the radius of 6.5 is stored
    // unchanged. Style elements come before the size.
    QTest::newRow("pen, brush and radius in scene units")
        << true << true << 6.5
        << "<rectangle><layer i=\"0\"/><pos x=\"1\" y=\"2\"/>"
           "<pen style=\"2\" width=\"0.5\" color=\"#ff0000ff\"/><brush style=\"2\" color=\"#ffff0000\"/>"
           "<size w=\"10\" h=\"5\"/><radius f=\"6.5\"/></rectangle>";
}

void TestPersistence::rectangleElement()
{
    QFETCH(bool, withPen);
    QFETCH(bool, withBrush);
    QFETCH(double, radius);
    QFETCH(QString, xml);

    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    VeItemRoundRect *item = roundRect(QSizeF(40, 20), radius);
    if (withPen) {
        VePen pen;
        pen.setDefaults();
        pen.setWidth(2.0);
        pen.setColor(Qt::blue);
        item->setPen(pen);
    }
    if (withBrush)
        item->setBrush(VeBrush(QColor(Qt::red)));
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);
    QCOMPARE(itemXml(*item), xml);
}

void TestPersistence::rectangleRoundTrip()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    // 40.5 and 21 units are 10.125 and 5.25 mm, which fit into three decimals, so the sizes can be
    // compared exactly below. The radius is far larger than half of either side on purpose.
    VeItemRoundRect *item = roundRect(QSizeF(40.5, 21), 250);
    VePen pen;
    pen.setDefaults();
    pen.setStyle(VePen::DashLine);
    pen.setBkColor(Qt::yellow);
    item->setPen(pen);
    // The alpha of 40 checks that transparency is stored with the colour.
    item->setBrush(VeBrush(QColor(10, 20, 30, 40)));
    item->setTransform(QTransform().rotate(45));
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);

    auto *back = dynamic_cast<VeItemRoundRect *>(loadInto(page, itemXml(*item)));
    QVERIFY(back);
    QCOMPARE(back->width(), 40.5);
    QCOMPARE(back->height(), 21.0);
    // Stored as given, drawn clamped.
    QCOMPARE(back->radius(), 250.0);
    QCOMPARE(back->pen(), item->pen());
    QCOMPARE(back->brush(), item->brush());
    // Writing the loaded item once more also catches differences that the single checks above do
    // not ask for, such as the transform.
    QCOMPARE(itemXml(*back), itemXml(*item));
}

void TestPersistence::pictureRoundTrip()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(20, 200, 90, 180));
    // One pixel off the centre in another colour would reveal a picture that was flipped or filled
    // evenly.
    image.setPixel(1, 2, qRgba(255, 0, 0, 255));
    auto *item = new VeItemPixmap(image);
    item->setSize(QSizeF(10, 8));
    item->setRadius(2);
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);

    auto *back = dynamic_cast<VeItemPixmap *>(loadInto(page, itemXml(*item)));
    QVERIFY(back);
    // Both sides are taken from the pixmaps and brought to one format, so that neither the
    // pixmap's inner format nor the rounding of half-transparent colours counts as a difference.
    QCOMPARE(back->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             item->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    // The size set on the item is kept, 10 units and not the 6 pixels of the image.
    QCOMPARE(back->width(), 10.0);
    QCOMPARE(itemXml(*back), itemXml(*item));
    // Without its picture the element makes no item.
    QVERIFY(!loadInto(page, QStringLiteral("<pixmap><size w=\"3\" h=\"3\"/></pixmap>")));
}

// ---- paths ----

void TestPersistence::pathNodeFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("loaded");

    QTest::newRow("cusp") << 0 << "" << 0;
    QTest::newRow("smooth") << 1 << " flags=\"1\"" << 1;
    QTest::newRow("symmetric") << 2 << " flags=\"2\"" << 2;
    // The value 17 is 16 + 1. The 16 is editing state and is dropped on saving, the 1 describes
    // the curve and stays.
    QTest::newRow("selected smooth") << 17 << " flags=\"1\"" << 1;
    // 48 is 32 + 16, both editing state, so nothing is left and the attribute is omitted as for a
    // plain cusp.
    QTest::newRow("rubber band and selected") << 48 << "" << 0;
}

void TestPersistence::pathNodeFlags()
{
    QFETCH(int, flags);
    QFETCH(QString, attribute);
    QFETCH(int, loaded);

    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *item = new VeItemPolygon(0);
    item->moveTo(0, 0, char(flags));
    item->lineTo(40, 8, 0);
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);
    const QString xml = itemXml(*item);
    QCOMPARE(xml, "<polyline><layer i=\"0\"/><pos x=\"1\" y=\"2\"/><points><point type=\"0\"" + attribute
                      + " x=\"0\" y=\"0\"/><point type=\"1\" x=\"10\" y=\"2\"/></points></polyline>");

    auto *back = dynamic_cast<VeItemPolygon *>(loadInto(page, xml));
    QVERIFY(back);
    QCOMPARE(int(back->path().nodeFlags(0)), loaded);
    // The dropped bits are already gone from the first text, so a second save must not change it
    // any more.
    QCOMPARE(itemXml(*back), xml);
}

void TestPersistence::pathElementNames()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    // A closed element gets its closing node back and keeps its brush.
    auto *polygon = dynamic_cast<VeItemPolygon *>(
        loadInto(page, QStringLiteral("<polygon><pos x=\"0\" y=\"0\"/><brush style=\"1\" color=\"#ff00ff00\"/>"
                                      "<points><point type=\"0\" x=\"0\" y=\"0\"/><point type=\"1\" x=\"10\" y=\"0\"/>"
                                      "<point type=\"1\" x=\"10\" y=\"10\"/></points></polygon>")));
    QVERIFY(polygon);
    QVERIFY(polygon->isPolygon());
    // Three nodes are stored and the fourth is added on reading, at the place of the first. The
    // closing node is not part of the file.
    QCOMPARE(polygon->path().elementCount(), 4);
    QCOMPARE(polygon->path().positionAt(3), QPointF(0, 0));
    QVERIFY(polygon->hasBrush());
    QVERIFY(itemXml(*polygon).startsWith(QLatin1String("<polygon>")));
    // Too short to be closed: read as a polyline.
    auto *line = dynamic_cast<VeItemPolygon *>(
        loadInto(page, QStringLiteral("<polygon><points><point type=\"0\" x=\"0\" y=\"0\"/>"
                                      "<point type=\"1\" x=\"10\" y=\"0\"/></points></polygon>")));
    QVERIFY(line);
    // The number of nodes decides and not the element name, and the next save uses the name that
    // fits.
    QVERIFY(!line->isPolygon());
    QVERIFY(itemXml(*line).startsWith(QLatin1String("<polyline>")));
    // One node is no path.
    QVERIFY(!loadInto(page, QStringLiteral("<polyline><points><point type=\"0\" x=\"1\" y=\"1\"/></points></polyline>")));
}

// ---- ellipses ----

void TestPersistence::ellipseElement_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("angles");

    QTest::newRow("full ellipse") << 0.0 << 0.0 << true << "";
    // Equal angles mean the whole ellipse, whatever their value. The 90 degrees and the open mark
    // are therefore not stored, and the item comes back with 0, 0 and closed.
    QTest::newRow("full ellipse marked open") << 90.0 << 90.0 << false << "";
    QTest::newRow("arc") << 30.0 << 300.5 << false
                         << "<startAngle f=\"30\"/><stopAngle f=\"300.5\"/><closed b=\"0\"/>";
    // A start above the stop is valid and runs across zero. The angles must not be swapped or
    // sorted.
    QTest::newRow("pie across 0") << 270.0 << 90.0 << true
                                  << "<startAngle f=\"270\"/><stopAngle f=\"90\"/><closed b=\"1\"/>";
}

void TestPersistence::ellipseElement()
{
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(bool, closed);
    QFETCH(QString, angles);

    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *item = new VeItemEllipse(QSizeF(40, 20), start, stop, closed);
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);
    const QString xml = itemXml(*item);
    QCOMPARE(xml, "<ellipse><layer i=\"0\"/><pos x=\"1\" y=\"2\"/><size w=\"10\" h=\"5\"/>" + angles + "</ellipse>");

    auto *back = dynamic_cast<VeItemEllipse *>(loadInto(page, xml));
    QVERIFY(back);
    QCOMPARE(itemXml(*back), xml);
    // An empty expectation marks a full ellipse, which is read back with the defaults and not with
    // the angles of the row.
    if (angles.isEmpty()) {
        QCOMPARE(back->startAngle(), 0.0);
        QCOMPARE(back->stopAngle(), 0.0);
        QVERIFY(back->isClosed());
    } else {
        QCOMPARE(back->startAngle(), start);
        QCOMPARE(back->stopAngle(), stop);
        QCOMPARE(back->isClosed(), closed);
    }
}

void TestPersistence::ellipseAnglesClamped_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<double>("startRead");
    QTest::addColumn<double>("stopRead");

    // Angles are cut off at the ends of the range and not wrapped: 725 becomes 360, where wrapping
    // would give 5, and -45 becomes 0, where it would give 315.
    QTest::newRow("start above 360") << "725" << "90" << 360.0 << 90.0;
    QTest::newRow("start below 0") << "-45" << "90" << 0.0 << 90.0;
    QTest::newRow("stop out of range") << "10" << "1e9" << 10.0 << 360.0;
}

void TestPersistence::ellipseAnglesClamped()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(double, startRead);
    QFETCH(double, stopRead);

    VeDocument doc(nullptr);
    auto *item = dynamic_cast<VeItemEllipse *>(
        loadInto(doc.at(0), "<ellipse><size w=\"10\" h=\"10\"/><startAngle f=\"" + start + "\"/><stopAngle f=\""
                                + stop + "\"/><closed b=\"0\"/></ellipse>"));
    QVERIFY(item);
    QCOMPARE(item->startAngle(), startRead);
    QCOMPARE(item->stopAngle(), stopRead);
    QVERIFY(!item->isClosed());
}

// ---- texts ----

namespace {

// The HTML of the text's "data" element.
QString textData(const VeItemText &item)
{
    const QString xml = itemXml(item);
    const int from = xml.indexOf(QLatin1String("<data><![CDATA["));
    const int to = xml.lastIndexOf(QLatin1String("]]></data>"));
    // 15 is the length of the opening mark searched for above. With from = 100 and to = 200 the
    // HTML starts at 115 and is 85 characters long. Without a data element the result is an empty
    // string.
    return from >= 0 && to > from ? xml.mid(from + 15, to - from - 15) : QString();
}

} // namespace

void TestPersistence::emptyFramedText()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *item = new VeItemText(0);
    VePen pen;
    pen.setDefaults();
    item->setPen(pen);
    item->setSize(QSizeF(40, 20));
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);
    item->document();
    QVERIFY(item->isEmpty());

    const QString html = textData(*item);
    // The writer puts a non-breaking space into an empty text, so that there is a character to
    // carry the style. Depending on the HTML it stands there as an entity or as the character
    // itself, and both are accepted.
    QVERIFY2(html.contains(QLatin1String("&nbsp;")) || html.contains(QChar(QChar::Nbsp)), qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("<span style=")), qPrintable(html));
    // Saving leaves the text empty.
    QVERIFY(item->isEmpty());

    // Read back as a fragment of this program, so neither margins nor units change.
    auto *back = dynamic_cast<VeItemText *>(loadInto(page, itemXml(*item), nullptr, nullptr, false));
    QVERIFY(back);
    QCOMPARE(itemXml(*back), itemXml(*item));
    QCOMPARE(back->document()->toRawText(), QString(QChar(QChar::Nbsp)));
    back->releaseDocument();
    item->releaseDocument();
}

void TestPersistence::paragraphStyle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("styled");

    QTest::newRow("one paragraph") << "Pumpe" << false;
    QTest::newRow("two paragraphs") << "Pumpe\nP-101" << true;
}

void TestPersistence::paragraphStyle()
{
    QFETCH(QString, text);
    QFETCH(bool, styled);

    // The item stays outside a page, because the HTML does not depend on its place. The line break
    // in the second row starts a new paragraph.
    VeItemText item(text, nullptr);
    const QString html = textData(item);
    QVERIFY2(html.startsWith(QLatin1String("<html><body><p")), qPrintable(html));
    // The margins are written out when there are several paragraphs; a single one goes without
    // them.
    QCOMPARE(html.contains(QLatin1String("<p style=\" margin-top:0px;")), styled);
}

void TestPersistence::textShift_data()
{
    QTest::addColumn<bool>("documentFile");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QString>("size");

    // A document that does not state its text margins is moved on reading: x = 1 mm is 4 units,
    // less 2 units gives 2, and y stays 8. Its point sizes become pixels, 10 pt at 96 dots per
    // inch being 13 whole pixels.
    QTest::newRow("document without margins") << true << "" << QPointF(2, 8) << "font-size:13px";
    // Once the document names its margins and its font unit, position and size are taken as they
    // stand.
    QTest::newRow("document with margins")
        << true << "<textMarginLeft mm=\"0.5\"/><textMarginTop mm=\"0\"/><textFontSizeUnit s=\"px\"/>"
        << QPointF(4, 8) << "font-size:10pt";
    // A clipboard fragment is not converted even though it names no margins.
    QTest::newRow("clipboard fragment") << false << "" << QPointF(4, 8) << "font-size:10pt";
}

void TestPersistence::textShift()
{
    QFETCH(bool, documentFile);
    QFETCH(QString, defaults);
    QFETCH(QPointF, pos);
    QFETCH(QString, size);

    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    ModelFixtures::FragmentReader fragment(
        defaults
            + "<items><text><pos x=\"1\" y=\"2\"/><size w=\"10\" h=\"5\"/><data><![CDATA[<html><body>"
              "<p><span style=\" font-size:10pt;\">Ventil</span></p></body></html>]]></data></text></items>",
        documentFile);
    VeXmlStreamReader &reader = fragment.reader();
    // The text defaults stand before the items and have to be read first, because they decide how
    // the texts are converted. If no items element came, readNextToken() would fail and end the
    // loop.
    while (reader.token() != VeXmlTokens::Items) {
        QVERIFY(VeItemText::loadTextDef(reader));
        QVERIFY(reader.readNextToken());
    }
    auto *item = dynamic_cast<VeItemText *>(page->loadItems(reader, nullptr, 0.0, nullptr, nullptr));
    QVERIFY(item);
    QCOMPARE(item->pos(), pos);
    const QString html = item->toHtml();
    // Spaces are removed before the search, so that "font-size: 13px" and "font-size:13px" count
    // as the same.
    QVERIFY2(QString(html).remove(QLatin1Char(' ')).contains(size), qPrintable(html));
}

// ---- factory ----

void TestPersistence::factorySkipsUnknownElements()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    QList<VeItem *> list;
    VeItem *result = loadInto(page,
                              QStringLiteral("<test><pos x=\"1\" y=\"0\"/></test>"
                                             "<spline><pos x=\"0\" y=\"0\"/></spline>"
                                             "<test><pos x=\"2\" y=\"0\"/></test>"),
                              nullptr, &list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(page->itemCount(), 2);
    // The result is the last item of the list, not the first.
    QCOMPARE(result, list.at(1));
    QCOMPARE(int(list.at(0)->zValue()) & VeItem::Z_MASK, 0);
    // The lower bits of the z value number the items within their layer. The skipped element uses
    // up no number, so the second item gets 1 and not 2.
    QCOMPARE(int(list.at(1)->zValue()) & VeItem::Z_MASK, 1);
    QVERIFY(!list.at(0)->isSelected());
    QVERIFY(list.at(0)->flags() & QGraphicsItem::ItemIsSelectable);
}

void TestPersistence::factoryResultNullAfterInvalidItem()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    // A rectangle below its minimum size is dropped.
    VeItem *result = loadInto(page, QStringLiteral("<test><pos x=\"1\" y=\"0\"/></test>"
                                                   "<rectangle><size w=\"0.1\" h=\"5\"/></rectangle>"));
    // The earlier item stays on the page although the result is null. A caller that wants to know
    // what was loaded needs the list and not the result.
    QVERIFY(!result);
    QCOMPARE(page->itemCount(), 1);
    // Without a size it never became valid either.
    QVERIFY(!loadInto(page, QStringLiteral("<rectangle/>")));
    QCOMPARE(page->itemCount(), 1);
}

void TestPersistence::factoryPaste()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    page->layers()->add(0);
    // The first element names layer 0 while layer 1 is current, so the check in the loop shows
    // which of them wins on pasting.
    page->layers()->setCurrentIndex(1);
    QPointF offset(10, 0);
    QList<VeItem *> list;
    loadInto(page,
             QStringLiteral("<test><layer i=\"0\"/><pos x=\"1\" y=\"1\"/></test>"
                            "<rectangle><pos x=\"2\" y=\"0\"/><size w=\"3\" h=\"3\"/></rectangle>"),
             &offset, &list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->type(), int(VeItem::TypeRect));
    // The offset is in scene units and is added after conversion: 1 mm is 4, plus 10 gives 14. The
    // second item comes to 8 + 10 = 18.
    QCOMPARE(list.at(0)->pos(), QPointF(14, 4));
    QCOMPARE(list.at(1)->pos(), QPointF(18, 0));
    for (VeItem *item : list) {
        // Pasted items are selected and go to the current layer, whatever layer they name. A plain
        // load without an offset does neither.
        QVERIFY(item->isSelected());
        QCOMPARE(item->layer(), page->layers()->at(1));
    }
}

void TestPersistence::factoryIntoGroup()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *group = new TestGroup;
    page->insertItem(group, nullptr, 0, 0.0, QPointF(100, 0), true, false);
    group->setTransform(QTransform().scale(2, 2));

    // Members of a stored group: relative to it, not selectable, numbered within it.
    FragmentReader stored(QStringLiteral("<childs><test><pos x=\"1\" y=\"0\"/></test><test/></childs>"));
    QList<VeItem *> members;
    // This static form is given the group and no scene. Without an offset the stored positions
    // count as relative to the group.
    VePage::loadItems(stored.reader(), nullptr, group, 0.0, nullptr, &members);
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.at(0)->parentItem(), group);
    QCOMPARE(members.at(0)->pos(), QPointF(4, 0));
    // The second member is numbered 1, starting from the 0.0 passed in. Members carry no layer
    // bits in the z value, so it can be compared whole.
    QCOMPARE(members.at(1)->zValue(), 1.0);
    QVERIFY(!(members.at(0)->flags() & QGraphicsItem::ItemIsSelectable));

    // A member pasted into the open group keeps its scene place and can be picked.
    FragmentReader pasted(QStringLiteral("<childs><test><pos x=\"30\" y=\"5\"/></test></childs>"));
    // The offset moves nothing, but passing one at all is what makes this a paste.
    QPointF offset(0, 0);
    VeItem *member = VePage::loadItems(pasted.reader(), nullptr, group, 2.0, &offset, nullptr);
    QVERIFY(member);
    QCOMPARE(member->parentItem(), group);
    // (30, 5) mm is (120, 20) in the scene. Inside the group, which stands at (100, 0) and is
    // scaled by 2, the member has to lie at (10, 10) to appear there.
    QCOMPARE(member->scenePos(), QPointF(120, 20));
    QVERIFY(member->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(member->isSelected());
}

void TestPersistence::nestingBounded()
{
    // Builds one chain of groups: nested(2) gives a test holding a test, with the closing tags in
    // matching number.
    const auto nested = [](int depth) {
        QString xml;
        for (int i = 0; i < depth; ++i)
            xml += QStringLiteral("<test><childs>");
        for (int i = 0; i < depth; ++i)
            xml += QStringLiteral("</childs></test>");
        return xml;
    };
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    {
        // Together with the outer items element this depth is still accepted without an error.
        FragmentReader fragment(QStringLiteral("<items>") + nested(VePage::GROUP_DEPTH_MAX - 1)
                                + QStringLiteral("</items>"));
        page->loadItems(fragment.reader(), nullptr, 0.0, nullptr, nullptr);
        QVERIFY2(!fragment.reader().hasError(), qPrintable(fragment.reader().errorString()));
        // Members are not counted, so the whole chain is one item on the page.
        QCOMPARE(page->itemCount(), 1);
    }
    {
        // At such a depth, reading by recursion without a limit could exhaust the stack. The
        // reader has to stop with an error instead.
        FragmentReader fragment(QStringLiteral("<items>") + nested(100000) + QStringLiteral("</items>"));
        page->loadItems(fragment.reader(), nullptr, 0.0, nullptr, nullptr);
        QCOMPARE(fragment.reader().errorString(), QStringLiteral("Die Gruppen sind zu tief verschachtelt!"));
    }
}

void TestPersistence::insertIntoScene()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    auto *item = new TestItem;
    QVERIFY(page->insertItem(item, nullptr, 0, 3.0, QPointF(1, 2), true, true));
    // Already in a scene: refused, nothing changes.
    QVERIFY(!page->insertItem(item, nullptr, 0, 9.0, QPointF(5, 5), false, false));
    QCOMPARE(item->pos(), QPointF(1, 2));
    QVERIFY(item->isSelected());

    double z = 4.0;
    // A null item is refused and the z value, which is passed by reference, must not move on, or
    // the next item would leave a gap.
    QVERIFY(!VePage::insertItem(nullptr, page->scene(), nullptr, z, nullptr, nullptr));
    QCOMPARE(z, 4.0);
}

// ---- page element ----

void TestPersistence::pageNames()
{
    VeDocument doc(nullptr);
    VePage *second = static_cast<VePage *>(doc.add(0));
    // This is the default name for the second place. It is set explicitly, so the writer has to
    // compare names and cannot go by whether one was set.
    second->setName(QStringLiteral("Seite 2"));
    doc.at(0)->setName(QStringLiteral("Übersicht"));
    // The name holds a character outside ASCII, so the expected text is a QStringLiteral; a
    // QLatin1String would take its UTF-8 bytes for separate characters.
    QVERIFY(pageXml(doc.at(0)).startsWith(QStringLiteral("<page name=\"Übersicht\">")));
    // A page carrying its default name stores none.
    QVERIFY(pageXml(second).startsWith(QLatin1String("<page>")));

    // Read as the first page, the nameless element takes the default name of that place.
    VeDocument other(nullptr);
    FragmentReader fragment(pageXml(second));
    other.at(0)->load(fragment.reader());
    // The name follows the place where the page is read, so "Seite 2" becomes "Seite 1" and no
    // stale number is carried along.
    QCOMPARE(other.at(0)->name(), QStringLiteral("Seite 1"));
}

void TestPersistence::pageElementOrder()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    page->layers()->add(0);
    auto *top = new TestItem;
    auto *bottom = new TestItem;
    auto *invalid = new TestItem;
    invalid->m_Valid = false;
    page->insertItem(top, nullptr, 0, 5.0, QPointF(4, 0), true, false);
    // The lower item is inserted after the upper one and on another layer, so the order in the
    // file cannot come from the order of insertion.
    page->insertItem(bottom, nullptr, 1, 0.0, QPointF(8, 0), true, false);
    page->insertItem(invalid, nullptr, 0, 2.0, QPointF(), true, false);
    bottom->setLayer(0);
    // Moved to layer 0, the item gets 1.0 there and lies below the other one with 5.0. The z value
    // is set after the layer, as it counts within that layer.
    bottom->setLayerZValue(1.0);

    const QString xml = pageXml(page);
    const int layers = xml.indexOf(QLatin1String("<layers"));
    const int items = xml.indexOf(QLatin1String("<items>"));
    QVERIFY(xml.indexOf(QLatin1String("<frame")) < layers);
    QVERIFY(layers < items);
    // Bottom first; the invalid item is left out.
    QCOMPARE(xml.mid(items), QStringLiteral("<items><test><layer i=\"0\"/><pos x=\"2\" y=\"0\"/>"
                                            "<size w=\"2.5\" h=\"2.5\"/></test><test><layer i=\"0\"/>"
                                            "<pos x=\"1\" y=\"0\"/><size w=\"2.5\" h=\"2.5\"/></test>"
                                            "</items></page>"));
    // An empty page still writes its items element.
    VeDocument empty(nullptr);
    QVERIFY(pageXml(empty.at(0)).endsWith(QLatin1String("<items/></page>")));
}

void TestPersistence::pageReadAfterReaderError()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    // The width is far too large and the second item has a coordinate that is not a number. The
    // error thus comes after the paper size and the first item have been read.
    FragmentReader fragment(QStringLiteral(
        "<page><paperSize i=\"30\"/><paperWidth mm=\"5000\"/><paperHeight mm=\"20\"/>"
        "<items><test/><test><pos x=\"zwei\" y=\"0\"/></test><test/></items></page>"));
    page->load(fragment.reader());
    // The message is compared word for word, so a change of its wording has to be made here as
    // well.
    QCOMPARE(fragment.reader().errorString(), QStringLiteral("Fehler beim Konvertieren in eine Gleitkommazahl!"));
    // What was read stays, and the lengths are derived all the same.
    QCOMPARE(page->m_Props.paperWidth, Ve::PAGE_SIZE_MAX * Ve::PIXEL_MM);
    QVERIFY(page->itemCount() >= 1);
    // The first item was complete before the error. Whether the broken second one is kept is left
    // open, but the third must not be read any more.
    QVERIFY(page->itemCount() <= 2);
}

// Supplies main() with the application object that pixmaps and fonts need. The moc file is
// included below because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPersistence)
#include "tst_persistence.moc"
