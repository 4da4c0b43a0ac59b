/*
 * Edits a name cell with a combo box of the names in the table's map. createEditor() saves the
 * row's name, type and value in the static members and only then connects the combo to the table,
 * so that updateType() has a state to compare with from the first signal on. setModelData()
 * commits the chosen name. The statics describe one row at a time, whichever table it belongs to.
 */
#include "docprops/CustomProperties_NameDelegate.h"

#include "docprops/ArrowKeyEater.h"
#include "docprops/CustomPropertiesTable.h"

#include <QComboBox>

QString CustomProperties_NameDelegate::saveName;
CustomProperty::Type CustomProperties_NameDelegate::saveType = CustomProperty::NoType;
QString CustomProperties_NameDelegate::saveValue;

CustomProperties_NameDelegate::CustomProperties_NameDelegate(CustomPropertiesTable *table)
    : QStyledItemDelegate(table)
    , m_Table(table)
    , m_KeyEater(new ArrowKeyEater(table))
{
}

QWidget *CustomProperties_NameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                     const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->installEventFilter(m_KeyEater);
    combo->setMaxVisibleItems(20);
    combo->addItem(QString());
    if (const auto *names = m_Table->nameTypes()) {
        for (auto it = names->cbegin(); it != names->cend(); ++it) {
            if (!it.key().isEmpty())
                combo->addItem(it.key());
        }
    }
    // setEditorData() selects this name in the combo and may so trigger updateType(), which
    // returns at once because saveName is already the same.
    saveName = index.data(Qt::EditRole).toString();
    saveType = m_Table->rowType(index.row());
    saveValue = m_Table->cellText(index.row(), CustomPropertiesTable::ValueColumn);
    connect(combo, &QComboBox::currentTextChanged, m_Table, &CustomPropertiesTable::updateType);
    // Queued: the row is put right only after the editor has gone and its name is committed.
    connect(combo, &QObject::destroyed, m_Table, &CustomPropertiesTable::restoreRow, Qt::QueuedConnection);
    return combo;
}

void CustomProperties_NameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString name = index.data(Qt::EditRole).toString();
    // An empty name finds the empty entry that createEditor() put at index 0; an unknown one is
    // inserted right behind it.
    int found = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0 && !name.isEmpty()) {
        // A name that is not (or no longer) defined stays choosable for this row.
        combo->insertItem(1, name);
        found = 1;
    }
    combo->setCurrentIndex(found);
}

void CustomProperties_NameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                 const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString name = combo->currentText();
    model->setData(index, name, Qt::EditRole);
    // Has an effect only if the name differs from the last one updateType() took over.
    m_Table->updateType(name);
}

void CustomProperties_NameDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                         const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
