#ifndef CUSTOMPROPERTIES_VALUEDELEGATE_H
#define CUSTOMPROPERTIES_VALUEDELEGATE_H

#include "docprops/CustomProperty.h"

#include <QStyledItemDelegate>

class ArrowKeyEater;
class CustomPropertiesTable;
class QDate;
class QDateTime;

// Value column of the custom properties table: the editor fits the row's type (text, number,
// yes/no, date, date and time); the value stays text.
class CustomProperties_ValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr double NUMBER_MIN = -1000000.0;
    static constexpr double NUMBER_MAX = 1000000.0;

    explicit CustomProperties_ValueDelegate(CustomPropertiesTable *table);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Dates are written in the short format of the default locale, which may have a two-digit
    // year; reading one back keeps the year near today instead of moving it to the 1900s.
    static QDate readDate(const QString &text);
    static QDateTime readDateTime(const QString &text);

private:
    CustomProperty::Type typeOf(const QModelIndex &index) const;
    static bool fitsType(const QWidget *editor, CustomProperty::Type type);

    CustomPropertiesTable *m_Table;
    ArrowKeyEater *m_KeyEater;
};

#endif
