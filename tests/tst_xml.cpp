/*
 * Checks that drawing data survives being written as XML and read back, and that the reader
 * refuses or survives foreign, faulty and damaged input. Bytes come from VeXmlStreamWriter over a
 * memory buffer, from fixtures or from hand-written XML, and are compared as exact text or fed to
 * VeXmlStreamReader. Lengths are quarter millimetres in memory and millimetres in the XML, so 10
 * is written as 2.5. Reading has a fixed order: readStartVeLIN, then readNextToken for a child,
 * then a read or skipCurrentElement that consumes it. A false readNextToken means either the end
 * of the parent or an error, so hasError has to tell them apart.
 */
#include "TestEnvironment.h"
#include "core/VeUnits.h"
#include "core/VeColors.h"
#include "items/VeItemText.h"
#include "core/VePainterPath.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "format/VeXmlTokens.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Source literals here hold umlauts and a euro sign as UTF-8, so they go through fromUtf8; a
// Latin-1 conversion would turn each of them into several wrong characters.
QString ref(const char *text)
{
    return QString::fromUtf8(text);
}

// The QStringRef only points into name, which lives for the whole call. The result is a plain enum
// value, so nothing refers to the string afterwards.
VeXmlTokens::Token tokenOf(const QString &name)
{
    return xmlTokens.tokenOf(QStringRef(&name));
}

// Bytes and the buffer over them, kept alive as long as the reader that uses them.
struct Source {
    // The buffer is given the address of the member data, not of the argument, so a temporary may
    // be passed in. Text mode turns line ends into plain newlines on reading, which keeps line
    // numbers and text comparisons the same for both line end styles.
    explicit Source(const QByteArray &bytes)
        : data(bytes)
        , buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    }
    // Must stay declared before buffer: members are built in declaration order and torn down in
    // reverse, so the bytes exist before the buffer points at them and outlast it.
    QByteArray data;
    QBuffer buffer;
};

// A document frame around the given children of the root.
QByteArray document(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ve-lin>\n"
           "<ve-lin version=\"2.0\" creater-version=\"2.1\">\n"
           + children + "\n</ve-lin>\n";
}

// Writes through a writer set up by the callback and returns the bytes.
template <typename Write>
QByteArray written(Write write, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    // The bytes come first because the buffer and, through it, the writer point at them. The open
    // mode matters to the result: documentBytes passes the same calls through two modes and
    // expects two different fixtures. The default, WriteOnly, gives the compact form that the
    // exact comparisons in element rely on.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(mode);
    VeXmlStreamWriter writer(&buffer);
    write(writer);
    return bytes;
}

// The bytes of one element written without formatting into an open root, root stripped.
template <typename Write>
QString element(Write write)
{
    const QByteArray bytes = written([&](VeXmlStreamWriter &w) {
        // The qualified call goes straight to the Qt base class, so the wrapper tag is written by
        // Qt's own method and not by a VeXmlStreamWriter method of the same name.
        w.QXmlStreamWriter::writeStartElement(QStringLiteral("r"));
        write(w);
        w.writeEndElement();
    });
    // Strips 3 characters in front and 4 behind, 7 in all: a 20 character text holding <info
    // s="x"/> in the root leaves the 13 in the middle. Text of another shape is returned whole, so
    // a failing comparison shows what was really written.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QLatin1String("<r>")) && text.endsWith(QLatin1String("</r>")))
        return text.mid(3, text.size() - 7);
    // When the callback writes nothing, the root closes itself as <r/>. This is turned into an
    // empty string, so a test for an omitted element can simply compare with QString().
    return text == QLatin1String("<r/>") ? QString() : text;
}

// One small drawing shared by documentBytes, writerErrorString and damagedInput. Its output is
// compared with two stored fixtures, so any change to a call, a value or the order needs both
// fixtures changed as well.
void writeSmallDocument(VeXmlStreamWriter &w)
{
    w.writeStartVeLIN();
    w.writeRecovery(QStringLiteral("/tmp/a.vln"), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    w.writeDocInfo(3, QString());
    w.writeStartPage(QStringLiteral("Seite 1"));
    w.writeMM(VeXmlTokens::TextMarginLeft, 2);
    w.writeString(VeXmlTokens::Info, ref("A & B <c> Größe"), false);
    w.writeStartToken(VeXmlTokens::Items);
    w.writeStartElement(QStringLiteral("rectangle"));
    w.writePos(QPointF(10, -6));
    // The two sides cover both ends of the length format: 4000 becomes 1000, while 0.003 is under
    // a thousandth of a millimetre and is written as 0.
    w.writeSize(QSizeF(4000, 0.003));
    // An identity matrix leaves no element behind, so only the translation on the next line shows
    // up in the bytes.
    w.writeTransform(QTransform());
    w.writeTransform(QTransform::fromTranslate(10, 20));
    w.writeColor(VeXmlTokens::Color, QColor(255, 0, 0));
    w.writeEndElement();
    w.writeEndToken();
    w.writeEndPage();
    w.writeEndVeLIN();
}

QByteArray fixture(const char *name)
{
    // The data directory is a string literal supplied as a macro, joined with the slash at compile
    // time. The file is opened without text mode, so the caller gets its bytes exactly as stored.
    QFile file(QStringLiteral(VELIN_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Failure to open gives the same empty array as an empty file, so a caller has to check for
    // emptiness before it compares.
    return file.readAll();
}

}

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row. A failing QVERIFY or QCOMPARE only
// leaves the function it stands in, which is why the helpers above return values and leave the
// checks to the tests.
class TestXml : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once, before the first test, so the setup is in place for
    // all of them.
    void initTestCase();

    void tokenTable();
    void tokenRows_data();
    void tokenRows();
    void tokenExactMatch_data();
    void tokenExactMatch();

    void documentBytes_data();
    void documentBytes();
    void documentVersionAttribute();
    void lengthText_data();
    void lengthText();
    void numberText_data();
    void numberText();
    void trimFloatText_data();
    void trimFloatText();
    void colourText();
    void transformOutput();
    void writerOmissions();
    void pathOutput();
    void pathReading_data();
    void pathReading();
    void writerErrorString();

    void roundTrip();
    void cdataWithEndMarker();

    void versionRules_data();
    void versionRules();
    void textConventions();
    void errors_data();
    void errors();
    void startTokenKeepsEarlierError();
    void colourReading_data();
    void colourReading();
    void attributeReads();
    void positionReads();
    void coordinatesBounded();
    void unknownAndEmpty();
    void charactersXmlCannotCarry_data();
    void charactersXmlCannotCarry();
    void damagedInput();
};

void TestXml::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

void TestXml::tokenTable()
{
    // The count is pinned on purpose: a new token changes it, and so do the size check below and
    // possibly the numbers in tokenRows_data.
    QCOMPARE(xmlTokens.count(), 186);
    QCOMPARE(xmlTokens.nameOf(VeXmlTokens::FontColor), QStringLiteral("fontColor"));
    QCOMPARE(int(VeXmlTokens::FontColor), 156);

    // The set catches names used twice. Each index must also come back from its own name, so a
    // lookup that lands on a neighbouring row fails at that index.
    QSet<QString> names;
    for (int i = 0; i < xmlTokens.count(); ++i) {
        const QString &name = xmlTokens.nameOf(VeXmlTokens::Token(i));
        names.insert(name);
        QCOMPARE(int(xmlTokens.tokenOf(QStringRef(&name))), i);
    }
    QCOMPARE(names.size(), 186);
}

void TestXml::tokenRows_data()
{
    // The number is written out as a literal beside the enumerator. A token inserted in the middle
    // shifts the enumerators after it, and the rows behind it then fail even if names and enum
    // still agree with each other.
    QTest::addColumn<int>("token");
    QTest::addColumn<int>("enumerator");
    QTest::addColumn<QString>("name");
    // One or more rows out of every block of the table, spelled as in files.
    QTest::newRow("undef") << 0 << int(VeXmlTokens::Undef) << "undef";
    QTest::newRow("h") << 9 << int(VeXmlTokens::H) << "h";
    QTest::newRow("mm") << 10 << int(VeXmlTokens::Mm) << "mm";
    QTest::newRow("m33") << 19 << int(VeXmlTokens::M33) << "m33";
    QTest::newRow("bkcolor") << 24 << int(VeXmlTokens::Bkcolor) << "bkcolor";
    QTest::newRow("template") << 39 << int(VeXmlTokens::Template) << "template";
    QTest::newRow("polyline") << 40 << int(VeXmlTokens::Polyline) << "polyline";
    QTest::newRow("group") << 46 << int(VeXmlTokens::Group) << "group";
    QTest::newRow("connectors") << 157 << int(VeXmlTokens::Connectors) << "connectors";
    QTest::newRow("end") << 163 << int(VeXmlTokens::End) << "end";
    QTest::newRow("startMarker") << 164 << int(VeXmlTokens::StartMarker) << "startMarker";
    QTest::newRow("crossingSize") << 170 << int(VeXmlTokens::CrossingSize) << "crossingSize";
    QTest::newRow("drawingNumber") << 171 << int(VeXmlTokens::DrawingNumber) << "drawingNumber";
    QTest::newRow("revision") << 172 << int(VeXmlTokens::Revision) << "revision";
    QTest::newRow("entireRightText") << 177 << int(VeXmlTokens::EntireRightText) << "entireRightText";
    QTest::newRow("tag") << 178 << int(VeXmlTokens::Tag) << "tag";
    QTest::newRow("perPage") << 185 << int(VeXmlTokens::PerPage) << "perPage";
    QTest::newRow("childs") << 49 << int(VeXmlTokens::Childs) << "childs";
    QTest::newRow("pos") << 52 << int(VeXmlTokens::Pos) << "pos";
    QTest::newRow("pen") << 59 << int(VeXmlTokens::Pen) << "pen";
    QTest::newRow("data") << 64 << int(VeXmlTokens::Data) << "data";
    QTest::newRow("gridType") << 79 << int(VeXmlTokens::GridType) << "gridType";
    QTest::newRow("snapPoints") << 89 << int(VeXmlTokens::SnapPoints) << "snapPoints";
    QTest::newRow("textFontSizeUnit") << 94 << int(VeXmlTokens::TextFontSizeUnit) << "textFontSizeUnit";
    QTest::newRow("size") << 98 << int(VeXmlTokens::Size) << "size";
    QTest::newRow("selectionPos") << 102 << int(VeXmlTokens::SelectionPos) << "selectionPos";
    QTest::newRow("current") << 109 << int(VeXmlTokens::Current) << "current";
    QTest::newRow("encrypted") << 116 << int(VeXmlTokens::Encrypted) << "encrypted";
    QTest::newRow("prohibit") << 119 << int(VeXmlTokens::Prohibit) << "prohibit";
    QTest::newRow("eMail") << 125 << int(VeXmlTokens::EMail) << "eMail";
    QTest::newRow("fileTime") << 134 << int(VeXmlTokens::FileTime) << "fileTime";
    QTest::newRow("borderBottom") << 139 << int(VeXmlTokens::BorderBottom) << "borderBottom";
    QTest::newRow("entireLeft") << 149 << int(VeXmlTokens::EntireLeft) << "entireLeft";
    QTest::newRow("fontName") << 154 << int(VeXmlTokens::FontName) << "fontName";
}

void TestXml::tokenRows()
{
    QFETCH(int, token);
    QFETCH(int, enumerator);
    QFETCH(QString, name);
    // The enum is checked against the literal first, then number to name, then name to number, so
    // a failure tells which of the three is out of step.
    QCOMPARE(enumerator, token);
    QCOMPARE(xmlTokens.nameOf(VeXmlTokens::Token(token)), name);
    QCOMPARE(int(tokenOf(name)), token);
}

void TestXml::tokenExactMatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capital") << "Pos";
    QTest::newRow("trailing blank") << "pos ";
    QTest::newRow("upper case") << "POINTS";
    QTest::newRow("namespace prefix") << "v:pos";
    QTest::newRow("unknown") << "foo";
    QTest::newRow("empty") << "";
    // The name of row 0 gives 0 like an unknown name does, so a caller cannot tell the two apart
    // by the token.
    QTest::newRow("undef itself") << "undef";
}

void TestXml::tokenExactMatch()
{
    QFETCH(QString, name);
    // Zero is Undef, the answer for a name without a row. Case, blanks and prefixes count, so
    // there is no trimming or folding before the lookup.
    QCOMPARE(int(tokenOf(name)), 0);
    // A view into a longer text matches by its own characters only.
    const QString longer = QStringLiteral("xposx");
    // The view starts at index 1 and is 3 long, which makes it "pos" inside "xposx". A lookup that
    // ran on to the end of the underlying string would see "posx" and miss.
    QCOMPARE(int(xmlTokens.tokenOf(longer.midRef(1, 3))), int(VeXmlTokens::Pos));
}

void TestXml::documentBytes_data()
{
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("text mode, formatted") << true << "small-formatted.vln";
    QTest::newRow("binary, compact") << false << "small-compact.vln";
}

void TestXml::documentBytes()
{
    QFETCH(bool, textMode);
    QFETCH(QString, fixtureName);
    const QByteArray expected = fixture(qPrintable(fixtureName));
    // Without this check a missing fixture would look like a difference in the written bytes.
    QVERIFY(!expected.isEmpty());
    // The mode is the only difference between the two rows. With the text flag the writer is
    // expected to format its output, without it to keep it compact.
    const QIODevice::OpenMode mode = textMode ? QIODevice::ReadWrite | QIODevice::Text : QIODevice::WriteOnly;
    const QByteArray bytes = written(writeSmallDocument, mode);
    // Both sides are decoded to QString so that a mismatch is printed as readable text, umlauts
    // included.
    QCOMPARE(QString::fromUtf8(bytes), QString::fromUtf8(expected));
}

void TestXml::documentVersionAttribute()
{
    const QByteArray bytes = written([](VeXmlStreamWriter &w) {
        // The argument appears as the document-version attribute. With no children written, the
        // root closes itself, which is why the expected text ends in a slash.
        w.writeStartVeLIN(7);
        w.writeEndVeLIN();
    });
    QVERIFY2(bytes.contains("<ve-lin version=\"2.0\" creater-version=\"2.1\" document-version=\"7\"/>"),
             bytes.constData());

    QByteArray buffered;
    QBuffer buffer(&buffered);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    // A writer fresh from its constructor has no parent item.
    QVERIFY(!writer.parentItem());
}

void TestXml::lengthText_data()
{
    // Lengths are divided by 4 and rounded to three decimals with trailing zeros dropped:
    // 1234.5678 / 4 = 308.64195 gives 308.642. Anything smaller than 0.001 mm is written as 0
    // instead of being rounded up: 0.003 / 4 = 0.00075 would otherwise become 0.001.
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("10") << 10.0 << "2.5";
    QTest::newRow("4") << 4.0 << "1";
    QTest::newRow("4000") << 4000.0 << "1000";
    QTest::newRow("1") << 1.0 << "0.25";
    QTest::newRow("0.1") << 0.1 << "0.025";
    QTest::newRow("-6") << -6.0 << "-1.5";
    QTest::newRow("rounded to three decimals") << 1234.5678 << "308.642";
    // 3.9999 / 4 = 0.999975 rounds to 1.000, and trimming then has to remove the point along with
    // the zeros.
    QTest::newRow("rounding carries into the units") << 3.9999 << "1";
    QTest::newRow("negative rounding carries") << -3.9999 << "-1";
    QTest::newRow("smallest written") << 0.004 << "0.001";
    QTest::newRow("below 0.001 mm") << 0.003 << "0";
    QTest::newRow("just below 0.001 mm") << 0.00399 << "0";
    // Plain formatting of such a value would give -0.000 and, once trimmed, -0. The sign must go
    // as well.
    QTest::newRow("tiny negative is no -0") << -0.0003 << "0";
    QTest::newRow("negative below 0.001 mm") << -0.0039 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("zero") << 0.0 << "0";
    // A value that is not a number must not reach the file as text, since the reader could not be
    // counted on to convert it back to a length.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
}

void TestXml::lengthText()
{
    QFETCH(double, length);
    QFETCH(QString, text);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer is never opened here, because toMM only returns text and writes nothing.
    VeXmlStreamWriter writer(&buffer);
    QCOMPARE(writer.toMM(length), text);
    // The same length goes through a whole element too, so the conversion and the text in the mm
    // attribute cannot drift apart.
    QCOMPARE(element([&](VeXmlStreamWriter &w) { w.writeMM(VeXmlTokens::TextMarginLeft, length); }),
             QStringLiteral("<textMarginLeft mm=\"%1\"/>").arg(text));
}

void TestXml::numberText_data()
{
    // Numbers that are not lengths keep six significant digits and switch to an exponent when the
    // value is very large or very small. The limit is the decimal exponent: 0.00012345 has -4 and
    // stays in plain notation, 0.00001 has -5 and becomes 1e-05.
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("transformEntry");
    QTest::newRow("0.1") << 0.1 << "0.1" << "0.1";
    QTest::newRow("2") << 2.0 << "2" << "2";
    QTest::newRow("1000000") << 1000000.0 << "1e+06" << "1e+06";
    QTest::newRow("123456789") << 123456789.0 << "1.23457e+08" << "1.23457e+08";
    QTest::newRow("0.00001") << 0.00001 << "1e-05" << "1e-05";
    QTest::newRow("six digits") << 1.0 / 3.0 << "0.333333" << "0.333333";
    QTest::newRow("negative") << -1.5 << "-1.5" << "-1.5";
    QTest::newRow("below 1e-4 uses exponent") << 0.00012345 << "0.00012345" << "0.00012345";
    // Six digits cannot hold 999999.5, so it rounds up to 1000000, whose exponent of 6 already
    // calls for the short form.
    QTest::newRow("999999.5 rounds into exponent") << 999999.5 << "1e+06" << "1e+06";
}

void TestXml::numberText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, transformEntry);
    // One number goes through three routes, an element, an attribute and the bare toValue, and
    // they have to give the same text.
    QCOMPARE(element([&](VeXmlStreamWriter &w) { w.writeFloat(VeXmlTokens::Radius, number); }),
             QStringLiteral("<radius f=\"%1\"/>").arg(text));
    QCOMPARE(element([&](VeXmlStreamWriter &w) {
                 w.writeStartToken(VeXmlTokens::Layer);
                 w.writeFloatAttribute(VeXmlTokens::Value, number);
                 w.writeEndToken();
             }),
             QStringLiteral("<layer value=\"%1\"/>").arg(text));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    VeXmlStreamWriter writer(&buffer);
    QCOMPARE(writer.toValue(number), transformEntry);
}

void TestXml::trimFloatText_data()
{
    // Zeros are cut only behind a decimal point: "100" has none and stays. A text with an exponent
    // is left alone, since cutting the last zero of "1.50E+10" would change the value from ten
    // digits to one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("2.500") << "2.500" << "2.5";
    QTest::newRow("3.000") << "3.000" << "3";
    QTest::newRow("0.000") << "0.000" << "0";
    QTest::newRow("-1.000") << "-1.000" << "-1";
    QTest::newRow("no point") << "100" << "100";
    QTest::newRow("exponent") << "1e+06" << "1e+06";
    QTest::newRow("exponent with point") << "1.50E+10" << "1.50E+10";
    QTest::newRow("already trimmed") << "0.25" << "0.25";
}

void TestXml::trimFloatText()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimFloat(text), trimmed);
}

void TestXml::colourText()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    VeXmlStreamWriter writer(&buffer);
    // Alpha comes first, then red, green and blue, each as two lower case hex digits. An alpha of
    // 128 is 80, and an alpha of 15 further down is 0f, with the leading zero kept so the text is
    // always nine characters long.
    QCOMPARE(writer.toRGBA(QColor(255, 0, 0)), QStringLiteral("#ffff0000"));
    QCOMPARE(writer.toRGBA(QColor(0, 0, 0, 128)), QStringLiteral("#80000000"));
    QCOMPARE(writer.toRGBA(QColor(0x12, 0xab, 0xcd, 0)), QStringLiteral("#0012abcd"));
    // The markers are ordinary colours in files.
    QCOMPARE(writer.toRGBA(Ve::COLOR_TRANSPARENT), QStringLiteral("#ff020000"));
    QCOMPARE(element([](VeXmlStreamWriter &w) {
                 w.writeStartToken(VeXmlTokens::Pen);
                 w.writeColorAttribute(VeXmlTokens::Bkcolor, QColor(1, 0, 0, 15));
                 w.writeEndToken();
             }),
             QStringLiteral("<pen bkcolor=\"#0f010000\"/>"));
}

void TestXml::transformOutput()
{
    // An identity transform is left out entirely, which matches the reader: without attributes it
    // starts from the identity.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeTransform(QTransform()); }), QString());
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeTransform(QTransform::fromScale(2, 2)); }),
             QStringLiteral("<transform m11=\"2\" m12=\"0\" m13=\"0\" m21=\"0\" m22=\"2\" m23=\"0\" "
                            "m31=\"0\" m32=\"0\" m33=\"1\"/>"));
    // Only the shift entries m31 and m32 are lengths and are divided by 4, so 10 and 20 become 2.5
    // and 5. The other seven entries are plain numbers.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeTransform(QTransform::fromTranslate(10, 20)); }),
             QStringLiteral("<transform m11=\"1\" m12=\"0\" m13=\"0\" m21=\"0\" m22=\"1\" m23=\"0\" "
                            "m31=\"2.5\" m32=\"5\" m33=\"1\"/>"));
    // The shift follows the length rules to the end: 0.003 falls below a thousandth of a
    // millimetre and becomes 0, while -0.25 in the matrix part is kept as it is.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeTransform(QTransform(1, 0.5, 0, -0.25, 1, 0, 0.003, -8, 1)); }),
             QStringLiteral("<transform m11=\"1\" m12=\"0.5\" m13=\"0\" m21=\"-0.25\" m22=\"1\" m23=\"0\" "
                            "m31=\"0\" m32=\"-2\" m33=\"1\"/>"));
}

void TestXml::writerOmissions()
{
    // The last argument decides about empty text: true leaves the element out, false writes it
    // with an empty attribute. A text that is not empty is written in both cases.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeString(VeXmlTokens::Info, QString(), true); }), QString());
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeString(VeXmlTokens::Info, QString(), false); }),
             QStringLiteral("<info s=\"\"/>"));
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeString(VeXmlTokens::Info, QStringLiteral("x"), true); }),
             QStringLiteral("<info s=\"x\"/>"));
    QCOMPARE(element([](VeXmlStreamWriter &w) {
                 // An empty name leaves out the name attribute, not the element, so the start and
                 // end calls still have to be paired.
                 w.writeStartItem(VeXmlTokens::Group, QString());
                 w.writeEndItem();
                 w.writeStartItem(VeXmlTokens::Layer, QStringLiteral("L1"));
                 w.writeEndItem();
                 w.writeStartPage(QString());
                 w.writeEndPage();
             }),
             QStringLiteral("<group/><layer name=\"L1\"/><page/>"));
    // An empty file name suppresses the element whatever the time is, so the changing current time
    // cannot disturb the comparison.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeRecovery(QString(), QDateTime::currentDateTime()); }),
             QString());
    // A missing time, on the other hand, is written as an empty attribute next to the name.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeRecovery(QStringLiteral("NONAME"), QDateTime()); }),
             QStringLiteral("<recovery fileName=\"NONAME\" fileTime=\"\"/>"));
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writePixmap(QPixmap()); }), QString());
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writeDocInfo(3, QString()); }),
             QStringLiteral("<document version=\"3\" template=\"\"/>"));
    QCOMPARE(element([](VeXmlStreamWriter &w) {
                 w.writeInt(VeXmlTokens::Flags, -12);
                 w.writeBool(VeXmlTokens::Visible, true);
                 w.writeBool(VeXmlTokens::Locked, false);
                 // The numbers are a portrait A4 sheet in quarter millimetres: 840 / 4 = 210 and
                 // 1188 / 4 = 297.
                 w.writeSize(VeXmlTokens::PaperSize, QSizeF(840, 1188));
                 w.writePoint(VeXmlTokens::SelectionPos, QPointF(-1, 0.5));
             }),
             QStringLiteral("<flags i=\"-12\"/><visible b=\"1\"/><locked b=\"0\"/>"
                            "<paperSize w=\"210\" h=\"297\"/><selectionPos x=\"-0.25\" y=\"0.125\"/>"));
}

void TestXml::pathOutput()
{
    // A curve becomes three points: type 2 for the first control point, then type 3 for the second
    // and for the end. Node flags go to the end point alone. Only the lowest two bits are stored,
    // smooth as 1 and symmetric as 2; selection and rubber band are dropped, and a result of 0
    // leaves the attribute out.
    VePainterPath path(false);
    path.moveTo(QPointF(0, 0), VePainterPath::NodeSelected | VePainterPath::NodeRubberBand);
    path.cubicTo(QPointF(4, 0), QPointF(8, 4), QPointF(8, 8), VePainterPath::NodeSelected | VePainterPath::NodeSmooth);
    path.lineTo(QPointF(-2, 8), VePainterPath::NodeSymetric);
    QCOMPARE(element([&](VeXmlStreamWriter &w) { w.writePath(path); }),
             QStringLiteral("<points>"
                            "<point type=\"0\" x=\"0\" y=\"0\"/>"
                            "<point type=\"2\" x=\"1\" y=\"0\"/>"
                            "<point type=\"3\" x=\"2\" y=\"1\"/>"
                            "<point type=\"3\" flags=\"1\" x=\"2\" y=\"2\"/>"
                            "<point type=\"1\" flags=\"2\" x=\"-0.5\" y=\"2\"/>"
                            "</points>"));
    // Nothing in the element says whether an outline is closed. Whoever reads the path has to know
    // it and pass it to readPath.
    QCOMPARE(element([](VeXmlStreamWriter &w) { w.writePath(VePainterPath(true)); }), QStringLiteral("<points/>"));

    // Written and read back, a closed outline keeps its geometry and its stored flags.
    VePainterPath closed(true);
    closed.moveTo(QPointF(0, 0), VePainterPath::NodeSmooth);
    closed.lineTo(QPointF(40, 0), VePainterPath::NodeSymetric | VePainterPath::NodeSelected);
    closed.cubicTo(QPointF(40, 20), QPointF(20, 40), QPointF(0, 40), VePainterPath::NodeSmooth);
    closed.closeSubpath();
    Source source(document(element([&](VeXmlStreamWriter &w) { w.writePath(closed); }).toUtf8()));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), int(VeXmlTokens::Points));
    const VePainterPath read = r.readPath(true);
    QVERIFY(!r.hasError());
    QCOMPARE(read.elementCount(), closed.elementCount());
    QCOMPARE(read.painterPath(), closed.painterPath());
    // The mask of 3 covers the two bits that are stored, so the selected flag set on the second
    // node is not expected back.
    for (int i = 0; i < read.elementCount(); ++i)
        QCOMPARE(int(read.nodeFlags(i)), closed.nodeFlags(i) & 3);
    QVERIFY(read.isClosed());
    // Reading the path consumed its end tag too, so the next step meets the end of the root.
    QVERIFY(!r.readNextToken());
}

void TestXml::pathReading_data()
{
    // Expected elements are listed as type:x,y/flags, with coordinates already multiplied by 4, so
    // a point at 1,1 in the XML appears as 4,4.
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("error");

    // A curve needs all three points. With the third one missing, the two collected so far are
    // dropped without an error and only the starting move remains.
    QTest::newRow("curve cut short")
        << QByteArray("<point type=\"0\" x=\"1\" y=\"1\"/><point type=\"2\" x=\"2\" y=\"2\"/>"
                      "<point type=\"3\" x=\"3\" y=\"3\"/>")
        << "0:4,4/0" << QString();
    // Type 0, a move, is the default. The flags of 2 are kept on the move, and each absent
    // coordinate counts as 0.
    QTest::newRow("missing type is a move, missing coordinates 0")
        << QByteArray("<point x=\"1\" flags=\"2\"/><point type=\"1\" y=\"1\"/>")
        << "0:4,0/2 1:0,4/0" << QString();
    QTest::newRow("other children skipped")
        << QByteArray("<point type=\"0\" x=\"0\" y=\"0\"/><pos x=\"9\" y=\"9\"/>"
                      "<note><point type=\"1\" x=\"5\" y=\"5\"/></note>"
                      "<point type=\"1\" x=\"1\" y=\"0\" flags=\"1\"/>")
        << "0:0,0/0 1:4,0/1" << QString();
    // A type 3 point counts only after a type 2 has opened a curve. This one has none before it
    // and is passed over, and the line after it is still added.
    QTest::newRow("stray curve data ignored")
        << QByteArray("<point type=\"0\" x=\"0\" y=\"0\"/><point type=\"3\" x=\"5\" y=\"5\"/>"
                      "<point type=\"1\" x=\"1\" y=\"0\"/>")
        << "0:0,0/0 1:4,0/0" << QString();
    // Flags on the two control points are ignored and those of the end point are used, giving 1.
    // The curve is then complete, so the fourth type 3 point is a stray.
    QTest::newRow("end node flags of a cubic")
        << QByteArray("<point type=\"0\" x=\"0\" y=\"0\"/><point type=\"2\" flags=\"2\" x=\"1\" y=\"0\"/>"
                      "<point type=\"3\" flags=\"2\" x=\"2\" y=\"1\"/><point type=\"3\" flags=\"1\" x=\"2\" y=\"2\"/>"
                      "<point type=\"3\" x=\"7\" y=\"7\"/>")
        << "0:0,0/0 2:4,0/0 3:8,4/0 3:8,8/1" << QString();
    // Points beyond the area items may take are brought to its edge.
    QTest::newRow("points far out")
        << QByteArray("<point type=\"0\" x=\"-1e19\" y=\"25000\"/><point type=\"1\" x=\"1e300\" y=\"-25001\"/>")
        << "0:-100000,100000/0 1:100000,-100000/0" << QString();
    // Reading stops at the unknown type, but what was collected before it is returned, and the
    // valid line after it is never reached.
    QTest::newRow("unknown type")
        << QByteArray("<point type=\"0\" x=\"0\" y=\"0\"/><point type=\"7\" x=\"1\" y=\"1\"/>"
                      "<point type=\"1\" x=\"1\" y=\"0\"/>")
        << "0:0,0/0" << "Fehler in painter path!";
    // The failed conversion yields 0, so the point is still added as a move; the error string is
    // what tells the caller not to use the path.
    QTest::newRow("type not a number")
        << QByteArray("<point type=\"line\" x=\"0\" y=\"0\"/>")
        << "0:0,0/0" << "Fehler beim Konvertieren in eine Ganzzahl!";
}

void TestXml::pathReading()
{
    QFETCH(QByteArray, points);
    QFETCH(QString, elements);
    QFETCH(QString, error);
    // The sibling behind the path shows whether readPath stops right after its own end tag,
    // neither short of it nor one element too far.
    Source source(document("<points>" + points + "</points><after i=\"1\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    QVERIFY(r.readNextToken());
    const VePainterPath path = r.readPath(false);
    QStringList found;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        found << QStringLiteral("%1:%2,%3/%4").arg(int(e.type)).arg(e.x).arg(e.y).arg(int(path.nodeFlags(i)));
    }
    QCOMPARE(found.join(QLatin1Char(' ')), elements);
    QVERIFY(!path.isClosed());
    QCOMPARE(r.errorString(), error);
    if (error.isEmpty()) {
        QVERIFY(r.readNextToken());
        QCOMPARE(r.name().toString(), QStringLiteral("after"));
    } else {
        // After an error the sibling must stay out of reach, although it is well formed.
        QVERIFY(!r.readNextToken());
    }
}

void TestXml::writerErrorString()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        VeXmlStreamWriter writer(&buffer);
        writeSmallDocument(writer);
        QVERIFY(!writer.hasError());
        QCOMPARE(writer.errorString(), QString());
    }
    // The device is open for reading only, so the writes of the whole drawing fail. The writer has
    // to get through the calls regardless and then pass on the error text of the device.
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    VeXmlStreamWriter writer(&readOnly);
    writeSmallDocument(writer);
    QVERIFY(writer.hasError());
    QVERIFY(!writer.errorString().isEmpty());
    QCOMPARE(writer.errorString(), readOnly.errorString());

    // Without a device there is no error text to ask for, so the answer must be empty rather than
    // a use of the null pointer.
    VeXmlStreamWriter detached(nullptr);
    QCOMPARE(detached.errorString(), QString());
}

void TestXml::roundTrip()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(1, 2, QColor(200, 100, 0));
    const QPixmap pixmap = QPixmap::fromImage(image);
    // The lengths below are chosen to survive three decimals of a millimetre exactly: 12.5 / 4 =
    // 3.125 and -7 / 4 = -1.75. Because the shift is multiplied on last, it ends up unscaled and
    // unrotated in m31 and m32.
    const QTransform rotation = QTransform().rotate(30).scale(1.5, -2) * QTransform::fromTranslate(12.5, -7);
    const QDateTime time(QDate(2025, 1, 31), QTime(23, 59, 58));
    // The text goes into an attribute as well as into CDATA. In an attribute the newline must be
    // written as a character reference, because an XML parser turns a raw one into a blank, and
    // the ampersand must be escaped or "&amp;" would come back as "&".
    const QString text = ref("Zeile 1\nZeile 2 <b>&amp; äöü €</b>");

    const QByteArray bytes = written([&](VeXmlStreamWriter &w) {
        w.writeStartVeLIN();
        w.writeRecovery(QStringLiteral("/home/u/Zeichnung.vln"), time);
        w.writeDocInfo(-4, QStringLiteral("A4 quer"));
        // The smallest int, spelled as a subtraction because 2147483648 does not fit an int, so
        // the direct literal would have a wider type.
        w.writeInt(VeXmlTokens::Flags, -2147483647 - 1);
        w.writeFloat(VeXmlTokens::Radius, 0.125);
        w.writeBool(VeXmlTokens::Visible, true);
        w.writeString(VeXmlTokens::Info, text, false);
        w.writeMM(VeXmlTokens::TextMarginLeft, -3.5);
        w.writeColor(VeXmlTokens::GridColor, QColor(1, 2, 3, 4));
        w.writePos(QPointF(100.5, -0.5));
        w.writeSize(QSizeF(8, 12));
        w.writePoint(VeXmlTokens::SelectionPos, QPointF(4, 8));
        w.writeTransform(rotation);
        w.writeCDATA(text);
        w.writePixmap(pixmap);
        w.writeStartToken(VeXmlTokens::Layer);
        w.writeIntAttribute(VeXmlTokens::Current, 42);
        w.writeFloatAttribute(VeXmlTokens::Alpha, 0.75);
        w.writeBoolAttribute(VeXmlTokens::Locked, false);
        w.writeStringAttribute(VeXmlTokens::Name, QStringLiteral("Ebene \"1\""));
        w.writeMMAttribute(VeXmlTokens::Width, 2);
        w.writeColorAttribute(VeXmlTokens::Color, QColor(255, 255, 255, 0));
        w.writeEndToken();
        w.writeEndVeLIN();
    }, QIODevice::ReadWrite | QIODevice::Text);

    Source source(bytes);
    VeXmlStreamReader r(&source.buffer, QStringLiteral("file.vln"));
    QCOMPARE(r.fileName(), QStringLiteral("file.vln"));
    QVERIFY(r.readStartVeLIN(true));
    QCOMPARE(r.creatorVersion(), QStringLiteral("2.1"));

    QStringList seen;
    // Each case has to consume its element completely, because the loop continues from where the
    // read left off.
    while (r.readNextToken()) {
        seen << xmlTokens.nameOf(r.token());
        switch (r.token()) {
        case VeXmlTokens::Recovery: {
            QString name;
            QDateTime read;
            r.readRecovery(name, read);
            QCOMPARE(name, QStringLiteral("/home/u/Zeichnung.vln"));
            QCOMPARE(read, time);
            break;
        }
        case VeXmlTokens::Document: {
            // Both variables start with values that differ from the file, so a read that leaves
            // them untouched is noticed.
            int version = 99;
            QString templ = QStringLiteral("old");
            r.readDocInfo(version, templ);
            QCOMPARE(version, -4);
            QCOMPARE(templ, QStringLiteral("A4 quer"));
            break;
        }
        case VeXmlTokens::Flags: QCOMPARE(r.readInt(), -2147483647 - 1); break;
        case VeXmlTokens::Radius: QCOMPARE(r.readFloat(), 0.125); break;
        case VeXmlTokens::Visible: QCOMPARE(r.readBool(), true); break;
        case VeXmlTokens::Info: QCOMPARE(r.readString(), text); break;
        case VeXmlTokens::TextMarginLeft: QCOMPARE(r.readMM(), -3.5); break;
        case VeXmlTokens::GridColor: QCOMPARE(r.readColor(), QColor(1, 2, 3, 4)); break;
        case VeXmlTokens::Pos: QCOMPARE(r.readPos(), QPointF(100.5, -0.5)); break;
        case VeXmlTokens::Size: QCOMPARE(r.readSize(), QSizeF(8, 12)); break;
        case VeXmlTokens::SelectionPos: QCOMPARE(r.readPoint(), QPointF(4, 8)); break;
        case VeXmlTokens::Transform: {
            const QTransform read = r.readTransform();
            // Six significant digits for the matrix, three decimals of a millimetre for the shift.
            QVERIFY(std::fabs(read.m11() - rotation.m11()) < 1e-5);
            QVERIFY(std::fabs(read.m12() - rotation.m12()) < 1e-5);
            QVERIFY(std::fabs(read.m21() - rotation.m21()) < 1e-5);
            QVERIFY(std::fabs(read.m22() - rotation.m22()) < 1e-5);
            QCOMPARE(read.m31(), 12.5);
            QCOMPARE(read.m32(), -7.0);
            QCOMPARE(read.m33(), 1.0);
            break;
        }
        case VeXmlTokens::Data:
            // Text and picture share the data element, and only the order tells them apart. The
            // name was added to seen before the switch, so the count is 1 at the text and 2 at the
            // picture.
            if (seen.count(QStringLiteral("data")) == 1) {
                QCOMPARE(r.readCDATA(), text);
            } else {
                const QPixmap read = r.readPixmap();
                QCOMPARE(read.toImage().convertToFormat(QImage::Format_ARGB32), image);
            }
            break;
        case VeXmlTokens::Layer:
            // An integer argument picks an attribute by its place in the order written above; a
            // token argument picks it by name and takes a default as well.
            QCOMPARE(r.attributesCount(), 6);
            QCOMPARE(int(r.attributesToken(0)), int(VeXmlTokens::Current));
            QCOMPARE(r.readIntAttribute(0), 42);
            QCOMPARE(r.readFloatAttribute(1), 0.75);
            QCOMPARE(r.readBoolAttribute(2), false);
            QCOMPARE(r.readStringAttribute(3), QStringLiteral("Ebene \"1\""));
            QCOMPARE(r.readMMAttribute(4), 2.0);
            QCOMPARE(r.readColorAttribute(5), QColor(255, 255, 255, 0));
            QCOMPARE(r.readIntAttribute(VeXmlTokens::Current, 5), 42);
            QCOMPARE(r.readBoolAttribute(VeXmlTokens::Locked, true), false);
            QCOMPARE(r.readStringAttribute(VeXmlTokens::Name, QString()), QStringLiteral("Ebene \"1\""));
            // Attribute reads leave the reader on the start tag. Without the skip, the next
            // readNextToken would look for children of this element, find its end and finish the
            // loop too early.
            r.skipCurrentElement();
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unexpected element ") + r.name().toString()));
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    // The order is part of the check, and it also proves that none of the cases was missed or
    // visited twice.
    QCOMPARE(seen.join(QLatin1Char(' ')),
             QStringLiteral("recovery document flags radius visible info textMarginLeft gridColor pos size "
                            "selectionPos transform data data layer"));
}

void TestXml::cdataWithEndMarker()
{
    const QString text = QStringLiteral("a]]>b<![CDATA[c]]>]]>");
    const QString written1 = element([&](VeXmlStreamWriter &w) { w.writeCDATA(text); });
    // The marker cannot stand inside one section, so the text is split over several.
    QVERIFY2(written1.count(QStringLiteral("<![CDATA[")) > 1, qPrintable(written1));

    // The empty text and the bare marker are the edge cases. Whatever number of sections was
    // written, readCDATA must join them into one string and leave the reader behind the element.
    for (const QString &sample : { text, QString(), QStringLiteral("]]>") }) {
        Source source(document(element([&](VeXmlStreamWriter &w) { w.writeCDATA(sample); }).toUtf8()
                               + "<next i=\"1\"/>"));
        VeXmlStreamReader r(&source.buffer, QString());
        QVERIFY(r.readStartVeLIN(true));
        QVERIFY(r.readNextToken());
        QCOMPARE(int(r.token()), int(VeXmlTokens::Data));
        QCOMPARE(r.readCDATA(), sample);
        // The next sibling follows directly.
        QVERIFY(r.readNextToken());
        QCOMPARE(r.name().toString(), QStringLiteral("next"));
        QVERIFY(!r.hasError());
    }
}

void TestXml::versionRules_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");
    // One column serves two purposes: the creator version for accepted rows and the error text for
    // refused ones.
    QTest::addColumn<QString>("creatorOrError");

    QTest::newRow("current") << QByteArray("<ve-lin version=\"2.0\" creater-version=\"2.1\"/>") << true << "2.1";
    QTest::newRow("old root name") << QByteArray("<velin version=\"2.0\" creater-version=\"2.0.0\"/>") << true << "2.0.0";
    // A missing or empty creator version counts as 2.0, whatever the file version is.
    QTest::newRow("1.0 without creator") << QByteArray("<ve-lin version=\"1.0\"/>") << true << "2.0";
    QTest::newRow("empty creator") << QByteArray("<ve-lin version=\"2.0\" creater-version=\"\"/>") << true << "2.0";
    QTest::newRow("1.0 with creator") << QByteArray("<velin version=\"1.0\" creater-version=\"1.5\"/>") << true << "1.5";
    QTest::newRow("with doctype and comment")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ve-lin><!-- x --><ve-lin version=\"2.0\"/>") << true << "2.0";
    QTest::newRow("newer 3.0") << QByteArray("<ve-lin version=\"3.0\"/>") << false
                               << "Die Datei wurde mit einer neueren Version (3.0) von VE-LIN gespeichert!";
    QTest::newRow("newer 2.1") << QByteArray("<ve-lin version=\"2.1\" creater-version=\"2.1\"/>") << false
                               << "Die Datei wurde mit einer neueren Version (2.1) von VE-LIN gespeichert!";
    // A root without a version is treated as too new, with nothing between the parentheses of the
    // message.
    QTest::newRow("no version") << QByteArray("<ve-lin creater-version=\"2.1\"/>") << false
                                << "Die Datei wurde mit einer neueren Version () von VE-LIN gespeichert!";
    QTest::newRow("other root") << QByteArray("<svg version=\"2.0\"/>") << false << "Kein VE-LIN Format!";
    QTest::newRow("root in capitals") << QByteArray("<VE-LIN version=\"2.0\"/>") << false << "Kein VE-LIN Format!";
    QTest::newRow("root with a prefix")
        << QByteArray("<v:ve-lin xmlns:v=\"urn:v\" version=\"2.0\"/>") << false << "Kein VE-LIN Format!";
    // Input that is not XML gets the same answer as a foreign root, so the user sees one format
    // message and not the wording of the parser.
    QTest::newRow("empty file") << QByteArray() << false << "Kein VE-LIN Format!";
    QTest::newRow("not XML") << QByteArray("SVGF\x01\x02") << false << "Kein VE-LIN Format!";
}

void TestXml::versionRules()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);
    QFETCH(QString, creatorOrError);
    Source source(xml);
    VeXmlStreamReader r(&source.buffer, QString());
    QCOMPARE(r.readStartVeLIN(true), accepted);
    if (accepted) {
        QVERIFY(!r.hasError());
        QCOMPARE(r.creatorVersion(), creatorOrError);
        // Inside the (empty) root: no children.
        QVERIFY(!r.readNextToken());
        QVERIFY(!r.hasError());
    } else {
        QCOMPARE(r.error(), QXmlStreamReader::CustomError);
        QCOMPARE(r.errorString(), creatorOrError);
        // A refused root is reported where its start tag ends.
        if (xml.startsWith("<ve-lin") || xml.startsWith("<svg") || xml.startsWith("<VE")) {
            QCOMPARE(int(r.lineNumber()), 1);
            QCOMPARE(int(r.columnNumber()), xml.indexOf('>') + 1);
        }
        QVERIFY(!r.readNextToken());
    }
}

void TestXml::textConventions()
{
    const QByteArray xml = "<ve-lin version=\"2.0\"><textMarginLeft mm=\"0.5\"/></ve-lin>";
    {
        // The conventions are static members shared by the whole process. They are set to odd
        // values first, so a value that readStartVeLIN fails to set cannot pass by chance.
        VeItemText::sm_FileMarginLeft = 9;
        VeItemText::sm_FileMarginTop = 9;
        VeItemText::sm_FileUnit = QStringLiteral("cm");
        Source source(xml);
        VeXmlStreamReader r(&source.buffer, QString());
        // The XML is the same in this block and the next, and only the argument differs: false
        // gives a left margin of 2 and pixels, true gives no margin and points.
        QVERIFY(r.readStartVeLIN(false));
        QCOMPARE(VeItemText::sm_FileMarginLeft, 2.0);
        QCOMPARE(VeItemText::sm_FileMarginTop, 0.0);
        QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("px"));
    }
    {
        VeItemText::sm_FileMarginTop = 9;
        Source source(xml);
        VeXmlStreamReader r(&source.buffer, QString());
        QVERIFY(r.readStartVeLIN(true));
        QCOMPARE(VeItemText::sm_FileMarginLeft, 0.0);
        QCOMPARE(VeItemText::sm_FileMarginTop, 0.0);
        QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("pt"));
    }
    {
        // A refused file leaves the conventions alone.
        VeItemText::sm_FileUnit = QStringLiteral("cm");
        Source source("<ve-lin version=\"9\"/>");
        VeXmlStreamReader r(&source.buffer, QString());
        QVERIFY(!r.readStartVeLIN(false));
        QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("cm"));
    }
}

// Each case is a document whose one child is read with the named operation.
void TestXml::errors_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // The root stands on line 3; the child on line 4 ends at the column given.
    QTest::newRow("int without attribute")
        << QByteArray("<flags/>") << "readInt" << "Fehler beim Konvertieren in eine Ganzzahl!" << 4 << 8;
    QTest::newRow("int of a word")
        << QByteArray("<flags i=\"zwei\"/>") << "readInt" << "Fehler beim Konvertieren in eine Ganzzahl!" << 4 << 17;
    QTest::newRow("int with fraction")
        << QByteArray("<flags i=\"2.5\"/>") << "readInt" << "Fehler beim Konvertieren in eine Ganzzahl!" << 4 << 16;
    // With nothing to convert, the message about the index is the one left standing.
    QTest::newRow("string without attribute")
        << QByteArray("<info/>") << "readString" << "Index außerhalb des zulässigen Bereiches!" << 4 << 7;
    QTest::newRow("float of a word")
        << QByteArray("<radius f=\"x\"/>") << "readFloat" << "Fehler beim Konvertieren in eine Gleitkommazahl!" << 4 << 15;
    QTest::newRow("float with a comma")
        << QByteArray("<radius f=\"1,5\"/>") << "readFloat" << "Fehler beim Konvertieren in eine Gleitkommazahl!" << 4 << 17;
    QTest::newRow("length of a word")
        << QByteArray("<textMarginLeft mm=\"1cm\"/>") << "readMM" << "Fehler beim Konvertieren in eine Gleitkommazahl!" << 4 << 26;
    QTest::newRow("pos with one attribute")
        << QByteArray("<pos x=\"1\"/>") << "readPos" << "Fehler beim Konvertieren in eine Gleitkommazahl!" << 4 << 12;
    QTest::newRow("colour without #")
        << QByteArray("<color c=\"abcdefghi\"/>") << "readColor" << "Fehler beim Konvertieren in einen Farbwert!" << 4 << 22;
    QTest::newRow("bool attribute true")
        << QByteArray("<layer locked=\"true\"/>") << "readBoolAttribute" << "Fehler beim Konvertieren in eine Ganzzahl!" << 4 << 22;
    QTest::newRow("transform entry")
        << QByteArray("<transform m11=\"eins\"/>") << "readTransform" << "Fehler beim Konvertieren in eine Gleitkommazahl!" << 4 << 23;
    QTest::newRow("expected selectionPos")
        << QByteArray("<items/>") << "readStartToken" << "Kein VE-LIN Version 2.0 Format!" << 4 << 8;
    // The column is the end of the faulty point, not of the whole path: 8 characters for the
    // points tag, 17 for the first point and 23 for the second make 48.
    QTest::newRow("path point of type 7")
        << QByteArray("<points><point type=\"0\"/><point type=\"7\" x=\"1\"/></points>") << "readPath"
        << "Fehler in painter path!" << 4 << 48;
}

void TestXml::errors()
{
    QFETCH(QByteArray, child);
    QFETCH(QString, operation);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);

    Source source(document(child + "\n<after i=\"1\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    // readStartToken moves to the next child by itself, while the value reads expect readNextToken
    // to have done so.
    if (operation == QLatin1String("readStartToken")) {
        QVERIFY(!r.readStartToken(VeXmlTokens::SelectionPos));
    } else {
        QVERIFY(r.readNextToken());
        // The returned values are checked as well as the error. A failed number gives 0, even for
        // m11 where a missing attribute would give 1, and values read before the failure are kept:
        // the single x of 1 still arrives as 4.
        if (operation == QLatin1String("readInt"))
            QCOMPARE(r.readInt(), 0);
        else if (operation == QLatin1String("readString"))
            QCOMPARE(r.readString(), QString());
        else if (operation == QLatin1String("readFloat"))
            QCOMPARE(r.readFloat(), 0.0);
        else if (operation == QLatin1String("readMM"))
            QCOMPARE(r.readMM(), 0.0);
        else if (operation == QLatin1String("readPos"))
            QCOMPARE(r.readPos(), QPointF(4, 0));
        else if (operation == QLatin1String("readColor"))
            QCOMPARE(r.readColor(), Ve::COLOR_TRANSPARENT);
        else if (operation == QLatin1String("readBoolAttribute"))
            QCOMPARE(r.readBoolAttribute(0), false);
        else if (operation == QLatin1String("readTransform"))
            QCOMPARE(r.readTransform(), QTransform(0, 0, 0, 0, 1, 0, 0, 0, 1));
        else if (operation == QLatin1String("readPath"))
            QCOMPARE(r.readPath(false).elementCount(), 1);
    }
    // Conversion errors are raised as custom errors on the stream reader, which halts it in place;
    // that is why line and column still point at the faulty element.
    QCOMPARE(r.error(), QXmlStreamReader::CustomError);
    QCOMPARE(r.errorString(), message);
    QCOMPARE(int(r.lineNumber()), line);
    QCOMPARE(int(r.columnNumber()), column);
    // The first error ends all reading.
    QVERIFY(!r.readNextToken());
    QVERIFY(!r.readNextStartElement());
    QCOMPARE(r.errorString(), message);
}

void TestXml::startTokenKeepsEarlierError()
{
    // Clipboard data whose selection position does not read: the conversion error is what
    // the user is shown, not a format error raised by the next step.
    Source source(document("<selectionPos x=\"eins\" y=\"1\"/>\n<items/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(false));
    // Success leaves the reader on the start tag, so readPos can take its attributes directly.
    QVERIFY(r.readStartToken(VeXmlTokens::SelectionPos));
    r.readPos();
    QCOMPARE(r.errorString(), QStringLiteral("Fehler beim Konvertieren in eine Gleitkommazahl!"));
    QVERIFY(!r.readStartToken(VeXmlTokens::Items));
    QCOMPARE(r.errorString(), QStringLiteral("Fehler beim Konvertieren in eine Gleitkommazahl!"));
    QCOMPARE(int(r.lineNumber()), 4);

    // Data cut short before the expected element is still the format error.
    Source cut("<ve-lin version=\"2.0\"><selectionPos x=\"1\" y=\"1\"/>");
    VeXmlStreamReader r2(&cut.buffer, QString());
    QVERIFY(r2.readStartVeLIN(false));
    QVERIFY(r2.readStartToken(VeXmlTokens::SelectionPos));
    r2.readPos();
    QVERIFY(!r2.readStartToken(VeXmlTokens::Items));
    QCOMPARE(r2.errorString(), QStringLiteral("Kein VE-LIN Version 2.0 Format!"));
}

void TestXml::colourReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("error");
    // Two kinds of failure give different colours. A text without the leading # or not nine
    // characters long gives the transparent marker; the right shape with bad digits gives opaque
    // black. Both set the error.
    QTest::newRow("lower case") << "#80ff0000" << QColor(255, 0, 0, 128) << false;
    QTest::newRow("upper case") << "#80FF0000" << QColor(255, 0, 0, 128) << false;
    QTest::newRow("mixed") << "#0aBc12eF" << QColor(0xbc, 0x12, 0xef, 0x0a) << false;
    QTest::newRow("wrong length") << "#fff" << Ve::COLOR_TRANSPARENT << true;
    QTest::newRow("too long") << "#ff0000000" << Ve::COLOR_TRANSPARENT << true;
    QTest::newRow("no #") << "abcdefghi" << Ve::COLOR_TRANSPARENT << true;
    QTest::newRow("empty") << "" << Ve::COLOR_TRANSPARENT << true;
    QTest::newRow("bad alpha digits") << "#zz000000" << QColor(Qt::black) << true;
    QTest::newRow("bad red digits") << "#ffzz0000" << QColor(Qt::black) << true;
    // General number parsing skips a leading blank and accepts a sign, so "+f" would pass as 15.
    // These two rows demand that each place holds a real hex digit.
    QTest::newRow("blank inside") << "#ff 00000" << QColor(Qt::black) << true;
    QTest::newRow("sign inside") << "#ff+f0000" << QColor(Qt::black) << true;
}

void TestXml::colourReading()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, error);
    Source source(document("<color c=\"" + text.toUtf8() + "\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    QVERIFY(r.readNextToken());
    const QColor read = r.readColor();
    QCOMPARE(read, colour);
    QCOMPARE(r.hasError(), error);
    if (error)
        QCOMPARE(r.errorString(), QStringLiteral("Fehler beim Konvertieren in einen Farbwert!"));
}

void TestXml::attributeReads()
{
    Source source(document("<e b=\"2\" t=\"true\" z=\"0\" empty=\"\"/>\n"
                           "<layer locked=\"true\" current=\"\" visible=\"0\" name=\"\"/>\n"
                           "<layer locked=\"0\" current=\"-3\" visible=\"yes\" name=\"N\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));

    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), 0);
    QCOMPARE(int(r.attributesToken(0)), int(VeXmlTokens::B));
    QCOMPARE(int(r.attributesToken(1)), 0);
    // By position a boolean is read as an integer and anything but 0 is true, so "2" passes.
    QCOMPARE(r.readBoolAttribute(0), true);
    QCOMPARE(r.readBoolAttribute(2), false);
    QVERIFY(!r.hasError());
    // The element read takes the first attribute, whatever its name, and then consumes the
    // element; the next readNextToken therefore arrives at the first layer.
    QCOMPARE(r.readBool(), true);
    QVERIFY(!r.hasError());

    // By name: absent or empty gives the default, and only "0" is false.
    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), int(VeXmlTokens::Layer));
    QCOMPARE(r.readBoolAttribute(VeXmlTokens::Locked, false), true);
    QCOMPARE(r.readBoolAttribute(VeXmlTokens::Visible, true), false);
    QCOMPARE(r.readBoolAttribute(VeXmlTokens::Printable, true), true);
    QCOMPARE(r.readIntAttribute(VeXmlTokens::Current, 5), 5);
    QCOMPARE(r.readIntAttribute(VeXmlTokens::Options, 5), 5);
    QCOMPARE(r.readStringAttribute(VeXmlTokens::Name, QStringLiteral("dflt")), QStringLiteral("dflt"));
    QCOMPARE(r.readStringAttribute(VeXmlTokens::Info, QStringLiteral("dflt")), QStringLiteral("dflt"));
    QVERIFY(!r.hasError());
    // Reads by name do not consume the element, so it has to be skipped before the next sibling
    // can be reached.
    r.skipCurrentElement();

    QVERIFY(r.readNextToken());
    QCOMPARE(r.readBoolAttribute(VeXmlTokens::Locked, true), false);
    QCOMPARE(r.readBoolAttribute(VeXmlTokens::Visible, false), true);
    QCOMPARE(r.readIntAttribute(VeXmlTokens::Current, 5), -3);
    QCOMPARE(r.readStringAttribute(VeXmlTokens::Name, QString()), QStringLiteral("N"));
    QVERIFY(!r.hasError());
    // "yes" by position is not an integer.
    QCOMPARE(r.readBoolAttribute(2), false);
    QCOMPARE(r.errorString(), QStringLiteral("Fehler beim Konvertieren in eine Ganzzahl!"));

    // A second error replaces the first: the index error, then the integer error.
    Source second(document("<flags/>"));
    VeXmlStreamReader r2(&second.buffer, QString());
    QVERIFY(r2.readStartVeLIN(true));
    QVERIFY(r2.readNextToken());
    QCOMPARE(r2.value(0).toString(), QString());
    QCOMPARE(r2.errorString(), QStringLiteral("Index außerhalb des zulässigen Bereiches!"));
    QCOMPARE(r2.toInt(QStringRef()), 0);
    QCOMPARE(r2.errorString(), QStringLiteral("Fehler beim Konvertieren in eine Ganzzahl!"));
}

void TestXml::coordinatesBounded()
{
    // Out of range values are clamped without an error, each axis on its own and with its sign
    // kept. The x of 3e4 mm would be 120000 units and is cut, while the y of 1 next to it becomes
    // 4 as usual.
    Source source(document("<pos x=\"-1e19\" y=\"1e19\"/><size w=\"1e30\" h=\"-1e30\"/><point x=\"3e4\" y=\"1\"/>"
                           "<transform m31=\"-1e19\" m32=\"1e19\" m11=\"2\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    QVERIFY(r.readNextToken());
    QCOMPARE(r.readPos(), QPointF(-Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF));
    QVERIFY(r.readNextToken());
    QCOMPARE(r.readSize(), QSizeF(Ve::ITEM_SIZE_INF, -Ve::ITEM_SIZE_INF));
    QVERIFY(r.readNextToken());
    QCOMPARE(r.readPoint(), QPointF(Ve::ITEM_SIZE_INF, 4));
    QVERIFY(r.readNextToken());
    // Only the shift is bounded; m11 keeps its 2, and the entries that are absent come from the
    // identity.
    QCOMPARE(r.readTransform(), QTransform(2, 0, 0, 0, 1, 0, -Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF, 1));
    QVERIFY(r.errorString().isEmpty());
}

void TestXml::positionReads()
{
    Source source(document("<pos x=\"1\" y=\"1\"/>\n"
                           "<pos y=\"1\" x=\"2\"/>\n"
                           "<size h=\"3\" w=\"4\" extra=\"x\"><child/></size>\n"
                           "<textMarginLeft i=\"7\"/>\n"
                           "<selectionPos x=\"1\" y=\"1\"/>\n"
                           "<transform/>\n"
                           "<transform m32=\"2\" bogus=\"x\" m11=\"3\"/>\n"
                           "<recovery fileTime=\"2020-02-03T04:05:06\" other=\"1\"/>\n"
                           "<recovery/>\n"
                           "<document template=\"T\"/>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(true));
    QCOMPARE(r.posOffset(), QPointF());
    // The offset is added after the conversion to units: 1,1 becomes 4,4 and then 2,4. It applies
    // to readPos only, as the readPoint check further down shows.
    r.setPosOffset(QPointF(-2, 0));

    QVERIFY(r.readNextToken());
    QCOMPARE(r.readPos(), QPointF(2, 4));
    QVERIFY(r.readNextToken());
    // By position, not by name.
    QCOMPARE(r.readPos(), QPointF(2, 8));
    r.setPosOffset(QPointF());
    QVERIFY(r.readNextToken());
    // The first attribute is the width even though it is called h, giving 3 * 4 = 12 and 4 * 4 =
    // 16. The extra attribute and the child element are passed over.
    QCOMPARE(r.readSize(), QSizeF(12, 16));
    QVERIFY(r.readNextToken());
    // The attribute is named i, not mm, and still counts, because only its place matters.
    QCOMPARE(r.readMM(), 28.0);
    QVERIFY(r.readNextToken());
    r.setPosOffset(QPointF(-2, 0));
    // The offset is set again here to show that readPoint leaves it out: the result is 4,4 and not
    // 2,4.
    QCOMPARE(r.readPoint(), QPointF(4, 4));
    r.setPosOffset(QPointF());
    QVERIFY(r.readNextToken());
    QCOMPARE(r.readTransform(), QTransform());
    QVERIFY(r.readNextToken());
    // Transform entries are found by name, unlike positions and sizes, so their order and the
    // unknown attribute do no harm. The m32 of 2 mm becomes 8.
    QCOMPARE(r.readTransform(), QTransform(3, 0, 0, 0, 1, 0, 0, 8, 1));

    QVERIFY(r.readNextToken());
    QString name = QStringLiteral("kept");
    QDateTime time;
    // readRecovery changes only what the element carries. The name has no attribute here and
    // stays, and the empty element after it changes neither argument.
    r.readRecovery(name, time);
    QCOMPARE(name, QStringLiteral("kept"));
    QCOMPARE(time, QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6)));
    QVERIFY(r.readNextToken());
    r.readRecovery(name, time);
    QCOMPARE(name, QStringLiteral("kept"));
    QCOMPARE(time, QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6)));

    QVERIFY(r.readNextToken());
    int version = 5;
    QString templ;
    r.readDocInfo(version, templ);
    // readDocInfo works the other way round: a missing version resets the argument to 0 and does
    // not keep the 5.
    QCOMPARE(version, 0);
    QCOMPARE(templ, QStringLiteral("T"));

    QVERIFY(!r.readNextToken());
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
}

void TestXml::charactersXmlCannotCarry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    // One replacement character stands in for each code unit that XML forbids, so the length in
    // code units stays the same.
    const QString bad(QChar(QChar::ReplacementCharacter));
    QTest::newRow("clean") << QStringLiteral("Kühler \t 1\n2") << QStringLiteral("Kühler \t 1\n2");
    // The four UTF-8 bytes are one character that QString stores as two surrogates. They belong
    // together and must pass unchanged, while a half on its own in the rows below is replaced.
    QTest::newRow("pair kept") << QString::fromUtf8("Ventil \xf0\x9f\x94\xa7") << QString::fromUtf8("Ventil \xf0\x9f\x94\xa7");
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xdb6a) + QStringLiteral("b")) << (QStringLiteral("a") + bad + QStringLiteral("b"));
    QTest::newRow("lone low surrogate") << (QChar(0xdc00) + QStringLiteral("b")) << (bad + QStringLiteral("b"));
    QTest::newRow("high at the end") << (QStringLiteral("a") + QChar(0xd800)) << (QStringLiteral("a") + bad);
    QTest::newRow("control characters") << (QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x1f)) << (QStringLiteral("a") + bad + QStringLiteral("b") + bad);
    QTest::newRow("non-characters") << (QChar(0xfffe) + QString(QChar(0xffff))) << (bad + bad);
}

// A text read from a file in another encoding may hold characters that XML cannot carry:
// the saved drawing must still read back.
void TestXml::charactersXmlCannotCarry()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    const QByteArray bytes = written([&](VeXmlStreamWriter &w) {
        w.writeStartVeLIN();
        w.writeStartElement(QStringLiteral("t"));
        w.writeStringAttribute(VeXmlTokens::Info, text);
        w.writeCDATA(text);
        w.writeEndElement();
        w.writeEndVeLIN();
    });
    // Qt's own reader is used here, so the check shows that the bytes are well-formed XML and not
    // just that the project's reader accepts them.
    QXmlStreamReader reader(bytes);
    QString attribute;
    QString data;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            attribute = reader.attributes().value(xmlTokens.nameOf(VeXmlTokens::Info)).toString();
        // None of the sample texts holds the CDATA end marker, so there is a single section and
        // the last assignment has the whole text.
        if (reader.isCDATA())
            data = reader.text().toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(attribute, readBack);
    QCOMPARE(data, readBack);
}

void TestXml::unknownAndEmpty()
{
    Source source(document("<foo a=\"1\"><pos x=\"1\" y=\"2\"/></foo>\n"
                           "<v:pos xmlns:v=\"urn:v\" v:x=\"1\"/>\n"
                           "<data/>\n"
                           "<data>\n</data>\n"
                           "<selectionPos x=\"1\" y=\"2\"/>\n"
                           "<items><group/></items>"));
    VeXmlStreamReader r(&source.buffer, QString());
    QVERIFY(r.readStartVeLIN(false));
    QCOMPARE(int(r.token()), 0);

    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), 0);
    // An unknown element must be skipped with its contents. Otherwise the pos inside it would be
    // delivered as if it were the next child.
    r.skipCurrentElement();
    // Names match as written, prefix included.
    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), 0);
    QCOMPARE(int(r.attributesToken(0)), 0);
    QCOMPARE(r.readIntAttribute(VeXmlTokens::X, 5), 5);
    r.skipCurrentElement();

    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), int(VeXmlTokens::Data));
    // An element without content gives a null picture and no error, so an absent image does not
    // spoil the drawing.
    QVERIFY(r.readPixmap().isNull());
    QVERIFY(!r.hasError());
    // White space alone is no picture either (Base64 that is no picture is a reading error).
    QVERIFY(r.readNextToken());
    QVERIFY(r.readPixmap().isNull());
    QVERIFY(!r.hasError());

    // Clipboard data: selectionPos, then items.
    QVERIFY(r.readStartToken(VeXmlTokens::SelectionPos));
    // token() follows readNextToken alone. readStartToken has moved on to selectionPos, yet the
    // value is still that of the last data element.
    QCOMPARE(int(r.token()), int(VeXmlTokens::Data));
    QCOMPARE(r.readPos(), QPointF(4, 8));
    QVERIFY(r.readStartToken(VeXmlTokens::Items));
    QVERIFY(r.readNextToken());
    QCOMPARE(int(r.token()), int(VeXmlTokens::Group));
    r.skipCurrentElement();
    // The first false is the end of items, the second the end of the root. The token of the last
    // child remains in place through both.
    QVERIFY(!r.readNextToken());
    QCOMPARE(int(r.token()), int(VeXmlTokens::Group));
    QVERIFY(!r.readNextToken());
    // Past the root nothing follows; asking for it is the format error.
    QVERIFY(!r.readStartToken(VeXmlTokens::Items));
    QCOMPARE(r.errorString(), QStringLiteral("Kein VE-LIN Version 2.0 Format!"));
}

namespace {

// Walks whatever it finds with the value reads a persistent class would use.
void walk(VeXmlStreamReader &r, int depth)
{
    while (r.readNextToken()) {
        switch (r.token()) {
        case VeXmlTokens::Pos: r.readPos(); break;
        case VeXmlTokens::Size: r.readSize(); break;
        case VeXmlTokens::Transform: r.readTransform(); break;
        case VeXmlTokens::Points: r.readPath(true); break;
        case VeXmlTokens::Recovery: {
            QString name;
            QDateTime time;
            r.readRecovery(name, time);
            break;
        }
        case VeXmlTokens::Document: {
            // No start value is needed, because readDocInfo assigns the version even when the
            // attribute is missing.
            int version;
            QString templ;
            r.readDocInfo(version, templ);
            break;
        }
        case VeXmlTokens::Data:
            // The depth decides how a data element is read, so both ways of reading it can meet
            // the damaged bytes.
            if (depth % 2)
                r.readCDATA();
            else
                r.readPixmap();
            break;
        case VeXmlTokens::Color: r.readColor(); break;
        case VeXmlTokens::Info: r.readString(); break;
        case VeXmlTokens::TextMarginLeft: r.readMM(); break;
        default:
            for (int i = 0; i < r.attributesCount(); ++i)
                r.readColorAttribute(i);
            walk(r, depth + 1);
            break;
        }
    }
}

}

void TestXml::damagedInput()
{
    VePainterPath path(false);
    path.moveTo(QPointF(1, 2));
    path.cubicTo(QPointF(3, 4), QPointF(5, 6), QPointF(7, 8), 1);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // writeSmallDocument closes the root itself, so its end tag is cut off, a second writer adds
    // an element with a path, CDATA and a picture, and the tag is put back. This gives one
    // document that touches more of the reads in walk.
    const QByteArray good = written([&](VeXmlStreamWriter &w) {
        writeSmallDocument(w);
    }).replace("</ve-lin>", "") + written([&](VeXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("x"));
        w.writePath(path);
        w.writeCDATA(QStringLiteral("a]]>b"));
        w.writePixmap(QPixmap::fromImage(image));
        w.writeEndElement();
    }) + "</ve-lin>";

    // Cut the data short anywhere and overwrite single bytes; the reader must end every
    // loop and report an error or a clean end, never crash.
    QRandomGenerator random(4711);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        // Even rounds keep a prefix of 0 to size - 1 bytes, so the empty input is possible and the
        // undamaged one is not.
        if (round % 2 == 0) {
            bytes.truncate(random.bounded(bytes.size()));
        } else {
            // The literal has 14 characters, and its terminating zero is the fifteenth, so a zero
            // byte can be drawn too. The others are mostly characters with a meaning in XML or in
            // numbers. Three draws may hit the same place.
            for (int n = 0; n < 3; ++n)
                bytes[random.bounded(bytes.size())] = "<>\"/=#-.0a]&\x01\xff"[random.bounded(15)];
        }
        Source source(bytes);
        VeXmlStreamReader r(&source.buffer, QString());
        // When the root is refused, the reader already carries an error and the check below holds
        // without a walk.
        if (r.readStartVeLIN(round % 3 == 0))
            walk(r, 0);
        // Either the reading stopped at an error or it came to the end of the root.
        QVERIFY2(r.hasError() || (r.isEndElement() && r.qualifiedName() == QLatin1String("ve-lin")),
                 bytes.constData());
    }
}

// QPixmap needs a GUI application object, which this macro creates before it runs the tests. The
// moc output is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestXml)
#include "tst_xml.moc"
