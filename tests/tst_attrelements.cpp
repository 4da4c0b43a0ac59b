// The "pen" and "brush" elements of the native format: exact bytes and reading back.
#include "TestEnvironment.h"
#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VePen.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QtTest>

// QTest data columns keep their values in QVariant, which needs both types declared, outside any
// namespace and before the first addColumn() or QFETCH with them.
Q_DECLARE_METATYPE(VePen)
Q_DECLARE_METATYPE(VeBrush)

namespace {

// Takes plain numbers so that the tables below can use the same values as the attributes in the
// file. The defaults for cap, join and antialiasing (3, 3, 1) are the values the writer leaves
// out.
VePen makePen(int style, double width, QColor color, QColor bk = Ve::COLOR_TRANSPARENT,
              int cap = 3, int join = 3, int aa = 1)
{
    return VePen(VePen::PenStyle(style), width, color, bk, VePen::PenCapStyle(cap),
                 VePen::PenJoinStyle(join), VePen::PenAntialiasing(aa));
}

// The brush is filled through its setters, so the limits these keep apply to the table values too.
// Fields that do not belong to the style are set as well, which lets the tests show that the
// writer drops them.
VeBrush makeBrush(int style, QColor color, QColor bk = Ve::COLOR_TRANSPARENT, int pattern = 5,
                  int gradient = 1, int texture = 1)
{
    VeBrush b;
    b.setStyle(VeBrush::BrushStyle(style));
    b.setColor(color);
    b.setBkColor(bk);
    b.setPatternStyle(VeBrush::PatternStyle(pattern));
    b.setGradientStyle(VeBrush::GradientStyle(gradient));
    b.setTextureStyle(VeBrush::TextureStyle(texture));
    return b;
}

template <typename Write>
QByteArray written(Write write)
{
    // The buffer writes straight into bytes, so the array can be examined as soon as the end
    // element is written, without closing the buffer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    // The writer closes an empty element only when something follows it.
    writer.writeStartElement(QStringLiteral("x"));
    write(writer);
    writer.writeEndElement();
    // A frame that differs is returned with a prefix, so the caller's comparison fails and shows
    // the whole output.
    if (!bytes.startsWith("<x>") || !bytes.endsWith("</x>"))
        return "unexpected: " + bytes;
    // Cuts off the 3 bytes of the start tag and the 4 of the end tag: of 20 bytes, the 13 from
    // position 3 on remain.
    return bytes.mid(3, bytes.size() - 7);
}

QByteArray penBytes(const VePen &pen)
{
    return written([&](VeXmlStreamWriter &w) { w.writePen(pen); });
}

QByteArray brushBytes(const VeBrush &brush)
{
    return written([&](VeXmlStreamWriter &w) { w.writeBrush(brush); });
}

// A drawing file around the given elements, with a choice of creator version.
QByteArray document(const QByteArray &children, const QByteArray &creator = "2.1")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ve-lin>\n"
           "<ve-lin version=\"2.0\" creater-version=\""
           + creator + "\">\n" + children + "\n<end/>\n</ve-lin>\n";
}

// Reads the first child element of the root with the given function and checks that the
// reader stands after it, before the marker element that follows.
struct Reading {
    explicit Reading(const QByteArray &children, const QByteArray &creator = "2.1")
        : data(document(children, creator))
        , buffer(&data)
        , reader(&buffer, QStringLiteral("test.vln"))
    {
        // The reader already points to the buffer but can read only from an open one. The members
        // are declared in the order data, buffer, reader because each is built on the one before
        // it.
        buffer.open(QIODevice::ReadOnly);
        // After this the first child is the current token, which is where readPen() and
        // readBrush() expect the reader.
        ok = reader.readStartVeLIN(true) && reader.readNextToken();
    }
    bool atEndMarker()
    {
        return reader.readNextToken() && reader.name() == QLatin1String("end");
    }
    QByteArray data;
    QBuffer buffer;
    VeXmlStreamReader reader;
    bool ok = false;
};

// Returns a default pen, which draws no line, when the first child is not a pen. With an error
// pointer the message is handed out, empty on success. Without one the position after the element
// is checked instead, and a wrong one gives a warning only.
VePen readPen(const QByteArray &element, QString *error = nullptr)
{
    Reading r(element);
    if (!r.ok || r.reader.token() != VeXmlTokens::Pen)
        return VePen();
    const VePen pen = r.reader.readPen();
    if (error)
        *error = r.reader.hasError() ? r.reader.errorString() : QString();
    else if (!r.atEndMarker())
        qWarning("reader not after the element");
    return pen;
}

// The creator version is passed on because the reader treats gradient colours of one version
// differently. As with readPen(), a default brush comes back when the element is not a brush.
VeBrush readBrush(const QByteArray &element, const QByteArray &creator = "2.1",
                  QString *error = nullptr)
{
    Reading r(element, creator);
    if (!r.ok || r.reader.token() != VeXmlTokens::Brush)
        return VeBrush();
    const VeBrush brush = r.reader.readBrush();
    if (error)
        *error = r.reader.hasError() ? r.reader.errorString() : QString();
    return brush;
}

} // namespace

class TestAttrElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void penBytes_data();
    void penBytes();
    void brushBytes_data();
    void brushBytes();
    void penReading_data();
    void penReading();
    void brushReading_data();
    void brushReading();
    void textureAlphaRoundTrip();
    void gradientRepairOfVersion200();
    void readerStandsAfterElement();
    void conversionErrors_data();
    void conversionErrors();
};

void TestAttrElements::initTestCase()
{
    TestEnvironment::init();
}

// The file holds a quarter of the scene width, rounded to three decimals: 20 becomes 5, 1.2345 / 4
// = 0.308625 becomes 0.309, and 0.001 / 4 = 0.00025 becomes 0. Colours are written with the alpha
// first.
void TestAttrElements::penBytes_data()
{
    QTest::addColumn<VePen>("pen");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("solid 0.25 mm")
        << makePen(2, 1.0, Qt::black) << QByteArray("<pen style=\"2\" width=\"0.25\" color=\"#ff000000\"/>");
    QTest::newRow("solid ignores background")
        << makePen(2, 2.0, Qt::red, Qt::white)
        << QByteArray("<pen style=\"2\" width=\"0.5\" color=\"#ffff0000\"/>");
    // The background is the transparent marker's rgb with alpha 0. It counts as no background just
    // like the marker itself, so no bkcolor is written.
    QTest::newRow("dashed transparent background")
        << makePen(3, 2.0, Qt::red, QColor(2, 0, 0, 0))
        << QByteArray("<pen style=\"3\" width=\"0.5\" color=\"#ffff0000\"/>");
    QTest::newRow("dashed with background")
        << makePen(3, 3.0, QColor(0, 0, 255, 128), QColor(255, 255, 0, 64))
        << QByteArray("<pen style=\"3\" width=\"0.75\" color=\"#800000ff\" bkcolor=\"#40ffff00\"/>");
    // Cap, join and antialiasing all differ from their defaults here, so all three appear in the
    // output.
    QTest::newRow("cap join antialiasing")
        << makePen(7, 20.0, Qt::black, Ve::COLOR_TRANSPARENT, 1, 2, 3)
        << QByteArray("<pen style=\"7\" width=\"5\" color=\"#ff000000\" cap=\"1\" join=\"2\" "
                      "antialiasing=\"3\"/>");
    QTest::newRow("tiny width and no line")
        << makePen(1, 0.001, Qt::black)
        << QByteArray("<pen style=\"1\" width=\"0\" color=\"#ff000000\"/>");
    QTest::newRow("odd width")
        << makePen(2, 1.2345, Qt::black)
        << QByteArray("<pen style=\"2\" width=\"0.309\" color=\"#ff000000\"/>");
}

void TestAttrElements::penBytes()
{
    QFETCH(VePen, pen);
    QFETCH(QByteArray, bytes);
    // The leading colons are needed: inside the class the plain name means this test function, not
    // the helper above.
    QCOMPARE(::penBytes(pen), bytes);

    // And back: everything written is read as it was (widths up to the written decimals).
    VePen back = readPen(bytes);
    if (!pen.hasBkPen())
        back.setBkColor(pen.bkColor()); // not written, so the reader's default
    VePen expected = pen;
    // The width is taken over so that this comparison covers the other fields exactly. The width
    // is checked by itself: rounding to three decimals loses at most 0.0005 in the file, which is
    // 0.002 in scene units. For 1.2345 the reader gives 0.309 * 4 = 1.236, which is 0.0015 off.
    expected.setWidth(back.width());
    QCOMPARE(back, expected);
    QVERIFY(qAbs(back.width() - pen.width()) < 0.002);
}

// Each style writes only its own attributes. The rows fill in values of other styles, such as the
// blue background of the plain colour, to show that these stay out of the output.
void TestAttrElements::brushBytes_data()
{
    QTest::addColumn<VeBrush>("brush");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no fill") << makeBrush(1, Qt::red, Qt::blue, 7, 3, 4)
                             << QByteArray("<brush style=\"1\"/>");
    QTest::newRow("colour") << makeBrush(2, QColor(1, 2, 3, 4), Qt::blue)
                            << QByteArray("<brush style=\"2\" color=\"#04010203\"/>");
    // Unlike a pen, a hatch writes its transparent background as the marker colour, so the reader
    // gets it back from the file and not from a default.
    QTest::newRow("hatch without background")
        << makeBrush(3, Qt::red, Ve::COLOR_TRANSPARENT, 4)
        << QByteArray("<brush style=\"3\" pattern=\"4\" color=\"#ffff0000\" bkcolor=\"#ff020000\"/>");
    QTest::newRow("gradient")
        << makeBrush(4, QColor(0, 128, 0, 200), QColor(90, 90, 90, 128), 5, 117)
        << QByteArray("<brush style=\"4\" gradient=\"117\" color1=\"#c8008000\" color2=\"#805a5a5a\"/>");
    // A texture writes no colour, only the alpha of the colour field, as a decimal number.
    QTest::newRow("texture")
        << makeBrush(5, QColor(0, 0, 0, 128), Qt::blue, 5, 1, 32)
        << QByteArray("<brush style=\"5\" texture=\"32\" alpha=\"128\"/>");
}

void TestAttrElements::brushBytes()
{
    QFETCH(VeBrush, brush);
    QFETCH(QByteArray, bytes);
    QCOMPARE(::brushBytes(brush), bytes);

    // Reading back gives the fields the element carries; the rest keep the defaults.
    const VeBrush back = readBrush(bytes);
    QCOMPARE(int(back.style()), int(brush.style()));
    switch (brush.style()) {
    // The red, the blue and the indexes of that row are not in the file, so a default brush comes
    // back.
    case VeBrush::NoBrush:
        QCOMPARE(back, VeBrush());
        break;
    case VeBrush::ColorBrush:
        QCOMPARE(back.color(), brush.color());
        break;
    case VeBrush::PatternBrush:
        QCOMPARE(int(back.patternStyle()), int(brush.patternStyle()));
        QCOMPARE(back.color(), brush.color());
        QCOMPARE(back.bkColor(), brush.bkColor());
        break;
    case VeBrush::GradientBrush:
        QCOMPARE(int(back.gradientStyle()), int(brush.gradientStyle()));
        QCOMPARE(back.color(), brush.color());
        QCOMPARE(back.bkColor(), brush.bkColor());
        break;
    // Textures end up here. Only the alpha is compared, because the colour's rgb is not written.
    default:
        QCOMPARE(int(back.textureStyle()), int(brush.textureStyle()));
        QCOMPARE(back.color().alpha(), brush.color().alpha());
        break;
    }
}

// The expected values show what the reader starts from: a solid black line of width 1, not the
// default pen, which has no line.
void TestAttrElements::penReading_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<VePen>("expected");

    QTest::newRow("style only") << QByteArray("<pen style=\"4\"/>")
                                << makePen(4, 1.0, Qt::black);
    QTest::newRow("nothing") << QByteArray("<pen/>") << makePen(2, 1.0, Qt::black);
    // Widths are multiplied by 4 and then limited to 0 .. 20: 0.0001 gives 0.0004, 6 gives 24 and
    // so 20, and -1 gives 0. A small width is not raised to a minimum.
    QTest::newRow("tiny width") << QByteArray("<pen style=\"2\" width=\"0.0001\"/>")
                                << makePen(2, 0.0004, Qt::black);
    QTest::newRow("width clamped") << QByteArray("<pen style=\"2\" width=\"6\"/>")
                                   << makePen(2, 20.0, Qt::black);
    QTest::newRow("negative width") << QByteArray("<pen style=\"2\" width=\"-1\"/>")
                                    << makePen(2, 0.0, Qt::black);
    QTest::newRow("style out of range") << QByteArray("<pen style=\"42\"/>")
                                        << makePen(2, 1.0, Qt::black);
    // The marker is refused as a line colour, so the black from the start stays.
    QTest::newRow("transparent colour ignored")
        << QByteArray("<pen style=\"3\" color=\"#ff020000\"/>") << makePen(3, 1.0, Qt::black);
    // Values out of range are no error. Cap and join fall back to 3 and antialiasing to 1.
    QTest::newRow("ranges of cap join antialiasing")
        << QByteArray("<pen cap=\"9\" join=\"-1\" antialiasing=\"7\"/>")
        << makePen(2, 1.0, Qt::black, Ve::COLOR_TRANSPARENT, 3, 3, 1);
    // The writer leaves out the background of a solid line, but the reader takes one that is
    // there.
    QTest::newRow("background kept for solid")
        << QByteArray("<pen style=\"2\" bkcolor=\"#ff00ff00\"/>")
        << makePen(2, 1.0, Qt::black, Qt::green);
    // The gradient value is no number and still gives no error, so attributes that do not belong
    // to a pen are skipped before any conversion.
    QTest::newRow("unknown and foreign attributes")
        << QByteArray("<pen colour=\"x\" pattern=\"3\" style=\"5\" gradient=\"y\"/>")
        << makePen(5, 1.0, Qt::black);
    // The width of 1.5 in the file is 6 scene units, and 7f is the alpha.
    QTest::newRow("order does not matter")
        << QByteArray("<pen antialiasing=\"2\" color=\"#7f102030\" width=\"1.5\" style=\"8\"/>")
        << makePen(8, 6.0, QColor(0x10, 0x20, 0x30, 0x7f), Ve::COLOR_TRANSPARENT, 3, 3, 2);
}

void TestAttrElements::penReading()
{
    QFETCH(QByteArray, element);
    QFETCH(VePen, expected);
    QString error;
    const VePen pen = readPen(element, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pen, expected);
}

void TestAttrElements::brushReading_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<VeBrush>("expected");

    QTest::newRow("style only") << QByteArray("<brush style=\"1\"/>") << VeBrush();
    // An index out of range is replaced by a fallback of its own kind, which need not be the first
    // one: gradient 50 becomes 1, pattern 20 becomes 4, texture 40 becomes 22, and style 9 becomes
    // the plain colour 2.
    QTest::newRow("gradient 50") << QByteArray("<brush style=\"4\" gradient=\"50\"/>")
                                 << makeBrush(4, Qt::black, Ve::COLOR_TRANSPARENT, 5, 1);
    QTest::newRow("pattern 20") << QByteArray("<brush style=\"3\" pattern=\"20\"/>")
                                << makeBrush(3, Qt::black, Ve::COLOR_TRANSPARENT, 4);
    QTest::newRow("texture 40") << QByteArray("<brush style=\"5\" texture=\"40\"/>")
                                << makeBrush(5, Qt::black, Ve::COLOR_TRANSPARENT, 5, 1, 22);
    QTest::newRow("style 9") << QByteArray("<brush style=\"9\" color=\"#ff00ff00\"/>")
                             << makeBrush(2, Qt::green);
    QTest::newRow("transparent colour ignored")
        << QByteArray("<brush style=\"2\" color=\"#ff020000\"/>") << makeBrush(2, Qt::black);
    // The reader does not check that an attribute fits the style.
    QTest::newRow("gradient colours on a hatch")
        << QByteArray("<brush style=\"3\" color1=\"#ffff0000\" color2=\"#ff0000ff\"/>")
        << makeBrush(3, Qt::red, Qt::blue);
    // The alpha attribute sets black with that alpha, so the red read before it is lost.
    QTest::newRow("alpha replaces the colour")
        << QByteArray("<brush style=\"2\" color=\"#ffff0000\" alpha=\"77\"/>")
        << makeBrush(2, QColor(0, 0, 0, 77));
    QTest::newRow("unknown attributes")
        << QByteArray("<brush what=\"x\" style=\"2\" width=\"3\" color=\"#ff0000ff\"/>")
        << makeBrush(2, Qt::blue);
}

void TestAttrElements::brushReading()
{
    QFETCH(QByteArray, element);
    QFETCH(VeBrush, expected);
    QString error;
    const VeBrush brush = readBrush(element, "2.1", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(brush, expected);
}

void TestAttrElements::textureAlphaRoundTrip()
{
    // Whatever the colour was, a texture brush comes back black with its alpha.
    const VeBrush texture = makeBrush(5, QColor(200, 100, 50, 128), Qt::blue, 5, 1, 7);
    // The blue background is not written for a texture either, so it comes back as the transparent
    // marker.
    const VeBrush back = readBrush(::brushBytes(texture));
    QCOMPARE(back.color(), QColor(0, 0, 0, 128));
    QCOMPARE(int(back.textureStyle()), 7);
    QCOMPARE(back.bkColor(), Ve::COLOR_TRANSPARENT);
}

void TestAttrElements::gradientRepairOfVersion200()
{
    // Hex 64 is 100 in all three channels, so the second colour is an opaque grey. For creator
    // version 2.0.0 the reader lowers its alpha from 255 to 128 and keeps the rgb.
    const QByteArray grey = "<brush style=\"4\" gradient=\"2\" color1=\"#ffff0000\" "
                            "color2=\"#ff646464\"/>";
    QCOMPARE(readBrush(grey, "2.0.0").bkColor(), QColor(100, 100, 100, 128));
    QVERIFY(readBrush(grey, "2.0.0").singleGradientColor());
    // The version has to match as a whole: neither the longer 2.0.0a nor the shorter 2.0 sets off
    // the repair.
    QCOMPARE(readBrush(grey, "2.1").bkColor(), QColor(100, 100, 100, 255));
    QCOMPARE(readBrush(grey, "2.0.0a").bkColor(), QColor(100, 100, 100, 255));
    QCOMPARE(readBrush(grey, "2.0").bkColor(), QColor(100, 100, 100, 255));

    // Only gradients, only greys, and "bkcolor" repairs as well as "color2".
    const QByteArray notGrey = "<brush style=\"4\" color2=\"#ff646465\"/>";
    // Blue is 101 here against 100 for red and green. One step of difference is enough to count as
    // a colour, so the alpha stays 255.
    QCOMPARE(readBrush(notGrey, "2.0.0").bkColor(), QColor(100, 100, 101));
    const QByteArray hatch = "<brush style=\"3\" bkcolor=\"#ff646464\"/>";
    QCOMPARE(readBrush(hatch, "2.0.0").bkColor(), QColor(100, 100, 100));
    const QByteArray bk = "<brush style=\"4\" bkcolor=\"#ffc8c8c8\"/>";
    QCOMPARE(readBrush(bk, "2.0.0").bkColor(), QColor(200, 200, 200, 128));
    // The style must stand before the colour, as the writer puts it.
    const QByteArray late = "<brush color2=\"#ff646464\" style=\"4\"/>";
    QCOMPARE(readBrush(late, "2.0.0").bkColor(), QColor(100, 100, 100));
}

void TestAttrElements::readerStandsAfterElement()
{
    // Two elements in a row show that readPen() takes in the whole pen and nothing more: the next
    // token has to be the brush, and after the brush the marker.
    Reading r("<pen style=\"3\"/><brush style=\"2\" color=\"#ff00ff00\"/>");
    QVERIFY(r.ok);
    QCOMPARE(r.reader.token(), VeXmlTokens::Pen);
    QCOMPARE(int(r.reader.readPen().style()), 3);
    QVERIFY(r.reader.readNextToken());
    QCOMPARE(r.reader.token(), VeXmlTokens::Brush);
    QCOMPARE(r.reader.readBrush().color(), QColor(Qt::green));
    QVERIFY(r.atEndMarker());
    QVERIFY(!r.reader.hasError());

    // A non-empty element (not written so, but readable) is skipped to its end.
    Reading s("<pen style=\"4\"><extra a=\"1\"/>text</pen>");
    QCOMPARE(int(s.reader.readPen().style()), 4);
    QVERIFY(s.atEndMarker());
}

// Each row has one value that cannot be converted. This differs from a number out of range, which
// is corrected without an error. The decimal separator is the point in every locale, so 1,5 is
// refused.
void TestAttrElements::conversionErrors_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("message");

    QTest::newRow("pen style") << QByteArray("<pen style=\"x\" width=\"1\"/>")
                               << QString::fromUtf8("Fehler beim Konvertieren in eine Ganzzahl!");
    QTest::newRow("pen width") << QByteArray("<pen width=\"1,5\"/>")
                               << QString::fromUtf8("Fehler beim Konvertieren in eine Gleitkommazahl!");
    QTest::newRow("pen colour") << QByteArray("<pen color=\"red\"/>")
                                << QString::fromUtf8("Fehler beim Konvertieren in einen Farbwert!");
    QTest::newRow("brush alpha") << QByteArray("<brush alpha=\"\"/>")
                                 << QString::fromUtf8("Fehler beim Konvertieren in eine Ganzzahl!");
    QTest::newRow("brush colour") << QByteArray("<brush style=\"2\" color=\"#ff00zz00\"/>")
                                  << QString::fromUtf8("Fehler beim Konvertieren in einen Farbwert!");
}

void TestAttrElements::conversionErrors()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, message);
    QString error;
    if (element.startsWith("<pen")) {
        // The helper hands out the message, so a row fails both when no error is raised and when
        // it names the wrong type.
        const VePen pen = readPen(element, &error);
        // The attributes after the faulty one are still read.
        if (element.contains("width=\"1\""))
            QCOMPARE(pen.width(), 4.0);
    } else {
        readBrush(element, "2.1", &error);
    }
    QCOMPARE(error, message);
}

QTEST_MAIN(TestAttrElements)
#include "tst_attrelements.moc"
