/*
 * Builds and paints a tool bar that may hold plain actions, widgets, spacers and one tab widget
 * whose pages are tool bars of the same class. Widgets are shown and hidden through the action
 * that QToolBar creates for them, which addWidget records in a map. setButtonStyle restyles what
 * the bar holds at that moment and calls itself for each page, so it has to run again after
 * buttons or tabs are added. Painting walks up from a page to its outer bar to decide which edges
 * to draw.
 */
#include "controls/VeToolBar.h"

#include "controls/VeAction.h"
#include "controls/VeToolBarTabWidget.h"
#include "controls/VeToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionToolBar>
#include <QTabBar>
#include <QToolButton>

namespace {

// An empty label of fixed size, used purely to take up room in the bar.
QLabel *spacer(QWidget *parent, int size)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

VeToolBar::VeToolBar(QWidget *parent) : QToolBar(parent)
{
}

// Hides QToolBar::addWidget, which is not virtual. Widgets must be added through this method,
// because the widget versions of setActionVisible and isActionVisible find the action in the map
// filled here.
QAction *VeToolBar::addWidget(QWidget *widget)
{
    QAction *action = QToolBar::addWidget(widget);
    m_WidgetMap.insert(widget, action);
    return action;
}

QAction *VeToolBar::addSpace(int size)
{
    // Taken before the spacer is added; afterwards the last action would be the spacer's own.
    const QList<QAction *> before = actions();
    QAction *action = addWidget(spacer(this, size));
    // A space belongs to the action before it: it hides and goes with that action.
    if (!before.isEmpty())
        action->setParent(before.last());
    return action;
}

QAction *VeToolBar::addSeparator(int size)
{
    QAction *separator = QToolBar::addSeparator();
    if (size <= 0)
        return separator;
    // The spacers stand on both sides of the line: a size of 4 gives a 4-pixel spacer, the
    // separator, then a 3-pixel spacer. The first one needs insertWidget because the separator is
    // already in the bar.
    insertWidget(separator, spacer(this, size));
    addWidget(spacer(this, size - 1));
    return separator;
}

void VeToolBar::setActionVisible(QAction *action, bool visible)
{
    if (!action)
        return;
    action->setVisible(visible);
    // The spaces that addSpace attached to this action are its child actions and follow its state.
    for (QObject *child : action->children()) {
        if (auto *space = qobject_cast<QAction *>(child))
            space->setVisible(visible);
    }
}

bool VeToolBar::isActionVisible(QAction *action) const
{
    return action && action->isVisible();
}

void VeToolBar::setActionVisible(QWidget *widget, bool visible)
{
    // The action, not the widget, is switched, because the layout of a QToolBar takes visibility
    // from the action. A widget that was not recorded gives null and nothing happens.
    if (QAction *action = m_WidgetMap.value(widget))
        setActionVisible(action, visible);
}

bool VeToolBar::isActionVisible(QWidget *widget) const
{
    return isActionVisible(m_WidgetMap.value(widget));
}

void VeToolBar::setButtonStyle(const QSize &iconSize, bool textMode, bool smallFont)
{
    setIconSize(iconSize);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
    const bool horizontal = orientation() == Qt::Horizontal;
    if (m_TabWidget)
        setContentsMargins(0, 0, 0, 0);
    else
        setContentsMargins(0, 0, horizontal ? 0 : 1, horizontal ? 1 : 0);

    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStretch(87);
    if (smallFont) {
        // QFontInfo gives the real pixel size even when the font was set in points, where
        // QFont::pixelSize() would be -1. The formula takes four fifths, rounded up: 13 becomes 56
        // / 5 = 11.
        const int pixelSize = QFontInfo(font).pixelSize();
        font.setPixelSize((pixelSize * 4 + 4) / 5);
    }

    const QList<QAction *> all = actions();
    for (QAction *action : all) {
        auto *veAction = qobject_cast<VeAction *>(action);
        // Actions of another class, or without a text width of their own, keep their font here;
        // their buttons are still handled below.
        if (!veAction || veAction->textWidth() <= 0)
            continue;
        veAction->setFont(font);
        if (QWidget *button = widgetForAction(veAction); button && textMode)
            button->setMinimumWidth(veAction->textWidth());
    }

    const Qt::ToolButtonStyle buttonStyle = textMode ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    // A copy: restyling a button can give the tool bar new children, which would move the
    // list under the loop.
    const QObjectList kids = children();
    for (QObject *child : kids) {
        if (auto *veButton = qobject_cast<VeToolButton *>(child)) {
            veButton->setContentsMargins(0, 0, 0, 0);
            veButton->setToolButtonStyle(buttonStyle);
            veButton->setFont(font);
            if (textMode)
                veButton->setFixedWidth(smallFont ? 40 : 50);
            else
                veButton->setMinimumWidth(iconSize.width() + 18);
            veButton->setMinimumHeight(iconSize.height() + 12);
        } else if (auto *button = qobject_cast<QToolButton *>(child)) {
            button->setContentsMargins(0, 0, 0, 0);
            button->setToolButtonStyle(buttonStyle);
            button->setFont(font);
            if (!textMode)
                button->setMinimumWidth(iconSize.width() + (horizontal ? 12 : 10));
            button->setMinimumHeight(iconSize.height() + 12);
        } else if (auto *tabs = qobject_cast<VeToolBarTabWidget *>(child)) {
            // Each page is made current while it is restyled; nobody hears of it.
            const QSignalBlocker blocker(tabs);
            tabs->setTabFont(font);
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (auto *page = qobject_cast<VeToolBar *>(tabs->widget(i))) {
                    tabs->setCurrentIndex(i);
                    page->setButtonStyle(iconSize, textMode, smallFont);
                }
            }
            // Restored while the signals are still blocked, so the whole tour of the pages goes
            // unnoticed.
            tabs->setCurrentIndex(current);
        }
    }
    adjustSize();
}

// Returns the new page for the caller to fill. The tab widget is created on the first call, so the
// other tab methods have no effect before that.
VeToolBar *VeToolBar::addTab(const QIcon &icon, const QString &text, const QString &toolTip)
{
    if (!m_TabWidget) {
        m_TabWidget = new VeToolBarTabWidget(this);
        connect(m_TabWidget, &QTabWidget::currentChanged, this, &VeToolBar::currentChanged);
        addWidget(m_TabWidget);
    }
    // The first page added becomes current at once; blocking keeps that from being reported as a
    // tab change.
    const QSignalBlocker blocker(m_TabWidget);
    auto *page = new VeToolBar(this);
    const int index = m_TabWidget->addTab(page, icon, text);
    m_TabWidget->setTabToolTip(index, toolTip);
    return page;
}

void VeToolBar::setTabMinimumWidth(int width)
{
    if (m_TabWidget)
        m_TabWidget->setMinimumWidth(width);
}

void VeToolBar::setTabCurrentIndex(int index)
{
    // An index that is out of range or already current would cause no change, so the flag is not
    // raised for it.
    if (!m_TabWidget || index < 0 || index >= m_TabWidget->count() || index == m_TabWidget->currentIndex())
        return;
    // The flag is up just while setCurrentIndex runs. Directly connected receivers see it; a
    // queued one would run after it has dropped.
    m_SetCurrentFlag = true;
    m_TabWidget->setCurrentIndex(index);
    m_SetCurrentFlag = false;
}

void VeToolBar::setTabEnabled(int index, bool enabled)
{
    if (m_TabWidget)
        m_TabWidget->setTabEnabled(index, enabled);
}

void VeToolBar::setCornerWidget(QWidget *widget, Qt::Corner corner)
{
    if (m_TabWidget)
        m_TabWidget->setCornerWidget(widget, corner);
}

QTabWidget *VeToolBar::parentTabWidget() const
{
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is two steps up. A
    // bar that is not a page gets null.
    QWidget *stack = parentWidget();
    return stack ? qobject_cast<QTabWidget *>(stack->parent()) : nullptr;
}

VeToolBar *VeToolBar::parentToolBar() const
{
    QTabWidget *tabs = parentTabWidget();
    return tabs ? qobject_cast<VeToolBar *>(tabs->parent()) : nullptr;
}

bool VeToolBar::firstItemIsTabWidget() const
{
    const QLayout *items = layout();
    return items && items->count() > 0 && items->itemAt(0)
        && qobject_cast<VeToolBarTabWidget *>(items->itemAt(0)->widget());
}

// Replaces QToolBar's painting without calling it, so background, edges and the move handle all
// have to be drawn here.
void VeToolBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    const QColor dark = palette().color(QPalette::Dark);
    const int w = width();
    const int h = height();
    const bool horizontal = orientation() == Qt::Horizontal;

    QLinearGradient gradient(0, 0, horizontal ? 0 : w, horizontal ? h : 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, window);
    gradient.setColorAt(0.5, window.darker(106));
    painter.fillRect(0, 0, w, h, gradient);

    painter.setPen(dark);
    painter.drawLine(0, h - 1, w, h - 1);
    const VeToolBar *outer = parentToolBar();
    const bool tabsFirst = firstItemIsTabWidget();
    // A bar without leading tabs draws its left edge, and its right edge too when it is a page of
    // a floating bar. A bar that starts with tabs draws left, top and right edges when it floats.
    if (!tabsFirst) {
        painter.drawLine(0, 0, 0, h - 1);
        if (outer && outer->isFloating())
            painter.drawLine(w - 1, 0, w - 1, h);
    } else if (isFloating()) {
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(w - 1, 0, w - 1, h);
    }

    QStyleOptionToolBar option;
    initStyleOption(&option);
    const QRect handle = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    // The rectangle is empty when the bar has no handle, for instance because it cannot be moved.
    if (!handle.isEmpty()) {
        option.rect = handle;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
    }
    if ((tabsFirst && isMovable()) || (outer && outer->isMovable())) {
        painter.setPen(dark);
        painter.drawLine(w - 1, 0, w - 1, h);
    }
}
