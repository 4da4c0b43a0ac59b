/*
 * Sets up the editing view: its cursors, scroll bars, timers and the state that the gestures start
 * from. init runs once in the constructor and again through the base class's setPage, so it has to
 * leave no timer or item pointer of the old page behind. The setView and clearView overrides add a
 * second stack, for the current edit view, to the one of the base. A single timerEvent serves
 * three timers: a lasting poll that reports page changes, the auto-scroll step during a drag, and
 * the end of fast painting.
 */
#include "views/VeViewEdit.h"

#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "items/VeItem.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeViewCornerWidget.h"
#include "views/VeViewHScrollBar.h"
#include "views/VeViewVScrollBar.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimerEvent>

// Grows and shrinks in step with VeView's own list, since the overrides below call the base each
// time.
QList<VeViewEdit *> VeViewEdit::sm_ItemEditViews;

namespace {

// Milliseconds between two looks at the page's modification number.
constexpr int POLL_INTERVAL = 500;

// The pointer to member lets one loop fill the cursor fields by table row, so a new cursor needs a
// field, a row and a higher count in the assertion below.
struct CursorEntry {
    QCursor VeViewEdit::*member;
    const char *name;
    int x;
    int y;
};

// Image name and hot spot of every cursor, in declaration order.
const CursorEntry CURSORS[] = {
    {&VeViewEdit::m_CursorArrow, "arrow", 0, 0},
    {&VeViewEdit::m_CursorBlackArrow, "blackArrow", 0, 0},
    {&VeViewEdit::m_CursorSizeVert, "sizeVert", 5, 12},
    {&VeViewEdit::m_CursorSizeDiag22, "sizeDiag22", 8, 11},
    {&VeViewEdit::m_CursorSizeDiag45, "sizeDiag45", 9, 9},
    {&VeViewEdit::m_CursorSizeDiag67, "sizeDiag67", 12, 8},
    {&VeViewEdit::m_CursorSizeHoriz, "sizeHoriz", 12, 5},
    {&VeViewEdit::m_CursorSizeDiag112, "sizeDiag112", 12, 8},
    {&VeViewEdit::m_CursorSizeDiag135, "sizeDiag135", 9, 9},
    {&VeViewEdit::m_CursorSizeDiag157, "sizeDiag157", 8, 12},
    {&VeViewEdit::m_CursorSizeDiag, "sizeDiag", 9, 9},
    {&VeViewEdit::m_CursorSizeAll, "sizeAll", 12, 12},
    {&VeViewEdit::m_CursorShearVert, "shearVert", 8, 10},
    {&VeViewEdit::m_CursorShearDiag22, "shearDiag22", 8, 10},
    {&VeViewEdit::m_CursorShearDiag45, "shearDiag45", 8, 8},
    {&VeViewEdit::m_CursorShearDiag67, "shearDiag67", 10, 8},
    {&VeViewEdit::m_CursorShearHoriz, "shearHoriz", 10, 8},
    {&VeViewEdit::m_CursorShearDiag112, "shearDiag112", 10, 8},
    {&VeViewEdit::m_CursorShearDiag135, "shearDiag135", 8, 8},
    {&VeViewEdit::m_CursorShearDiag157, "shearDiag157", 8, 10},
    {&VeViewEdit::m_CursorNode, "node", 0, 0},
    {&VeViewEdit::m_CursorNoNode, "noNode", 0, 0},
    {&VeViewEdit::m_CursorMoveNode, "moveNode", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag, "moveNodeDiag", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeVert, "moveNodeVert", 0, 0},
    {&VeViewEdit::m_CursorMoveCurve, "moveCurve", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag22, "moveNodeDiag22", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag45, "moveNodeDiag45", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag67, "moveNodeDiag67", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeHoriz, "moveNodeHoriz", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag112, "moveNodeDiag112", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag135, "moveNodeDiag135", 0, 0},
    {&VeViewEdit::m_CursorMoveNodeDiag157, "moveNodeDiag157", 0, 0},
    {&VeViewEdit::m_CursorEdit, "edit", 4, 8},
    {&VeViewEdit::m_CursorNoEdit, "noEdit", 4, 8},
    {&VeViewEdit::m_CursorText, "text", 4, 4},
    {&VeViewEdit::m_CursorDrawLine, "drawLine", 0, 0},
    {&VeViewEdit::m_CursorDrawCurve, "drawCurve", 0, 0},
    {&VeViewEdit::m_CursorDrawFreeline, "drawFreeline", 0, 0},
    {&VeViewEdit::m_CursorCreateSquare, "createSquare", 4, 4},
    {&VeViewEdit::m_CursorCreateRect, "createRect", 4, 4},
    {&VeViewEdit::m_CursorCreateCircle, "createCircle", 4, 4},
    {&VeViewEdit::m_CursorCreateEllipse, "createEllipse", 4, 4},
    {&VeViewEdit::m_CursorCreatePixmap, "createPixmap", 0, 0},
    {&VeViewEdit::m_CursorZoomSquare, "zoomSquare", 0, 0},
    {&VeViewEdit::m_CursorZoomRect, "zoomRect", 0, 0},
    {&VeViewEdit::m_CursorZoomCircle, "zoomCircle", 0, 0},
    {&VeViewEdit::m_CursorZoomEllipse, "zoomEllipse", 0, 0},
    {&VeViewEdit::m_CursorClipboard, "clipboard", 0, 0},
    {&VeViewEdit::m_CursorMoveOrigin, "moveOrigin", 0, 0},
    {&VeViewEdit::m_CursorRotate, "rotate", 15, 15},
    {&VeViewEdit::m_CursorZoom, "zoom", 4, 4},
    {&VeViewEdit::m_CursorMoveGuideline, "moveGuideline", 0, 0},
    {&VeViewEdit::m_CursorFixedGuideline, "fixedGuideline", 0, 0},
    {&VeViewEdit::m_CursorPenGet, "penGet", 1, 30},
    {&VeViewEdit::m_CursorPenSet, "penSet", 1, 30},
    {&VeViewEdit::m_CursorBrushGet, "brushGet", 1, 30},
    {&VeViewEdit::m_CursorBrushSet, "brushSet", 1, 30},
    {&VeViewEdit::m_CursorFontGet, "fontGet", 1, 30},
    {&VeViewEdit::m_CursorFontSet, "fontSet", 1, 30},
};

static_assert(sizeof(CURSORS) / sizeof(CURSORS[0]) == 60, "the view loads sixty cursors");

} // namespace

VeViewEdit::VeViewEdit(QWidget *parent)
    : VeView(parent)
    , m_RubberBand(new QRubberBand(QRubberBand::Rectangle, this))
{
    loadCursors();
    // The base constructor could reach only VeView::init, because virtual calls do not go to a
    // derived class during construction; the state of this class is set here.
    init();
    initalizeRubberBand();

    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setDragMode(QGraphicsView::NoDrag);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setAcceptDrops(true);

    // The bars are exchanged before anything is connected to them: the scroll area deletes the
    // ones it replaces, and their connections and filters would go with them.
    setHorizontalScrollBar(new VeViewHScrollBar(this));
    setCornerWidget(new VeViewCornerWidget(this));
    setVerticalScrollBar(new VeViewVScrollBar(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The rulers follow scrolling as they follow zooming.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &VeViewEdit::scaleChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &VeViewEdit::scaleChanged);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);

    // init leaves this timer alone, so polling goes on through page changes for as long as the
    // view lives.
    m_PollTimer = startTimer(POLL_INTERVAL, Qt::CoarseTimer);
}

VeViewEdit::~VeViewEdit()
{
    // A view that goes while it is still the items' current one (its window closed with a
    // page attached) must not stay behind for the next window's items.
    sm_ItemEditViews.removeAll(this);
    // Removing the view from the list first ensures that takeLast cannot return the view being
    // destroyed. The base destructor does the same for VeItem::sm_View.
    if (VeItem::sm_ViewEdit == this)
        VeItem::sm_ViewEdit = sm_ItemEditViews.isEmpty() ? nullptr : sm_ItemEditViews.takeLast();
    // A pending guide-line move that never reached a macro is the view's own.
    if (m_GuideLineCommand && !m_GuideLineCommand->parentMacro())
        delete m_GuideLineCommand;
}

void VeViewEdit::loadCursors()
{
    // The sharpest the screens offer; the hot spots stay in the pictures' own pixels, which the
    // toolkit takes as device-independent ones.
    const qreal ratio = qApp->devicePixelRatio();
    for (const CursorEntry &entry : CURSORS)
        this->*entry.member = QCursor(Ve::loadCursor(QString::fromLatin1(entry.name), ratio), entry.x, entry.y);
}

// Brings the view to its state without a page. Pointers to items are only forgotten, not deleted,
// and the lock and macro counters go to zero without closing anything, so open locks and macros
// have to be ended before.
void VeViewEdit::init()
{
    VeView::init();
    // The next setDPI always applies; the rulers paint nothing until a page is shown.
    m_Dpi = 0.0;
    // A scale of 0 also makes itemAt answer null until setDPI has run.
    m_Scale = 0.0;

    m_MouseDown = false;
    m_DragStarted = false;
    m_Origin = QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF);
    m_OriginState = Ve::OriginFree;
    m_RotateAngle = 0.0;
    m_RotateRadius = 30.0;
    m_Cursor = nullptr;
    m_LockCount = 0;
    m_MoveNodeIdx = -1;
    m_HitNodeIdx = -1;
    m_SelNodeIdx = 0;
    m_RefNodeIdx = -1;
    m_ToolState = Ve::ToolSelect;
    m_TransformMark = 0;
    m_MarkDirection = 0;
    m_StyleState = Ve::StylePen;
    m_UserStyleState = Ve::StylePen;
    m_GeometryState = Ve::GeometryPosSize;
    m_HoverItem = nullptr;
    m_CurItem = nullptr;
    m_NodeItem = nullptr;
    m_PressItem = nullptr;
    m_PickItem = nullptr;
    m_EditItem = nullptr;
    m_CurGroup = nullptr;
    m_CurPen.setDefaults();
    m_CurBrush.setDefaults();
    m_CurFont.setDefaults();
    m_CurHasPen = true;
    m_CurHasBrush = true;
    m_CurHasFont = true;
    // A timer whose id is forgotten would keep firing unheard.
    if (m_ScrollTimer)
        killTimer(m_ScrollTimer);
    m_ScrollTimer = 0;
    m_WaitCursor = false;
    m_MacroDepth = 0;
    if (m_FastPaintTimer)
        killTimer(m_FastPaintTimer);
    m_FastPaintTimer = 0;
    m_ModifyId = 0;
    m_HoverGuideLine = nullptr;
    m_GuideLine = nullptr;

    // Only the two bits held by the global settings are replaced; the others survive. They are
    // written directly, without a repaint, and hinting takes effect at the setDPI that follows
    // when a page is shown.
    m_Flags = Ve::outlineMode ? (m_Flags | Ve::FlagOutline) : (m_Flags & ~Ve::FlagOutline);
    m_Flags = Ve::hintingMode ? (m_Flags | Ve::FlagHinting) : (m_Flags & ~Ve::FlagHinting);
    setRenderHint(QPainter::Antialiasing, true);
}

void VeViewEdit::initalizeRubberBand()
{
    QPalette palette = m_RubberBand->palette();
    QColor color = palette.color(QPalette::Highlight);
    // An alpha of 180 out of 255 lets the drawing shine through the band.
    color.setAlpha(180);
    palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(color));
    m_RubberBand->setPalette(palette);
}

// Items may ask for either kind of current view, so both are pushed here and both are popped in
// clearView; an override that skipped the base would leave the two lists out of step.
void VeViewEdit::setView()
{
    VeView::setView();
    sm_ItemEditViews.append(VeItem::sm_ViewEdit);
    VeItem::sm_ViewEdit = this;
}

void VeViewEdit::clearView()
{
    VeView::clearView();
    VeItem::sm_ViewEdit = sm_ItemEditViews.isEmpty() ? nullptr : sm_ItemEditViews.takeLast();
}

void VeViewEdit::setDPI(double dpi)
{
    VeView::setDPI(dpi);
    // Also when the base kept the value: the rulers repaint either way.
    emit scaleChanged();
}

Ve::Unit VeViewEdit::unit() const
{
    return m_Page ? m_Page->unit() : Ve::UnitMM;
}

double VeViewEdit::pixelFactor() const
{
    return m_Page ? m_Page->pixelFactor() : 1.0;
}

// Without a page there is no grid setting to derive the precision from, so one decimal is used.
int VeViewEdit::unitDecimals() const
{
    if (!m_Page)
        return 1;
    return Ve::unitDecimals(unit(), static_cast<Ve::DocGridType>(m_Page->m_Props.grid.docGrid));
}

QString VeViewEdit::unitName() const
{
    return Ve::unitName(unit());
}

double VeViewEdit::fromPixel(double value) const
{
    return Ve::fromPixel(value, unit(), pixelFactor());
}

double VeViewEdit::toPixel(double value) const
{
    return Ve::toPixel(value, unit(), pixelFactor());
}

// A null item ends the editing, as isEditMode tests just this pointer. The emitted setEditMode is
// the signal without arguments, not this method again.
void VeViewEdit::setEditMode(VeItem *item)
{
    m_EditItem = item;
    emit setEditMode();
}

bool VeViewEdit::eventFilter(QObject *watched, QEvent *event)
{
    // What the view painted while a bar was dragged is drawn cleanly once the drag ends.
    if ((watched == verticalScrollBar() || watched == horizontalScrollBar())
        && event->type() == QEvent::MouseButtonRelease)
        invalidate();
    // The filter only watches: false passes the event on to the bar, which still needs its
    // release.
    return false;
}

// Without a page the ticks are ignored, so the handlers below can use m_Page unchecked. The tests
// for 0 are there because an idle timer's field holds 0.
void VeViewEdit::timerEvent(QTimerEvent *event)
{
    if (!m_Page)
        return;
    const int id = event->timerId();
    if (id == m_PollTimer)
        pollModification();
    else if (id != 0 && id == m_ScrollTimer)
        autoScrollTick();
    else if (id != 0 && id == m_FastPaintTimer)
        endFastPaint();
}

void VeViewEdit::pollModification()
{
    // During a drag the report waits for the first poll after the release.
    if (m_Page->modifyId() != m_ModifyId && !m_MouseDown) {
        // Stored before the signal, so a change that a receiver makes to the page is noticed by
        // the next poll. Several changes between two polls give one signal.
        m_ModifyId = m_Page->modifyId();
        emit changed();
    }
}

// Scrolls one step towards a pointer outside the viewport, then posts a mouse move so that the
// drag goes on over the newly shown part. With the pointer back inside, nothing scrolls but the
// move is still posted.
void VeViewEdit::autoScrollTick()
{
    // Each tick is a single shot; the synthetic move below lets the move handler start the next.
    m_Flags |= Ve::FlagAutoScrolled;
    killTimer(m_ScrollTimer);
    m_ScrollTimer = 0;
    // Without a press (an item being drawn) the last move's position stands.
    if (m_MouseDown)
        m_MousePos = viewport()->mapFromGlobal(QCursor::pos());
    QScrollBar *bar = nullptr;
    int direction = 0;
    // Vertical scrolling comes first: a pointer beyond a corner scrolls sideways only once its
    // height is within the viewport again.
    if (m_MousePos.y() < 0 || m_MousePos.y() > viewport()->height()) {
        bar = verticalScrollBar();
        direction = m_MousePos.y() < 0 ? -1 : 1;
    } else if (m_MousePos.x() < 0 || m_MousePos.x() > viewport()->width()) {
        bar = horizontalScrollBar();
        direction = m_MousePos.x() < 0 ? -1 : 1;
    }
    if (bar) {
        // The step is half a single step, cut to the way left: with a single step of 20, a value
        // of 95 and a maximum of 100, it is min(5, 10) = 5.
        const int room = direction < 0 ? bar->value() - bar->minimum() : bar->maximum() - bar->value();
        const int d = qMin(room, bar->singleStep() / 2);
        // At the end of the bar no move is posted, so the chain of ticks stops until the pointer
        // really moves.
        if (d < 1)
            return;
        bar->setValue(bar->value() + direction * d);
        // The press moves with the content, so that the drag keeps its anchor.
        if (bar == verticalScrollBar())
            m_PressPos.ry() -= direction * d;
        else
            m_PressPos.rx() -= direction * d;
    }
    // Posted rather than sent, so the move is handled after this tick has returned; the event
    // queue takes ownership of the event. It carries no modifiers, so a held Shift or Ctrl does
    // not show in it.
    QApplication::postEvent(viewport(), new QMouseEvent(QEvent::MouseMove, m_MousePos, Qt::LeftButton, Qt::LeftButton,
                                                        Qt::NoModifier));
}

// A single shot: the timer is stopped at its first tick. The repaint in full quality is needed
// only if the fast flag is still set.
void VeViewEdit::endFastPaint()
{
    killTimer(m_FastPaintTimer);
    m_FastPaintTimer = 0;
    if (m_Flags & Ve::FlagFastPaint) {
        m_Flags &= ~Ve::FlagFastPaint;
        invalidate();
    }
}
