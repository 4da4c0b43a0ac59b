/*
 * Drives a font family box and a font size box through simulated keys, mouse presses and direct
 * calls, then compares rows, text, sizes and emitted signals. The tests build their own boxes, yet
 * the family items and their rendered samples are shared between boxes. Qt Test runs the private
 * slots in declaration order, so the batch test has to come before tests that render samples.
 * Spies separate what a user's choice reports from what a programmatic change reports.
 */
#include "TestEnvironment.h"
#include "controls/VeFontComboBox.h"
#include "controls/VeFontComboBoxDelegate.h"
#include "controls/VeFontSizeComboBox.h"
#include "core/VeFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the item behind a row, or null for a heading row, because QVariant::value() yields a
// null pointer when no such pointer is stored. A row past the end gives null in the same way.
VeFontComboBoxItem *entry(const QComboBox &box, int row)
{
    return box.itemData(row, Qt::UserRole).value<VeFontComboBoxItem *>();
}

// findData() searches Qt::UserRole, so the size is matched against the number stored with the row,
// not its text. A size without a row gives -1.
int indexOfSize(const QComboBox &box, int size)
{
    return box.findData(size);
}

// Clears the edit first, as typed keys are inserted into the text already there. The final click
// sends both press and release of Return.
void typeAndConfirm(VeFontSizeComboBox &box, const QString &text)
{
    box.lineEdit()->clear();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace

class TestFontPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before anything renders the shared samples.
    void samplesRenderInBatches();
    void initListRendersTheFirstRows();
    void sections();
    void headingsArePainted();
    void currentFamily();
    void familySignals();
    void boxSize();
    void sampleImages();
    void sizeRows();
    void setSizes_data();
    void setSizes();
    void pixelSizes();
    void typedSize();
    void emptySizeIgnored();
    void chosenSize();
    void sizeChosenInTheListWithReturn();
    void keyboardCommit();
};

void TestFontPickers::initTestCase()
{
    TestEnvironment::init();
}

// Asks for one sample and expects ten rows to be rendered with it: a request for row 3 fills rows
// 3 to 12 and leaves the rest of the list without images.
void TestFontPickers::samplesRenderInBatches()
{
    VeFontComboBox box(nullptr);
    if (box.count() < 14)
        QSKIP("The font database lists too few families for a batch.");
    for (int row = 0; row < box.count(); ++row)
        QVERIFY(!entry(box, row) || !entry(box, row)->hasImage());

    auto *delegate = qobject_cast<VeFontComboBoxDelegate *>(box.itemDelegate());
    QVERIFY(delegate);
    // Starting at row 3 leaves rows ahead of the batch, so the loop below also shows that
    // rendering does not reach backwards.
    const int first = 3;
    QElapsedTimer timer;
    timer.start();
    const QPixmap sample = delegate->paintPixmap(first);
    const qint64 elapsed = timer.elapsed();
    // The time is logged and not checked, so a slow machine cannot fail the test.
    qInfo("One batch of samples took %lld ms", elapsed);
    QVERIFY(!sample.isNull());
    int rendered = 0;
    for (int row = 0; row < box.count(); ++row) {
        const bool inBatch = row >= first && row < first + 10;
        if (VeFontComboBoxItem *item = entry(box, row)) {
            QCOMPARE(item->hasImage(), inBatch);
            rendered += inBatch ? 1 : 0;
        }
    }
    QVERIFY(rendered >= 8); // the batch may hold a separator row
    // The second request for a rendered row renders nothing new.
    delegate->paintPixmap(first + 1);
    QVERIFY(!entry(box, first + 11) || !entry(box, first + 11)->hasImage());
}

void TestFontPickers::initListRendersTheFirstRows()
{
    VeFontComboBox::initList();
    VeFontComboBox box(nullptr);
    // qMin covers databases with fewer than 99 rows. Heading rows have no item and are passed
    // over.
    for (int row = 0; row < qMin(99, box.count()); ++row) {
        if (VeFontComboBoxItem *item = entry(box, row))
            QVERIFY2(item->hasImage(), qPrintable(item->family()));
    }
}

// Checks the row layout. With 3 tarvo and 5 system items the box has 3 + 5 + 2 = 10 rows: headings
// at 0 and 4, families at 1 to 3 and 5 to 9. Without tarvo items both headings are missing and the
// system families start at row 0.
void TestFontPickers::sections()
{
    VeFontComboBox box(nullptr);
    const QList<VeFontComboBoxItem> &tarvo = VeFontComboBox::tarvoItems();
    const QList<VeFontComboBoxItem> &system = VeFontComboBox::systemItems();
    for (const VeFontComboBoxItem &item : tarvo)
        QVERIFY(item.family().startsWith(QLatin1String("PT Sans")) || item.family().startsWith(QLatin1String("PT Serif")));
    for (const VeFontComboBoxItem &item : system)
        QVERIFY(!item.family().startsWith(QLatin1String("PT Sans")) && !item.family().startsWith(QLatin1String("PT Serif")));

    int row = 0;
    if (tarvo.isEmpty()) {
        QCOMPARE(box.count(), system.size());
    } else {
        QCOMPARE(box.count(), tarvo.size() + system.size() + 2);
        QVERIFY(!entry(box, 0));
        QVERIFY(!entry(box, tarvo.size() + 1));
        // The increment comes before the lookup to step over the heading in row 0. With 3 items
        // row ends at 3, and adding 2 skips the second heading to reach row 5.
        for (const VeFontComboBoxItem &item : tarvo)
            QCOMPARE(box.itemText(++row), item.family());
        row += 2;
    }
    for (const VeFontComboBoxItem &item : system) {
        QCOMPARE(box.itemText(row), item.family());
        // Compares addresses: the row points at the element of the shared list itself. Moving
        // those elements while a box exists would leave its rows with dangling pointers.
        QCOMPARE(entry(box, row), &item);
        ++row;
    }
    // Sorted within each section, and the default family always has a row.
    QStringList names;
    for (const VeFontComboBoxItem &item : system)
        names.append(item.family());
    QStringList sorted = names;
    // Case-sensitive order puts capitals before small letters, so "Zeta" comes before "alpha".
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(names, sorted);
    QVERIFY(box.findText(VeFont::defaultFamily(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);
}

void TestFontPickers::headingsArePainted()
{
    VeFontComboBox box(nullptr);
    if (VeFontComboBox::tarvoItems().isEmpty())
        QSKIP("No program fonts installed: the list has no headings.");
    auto *delegate = qobject_cast<VeFontComboBoxDelegate *>(box.itemDelegate());
    // A null pixmap marks a row without a sample; such a row is drawn by paintSeparator() instead.
    QVERIFY(delegate->paintPixmap(0).isNull());
    const auto paintHeading = [&](int row) {
        QImage image(250, 22, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        delegate->paintSeparator(&painter, image.rect(), row);
        return image;
    };
    const QImage first = paintHeading(0);
    const QImage second = paintHeading(VeFontComboBox::tarvoItems().size() + 1);
    QVERIFY(first != second); // "VE-LIN Schriften" and "System Schriften"
    // A line runs from behind the text to the right end, in the pen's colour.
    QCOMPARE(first.pixel(249, 10), QColor(Qt::black).rgb());
    // Column 200 is black at height 10 and white at height 5, so it crosses a thin line there and
    // no heading text.
    QCOMPARE(first.pixel(200, 10), QColor(Qt::black).rgb());
    QCOMPARE(first.pixel(200, 5), QColor(Qt::white).rgb());
}

void TestFontPickers::currentFamily()
{
    VeFontComboBox box(nullptr);
    const int defaultRow = box.findText(VeFont::defaultFamily(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    QCOMPARE(box.currentIndex(), defaultRow);
    QCOMPARE(box.currentFamily(), VeFont::defaultFamily());

    // An empty name clears the selection, while an unknown name further down falls back to the row
    // of the default family.
    box.setCurrentFamily(QString());
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentFamily(), QString(""));

    box.setCurrentFamily(QStringLiteral("No Such Family 4711"));
    QCOMPARE(box.currentIndex(), defaultRow);

    const QString other = VeFontComboBox::systemItems().first().family();
    box.setCurrentFamily(other);
    QCOMPARE(box.currentFamily(), other);
    // With the cursor at 0 a long name shows its beginning in the narrow edit.
    QCOMPARE(box.lineEdit()->cursorPosition(), 0);
    // Exact and case-sensitive.
    box.setCurrentFamily(other.toUpper() == other ? other.toLower() : other.toUpper());
    QCOMPARE(box.currentIndex(), defaultRow);
}

void TestFontPickers::familySignals()
{
    VeFontComboBox box(nullptr);
    QSignalSpy changed(&box, &VeFontComboBox::currentFamilyChanged);
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
    const QString other = VeFontComboBox::systemItems().last().family();
    box.setCurrentFamily(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), other);
    // Clearing the family changes the current index but sends no currentFamilyChanged. Nor does
    // setting a family from code emit activated, which is left to choices by the user.
    box.setCurrentFamily(QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(activated.count(), 0);
}

void TestFontPickers::boxSize()
{
    VeFontComboBox box(nullptr);
    // The limit is inclusive: a screen 1280 pixels wide gets the 100 pixel box, one of 1281 pixels
    // the 140 pixel box.
    const bool small = box.screen()->geometry().width() <= 1280;
    QCOMPARE(box.size(), QSize(small ? 100 : 140, COMBO_HEIGHT));
    QCOMPARE(box.sizeHint(), box.size());
    QCOMPARE(box.iconSize(), QSize(250, 22));
    QCOMPARE(box.maxVisibleItems(), 20);
    QVERIFY(box.isEditable());
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
    // Every row, separators included, is one sample high.
    QStyleOptionViewItem option;
    QCOMPARE(box.itemDelegate()->sizeHint(option, box.model()->index(0, 0)), QSize(250, 22));
}

void TestFontPickers::sampleImages()
{
    VeFontComboBox box(nullptr);
    const int row = box.findText(VeFont::defaultFamily(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    box.drawList(row, 1);
    // The item keeps its sample as encoded PNG bytes, which have to be decoded before they can be
    // measured.
    const QImage sample = QImage::fromData(entry(box, row)->image(), "PNG");
    QVERIFY(!sample.isNull());
    QCOMPARE(sample.height(), 22);
    QVERIFY(sample.width() <= 250);
    QVERIFY(sample.hasAlphaChannel());
    // The top right pixel is fully transparent, so the background of the row shows through the
    // sample.
    QCOMPARE(qAlpha(sample.pixel(sample.width() - 1, 0)), 0);

    // No sample is wider than the list.
    box.drawList(0, box.count());
    for (int i = 0; i < box.count(); ++i) {
        if (VeFontComboBoxItem *item = entry(box, i))
            QVERIFY(QImage::fromData(item->image(), "PNG").width() <= 250);
    }
}

void TestFontPickers::sizeRows()
{
    VeFontSizeComboBox box(nullptr);
    const QList<int> standard = QFontDatabase::standardSizes();
    QCOMPARE(box.count(), standard.size());
    QCOMPARE(box.currentPointSize(), 10);
    QCOMPARE(box.currentIndex(), indexOfSize(box, 10));
    QVERIFY(box.isEditable());
    QCOMPARE(box.height(), COMBO_HEIGHT);

    // Lowering the maximum rebuilds the rows, with 16 itself kept, and leaves no row current even
    // though 10 is still in the list.
    box.setMaxPointSize(16);
    QList<int> expected;
    for (int s : standard)
        if (s <= 16)
            expected.append(s);
    QCOMPARE(box.count(), expected.size());
    for (int i = 0; i < box.count(); ++i) {
        QCOMPARE(box.pointSize(i), expected.at(i));
        QCOMPARE(box.itemText(i), QString::number(expected.at(i)));
    }
    QCOMPARE(box.currentIndex(), -1);
    // The row count is one past the last row. Row numbers outside the list give size 0 instead of
    // failing.
    QCOMPARE(box.pointSize(box.count()), 0);
    QCOMPARE(box.pixelSize(-1), 0.0f);
}

// The "row" column tells whether the size should select a list row once the maximum is 16. So 20
// appears as text alone, and text is written for 998 but not for 999 or 0.
void TestFontPickers::setSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("listed") << 12 << true << "12";
    QTest::newRow("not listed") << 20 << false << "20";
    QTest::newRow("998 is still written") << 998 << false << "998";
    QTest::newRow("999 is not") << 999 << false << "";
    QTest::newRow("0 is not") << 0 << false << "";
}

void TestFontPickers::setSizes()
{
    QFETCH(int, size);
    QFETCH(bool, row);
    QFETCH(QString, text);
    VeFontSizeComboBox box(nullptr);
    box.setMaxPointSize(16);
    QSignalSpy points(&box, &VeFontSizeComboBox::activatedPointSize);
    box.setCurrentPointSize(size);
    QCOMPARE(box.currentIndex() >= 0, row);
    QCOMPARE(box.currentText(), text);
    // Setting a size from code must stay silent, or a caller that updates the box would get its
    // own change back as a user's choice.
    QCOMPARE(points.count(), 0);
}

// Points and pixels convert at 96 pixels to 72 points: 12 points are 12 * 96 / 72 = 16 pixels.
// Rounding to whole points loses the input, so 14 pixels become 11 points and read back as about
// 14.67.
void TestFontPickers::pixelSizes()
{
    VeFontSizeComboBox box(nullptr);
    box.setCurrentPixelSize(13.333333f);
    QCOMPARE(box.currentPointSize(), 10);
    QCOMPARE(box.currentIndex(), indexOfSize(box, 10));
    QCOMPARE(box.pixelSize(indexOfSize(box, 12)), 16.0f);
    box.setCurrentPixelSize(14.0f); // 10.5 points round up
    QCOMPARE(box.currentPointSize(), 11);
    QCOMPARE(box.currentPixelSize(), float(11 * 96.0 / 72.0));
}

void TestFontPickers::typedSize()
{
    VeFontSizeComboBox box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy points(&box, &VeFontSizeComboBox::activatedPointSize);
    QSignalSpy pixels(&box, &VeFontSizeComboBox::activatedPixelSize);

    // A size with a row and one without are each reported once: one change, one step.
    typeAndConfirm(box, QStringLiteral("12"));
    QCOMPARE(points.count(), 1);
    QCOMPARE(pixels.count(), 1);
    QCOMPARE(points.last().at(0).toInt(), 12);
    QCOMPARE(pixels.last().at(0).toFloat(), 16.0f);
    QCOMPARE(box.currentIndex(), indexOfSize(box, 12));
    QCOMPARE(box.currentText(), QStringLiteral("12"));

    typeAndConfirm(box, QStringLiteral("13"));
    QCOMPARE(points.count(), 2);
    QCOMPARE(pixels.count(), 2);
    QCOMPARE(points.last().at(0).toInt(), 13);
    QCOMPARE(box.currentText(), QStringLiteral("13"));
    // Since 13 has no row, the expected index is -1; the row of the earlier 12 must not stay
    // selected.
    QCOMPARE(box.currentIndex(), indexOfSize(box, 13));
}

void TestFontPickers::emptySizeIgnored()
{
    VeFontSizeComboBox box(nullptr);
    QSignalSpy points(&box, &VeFontSizeComboBox::activatedPointSize);
    QSignalSpy pixels(&box, &VeFontSizeComboBox::activatedPixelSize);
    box.lineEdit()->clear();
    // Return and the keypad's Enter are separate key codes, and neither may report an empty edit.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(points.count(), 0);
    QCOMPARE(pixels.count(), 0);
    // The validator lets no 0 in.
    QTest::keyClicks(&box, QStringLiteral("0"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(points.count(), 0);
}

void TestFontPickers::chosenSize()
{
    VeFontSizeComboBox box(nullptr);
    QSignalSpy points(&box, &VeFontSizeComboBox::activatedPointSize);
    QSignalSpy pixels(&box, &VeFontSizeComboBox::activatedPixelSize);
    // Emits the base class signal by hand in place of a click in the list. The box must turn it
    // into both of its own signals, with 24 points as 32 pixels.
    emit box.activated(indexOfSize(box, 24));
    QCOMPARE(points.count(), 1);
    QCOMPARE(points.at(0).at(0).toInt(), 24);
    QCOMPARE(pixels.at(0).at(0).toFloat(), 32.0f);
}

// Return in the open list chooses the row once; its release confirms nothing more.
void TestFontPickers::sizeChosenInTheListWithReturn()
{
    VeFontSizeComboBox box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setCurrentPointSize(12);
    QSignalSpy points(&box, &VeFontSizeComboBox::activatedPointSize);
    box.showPopup();
    QAbstractItemView *list = box.view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    // Press and release are sent apart because the popup closes on the press. The release then
    // goes to the widget that has the focus by that time, or to the line edit if none has.
    QTest::keyPress(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : box.lineEdit(), Qt::Key_Return);
    QCOMPARE(points.count(), 1);
    QCOMPARE(points.last().at(0).toInt(), box.pointSize(indexOfSize(box, 12) + 1));
}

// The flag follows the latest input: keys set it and a mouse press clears it, whether the press
// lands on the list, the box or the line edit. Presses in the list go to its viewport, where an
// item view receives mouse events.
void TestFontPickers::keyboardCommit()
{
    VeFontSizeComboBox size(nullptr);
    QVERIFY(!size.isKeyboardCommit());
    typeAndConfirm(size, QStringLiteral("14"));
    QVERIFY(size.isKeyboardCommit());
    QTest::mousePress(size.view()->viewport(), Qt::LeftButton);
    QVERIFY(!size.isKeyboardCommit());
    QTest::keyClick(&size, Qt::Key_Return);
    QVERIFY(size.isKeyboardCommit());
    QTest::mousePress(&size, Qt::LeftButton);
    QVERIFY(!size.isKeyboardCommit());

    VeFontComboBox family(nullptr);
    QVERIFY(!family.isKeyboardCommit());
    QTest::keyClick(&family, Qt::Key_Down);
    QVERIFY(family.isKeyboardCommit());
    QTest::mousePress(family.lineEdit(), Qt::LeftButton);
    QVERIFY(!family.isKeyboardCommit());
    QTest::keyClick(&family, Qt::Key_Return);
    QVERIFY(family.isKeyboardCommit());
}

// Widgets need a QApplication, which this macro creates. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFontPickers)
#include "tst_fontpickers.moc"
