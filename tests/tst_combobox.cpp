/*
 * Checks the combo box class VeComboBox, its row delegate, its shared style and the static helpers
 * that also work on a plain QComboBox. Lookup tests compare row numbers and stored values, while
 * the painting tests render a face or a list row into an image and count pixels of a known colour.
 * The boxes share one style object, which sharedStyle() tears down and has built again, so a new
 * test should not hold on to a style pointer across cleanup_ComboBox().
 */
#include "PickerProbes.h"
#include "TestEnvironment.h"
#include "controls/VeComboBox.h"
#include "controls/VeComboBoxDelegate.h"
#include "controls/VeComboBoxStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOption>
#include <QtTest>

namespace {

using PickerProbes::face;

// A picker whose undefined face shows a marker picture and text.
class UndefBox : public VeComboBox
{
public:
    UndefBox(QSize iconSize, const QString &text, bool iconOnly, bool arrow)
        : VeComboBox(nullptr, iconSize, text, iconOnly, arrow)
    {
    }
    QString undefText() const override { return QStringLiteral("XXXXXXXX"); }
    // A plain red area of the icon size, which isRed() finds again in the rendered face. No row of
    // undefinedFace() uses red, so red there means the undefined state.
    QPixmap undefPixmap() const override
    {
        QPixmap pixmap(iconSize());
        pixmap.fill(Qt::red);
        return pixmap;
    }
};

// Exposes the option from which the face is painted.
class FaceBox : public VeComboBox
{
public:
    FaceBox(QSize iconSize, const QString &text, bool arrow) : VeComboBox(nullptr, iconSize, text, false, arrow) {}
    // initStyleOption() is protected, so a subclass has to fill the option. sharedStyle() uses the
    // result to work out the key under which the style keeps the painted panel.
    QStyleOptionComboBox faceOption() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.subControls &= ~QStyle::SC_ComboBoxArrow;
        return option;
    }
};

QPixmap filled(QSize size, QColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Each value is stored as the row's user data and also shown as its text. A QComboBox makes the
// first row added to it current, so after this call the box stands on row 0, not on -1.
void addRows(QComboBox &box, const QList<int> &values)
{
    for (int value : values)
        box.addItem(QString::number(value), value);
}


// Without an area the whole image is searched. The bounds are inclusive because QRect::bottom()
// and right() name the last row and column inside the rectangle.
int countPixels(const QImage &image, const std::function<bool(QColor)> &test, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// A range instead of an exact match, so slightly blended red still counts. The grey (140, 140,
// 140) of a disabled face falls outside it, as its red is not above 200.
bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Renders one row of a box's list as the view would.
QImage paintRow(QComboBox &box, int row, bool selected)
{
    // Gives the list a fixed size although it is not shown, since the image below takes its width
    // from the viewport.
    box.view()->resize(200, 200);
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    const QModelIndex index = box.model()->index(row, 0);
    // The height comes from the delegate's own size hint, so a separator row yields an image only
    // 3 pixels high.
    option.rect = QRect(QPoint(0, 0), box.itemDelegate()->sizeHint(option, index));
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    // As wide as the viewport, not as the size hint: separatorRow() looks at the last column, far
    // to the right of the hinted 32 pixels. The white fill sets a known background.
    QImage image(box.view()->viewport()->width(), option.rect.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    box.itemDelegate()->paint(&painter, option, index);
    return image;
}

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookups_data();
    void lookups();
    void lookupsOnEmptyAndMissingRows();
    void userChoiceOnly();
    void iconSizeAndListWidth();
    void heights_data();
    void heights();
    void rowSizes();
    void separatorRow();
    void undefinedFace();
    void disabledFace();
    void arrowHead();
    void sharedStyle();
    void uniqueNameDigits();
};

void TestComboBox::initTestCase()
{
    TestEnvironment::init();
}

// For each list and sought value the rows name the index that an exact search and a nearest search
// should return; -1 stands for no exact match.
void TestComboBox::lookups_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("nearest");

    QTest::newRow("equal") << QList<int>{10, 20, 30} << 20 << 1 << 1;
    // Both rows are 5 away from 15, so the earlier one wins.
    QTest::newRow("between, first of equally near") << QList<int>{10, 20} << 15 << -1 << 0;
    QTest::newRow("above all") << QList<int>{10, 20} << 25 << -1 << 1;
    QTest::newRow("first equal row wins") << QList<int>{5, 7, 7} << 7 << 1 << 1;
    // The distances from 10 are 1, 2 and 0. The search must not stop at the 9 because the next row
    // is farther away.
    QTest::newRow("equal row after a nearer-looking one") << QList<int>{9, 12, 10} << 10 << 2 << 2;
    // The distance between INT_MIN and INT_MAX - 1 is 4294967294, too large for an int. Wrapped
    // around it would look tiny and row 0 would win over row 1, which is 1 away.
    QTest::newRow("far values do not overflow") << QList<int>{INT_MIN, INT_MAX} << INT_MAX - 1 << -1 << 1;
}

// The exact search runs first and on a miss has to clear the current row; the nearest search then
// has to find its row from that state. Both report the index they set.
void TestComboBox::lookups()
{
    QFETCH(QList<int>, values);
    QFETCH(int, value);
    QFETCH(int, exact);
    QFETCH(int, nearest);

    QComboBox box;
    addRows(box, values);
    QCOMPARE(VeComboBox::setData(&box, value), exact);
    QCOMPARE(box.currentIndex(), exact);
    QCOMPARE(VeComboBox::setNearestData(&box, value), nearest);
    QCOMPARE(box.currentIndex(), nearest);
    // The fallback -5 occurs in none of the lists, so getting it back would mean that the current
    // row was not read.
    QCOMPARE(VeComboBox::data(&box, -5), values.at(nearest));
}

// On an empty box setNearestData() returns 0 although no row can become current, so its result
// alone does not prove that a row exists. data() hands back the caller's fallback in that case.
void TestComboBox::lookupsOnEmptyAndMissingRows()
{
    QComboBox box;
    QCOMPARE(VeComboBox::setNearestData(&box, 7), 0);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(VeComboBox::data(&box, 42), 42);

    addRows(box, {3, 4});
    box.addItem(QStringLiteral("no value"));
    QCOMPARE(VeComboBox::dataAt(&box, 1, -1), 4);
    QCOMPARE(VeComboBox::dataAt(&box, 2, -1), -1); // a row without value
    QCOMPARE(VeComboBox::dataAt(&box, 3, -1), -1); // past the last row
    QCOMPARE(VeComboBox::dataAt(&box, -1, -1), -1);
    // A row without value reads as 0 in the scans.
    QCOMPARE(VeComboBox::setData(&box, 0), 2);
}

// Setting a value from code must not look like a choice by the user. The three calls cover a hit,
// a miss that clears the current row, and a nearest match.
void TestComboBox::userChoiceOnly()
{
    VeComboBox box(nullptr, QSize(16, 16), QStringLiteral("Sample"), false, false);
    addRows(box, {1, 2, 3});
    // activated() may exist with an int and with a text argument, so the overload has to be named.
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
    VeComboBox::setData(&box, 2);
    VeComboBox::setData(&box, 99);
    VeComboBox::setNearestData(&box, 3);
    QCOMPARE(activated.count(), 0);
}

void TestComboBox::iconSizeAndListWidth()
{
    // A width of -1 asks for square icons, and the height 32 is used for both sides. For the list
    // the same -1 means that no fixed width is set.
    VeComboBox square(nullptr, QSize(-1, 32), QStringLiteral(" "), false, true);
    QCOMPARE(square.iconSize(), QSize(32, 32));
    // A negative width reaches the delegate unchanged, so the list keeps a free width.
    QCOMPARE(square.view()->window()->minimumWidth(), 0);
    QVERIFY(square.view()->window()->maximumWidth() >= QWIDGETSIZE_MAX);

    VeComboBox named(nullptr, QSize(20, 20), QStringLiteral("Dunkelgrün XXX"), false, false);
    // Taken before the long row is added, so that the later comparison shows whether rows
    // influence the width.
    const int width = named.view()->window()->width();
    QCOMPARE(named.view()->window()->minimumWidth(), width);
    QCOMPARE(named.view()->window()->maximumWidth(), width);
    // The list width comes from the sizing text, not from the rows.
    named.addItem(QStringLiteral("A much longer row text than the sizing text ever was"), 1);
    QCOMPARE(named.view()->window()->width(), width);
    // The 20 is the icon's width: the list must have room for icon, sizing text and some margin.
    QVERIFY(width > QFontMetrics(named.font()).horizontalAdvance(QStringLiteral("Dunkelgrün XXX")) + 20);

    // The helper is static and works on a plain QComboBox too. With true as the last argument the
    // box itself takes the list's minimum width.
    QComboBox plain;
    VeComboBox::setListWidth(&plain, false, 0, QStringLiteral("Datum Zeit (ISO)"), true);
    QCOMPARE(plain.minimumWidth(), plain.view()->window()->minimumWidth());
    QVERIFY(plain.minimumWidth() > 0);
}

// The column ownHint tells whether the box uses the fixed COMBO_HEIGHT. Per these rows that needs
// a sizing text that is more than blanks, or the icon-only mode.
void TestComboBox::heights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("iconOnly");
    QTest::addColumn<bool>("ownHint");

    QTest::newRow("empty text") << QString() << false << false;
    QTest::newRow("blank text") << QStringLiteral(" ") << false << false;
    QTest::newRow("empty text, icon only") << QString() << true << true;
    QTest::newRow("sizing text") << QStringLiteral("Horizontal") << false << true;
}

void TestComboBox::heights()
{
    QFETCH(QString, text);
    QFETCH(bool, iconOnly);
    QFETCH(bool, ownHint);

    VeComboBox box(nullptr, QSize(20, 20), text, iconOnly, true);
    // The reference for rows without a fixed height: a standard box with the same style, icon size
    // and size policy. If one of the three differed, the two size hints could no longer be
    // compared.
    QComboBox plain;
    plain.setStyle(VeComboBox::comboBoxStyle());
    plain.setIconSize(QSize(20, 20));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    plain.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QT_WARNING_POP
    if (ownHint) {
        QCOMPARE(box.height(), COMBO_HEIGHT);
        QCOMPARE(box.sizeHint().height(), COMBO_HEIGHT);
    } else {
        QCOMPARE(box.sizeHint(), plain.sizeHint());
        QCOMPARE(box.height(), plain.sizeHint().height());
    }
}

// Three delegates are measured with the same default option: pictures alone, text alone and both.
// A picture row is exactly the icon size and ignores its text; a text row adds 2 to each dimension
// of the text.
void TestComboBox::rowSizes()
{
    const QStyleOptionViewItem option;
    const QFontMetrics metrics(option.font);

    VeComboBox pictures(nullptr, QSize(40, 20), QString(), true, false);
    pictures.addItem(QIcon(filled(QSize(40, 20), Qt::blue)), QStringLiteral("ignored text"), 1);
    const QModelIndex picture = pictures.model()->index(0, 0);
    QCOMPARE(pictures.itemDelegate()->sizeHint(option, picture), QSize(40, 20));

    VeComboBox texts(nullptr, QSize(0, 0), QStringLiteral("90 %"), false, false);
    texts.addItem(QStringLiteral("50 %"), 128);
    QCOMPARE(texts.itemDelegate()->sizeHint(option, texts.model()->index(0, 0)),
             QSize(metrics.horizontalAdvance(QStringLiteral("50 %")) + 2, metrics.height() + 2));

    VeComboBox both(nullptr, QSize(20, 20), QStringLiteral("Rechteckig"), true, false);
    both.addItem(QStringLiteral("Flach"), 1);
    // Icon width 20, a gap of 10 and the text give the width. The taller of text and icon plus 2
    // gives the height. The row has no icon of its own, but its space is still reserved.
    QCOMPARE(both.itemDelegate()->sizeHint(option, both.model()->index(0, 0)),
             QSize(20 + 10 + metrics.horizontalAdvance(QStringLiteral("Flach")), qMax(metrics.height(), 20) + 2));
}

// A row with neither text nor icon is treated as a separator. It is 3 pixels high with the line in
// the middle one, y = 1.
void TestComboBox::separatorRow()
{
    VeComboBox box(nullptr, QSize(20, 20), QStringLiteral("Rechteckig"), true, false);
    box.addItem(QIcon(filled(QSize(20, 20), Qt::blue)), QStringLiteral("Blue"), 1);
    box.addItem(QString());
    const QStyleOptionViewItem option;
    QCOMPARE(box.itemDelegate()->sizeHint(option, box.model()->index(1, 0)), QSize(32, 3));

    const QImage row = paintRow(box, 1, false);
    QCOMPARE(row.height(), 3);
    const QRgb line = box.view()->palette().color(QPalette::Window).darker(120).rgb();
    QCOMPARE(row.pixel(10, 1), line);
    // The last column shows that the line runs across the whole list and does not end at the
    // hinted width of 32.
    QCOMPARE(row.pixel(row.width() - 1, 1), line);
    QVERIFY(row.pixel(10, 0) != line);
}

// Compares the face of a box with a chosen row and without one. The known value 1 shows the blue
// row icon; the unknown value 5 clears the current row, and the red undefined picture must appear
// in its place.
void TestComboBox::undefinedFace()
{
    UndefBox box(QSize(16, 16), QStringLiteral("Sample text"), false, false);
    box.addItem(QIcon(filled(QSize(16, 16), Qt::blue)), QStringLiteral("Blue"), 1);
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));

    QCOMPARE(VeComboBox::setData(&box, 1), 0);
    QImage image = face(box);
    // The icon measures 16 x 16, so at least 256 pixels must have its colour. More are allowed, an
    // icon cut short is not.
    QVERIFY(countPixels(image, [](QColor c) { return c == QColor(Qt::blue); }) >= 16 * 16);
    QCOMPARE(countPixels(image, isRed), 0);

    QCOMPARE(VeComboBox::setData(&box, 5), -1);
    image = face(box);
    QCOMPARE(countPixels(image, [](QColor c) { return c == QColor(Qt::blue); }), 0);
    QVERIFY(countPixels(image, isRed) >= 16 * 16);
    // The undefined text is drawn behind the picture.
    const QColor text = box.palette().color(QPalette::Active, QPalette::Text);
    // The search starts at x = 30, to the right of the 16 pixel picture, and counts pixels in the
    // exact text colour. More than 10 are asked for, so a stray pixel does not pass as text.
    QVERIFY(countPixels(image, [text](QColor c) { return c == text; }, QRect(30, 0, 60, image.height())) > 10);
    QCOMPARE(activated.count(), 0);
}

// The red icon is counted once while the box is enabled, to prove that it is drawn at all. Without
// that first count the later zero would also be met by an empty face.
void TestComboBox::disabledFace()
{
    VeComboBox box(nullptr, QSize(16, 16), QStringLiteral("Sample"), true, false);
    box.addItem(QIcon(filled(QSize(16, 16), Qt::red)), QStringLiteral("Red"), 1);
    box.setCurrentIndex(0);
    QVERIFY(countPixels(face(box), isRed) >= 16 * 16);

    box.setEnabled(false);
    const QImage image = face(box);
    QCOMPARE(countPixels(image, isRed), 0);
    // Red tones to the grey (11 * 255) >> 5 = 87, which the lower limit lifts to 140.
    QVERIFY(countPixels(image, [](QColor c) { return c == QColor(140, 140, 140); }) >= 16 * 16);
}

void TestComboBox::arrowHead()
{
    // Converted to ARGB32 so that the alpha of each pixel can be read directly, whatever format
    // the file has.
    const QImage arrow = QImage(QStringLiteral(":/icons/arrowHeadDown5.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!arrow.isNull());
    QColor ink;
    // Takes the first fully opaque pixel as the colour of the arrow. Half-transparent edge pixels
    // blend with the background and could not be found again in the rendered face. Both loops end
    // once a colour is found.
    for (int y = 0; y < arrow.height() && !ink.isValid(); ++y)
        for (int x = 0; x < arrow.width() && !ink.isValid(); ++x)
            if (qAlpha(arrow.pixel(x, y)) == 255)
                ink = arrow.pixelColor(x, y);
    QVERIFY(ink.isValid());

    VeComboBox without(nullptr, QSize(16, 16), QStringLiteral("Sample"), true, false);
    const QImage image = face(without);
    // The arrow has to lie within the last 20 pixels. The second count below covers the rest of
    // the face and must find none of its colour.
    const QRect right(image.width() - 20, 0, 20, image.height());
    QVERIFY(countPixels(image, [ink](QColor c) { return c == ink; }, right) > 0);
    QCOMPARE(countPixels(image, [ink](QColor c) { return c == ink; }, QRect(0, 0, image.width() - 20, image.height())), 0);

    // A box with a real arrow button has to reserve space for it: the style reports a button of
    // some width, and the size hint grows beyond that of the box without one.
    VeComboBox with(nullptr, QSize(16, 16), QStringLiteral("Sample"), true, true);
    QStyleOptionComboBox option;
    option.initFrom(&with);
    const QRect button = with.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &with);
    QVERIFY(button.width() > 0);
    QVERIFY(with.sizeHint().width() > without.sizeHint().width());
}

// Two boxes with different settings must end up with the same style object. The second half tests
// its life span: after cleanup_ComboBox() no style is left, and the next box constructed brings a
// new one into being.
void TestComboBox::sharedStyle()
{
    FaceBox first(QSize(16, 16), QStringLiteral("A"), false);
    VeComboBox second(nullptr, QSize(16, 16), QStringLiteral("B"), false, true);
    QVERIFY(VeComboBox::comboBoxStyle());
    QCOMPARE(first.style(), second.style());
    QCOMPARE(first.style(), VeComboBox::comboBoxStyle());
    // Lists drop down below their box.
    QCOMPARE(first.style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, &first), 0);

    // The panel of a box without arrow is painted once per look and size, then copied.
    QPixmapCache::clear();
    // Rendered for its side effect: painting the face puts the panel into the pixmap cache that
    // was just cleared, so the entry found below stems from this call.
    face(first);
    const QStyleOptionComboBox option = first.faceOption();
    // Repeats how the style forms its key. A change to the prefix, the suffix or uniqueName() has
    // to be made in both places, or the pixmap is not found.
    const QString key = uniqueName(QStringLiteral("combobox"), &option, option.rect.size()) + "-enabled";
    QPixmap cached;
    QVERIFY(QPixmapCache::find(key, &cached));
    QCOMPARE(cached.size(), first.size());

    cleanup_ComboBox();
    QVERIFY(!VeComboBox::comboBoxStyle());
    VeComboBox third(nullptr, QSize(16, 16), QStringLiteral("C"), false, false);
    QVERIFY(VeComboBox::comboBoxStyle());
    QCOMPARE(third.style(), VeComboBox::comboBoxStyle());
}

// The name is made of hexadecimal digits with the lowest digit first: state, direction and active
// sub-controls with 8 digits each, the palette's cache key with 16, then width and height with 8
// each. The width 0x1234 becomes "43210000", and the height 26 = 0x1a becomes "a1000000".
void TestComboBox::uniqueNameDigits()
{
    QStyleOption option;
    option.state = QStyle::State_Enabled; // 0x1
    option.direction = Qt::LeftToRight;  // 0
    const QString name = uniqueName(QStringLiteral("key"), &option, QSize(0x1234, 26));
    const quint64 cacheKey = quint64(option.palette.cacheKey());
    QString palette;
    // Shifts by 4 bits per step, so i = 0 yields the lowest digit and the 16 steps cover the
    // 64-bit key.
    for (int i = 0; i < 16; ++i)
        palette += QString::number((cacheKey >> (4 * i)) & 0xf, 16);
    QCOMPARE(name, QStringLiteral("key") + "10000000" + "00000000" + "00000000" + palette + "43210000" + "a1000000");

    QStyleOptionComboBox complex;
    complex.state = QStyle::State_None;
    complex.activeSubControls = QStyle::SC_ComboBoxArrow; // 0x4
    // With an empty prefix the first 16 characters are state and direction, so the sub-controls
    // start at position 16. For an option that is not complex this block is all zeros, as the test
    // above expects.
    QVERIFY(uniqueName(QString(), &complex, QSize(1, 1)).mid(16, 8) == QLatin1String("40000000"));
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
