/*
 * Exercises VeItemText with Qt Test, from its stored HTML and the size of its box through painting
 * to editing, undo and conversion to outlines. The helpers in the unnamed namespace send keys
 * through the scene, read a text back by way of its stored HTML, and draw a text both through the
 * item and through its document's layout so that the pixels can be compared. Tests that edit a
 * placed text follow one order: initPage(), newInit() at a point, then keys or a paste, then
 * newDone(), which returns false where the text was left empty. The item classes share static
 * state such as the current view and the file unit, so cleanup() puts it back between tests.
 */
#include "LocalFileTrap.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "core/VeColors.h"
#include "core/VeHtml.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <memory>
#include <tuple>

using ModelFixtures::Drawing;
using ModelFixtures::EditDrawing;
using ModelFixtures::TestItem;

namespace {

// An empty text that carries this pen is expected to be valid and to be stored;
// emptyFramedTextSavedAsFormattedSpace() depends on that.
VePen solidPen(double width)
{
    return VePen(VePen::SolidLine, width, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                 VePen::RoundJoin, VePen::AntialiasingAlways);
}

// The defaults are filled in before the size, so that they cannot overwrite it and two fonts made
// here differ in size alone.
VeFont sizedFont(float pixelSize)
{
    VeFont font;
    font.setDefaults();
    font.setPixelSize(pixelSize);
    return font;
}

// The press goes through the item's scene, so the item must already be in one; a text that is not
// placed by a fixture gets there through newInit(). No key release follows.
void typeKey(VeItemText *item, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    item->scene()->sendEvent(item, &press);
}

// Key_A is sent for each character, since the letter to insert is taken from the event's text and
// not from the key code. The loop goes by QChar, so a character outside the basic plane would
// arrive as two separate halves.
void typeText(VeItemText *item, const QString &text)
{
    for (const QChar ch : text)
        typeKey(item, Qt::Key_A, QString(ch));
}

// Reads the stored form through a document of its own instead of the item's, so it also works on
// an item without editor. Paragraphs come back separated by newlines, and toPlainText() turns a
// no-break space into an ordinary one.
QString plainText(VeItemText *item)
{
    QTextDocument doc;
    doc.setHtml(item->toHtml());
    return doc.toPlainText();
}

// Glyph outlines become test items with the outline's bounds.
VeItem *newTestPath(const QPainterPath &path, bool)
{
    // The polygon type is the mark by which convertToGlyphPaths() finds these items among the
    // others in the scene.
    return new TestItem(VeItem::TypePolygon, 0, path.boundingRect());
}

// The view of a painting test: the image's corner moved off, then a turn, a shear and the zoom.
QTransform viewTransform(double zoom, double angle, double shear)
{
    // Each QTransform call applies before the ones already made, so a point is zoomed first, then
    // sheared, turned and moved last. With zoom 2 and neither turn nor shear, the scene point (10,
    // 10) lands on the image at (60, 90).
    QTransform view;
    view.translate(40, 70);
    view.rotate(angle);
    view.shear(shear, 0);
    view.scale(zoom, zoom);
    return view;
}

// An image drawn with the item's scene transform under the view.
template <typename Draw>
QImage drawnImage(VeItemText *item, const QTransform &view, bool antialias, Draw &&draw)
{
    QImage image(900, 420, QImage::Format_ARGB32_Premultiplied);
    // The opaque white ground is what inkedPixels() takes as "no ink"; another fill would make it
    // count the whole image.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    // The left factor applies first: from item to scene, then from scene to image. Both images of
    // a comparison pass through here, so they share transform and antialiasing and can differ only
    // in what was drawn.
    painter.setTransform(item->sceneTransform() * view);
    draw(painter);
    return image;
}

// What the item paints under the view.
QImage paintedImage(VeItemText *item, const QTransform &view, bool antialias)
{
    return drawnImage(item, view, antialias, [item](QPainter &painter) {
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    });
}

// What the document's own layout draws, placed and clipped as the item places its text.
QImage layoutImage(VeItemText *item, const QTransform &view, bool antialias)
{
    return drawnImage(item, view, antialias, [item](QPainter &painter) {
        painter.setBackgroundMode(Qt::TransparentMode);
        const QRectF frame = item->transformRect();
        // The clip is given in item coordinates. It reaches one unit beyond the frame above and
        // below, so that glyph parts standing out there still show, while left and right end at
        // the frame.
        painter.setClipRect(QRectF(frame.x(), frame.y() - 1, frame.width(), frame.height() + 2), Qt::IntersectClip);
        // The offset depends on the vertical alignment and the current height, so it is brought up
        // to date before it is read.
        item->updateYOffset();
        // The 2 is the left half of the 4 units by which a box is wider than its text, as
        // followingBoxIsFourWider() checks.
        painter.translate(2, item->yOffset());
        // A default PaintContext has neither a selection nor a cursor position, so only the text
        // itself is drawn.
        item->document()->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    });
}

// Counts each pixel that is not exactly opaque white, so even the palest antialiased edge is ink.
// The cast of the scan line needs a format of 32 bits per pixel, which drawnImage() provides.
int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            inked += line[x] != 0xffffffff;
    }
    return inked;
}

// The comparison is exact, without tolerance for rounding. The loops run over the extent of the
// first image, so the second must be at least as large; drawnImage() makes both 900 by 420.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

} // namespace

// Qt Test runs the private slots in the order in which they are declared, calls initTestCase() and
// cleanup() by their names, and feeds a test from the slot of the same name with the suffix _data.
// A new test must therefore be declared here as a private slot to run at all.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // model and file form
    void pointSizesToPixels_data();
    void pointSizesToPixels();
    void emptyFramedTextSavedAsFormattedSpace();
    void textBeginningWithABlockKeepsIt_data();
    void textBeginningWithABlockKeepsIt();
    void singleParagraphWithoutStyle();
    void textDefaults();
    void dataElementSizesByFileUnit_data();
    void dataElementSizesByFileUnit();
    void resourcesOnlyFromEmbeddedData();
    void deepNestingFlattened_data();
    void deepNestingFlattened();
    void localPicturesNeverOpened_data();
    void localPicturesNeverOpened();
    void plainTextWithoutEditor_data();
    void plainTextWithoutEditor();
    void plainTextFollowsApplicationFont();

    // sizes and painting
    void followingBoxIsFourWider();
    void fixedWidthWrapsAndKeepsMinimumHeight();
    void bottomAlignmentInFixedBox();
    void edgeDragMakesFixedWidth();
    void paintsWithoutEditor();
    void keptGlyphsPaintLikeLayout_data();
    void keptGlyphsPaintLikeLayout();
    void keptGlyphsFollowChanges();

    // editing and commands
    void unchangedEditingPushesNothing();
    void typedCharacterPushesTextChange();
    void boldTwiceGivesOneStep();
    void fontAcrossParagraphs_data();
    void fontAcrossParagraphs();
    void fixedBoxOverflowTakenBackInvisibly();
    void insertCharReplacesSelection();
    void createCommandRebuildsText();
    void newTextCreatedOnlyWhenTyped();
    void emptiedTextDeletedUndoably();

    void convertToGlyphPaths();
};

// Called once before the first test function, so the environment stands before a test creates an
// item or font.
void TestTexts::initTestCase()
{
    TestEnvironment::init();
}

// Runs after each test function and after each data row, even a failed one, because a failed check
// returns from the test at once and leaves the statics as they were. The views belong to fixtures
// that end with their test, so a pointer to one must not reach the next test.
void TestTexts::cleanup()
{
    VeItem::sm_View = nullptr;
    VeItem::sm_ViewEdit = nullptr;
    VeItem::sm_NewPathItem = nullptr;
    VeItemText::sm_FileUnit = QStringLiteral("pt");
}

// ---- model and file form ----

void TestTexts::pointSizesToPixels_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // At 96 dots per inch a point is 96/72 pixels: 10pt come to 13.33 pixels and are written as
    // 13px.
    QTest::newRow("ten points") << "<span style=\" font-size:10pt;\">" << "<span style=\" font-size:13px;\">";
    // 7.5pt are exactly 10 pixels and 12pt exactly 16. The property name is found in either case
    // and keeps its spelling, and the last declaration needs no semicolon.
    QTest::newRow("fraction and case") << "x FONT-SIZE:7.5pt; font-size:12pt" << "x FONT-SIZE:10px; font-size:16px";
    QTest::newRow("pixels stay") << "x font-size:13px;" << "x font-size:13px;";
    QTest::newRow("no number") << "x font-size:large;" << "x font-size:large;";
    // The same declaration as in the first row but with nothing in front of it: here it is
    // expected to stay in points.
    QTest::newRow("at the start") << "font-size:10pt;" << "font-size:10pt;";
}

void TestTexts::pointSizesToPixels()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(VeItemText::ptToPx(input, 96), output);
}

void TestTexts::textBeginningWithABlockKeepsIt_data()
{
    QTest::addColumn<QString>("html");
    // Selects the check at the end of the test: "list", "table", or anything else for a heading.
    // The heading branch expects level 2, so a row of that kind must use h2.
    QTest::addColumn<QString>("kept");
    QTest::newRow("list") << QStringLiteral("<ul><li>Pumpe P1</li><li>Ventil V2</li></ul><p>Ende</p>")
                          << QStringLiteral("list");
    QTest::newRow("numbered list") << QStringLiteral("<ol><li>Zulauf</li></ol>") << QStringLiteral("list");
    QTest::newRow("table") << QStringLiteral("<table><tr><td>Pumpe P1</td><td>2 kW</td></tr></table><p>Ende</p>")
                           << QStringLiteral("table");
    QTest::newRow("heading") << QStringLiteral("<h2>Pumpe P1</h2><p>Ende</p>") << QStringLiteral("heading");
}

// The HTML a text is stored with starts at its first block, whatever kind of block that is:
// a list, table or heading at the start stays in the text, with all its words.
void TestTexts::textBeginningWithABlockKeepsIt()
{
    QFETCH(QString, html);
    QFETCH(QString, kept);
    EditDrawing d;
    auto *item = d.place(new VeItemText(0), QPointF(10, 10));
    item->setPen(solidPen(1));
    item->setHtml(QStringLiteral("<html><body>%1</body></html>").arg(html));
    item->initPage();
    const QString stored = item->toHtml();
    // QTextDocument::toHtml() puts a document type and a head in front of the body; the stored
    // form begins directly with the body.
    QVERIFY2(stored.startsWith(QLatin1String("<html><body>")), qPrintable(stored.left(80)));
    QTextDocument doc;
    doc.setHtml(stored);
    QTextDocument original;
    original.setHtml(html);
    // Both sides pass through the same HTML parser, so a difference in the plain text means words
    // that were lost or added on the way to the stored form.
    QCOMPARE(doc.toPlainText(), original.toPlainText());
    const QTextBlock first = doc.begin();
    // List and heading are properties of a block, but a table is a frame, so it is looked up as
    // the first child frame of the root. value(0) gives null when there is no child frame, the
    // cast then gives null too, and the check fails instead of crashing.
    if (kept == QLatin1String("list"))
        QVERIFY(first.textList());
    else if (kept == QLatin1String("table"))
        QVERIFY(qobject_cast<QTextTable *>(doc.rootFrame()->childFrames().value(0)));
    else
        QCOMPARE(first.blockFormat().headingLevel(), 2);
}

void TestTexts::emptyFramedTextSavedAsFormattedSpace()
{
    VeFont font = sizedFont(20);
    font.setFamily(QStringLiteral("DejaVu Serif"));
    font.setForeground(QColor(Qt::red));
    VeItemText item(QString(), &font);
    item.setPen(solidPen(1));
    // The pen makes the difference here: the text has no characters, yet the item is worth keeping
    // because of its frame.
    QVERIFY(item.isValid());
    const QString html = item.toHtml();
    QTextDocument doc;
    doc.setHtml(html);
    // The two characters are the no-break space and the paragraph separator with which a
    // QTextDocument ends.
    QCOMPARE(doc.characterCount(), 2);
    QCOMPARE(doc.characterAt(0), QChar(0xA0));
    QTextCursor cursor(&doc);
    // charFormat() describes the character before the cursor, so position 1 is needed to read the
    // format of the space at position 0.
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontFamily(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
    // The space exists in the stored form alone; the item that wrote it still counts as empty.
    QVERIFY(item.isEmpty());

    // Read back, it holds that space; the first key typed in edit mode replaces it in its format.
    EditDrawing d;
    auto *back = d.place(new VeItemText(0), QPointF(10, 10));
    back->setPen(solidPen(1));
    back->setHtml(html);
    back->initPage();
    // As loaded, the space is content like any other. After newInit() the same text counts as
    // empty, so that a user who types nothing does not leave a text behind.
    QVERIFY(!back->isEmpty());
    back->newInit(QPointF(12, 12));
    QVERIFY(back->isEmpty());
    typeText(back, QStringLiteral("a"));
    QCOMPARE(back->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(back->newDone());
}

// A single paragraph is stored with a bare tag, while in a text of two paragraphs each keeps its
// margins. The blank in "<p >" belongs to the stored form and is matched exactly.
void TestTexts::singleParagraphWithoutStyle()
{
    VeItemText one(QStringLiteral("eins"), nullptr);
    QVERIFY(one.toHtml().startsWith(QStringLiteral("<html><body><p >")));
    QVERIFY(!one.toHtml().contains(QStringLiteral("margin-top")));
    VeItemText two(QStringLiteral("eins\nzwei"), nullptr);
    QCOMPARE(two.toHtml().count(QStringLiteral("margin-top:0px")), 2);
}

void TestTexts::textDefaults()
{
    const QString written = ModelFixtures::written([](VeXmlStreamWriter &w) { VeItemText::saveTextDef(w); });
    ModelFixtures::FragmentReader fragment(written);
    // Margin and unit are set to values other than those about to be read, so a loader that did
    // nothing would be noticed. This happens after the reader is built, because the reader puts
    // defaults of its own in place.
    VeItemText::sm_FileMarginLeft = 0;
    VeItemText::sm_FileUnit = QStringLiteral("pt");
    VeXmlStreamReader &r = fragment.reader();
    QVERIFY(fragment.entered());
    int taken = 0;
    // The body runs before the first readNextToken(), so the element on which the reader already
    // stands is not passed over. loadTextDef() is offered each start element and must accept
    // exactly three.
    do {
        if (r.isStartElement() && VeItemText::loadTextDef(r))
            ++taken;
    } while (r.readNextToken());
    QCOMPARE(taken, 3);
    QCOMPARE(VeItemText::sm_FileMarginLeft, 2.0);
    QCOMPARE(VeItemText::sm_FileMarginTop, 0.0);
    QCOMPARE(VeItemText::sm_FileUnit, QStringLiteral("px"));
}

void TestTexts::dataElementSizesByFileUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("size");
    // With the unit "pt" the stored 10pt become 13px, the same conversion as in
    // pointSizesToPixels(). With "px" the size stays as written.
    QTest::newRow("document without defaults") << "pt" << "font-size:13px";
    QTest::newRow("clipboard fragment") << "px" << "font-size:10pt";
}

void TestTexts::dataElementSizesByFileUnit()
{
    QFETCH(QString, unit);
    QFETCH(QString, size);
    // The CDATA section keeps the HTML a single run of characters; without it the XML reader would
    // take the tags inside for elements of the file.
    ModelFixtures::FragmentReader fragment(QStringLiteral(
        "<data><![CDATA[<html><body><p ><span style=\" font-size:10pt;\">Tank</span></p></body></html>]]></data>"));
    QVERIFY(fragment.entered());
    // The reader starts from the defaults of its kind of data; the test sets them afterwards.
    VeItemText::sm_FileUnit = unit;
    VeItemText item(0);
    QVERIFY(item.loadProps(fragment.reader()));
    QVERIFY(item.toHtml().contains(size));
}

// The order of the rows matters. Texts made without an editor share their layout, so a row with
// the style of the row before it tests the reuse of that layout, and a row with another style
// tests that nothing of the old one is left. Moving a row can change what it covers.
void TestTexts::plainTextWithoutEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    // 0 no restyle, 1 the same style again, 2 centred, 3 right-aligned lines in a fixed box
    QTest::addColumn<int>("restyle");
    QTest::addColumn<double>("turn");
    QTest::newRow("plain") << "Pumpe" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("Latin-1 letters, red, bold") << "Größe" << QString() << 12.0 << QColor(Qt::red) << true << 0 << 0.0;
    QTest::newRow("UTF-8 signs, turned") << QStringLiteral("Ø 50 – µm ≤ 3 € 水") << QString() << 7.5
                                         << QColor(0, 128, 255) << false << 0 << -30.0;
    // These characters have to be escaped in the stored HTML, and both ways of building the item
    // must escape them alike.
    QTest::newRow("markup characters") << "a<b & c>d \"q\" 'x'" << QString() << 10.0 << QColor(Qt::black) << false
                                       << 0 << 0.0;
    QTest::newRow("spaces and tab") << "  zwei  Leer\tzeichen " << QString() << 10.0 << QColor(Qt::black) << false
                                    << 0 << 90.0;
    QTest::newRow("tiny") << "klein" << QString() << 0.5 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("huge") << "GROSS" << QString() << 300.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("paragraphs, same style") << "Zeile eins\nZwei" << "Standard" << 10.0 << QColor(Qt::black) << false
                                            << 1 << 0.0;
    QTest::newRow("paragraphs centred") << "Zeile eins\nZwei" << "Standard" << 10.0 << QColor(Qt::black) << false
                                        << 2 << 0.0;
    QTest::newRow("paragraphs right, turned") << "Hello\nWorld\n\nDrei" << QString() << 14.0 << QColor(Qt::darkGreen)
                                              << true << 3 << 45.0;
    QTest::newRow("one line centred") << "Ventil" << "Arial" << 10.0 << QColor(Qt::black) << false << 2 << 0.0;
    // Two newlines and nothing else make three paragraphs without a single letter, each of which
    // still needs its alignment and its height.
    QTest::newRow("empty lines") << "\n\n" << QString() << 10.0 << QColor(Qt::black) << false << 3 << 0.0;
    // Texts of the style of the text before them.
    QTest::newRow("same style, other text") << "P-101" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("same style again") << "DN50/PN16" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("same style with a space") << "DN 50" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    // "html" and, in the next row, "px" also occur in the markup of the stored form. Putting a new
    // text in place by searching for the old one would hit the markup instead.
    QTest::newRow("same style, markup name") << "html" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("same style, style word") << "px" << QString() << 10.0 << QColor(Qt::black) << false << 0 << 0.0;
    QTest::newRow("centred, fixed") << "V-1" << "Arial" << 10.0 << QColor(Qt::black) << false << 2 << 0.0;
    // The style equals that of the row before but the text is longer, so the width of the fixed
    // box must be measured anew.
    QTest::newRow("centred, fixed, longer") << "V-1000000000" << "Arial" << 10.0 << QColor(Qt::black) << false << 2
                                            << 0.0;
    QTest::newRow("right, fixed, red") << "A1" << QString() << 12.0 << QColor(Qt::red) << true << 3 << 0.0;
    QTest::newRow("right, fixed, red again") << "B22" << QString() << 12.0 << QColor(Qt::red) << true << 3 << 0.0;
    QTest::newRow("red, not restyled") << "C333" << QString() << 12.0 << QColor(Qt::red) << true << 0 << 0.0;
    // Only a tenth of a point apart from the row before: the result must match that of an editor
    // with this very size.
    QTest::newRow("slightly larger") << "C333" << QString() << 12.1 << QColor(Qt::red) << true << 0 << 0.0;
    // Nothing of the texts before stays with the next one.
    QTest::newRow("plain after aligned") << "Pumpe\nZwei" << QString() << 10.0 << QColor(Qt::black) << false << 0
                                         << 0.0;
}

// The editor-less build leaves an item exactly as the editor does: same file form (HTML,
// frame, text width), same style, same minimum height, also when turned afterwards.
void TestTexts::plainTextWithoutEditor()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(int, restyle);
    QFETCH(double, turn);
    VeFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(float(points));
    font.setForeground(color);
    if (bold)
        font.setBold(1);
    VeFont restyled = font;
    // Restyle 1 passes the unchanged style on, so only 2 and 3 reach this branch. They add an
    // alignment and a fixed box.
    if (restyle >= 2) {
        restyled.setHAlign(restyle == 2 ? Qt::AlignHCenter : Qt::AlignRight);
        restyled.setFixedSize(1);
    }
    // The turn is made before donePage(), which takes an editor away. Both items thus end without
    // one and are compared in the same state.
    const auto turned = [turn](VeItemText *item) {
        if (turn != 0.0)
            item->rotateItem(item->sceneTransform().mapRect(item->transformRect()), QPointF(3, 4), turn);
        item->donePage();
    };

    std::unique_ptr<VeItemText> editor(new VeItemText(text, &font));
    // The size is taken before setFont() and the turn, as both can change it. fromPlainText()
    // reports the size of the same moment through its last argument.
    const QSizeF editorLaidOut(editor->rectWidth(), editor->rectHeight());
    if (restyle)
        editor->setFont(restyled);
    turned(editor.get());

    QSizeF laidOut;
    std::unique_ptr<VeItemText> plain(VeItemText::fromPlainText(text, font, restyle ? &restyled : nullptr, &laidOut));
    // This has to be asked before donePage(), which would remove an editor and hide that one had
    // been made.
    QVERIFY(!plain->hasCtrl());
    turned(plain.get());

    QCOMPARE(laidOut, editorLaidOut);
    const auto saved = [](const VeItemText *item) {
        return ModelFixtures::written([item](VeXmlStreamWriter &w) { item->save(w); });
    };
    QCOMPARE(saved(plain.get()), saved(editor.get()));
    QCOMPARE(plain->toHtml(), editor->toHtml());
    QVERIFY(plain->font() == editor->font());
    QCOMPARE(plain->textWidth(), editor->textWidth());
    QCOMPARE(plain->minimumHeight(), editor->minimumHeight());
    QCOMPARE(plain->vAlign(), editor->vAlign());
    QCOMPARE(plain->isValid(), editor->isValid());
    // Opened again, both show the same text in the same style.
    const auto opened = [](VeItemText *item) {
        const QString shown = item->document()->toPlainText();
        const VeFont style = item->font();
        const bool fixed = item->fixedSize();
        item->releaseDocument();
        return std::make_tuple(shown, style, fixed);
    };
    QVERIFY(opened(plain.get()) == opened(editor.get()));
}

// Texts built without an editor share their layout; a later change of the application's
// font reaches them as it reaches a new editor.
void TestTexts::plainTextFollowsApplicationFont()
{
    const VeFont font = sizedFont(13);
    // Built before the application's font changes, so a layout for this style already exists. If
    // it were reused unchanged, the later plain text would come out with the old width.
    std::unique_ptr<VeItemText> before(VeItemText::fromPlainText(QStringLiteral("Pumpe"), font));
    const QFont original = QApplication::font();
    QFont spaced = original;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QApplication::setFont(spaced);
    std::unique_ptr<VeItemText> editor(new VeItemText(QStringLiteral("Pumpe"), &font));
    editor->donePage();
    std::unique_ptr<VeItemText> plain(VeItemText::fromPlainText(QStringLiteral("Pumpe"), font));
    // The font is put back ahead of the checks, because a failed check returns at once and would
    // leave the spaced font to all later tests.
    QApplication::setFont(original);
    // Five letters with 3 pixels of extra spacing add about 15 pixels. Asking for more than 10
    // shows that the spacing took effect and leaves room for rounding.
    QVERIFY(editor->rectWidth() > before->rectWidth() + 10);
    QCOMPARE(plain->rectWidth(), editor->rectWidth());
    QCOMPARE(plain->toHtml(), editor->toHtml());
}

void TestTexts::resourcesOnlyFromEmbeddedData()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.png"));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // The picture really exists and can be decoded, so a null resource below means that it was not
    // loaded, not that it was unreadable.
    QVERIFY(picture.save(file));
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
    }
    const QString embedded = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    const QString local = QUrl::fromLocalFile(file).toString();
    // The two-argument arg() fills both places in one pass. With two calls in a row, an escaped
    // character such as %20 in the file's address could be taken for a placeholder by the second.
    VeItemText item(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body><p>"
                                   "<img src=\"file:///etc/passwd\"><img src=\"%1\"><img src=\"%2\">"
                                   "<img src=\"http://127.0.0.1:9/x.png\"></p></body></html>")
                        .arg(local, embedded),
                    nullptr);
    QTextDocument *doc = item.document();
    QImage target(200, 50, QImage::Format_ARGB32);
    QPainter painter(&target);
    QStyleOptionGraphicsItem option;
    // Painting makes the layout ask for its pictures, so the document has had reason to load each
    // of them before it is questioned.
    item.paint(&painter, &option, nullptr);
    painter.end();
    // resource() asks the document's loader again for anything not yet held, so a null answer
    // covers both the paint and this direct request.
    QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd"))).isNull());
    QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(local)).isNull());
    QVERIFY(doc->resource(QTextDocument::StyleSheetResource, QUrl(local)).isNull());
    QVERIFY(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:9/x.png"))).isNull());
    // The counter-check: without it a document that never loaded any picture would pass the test
    // as well.
    QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(embedded)).isNull());
    item.releaseDocument();
}

void TestTexts::deepNestingFlattened_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("levels");
    // How many containers counted by the test one repetition of the opening part holds.
    QTest::addColumn<int>("perLevel");
    // Exactly at the limit the HTML has to come back unchanged; the limit itself still counts as
    // allowed.
    QTest::newRow("tables, at the limit") << QStringLiteral("<table><tr><td>") << QStringLiteral("</td></tr></table>")
                                          << Ve::HTML_NESTING_MAX << 1;
    QTest::newRow("24 tables") << QStringLiteral("<table><tr><td>x") << QStringLiteral("</td></tr></table>") << 24 << 1;
    QTest::newRow("10000 lists") << QStringLiteral("<ul><li>") << QStringLiteral("</li></ul>") << 10000 << 1;
    QTest::newRow("10000 unclosed lists") << QStringLiteral("<ol><li>") << QString() << 10000 << 1;
    QTest::newRow("20000 blocks") << QStringLiteral("<div>") << QStringLiteral("</div>") << 20000 << 1;
    // One repetition opens a blockquote, a table and a list, hence 3 per level and 900 in all. The
    // ">" inside the quoted attribute must not end the tag, and the upper-case name must count as
    // a table.
    QTest::newRow("mixed") << QStringLiteral("<blockquote><TABLE border=\"1>\"><tr><td><ul><li>")
                           << QStringLiteral("</li></ul></td></tr></table></blockquote>") << 300 << 3;
    // Names the parser decodes are not tags here: they cannot close what they do not name.
    QTest::newRow("tables closed by strange names")
        << QStringLiteral("<table><tr><td></t&#97;ble></\"table\"></table:x>") << QStringLiteral("</td></tr></table>")
        << 24 << 1;
}

// Deeply nested HTML from a file or another program is flattened before the layout sees it:
// the text stays, painting and pasting end in good time.
void TestTexts::deepNestingFlattened()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(int, levels);
    QFETCH(int, perLevel);
    const QString html = QStringLiteral("<html><body><p>Anfang</p>") + open.repeated(levels) + QStringLiteral("Kern")
                         + close.repeated(levels) + QStringLiteral("Ende</body></html>");
    const QString flat = Ve::flattenedHtml(html);
    // Closing tags begin with "</" and do not match, so this counts the opening tags alone.
    const QRegularExpression container(QStringLiteral("<(table|ul|ol|div|blockquote)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Containers beyond the limit are taken out and those up to it stay, so the number left is the
    // smaller of the two.
    QCOMPARE(flat.count(container), qMin(levels * perLevel, Ve::HTML_NESTING_MAX));
    // Input within the limit comes back character for character; anything deeper must differ.
    QCOMPARE(flat == html, levels <= Ve::HTML_NESTING_MAX);

    // The time covers building, painting, opening for editing and pasting together, and the last
    // check holds it under 20 seconds. Work that grows much faster than the input would show up
    // there.
    QElapsedTimer timer;
    timer.start();
    EditDrawing d;
    auto *item = d.place(new VeItemText(html, nullptr), QPointF(10, 10));
    QImage target(300, 300, QImage::Format_ARGB32);
    {
        QPainter painter(&target);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    }
    QVERIFY(plainText(item).contains(QStringLiteral("Kern")));
    QVERIFY(plainText(item).contains(QStringLiteral("Ende")));

    item->initPage();
    item->newInit(QPointF(15, 15));
    // The clipboard takes ownership of the data in setMimeData(), so it is created with new and
    // not deleted here.
    auto *mime = new QMimeData;
    mime->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(mime);
    item->paste();
    // One "Kern" comes from the text as loaded and the other from the paste, which shows that the
    // pasted HTML arrived with its innermost word.
    QCOMPARE(item->document()->toPlainText().count(QStringLiteral("Kern")), 2);
    QVERIFY(item->newDone());
    QGuiApplication::clipboard()->clear();
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void TestTexts::localPicturesNeverOpened_data()
{
    // In each form %1 stands for the full path and %2 for the bare file name. Seven forms for two
    // kinds of file make 14 rows.
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("fifo");
    for (const bool fifo : {false, true}) {
        const char *kind = fifo ? "fifo" : "file";
        QTest::addRow("plain path, %s", kind) << QStringLiteral("%1") << fifo;
        QTest::addRow("file url, %s", kind) << QStringLiteral("file://%1") << fifo;
        QTest::addRow("file url, one slash, %s", kind) << QStringLiteral("file:%1") << fifo;
        QTest::addRow("upper-case scheme, %s", kind) << QStringLiteral("FILE://%1") << fifo;
        QTest::addRow("relative name, %s", kind) << QStringLiteral("./%2") << fifo;
        QTest::addRow("bare name, %s", kind) << QStringLiteral("%2") << fifo;
        // The leading quote closes the attribute into which the form is inserted, and the rest
        // becomes a style attribute of the same tag; the quote in the test's HTML then closes
        // that.
        QTest::addRow("path as background, %s", kind)
            << QStringLiteral("\" style=\"background-image:url(%1)") << fifo;
    }
}

// Whatever form the name of a picture takes, a text never opens the local file it names:
// neither as loaded nor as pasted, nor at its paint.
void TestTexts::localPicturesNeverOpened()
{
    QFETCH(QString, form);
    QFETCH(bool, fifo);
    LocalFileTrap trap;
    QVERIFY(trap.isValid());
    const QString path = fifo ? trap.fifoPath() : trap.picturePath();
    // Relative names resolve against the working folder: it holds the marker.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    // The guard sets the folder back on each way out, including the early return of a failed
    // check, so later tests do not run in the trap's folder.
    const auto restore = qScopeGuard([&cwd] { QDir::setCurrent(cwd); });
    QString src = form;
    src.replace(QLatin1String("%1"), path).replace(QLatin1String("%2"), QFileInfo(path).fileName());
    const QString html = QStringLiteral("<html><body><p>A<img src=\"%1\">B</p>"
                                        "<table background=\"%1\"><tr><td>C</td></tr></table></body></html>")
                             .arg(src);

    EditDrawing d;
    // Each route ends in a paint before the trap is asked, because pictures may not be requested
    // until the layout draws.
    const auto paintText = [](VeItemText *text) {
        QImage target(200, 100, QImage::Format_ARGB32);
        QPainter painter(&target);
        QStyleOptionGraphicsItem option;
        text->paint(&painter, &option, nullptr);
    };
    auto *item = d.place(new VeItemText(html, nullptr), QPointF(10, 10));
    paintText(item);
    QVERIFY(!trap.anyOpened());

    // Text of another program that ends in "</html>" is taken as HTML.
    auto *mime = new QMimeData;
    mime->setText(html);
    QGuiApplication::clipboard()->setMimeData(mime);
    const int before = d.page->scene()->items().size();
    d.view->paste(QPointF(100, 100));
    // Exactly one new item shows that the paste did create something. Otherwise the loop below
    // would find nothing to paint and the trap would stay untouched for the wrong reason.
    QCOMPARE(d.page->scene()->items().size(), before + 1);
    for (QGraphicsItem *pasted : d.page->scene()->items()) {
        // The type is checked before the static_cast, because the scene may hold graphics items of
        // other classes.
        if (pasted != item && pasted->type() == VeItem::TypeText)
            paintText(static_cast<VeItemText *>(pasted));
    }
    QVERIFY(!trap.anyOpened());

    // Pasted into a text being edited.
    item->initPage();
    item->newInit(QPointF(15, 15));
    // Confirms that editing has begun, so the following paste goes into the open text and does not
    // create another item.
    QCOMPARE(d.view->m_EditItem, item);
    // The earlier data belongs to the clipboard, which deletes it when it is replaced, so a new
    // object is needed.
    mime = new QMimeData;
    mime->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(mime);
    item->paste();
    paintText(item);
    QVERIFY(item->newDone());
    QVERIFY(!trap.anyOpened());
    QGuiApplication::clipboard()->clear();
}

// ---- sizes and painting ----

void TestTexts::followingBoxIsFourWider()
{
    VeItemText item(QStringLiteral("Pumpe"), nullptr);
    QTextDocument *doc = item.document();
    // In Qt a negative text width means that no wrap width is set: the layout takes its natural
    // width and the box follows it.
    QVERIFY(item.textWidth() < 0);
    QCOMPARE(item.width(), doc->size().width() + 4);
    QCOMPARE(item.height(), doc->size().height());
    // The change is made in the document without a call to the item, so the width can only be
    // right if it follows the layout.
    QTextCursor(doc).insertText(QStringLiteral("Kreisel"));
    QCOMPARE(item.width(), doc->size().width() + 4);
    item.releaseDocument();
}

void TestTexts::fixedWidthWrapsAndKeepsMinimumHeight()
{
    VeItemText item(QStringLiteral("a"), nullptr);
    QTextDocument *doc = item.document();
    item.setFixedSize(1);
    QVERIFY(item.fixedSize());
    // Of the 44 units of width 4 are margin, which leaves 40 for the text.
    item.setSize(QSizeF(44, 30));
    QCOMPARE(item.textWidth(), 40.0);
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" viele Wörter für eine lange Zeile im Kasten"));
    // The wrapped lines need more than the 30 units of the box, so it grows in height while its
    // width stays at 44.
    QVERIFY(item.height() > 30);
    QCOMPARE(item.width(), 44.0);
    const double tall = item.height();
    cursor.select(QTextCursor::Document);
    // insertText() replaces the selection, here the whole text. The box then shrinks again, but
    // not below its minimum height.
    cursor.insertText(QStringLiteral("b"));
    QVERIFY(item.height() < tall);
    QVERIFY(item.height() >= item.minimumHeight());
    item.releaseDocument();
}

void TestTexts::bottomAlignmentInFixedBox()
{
    VeItemText item(QStringLiteral("unten"), nullptr);
    item.document();
    item.setFixedSize(1);
    item.setVAlign(Qt::AlignBottom);
    item.setSize(QSizeF(100, 100));
    // What is left of the 100 units after the layout is the free space. With a layout 20 high,
    // bottom alignment moves the text down by 80, centring by 40 and top alignment by 0.
    const double layoutHeight = item.minHeight();
    item.updateYOffset();
    QCOMPARE(item.yOffset(), 100 - layoutHeight);
    item.setVAlign(Qt::AlignTop);
    item.updateYOffset();
    QCOMPARE(item.yOffset(), 0.0);
    item.setVAlign(Qt::AlignVCenter);
    item.updateYOffset();
    QCOMPARE(item.yOffset(), (100 - layoutHeight) / 2);
    item.releaseDocument();
}

void TestTexts::edgeDragMakesFixedWidth()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("Ventil"), nullptr), QPointF(100, 100));
    item->setPen(solidPen(1));
    item->initPage();
    QVERIFY(d.view->setSelection(item));
    QVERIFY(!item->fixedSize());
    const double width = item->width();
    d.view->m_NodeItem = nullptr;
    // Node 3 is a handle on the edge whose movement in x changes the width: a shift of 30 makes
    // the box 30 wider and turns it into a fixed one.
    item->moveNodesInit(item->getNodePoints().at(3));
    d.view->setSelNodeIdx(d.view->m_MoveNodeIdx);
    QVERIFY(item->moveNodesDo(QPointF(30, 0)));
    item->moveNodesDone();
    QCOMPARE(item->width(), width + 30);
    QVERIFY(item->fixedSize());
    QCOMPARE(item->textWidth(), item->width() - 4);
    // The drag also makes the present height the minimum, so the box will not shrink below it when
    // text is removed.
    QCOMPARE(item->minimumHeight(), item->height());
}

void TestTexts::paintsWithoutEditor()
{
    Drawing d;
    VeFont font = sizedFont(30);
    font.setForeground(QColor(Qt::black));
    auto *item = d.place(new VeItemText(QStringLiteral("XX"), &font), QPointF(0, 0));
    // Takes the editor away, so that the paint has to do without one. The second hasCtrl() check
    // makes sure that painting did not leave one behind.
    item->donePage();
    QVERIFY(!item->hasCtrl());
    QImage target(200, 60, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    QVERIFY(!item->hasCtrl());
    // Searches the left 60 by 60 pixels and stops at the first dark one. A grey value under 100 on
    // a white ground needs real strokes; a faint edge is not enough.
    bool inked = false;
    for (int x = 0; x < 60 && !inked; ++x)
        for (int y = 0; y < 60 && !inked; ++y)
            inked = qGray(target.pixel(x, y)) < 100;
    QVERIFY(inked);
}

void TestTexts::keptGlyphsPaintLikeLayout_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("width");
    // Tells whether the item is expected to keep its glyphs. The rows with lines or backgrounds
    // behind words, lists, tables and right-to-left text expect false, yet their picture must
    // equal the layout's just the same.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("shear");
    QTest::addColumn<bool>("antialias");

    struct Text
    {
        const char *name;
        const char *body;
        double width;
        bool kept;
    };
    // A width of -1 leaves the box to follow its text; any other value is the width for the text
    // alone, without the 4 units of margin. The 17 texts under 9 views make 153 rows.
    const Text texts[] = {
        {"two formats", "P<b>42</b>", -1, true},
        {"colours and sizes",
         "<p>Pumpe <span style=\"color:#ff0000\">rot</span> <i>kursiv</i> "
         "<span style=\"font-size:20px; color:#0000ff; font-family:'DejaVu Serif'\">gro\u00df</span></p>",
         -1, true},
        {"paragraphs aligned", "<p align=\"center\">Mitte</p><p align=\"right\">rechts</p><p>links und mehr</p>", -1,
         true},
        {"wrapped", "<p>Ein langer Satz, der im schmalen Kasten mehrmals umbricht.</p><p>Zweiter Absatz</p>", 70, true},
        {"justified", "<p align=\"justify\">Ein langer Satz, der im schmalen Kasten im Blocksatz umbricht.</p>", 70,
         true},
        {"sub- and superscript",
         "<p>H<sub>2</sub>O und m<sup>3</sup> <span style=\"font-size:30px\">x<sup>2</sup></span></p>", -1, true},
        {"big glyphs", "<p style=\"font-size:40px\">Gross <b>fett</b> <i>schr\u00e4g</i></p>", -1, true},
        {"tab and spaces", "<p>A&#9;B&nbsp;&nbsp;C   D</p>", -1, true},
        {"small capitals", "<p><span style=\"font-variant:small-caps\">Kleine Versalien</span></p>", -1, true},
        {"other scripts",
         "<p>\u03a9\u03bc\u03ad\u03b3\u03b1 \u041f\u0440\u0438\u0432\u0435\u0442 \u2192 \u00b0C</p>", -1, true},
        {"wider than its box", "<p>Ueberlangeswortohneumbruch</p>", 30, true},
        {"underlined", "<p>ein <u>Wort</u></p>", -1, false},
        {"struck out", "<p>ein <s>Wort</s></p>", -1, false},
        {"background", "<p>ein <span style=\"background-color:#ffff00\">Wort</span></p>", -1, false},
        {"list", "<ul><li>eins</li><li>zwei</li></ul>", -1, false},
        {"table", "<table border=\"1\"><tr><td>a</td><td>b</td></tr></table>", -1, false},
        {"right to left", "<p>\u05e9\u05dc\u05d5\u05dd abc</p>", -1, false},
    };
    struct View
    {
        const char *name;
        double zoom;
        double angle;
        double shear;
        bool antialias;
    };
    // Qt may draw glyphs in different ways depending on their size and transform, so agreement at
    // one zoom says little about another. Turns and a shear are included for the same reason.
    const View views[] = {
        {"25 %", 0.25, 0, 0, false},       {"100 %", 1, 0, 0, false},          {"400 %", 4, 0, 0, false},
        {"25 % turned", 0.25, 30, 0, true}, {"100 % turned", 1, 30, 0, true}, {"400 % turned", 4, -30, 0, true},
        {"100 % sheared", 1, 0, 0.3, false}, {"137 %", 1.37, 0, 0, true},  {"800 %", 8, 0, 0, false},
    };
    for (const Text &text : texts) {
        for (const View &view : views) {
            QTest::addRow("%s at %s", text.name, view.name)
                << QStringLiteral("<html><body>%1</body></html>").arg(QString::fromUtf8(text.body)) << text.width
                << text.kept << view.zoom << view.angle << view.shear << view.antialias;
        }
    }
}

void TestTexts::keptGlyphsPaintLikeLayout()
{
    QFETCH(QString, html);
    QFETCH(double, width);
    QFETCH(bool, kept);
    QFETCH(double, zoom);
    QFETCH(double, angle);
    QFETCH(double, shear);
    QFETCH(bool, antialias);
    Drawing d;
    // The fractional position puts the text between pixels, so an origin that is rounded
    // differently would show up in the comparison.
    auto *item = d.place(new VeItemText(html, nullptr), QPointF(3.3, 5.7));
    if (width >= 0) {
        item->setFixedSize(1);
        // The margin is added back: the rows with width 70 get a box of 74 and so wrap at 70.
        item->setSize(QSizeF(width + 4, item->height()));
    }
    const QTransform view = viewTransform(zoom, angle, shear);
    // The glyphs are kept from the second paint on and serve the third.
    paintedImage(item, view, antialias);
    QVERIFY(!item->keepsGlyphs());
    paintedImage(item, view, antialias);
    QCOMPARE(item->keepsGlyphs(), kept);
    const QImage painted = paintedImage(item, view, antialias);
    const QImage layout = layoutImage(item, view, antialias);
    // Two blank images would also be equal, so the layout must have drawn something before the
    // comparison counts.
    QVERIFY(inkedPixels(layout) > 20);
    QCOMPARE(differingPixels(painted, layout), 0);
}

void TestTexts::keptGlyphsFollowChanges()
{
    Drawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("<html><body>Pumpe <b>P1</b></body></html>"), nullptr),
                         QPointF(10, 10));
    const QTransform view = viewTransform(2, 0, 0);
    paintedImage(item, view, false);
    QImage last = paintedImage(item, view, false);
    QVERIFY(item->keepsGlyphs());
    // The first paint after a change shows it (no stale glyphs), the second keeps the new ones.
    const auto paintsLikeLayout = [&] {
        const QImage layout = layoutImage(item, view, false);
        const bool first = paintedImage(item, view, false) == layout;
        const QImage painted = paintedImage(item, view, false);
        const bool same = first && painted == layout && painted != last && item->keepsGlyphs();
        last = painted;
        return same;
    };

    QTextCursor cursor(item->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("0"));
    QVERIFY(paintsLikeLayout());

    item->setFont(sizedFont(24));
    QVERIFY(paintsLikeLayout());

    item->setFixedSize(1);
    item->setSize(QSizeF(40, item->height()));
    QVERIFY(paintsLikeLayout());

    // The width is set on the document itself, not through the item, so the kept glyphs must also
    // be dropped when only the layout changes.
    item->document()->setTextWidth(20);
    QVERIFY(paintsLikeLayout());

    // Glyphs kept at one zoom serve every other one.
    for (const double zoom : {0.25, 1.0, 4.0, 8.0}) {
        const QTransform other = viewTransform(zoom, 0, 0);
        QCOMPARE(differingPixels(paintedImage(item, other, true), layoutImage(item, other, true)), 0);
        QVERIFY(item->keepsGlyphs());
    }

    // A text without editor is painted through a passing one.
    item->donePage();
    // The kept glyphs go together with the editor; the picture must nevertheless equal the last
    // one painted with it.
    QVERIFY(!item->keepsGlyphs());
    QVERIFY(paintedImage(item, view, false) == last);
}

// ---- editing and commands ----

void TestTexts::unchangedEditingPushesNothing()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("Tank"), nullptr), QPointF(50, 50));
    item->initPage();
    item->newInit(QPointF(55, 55));
    QCOMPARE(d.view->m_EditItem, item);
    QVERIFY(item->newDone());
    QCOMPARE(d.steps(), 0);
    // A session without a change must not leave a prepared delete command behind either.
    QVERIFY(!VeItemText::sm_DeleteCommand);
}

void TestTexts::typedCharacterPushesTextChange()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("Tank"), nullptr), QPointF(50, 50));
    item->initPage();
    // After the undo the text is looked up by this id, since the pointer from before need not lead
    // to the same object.
    const int id = item->id();
    item->newInit(QPointF(55, 55));
    typeText(item, QStringLiteral("X"));
    // Only the length is compared, 4 letters and the new one, because the point given to newInit()
    // decides where in the word the caret stands.
    QCOMPARE(plainText(item).size(), 5);
    QVERIFY(item->newDone());
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Text ändern"));
    QVERIFY(d.document->undoCommand());
    auto *text = dynamic_cast<VeItemText *>(VeItem::sm_Items.value(id));
    QVERIFY(text);
    QCOMPARE(plainText(text), QStringLiteral("Tank"));
    QVERIFY(d.document->redoCommand());
    QCOMPARE(plainText(text).size(), 5);
}

void TestTexts::boldTwiceGivesOneStep()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("Filter"), nullptr), QPointF(50, 50));
    item->initPage();
    VeFont bold;
    // With all attributes undefined first, bold is the only one the command carries, and the
    // others stay as the text has them.
    bold.setUndefined();
    bold.setBold(1);
    item->fontCommand(bold);
    QCOMPARE(item->font().bold(), char(1));
    // The text is bold already, so the second command changes nothing and must not add an undo
    // step.
    item->fontCommand(bold);
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Schriftattribute"));
    QVERIFY(d.document->undoCommand());
    QCOMPARE(item->font().bold(), char(0));
}

void TestTexts::fontAcrossParagraphs_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("bold");
    QTest::addColumn<int>("align");
    QTest::newRow("bold and centred throughout")
        << "<p align=\"center\"><b>Ab</b></p><p align=\"center\"><b>Cd</b></p>" << 1 << int(Qt::AlignHCenter);
    // FLAG_UNDEF is the answer for an attribute that is not the same throughout the text; one
    // plain paragraph or, in the next row, one plain letter is enough.
    QTest::newRow("bold, then plain") << "<p><b>Ab</b></p><p>Cd</p>" << int(VeFont::FLAG_UNDEF)
                                      << int(Qt::AlignLeft);
    QTest::newRow("plain word in a bold line")
        << "<p align=\"right\"><b>A</b>b<b>c</b></p>" << int(VeFont::FLAG_UNDEF) << int(Qt::AlignRight);
    // Both paragraphs are plain, so bold is a definite 0. The alignments differ, and that is
    // reported as 0, which is none of the Qt alignment flags.
    QTest::newRow("left, then right") << "<p>Ab</p><p align=\"right\">Cd</p>" << 0 << 0;
}

void TestTexts::fontAcrossParagraphs()
{
    QFETCH(QString, body);
    QFETCH(int, bold);
    QFETCH(int, align);
    EditDrawing d;
    const QString html = QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
    auto *item = d.place(new VeItemText(html, nullptr), QPointF(50, 50));
    item->initPage();
    QCOMPARE(int(item->font().bold()), bold);
    QCOMPARE(int(item->font().hAlign()), align);
}

void TestTexts::fixedBoxOverflowTakenBackInvisibly()
{
    EditDrawing d;
    VeFont font = sizedFont(13);
    auto *item = d.place(new VeItemText(QStringLiteral("a"), &font), QPointF(50, 50));
    item->setPen(solidPen(1));
    item->initPage();
    item->setFixedSize(1);
    item->setSize(QSizeF(40, 40));
    item->newInit(QPointF(52, 52));
    QTextCursor end = item->document()->rootFrame()->lastCursorPosition();
    Q_UNUSED(end);
    // Moves the caret behind the "a". New letters are then appended, which the startsWith() check
    // at the end relies on.
    typeKey(item, Qt::Key_End, QString());
    QString before;
    // Type until a key would overflow the box: the text then stays as it was.
    for (int i = 0; i < 200; ++i) {
        before = plainText(item);
        // Each fifth key is a space, so the text has places to wrap: "aWWWW WWWW" and so on. If
        // all 200 keys fitted, the text would be one key ahead of the remembered one and the check
        // after the loop would fail.
        typeKey(item, i % 5 == 4 ? Qt::Key_Space : Qt::Key_W, i % 5 == 4 ? QStringLiteral(" ") : QStringLiteral("W"));
        if (plainText(item) == before)
            break;
    }
    QCOMPARE(plainText(item), before);
    // The refused key must not make the box grow: it stays at 40.
    QCOMPARE(item->height(), 40.0);
    QVERIFY(!VeItemText::sm_InvalidUndoSteps.isEmpty());
    // Undo passes over the typed-and-removed key and takes back a visible change.
    item->undo();
    QVERIFY(plainText(item) != before);
    QVERIFY(before.startsWith(plainText(item)));
    QVERIFY(item->newDone());
}

void TestTexts::insertCharReplacesSelection()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("abcd"), nullptr), QPointF(50, 50));
    item->initPage();
    item->newInit(QPointF(52, 52));
    item->selectAll();
    QVERIFY(item->hasSelection());
    QVERIFY(item->insertChar(QChar(0x2300)));
    QCOMPARE(plainText(item), QString(QChar(0x2300)));
    // The inserted character stays selected, so choosing another one replaces it instead of adding
    // to it. The second insertChar() depends on that.
    QVERIFY(item->hasSelection());
    QCOMPARE(item->currentChar(), QChar(0x2300));
    QVERIFY(item->insertChar(QChar(0x00B0)));
    QCOMPARE(plainText(item), QString(QChar(0x00B0)));
    QVERIFY(item->newDone());
}

void TestTexts::createCommandRebuildsText()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("Rührwerk"), nullptr), QPointF(30, 40));
    item->initPage();
    item->setFixedSize(1);
    item->setSize(QSizeF(80, 30));
    const int id = item->id();
    // The item is not used through its old pointer after this call; the undo has to produce it
    // again under the same id.
    item->deleteCommand();
    QVERIFY(!VeItem::sm_Items.contains(id));
    QCOMPARE(d.document->undoText(), QStringLiteral("Text löschen"));
    QVERIFY(d.document->undoCommand());
    auto *rebuilt = dynamic_cast<VeItemText *>(VeItem::sm_Items.value(id));
    QVERIFY(rebuilt);
    // Compared with the plain number and not with the enumerator, so a renumbering of the types
    // would fail here.
    QCOMPARE(rebuilt->type(), 65541);
    QCOMPARE(plainText(rebuilt), QStringLiteral("Rührwerk"));
    QCOMPARE(rebuilt->width(), 80.0);
    // The width of 80 less the margin of 4: the text must wrap as it did before the deletion.
    QCOMPARE(rebuilt->textWidth(), 76.0);
}

void TestTexts::newTextCreatedOnlyWhenTyped()
{
    EditDrawing d;
    d.view->curFont() = sizedFont(20);
    d.view->curFont().setForeground(QColor(Qt::blue));
    // Set on purpose, because newInit() has to clear it: a new text starts with a box that follows
    // its contents, whatever the last style was. The other attributes of the current font pass on
    // to the text, as the blue colour below shows.
    d.view->curFont().setFixedSize(1);
    auto *empty = new VeItemText(0);
    empty->newInit(QPointF(20, 20));
    QCOMPARE(d.view->m_EditItem, empty);
    QCOMPARE(d.view->curFont().fixedSize(), char(0));
    // The false result means that no text came into being, so the pointer is not used again and no
    // undo step appears.
    QVERIFY(!empty->newDone());
    QCOMPARE(d.steps(), 0);

    auto *typed = new VeItemText(0);
    typed->newInit(QPointF(20, 20));
    typeText(typed, QStringLiteral("P1"));
    QCOMPARE(plainText(typed), QStringLiteral("P1"));
    QCOMPARE(typed->font().foreground(), QColor(Qt::blue));
    QVERIFY(typed->newDone());
    QCOMPARE(d.steps(), 1);
    QCOMPARE(d.document->undoText(), QStringLiteral("Text erzeugen"));
    QVERIFY(!d.view->m_EditItem);
}

void TestTexts::emptiedTextDeletedUndoably()
{
    EditDrawing d;
    auto *item = d.place(new VeItemText(QStringLiteral("ab"), nullptr), QPointF(50, 50));
    item->initPage();
    const int id = item->id();
    item->newInit(QPointF(52, 52));
    item->selectAll();
    typeKey(item, Qt::Key_Delete, QString());
    QVERIFY(item->isEmpty());
    QVERIFY(!item->newDone());
    QVERIFY(!VeItem::sm_Items.contains(id));
    // Emptying the text and removing the empty item are two steps, so two undos follow: the first
    // brings the item back, the second its letters.
    QCOMPARE(d.steps(), 2);
    QCOMPARE(d.document->undoText(), QStringLiteral("Text löschen"));
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    auto *back = dynamic_cast<VeItemText *>(VeItem::sm_Items.value(id));
    QVERIFY(back);
    QCOMPARE(plainText(back), QStringLiteral("ab"));
}

void TestTexts::convertToGlyphPaths()
{
    EditDrawing d;
    // The conversion gets its new items from this function; cleanup() takes it out again.
    VeItem::sm_NewPathItem = newTestPath;
    auto *item = d.place(new VeItemText(QStringLiteral("A B"), nullptr), QPointF(20, 20));
    item->initPage();
    const int id = item->id();
    const int before = VeItem::sm_Items.size();
    QVERIFY(item->convertToPath());
    QVERIFY(!VeItem::sm_Items.contains(id));
    QList<VeItem *> glyphs;
    // Ascending order lists the lower items first, so the glyph at index 0 is the "A" and the one
    // at index 1 the "B".
    for (QGraphicsItem *i : d.page->scene()->items(Qt::AscendingOrder))
        if (auto *v = dynamic_cast<VeItem *>(i); v && v->type() == VeItem::TypePolygon)
            glyphs << v;
    // The space has no outline, so three characters give two items.
    QCOMPARE(glyphs.size(), 2);
    // One text goes and two glyphs come, which makes one item more.
    QCOMPARE(VeItem::sm_Items.size(), before + 1);
    // The stacking value rises along the text, here by 0.002 between the two letters. The
    // tolerance absorbs floating-point error.
    QVERIFY(qAbs(glyphs.at(1)->zValue() - glyphs.at(0)->zValue() - 0.002) < 1e-6);
    QVERIFY(glyphs.at(0)->sceneBoundingRect().right() < glyphs.at(1)->sceneBoundingRect().left());
}

// Supplies main() with the application object that fonts, clipboard and scenes need. The moc
// output is included below it because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
