/*
 * Draws a scale beside the view, or the unit's name in the corner, and turns a drag that leaves
 * the ruler into a guide line. Scale and selection band take their positions from the view's own
 * scene mapping, so they line up with what it shows. reset() repaints everything, while
 * updateSelection() and updateMousePos() repaint just the strips that changed. A drag emits
 * initDrag first, then moveDrag for further moves, and doneDrag on release.
 */
#include "views/VeRuler.h"

#include "views/VeViewEdit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int FONT_SCALE = 11;
constexpr int FONT_CORNER = 9;
constexpr int TICK_MEDIUM = 4;
constexpr int TICK_SHORT = 2;
// A paint never walks more ticks than this; the step keeps ticks several pixels apart.
constexpr int TICKS_MAX = 100000;

// Scene units per unit of the ruler; 0 for a unit the ruler cannot show.
double sceneUnits(Ve::Unit unit, double pixelFactor)
{
    switch (unit) {
    case Ve::UnitPixel:
        // Without a usable factor, one pixel counts as one scene unit.
        return pixelFactor > 0 ? 1.0 / pixelFactor : 1.0;
    case Ve::UnitMM:
        return Ve::PIXEL_MM;
    case Ve::UnitCM:
        return 10 * Ve::PIXEL_MM;
    case Ve::UnitInch:
        return 10 * 2.54 * Ve::PIXEL_MM;
    }
    return 0.0;
}

QFont rulerFont(const QFont &base, int pixelSize)
{
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

VeRuler::VeRuler(QWidget *parent, VeViewEdit *view, RulerType type)
    : QWidget(parent)
    , m_View(view)
    , m_Type(type)
{
    // Along the scale the size hint of 10000 is an upper limit, so the layout can shrink the ruler
    // to the view's length. Across it the hint is the least size, which keeps the labels readable.
    switch (type) {
    case Horizontal:
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
        break;
    case Vertical:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
        break;
    case Corner:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        // The main window offers the choice of the unit there.
        setContextMenuPolicy(Qt::CustomContextMenu);
        break;
    }
    connectDrags();
}

void VeRuler::connectDrags()
{
    if (!m_View)
        return;
    // Direct: the line must exist before the next move of the same drag arrives.
    const auto mode = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    // The type decides which kind of guide line a drag creates; moving and releasing it are the
    // same for all three. The unique connection mode keeps a repeated call from connecting twice.
    switch (m_Type) {
    case Horizontal:
        connect(this, &VeRuler::initDrag, m_View, &VeViewEdit::createHorizGuideLine, mode);
        break;
    case Vertical:
        connect(this, &VeRuler::initDrag, m_View, &VeViewEdit::createVertGuideLine, mode);
        break;
    case Corner:
        connect(this, &VeRuler::initDrag, m_View, &VeViewEdit::create45DegreesGuideLine, mode);
        break;
    }
    connect(this, &VeRuler::moveDrag, m_View, qOverload<QPoint>(&VeViewEdit::moveGuideLine), mode);
    connect(this, &VeRuler::doneDrag, m_View, &VeViewEdit::releaseGuideLine, mode);
}

QSize VeRuler::sizeHint() const
{
    const int ascent = QFontMetrics(rulerFont(font(), FONT_SCALE)).ascent();
    switch (m_Type) {
    case Horizontal:
        return QSize(10000, ascent + 5);
    case Vertical:
        return QSize(ascent + 7, 10000);
    case Corner:
        break;
    }
    // The corner combines the vertical ruler's width with the horizontal ruler's height, so the
    // three fit together.
    return QSize(ascent + 7, ascent + 5);
}

// Finds the distance between ticks, in ruler units, as 1, 2, 5 or 10 times a power of ten. The
// result is 0 if the unit or the resolution is unusable. For millimetres at 96 dpi, h starts at
// 101.6 / 96 = 1.058, which gives a step of 1 with subdivision 10.
double VeRuler::tickStep(Ve::Unit unit, double dpi, int *subdivision)
{
    double k = 0;
    switch (unit) {
    case Ve::UnitPixel:
        k = 1016;
        break;
    case Ve::UnitMM:
        k = 101.6;
        break;
    case Ve::UnitCM:
        k = 10.16;
        break;
    case Ve::UnitInch:
        k = 4;
        break;
    }
    if (subdivision)
        *subdivision = 10;
    // The negated comparison also catches NaN. An infinite resolution would make h 0, and the loop
    // that multiplies it up to 1 would never end.
    if (k <= 0 || !(dpi > 0) || !std::isfinite(dpi))
        return 0.0;

    double h = k / dpi;
    for (;;) {
        // Brings h into the range 1 to 10 and counts the decimal shifts in n, which is positive
        // for small steps and negative for large ones.
        int n = 0;
        while (h < 1) {
            h *= 10;
            ++n;
        }
        while (h > 10) {
            h /= 10;
            --n;
        }
        double m = 10;
        int f = 10;
        // The subdivision puts medium ticks on round values: five steps of 2, or two steps of 5,
        // make 10.
        if (h <= 1.1) {
            m = 1;
        } else if (h <= 2.1) {
            m = 2;
            f = 5;
        } else if (h < 5.1) {
            m = 5;
            f = 2;
        }
        if (n > 1)
            f = 10;
        const double step = m * std::pow(10.0, -n);
        // Labels never fall closer than one whole unit: coarsen until they do.
        if (10 * step >= 0.9999) {
            if (subdivision)
                *subdivision = f;
            return step;
        }
        // One and a half steps land on the next larger choice. For inches at 96 dpi, h = 0.0417
        // gives a step of 0.05, whose labels would be half an inch apart; 0.075 then gives 0.1,
        // and ten of those make one inch.
        h = 1.5 * step;
    }
}

int VeRuler::rulerPos(const QPointF &scenePoint) const
{
    // Snapped to a pixel before mapping, so ticks and selection edges are rounded alike.
    const QPoint v = m_View->mapFromScene(m_View->snapToPixel(scenePoint, false));
    return (m_Type == Vertical ? v.y() : v.x()) + 1;
}

int VeRuler::xPos(double value) const
{
    const double length = value * sceneUnits(m_View->unit(), m_View->pixelFactor());
    // The length goes into both coordinates, so rulerPos() can read whichever axis the ruler
    // follows.
    return rulerPos(QPointF(length, length));
}

QRect VeRuler::band(int from, int to) const
{
    // Both ends are included: equal values give a strip one pixel wide.
    if (m_Type == Vertical)
        return QRect(QPoint(0, from), QPoint(width() - 1, to));
    return QRect(QPoint(from, 0), QPoint(to, height() - 1));
}

void VeRuler::reset()
{
    adjustSelection();
    update();
}

void VeRuler::adjustSelection()
{
    if (m_View && m_View->hasSelection()) {
        const QRectF rect = m_View->selectionRect();
        m_SelStart = rulerPos(rect.topLeft());
        m_SelEnd = rulerPos(rect.bottomRight());
    } else {
        // An end before the start means no selection; painting and updating test for that.
        m_SelStart = 0;
        m_SelEnd = -1;
    }
}

void VeRuler::updateSelection()
{
    const int oldStart = m_SelStart;
    const int oldEnd = m_SelEnd;
    adjustSelection();
    if (oldStart == m_SelStart && oldEnd == m_SelEnd)
        return;
    // The old strip has to be repainted to erase it and the new one to show it. Either may be
    // empty.
    if (oldEnd >= oldStart)
        update(band(oldStart - 1, oldEnd));
    if (m_SelEnd >= m_SelStart)
        update(band(m_SelStart - 1, m_SelEnd));
}

void VeRuler::updateMousePos(int pos)
{
    // Adds the same one-pixel offset as rulerPos(). A position of 0 or less shows no mark.
    const int mark = pos > 0 ? pos + 1 : pos;
    if (mark == m_MouseMark)
        return;
    const int old = m_MouseMark;
    m_MouseMark = mark;
    if (old > 0)
        update(band(old, old));
    if (mark > 0)
        update(band(mark, mark));
}

void VeRuler::paintEvent(QPaintEvent *event)
{
    // Without a page the view has no resolution yet.
    if (!m_View || m_View->m_Dpi < 1)
        return;
    QPainter painter(this);
    if (m_Type == Corner)
        paintCorner(painter);
    else
        paintScale(painter, event->rect());
}

void VeRuler::paintCorner(QPainter &painter)
{
    const QPalette palette = QApplication::palette();
    const QRect all(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    painter.setFont(rulerFont(font(), FONT_CORNER));
    painter.fillRect(all, palette.color(QPalette::Base));
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QRect(QPoint(1, 0), QPoint(width() - 1, height() - 1)), Qt::AlignCenter,
                     Ve::unitName(m_View->unit()));
}

void VeRuler::paintScale(QPainter &painter, const QRect &exposed)
{
    const QPalette palette = QApplication::palette();
    const bool vertical = m_Type == Vertical;
    const int w = width();
    const int h = height();
    const QFont font = rulerFont(this->font(), FONT_SCALE);
    painter.setFont(font);
    // Labels reach this far from their tick: to the right, or upwards on the vertical ruler.
    const int labelReach = 3 + 5 * QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));

    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), palette.color(QPalette::Base));
    painter.setPen(Qt::darkGray);
    if (vertical) {
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, h - 1, w, h - 1);
    } else {
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(w - 1, 0, w - 1, h);
    }

    const int from = qMax((vertical ? exposed.top() : exposed.left()) - 1, 0);
    // Vertical labels run upwards from their tick, so ticks below the exposed band are included
    // when their labels may reach into it.
    const int to = vertical ? qMin(h, exposed.bottom() + labelReach) : qMin(w, exposed.right() + 1);
    // The labels of ticks left of the exposed band reach into it as well.
    const int walkFrom = vertical ? from : from - labelReach;

    const Ve::Unit unit = m_View->unit();
    const double units = sceneUnits(unit, m_View->pixelFactor());
    int subdivision = 10;
    const double step = tickStep(unit, m_View->m_Dpi, &subdivision);

    painter.setPen(palette.color(QPalette::Text));
    const auto drawTick = [&](long long i, int t) {
        // Multiples of ten get a full line and a label. tickStep() makes ten steps at least one
        // unit, so labels without decimals do not repeat.
        if (i % 10 == 0) {
            const QString label = QString::number(i * step + 0.0001, 'f', 0);
            if (vertical) {
                painter.drawLine(0, t, w, t);
                // The rotation applies to this label alone; without the restore, later ticks would
                // be drawn in turned coordinates.
                painter.save();
                painter.translate(w - 1, t - 2);
                painter.rotate(-90);
                painter.drawText(0, 0, label);
                painter.restore();
            } else {
                painter.drawLine(t, 0, t, h);
                painter.drawText(t + 2, h - 1, label);
            }
            return;
        }
        // With a subdivision of 10 there are no medium ticks, since those multiples were already
        // drawn as labelled lines.
        const int length = i % subdivision == 0 ? TICK_MEDIUM : TICK_SHORT;
        if (vertical)
            painter.drawLine(0, t, length, t);
        else
            painter.drawLine(t, 0, t, length);
    };

    if (units <= 0 || step <= 0) {
        // A unit the ruler cannot show puts the whole scale at the origin.
        drawTick(0, xPos(0));
    } else {
        // The first tick at or before the band: estimated from the scene, then corrected.
        const QPointF scene = m_View->mapToScene(QPoint(walkFrom - 1, walkFrom - 1));
        // Rounded down rather than towards zero, so that half a step left of the origin gives tick
        // -1 and not 0.
        long long i = static_cast<long long>(std::floor((vertical ? scene.y() : scene.x()) / units / step));
        // Pixel snapping can put the estimate off. The first loop steps back until the tick is not
        // past the start, the second forward while the next tick is not past it either, so no
        // visible tick is skipped.
        for (int guard = 0; guard < TICKS_MAX && xPos(i * step) > walkFrom; ++guard)
            --i;
        for (int guard = 0; guard < TICKS_MAX && xPos((i + 1) * step) <= walkFrom; ++guard)
            ++i;
        for (int guard = 0; guard < TICKS_MAX; ++guard, ++i) {
            const int t = xPos(i * step);
            if (t >= to)
                break;
            drawTick(i, t);
        }
    }

    if (m_SelEnd >= m_SelStart) {
        QColor color = palette.color(QPalette::Highlight);
        // A range is drawn translucent over the finished scale so that ticks and labels show
        // through; a single position is opaque to stay visible.
        color.setHsl(color.hslHue(), color.hslSaturation(), 200, m_SelStart < m_SelEnd ? 150 : 255);
        painter.fillRect(band(m_SelStart, m_SelEnd), color);
    }
    if (m_MouseMark > 0) {
        painter.setPen(Qt::red);
        if (vertical)
            painter.drawLine(0, m_MouseMark, w, m_MouseMark);
        else
            painter.drawLine(m_MouseMark, 0, m_MouseMark, h);
    }
}

void VeRuler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_Outside = false;
    m_Dragging = false;
}

void VeRuler::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->pos();
    // The outermost left and top pixels count as outside, so a drag starts on reaching them.
    const bool outside = !(p.x() > 0 && p.x() < width() && p.y() > 0 && p.y() < height());
    if (outside != m_Outside) {
        m_Outside = outside;
        // The line is created once per press. Re-entering the ruler does not end the drag, and
        // leaving it again creates no second line.
        if (outside && !m_Dragging) {
            m_Dragging = true;
            emit initDrag(event->globalPos(), event->modifiers() & Qt::ShiftModifier);
            return;
        }
    }
    if (m_Dragging)
        emit moveDrag(event->globalPos());
}

void VeRuler::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A press that never became a drag counts as a click, provided the release is still within the
    // ruler.
    if (m_Dragging)
        emit doneDrag(event->globalPos());
    else if (rect().contains(event->pos()))
        emit clicked();
    m_Outside = false;
    m_Dragging = false;
}
