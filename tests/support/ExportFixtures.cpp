/*
 * Gives export tests a known drawing and two ways to judge a result: an outside process that reads
 * a written file, and a pixel count over two images. A page from addPage is filled by fillPage;
 * render paints it for difference, while readWithEzdxf hands a file to a Python script through
 * run. The functions keep no state between calls, and a process reports success only through the
 * ok pointer.
 */
#include "ExportFixtures.h"

#include "DxfImportFixture.h"

#include "core/VeBrush.h"
#include "core/VePen.h"
#include "export/PagePrinter.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QPainter>
#include <QProcess>

namespace ExportFixtures {

namespace {
VePen pen(double width, QColor color)
{
    return VePen(VePen::SolidLine, width, color, QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                 VePen::AntialiasingAlways);
}

void place(VePage *page, VeItem *item, const QPointF &pos)
{
    page->insertItem(item, nullptr, 0, 0, pos, true, false);
}
} // namespace

void fillPage(VePage *page)
{
    auto *rect = new VeItemRoundRect(QSizeF(400, 200), 0);
    rect->setPen(pen(8.0, QColor(Qt::blue)));
    rect->setBrush(VeBrush(QColor(Qt::red)));
    place(page, rect, QPointF(100, 100));
    auto *round = new VeItemRoundRect(QSizeF(300, 300), 40);
    round->setPen(pen(4.0, QColor(Qt::black)));
    round->setBrush(VeBrush(QColor(Qt::green)));
    place(page, round, QPointF(700, 400));
    auto *ellipse = new VeItemEllipse(QSizeF(200, 100), 0, 0, true);
    ellipse->setPen(pen(4.0, QColor(Qt::darkGreen)));
    ellipse->setBrush(VeBrush(QColor(Qt::yellow)));
    place(page, ellipse, QPointF(100, 500));
    auto *arc = new VeItemEllipse(QSizeF(150, 150), 30, 200, false);
    arc->setPen(pen(4.0, QColor(Qt::magenta)));
    arc->setBrush(VeBrush());
    place(page, arc, QPointF(400, 500));
    auto *text = new VeItemText(QStringLiteral("<html><body>Pumpe <b>P1</b> <i>Zulauf</i></body></html>"), nullptr);
    place(page, text, QPointF(100, 700));
}

VePage *addPage(VeDocument *document, const QString &name)
{
    auto *page = static_cast<VePage *>(document->add(0));
    page->setName(name);
    return page;
}

QByteArray run(const QString &program, const QStringList &arguments, bool *ok)
{
    // waitForFinished also returns false when the process never started, so a missing program ends
    // in the same branch as a crash, a non-zero exit code or a run beyond 60 seconds.
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QByteArray readWithEzdxf(const QString &script, const QString &file, bool *ok, bool *missing)
{
    *missing = !DxfImportFixture::hasEzdxf();
    *ok = false;
    // ok is false here as well, so the caller has to look at missing first to tell an absent
    // module from a script that failed.
    if (*missing)
        return QByteArray();
    // With -c the script text itself is the program, and Python passes the file as sys.argv[1].
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file}, ok);
}

QImage render(VePage *page, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill has to come before any painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePrinter::print(page, &painter, nullptr);
    return image;
}

double difference(const QImage &a, const QImage &b, int tolerance)
{
    // Unequal sizes count as wholly different, which also keeps the loops below inside both
    // images.
    if (a.size() != b.size())
        return 1.0;
    // RGB32 stores each pixel as one QRgb, which the scan line casts below rely on, and it leaves
    // alpha out of the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // One channel is enough, and a gap equal to the tolerance still passes: with 64, red
            // 100 matches 164 but not 165.
            if (qAbs(qRed(p[col]) - qRed(q[col])) > tolerance || qAbs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace ExportFixtures
