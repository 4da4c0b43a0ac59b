/*
 * Edits a type cell through a combo box that exists only for the time of the edit. The view calls
 * createEditor(), then setEditorData(), and on commit setModelData(); between cell and combo box
 * the type travels as its translated name, not as its number.
 */
#include "docprops/NameTypeTable_TypeDelegate.h"

#include "docprops/ArrowKeyEater.h"
#include "docprops/CustomProperty.h"
#include "docprops/NameTypeTable.h"

#include <QComboBox>

NameTypeTable_TypeDelegate::NameTypeTable_TypeDelegate(NameTypeTable *table)
    : QStyledItemDelegate(table)
    , m_KeyEater(new ArrowKeyEater(table))
{
}

QWidget *NameTypeTable_TypeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    // The editors of this delegate share the one filter object made in the constructor.
    combo->installEventFilter(m_KeyEater);
    // Runs from 1 to 5, so NoType is not offered.
    for (int type = CustomProperty::Text; type <= CustomProperty::DateTime; ++type)
        combo->addItem(CustomProperty::nameFromType(CustomProperty::Type(type)), type);
    combo->setCurrentIndex(0);
    return combo;
}

void NameTypeTable_TypeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // A text that matches no entry gives -1, which leaves the combo box without a selection.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly));
}

void NameTypeTable_TypeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void NameTypeTable_TypeDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                      const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
