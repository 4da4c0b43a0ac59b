#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QtTest>

using ModelFixtures::FragmentReader;
using ModelFixtures::TestItem;
using ModelFixtures::written;

namespace {

// The smallest group: enough to stand as a parent and as the writer's open group.
class TestGroup : public VeItemGroup
{
public:
    TestGroup()
        : VeItemGroup(0)
    {
        m_Kind = VeItem::TypeGroup;
    }
    QRectF boundingRect() const override { return QRectF(0, 0, 1, 1); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    VeItem *clone(VeItemGroup *) const override { return nullptr; }
    QString typeName() const override { return QStringLiteral("group"); }
    QString typeInfo() const override { return QString(); }
    bool isValid() const override { return true; }
    void deleteCommand() override {}
    void createCommand() override {}
    QRectF transformRect() const override { return boundingRect(); }
};

// The element an item writes, as text.
QString itemXml(const VeItem &item, VeItemGroup *openGroup = nullptr)
{
    return written([&](VeXmlStreamWriter &w) {
        w.setParentItem(openGroup);
        item.save(w);
    });
}

// Items read by the factory from the children of an "items" element, into the page's scene.
VeItem *loadInto(VePage *page, const QString &items, QPointF *offset = nullptr, QList<VeItem *> *list = nullptr)
{
    FragmentReader fragment(QStringLiteral("<items>") + items + QStringLiteral("</items>"));
    VeItem *result = page->loadItems(fragment.reader(), nullptr, 0.0, offset, list);
    if (fragment.reader().hasError())
        qWarning("%s", qPrintable(fragment.reader().errorString()));
    return result;
}

QString pageXml(const VePage *page)
{
    return written([&](VeXmlStreamWriter &w) { page->save(w); });
}

bool fuzzyTransform(const QTransform &a, const QTransform &b)
{
    const double va[] = {a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy()};
    const double vb[] = {b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy()};
    for (int i = 0; i < 6; ++i) {
        if (qAbs(va[i] - vb[i]) > 1e-3)
            return false;
    }
    return true;
}

VeItemRoundRect *roundRect(const QSizeF &size, double radius)
{
    auto *item = new VeItemRoundRect(0);
    item->setSize(size);
    item->setRadius(radius);
    return item;
}

} // namespace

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

    QTest::newRow("plain on a page: layer and position only")
        << true << QTransform() << 0 << QString() << QString()
        << "<test><layer i=\"0\"/><pos x=\"2.5\" y=\"-5\"/><size w=\"2.5\" h=\"2.5\"/></test>";
    QTest::newRow("outside a page no layer")
        << false << QTransform() << 0 << QString() << QString()
        << "<test><pos x=\"2.5\" y=\"-5\"/><size w=\"2.5\" h=\"2.5\"/></test>";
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
    if (onPage)
        doc.at(0)->insertItem(item, nullptr, 0, 0.0, QPointF(10, -20), true, false);
    else
        item->setPos(10, -20);
    item->setTransform(transform);
    item->m_Props.flags = flags;
    item->m_Props.name = name;
    item->m_Props.info = info;
    QCOMPARE(itemXml(*item), xml);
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
    group->setTransform(QTransform().rotate(30));
    auto *member = new TestItem;
    member->setParentItem(group);
    member->setPos(8, 4);
    member->setTransform(QTransform().scale(2, 0.5).shear(0.25, 0));

    // Written for the open group and read at the top level, the copy stands where the member did.
    const QString xml = itemXml(*member, group);
    QVERIFY(!xml.contains(QLatin1String("<layer")));
    VeItem *copy = loadInto(page, xml);
    QVERIFY(copy);
    QVERIFY(!copy->parentItem());
    QVERIFY2(fuzzyTransform(copy->sceneTransform(), member->sceneTransform()), qPrintable(xml));
    QVERIFY(qAbs(copy->pos().x() - member->scenePos().x()) < 1e-3);
}

void TestPersistence::unknownAndProjectiveElements()
{
    // A child of a newer version is skipped with its content; projective parts are dropped.
    FragmentReader fragment(QStringLiteral(
        "<test><future a=\"1\"><pos x=\"9\" y=\"9\"/></future><pos x=\"1\" y=\"2\"/>"
        "<transform m11=\"1\" m13=\"0.5\" m22=\"3\" m23=\"0.25\" m31=\"2\" m33=\"2\"/><name s=\"A\"/></test>"));
    QVERIFY(fragment.entered());
    TestItem item(fragment.reader());
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(item.pos(), QPointF(4, 8));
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
    page->insertItem(item, nullptr, 0, 0.0, QPointF(1.2345678, -987.654321), true, false);
    item->setTransform(QTransform().rotate(17).scale(1.5, 0.75));
    VeItem *back = loadInto(page, itemXml(*item));
    QVERIFY(back);
    // The writer keeps a thousandth of a millimetre, four thousandths of a scene unit.
    QVERIFY(qAbs(back->pos().x() - item->pos().x()) <= 0.002);
    QVERIFY(qAbs(back->pos().y() - item->pos().y()) <= 0.002);
    QVERIFY(fuzzyTransform(back->transform(), item->transform()));
}

void TestPersistence::layerIndexOutOfRange()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    page->layers()->add(0);
    page->layers()->setCurrentIndex(1);
    VeItem *kept = loadInto(page, QStringLiteral("<test><layer i=\"0\"/><pos x=\"0\" y=\"0\"/></test>"));
    VeItem *missing = loadInto(page, QStringLiteral("<test><layer i=\"2147483647\"/><pos x=\"0\" y=\"0\"/></test>"));
    VeItem *negative = loadInto(page, QStringLiteral("<test><layer i=\"-7\"/><pos x=\"0\" y=\"0\"/></test>"));
    QCOMPARE(kept->layer(), page->layers()->at(0));
    // A layer the page does not have means the current one.
    QCOMPARE(missing->layer(), page->layers()->at(1));
    QCOMPARE(negative->layer(), page->layers()->at(1));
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
    member->setZValue(7);
    member->m_Props.name = QStringLiteral("not copied");

    std::unique_ptr<VeItem> alone(member->clone(nullptr));
    std::unique_ptr<VeItem> inGroup(member->clone(group));
    QVERIFY(alone->id() != member->id());
    QVERIFY(alone->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(inGroup->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(inGroup->parentItem(), group);
    QCOMPARE(alone->pos(), QPointF(3, 4));
    QCOMPARE(alone->zValue(), 7.0);
    QVERIFY(alone->m_Props.name.isEmpty());
    // The kind's geometry and style come along: the copies write what the source writes.
    auto *copy = static_cast<VeItemRoundRect *>(alone.get());
    QCOMPARE(copy->radius(), 6.0);
    QCOMPARE(copy->pen(), member->pen());
    QCOMPARE(copy->brush(), member->brush());
    member->m_Props.name.clear();
    QCOMPARE(itemXml(*copy), itemXml(*member));
    inGroup.reset();
}

// ---- rectangle kind ----

void TestPersistence::rectangleElement_data()
{
    QTest::addColumn<bool>("withPen");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("xml");

    QTest::newRow("no style, sharp corners")
        << false << false << 0.0
        << "<rectangle><layer i=\"0\"/><pos x=\"1\" y=\"2\"/><size w=\"10\" h=\"5\"/></rectangle>";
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
    VeItemRoundRect *item = roundRect(QSizeF(40.5, 21), 250);
    VePen pen;
    pen.setDefaults();
    pen.setStyle(VePen::DashLine);
    pen.setBkColor(Qt::yellow);
    item->setPen(pen);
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
    QCOMPARE(itemXml(*back), itemXml(*item));
}

void TestPersistence::pictureRoundTrip()
{
    VeDocument doc(nullptr);
    VePage *page = doc.at(0);
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(20, 200, 90, 180));
    image.setPixel(1, 2, qRgba(255, 0, 0, 255));
    auto *item = new VeItemPixmap(image);
    item->setSize(QSizeF(10, 8));
    item->setRadius(2);
    page->insertItem(item, nullptr, 0, 0.0, QPointF(4, 8), true, false);

    auto *back = dynamic_cast<VeItemPixmap *>(loadInto(page, itemXml(*item)));
    QVERIFY(back);
    QCOMPARE(back->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             item->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(back->width(), 10.0);
    QCOMPARE(itemXml(*back), itemXml(*item));
    // Without its picture the element makes no item.
    QVERIFY(!loadInto(page, QStringLiteral("<pixmap><size w=\"3\" h=\"3\"/></pixmap>")));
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
    QCOMPARE(result, list.at(1));
    QCOMPARE(int(list.at(0)->zValue()) & VeItem::Z_MASK, 0);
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
    page->layers()->setCurrentIndex(1);
    QPointF offset(10, 0);
    QList<VeItem *> list;
    loadInto(page,
             QStringLiteral("<test><layer i=\"0\"/><pos x=\"1\" y=\"1\"/></test>"
                            "<rectangle><pos x=\"2\" y=\"0\"/><size w=\"3\" h=\"3\"/></rectangle>"),
             &offset, &list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->type(), int(VeItem::TypeRect));
    QCOMPARE(list.at(0)->pos(), QPointF(14, 4));
    QCOMPARE(list.at(1)->pos(), QPointF(18, 0));
    for (VeItem *item : list) {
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
    VePage::loadItems(stored.reader(), nullptr, group, 0.0, nullptr, &members);
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.at(0)->parentItem(), group);
    QCOMPARE(members.at(0)->pos(), QPointF(4, 0));
    QCOMPARE(members.at(1)->zValue(), 1.0);
    QVERIFY(!(members.at(0)->flags() & QGraphicsItem::ItemIsSelectable));

    // A member pasted into the open group keeps its scene place and can be picked.
    FragmentReader pasted(QStringLiteral("<childs><test><pos x=\"30\" y=\"5\"/></test></childs>"));
    QPointF offset(0, 0);
    VeItem *member = VePage::loadItems(pasted.reader(), nullptr, group, 2.0, &offset, nullptr);
    QVERIFY(member);
    QCOMPARE(member->parentItem(), group);
    QCOMPARE(member->scenePos(), QPointF(120, 20));
    QVERIFY(member->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(member->isSelected());
}

void TestPersistence::nestingBounded()
{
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
        FragmentReader fragment(QStringLiteral("<items>") + nested(VePage::GROUP_DEPTH_MAX - 1)
                                + QStringLiteral("</items>"));
        page->loadItems(fragment.reader(), nullptr, 0.0, nullptr, nullptr);
        QVERIFY2(!fragment.reader().hasError(), qPrintable(fragment.reader().errorString()));
        QCOMPARE(page->itemCount(), 1);
    }
    {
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
    QVERIFY(!VePage::insertItem(nullptr, page->scene(), nullptr, z, nullptr, nullptr));
    QCOMPARE(z, 4.0);
}

// ---- page element ----

void TestPersistence::pageNames()
{
    VeDocument doc(nullptr);
    VePage *second = static_cast<VePage *>(doc.add(0));
    second->setName(QStringLiteral("Seite 2"));
    doc.at(0)->setName(QStringLiteral("Übersicht"));
    QVERIFY(pageXml(doc.at(0)).startsWith(QStringLiteral("<page name=\"Übersicht\">")));
    // A page carrying its default name stores none.
    QVERIFY(pageXml(second).startsWith(QLatin1String("<page>")));

    // Read as the first page, the nameless element takes the default name of that place.
    VeDocument other(nullptr);
    FragmentReader fragment(pageXml(second));
    other.at(0)->load(fragment.reader());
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
    page->insertItem(bottom, nullptr, 1, 0.0, QPointF(8, 0), true, false);
    page->insertItem(invalid, nullptr, 0, 2.0, QPointF(), true, false);
    bottom->setLayer(0);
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
    FragmentReader fragment(QStringLiteral(
        "<page><paperSize i=\"30\"/><paperWidth mm=\"5000\"/><paperHeight mm=\"20\"/>"
        "<items><test/><test><pos x=\"zwei\" y=\"0\"/></test><test/></items></page>"));
    page->load(fragment.reader());
    QCOMPARE(fragment.reader().errorString(), QStringLiteral("Fehler beim Konvertieren in eine Gleitkommazahl!"));
    // What was read stays, and the lengths are derived all the same.
    QCOMPARE(page->m_Props.paperWidth, Ve::PAGE_SIZE_MAX * Ve::PIXEL_MM);
    QVERIFY(page->itemCount() >= 1);
    QVERIFY(page->itemCount() <= 2);
}

QTEST_MAIN(TestPersistence)
#include "tst_persistence.moc"
