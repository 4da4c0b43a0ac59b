#ifndef NAMETYPETABLE_H
#define NAMETYPETABLE_H

#include "docprops/CustomProperty.h"

#include <QTableWidget>

// The defined property names with their value types, one row each.
class NameTypeTable : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int NAMES_MAX = 100;

    explicit NameTypeTable(QWidget *parent = nullptr);

    void addRow(const QString &name, CustomProperty::Type type);

public slots:
    // Appends an unnamed Text row and opens its name for editing, unless the table is full.
    void addRowLater();
    void deleteRow();
};

#endif
