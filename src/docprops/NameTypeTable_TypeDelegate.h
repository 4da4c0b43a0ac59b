/*
 * Declares the delegate that gives the type cells a combo box for editing and copies the chosen
 * text back to the model.
 */
#ifndef NAMETYPETABLE_TYPEDELEGATE_H
#define NAMETYPETABLE_TYPEDELEGATE_H

#include <QStyledItemDelegate>

class ArrowKeyEater;
class NameTypeTable;

// Type column of the names table: a choice of the five value types.
class NameTypeTable_TypeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NameTypeTable_TypeDelegate(NameTypeTable *table);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    // Set once in the constructor and installed on each new combo box. createEditor() is const and
    // can still pass it on, since only the pointer is constant there.
    ArrowKeyEater *m_KeyEater;
};

#endif
