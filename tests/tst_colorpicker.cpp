/*
 * Checks a colour combo box through its public calls, its signals and the pixels of its face. The
 * list of user colours is shared by all boxes of the process, so it is emptied before each test,
 * and several tests change it through one box and read it through another. Modal colour dialogs
 * are answered by a responder that is given its answers beforehand and keeps a record of each
 * dialog for later checks. It has to be created before the call that opens the dialog.
 */
#include "ColorDialogResponder.h"
#include "PickerProbes.h"
#include "TestEnvironment.h"
#include "controls/VeColorComboBox.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PickerProbes::face;

// Number of default colour rows. User colours follow them, so in a box without a transparent row
// the first user colour is at row 92, and with one it is at row 93.
constexpr int DEFAULTS = 92;

// Stops at colorCount(), not count(), so the closing edit row, which has no colour, is left out.
QList<QColor> colorsOf(const VeColorComboBox &box)
{
    QList<QColor> colors;
    for (int i = 0; i < box.colorCount(); ++i)
        colors.append(box.color(i));
    return colors;
}

// The index must stay between 0 and 200, or the green part turns negative and the colour invalid.
// The largest index used here is 60, which gives (70, 140, 77).
QColor userColor(int i)
{
    // Distinct colours that no default colour has.
    return QColor(10 + i, 200 - i, 77);
}


// Counts exact matches only. rgb() carries full alpha, so blended edge pixels of text or frames
// and partly transparent pixels don't count.
int countColor(const QImage &image, QColor color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color.rgb() ? 1 : 0;
    return n;
}

// Drops every shared user colour: an accepted dialog whose custom colours are all white.
void resetUserColors()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    QList<QColor> white;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        white.append(QColor(Qt::white));
    // The accepted colour is black because black never becomes a user colour. Any ordinary colour
    // here would be added on accepting and leave the list with one entry.
    ColorDialogResponder responder({ColorDialogResponder::accept(Qt::black, white)});
    box.editCustomColors();
}

// Reads the first argument of each recorded emission, oldest first, so last() is the latest colour
// and the list size is the number of emissions.
QList<QColor> activatedColors(const QSignalSpy &spy)
{
    QList<QColor> colors;
    for (const QList<QVariant> &arguments : spy)
        colors.append(arguments.at(0).value<QColor>());
    return colors;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A new test has to be declared
// here to run; initTestCase(), init() and the slot ending in _data are called by the framework
// around the tests.
class TestColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fullList();
    void greyList();
    void undefinedAndAlpha();
    void newUserColorInEveryBox();
    void fullUserListReplacesLast();
    void refusedColors_data();
    void refusedColors();
    void refusedColorShowsUndefined();
    void editRowCancelled();
    void editRowAccepted();
    void dialogShowsUserColours();
    void fullDialogChoiceGetsARow();
    void rightClick();
    void transparentRow();
    void greyBoxKeepsItsGreys();
    void swatchFace();
    void barFace();
    void italicMarkerRows();
};

// Runs once, before the first init(). That init() already builds a filled box, so the default
// colours have to be ready by then.
void TestColorPicker::initTestCase()
{
    TestEnvironment::init();
    Ve::initDefaultColors();
}

// Runs before each test and also before each data row, so one test's user colours can't shift the
// row numbers of the next. The check stops a test early if the shared list wasn't emptied.
void TestColorPicker::init()
{
    resetUserColors();
    QCOMPARE(VeColorComboBox::userColorCount(), 0);
}

void TestColorPicker::fullList()
{
    // A box made with only a parent stays empty until setup() or setupGrey() is called, while one
    // made with a style is filled at once.
    VeColorComboBox named(nullptr);
    QCOMPARE(named.count(), 0);
    named.setup();
    QCOMPARE(named.count(), DEFAULTS + 1);
    QCOMPARE(named.colorCount(), DEFAULTS);
    QCOMPARE(named.itemText(0), Ve::DEFAULT_COLORS[0].name);
    QCOMPARE(named.itemText(DEFAULTS), QStringLiteral(" Bearbeiten..."));
    // The edit row and a row past the end both answer with the undefined colour, so callers need
    // no range check of their own.
    QCOMPARE(named.color(DEFAULTS), Ve::COLOR_UNDEF);
    QCOMPARE(named.color(DEFAULTS + 5), Ve::COLOR_UNDEF);
    QCOMPARE(named.maxVisibleItems(), 17);
    QCOMPARE(named.height(), COMBO_HEIGHT);

    VeColorComboBox icon(nullptr, VeColorComboBox::StyleCan, true);
    // Two rows more than the 92 defaults: the transparent row on top and the edit row at the end.
    QCOMPARE(icon.count(), DEFAULTS + 2);
    QCOMPARE(icon.itemText(0), QStringLiteral("Keine"));
    QVERIFY(Ve::isTransparentColor(icon.color(0)));
    QVERIFY(icon.hasTransparentColor());
    QCOMPARE(icon.maxVisibleItems(), 24);
    QVERIFY(icon.iconOnly());
    // The face only holds the icon, while the list shows the names at the width of its text.
    QVERIFY(icon.sizeHint().width() < named.sizeHint().width());
}

void TestColorPicker::greyList()
{
    VeColorComboBox box(nullptr);
    box.setupGrey();
    // Black plus eleven greys. count() equals colorCount() here because the grey list has no edit
    // row.
    QCOMPARE(box.count(), 12);
    QCOMPARE(box.colorCount(), 12);
    QCOMPARE(box.color(0), QColor(Qt::black));
    QCOMPARE(box.color(1), Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYFIRST].color);
    QCOMPARE(box.color(11), Ve::DEFAULT_COLORS[Ve::COLOR_IDX_GREYLAST].color);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.maxVisibleItems(), 16);

    // A colour in no row selects the grey of the nearest brightness and adds no user colour.
    box.setCurrentColor(QColor(0, 0, 200)); // value 200: "Grau 20%" (204)
    QCOMPARE(box.currentColor(), QColor(204, 204, 204));
    QCOMPARE(VeColorComboBox::userColorCount(), 0);
    QCOMPARE(box.count(), 12);
}

void TestColorPicker::undefinedAndAlpha()
{
    VeColorComboBox box(nullptr);
    box.setup();
    box.setCurrentColor(Qt::red);
    QCOMPARE(box.currentIndex(), 2);
    box.setCurrentColor(Ve::COLOR_UNDEF);
    QCOMPARE(box.currentIndex(), -1);
    // Red is selected again first, so that the -1 below must come from the invalid colour and
    // isn't left over from the step before.
    box.setCurrentColor(Qt::red);
    box.setCurrentColor(QColor());
    QCOMPARE(box.currentIndex(), -1);
    // A partly transparent colour selects its opaque row.
    box.setCurrentColor(QColor(0, 0, 255, 128));
    QCOMPARE(box.currentIndex(), 4);
    QCOMPARE(VeColorComboBox::userColorCount(), 0);
    // Another colour model finds the same row.
    box.setCurrentColor(QColor(Qt::green).toHsv());
    // QColor's == also compares the colour model, so a plain comparison of the HSV green with the
    // RGB row would fail. The box must bring both to one model.
    QCOMPARE(box.currentIndex(), 3);
}

void TestColorPicker::newUserColorInEveryBox()
{
    VeColorComboBox named(nullptr);
    named.setup();
    named.setCurrentColor(Qt::yellow);
    VeColorComboBox pen(nullptr, VeColorComboBox::StylePen, false);
    pen.setCurrentColor(Qt::blue);
    VeColorComboBox background(nullptr, VeColorComboBox::StyleCan, true);
    // Created after the first selection and checked at the end: setting a colour from code, even
    // one that adds a user row, must not emit activatedColor.
    QSignalSpy spy(&named, &VeColorComboBox::activatedColor);

    named.setCurrentColor(userColor(0));
    QCOMPARE(VeColorComboBox::userColorCount(), 1);
    QCOMPARE(named.currentIndex(), DEFAULTS);
    QCOMPARE(named.itemText(DEFAULTS), QStringLiteral("Farbe 1"));
    QCOMPARE(named.currentColor(), userColor(0));
    // The other boxes got the row too and kept what they showed.
    QCOMPARE(pen.itemText(DEFAULTS), QStringLiteral("Farbe 1"));
    QCOMPARE(pen.color(DEFAULTS), userColor(0));
    QCOMPARE(pen.currentColor(), QColor(Qt::blue));
    // One row further down than in the other boxes, since this box has the transparent row on top.
    QCOMPARE(background.itemText(DEFAULTS + 1), QStringLiteral("Farbe 1"));
    QCOMPARE(background.itemText(background.count() - 1), QStringLiteral(" Bearbeiten..."));

    pen.setCurrentColor(userColor(1));
    QCOMPARE(named.itemText(DEFAULTS + 1), QStringLiteral("Farbe 2"));
    QCOMPARE(named.currentColor(), userColor(0));
    QCOMPARE(pen.currentColor(), userColor(1));
    // A box made later shows the user colours as well.
    VeColorComboBox later(nullptr, VeColorComboBox::StyleSwatch, false);
    QCOMPARE(later.colorCount(), DEFAULTS + 2);
    QCOMPARE(spy.count(), 0);
}

// Once all 16 places are taken, a new colour overwrites the last one and the list doesn't grow.
// Here the 17th colour, userColor(40), takes index 15 from userColor(15), while index 14 keeps
// userColor(14).
void TestColorPicker::fullUserListReplacesLast()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    const int places = QColorDialog::customCount();
    QCOMPARE(places, 16);
    for (int i = 0; i < places; ++i)
        box.setCurrentColor(userColor(i));
    QCOMPARE(VeColorComboBox::userColorCount(), places);

    box.setCurrentColor(userColor(40));
    QCOMPARE(VeColorComboBox::userColorCount(), places);
    QCOMPARE(VeColorComboBox::userColorAt(places - 1), userColor(40));
    QCOMPARE(VeColorComboBox::userColorAt(places - 2), userColor(places - 2));
    QCOMPARE(box.colorCount(), DEFAULTS + places);
    QCOMPARE(box.currentColor(), userColor(40));
    QCOMPARE(box.itemText(box.currentIndex()), QStringLiteral("Farbe 16"));
}

// The rows on either side of the near-black limit matter most: (1, 1, 0) is refused while (1, 1,
// 1), one step brighter in blue, is accepted.
void TestColorPicker::refusedColors_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("white") << QColor(Qt::white) << false;
    QTest::newRow("black") << QColor(Qt::black) << false;
    QTest::newRow("undefined") << Ve::COLOR_UNDEF << false;
    QTest::newRow("transparent") << Ve::COLOR_TRANSPARENT << false;
    QTest::newRow("near black") << QColor(1, 1, 0) << false;
    QTest::newRow("invalid") << QColor() << false;
    QTest::newRow("just above near black") << QColor(1, 1, 1) << true;
    QTest::newRow("dark blue-green") << QColor(0, 40, 41) << true;
}

// Each data row starts with an empty list because init() runs again. The second append proves that
// a duplicate adds nothing and that a refused colour stays refused.
void TestColorPicker::refusedColors()
{
    QFETCH(QColor, color);
    QFETCH(bool, accepted);
    VeColorComboBox::appendUserColor(color);
    QCOMPARE(VeColorComboBox::userColorCount(), accepted ? 1 : 0);
    VeColorComboBox::appendUserColor(color); // never twice
    QCOMPARE(VeColorComboBox::userColorCount(), accepted ? 1 : 0);
}

void TestColorPicker::refusedColorShowsUndefined()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    // Selects a real row first, so the -1 below shows that the refused colour cleared the
    // selection. The same is done again before the near-black colour.
    box.setCurrentColor(userColor(0));
    // No row for "no colour" and no user colour for it: another colour's row would lie.
    box.setCurrentColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(box.currentIndex(), -1);
    box.setCurrentColor(userColor(0));
    box.setCurrentColor(QColor(0, 1, 1));
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(VeColorComboBox::userColorCount(), 1);

    VeColorComboBox none(nullptr, VeColorComboBox::StyleCan, true);
    none.setCurrentColor(Ve::COLOR_TRANSPARENT);
    // With a transparent row in the list the same colour has a place to go, so row 0 is selected
    // instead of nothing.
    QCOMPARE(none.currentIndex(), 0);
}

void TestColorPicker::editRowCancelled()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    QSignalSpy spy(&box, &VeColorComboBox::activatedColor);
    ColorDialogResponder responder({ColorDialogResponder::cancel(), ColorDialogResponder::cancel()});

    // Before any colour was chosen the remembered colour is black.
    emit box.activated(box.count() - 1);
    QCOMPARE(activatedColors(spy), QList<QColor>{QColor(Qt::black)});
    QCOMPARE(box.currentColor(), QColor(Qt::black));

    emit box.activated(2); // red
    // Sets the remembered colour without a signal. The cancelled dialog after it must therefore
    // fall back to cyan, not to the red that was picked last.
    box.setCurrentColor(Qt::cyan);
    emit box.activated(box.count() - 1);
    QCOMPARE(responder.dialogs().size(), 2);
    // One emission per activated row: black from the first cancelled dialog, red from row 2, cyan
    // from the second cancelled dialog. Cancelling from the edit row still emits, unlike
    // cancelling after a right click.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(activatedColors(spy).last(), QColor(Qt::cyan));
    QCOMPARE(box.currentColor(), QColor(Qt::cyan));
    QCOMPARE(VeColorComboBox::userColorCount(), 0);
}

void TestColorPicker::editRowAccepted()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StylePen, false);
    VeColorComboBox other(nullptr, VeColorComboBox::StyleSwatch, false);
    box.setCurrentColor(Qt::red);
    QSignalSpy spy(&box, &VeColorComboBox::activatedColor);
    ColorDialogResponder responder({ColorDialogResponder::accept(userColor(3))});

    emit box.activated(box.count() - 1);
    QCOMPARE(activatedColors(spy), QList<QColor>{userColor(3)});
    QCOMPARE(box.currentColor(), userColor(3));
    QCOMPARE(VeColorComboBox::userColorCount(), 1);
    QCOMPARE(other.color(DEFAULTS), userColor(3));

    const ColorDialogResponder::Dialog &dialog = responder.dialogs().first();
    QCOMPARE(dialog.title, QStringLiteral("Benutzerdefinierte Farben bearbeiten"));
    // The dialog opens on the colour the box showed before the edit row was picked.
    QCOMPARE(dialog.initialColor, QColor(Qt::red));
    QVERIFY(!dialog.nativeDialog);

    // A chosen default colour becomes a user colour as well, and its user row wins.
    ColorDialogResponder again({ColorDialogResponder::accept(Qt::green)});
    emit box.activated(box.count() - 1);
    QCOMPARE(VeColorComboBox::userColorCount(), 2);
    // Green is also default row 3, so landing on row 93 shows that the user rows are searched
    // first after a dialog. Row 92 holds userColor(3) from the first dialog.
    QCOMPARE(box.currentIndex(), DEFAULTS + 1);
    QCOMPARE(activatedColors(spy).last(), QColor(Qt::green));
    // Black is never a user colour: its default row is taken.
    ColorDialogResponder black({ColorDialogResponder::accept(Qt::black)});
    emit box.activated(box.count() - 1);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(VeColorComboBox::userColorCount(), 2);
}

// The grid has two rows of eight places, numbered down each column. User colour i therefore sits
// at 2 * i for i up to 7, and at 2 * (i - 8) + 1 from 8 on: colour 7 is at 14, colour 8 at 1, and
// place 3 is still white.
void TestColorPicker::dialogShowsUserColours()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    for (int i = 0; i < 9; ++i)
        box.setCurrentColor(userColor(i));
    ColorDialogResponder responder({ColorDialogResponder::cancel()});
    box.editCustomColors();
    const QList<QColor> shown = responder.dialogs().first().customColors;
    // The dialog numbers its grid by columns: user colours fill its first row, then the second.
    QCOMPARE(shown.at(0), userColor(0));
    QCOMPARE(shown.at(2), userColor(1));
    QCOMPARE(shown.at(14), userColor(7));
    QCOMPARE(shown.at(1), userColor(8));
    QCOMPARE(shown.at(3), QColor(Qt::white));

    // Accepting takes the dialog's colours in that order, white left out.
    QList<QColor> edited = shown;
    edited[2] = QColor(Qt::white); // user colour 1 dropped
    edited[4] = userColor(50);     // user colour 2 replaced
    ColorDialogResponder accept({ColorDialogResponder::accept(userColor(0), edited)});
    QCOMPARE(box.editCustomColors(), userColor(0));
    // Nine colours less the dropped one. The rest close the gap, so the order is now 0, 50, 3, 4
    // and on to 8. The chosen userColor(0) is already in the list and adds nothing.
    QCOMPARE(VeColorComboBox::userColorCount(), 8);
    QCOMPARE(VeColorComboBox::userColorAt(0), userColor(0));
    QCOMPARE(VeColorComboBox::userColorAt(1), userColor(50));
    QCOMPARE(VeColorComboBox::userColorAt(2), userColor(3));
    QCOMPARE(box.currentColor(), userColor(0));
}

// With all 16 places in use, the colour chosen in the dialog must still get a row to be shown in.
// It takes the last place, just as a colour set from code does.
void TestColorPicker::fullDialogChoiceGetsARow()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    const int places = QColorDialog::customCount();
    for (int i = 0; i < places; ++i)
        box.setCurrentColor(userColor(i));
    QSignalSpy spy(&box, &VeColorComboBox::activatedColor);
    ColorDialogResponder responder({ColorDialogResponder::accept(userColor(60))});
    emit box.activated(box.count() - 1);
    QCOMPARE(activatedColors(spy), QList<QColor>{userColor(60)});
    QCOMPARE(box.currentColor(), userColor(60));
    QCOMPARE(VeColorComboBox::userColorCount(), places);
    QCOMPARE(VeColorComboBox::userColorAt(places - 1), userColor(60));
}

void TestColorPicker::rightClick()
{
    VeColorComboBox grey(nullptr);
    grey.setupGrey();
    VeColorComboBox full(nullptr, VeColorComboBox::StyleSwatch, false);
    QSignalSpy spy(&full, &VeColorComboBox::activatedColor);
    ColorDialogResponder responder({ColorDialogResponder::accept(userColor(7))});

    // A grey box has no custom colours to edit, so a right click opens no dialog and the prepared
    // answer is left for the full box.
    QTest::mouseClick(&grey, Qt::RightButton);
    QCOMPARE(responder.dialogs().size(), 0);

    QTest::mouseClick(&full, Qt::RightButton);
    QCOMPARE(responder.dialogs().size(), 1);
    QCOMPARE(activatedColors(spy), QList<QColor>{userColor(7)});

    // Cancelled: nothing is emitted.
    QTest::mouseClick(&full, Qt::RightButton);
    QCOMPARE(responder.dialogs().size(), 2);
    QCOMPARE(spy.count(), 1);
}

void TestColorPicker::transparentRow()
{
    VeColorComboBox box(nullptr);
    box.setup();
    box.setCurrentColor(userColor(0));
    // The new row goes in above all others, so the user colour selected before moves from row 92
    // to 93.
    box.enableTransparentColor(true);
    QCOMPARE(box.itemText(0), QStringLiteral("Transparent"));
    QVERIFY(box.hasTransparentColor());
    box.enableTransparentColor(true);
    // Transparent row, 92 defaults, one user colour and the edit row make 95. Enabling the row a
    // second time must not insert another.
    QCOMPARE(box.count(), 1 + DEFAULTS + 1 + 1);

    box.setCurrentColor(userColor(1));
    const QList<QColor> colors = colorsOf(box);
    QCOMPARE(colors.size(), 1 + DEFAULTS + 2);
    for (int i = 0; i < DEFAULTS; ++i)
        QCOMPARE(colors.at(1 + i), Ve::DEFAULT_COLORS[i].color);
    QCOMPARE(colors.at(1 + DEFAULTS), userColor(0));
    QCOMPARE(colors.at(2 + DEFAULTS), userColor(1));
    QCOMPARE(box.itemText(box.count() - 1), QStringLiteral(" Bearbeiten..."));

    box.setCurrentColor(Ve::COLOR_TRANSPARENT);
    QCOMPARE(box.currentIndex(), 0);
    // Removes the row while it is selected. The box then falls back to white, and the rows below
    // move up by one, so userColor(0) is at 92 again.
    box.enableTransparentColor(false);
    QVERIFY(!box.hasTransparentColor());
    QCOMPARE(box.currentColor(), QColor(Qt::white));
    QCOMPARE(box.color(DEFAULTS), userColor(0));
    box.setCurrentColor(userColor(2));
    // Adding after the removal shows that new user rows are placed by the shorter list: two user
    // colours are at 92 and 93, the third goes to 94.
    QCOMPARE(box.color(DEFAULTS + 2), userColor(2));
}

// A user colour added through another box reaches the full lists, but a grey box must keep its 12
// rows and its selection.
void TestColorPicker::greyBoxKeepsItsGreys()
{
    VeColorComboBox grey(nullptr);
    grey.setupGrey();
    grey.setCurrentColor(QColor(127, 127, 127));
    VeColorComboBox full(nullptr, VeColorComboBox::StyleSwatch, false);
    full.setCurrentColor(userColor(0));
    QCOMPARE(grey.count(), 12);
    QCOMPARE(grey.currentColor(), QColor(127, 127, 127));
}

void TestColorPicker::swatchFace()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleSwatch, false);
    box.setCurrentColor(userColor(5));
    // The 15 x 15 swatch: a 13 x 13 fill inside its frame.
    QCOMPARE(countColor(face(box), userColor(5)), 13 * 13);

    box.setEnabled(false);
    QCOMPARE(countColor(face(box), userColor(5)), 0);
    // At least, not exactly, 169 pixels: other parts of a disabled face may happen to have the
    // same grey.
    QVERIFY(countColor(face(box), Ve::toGreyColor(userColor(5), 140, 220)) >= 13 * 13);
    box.setEnabled(true);

    box.setCurrentColor(Ve::COLOR_UNDEF);
    const QImage undefined = face(box);
    // An undefined colour must leave no trace of the colour shown before, and no dark grey pixel
    // either.
    QCOMPARE(countColor(undefined, userColor(5)), 0);
    QCOMPARE(countColor(undefined, QColor(Qt::darkGray)), 0);

    VeColorComboBox named(nullptr);
    named.setup();
    named.setCurrentColor(Qt::red);
    const QImage withName = face(named);
    QCOMPARE(countColor(withName, Qt::red), 13 * 13);
    const QColor text = named.palette().color(QPalette::Active, QPalette::Text);
    // Cuts 30 pixels off the left, past the swatch, and 20 off the right, so only the area of the
    // name is searched. Smoothed glyph edges don't match the text colour exactly, so the check
    // asks for a few pixels, not a fixed number.
    QVERIFY(countColor(withName.copy(30, 0, withName.width() - 50, withName.height()), text) > 10);
}

// Here the colour is a bar 19 pixels wide and 4 high, 76 in all. For white, the top and bottom
// edges of the frame alone give the 38 light grey pixels asked for.
void TestColorPicker::barFace()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleBrush, false);
    box.setCurrentColor(userColor(9));
    QCOMPARE(countColor(face(box), userColor(9)), 19 * 4);
    box.setCurrentColor(Qt::white);
    // White gets a light grey frame around its bar.
    QVERIFY(countColor(face(box), Qt::lightGray) >= 2 * 19);
}

void TestColorPicker::italicMarkerRows()
{
    VeColorComboBox box(nullptr, VeColorComboBox::StyleCan, true);
    QVERIFY(box.isTextItalic(0));                 // "Keine"
    QVERIFY(!box.isTextItalic(1));                // black
    QVERIFY(box.isTextItalic(box.count() - 1));   // " Bearbeiten..."
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
