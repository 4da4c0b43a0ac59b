/*
 * Adjusts the Fusion style for the tabs of a tool bar: it changes a few sizes and paints the tab
 * shapes itself, leaving other elements to Fusion. drawControl picks out the tab shape and hands
 * it to drawTabShape. That method turns the painter so that one drawing, made for tabs at the top,
 * serves all four sides.
 */
#include "controls/VeToolBarTabWidgetStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>

VeToolBarTabWidgetStyle::VeToolBarTabWidgetStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QRect VeToolBarTabWidgetStyle::subElementRect(SubElement element, const QStyleOption *option,
                                              const QWidget *widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_TabWidgetRightCorner)
        rect.setTop(-1);
    return rect;
}

QSize VeToolBarTabWidgetStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                                const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) {
        // Tabs grow by 3 pixels, while the whole widget shrinks by 4 each way but never below 50
        // in height: 200 x 40 becomes 196 x 50, and 200 x 120 becomes 196 x 116.
        result.rheight() += 3;
    } else if (type == CT_TabWidget) {
        result.rwidth() -= 4;
        result.setHeight(qMax(result.height() - 4, 50));
    }
    return result;
}

void VeToolBarTabWidgetStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                          const QWidget *widget) const
{
    if (element != CE_TabBarTabShape) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    // An option of another type or an older version draws no shape at all.
    if (tab && tab->version >= 3)
        drawTabShape(*tab, painter, widget);
}

void VeToolBarTabWidgetStyle::drawTabShape(const QStyleOptionTab &tab, QPainter *painter, const QWidget *widget) const
{
    const QColor window = tab.palette.color(QPalette::Window);
    const QColor outline = window.darker(140);
    painter->save();

    const bool selected = tab.state & State_Selected;
    // In a right-to-left row the tab marked Beginning also counts as the last one, so it is not
    // widened below.
    const bool horizontalRtl = tab.direction == Qt::RightToLeft
        && (tab.shape == QTabBar::RoundedNorth || tab.shape == QTabBar::RoundedSouth);
    const bool last = tab.position == QStyleOptionTab::End
        || (horizontalRtl && tab.position == QStyleOptionTab::Beginning);
    const bool only = tab.position == QStyleOptionTab::OnlyOneTab;
    QRect r = tab.rect;
    // Reaches over the next tab by the style's overlap; the last or single tab has no neighbour to
    // reach.
    if (!last && !only)
        r.setRight(r.right() + proxy()->pixelMetric(PM_TabBarTabOverlap, &tab, widget));

    painter->setPen(window);
    painter->drawLine(0, 0, 0, 3);
    // Swaps the axes to match a turned painter: x 0, y 20, 30 x 80 becomes x 20, y 0, 80 x 30.
    const auto transposed = [](const QRect &rect) { return QRect(rect.y(), rect.x(), rect.height(), rect.width()); };
    switch (tab.shape) {
    case QTabBar::RoundedNorth:
        break;
    case QTabBar::RoundedSouth:
        painter->rotate(180);
        painter->translate(0, -(r.height() - 1));
        painter->scale(-1, 1);
        break;
    case QTabBar::RoundedWest:
        painter->rotate(270);
        painter->scale(-1, 1);
        r = transposed(r);
        break;
    case QTabBar::RoundedEast:
        painter->rotate(90);
        painter->translate(0, -(r.width() - 1));
        r = transposed(r);
        break;
    default:
        // Undoes the save above before leaving, so the fallback paints with the caller's own pen.
        // Calling QCommonStyle directly bypasses both this override and Fusion.
        painter->restore();
        QCommonStyle::drawControl(CE_TabBarTabShape, &tab, painter, widget);
        return;
    }

    painter->setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel puts one-pixel antialiased lines on pixel centres, so they do not blur over two
    // rows.
    painter->translate(0.5, 0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    if (selected) {
        fill.setColorAt(0, window);
        fill.setColorAt(1, window);
    } else {
        fill.setColorAt(0, window.darker(106));
        fill.setColorAt(0.85, window.darker(106));
        fill.setColorAt(1, window.darker(122));
    }
    const QPen outlinePen(selected ? outline : outline.lighter(110), 1);
    // Unselected tabs start 2 pixels lower, which makes the selected one stand out.
    const int top = r.top() + (selected ? 1 : 3);
    // Deliberately reaches past the bottom of the tab so that the clip cuts off the lower rounded
    // corners. With r.top() 0 and r.bottom() 22, a selected tab starts at 1 and is 24 high, while
    // its fill is clipped after row 21.
    const QRect shape(r.left(), top, r.right() - r.left(), r.bottom() + 3 - top);

    // The selected tab stays open at the bottom where it meets its page.
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->setClipRect(QRect(QPoint(r.left() - 1, r.top() - 1),
                               QPoint(r.right() + 1, selected ? r.bottom() - 1 : r.bottom() - 3)));
    painter->drawRoundedRect(shape, 2, 2);

    painter->setPen(outlinePen);
    painter->setBrush(Qt::NoBrush);
    // For the selected tab the outline stops one row above the fill; for the others both end at
    // the same row.
    painter->setClipRect(QRect(QPoint(r.left() - 1, r.top() - 1),
                               QPoint(r.right() + 1, selected ? r.bottom() - 2 : r.bottom() - 3)));
    painter->drawRoundedRect(shape, 2, 2);

    // A faint white line one pixel inside the outline gives a highlight. It still relies on the
    // clip set for the outline to lose its bottom edge.
    painter->setPen(QColor(255, 255, 255, 30));
    painter->drawRoundedRect(QRect(r.left() + 1, top + 1, r.right() - r.left() - 2, r.bottom() + 1 - top), 2, 2);
    painter->setClipping(false);
    painter->restore();
}
