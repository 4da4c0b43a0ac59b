#include "EditViewFixture.h"

#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

EditViewFixture::EditViewFixture()
    : m_Doc(new VeDocument(nullptr))
    , m_View(new VeViewEdit(nullptr))
{
    m_Page = m_Doc->at(0);
    m_View->resize(800, 600);
    m_View->show();
    m_Exposed = QTest::qWaitForWindowExposed(m_View.get());
    m_View->setPage(m_Page);
    m_View->setDPI(Ve::DPI_100);
    m_View->horizontalScrollBar()->setValue(m_View->horizontalScrollBar()->minimum());
    m_View->verticalScrollBar()->setValue(m_View->verticalScrollBar()->minimum());
}

EditViewFixture::~EditViewFixture()
{
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

ModelFixtures::TestItem *EditViewFixture::addItem(const QRectF &rect)
{
    auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(QPointF(0, 0), rect.size()));
    m_Page->scene()->addItem(item);
    item->setPos(rect.topLeft());
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

int EditViewFixture::undoCount() const
{
    const QUndoStack *stack = m_Doc->m_UndoStack ? m_Doc->m_UndoStack->undoStack() : nullptr;
    return stack ? stack->count() : 0;
}
