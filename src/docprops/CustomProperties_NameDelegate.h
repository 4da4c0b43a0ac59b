#ifndef CUSTOMPROPERTIES_NAMEDELEGATE_H
#define CUSTOMPROPERTIES_NAMEDELEGATE_H

#include "docprops/CustomProperty.h"

#include <QStyledItemDelegate>

class ArrowKeyEater;
class CustomPropertiesTable;

// Name column of the custom properties table: a choice of the defined names. While the
// editor is open the row follows the chosen name's type at once.
class CustomProperties_NameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CustomProperties_NameDelegate(CustomPropertiesTable *table);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The row whose name is being edited, shared by all tables: the name last chosen and the
    // type and value the row is to keep.
    static QString saveName;
    static CustomProperty::Type saveType;
    static QString saveValue;

private:
    CustomPropertiesTable *m_Table;
    ArrowKeyEater *m_KeyEater;
};

#endif
