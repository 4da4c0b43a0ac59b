/*
 * Checks the palette table Ve::DEFAULT_COLORS, the two reserved marker colours and the helpers
 * that turn colours into brushes, greys and back. initTestCase() notes whether the table is still
 * empty and then fills it; the tests after it read that same global table, so a test that refills
 * it has to leave the German names behind. Slots ending in _data supply the rows that the slot of
 * the same name runs through one by one. Expected colours and positions are written out as
 * numbers, so a changed or moved palette entry has to be changed here as well.
 */
#include <QtTest>

#include <QSet>
#include <QTranslator>

#include <iterator>

#include "TestEnvironment.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"

namespace {

// Answers every text of the context "QObject" with a marked copy, so that the test sees
// which context the palette asks in.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself as empty. This one makes up its answers
    // in code, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    // The prefix "EN:" makes a translated name differ from its source text, for example
    // "EN:Schwarz" for "Schwarz". A name looked up in another context comes back without the
    // prefix and fails the comparison.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The context arrives as a plain C string, so its characters are compared, not its
        // address.
        if (qstrcmp(context, "QObject") == 0)
            return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
        // A null string tells Qt that this translator has no answer, and the lookup falls back to
        // the source text.
        return QString();
    }
};

QColor rgba(int r, int g, int b, int a = 255)
{
    return QColor(r, g, b, a);
}

} // namespace

// Lets the brush style travel through a QVariant, which addColumn() and QFETCH need for the column
// "style". The macro has to stand outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(Qt::BrushStyle)

class TestColors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void paletteBeforeInit();
    void paletteTable();
    void paletteNamesTranslated();
    void specialColours();
    void makeColor();
    void isValidColor_data();
    void isValidColor();
    void isTransparentColor_data();
    void isTransparentColor();
    void toVeColor();
    void colorFromBrush();
    void brushFromColor_data();
    void brushFromColor();
    void defaultColorFromLightness_data();
    void defaultColorFromLightness();
    void toGreyColor();

private:
    // Keeps what initTestCase() saw before it filled the table. By the time a test slot runs, the
    // empty state can no longer be observed.
    bool m_untouchedAtStart = false;
};

// The look at the table has to come before Ve::initDefaultColors(). Swapping the two would make
// paletteBeforeInit() fail, as the entries would already have colours and names.
void TestColors::initTestCase()
{
    TestEnvironment::init();
    m_untouchedAtStart = true;
    // One entry with a valid colour or a non-empty name is enough to clear the flag.
    for (const Ve::VeColorName &entry : Ve::DEFAULT_COLORS)
        if (entry.color.isValid() || !entry.name.isEmpty())
            m_untouchedAtStart = false;
    Ve::initDefaultColors();
}

// Judges the state recorded by initTestCase() and checks that a default-constructed entry looks
// the same: an invalid colour and no name.
void TestColors::paletteBeforeInit()
{
    QVERIFY(m_untouchedAtStart);
    const Ve::VeColorName empty;
    QVERIFY(!empty.color.isValid());
    QVERIFY(empty.name.isEmpty());
}

// First come the rules that hold for each entry, then samples at fixed indices. The samples pin
// the order of the table, which matters because other code addresses entries by index, as
// defaultColorFromLightness_data() does here.
void TestColors::paletteTable()
{
    QCOMPARE(int(std::size(Ve::DEFAULT_COLORS)), 92);

    // Collects the names so that duplicates show: two entries with the same name would leave fewer
    // than 92 in the set.
    QSet<QString> names;
    for (int i = 0; i < 92; ++i) {
        const Ve::VeColorName &entry = Ve::DEFAULT_COLORS[i];
        // The message carries the index, since the failing line alone would not tell which entry
        // is meant.
        QVERIFY2(entry.color.isValid(), qPrintable(QString::number(i)));
        QCOMPARE(entry.color.alpha(), 255);
        QVERIFY2(!entry.name.isEmpty(), qPrintable(QString::number(i)));
        names.insert(entry.name);
        // The palette never contains one of the reserved markers.
        QVERIFY(Ve::isValidColor(entry.color));
        QVERIFY(!Ve::isTransparentColor(entry.color));
    }
    QCOMPARE(names.size(), 92);

    // The toolkit's global colours come first, the dark ones under their own names.
    QCOMPARE(Ve::DEFAULT_COLORS[0].color, QColor(Qt::black));
    QCOMPARE(Ve::DEFAULT_COLORS[0].name, QStringLiteral("Schwarz"));
    QCOMPARE(Ve::DEFAULT_COLORS[1].name, QStringLiteral("Weiß"));
    QCOMPARE(Ve::DEFAULT_COLORS[9].color, rgba(160, 160, 164));
    QCOMPARE(Ve::DEFAULT_COLORS[14].color, QColor(Qt::darkCyan));
    QCOMPARE(Ve::DEFAULT_COLORS[14].name, QStringLiteral("Zyan"));
    QCOMPARE(Ve::DEFAULT_COLORS[15].name, QStringLiteral("Lila"));
    QCOMPARE(Ve::DEFAULT_COLORS[16].color, rgba(128, 128, 0));
    QCOMPARE(Ve::DEFAULT_COLORS[16].name, QStringLiteral("Braun"));

    // The grey run the grey picker offers after black.
    QCOMPARE(Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYFIRST].color, rgba(31, 31, 31));
    QCOMPARE(Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYFIRST].name, QStringLiteral("Grau 90%"));
    // Starts at the second grey, because each one is compared with its predecessor, and stops
    // before COLOR_IDX_GREYLAST, whose colour (230, 230, 255) has unequal channels. Within the run
    // red, green and blue agree and rise strictly, so equal neighbours fail too.
    for (int i = Ve::COLOR_IDX_GREYFIRST + 1; i < Ve::COLOR_IDX_GREYLAST; ++i) {
        const QColor c = Ve::DEFAULT_COLORS[i].color;
        QVERIFY(c.red() == c.green() && c.green() == c.blue());
        QVERIFY(c.red() > Ve::DEFAULT_COLORS[i - 1].color.red());
    }
    // The name has two spaces before the 5, which keeps it as long as "Grau 90%".
    QCOMPARE(Ve::DEFAULT_COLORS[26].name, QStringLiteral("Grau  5%"));
    QCOMPARE(Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYLAST].color, rgba(230, 230, 255));
    QCOMPARE(Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYLAST].name, QStringLiteral("Blaugrau"));

    // Entries with a red of 2, not 0.
    for (int i : {48, 49, 50, 52, 53, 58, 59, 64, 91})
        QCOMPARE(Ve::DEFAULT_COLORS[i].color.red(), 2);
    QCOMPARE(Ve::DEFAULT_COLORS[28].color, rgba(255, 51, 102));
    QCOMPARE(Ve::DEFAULT_COLORS[43].color, rgba(94, 17, 166));
    QCOMPARE(Ve::DEFAULT_COLORS[60].name, QStringLiteral("Grün 1"));
    QCOMPARE(Ve::DEFAULT_COLORS[60].color, rgba(53, 94, 74));
    QCOMPARE(Ve::DEFAULT_COLORS[86].name, QStringLiteral("Blassgrün"));
    QCOMPARE(Ve::DEFAULT_COLORS[86].color, rgba(204, 255, 255));
    QCOMPARE(Ve::DEFAULT_COLORS[89].color, rgba(255, 128, 128));
    QCOMPARE(Ve::DEFAULT_COLORS[91].color, rgba(2, 102, 204));
    QCOMPARE(Ve::DEFAULT_COLORS[91].name, QStringLiteral("Seeblau"));
}

// Fills the table a second time with the translator installed and a third time without it. The
// results are copied out in between and compared at the end, so that a failing comparison cannot
// leave the marked names in the table for later tests.
void TestColors::paletteNamesTranslated()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Ve::initDefaultColors();
    // The translator is a local object, so it is taken out again before the function ends.
    QCoreApplication::removeTranslator(&translator);
    const QString black = Ve::DEFAULT_COLORS[0].name;
    const QString sea = Ve::DEFAULT_COLORS[91].name;
    const QString white = Ve::DEFAULT_COLORS[1].name;
    // The colour is kept as well, to show that translation changes the name and leaves the colour
    // alone.
    const QColor seaColor = Ve::DEFAULT_COLORS[91].color;
    // Filling again in German gives the same values once more.
    Ve::initDefaultColors();

    QCOMPARE(black, QStringLiteral("EN:Schwarz"));
    QCOMPARE(white, QStringLiteral("EN:Weiß"));
    QCOMPARE(sea, QStringLiteral("EN:Seeblau"));
    QCOMPARE(seaColor, rgba(2, 102, 204));
    QCOMPARE(Ve::DEFAULT_COLORS[0].name, QStringLiteral("Schwarz"));
}

void TestColors::specialColours()
{
    QCOMPARE(Ve::COLOR_UNDEF, rgba(1, 0, 0));
    QCOMPARE(Ve::COLOR_TRANSPARENT, rgba(2, 0, 0));
    QCOMPARE(Ve::COLOR_VIEWBACKGROUND, rgba(201, 211, 226));
    QCOMPARE(Ve::COLOR_VIEWSHADOW, rgba(121, 127, 136));
    QCOMPARE(Ve::COLOR_UNDEF.alpha(), 255);
    // QColor's comparison takes the colour model into account, so the same red in HSV is unequal
    // to the RGB constant.
    QVERIFY(Ve::COLOR_TRANSPARENT != QColor(Ve::COLOR_TRANSPARENT).toHsv()); // an rgb colour
}

// The number holds red, green and blue from high to low byte: 0x336699 gives 0x33 = 51, 0x66 = 102
// and 0x99 = 153. Alpha is a separate argument from 0 to 255.
void TestColors::makeColor()
{
    const QColor c = Ve::makeColor(0x336699, 128);
    QCOMPARE(c, rgba(51, 102, 153, 128));
    // Bits above the 24 colour bits are ignored.
    QCOMPARE(Ve::makeColor(0xFF123456u, 255), rgba(0x12, 0x34, 0x56));
    // Has to be announced before the call that warns. Each announcement covers one message, hence
    // the repetition, and the test fails if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QColor::setRgb"));
    QVERIFY(!Ve::makeColor(0x336699, 256).isValid());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QColor::setRgb"));
    QVERIFY(!Ve::makeColor(0x336699, -1).isValid());
}

void TestColors::isValidColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("valid");

    QTest::newRow("invalid") << QColor() << false;
    QTest::newRow("undefined marker") << rgba(1, 0, 0) << false;
    // This row and the next show that alpha plays no part in recognising the marker.
    QTest::newRow("undefined marker, alpha 0") << rgba(1, 0, 0, 0) << false;
    QTest::newRow("undefined marker, alpha 77") << rgba(1, 0, 0, 77) << false;
    // Converted to HSV the marker is no longer equal to the constant under QColor's own
    // comparison, yet it must still be recognised.
    QTest::newRow("undefined marker as HSV") << rgba(1, 0, 0).toHsv() << false;
    QTest::newRow("almost the marker") << rgba(1, 0, 1) << true;
    QTest::newRow("transparent marker") << rgba(2, 0, 0) << true;
    QTest::newRow("black") << QColor(Qt::black) << true;
}

void TestColors::isValidColor()
{
    QFETCH(QColor, color);
    QFETCH(bool, valid);
    QCOMPARE(Ve::isValidColor(color), valid);
}

void TestColors::isTransparentColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("transparent");

    QTest::newRow("marker") << rgba(2, 0, 0) << true;
    QTest::newRow("marker, alpha 0") << rgba(2, 0, 0, 0) << true;
    // Qt::transparent is black with alpha 0, that is (0, 0, 0, 0), and so differs from the marker
    // with red 2.
    QTest::newRow("toolkit transparent") << QColor(Qt::transparent) << false;
    QTest::newRow("undefined marker") << rgba(1, 0, 0) << false;
    QTest::newRow("invalid") << QColor() << false;
}

void TestColors::isTransparentColor()
{
    QFETCH(QColor, color);
    QFETCH(bool, transparent);
    QCOMPARE(Ve::isTransparentColor(color), transparent);
}

// Qt's transparent is exchanged for the palette's marker and other colours pass through. An alpha
// of 0 alone is not enough: (10, 20, 30, 0) stays as it is.
void TestColors::toVeColor()
{
    QCOMPARE(Ve::toVeColor(QColor(Qt::transparent)), Ve::COLOR_TRANSPARENT);
    QCOMPARE(Ve::toVeColor(QColor(Qt::black)), QColor(Qt::black));
    // Only the toolkit's transparent as such: other colour models pass unchanged.
    const QColor hsvTransparent = QColor(Qt::transparent).toHsv();
    QCOMPARE(Ve::toVeColor(hsvTransparent), hsvTransparent);
    QVERIFY(Ve::toVeColor(hsvTransparent) != Ve::COLOR_TRANSPARENT);
    QCOMPARE(Ve::toVeColor(rgba(10, 20, 30, 0)), rgba(10, 20, 30, 0));
}

// A default QBrush has the style NoBrush and the colour black. The second argument decides which
// of the two counts: with true the result is the transparent marker, with false the brush's
// colour.
void TestColors::colorFromBrush()
{
    QCOMPARE(Ve::colorFromBrush(QBrush(), true), Ve::COLOR_TRANSPARENT);
    QCOMPARE(Ve::colorFromBrush(QBrush(), false), QColor(Qt::black));
    QCOMPARE(Ve::colorFromBrush(QBrush(rgba(10, 20, 30, 40)), true), rgba(10, 20, 30, 40));
    QCOMPARE(Ve::colorFromBrush(QBrush(Qt::red, Qt::Dense4Pattern), false), QColor(Qt::red));
    // A NoBrush with a colour still stands for no colour.
    QCOMPARE(Ve::colorFromBrush(QBrush(Qt::blue, Qt::NoBrush), true), Ve::COLOR_TRANSPARENT);
}

// The marker becomes NoBrush whatever its alpha. Qt::transparent is not the marker, so it gives a
// solid brush with an invisible colour.
void TestColors::brushFromColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<Qt::BrushStyle>("style");

    QTest::newRow("transparent marker, half alpha") << rgba(2, 0, 0, 128) << Qt::NoBrush;
    QTest::newRow("transparent marker") << Ve::COLOR_TRANSPARENT << Qt::NoBrush;
    QTest::newRow("half-transparent red") << rgba(255, 0, 0, 128) << Qt::SolidPattern;
    QTest::newRow("toolkit transparent") << QColor(Qt::transparent) << Qt::SolidPattern;
}

void TestColors::brushFromColor()
{
    QFETCH(QColor, color);
    QFETCH(Qt::BrushStyle, style);
    const QBrush brush = Ve::brushFromColor(color);
    QCOMPARE(brush.style(), style);
    // The colour is compared for solid brushes only, because a NoBrush row says nothing about the
    // colour it carries.
    if (style == Qt::SolidPattern)
        QCOMPARE(brush.color(), color);
}

// The second column is an index into the palette, not a colour. Values outside the run, such as
// -50, end at the nearest entry, here black at index 0.
void TestColors::defaultColorFromLightness_data()
{
    QTest::addColumn<int>("lightness");
    QTest::addColumn<int>("index");

    QTest::newRow("128, first of two") << 128 << 8;
    QTest::newRow("127") << 127 << 21;
    QTest::newRow("160, bluish grey") << 160 << 9;
    QTest::newRow("200") << 200 << 24;
    QTest::newRow("245") << 245 << 26;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("255") << 255 << 1;
    QTest::newRow("below range") << -50 << 0;
    // The largest and smallest channels of Blaugrau, 255 and 230, average 242.5, so by lightness
    // alone it would be a very close match for 242. The row expects index 26, a true grey.
    QTest::newRow("242, Blaugrau is no grey") << 242 << 26;
}

void TestColors::defaultColorFromLightness()
{
    QFETCH(int, lightness);
    QFETCH(int, index);
    QCOMPARE(Ve::defaultColorFromLightness(lightness), Ve::DEFAULT_COLORS[index].color);
}

// The weights 11, 16 and 5 add up to 32, which the shift by 5 divides out again. Red gives (11 *
// 255) >> 5 = 87 and is lifted to the lower bound 140; white gives 255 and is cut to the upper
// bound 220.
void TestColors::toGreyColor()
{
    QCOMPARE(Ve::toGreyColor(QColor(Qt::red), 140, 220), rgba(140, 140, 140));
    QCOMPARE(Ve::toGreyColor(QColor(Qt::white), 140, 220), rgba(220, 220, 220));
    // Within the bounds the weighted brightness: (11*0 + 16*200 + 5*100) >> 5 = 115.
    QCOMPARE(Ve::toGreyColor(rgba(0, 200, 100, 33), 0, 255), rgba(115, 115, 115, 33));
    // Alpha is kept.
    QCOMPARE(Ve::toGreyColor(rgba(255, 255, 255, 0), 140, 220).alpha(), 0);
}

QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
