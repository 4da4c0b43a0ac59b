#include "ExportFixtures.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "core/VePainterPath.h"
#include "core/VePen.h"
#include "core/VePenMarks.h"
#include "core/VeUnits.h"
#include "exchange/dxf/VeDxfStreamWriter.h"
#include "export/PdfExporter.h"
#include "export/SvgExporter.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeCrossingCache.h"
#include "items/VeLineCrossings.h"
#include "items/commands/PosCommand.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "model/commands/VePagePropertiesCommand.h"
#include "views/VeViewEdit.h"

#include <QBuffer>
#include <QFile>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using ModelFixtures::Drawing;
using ModelFixtures::FragmentReader;

// What a pen draws besides its line: arrowheads and other markers at the ends, flow arrows
// along the line, and the signal line styles, in the pen value, in files, on screen, in
// print, PDF, SVG and DXF.
class TestLineMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void penRanges_data();
    void penRanges();
    void selectionsOfMarks();
    void fileKeepsEveryValue();
    void penWritesOnlyWhatItUses();
    void damagedValues_data();
    void damagedValues();
    void drawnMarks_data();
    void drawnMarks();
    void signalLinePatterns_data();
    void signalLinePatterns();
    void dxfMarksAndLineTypes();
    void reversedLine();
    void crossingSettingsInFiles_data();
    void crossingSettingsInFiles();
    void drawnCrossings_data();
    void drawnCrossings();
    void rasterCrossingsAsStroked_data();
    void rasterCrossingsAsStroked();
    void dxfCrossings();
    void keptCrossingsFollowChanges();
};

namespace {

enum Output { Screen, Print, Pdf, Svg };

VePen linePen(double width, VePen::PenStyle style = VePen::SolidLine)
{
    VePen pen(style, width, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::FlatCap, VePen::MiterJoin,
              VePen::AntialiasingAlways);
    return pen;
}

VeItemPolygon *addLine(Drawing &d, const QVector<QPointF> &points, const VePen &pen)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    auto *line = d.place(new VeItemPolygon(path, false), QPointF(0, 0));
    line->setPen(pen);
    // Heights in the order of insertion, as the page gives them.
    line->setZValue(d.page->scene()->items().size());
    return line;
}

bool dark(const QImage &image, const QPointF &p)
{
    const QPoint pixel(int(std::floor(p.x())), int(std::floor(p.y())));
    return image.rect().contains(pixel) && qGray(image.pixel(pixel)) < 128;
}

QImage readPng(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// An edit view showing the page with one pixel per scene unit.
void showPage(VeViewEdit &view, VePage *page)
{
    Ve::outlineMode = false;
    Ve::hintingMode = false;
    view.resize(1400, 1000);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qWarning("view not exposed");
    view.setPage(page);
    view.zoomDpi(Ve::DPI_100);
}

QImage viewImage(VeViewEdit &view)
{
    view.viewport()->repaint();
    const QImage grabbed = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = view.snapToViewPixel(QPointF(0, 0), false);
    return grabbed.copy(QRect(origin, QSize(1188, 840)));
}

// The first page with one image pixel per scene unit, as the output shows it.
QImage pageImage(Drawing &d, Output output)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plan"));
    bool ok = false;
    switch (output) {
    case Screen: {
        VeViewEdit view(nullptr);
        showPage(view, d.page);
        const QImage image = viewImage(view);
        view.setPage(nullptr);
        return image;
    }
    case Print:
        VeItem::sm_Outline = false;
        VeItem::sm_PaintMode = VeItem::PaintPrint;
        VeItem::sm_ScaleFactor = 1.0;
        return ExportFixtures::render(d.page, QSize(1188, 840)).convertToFormat(QImage::Format_RGB32);
    case Pdf: {
        VeItem::sm_Outline = false;
        VeItem::sm_PaintMode = VeItem::PaintPrint;
        VeItem::sm_ScaleFactor = 1.0;
        PdfExporter exporter(96);
        if (!exporter.execute(name, d.document.get()))
            return QImage();
        ExportFixtures::run(QStringLiteral("pdftoppm"),
                            {"-f", "1", "-l", "1", "-scale-to-x", "1188", "-scale-to-y", "840", "-png",
                             "-singlefile", name + ".pdf", dir.filePath("page")},
                            &ok);
        return ok ? readPng(dir.filePath(QStringLiteral("page.png"))) : QImage();
    }
    case Svg: {
        VeItem::sm_Outline = false;
        VeItem::sm_PaintMode = VeItem::PaintPrint;
        VeItem::sm_ScaleFactor = 96 / Ve::DPI_100;
        SvgExporter exporter;
        if (!exporter.execute(name, d.document.get()))
            return QImage();
        const QString png = dir.filePath(QStringLiteral("svg.png"));
        ExportFixtures::run(QStringLiteral("rsvg-convert"),
                            {"-w", "1188", "-h", "840", "-b", "white", "-o", png, name + ".svg"}, &ok);
        return ok ? readPng(png) : QImage();
    }
    }
    return QImage();
}

void addOutputRows(const char *name)
{
    for (const auto &output : {std::make_pair("screen", Screen), std::make_pair("print", Print),
                               std::make_pair("pdf", Pdf), std::make_pair("svg", Svg)})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(output.first))))
            << int(output.second);
}

// What ezdxf reads from the page written as DXF, one entity a line; false when the file
// could not be written or read back.
bool dxfEntities(Drawing &d, const QString &path, QString &out)
{
    QFile file(path);
    VeDxfStreamWriter writer(path, false);
    if (!file.open(QIODevice::WriteOnly) || !writer.write(d.page, &file))
        return false;
    file.close();
    bool ok = false;
    out = QString::fromUtf8(
        ExportFixtures::run(QStringLiteral("/usr/bin/python3"), {VELIN_TEST_DATA "/entities.py", path}, &ok));
    return ok;
}

QByteArray saved(VeDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return document.save(&buffer) ? bytes : QByteArray();
}

// Every value that a file can carry besides the older ones.
QList<VePen> flowSheetPens()
{
    QList<VePen> pens;
    for (int marker = VePen::FilledArrow; marker <= VePen::BarMarker; ++marker) {
        VePen pen = linePen(2.0);
        pen.setStartMarker(VePen::PenMarker(marker));
        pen.setEndMarker(VePen::PenMarker(VePen::BarMarker + VePen::FilledArrow - marker));
        pen.setMarkerSize(4.5 + marker);
        pens << pen;
    }
    for (int flow = VePen::FlowMiddle; flow <= VePen::FlowSegments; ++flow) {
        VePen pen = linePen(1.0);
        pen.setFlow(VePen::PenFlow(flow));
        pen.setFlowLength(37.5);
        pens << pen;
    }
    for (int style = VePen::SignalElectricLine; style <= VePen::SignalDataLine; ++style)
        pens << linePen(1.0, VePen::PenStyle(style));
    return pens;
}

} // namespace

void TestLineMarks::initTestCase()
{
    TestEnvironment::init();
}

void TestLineMarks::penRanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");
    QTest::newRow("start marker 5") << "start" << 5.0 << 5.0;
    QTest::newRow("start marker 6") << "start" << 6.0 << 1.0;
    QTest::newRow("end marker -1") << "end" << -1.0 << 1.0;
    QTest::newRow("end marker 0") << "end" << 0.0 << 0.0;
    QTest::newRow("flow 3") << "flow" << 3.0 << 3.0;
    QTest::newRow("flow 4") << "flow" << 4.0 << 1.0;
    QTest::newRow("size 0") << "size" << 0.0 << 1.0;
    QTest::newRow("size -2") << "size" << -2.0 << 1.0;
    QTest::newRow("size nan") << "size" << std::numeric_limits<double>::quiet_NaN() << 6.0;
    QTest::newRow("size 25") << "size" << 25.0 << 20.0;
    QTest::newRow("size 7.5") << "size" << 7.5 << 7.5;
    QTest::newRow("flow length 0") << "length" << 0.0 << 4.0;
    QTest::newRow("flow length nan") << "length" << std::numeric_limits<double>::quiet_NaN() << 80.0;
    QTest::newRow("flow length 101 mm") << "length" << 404.0 << 400.0;
    QTest::newRow("flow length inf") << "length" << std::numeric_limits<double>::infinity() << 400.0;
}

void TestLineMarks::penRanges()
{
    QFETCH(QString, field);
    QFETCH(double, input);
    QFETCH(double, expected);
    VePen pen;
    double value = 0;
    if (field == "start") {
        pen.setStartMarker(VePen::PenMarker(int(input)));
        value = pen.startMarker();
    } else if (field == "end") {
        pen.setEndMarker(VePen::PenMarker(int(input)));
        value = pen.endMarker();
    } else if (field == "flow") {
        pen.setFlow(VePen::PenFlow(int(input)));
        value = pen.flow();
    } else if (field == "size") {
        pen.setMarkerSize(input);
        value = pen.markerSize();
    } else {
        pen.setFlowLength(input);
        value = pen.flowLength();
    }
    QCOMPARE(value, expected);
}

void TestLineMarks::selectionsOfMarks()
{
    VePen arrow = linePen(1.0);
    arrow.setEndMarker(VePen::FilledArrow);
    arrow.setFlow(VePen::FlowMiddle);
    VePen dot = arrow;
    dot.setEndMarker(VePen::DotMarker);
    dot.setMarkerSize(10);
    QVERIFY(arrow != dot);

    // What differs becomes undefined, what the items share stays.
    VePen mixed = arrow;
    mixed.combine(dot);
    QCOMPARE(int(mixed.endMarker()), int(VePen::MarkerUndef));
    QCOMPARE(mixed.markerSize(), VePen::MARKER_SIZE_UNDEF);
    QCOMPARE(int(mixed.flow()), int(VePen::FlowMiddle));
    QCOMPARE(int(mixed.startMarker()), int(VePen::NoMarker));

    // A change from the toolbar reaches each item with only the defined fields.
    mixed.setStartMarker(VePen::BarMarker);
    VePen item = dot;
    item.modify(mixed);
    QCOMPARE(int(item.startMarker()), int(VePen::BarMarker));
    QCOMPARE(int(item.endMarker()), int(VePen::DotMarker));
    QCOMPARE(item.markerSize(), 10.0);

    VePen undefined = mixed;
    undefined.validate();
    QCOMPARE(int(undefined.endMarker()), int(VePen::NoMarker));
    QCOMPARE(undefined.markerSize(), VePen::MARKER_SIZE_DEFAULT);
}

void TestLineMarks::fileKeepsEveryValue()
{
    Drawing d;
    const QList<VePen> pens = flowSheetPens();
    for (int i = 0; i < pens.size(); ++i)
        addLine(d, QVector<QPointF>({QPointF(50, 40.0 * (i + 1)), QPointF(300, 40.0 * (i + 1)), QPointF(300, 500)}), pens.at(i));
    const QByteArray first = saved(*d.document);
    for (const char *written : {"startMarker=\"2\"", "endMarker=\"5\"", "markerSize=\"6.5\"", "flow=\"2\"",
                                "flow=\"3\" flowLength=\"9.375\"", "style=\"9\"", "style=\"10\"", "style=\"11\""})
        QVERIFY2(first.contains(written), written);

    VeDocument reopened(nullptr);
    QByteArray copy = first;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    QVERIFY(reopened.load(&in));
    QList<VePen> read;
    for (QGraphicsItem *item : reopened.at(0)->scene()->items(Qt::AscendingOrder)) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(item))
            read << line->pen();
    }
    QCOMPARE(read.size(), pens.size());
    for (const QGraphicsItem *item : d.page->scene()->items(Qt::AscendingOrder)) {
        if (auto *line = dynamic_cast<const VeItemPolygon *>(item))
                    QVERIFY(read.contains(line->pen()));
    }
    QCOMPARE(saved(reopened), first);
}

void TestLineMarks::penWritesOnlyWhatItUses()
{
    // A pen without the new values writes the attributes it always wrote.
    VePen pen = linePen(1.0, VePen::DashLine);
    const auto xml = [&pen]() { return ModelFixtures::written([&pen](VeXmlStreamWriter &w) { w.writePen(pen); }); };
    QCOMPARE(xml(), QStringLiteral("<pen style=\"3\" width=\"0.25\" color=\"#ff000000\" cap=\"1\" join=\"1\"/>"));
    pen.setMarkerSize(12);
    pen.setFlowLength(100);
    QCOMPARE(xml(), QStringLiteral("<pen style=\"3\" width=\"0.25\" color=\"#ff000000\" cap=\"1\" join=\"1\" "
                                   "markerSize=\"12\" flowLength=\"25\"/>"));
}

void TestLineMarks::damagedValues_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("startMarker");
    QTest::addColumn<double>("markerSize");
    QTest::addColumn<int>("flow");
    QTest::addColumn<double>("flowLength");
    QTest::newRow("unknown marker") << "startMarker=\"9\"" << "unknown value" << 1 << 6.0 << 1 << 80.0;
    QTest::newRow("marker as text") << "startMarker=\"Pfeil\"" << "unknown value" << 1 << 6.0 << 1 << 80.0;
    QTest::newRow("unknown flow") << "flow=\"-2\"" << "unknown value" << 1 << 6.0 << 1 << 80.0;
    QTest::newRow("size 0") << "startMarker=\"2\" markerSize=\"0\"" << "" << 2 << 1.0 << 1 << 80.0;
    QTest::newRow("size negative") << "startMarker=\"2\" markerSize=\"-4\"" << "" << 2 << 1.0 << 1 << 80.0;
    QTest::newRow("size nan") << "startMarker=\"2\" markerSize=\"nan\"" << "no number" << 2 << 6.0 << 1 << 80.0;
    QTest::newRow("size huge") << "startMarker=\"2\" markerSize=\"1e300\"" << "" << 2 << 20.0 << 1 << 80.0;
    QTest::newRow("length 0") << "flow=\"3\" flowLength=\"0\"" << "" << 1 << 6.0 << 3 << 4.0;
    QTest::newRow("length beyond 100 mm") << "flow=\"3\" flowLength=\"250\"" << "" << 1 << 6.0 << 3 << 400.0;
    QTest::newRow("length text") << "flow=\"3\" flowLength=\"lang\"" << "no number" << 1 << 6.0 << 3 << 80.0;
}

void TestLineMarks::damagedValues()
{
    QFETCH(QString, attributes);
    QFETCH(QString, warning);
    QFETCH(int, startMarker);
    QFETCH(double, markerSize);
    QFETCH(int, flow);
    QFETCH(double, flowLength);
    FragmentReader fragment(QStringLiteral("<pen style=\"2\" width=\"0.5\" color=\"#ff000000\" %1/>").arg(attributes));
    QVERIFY(fragment.entered());
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const VePen pen = fragment.reader().readPen();
    // The drawing opens; the rest of the pen is read as written.
    QVERIFY(!fragment.reader().hasError());
    QCOMPARE(pen.width(), 2.0);
    QCOMPARE(int(pen.startMarker()), startMarker);
    QCOMPARE(pen.markerSize(), markerSize);
    QCOMPARE(int(pen.flow()), flow);
    QCOMPARE(pen.flowLength(), flowLength);
}

void TestLineMarks::drawnMarks_data()
{
    QTest::addColumn<int>("output");
    addOutputRows("marks");
}

// Lines of 1 mm with markers of 10 and 6 widths (40 and 24 scene units long, a third of that
// wide each side): each probe lies inside a mark and outside the line, or where a mark
// pointing the other way would be.
void TestLineMarks::drawnMarks()
{
    QFETCH(int, output);
    Drawing d;
    d.page->m_Props.grid.gridLayer = 0;
    VePen pen = linePen(4.0);
    pen.setEndMarker(VePen::FilledArrow);
    pen.setStartMarker(VePen::OpenArrow);
    pen.setMarkerSize(10);
    addLine(d, QVector<QPointF>({QPointF(100, 100), QPointF(400, 100)}), pen);
    pen.setMarkerSize(6);
    pen.setEndMarker(VePen::DotMarker);
    pen.setStartMarker(VePen::BarMarker);
    addLine(d, QVector<QPointF>({QPointF(100, 200), QPointF(400, 200)}), pen);
    VePen flow = linePen(4.0);
    flow.setFlow(VePen::FlowMiddle);
    addLine(d, QVector<QPointF>({QPointF(500, 100), QPointF(800, 100)}), flow);
    flow.setFlow(VePen::FlowSegments);
    addLine(d, QVector<QPointF>({QPointF(500, 200), QPointF(800, 200), QPointF(800, 400), QPointF(780, 400)}), flow);

    const QImage image = pageImage(d, Output(output));
    QVERIFY(!image.isNull());
    const auto check = [&image](const QPointF &p, bool ink, const char *what) {
        QVERIFY2(dark(image, p) == ink, qPrintable(QStringLiteral("%1 at %2, %3").arg(what).arg(p.x()).arg(p.y())));
    };
    check(QPointF(100, 140), false, "white page");
    // Filled arrow at the end: its body beside the line, and the line stops inside it.
    check(QPointF(382, 95), true, "filled arrow");
    check(QPointF(382, 105), true, "filled arrow");
    check(QPointF(402, 100), false, "beyond the arrow's tip");
    // Open arrow at the start: its strokes, and nothing filled between them.
    check(QPointF(115, 94), true, "open arrow");
    check(QPointF(130, 95), false, "inside the open arrow");
    // Dot at the end, round the line's last point.
    check(QPointF(400, 205), true, "dot");
    check(QPointF(404, 200), true, "dot beyond the line");
    // Bar across the start.
    check(QPointF(100, 194), true, "bar");
    check(QPointF(100, 206), true, "bar");
    // One flow arrow in the middle, pointing along the line.
    check(QPointF(644, 96), true, "middle arrow");
    check(QPointF(658, 96), false, "middle arrow's tip");
    check(QPointF(620, 96), false, "before the middle arrow");
    // One on each long segment; the short last one has none.
    check(QPointF(644, 204), true, "first segment's arrow");
    check(QPointF(804, 294), true, "second segment's arrow, downward");
    check(QPointF(804, 308), false, "second segment's arrow's tip");
    check(QPointF(790, 404), false, "short segment");
}

void TestLineMarks::signalLinePatterns_data()
{
    QTest::addColumn<int>("output");
    addOutputRows("signal lines");
}

void TestLineMarks::signalLinePatterns()
{
    QFETCH(int, output);
    Drawing d;
    d.page->m_Props.grid.gridLayer = 0;
    addLine(d, QVector<QPointF>({QPointF(100, 100), QPointF(700, 100)}), linePen(4.0, VePen::SignalElectricLine));
    addLine(d, QVector<QPointF>({QPointF(100, 200), QPointF(700, 200)}), linePen(2.0, VePen::SignalPneumaticLine));
    addLine(d, QVector<QPointF>({QPointF(100, 300), QPointF(700, 300)}), linePen(4.0, VePen::SignalDataLine));
    addLine(d, QVector<QPointF>({QPointF(100, 400), QPointF(700, 400)}), linePen(4.0, VePen::DashLine));
    const QImage image = pageImage(d, Output(output));
    QVERIFY(!image.isNull());
    const auto inkShare = [&image](double y) {
        int ink = 0;
        for (int x = 120; x < 680; ++x)
            ink += dark(image, QPointF(x, y)) ? 1 : 0;
        return ink / 560.0;
    };
    // Dash 8, gap 3 widths; dash 8, gap 3, dot 1, gap 3; the plain dashes 4, 2.
    const double electric = inkShare(100);
    QVERIFY2(electric > 0.65 && electric < 0.8, qPrintable(QString::number(electric)));
    const double data = inkShare(300);
    QVERIFY2(data > 0.5 && data < 0.7, qPrintable(QString::number(data)));
    const double dashed = inkShare(400);
    QVERIFY2(dashed > 0.55 && dashed < 0.75, qPrintable(QString::number(dashed)));
    // The pneumatic line is solid, with pairs of cross strokes 12 mm apart at 0.5 mm.
    QVERIFY(inkShare(200) > 0.95);
    int strokes = 0;
    bool inStroke = false;
    for (int x = 100; x <= 700; ++x) {
        const bool ink = dark(image, QPointF(x, 204));
        strokes += ink && !inStroke ? 1 : 0;
        inStroke = ink;
    }
    QVERIFY2(strokes == 24, qPrintable(QString::number(strokes)));
    QVERIFY(!dark(image, QPointF(400, 212)));
}

void TestLineMarks::dxfMarksAndLineTypes()
{
    QTemporaryDir dir;
    Drawing d;
    VePen pen = linePen(4.0);
    pen.setEndMarker(VePen::FilledArrow);
    pen.setStartMarker(VePen::BarMarker);
    addLine(d, QVector<QPointF>({QPointF(100, 100), QPointF(400, 100)}), pen);
    VePen flow = linePen(4.0, VePen::SignalElectricLine);
    flow.setFlow(VePen::FlowMiddle);
    addLine(d, QVector<QPointF>({QPointF(500, 100), QPointF(800, 100)}), flow);
    addLine(d, QVector<QPointF>({QPointF(100, 200), QPointF(700, 200)}), linePen(1.0, VePen::SignalPneumaticLine));
    addLine(d, QVector<QPointF>({QPointF(100, 300), QPointF(700, 300)}), linePen(1.0, VePen::SignalDataLine));

    QString out;
    QVERIFY2(dxfEntities(d, dir.filePath(QStringLiteral("page.dxf")), out),
             qPrintable(out));
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // The page is 210 mm high: scene y 100 is 185 mm in the file.
    QVERIFY2(lines.contains("SOLID CONTINUOUS 100.0,185.0 94.0,183.0 94.0,187.0 94.0,187.0"), qPrintable(out));
    QVERIFY2(lines.contains("LINE CONTINUOUS 25.0,187.0 25.0,183.0"), qPrintable(out));
    // The line itself stops inside its arrow.
    QVERIFY2(lines.contains("LINE CONTINUOUS 25.0,185.0 97.0,185.0"), qPrintable(out));
    QVERIFY2(lines.contains("LINE SIGNAL_ELECTRIC 125.0,185.0 200.0,185.0"), qPrintable(out));
    QVERIFY2(lines.contains("SOLID CONTINUOUS 165.5,185.0 159.5,183.0 159.5,187.0 159.5,187.0"), qPrintable(out));
    QVERIFY2(lines.contains("LINE SIGNAL_DATA 25.0,135.0 175.0,135.0"), qPrintable(out));
    // 600 units of pneumatic line: 25 pairs of strokes beside the continuous line.
    int strokes = 0;
    const QRegularExpression stroke(QStringLiteral("^LINE CONTINUOUS [0-9.]+,(15[89]|16[01])\\.[0-9] [0-9.]+,(15[89]|16[01])\\.[0-9]$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = stroke.match(line);
        strokes += m.hasMatch() && m.captured(1) != m.captured(2) ? 1 : 0;
    }
    QCOMPARE(strokes, 50);
    QVERIFY2(lines.last().contains("SIGNAL_DATA") && lines.last().contains("SIGNAL_ELECTRIC"), qPrintable(out));
}

void TestLineMarks::reversedLine()
{
    ModelFixtures::EditDrawing d;
    VePen pen = linePen(4.0);
    pen.setEndMarker(VePen::FilledArrow);
    auto *line = addLine(d, QVector<QPointF>({QPointF(100, 100), QPointF(300, 100), QPointF(300, 200)}), pen);
    // A curve at the end, so that its controls swap too.
    VePainterPath path = line->path();
    path.cubicTo(QPointF(320, 220), QPointF(340, 220), QPointF(360, 200), VePainterPath::NodeSmooth);
    line->setPath(path);
    const VePainterPath before = line->path();
    const auto arrowTip = [line]() {
        const VePenMarks marks(line->pen(), line->sceneTransform().map(line->path().painterPath()));
        return marks.filled().value(0).value(0);
    };
    QCOMPARE(arrowTip(), QPointF(360, 200));

    QVERIFY(line->reverseDirection());
    const VePainterPath &after = line->path();
    QCOMPARE(after.elementCount(), before.elementCount());
    QCOMPARE(after.positionAt(0), QPointF(360, 200));
    QCOMPARE(after.positionAt(1), QPointF(340, 220));
    QCOMPARE(after.positionAt(2), QPointF(320, 220));
    QCOMPARE(after.positionAt(3), QPointF(300, 200));
    QCOMPARE(int(after.nodeFlags(0)), int(VePainterPath::NodeSmooth));
    QCOMPARE(after.positionAt(5), QPointF(100, 100));
    QCOMPARE(arrowTip(), QPointF(100, 100));
    QCOMPARE(after.reversed(), before);

    QVERIFY(d.document->undoCommand());
    QCOMPARE(line->path(), before);
    // A closed path has no direction to turn.
    auto *closed = d.place(new VeItemPolygon(QPainterPath(), true), QPointF(0, 0));
    QVERIFY(!closed->reverseDirection());
}

void TestLineMarks::crossingSettingsInFiles_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("size");
    QTest::newRow("jump") << "<crossings i=\"2\"/>" << "" << 2 << 8.0;
    QTest::newRow("gap of 3 mm") << "<crossings i=\"3\"/><crossingSize mm=\"3\"/>" << "" << 3 << 12.0;
    QTest::newRow("unknown style") << "<crossings i=\"7\"/>" << "unknown value" << 1 << 8.0;
    QTest::newRow("style as text") << "<crossings i=\"Bogen\"/>" << "unknown value" << 1 << 8.0;
    QTest::newRow("size 0") << "<crossings i=\"2\"/><crossingSize mm=\"0\"/>" << "" << 2 << 1.0;
    QTest::newRow("size negative") << "<crossings i=\"2\"/><crossingSize mm=\"-2\"/>" << "" << 2 << 1.0;
    QTest::newRow("size nan") << "<crossings i=\"2\"/><crossingSize mm=\"nan\"/>" << "no number" << 2 << 8.0;
    QTest::newRow("size beyond 100 mm") << "<crossings i=\"2\"/><crossingSize mm=\"150\"/>" << "" << 2 << 400.0;
}

// The page's setting is read leniently, and written back as read only when it shows crossings.
void TestLineMarks::crossingSettingsInFiles()
{
    QFETCH(QString, elements);
    QFETCH(QString, warning);
    QFETCH(int, style);
    QFETCH(double, size);
    Drawing d;
    const QByteArray plain = saved(*d.document);
    QVERIFY(!plain.contains("crossing"));
    QByteArray bytes = plain;
    bytes.replace("<snapPoints", elements.toUtf8() + "<snapPoints");
    QVERIFY(bytes != plain);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    VeDocument reopened(nullptr);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QVERIFY(reopened.load(&in));
    const VeCrossingProps &read = reopened.at(0)->m_Props.crossing;
    QCOMPARE(read.style, style);
    QCOMPARE(read.size, size);
    const QByteArray again = saved(reopened);
    if (style == VeCrossingProps::NoCrossings) {
        QCOMPARE(again, plain);
        return;
    }
    // Saved once more, the setting comes back byte for byte.
    VeDocument third(nullptr);
    QByteArray copy = again;
    QBuffer in2(&copy);
    in2.open(QIODevice::ReadOnly);
    QVERIFY(third.load(&in2));
    QCOMPARE(saved(third), again);
    QVERIFY(again.contains("<crossings i=\"" + QByteArray::number(style) + "\"/>"));
}

namespace {

struct CrossingDrawing : Drawing {
    explicit CrossingDrawing(int style)
    {
        page->m_Props.grid.gridLayer = 0;
        page->m_Props.crossing.setStyle(style);
        page->m_Props.crossing.setSize(24.0);
        const VePen pen = linePen(2.0);
        // A horizontal and a vertical line: the horizontal one gives way.
        addLine(*this, QVector<QPointF>({QPointF(100, 100), QPointF(300, 100)}), pen);
        addLine(*this, QVector<QPointF>({QPointF(200, 50), QPointF(200, 150)}), pen);
        // Two slanted lines: the later one, on top, gives way.
        addLine(*this, QVector<QPointF>({QPointF(400, 50), QPointF(500, 150)}), pen);
        addLine(*this, QVector<QPointF>({QPointF(400, 150), QPointF(500, 50)}), pen);
        // A polyline crossing itself with its horizontal first and vertical last segment.
        addLine(*this, QVector<QPointF>({QPointF(600, 100), QPointF(700, 100), QPointF(650, 50), QPointF(650, 150)}),
                pen);
        // A junction: the vertical line ends on the horizontal one.
        addLine(*this, QVector<QPointF>({QPointF(100, 300), QPointF(300, 300)}), pen);
        addLine(*this, QVector<QPointF>({QPointF(200, 300), QPointF(200, 400)}), pen);
        // A symbol's own lines.
        auto *symbol = place(new VeItemGroup(0), QPointF(0, 0));
        symbol->addToGroup(addLine(*this, QVector<QPointF>({QPointF(400, 300), QPointF(600, 300)}), pen), false);
        symbol->addToGroup(addLine(*this, QVector<QPointF>({QPointF(500, 250), QPointF(500, 350)}), pen), false);
        // A line on a hidden layer.
        addLine(*this, QVector<QPointF>({QPointF(100, 500), QPointF(300, 500)}), pen);
        VeLayer *hidden = page->layers()->add(0);
        hidden->setVisible(false);
        VeItemPolygon *under = addLine(*this, QVector<QPointF>({QPointF(200, 450), QPointF(200, 550)}), pen);
        under->setLayer(1);
        under->updateLayer();
    }
};

} // namespace

void TestLineMarks::drawnCrossings_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("style");
    for (int style : {VeCrossingProps::NoCrossings, VeCrossingProps::Jump, VeCrossingProps::Gap}) {
        const char *name = style == VeCrossingProps::Jump ? "jump" : style == VeCrossingProps::Gap ? "gap" : "none";
        for (const auto &output : {std::make_pair("screen", Screen), std::make_pair("print", Print),
                                   std::make_pair("pdf", Pdf), std::make_pair("svg", Svg)})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(output.first))))
                << int(output.second) << style;
    }
}

// Jumps and gaps of 6 mm (24 scene units) on lines of 0.5 mm.
void TestLineMarks::drawnCrossings()
{
    QFETCH(int, output);
    QFETCH(int, style);
    CrossingDrawing d(style);
    const QImage image = pageImage(d, Output(output));
    QVERIFY(!image.isNull());
    const bool on = style != VeCrossingProps::NoCrossings;
    const bool jump = style == VeCrossingProps::Jump;
    // Ink is looked for around the point, where the readers' rounding may put a thin line.
    const auto check = [&image](const QPointF &p, bool ink, const char *what) {
        bool found = dark(image, p);
        for (const QPointF &d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            found = found || (ink && dark(image, p + d));
        QVERIFY2(found == ink, qPrintable(QStringLiteral("%1 at %2, %3").arg(what).arg(p.x()).arg(p.y())));
    };
    // The horizontal line is cut, the vertical one goes through; the jump bulges upward.
    check(QPointF(194, 100), !on, "horizontal line at its crossing");
    check(QPointF(180, 100), true, "horizontal line before its crossing");
    check(QPointF(200, 110), true, "vertical line");
    check(QPointF(191.5, 91.5), jump, "jump");
    check(QPointF(191.5, 108.5), false, "below the jump");
    // Of the slanted lines the later one is cut.
    check(QPointF(454.2, 95.8), !on, "upper line at its crossing");
    check(QPointF(454.2, 104.2), true, "lower line at its crossing");
    // The polyline's horizontal segment gives way to its own vertical one.
    check(QPointF(644, 100), !on, "polyline's first segment at its crossing");
    check(QPointF(650, 110), true, "polyline's last segment");
    // No crossing at a junction, within a symbol or with a hidden line.
    check(QPointF(194, 300), true, "junction");
    check(QPointF(494, 300), true, "symbol");
    check(QPointF(194, 500), true, "line over a hidden one");
    check(QPointF(200, 520), false, "hidden line");
}

void TestLineMarks::rasterCrossingsAsStroked_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("antialiased");
    for (int style : {VeCrossingProps::Jump, VeCrossingProps::Gap}) {
        const char *name = style == VeCrossingProps::Jump ? "jump" : "gap";
        // Pens of half a pixel, two and six pixels; jumps of 3 to 36 pixels in radius.
        for (double scale : {0.25, 1.0, 3.0}) {
            for (bool antialiased : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2%3")
                                             .arg(QLatin1String(name))
                                             .arg(scale)
                                             .arg(QLatin1String(antialiased ? ", antialiased" : ""))))
                    << style << scale << antialiased;
        }
    }
}

// A raster device draws a cut line more cheaply than it strokes it: as it looks stroked.
void TestLineMarks::rasterCrossingsAsStroked()
{
    QFETCH(int, style);
    QFETCH(double, scale);
    QFETCH(bool, antialiased);
    CrossingDrawing d(style);
    const QSize size(qRound(800 * scale), qRound(600 * scale));
    const auto render = [&](bool shortcuts) {
        VeCrossingCache::sm_RasterShortcuts = shortcuts;
        VeItem::sm_Outline = false;
        VeItem::sm_PaintMode = VeItem::PaintScreen;
        VeItem::sm_ScaleFactor = scale;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        d.page->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(0, 0, 800, 600));
        painter.end();
        VeCrossingCache::sm_RasterShortcuts = true;
        return image;
    };
    const QImage stroked = render(false);
    const QImage drawn = render(true);
    int ink = 0;
    int apart = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int a = qGray(stroked.pixel(x, y));
            ink += a < 200;
            apart += std::abs(a - qGray(drawn.pixel(x, y))) > 96;
        }
    }
    QVERIFY(ink > 0);
    // Edge pixels may differ by a shade: no more than one in a hundred of the inked ones.
    QVERIFY2(apart * 100 <= ink, qPrintable(QStringLiteral("%1 of %2 inked pixels apart").arg(apart).arg(ink)));
}

void TestLineMarks::dxfCrossings()
{
    QTemporaryDir dir;
    CrossingDrawing d(VeCrossingProps::Jump);
    QString out;
    QVERIFY2(dxfEntities(d, dir.filePath(QStringLiteral("page.dxf")), out),
             qPrintable(out));
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The horizontal line as two pieces with an arc between them, radius 3 mm, over the top.
    QVERIFY2(lines.contains("LINE CONTINUOUS 25.0,185.0 47.0,185.0"), qPrintable(out));
    QVERIFY2(lines.contains("LINE CONTINUOUS 53.0,185.0 75.0,185.0"), qPrintable(out));
    QVERIFY2(lines.contains("ARC CONTINUOUS 50.0,185.0 3.0,0.0 0.0,180.0"), qPrintable(out));
    // The vertical line goes through in one piece; so do the lines of the junction and the symbol.
    QVERIFY2(lines.contains("LINE CONTINUOUS 50.0,197.5 50.0,172.5"), qPrintable(out));
    QVERIFY2(lines.contains("LINE CONTINUOUS 25.0,135.0 75.0,135.0"), qPrintable(out));
    QVERIFY2(lines.contains("LINE CONTINUOUS 100.0,135.0 150.0,135.0"), qPrintable(out));
    // Three jumps: the two line pairs and the polyline; none at the junction, symbol, hidden line.
    QCOMPARE(lines.filter(QRegularExpression("^ARC ")).size(), 3);
}

namespace {

void moveBy(Drawing &d, VeItem *item, const QPointF &offset)
{
    ++VeCommand::sm_CmdId;
    item->transformInit();
    item->moveItem(offset, false);
    d.push(new PosCommand(item));
    item->transformDone(false);
}

} // namespace

// The edit view keeps the lines' crossings between repaints: whatever can change them shows
// at the next repaint, on the line that changed and on the line it crosses, and after undo.
void TestLineMarks::keptCrossingsFollowChanges()
{
    Drawing d;
    d.page->m_Props.grid.gridLayer = 0;
    d.page->m_Props.crossing.setStyle(VeCrossingProps::Gap);
    d.page->m_Props.crossing.setSize(24.0);
    VeItemPolygon *across = addLine(d, QVector<QPointF>({QPointF(100, 100), QPointF(300, 100)}), linePen(2.0));
    VeItemPolygon *upright = addLine(d, QVector<QPointF>({QPointF(200, 50), QPointF(200, 150)}), linePen(2.0));
    VeLayer *layer = d.page->layers()->add(0);
    upright->setLayer(1);
    upright->updateLayer();
    VeViewEdit view(nullptr);
    showPage(view, d.page);
    // Whether the horizontal line at the height has a gap at x and ink 20 units before it.
    const auto gapAt = [&view](double x, double y) {
        const QImage image = viewImage(view);
        return !dark(image, QPointF(x, y)) && dark(image, QPointF(x - 20, y));
    };
    QVERIFY(gapAt(194, 100));

    moveBy(d, upright, QPointF(40, 0));
    QVERIFY2(gapAt(234, 100) && !gapAt(194, 100), "the crossed line moved");
    moveBy(d, across, QPointF(0, 20));
    QVERIFY2(gapAt(234, 120) && !gapAt(234, 100), "the line that gives way moved");
    QVERIFY(d.document->undoCommand());
    QVERIFY(d.document->undoCommand());
    QVERIFY2(gapAt(194, 100) && !gapAt(234, 100), "both moves undone");

    VeCommand *hide = layer->visibleCommand();
    layer->setVisible(false);
    d.page->updateLayer();
    d.push(hide);
    QVERIFY2(!gapAt(194, 100), "the crossed line's layer hidden");
    QVERIFY(d.document->undoCommand());
    QVERIFY2(gapAt(194, 100), "the layer shown again");

    VeCommand *wider = new VePagePropertiesCommand(d.page);
    d.page->m_Props.crossing.setSize(40.0);
    d.page->crossingsChanged();
    d.push(wider);
    QVERIFY2(gapAt(184, 100), "a wider gap");
    QVERIFY(d.document->undoCommand());
    QVERIFY2(gapAt(194, 100) && !gapAt(184, 100), "the gap's size undone");

    view.setPage(nullptr);
}

QTEST_MAIN(TestLineMarks)
#include "tst_linemarks.moc"
