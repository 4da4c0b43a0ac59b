#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"
#include "views/VeViewLibrary.h"

#include "LibraryFixture.h"

#include <QApplication>
#include <QDrag>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Mouse events as the window system hands them over, so that the drag's event filter sees them.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// A symbol dragged for real, through the platform's drag and drop, from the library view
// into an edit view.
class TestLibraryDrag : public QObject
{
    Q_OBJECT

private slots:
    void realDragLandsInEditView();
};

void TestLibraryDrag::realDragLandsInEditView()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The platform's drag and drop needs a display; the registration under Xvfb runs it.");

    VeDocument library(nullptr);
    VeItem *symbol = LibraryFixture::addSymbol(library.at(0), QRectF(0, 0, 200, 100), VeItemProps::LibraryItem);
    VeViewLibrary libraryView(nullptr);
    libraryView.setGeometry(20, 40, 300, 300);
    libraryView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&libraryView));
    libraryView.setPage(library.at(0));
    libraryView.updateZoom();

    VeDocument drawing(nullptr);
    VeViewEdit editView(nullptr);
    editView.setGeometry(400, 40, 600, 500);
    editView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editView));
    editView.setPage(drawing.at(0));
    editView.setDPI(Ve::DPI_100);
    QVERIFY(editView.m_Editable);

    QWidget *source = libraryView.viewport();
    QWidget *target = editView.viewport();
    const QPoint pressed = libraryView.mapFromScene(symbol->sceneBoundingRect().center());
    const QPoint dropAt(200, 150);
    bool dropped = false;
    // The drag's own event loop runs inside the move below; these steps walk the pointer over
    // to the edit view and let go there.
    QTimer::singleShot(300, [&] {
        for (int step = 1; step <= 5; ++step) {
            sendMouse(target, QEvent::MouseMove, dropAt - QPoint(10 * (5 - step), 0), Qt::NoButton, Qt::LeftButton);
            QTest::qWait(50);
        }
        sendMouse(target, QEvent::MouseButtonRelease, dropAt, Qt::LeftButton, Qt::NoButton);
        dropped = true;
    });
    // Ends a drag that never finished instead of hanging the test.
    QTimer::singleShot(8000, [] {
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Escape);
    });
    sendMouse(source, QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
    sendMouse(source, QEvent::MouseMove, pressed + QPoint(QApplication::startDragDistance() + 5, 0), Qt::NoButton,
              Qt::LeftButton);
    // The move only returns once the drag ended.
    QVERIFY(dropped);

    // The library is untouched; the drawing holds the symbol as one undo step.
    QCOMPARE(library.at(0)->topLevelItems(Qt::AscendingOrder).size(), 1);
    QVERIFY(libraryView.previewItems().isEmpty());
    QTRY_COMPARE(drawing.at(0)->topLevelItems(Qt::AscendingOrder).size(), 1);
    QVERIFY(drawing.m_UndoStack && drawing.m_UndoStack->undoStack());
    QCOMPARE(drawing.m_UndoStack->undoStack()->count(), 1);
    QCOMPARE(drawing.m_UndoStack->undoStack()->text(0), QStringLiteral("Element aus Bibliothek einfügen"));
    QVERIFY(!editView.m_DropItem);
    editView.setPage(nullptr);
    libraryView.setPage(nullptr);
}

QTEST_MAIN(TestLibraryDrag)
#include "tst_librarydrag.moc"
