/*
 * Runs the library view and the library dock under Qt Test by sending them synthetic mouse, help
 * and drag events and comparing what they show and hold. The view tests put symbols on the first
 * page of an in-memory document and then call showLibraryView(), which fits the view to the items
 * already there. The dock tests write library files into a temporary folder, which serves as the
 * custom library folder, and then build a dock with makeDock(). Both kinds rely on init() and
 * cleanup(), which set up and clear the shared members and the application-wide settings around
 * every test row.
 */
#include "app/VeSettingsVariables.h"
#include "controls/VeComboBox.h"
#include "edit/VeLibrary.h"
#include "items/VeItem.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "views/VeViewLibrary.h"

#include "LibraryFixture.h"
#include "LocalFileTrap.h"
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"

#include <QApplication>
#include <QBuffer>
#include <QDrag>
#include <QHelpEvent>
#include <QMainWindow>
#include <QRegularExpression>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include <memory>

using LibraryFixture::addSymbol;

namespace {

// A library of two pages, each with a symbol and a long caption at its right edge, whose
// stored frames are narrower than their texts, as when the file was drawn with a narrower
// font: the captions take their real width once their page is shown.
bool writeCaptionedLibrary(const QString &path)
{
    // Returns false as soon as a step fails, so callers wrap the call in QVERIFY before they use
    // the path.
    std::unique_ptr<VeDocument> doc(new VeDocument(nullptr));
    for (int i = 0; i < 2; ++i) {
        // A new document already has its first page, so only the second pass adds one.
        VePage *page = i == 0 ? doc->at(0) : static_cast<VePage *>(doc->add(0));
        addSymbol(page, QRectF(10, 10, 40, 20), VeItemProps::LibraryItem);
        VeItemText *caption = VeItemText::fromPlainText(QStringLiteral("Absperrschieber mit Handrad"), VeFont());
        page->insertItem(caption, nullptr, 0, 1, QPointF(60, 10), true, false);
    }
    if (!doc->save(path, false, nullptr))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QString xml = QString::fromUtf8(file.readAll());
    // The width of every caption's frame becomes 4 mm.
    const QRegularExpression frame(QStringLiteral("<text>\\s*<layer[^>]*>\\s*<pos[^>]*>\\s*<size w=\"([0-9.]+)"));
    // The pattern ends with the captured number, so the next search goes on behind the frame just
    // changed. The count guards the pattern: if the saved form of a caption no longer matches, the
    // total differs from 2 and the function fails instead of leaving the frames at full width.
    int replaced = 0;
    for (QRegularExpressionMatch match = frame.match(xml); match.hasMatch(); match = frame.match(xml, match.capturedEnd())) {
        xml.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("4"));
        ++replaced;
    }
    if (replaced != 2)
        return false;
    // Reading left the position at the end of the file. The old content is cut off before writing,
    // because the new text is shorter wherever a width had several characters and would otherwise
    // leave a tail of the old XML.
    file.resize(0);
    file.seek(0);
    return file.write(xml.toUtf8()) > 0;
}

// Items of the shown page that reach outside the library view's viewport.
QStringList cutItems(VeViewLibrary *view)
{
    // An empty list means that everything fits. Each entry names the item, its rectangle and the
    // viewport size, so that a failed test prints the numbers needed to judge it. The view must
    // have a page, which is used without a check.
    QStringList cut;
    for (VeItem *item : view->page()->topLevelItems(Qt::AscendingOrder)) {
        // Mapping applies the current zoom and scroll position, so both rectangles are in viewport
        // pixels. The mapped polygon is reduced to its bounding rectangle for the comparison.
        const QRect shown = view->mapFromScene(item->sceneShapeRect(false)).boundingRect();
        if (!view->viewport()->rect().contains(shown))
            cut << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                       .arg(item->typeName())
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(view->viewport()->width())
                       .arg(view->viewport()->height());
    }
    return cut;
}

} // namespace

// The library view: fit, drags out of it, tool tips, the drag preview and the notice of a
// library that may not be shown.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two around every test function and, for a function with a _data()
    // partner, around each of its rows.
    void init();
    void cleanup();

    void dragStartDistance_data();
    void dragStartDistance();
    void noDragWithoutLibraryFlag();
    void dragDataHoldsTheSymbol();
    void wholePageFitsTheSymbols();
    void dockFitsItsPage_data();
    void dockFitsItsPage();
    void toolTips_data();
    void toolTips();
    void tipsOfLibraryDataArePlain_data();
    void tipsOfLibraryDataArePlain();
    void previewFollowsAndLeavesNoTrace();
    void unreadablePreviewWarns();
    void hiddenNotice();

    // From here on the tests work with a whole dock and with library files on disk instead of
    // m_View and m_Page.
    void deletedPathLoadsDefault();
    void shorterLibraryResetsPage();
    void chooserSwitchesPagesKeepingZoom();
    void menuOffersTenAndMore();
    void menuEntryLoadsLibrary();
    void openMoreUsesFileDialog();
    void protectedLibraryShowsNamesAndNotice();
    void failedLoadKeepsLibrary();
    void nothingToLoadStaysEmpty();

private:
    // Only builds the path and creates no file, so it also serves for libraries that are meant to
    // be missing.
    QString libraryPath(const QString &name) const { return m_Dir->filePath(name); }
    std::unique_ptr<VeLibrary> makeDock();
    void showLibraryView(const QSize &size = QSize(300, 300));
    void press(const QPoint &pos);
    void move(const QPoint &pos, Qt::MouseButtons buttons);
    // A QDrag is a child of its drag source, so a drag started by the view is found among the
    // view's children. Count straight after the move, since Qt disposes of a finished drag by
    // itself.
    int drags() const { return m_View->findChildren<QDrag *>().size(); }
    int itemCount() const { return m_Page->topLevelItems(Qt::AscendingOrder).size(); }

    // The view shows a page of this document, so the document has to outlive it. Members are
    // destroyed in reverse order of declaration, which gives the same order as cleanup().
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewLibrary> m_View;
    // Not owned: it is the first page of m_Doc and is valid only between init() and cleanup().
    VePage *m_Page = nullptr;
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestLibrary::init()
{
    // A new folder for every row keeps the files of one test out of the menus and default choices
    // of the next.
    m_Dir.reset(new QTemporaryDir);
    QVERIFY(m_Dir->isValid());
    // The dock takes its default library, the entries of its menu and the start folder of its file
    // dialog from here, so this has to be set before a dock loads or opens anything.
    Ve::customLibraryDir = m_Dir->path();
    m_Doc.reset(new VeDocument(nullptr));
    m_Page = m_Doc->at(0);
}

void TestLibrary::cleanup()
{
    // Only tests that called showLibraryView() have a view. It lets go of the page before the
    // document that owns the page is destroyed.
    if (m_View)
        m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
    m_Page = nullptr;
    m_Dir.reset();
    Ve::customLibraryDir.clear();
    // The distance belongs to the application, so a changed value would carry over into later
    // tests.
    QApplication::setStartDragDistance(10);
}

// The dock has no parent, so the returned pointer is its only owner. It comes back without a
// library, which lets a test set a file name or page index before the first load.
std::unique_ptr<VeLibrary> TestLibrary::makeDock()
{
    std::unique_ptr<VeLibrary> dock(new VeLibrary(nullptr));
    dock->resize(400, 500);
    dock->show();
    return dock;
}

// Call this after the symbols have been added. The items' rectangle is updated first, then the
// page is set and the zoom fitted to it; a symbol added later would not be part of that fit.
void TestLibrary::showLibraryView(const QSize &size)
{
    m_View.reset(new VeViewLibrary(nullptr));
    m_View->resize(size);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_Page->updateItemsRect();
    m_View->setPage(m_Page);
    m_View->updateZoom();
}

// Sends the press straight to the viewport, which leaves the real mouse pointer where it is.
// Positions are viewport pixels.
void TestLibrary::press(const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, m_View->viewport()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_View->viewport(), &event);
}

void TestLibrary::move(const QPoint &pos, Qt::MouseButtons buttons)
{
    // A move changes no button, hence NoButton as its cause. The held buttons make the difference:
    // none is a plain hover, the left one may start a drag.
    QMouseEvent event(QEvent::MouseMove, pos, m_View->viewport()->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(m_View->viewport(), &event);
}

void TestLibrary::dragStartDistance_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("started");
    // The distance is |x| + |y|, compared with a limit of 10 that itself counts as reached. The
    // last step, (6, 4), is only about 7.2 pixels long in a straight line, yet 6 + 4 = 10 starts
    // the drag.
    QTest::newRow("Manhattan 5 stays") << QPoint(3, 2) << false;
    QTest::newRow("Manhattan 9 stays") << QPoint(-5, 4) << false;
    QTest::newRow("Manhattan 10 starts") << QPoint(6, 4) << true;
}

void TestLibrary::dragStartDistance()
{
    QFETCH(QPoint, step);
    QFETCH(bool, started);
    QApplication::setStartDragDistance(10);
    VeItem *symbol = addSymbol(m_Page, QRectF(0, 0, 400, 200), VeItemProps::LibraryItem);
    showLibraryView();
    // The pixel depends on the zoom, so it can be worked out only once the view is shown and
    // fitted.
    const QPoint centre = m_View->mapFromScene(symbol->sceneBoundingRect().center());
    press(centre);
    QCOMPARE(m_View->pressPos(), centre);
    move(centre + step, Qt::LeftButton);
    // Checked directly after the move, for the reason given at drags().
    QCOMPARE(drags(), started ? 1 : 0);
    // The drag never changes the library.
    QCOMPARE(itemCount(), 1);
    QCOMPARE(symbol->scenePos(), QPointF(0, 0));
    QVERIFY(!m_Doc->m_Modified);
}

void TestLibrary::noDragWithoutLibraryFlag()
{
    VeItem *frame = addSymbol(m_Page, QRectF(0, 0, 200, 100), 0);
    VeItem *symbol = addSymbol(m_Page, QRectF(300, 0, 200, 100), VeItemProps::LibraryItem);
    showLibraryView(QSize(400, 200));
    const QPoint onFrame = m_View->mapFromScene(frame->sceneBoundingRect().center());
    const QPoint onSymbol = m_View->mapFromScene(symbol->sceneBoundingRect().center());

    // The symbol is hovered first, so the arrow over the frame proves that the cursor was changed
    // back and was not just the initial one.
    move(onSymbol, Qt::NoButton);
    QCOMPARE(m_View->viewport()->cursor().shape(), Qt::OpenHandCursor);
    move(onFrame, Qt::NoButton);
    QCOMPARE(m_View->viewport()->cursor().shape(), Qt::ArrowCursor);

    QVERIFY(!m_View->dragData(onFrame));
    press(onFrame);
    // A step of 30 + 30 = 60 pixels is far beyond the start distance, so only the missing flag can
    // hold the drag back.
    move(onFrame + QPoint(30, 30), Qt::LeftButton);
    QCOMPARE(drags(), 0);
    // Nor on empty space.
    const QPoint between = m_View->mapFromScene(QPointF(250, 50));
    QVERIFY(!m_View->dragData(between));
    press(between);
    move(between + QPoint(0, 30), Qt::LeftButton);
    QCOMPARE(drags(), 0);
}

void TestLibrary::dragDataHoldsTheSymbol()
{
    VeItem *symbol = addSymbol(m_Page, QRectF(40, 20, 400, 200), VeItemProps::LibraryItem, QStringLiteral("Pumpe"));
    showLibraryView();
    // The point is 60 right of and 40 below the symbol's corner. With a press on the corner
    // itself, a mix-up of press point and item position would go unnoticed.
    const QPoint pressed = m_View->mapFromScene(QPointF(100, 60));
    std::unique_ptr<QMimeData> data(m_View->dragData(pressed));
    QVERIFY(data);
    QVERIFY(data->hasFormat(VeSelectionExchange::mimeType()));

    // Read back without a target: the symbol stands at its own place.
    VeDocument other(nullptr);
    VeSelectionExchange exchange;
    const QByteArray bytes = data->data(VeSelectionExchange::mimeType());
    QVERIFY(exchange.read(bytes, other.at(0), nullptr, 1, nullptr));
    QCOMPARE(exchange.items().size(), 1);
    QCOMPARE(exchange.items().first()->scenePos(), symbol->scenePos());
    QCOMPARE(exchange.items().first()->m_Props.info, QStringLiteral("Pumpe"));
    // The placement point is the scene point that was pressed.
    const QPointF target(1000, 1000);
    VeSelectionExchange placed;
    QVERIFY(placed.read(bytes, other.at(0), nullptr, 2, &target));
    // The press was a whole pixel, so it is mapped back instead of reusing (100, 60), from which
    // it may differ by rounding.
    const QPointF scenePressed = m_View->mapToScene(pressed);
    // The document keeps lengths in thousandths of a millimetre.
    const QPointF offset = placed.items().first()->scenePos() - (symbol->scenePos() + target - scenePressed);
    QVERIFY(qAbs(offset.x()) < 0.005 && qAbs(offset.y()) < 0.005);
}

void TestLibrary::wholePageFitsTheSymbols()
{
    addSymbol(m_Page, QRectF(0, 0, 400, 200), VeItemProps::LibraryItem);
    showLibraryView(QSize(216, 216));
    // Resize until the viewport itself is 216 pixels square: the frame takes its share.
    const QSize frame = m_View->size() - m_View->viewport()->size();
    m_View->resize(QSize(216, 216) + frame);
    QTRY_COMPARE(m_View->viewport()->size(), QSize(216, 216));
    m_View->updateZoom();
    QCOMPARE(m_View->pageFrame(), 0.0);
    // The symbol's 400 x 200 plus 16 in each direction.
    QCOMPARE(m_View->pageSize(), QSizeF(416, 216));
    // 101.6 x 216 / 416, kept in whole per cent.
    QCOMPARE(m_View->dpi(), Ve::DPI_100 * 0.52);
    QCOMPARE(m_View->sceneRect(), m_Page->itemsRect());
    QCOMPARE(m_View->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The new mode is followed by updateZoom(), after which both the resolution and the scroll bar
    // policy are compared.
    m_View->setPageZoomState(Ve::ZoomFixed);
    m_View->updateZoom();
    QCOMPARE(m_View->dpi(), Ve::DPI_100);
    QCOMPARE(m_View->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A resize refits only in the whole-page mode.
    m_View->resize(m_View->size() + QSize(50, 50));
    QCOMPARE(m_View->dpi(), Ve::DPI_100);
}

void TestLibrary::dockFitsItsPage_data()
{
    // The text selects the branches in dockFitsItsPage(), so a new row needs a matching branch
    // there.
    QTest::addColumn<QString>("how");
    QTest::newRow("remembered library") << QStringLiteral("load");
    QTest::newRow("library from the menu") << QStringLiteral("loadFile");
    QTest::newRow("second page chosen") << QStringLiteral("page");
    QTest::newRow("dock laid out after the load") << QStringLiteral("window");
}

// The whole-page mode shows every item of the page, whatever brought the page in and
// however the dock got its size.
void TestLibrary::dockFitsItsPage()
{
    QFETCH(QString, how);
    const QString path = libraryPath(QStringLiteral("beschriftet.vln"));
    // A fit worked out from the stored 4 mm frames would be too large, because the captions grow
    // when their page is shown. The test passes only if the fit takes in their real width.
    QVERIFY(writeCaptionedLibrary(path));
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    // The main window owns both the dock and the central widget, so neither is deleted here.
    auto *dock = new VeLibrary(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(900, 600);
    dock->setPageZoomState(Ve::ZoomPage);
    // In every row but "window" the dock has its laid-out size before the library arrives.
    if (how != QLatin1String("window")) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    if (how == QLatin1String("loadFile")) {
        QVERIFY(dock->loadFile(path));
    } else {
        dock->setFileName(path);
        dock->load();
    }
    // The second page is shown here for the first time, so its captions widen only now and the fit
    // for the first page cannot simply be kept.
    if (how == QLatin1String("page"))
        dock->pageChooser()->setCurrentIndex(1);
    if (how == QLatin1String("window")) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The dock gets its final width after the load, so the fit has to follow a size that was
        // unknown when the page came in.
        window.resizeDocks({dock}, {260}, Qt::Horizontal);
    }
    // Lets pending layout and resize work finish before anything is measured.
    QCoreApplication::processEvents();
    QCOMPARE(dock->pageZoomState(), Ve::ZoomPage);
    // cutItems() uses the page without a check, so a missing one has to end the test here.
    QVERIFY(dock->view()->page());
    const QStringList cut = cutItems(dock->view());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The whole-page button has nothing left to do.
    const double fitted = dock->view()->dpi();
    dock->zoomPageAction()->trigger();
    QCOMPARE(dock->view()->dpi(), fitted);
}

void TestLibrary::toolTips_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("shown");
    QTest::newRow("description") << int(VeItemProps::LibraryItem) << QStringLiteral("Kreiselpumpe")
                                 << QStringLiteral("Kreiselpumpe");
    QTest::newRow("drawn below: none") << int(VeItemProps::LibraryItem | VeItemProps::LibraryDescription)
                                       << QStringLiteral("Kreiselpumpe") << QString();
    // Without flags an item cannot be dragged, but its description is still shown: the tip does
    // not depend on LibraryItem.
    QTest::newRow("not a symbol still tells") << 0 << QStringLiteral("Rahmen") << QStringLiteral("Rahmen");
}

void TestLibrary::toolTips()
{
    QFETCH(int, flags);
    QFETCH(QString, info);
    QFETCH(QString, shown);
    VeItem *symbol = addSymbol(m_Page, QRectF(0, 0, 400, 200), flags, info);
    showLibraryView();
    // Qt keeps one tip for the whole application, so one left from an earlier row is dismissed
    // first.
    QToolTip::hideText();
    const QPoint pos = m_View->mapFromScene(symbol->sceneBoundingRect().center());
    QHelpEvent event(QEvent::ToolTip, pos, m_View->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_View->viewport(), &event);
    QCOMPARE(QToolTip::text(), shown);
    // The corner pixel lies in the margin outside the symbol. An event starts out accepted, so the
    // check below holds only if it was explicitly ignored.
    QHelpEvent empty(QEvent::ToolTip, QPoint(1, 1), m_View->viewport()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(m_View->viewport(), &empty);
    QVERIFY(!empty.isAccepted());
    // Qt takes a tip down with a short delay, so the test waits for it.
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TestLibrary::tipsOfLibraryDataArePlain_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("file") << false;
    // Opening a FIFO for reading normally waits for a writer, so a tip that followed this name
    // could block as well as read.
    QTest::newRow("fifo") << true;
}

// A symbol's description and a page's name come from the library file: their tips show them
// as they stand and never read the pictures they name.
void TestLibrary::tipsOfLibraryDataArePlain()
{
    QFETCH(bool, fifo);
    LocalFileTrap trap;
    QVERIFY(trap.isValid());
    // Qt tool tips treat text that looks like HTML as rich text, and this one would then load the
    // picture. That makes it a real test of the escaping.
    const QString html = QStringLiteral("<img src=\"%1\">Pumpe").arg(fifo ? trap.fifoPath() : trap.picturePath());
    VeItem *symbol = addSymbol(m_Page, QRectF(0, 0, 400, 200), int(VeItemProps::LibraryItem), html);
    showLibraryView();
    QToolTip::hideText();
    const QPoint pos = m_View->mapFromScene(symbol->sceneBoundingRect().center());
    QHelpEvent event(QEvent::ToolTip, pos, m_View->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_View->viewport(), &event);
    // The conversion escapes the markup, so the tag appears as readable characters and names no
    // picture to load.
    QCOMPARE(QToolTip::text(), Qt::convertFromPlainText(html, Qt::WhiteSpaceNormal));
    QToolTip::hideText();

    const QString path = libraryPath(QStringLiteral("namen.vln"));
    QVERIFY(LibraryFixture::writeLibrary(path, 1));
    VeDocument library(nullptr);
    QVERIFY(library.load(path, false, nullptr));
    library.at(0)->setName(html);
    // The renamed library is saved to memory first, and the file is opened for writing, which
    // empties it, only once that has worked.
    QBuffer saved;
    QVERIFY(library.save(&saved));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(saved.data());
    // Closing writes out what is still buffered, so the dock reads the complete file.
    file.close();
    auto dock = makeDock();
    QVERIFY(dock->loadFile(path));
    QCOMPARE(dock->pageChooser()->toolTip(), Qt::convertFromPlainText(html, Qt::WhiteSpaceNormal));
    // Setting a tool tip does not display it, so a hover event makes Qt show the page's name as
    // well.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), dock->pageChooser()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dock->pageChooser(), &hover);
    QTRY_COMPARE(QToolTip::text(), dock->pageChooser()->toolTip());
    QToolTip::hideText();
    // Checked last, after both tips have been shown and had their chance to open the picture.
    QVERIFY(!trap.anyOpened());
}

void TestLibrary::previewFollowsAndLeavesNoTrace()
{
    VeItem *symbol = addSymbol(m_Page, QRectF(0, 0, 400, 200), VeItemProps::LibraryItem);
    showLibraryView();
    const QPoint pressed = m_View->mapFromScene(QPointF(100, 50));
    // The preview's shift is measured from the press, so the view has to know the press before the
    // drag enters.
    press(pressed);
    // The test owns the data, and the drag events below only borrow it, so it has to outlive both
    // rounds.
    std::unique_ptr<QMimeData> data(m_View->dragData(pressed));
    QVERIFY(data);

    // The first round leaves the view, the second drops on it. Running them in turn also shows
    // that a left drag does not stop the next one from getting its preview.
    for (bool drop : {false, true}) {
        QDragEnterEvent enter(pressed, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_View->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(m_View->previewItems().size(), 1);
        // Use this pointer only until the leave or drop, after which the view no longer lists the
        // item.
        VeItem *preview = m_View->previewItems().first();
        // The drag enters exactly at the press, so the shift is still zero.
        QCOMPARE(preview->scenePos(), symbol->scenePos());
        QVERIFY(preview->zValue() > symbol->zValue());

        // The preview stands off its place by the pointer's distance from the press.
        const QPoint pointer = pressed + QPoint(40, 20);
        QCursor::setPos(m_View->viewport()->mapToGlobal(pointer));
        QDragMoveEvent over(pointer, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_View->viewport(), &over);
        // The expected shift comes from the cursor position read back after setPos(), so it also
        // holds where the platform placed the cursor slightly differently. Both points are mapped
        // to the scene before subtracting, which turns pixels into scene lengths.
        const QPointF moved = m_View->mapToScene(m_View->viewport()->mapFromGlobal(QCursor::pos()))
                            - m_View->mapToScene(pressed);
        QCOMPARE(preview->scenePos(), symbol->scenePos() + moved);
        // Makes sure the cursor really moved; with a zero shift the comparison above would prove
        // nothing.
        QVERIFY(moved.x() > 0);

        if (drop) {
            QDropEvent dropped(pointer, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_View->viewport(), &dropped);
            // The drop is accepted, yet it adds nothing to the page, as the item count below
            // shows.
            QVERIFY(dropped.isAccepted());
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(m_View->viewport(), &leave);
        }
        QVERIFY(m_View->previewItems().isEmpty());
        QCOMPARE(itemCount(), 1);
        QCOMPARE(symbol->scenePos(), QPointF(0, 0));
    }
}

void TestLibrary::unreadablePreviewWarns()
{
    addSymbol(m_Page, QRectF(0, 0, 400, 200), VeItemProps::LibraryItem);
    showLibraryView();
    // Has to exist before the event is sent, because a message box would otherwise wait for an
    // answer.
    MessageBoxResponder responder;
    QMimeData data;
    // The format is the right one and the XML is well formed, but it holds no items, so there is
    // nothing to preview.
    data.setData(VeSelectionExchange::mimeType(), QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=\"0\"/>"
                                                             "<items></items></ve-lin>"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_View->viewport(), &enter);
    QVERIFY(m_View->previewItems().isEmpty());
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().text, QStringLiteral("Fehler beim Zugriff auf die Bibliothek:\n\n"));
    QCOMPARE(itemCount(), 1);

    // Data of another kind are not taken at all.
    QMimeData text;
    text.setText(QStringLiteral("Pumpe"));
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts as ignored, so isAccepted() can become true only if the view accepts the data itself.
    other.ignore();
    QApplication::sendEvent(m_View->viewport(), &other);
    QVERIFY(!other.isAccepted());
    QCOMPARE(responder.boxes().size(), 1);
}

void TestLibrary::hiddenNotice()
{
    VeViewLibrary view(nullptr);
    view.resize(500, 100);
    QImage image(500, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The rectangle reaches to x = 499 and y = 99, the last column and row of the image, so lines
    // along its right and bottom sides still fall inside.
    view.drawHidden(&painter, QRectF(0, 0, 499, 99));
    painter.end();
    // Counts pixels of pure red in the top 20 rows, where the notice's text stands. Smoothed edges
    // have mixed colours and do not count, so the limit is set low and does not depend on the
    // exact font.
    int red = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 400; ++x)
            red += image.pixelColor(x, y) == QColor(Qt::red);
    }
    QVERIFY(red > 50);
    // Half-way down the left side, clear of the text, this pixel belongs to the grey border.
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::darkGray));
}

void TestLibrary::deletedPathLoadsDefault()
{
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("armaturen.vln")), 2));
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("pumpen.vln")), 1));
    auto dock = makeDock();
    QVERIFY(dock->isEmpty());
    QCOMPARE(dock->windowTitle(), QStringLiteral("Bibliothek"));
    QVERIFY(dock->zoomPageAction()->isChecked());
    // No such file was written, so load() has to look for a replacement and also put its path in
    // place of the remembered name.
    dock->setFileName(libraryPath(QStringLiteral("geloescht.vln")));
    dock->load();
    // Without a configuration the folder's first library is its default.
    QCOMPARE(dock->fileName(), libraryPath(QStringLiteral("armaturen.vln")));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Bibliothek: armaturen"));
    QVERIFY(!dock->isEmpty());
    // The page count tells the two libraries apart: two pages here, one in the other.
    QCOMPARE(dock->pageChooser()->count(), 2);
    QCOMPARE(dock->view()->page(), dock->document()->at(0));
}

void TestLibrary::shorterLibraryResetsPage()
{
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("zehn.vln")), 10));
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("drei.vln")), 3));
    auto dock = makeDock();
    // Set before anything is loaded, the index is kept for the next library. Index 7 is the eighth
    // page, hence the tip "Seite 8".
    dock->setPageIndex(7);
    QVERIFY(dock->loadFile(libraryPath(QStringLiteral("zehn.vln"))));
    QCOMPARE(dock->view()->page()->index(), 7);
    QCOMPARE(dock->pageChooser()->currentIndex(), 7);
    QCOMPARE(dock->pageChooser()->toolTip(), QStringLiteral("Seite 8"));

    QVERIFY(dock->loadFile(libraryPath(QStringLiteral("drei.vln"))));
    // Three pages allow the indexes 0 to 2. The old 7 goes back to the first page and is not cut
    // down to the last.
    QCOMPARE(dock->pageIndex(), 0);
    QCOMPARE(dock->view()->page(), dock->document()->at(0));
    QCOMPARE(dock->pageChooser()->count(), 3);
    QCOMPARE(dock->pageChooser()->currentIndex(), 0);
    QCOMPARE(dock->pageChooser()->itemText(2), QStringLiteral("Seite 3"));
    QVERIFY(!dock->pageChooser()->itemIcon(0).isNull());
    // The width follows the page names, so it is measured with the chooser's own font and not
    // given as a fixed number.
    const int widest = QFontMetrics(dock->pageChooser()->font()).horizontalAdvance(QStringLiteral("Seite 3"));
    QCOMPARE(dock->pageChooser()->maximumWidth(), widest + 74);
}

void TestLibrary::chooserSwitchesPagesKeepingZoom()
{
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("drei.vln")), 3));
    auto dock = makeDock();
    QVERIFY(dock->loadFile(libraryPath(QStringLiteral("drei.vln"))));
    dock->zoom1_1Action()->trigger();
    QCOMPARE(dock->pageZoomState(), Ve::ZoomFixed);
    VePage *first = dock->view()->page();
    QCOMPARE(first->index(), 0);

    // Goes through the chooser as a user would. The view, the stored index and the zoom are then
    // compared separately, since each could get out of step.
    dock->pageChooser()->setCurrentIndex(2);
    QCOMPARE(dock->view()->page()->index(), 2);
    QCOMPARE(dock->pageIndex(), 2);
    QCOMPARE(dock->pageZoomState(), Ve::ZoomFixed);
    QVERIFY(dock->zoom1_1Action()->isChecked());
    QCOMPARE(dock->view()->dpi(), Ve::DPI_100);

    // Switching the zoom keeps the page.
    dock->zoomPageAction()->trigger();
    QCOMPARE(dock->view()->page()->index(), 2);
    QCOMPARE(dock->pageZoomState(), Ve::ZoomPage);
    // Set from code and not by the button, the mode still has to show in the button's checked
    // state.
    dock->setPageZoomState(Ve::ZoomFixed);
    QVERIFY(dock->zoom1_1Action()->isChecked());
}

void TestLibrary::menuOffersTenAndMore()
{
    // Twelve files are two more than the menu offers. The padding gives lib01 to lib12, so sorting
    // by name equals sorting by number and lib10 does not come before lib02.
    for (int i = 1; i <= 12; ++i)
        QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("lib%1.vln").arg(i, 2, 10, QLatin1Char('0'))), 1));
    auto dock = makeDock();
    const QString current = libraryPath(QStringLiteral("lib03.vln"));
    QVERIFY(dock->loadFile(current));
    // The remembered name may differ in case only.
    dock->setFileName(libraryPath(QStringLiteral("LIB03.VLN")));

    QStringList texts;
    QStringList checked;
    QStringList tips;
    int separators = 0;
    QPoint shownAt;
    // Connected before open(), which emits the signal. The handler runs inside that call and
    // copies what is compared later, because the menu is only passed by reference.
    connect(dock.get(), &VeLibrary::showContextMenu, this, [&](QMenu &menu, QPoint pos) {
        shownAt = pos;
        for (QAction *action : menu.actions()) {
            if (action->isSeparator()) {
                ++separators;
                continue;
            }
            texts << action->text();
            tips << action->statusTip();
            if (action->isChecked())
                checked << action->data().toString();
        }
    });
    dock->open();
    // Ten libraries and the entry for more; the separator was counted apart.
    QCOMPARE(texts.size(), 11);
    QCOMPARE(separators, 1);
    QCOMPARE(texts.last(), QStringLiteral("&Mehr Bibliotheken..."));
    QCOMPARE(tips.last(), QStringLiteral("Nach Bibliotheken suchen"));
    // The entry carries the path as the file is named on disk, not the upper-case form that was
    // remembered.
    QCOMPARE(checked, QStringList{current});
    QCOMPARE(tips.first(), QStringLiteral("Bibliothek '%1' laden").arg(texts.first()));
    QWidget *button = dock->toolBar()->widgetForAction(dock->openAction());
    // The menu is to open at the lower left corner of its button.
    QCOMPARE(shownAt, button->mapToGlobal(QPoint(0, button->height())));
}

void TestLibrary::menuEntryLoadsLibrary()
{
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("eins.vln")), 1));
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("zwei.vln")), 2));
    auto dock = makeDock();
    // Triggers the entry while open() is still running, so the library is already loaded when
    // open() returns.
    connect(dock.get(), &VeLibrary::showContextMenu, this, [](QMenu &menu, QPoint) {
        for (QAction *action : menu.actions()) {
            if (action->data().toString().endsWith(QStringLiteral("zwei.vln")))
                action->trigger();
        }
    });
    dock->open();
    QCOMPARE(dock->fileName(), libraryPath(QStringLiteral("zwei.vln")));
    QCOMPARE(dock->pageChooser()->count(), 2);
}

void TestLibrary::openMoreUsesFileDialog()
{
    // Lies outside the library folder, so the library is reached through the dialog and not
    // through the menu.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("fremd.vln"));
    QVERIFY(LibraryFixture::writeLibrary(path, 2));
    auto dock = makeDock();
    // One answer is prepared and the first dialog uses it up, so the second ends cancelled.
    FileDialogResponder responder({FileDialogResponder::choose(path)});
    dock->openMore();
    QCOMPARE(responder.dialogs().size(), 1);
    QCOMPARE(responder.dialogs().first().title, QStringLiteral("Bibliothek öffnen"));
    // Compared as directories, so a different spelling of the same path does not matter.
    QCOMPARE(QDir(responder.dialogs().first().directory), QDir(m_Dir->path()));
    QCOMPARE(responder.dialogs().first().nameFilters,
             QStringList({QStringLiteral("VE-LIN 2 (*.vln)"), QStringLiteral("VE-LIN 1 (*.kds)")}));
    QCOMPARE(dock->fileName(), path);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Bibliothek: fremd"));

    // A cancelled dialog changes nothing.
    dock->openMore();
    QCOMPARE(dock->fileName(), path);
}

void TestLibrary::protectedLibraryShowsNamesAndNotice()
{
    const QString path = libraryPath(QStringLiteral("geheim.vln"));
    QVERIFY(LibraryFixture::writeLibrary(path, 2, true));
    auto dock = makeDock();
    // Loading a protected library succeeds; only the display of its contents is withheld.
    QVERIFY(dock->loadFile(path));
    QVERIFY(!dock->document()->canBeDisplayed());
    QCOMPARE(dock->pageChooser()->count(), 2);
    QCOMPARE(dock->pageChooser()->itemText(1), QStringLiteral("Seite 2"));
    // A page icon would show the contents in small, so the entries have names only.
    for (int i = 0; i < 2; ++i)
        QVERIFY(dock->pageChooser()->itemIcon(i).isNull());
    // With the viewport hidden, the view's own surface is free for the notice.
    QVERIFY(dock->view()->viewport()->isHidden());

    // The notice is what the view paints.
    const QImage shown = dock->view()->grab().toImage();
    int red = 0;
    // The view may be lower than 20 pixels, and reading outside the image is not allowed.
    for (int y = 0; y < qMin(20, shown.height()); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixelColor(x, y) == QColor(Qt::red);
    }
    QVERIFY(red > 20);

    // An open library afterwards is shown again.
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("offen.vln")), 1));
    QVERIFY(dock->loadFile(libraryPath(QStringLiteral("offen.vln"))));
    // Hiding the viewport lasts until it is undone, so the next library that may be shown has to
    // bring it back.
    QVERIFY(!dock->view()->viewport()->isHidden());
    QVERIFY(!dock->pageChooser()->itemIcon(0).isNull());
}

void TestLibrary::failedLoadKeepsLibrary()
{
    QVERIFY(LibraryFixture::writeLibrary(libraryPath(QStringLiteral("gut.vln")), 2));
    QFile broken(libraryPath(QStringLiteral("kaputt.vln")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The XML breaks off inside a tag, so parsing fails after a valid beginning.
    broken.write("<ve-lin version=\"2.0\"><pages><page");
    broken.close();
    auto dock = makeDock();
    QVERIFY(dock->loadFile(libraryPath(QStringLiteral("gut.vln"))));
    // The second page is chosen because a reset to the first would otherwise look like a kept
    // page.
    dock->setPage(1);
    VeDocument *kept = dock->document();
    MessageBoxResponder responder;
    QVERIFY(!dock->loadFile(broken.fileName()));
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().icon, QMessageBox::Warning);
    QVERIFY(!responder.boxes().first().text.isEmpty());
    // The same object is expected, not an equal copy: the failed load must not replace the
    // document the view is showing.
    QCOMPARE(dock->document(), kept);
    QCOMPARE(dock->view()->page(), kept->at(1));
    QCOMPARE(dock->windowTitle(), QStringLiteral("Bibliothek: gut"));
    // An empty name fails without a message, so the number of boxes stays at one.
    QVERIFY(!dock->loadFile(QString()));
    QCOMPARE(responder.boxes().size(), 1);
}

void TestLibrary::nothingToLoadStaysEmpty()
{
    auto dock = makeDock();
    // The folder is empty and no name is remembered, so there is no default to fall back on, and
    // the dock keeps its plain title.
    dock->load();
    QVERIFY(dock->isEmpty());
    QVERIFY(dock->fileName().isEmpty());
    QCOMPARE(dock->windowTitle(), QStringLiteral("Bibliothek"));
}

// Creates the QApplication that widgets need and runs the slots. The class is declared in this
// source file, so its generated meta-object code has to be included below it.
QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
