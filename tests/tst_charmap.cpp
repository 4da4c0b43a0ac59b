/*
 * Qt Test cases for the character table: the script lookup, the grid widget that lists a font's
 * characters, and the dialog around it. Each widget test builds its own widget or dialog, gives it
 * a font where the contents matter, then drives it through setters or simulated mouse events.
 * Results are read back from getters and signal spies, so a spy has to exist before the click it
 * counts. The helpers at the top build fonts, turn a character into a click position and search
 * the list. No state passes from one test to the next, apart from the one-time environment setup.
 */
#include "TestEnvironment.h"
#include "controls/CharScrollArea.h"
#include "controls/VeCharScripts.h"
#include "controls/VeCharWidget.h"
#include "core/VeFont.h"
#include "dialogs/VeCharDialog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

namespace {

VeFont fontWithFamily(const QString &family, float pixelSize = VeFont::DEFAULT_PIXEL_SIZE)
{
    VeFont font;
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    return font;
}

// Adds half a cell to the position from charPos, so the click stays clear of cell borders; with 24
// pixel cells that is 12 pixels each way. The result is in the grid widget's own coordinates, so
// scrolling does not affect it.
QPoint cellCentre(const VeCharWidget &widget, QChar character)
{
    const int half = widget.cellSize() / 2;
    return widget.charPos(character) + QPoint(half, half);
}

bool listed(const VeCharWidget &widget, unsigned int code)
{
    for (int i = 0; i < widget.charCount(); ++i)
        if (widget.charAt(i) == int(code))
            return true;
    return false;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration.
class TestCharMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scripts_data();
    void scripts();
    void europeanOnly();
    void rebuildOncePerFont();
    void cellSizes();
    void clicks();
    void nonSpacingMark();
    void valueText();
    void toolTipEscapesFamily();
    void dialog();
    void dialogKeepsPlace();
};

void TestCharMap::initTestCase()
{
    TestEnvironment::init();
}

// Qt Test pairs this with scripts() by the _data suffix and runs that slot once per row.
void TestCharMap::scripts_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("script");
    // The u suffix matters: a streamed value must have exactly the type of its column, here uint.
    QTest::newRow("ASCII letter") << 0x41u << 0;
    QTest::newRow("Latin-1 letter") << 0xe9u << 0;
    QTest::newRow("Latin Extended") << 0x0101u << 29;
    QTest::newRow("Greek") << 0x03b1u << 1;
    QTest::newRow("Cyrillic") << 0x0436u << 2;
    QTest::newRow("Hebrew") << 0x05d0u << 4;
    QTest::newRow("Arabic") << 0x0627u << 5;
    QTest::newRow("combining mark") << 0x0301u << 28;
    QTest::newRow("euro sign") << 0x20acu << 0;
    // The + binds tighter than <<, so the sum is streamed as one value.
    QTest::newRow("CJK") << 0x4e00u << 30 + int(QChar::Script_Han);
    QTest::newRow("outside the plane") << 0x1f600u << 0;
}

void TestCharMap::scripts()
{
    QFETCH(uint, code);
    QFETCH(int, script);
    // The :: is needed because the fetched local variable script hides the function of that name.
    QCOMPARE(::script(code), script);
}

void TestCharMap::europeanOnly()
{
    VeCharWidget widget(nullptr);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans"))));
    qInfo("Testing the code points of one face took %lld ms", timer.elapsed());
    QVERIFY(widget.charCount() > 0);
    QCOMPARE(widget.charAt(0), 0x20);
    for (uint code : {0x41u, 0x31u, 0x21u, 0xe9u})
        QVERIFY2(listed(widget, code), qPrintable(QString::number(code, 16)));
    // By default combining marks, Arabic, Hebrew and CJK stay out of the list.
    for (uint code : {0x0301u, 0x0627u, 0x05d0u, 0x4e00u})
        QVERIFY2(!listed(widget, code), qPrintable(QString::number(code, 16)));
    // Sixteen columns, with the row count rounded up: 33 characters give (33 + 15) / 16 = 3 rows,
    // the last holding a single cell.
    QCOMPARE(widget.sizeHint(),
             QSize(16 * widget.cellSize(), (widget.charCount() + 15) / 16 * widget.cellSize()));
    QCOMPARE(widget.size(), widget.sizeHint());

    const int european = widget.charCount();
    QVERIFY(widget.setOnlyEuropean(false));
    QVERIFY(widget.charCount() > european);
    // Switching back must restore the same list, not just a shorter one.
    QVERIFY(widget.setOnlyEuropean(true));
    QCOMPARE(widget.charCount(), european);
}

void TestCharMap::rebuildOncePerFont()
{
    VeCharWidget widget(nullptr);
    const VeFont font = fontWithFamily(QStringLiteral("DejaVu Sans"));
    QVERIFY(widget.setFont(font));
    // The return value tells whether the list was rebuilt, so an equal font gives false.
    QVERIFY(!widget.setFont(font));
    QVERIFY(widget.setNoFontMerging(true)); // the flags always rebuild
    // A new pixel size alone makes it a different font, even with the same family.
    QVERIFY(widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans"), 20)));
}

void TestCharMap::cellSizes()
{
    VeCharWidget widget(nullptr);
    widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans"), 10));
    // A small font does not shrink the cells below 24 pixels.
    QCOMPARE(widget.cellSize(), 24);
    widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans"), 60));
    // Integer arithmetic from left to right: a height of 71 gives 426 / 5 = 85.
    QCOMPARE(widget.cellSize(), QFontMetrics(widget.createFont()).height() * 6 / 5);
    QVERIFY(widget.cellSize() > 24);
    // One pixel into column 3 and exactly on the top edge of row 2, so the index is 2 * 16 + 3 =
    // 35. The top edge belongs to the row below it.
    QCOMPARE(widget.indexFromPos(QPoint(widget.cellSize() * 3 + 1, widget.cellSize() * 2)), 2 * 16 + 3);
}

void TestCharMap::clicks()
{
    VeCharWidget widget(nullptr);
    widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans")));
    QSignalSpy inserted(&widget, &VeCharWidget::insertChar);
    QSignalSpy accepted(&widget, &VeCharWidget::accepted);

    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, cellCentre(widget, QLatin1Char('A')));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<QChar>(), QLatin1Char('A'));
    QCOMPARE(widget.selChar(), QLatin1Char('A'));

    // A right click must leave the selection on A.
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, cellCentre(widget, QLatin1Char('B')));
    QCOMPARE(widget.selChar(), QLatin1Char('A'));

    // Inside the widget but past the list: nothing.
    const int count = widget.charCount();
    // Only a partly filled last row has empty cells. With 40 characters, row 40 / 16 = 2 holds
    // indexes 32 to 39, and the click in column 15 hits index 47. A full last row leaves nothing
    // to click, so the check is left out.
    if (count % 16 != 0) {
        widget.resize(widget.width(), widget.height());
        const int cell = widget.cellSize();
        const QPoint past(15 * cell + cell / 2, (count / 16) * cell + cell / 2);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, past);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(widget.selChar(), QLatin1Char('A'));
    }

    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, cellCentre(widget, QLatin1Char('B')));
    QCOMPARE(accepted.count(), 1);
}

void TestCharMap::nonSpacingMark()
{
    VeCharWidget widget(nullptr);
    widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans")));
    widget.setOnlyEuropean(false);
    // -1 means not found yet, and the loop ends at the first mark.
    int mark = -1;
    for (int i = 0; i < widget.charCount() && mark < 0; ++i)
        if (QChar(widget.charAt(i)).category() == QChar::Mark_NonSpacing)
            mark = widget.charAt(i);
    // QSKIP leaves the function, so the code below can rely on a valid mark.
    if (mark < 0)
        QSKIP("The font lists no combining mark.");
    QSignalSpy inserted(&widget, &VeCharWidget::insertChar);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, cellCentre(widget, QChar(mark)));
    QCOMPARE(widget.selChar(), QChar(mark));
    // A non-spacing mark can be selected, but a click does not send it out.
    QCOMPARE(inserted.count(), 0);
}

void TestCharMap::valueText()
{
    VeCharWidget widget(nullptr);
    widget.setFont(fontWithFamily(QStringLiteral("DejaVu Sans")));
    QTextDocument document;
    document.setHtml(widget.toolTipText(QChar(0xe9)));
    // The text is compared after HTML parsing, so markup drops out. The value is lower-case hex
    // padded to four digits: 0xe9 becomes 00e9.
    QCOMPARE(document.toPlainText(), QStringLiteral("Zeichen: é\nWert: U+00e9"));
    QVERIFY(widget.toolTipText(QChar(0xe9)).contains(QStringLiteral("font-family: DejaVu Sans")));
}

void TestCharMap::toolTipEscapesFamily()
{
    VeCharWidget widget(nullptr);
    // The quote and angle bracket would end the style attribute and tag if the family went in
    // unescaped, and the rest would show up in the plain text.
    widget.setFont(fontWithFamily(QStringLiteral("X\"><b>Fett & <i>kursiv")));
    QTextDocument document;
    document.setHtml(widget.toolTipText(QLatin1Char('<')));
    QCOMPARE(document.toPlainText(), QStringLiteral("Zeichen: <\nWert: U+003c"));
    document.setHtml(widget.toolTipText(QLatin1Char('&')));
    QCOMPARE(document.toPlainText(), QStringLiteral("Zeichen: &\nWert: U+0026"));
}

void TestCharMap::dialog()
{
    VeCharDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zeichentabelle"));
    QVERIFY(!dialog.isModal());
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(dialog.scrollArea()->sizeHint(),
             QSize(386 + dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 386));
    auto *check = dialog.findChild<QCheckBox *>();
    QVERIFY(check);
    QVERIFY(!check->isChecked());

    QSignalSpy inserted(&dialog, &VeCharDialog::insertChar);
    dialog.setFont(fontWithFamily(QStringLiteral("DejaVu Sans")));
    // Setting the font is enough to show the dialog; there is no call to show().
    QVERIFY(dialog.isVisible());
    dialog.setCharVisible(QChar(0x0436)); // far down the list
    QCOMPARE(dialog.charWidget()->selChar(), QChar(0x0436));
    QVERIFY(dialog.scrollArea()->verticalScrollBar()->value() > 0);

    QTest::mouseClick(dialog.charWidget(), Qt::LeftButton, Qt::NoModifier,
                      cellCentre(*dialog.charWidget(), QChar(0x0436)));
    QCOMPARE(inserted.count(), 1);

    // Toggling the check box rebuilds without merged fonts.
    const int merged = dialog.charWidget()->charCount();
    check->setChecked(true);
    // The counts may be equal, since merging need not add any characters.
    QVERIFY(dialog.charWidget()->charCount() <= merged);

    // Without a position the double click lands in the centre of the widget; it closes the dialog.
    QTest::mouseDClick(dialog.charWidget(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    // A null character still reopens the dialog and becomes the selection.
    dialog.setCharVisible(QChar(0));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.charWidget()->selChar(), QChar(0));
}

void TestCharMap::dialogKeepsPlace()
{
    VeCharDialog dialog(nullptr);
    dialog.setCharVisible(QLatin1Char('A'));
    dialog.move(123, 77);
    dialog.resize(420, 360);
    const QRect place = dialog.geometry();
    dialog.hide();
    // Qt picks a position or size itself when showing a window that lacks these attributes, so
    // they must survive hiding for the geometry to be kept.
    QVERIFY(dialog.testAttribute(Qt::WA_Moved));
    QVERIFY(dialog.testAttribute(Qt::WA_Resized));
    dialog.setCharVisible(QLatin1Char('A'));
    QCOMPARE(dialog.geometry(), place);
}

// Supplies main() with an application object, which widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCharMap)
#include "tst_charmap.moc"
