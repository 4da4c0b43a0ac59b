#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "core/VeColors.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using ModelFixtures::EditDrawing;
using ModelFixtures::FragmentReader;

namespace {

// A plain text whose first character is red and whose second is blue.
VeItemText *twoColourText()
{
    auto *item = new VeItemText(QStringLiteral("ab"), nullptr);
    QTextDocument *doc = item->document();
    const QColor colours[] = {QColor(Qt::red), QColor(Qt::blue)};
    for (int i = 0; i < 2; ++i) {
        QTextCursor cursor(doc);
        cursor.setPosition(i);
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(colours[i]);
        cursor.mergeCharFormat(format);
    }
    return item;
}

// The format of the character at the index.
QTextCharFormat formatAt(QTextDocument *doc, int index)
{
    QTextCursor cursor(doc);
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

// How many pixels of the row through the point the marks cover, on black.
int markWidth(const QImage &image, const QPoint &p)
{
    int width = 0;
    for (int x = p.x() - 8; x <= p.x() + 8; ++x)
        width += image.pixelColor(x, p.y()) != QColor(Qt::black) ? 1 : 0;
    return width;
}

} // namespace

class TestItemConformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void undefinedColoursLeaveTextColours();
    void emptyTextWithUndefinedColourSavedBlack();
    void editingStartsInFirstCharacterStyle();
    void textKeepsPasteOffset_data();
    void textKeepsPasteOffset();
    void pathNodeMarksAreSixPixels();
};

void TestItemConformance::initTestCase()
{
    TestEnvironment::init();
}

void TestItemConformance::cleanup()
{
    VeItem::sm_View = nullptr;
    VeItem::sm_ViewEdit = nullptr;
    VeItemText::sm_FileUnit = QStringLiteral("pt");
    VeItemText::sm_FileMarginLeft = 0;
    VeItemText::sm_FileMarginTop = 0;
}

// A style change of a mixed selection (say bold only) carries undefined colours: the
// characters keep their own.
void TestItemConformance::undefinedColoursLeaveTextColours()
{
    std::unique_ptr<VeItemText> item(twoColourText());
    VeFont font;
    font.setUndefined();
    font.setBold(1);
    item->setFont(font);
    QTextDocument *doc = item->document();
    QCOMPARE(formatAt(doc, 0).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(doc, 1).foreground().color(), QColor(Qt::blue));
    QCOMPARE(formatAt(doc, 0).background().style(), Qt::NoBrush);
    QCOMPARE(formatAt(doc, 1).fontWeight(), 75);
}

void TestItemConformance::emptyTextWithUndefinedColourSavedBlack()
{
    VeFont font;
    font.setForeground(Ve::COLOR_UNDEF);
    font.setBackground(Ve::COLOR_UNDEF);
    VeItemText item(QString(), &font);
    QVERIFY(item.hasCtrl());
    const QString html = item.toHtml();
    QVERIFY(html.contains(QChar(0xA0)));
    QVERIFY2(!html.contains(QLatin1String("#010000")), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("color:#000000")));
}

// Editing an existing text takes the first character's style as the item font, which an
// emptied text then keeps.
void TestItemConformance::editingStartsInFirstCharacterStyle()
{
    EditDrawing d;
    auto *item = d.place(twoColourText(), QPointF(50, 50));
    item->initPage();
    item->newInit(QPointF(52, 52));
    QTextCursor cursor(item->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    QVERIFY(item->isEmpty());
    QCOMPARE(item->font().foreground(), QColor(Qt::red));
    item->newDone();
}

void TestItemConformance::textKeepsPasteOffset_data()
{
    QTest::addColumn<bool>("documentFile");
    QTest::addColumn<QPointF>("position");
    // A document file without text defaults places texts 2 units further left.
    QTest::newRow("document file") << true << QPointF(10 + 8, 20 + 20);
    QTest::newRow("clipboard fragment") << false << QPointF(10 + 10, 20 + 20);
}

// Pasting moves every item read by the reader's offset; a text adds its margin correction
// to it and leaves it for the items after it.
void TestItemConformance::textKeepsPasteOffset()
{
    QFETCH(bool, documentFile);
    QFETCH(QPointF, position);
    FragmentReader fragment(QStringLiteral("<pos x=\"2.5\" y=\"5\"/>"), documentFile);
    QVERIFY(fragment.entered());
    VeXmlStreamReader &reader = fragment.reader();
    reader.setPosOffset(QPointF(10, 20));
    VeItemText item(0);
    QVERIFY(item.loadProps(reader));
    QCOMPARE(item.pos(), position);
    QCOMPARE(reader.posOffset(), QPointF(10, 20));
}

// Node marks are 6 x 6 pixel squares; on an open path the first is 4 x 4 and the last 8 x 8.
// Drawn with a one-pixel outline they cover one pixel more.
void TestItemConformance::pathNodeMarksAreSixPixels()
{
    EditDrawing d;
    VePainterPath path;
    path.moveTo(0, 0);
    path.lineTo(200, 0);
    path.lineTo(400, 0);
    auto *item = d.place(new VeItemPolygon(path), QPointF(100, 100));
    QImage image(d.view->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        item->paintNodes(&painter);
    }
    QList<int> widths;
    for (int i = 0; i < 3; ++i)
        widths << markWidth(image, d.view->snapToViewPixel(item->nodePos(i), false));
    QCOMPARE(widths, QList<int>({5, 7, 9}));
}

QTEST_MAIN(TestItemConformance)
#include "tst_itemconformance.moc"
