#ifndef VIEWTESTITEM_H
#define VIEWTESTITEM_H

#include "ModelFixtures.h"

#include "core/VeFont.h"

#include <QString>

// A test item whose commands go straight to the current edit view, with an optional font
// and an own undo history as a text being edited has.
class ViewTestItem : public ModelFixtures::TestItem
{
public:
    explicit ViewTestItem(int kind = VeItem::TypeRect, const QRectF &rect = QRectF(0, 0, 10, 10));

    void deleteCommand() override;
    void layerCommand(int layer) override;

    VeFont font() const override { return m_Font; }
    bool hasFont() const override { return m_HasFont; }
    bool canHaveFont() const override { return m_HasFont; }
    bool canHavePen() const override { return m_CanHavePen; }

    bool canUndo() override { return m_UndoSteps > 0; }
    QString undoText() override { return QStringLiteral("Tippen"); }
    void undo() override { --m_UndoSteps; }
    void selectAll() override { ++m_SelectAllCalls; }

    VeFont m_Font;
    bool m_HasFont = false;
    bool m_CanHavePen = true;
    int m_UndoSteps = 0;
    int m_SelectAllCalls = 0;
};

#endif
