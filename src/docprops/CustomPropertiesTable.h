#ifndef CUSTOMPROPERTIESTABLE_H
#define CUSTOMPROPERTIESTABLE_H

#include "docprops/CustomProperty.h"

#include <QLocale>
#include <QMap>
#include <QTableWidget>

// The custom properties of a document, one row each: name, type (hidden once the name map is
// known) and the value as text. The name is picked from the owner's name map and decides the
// type; the value is edited with an editor that fits the type.
class CustomPropertiesTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { NameColumn = 0, TypeColumn = 1, ValueColumn = 2 };

    explicit CustomPropertiesTable(QWidget *parent = nullptr);

    // The owner's name map, read through this pointer and never changed; call once after
    // the rows are filled.
    void setNameTypes(const QMap<QString, CustomProperty::Type> *nameTypes);
    const QMap<QString, CustomProperty::Type> *nameTypes() const { return m_NameTypes; }

    // Inserts at row, or appends when row lies outside the table. Without a name the row
    // keeps type and value empty.
    void addRow(int row, const QString &name, CustomProperty::Type type, const QString &value);
    void moveRowUp();
    void moveRowDown();

    // The type shown in a row.
    CustomProperty::Type rowType(int row) const;
    QString cellText(int row, int column) const;

    // The value a property gets when its type changes; type 0 keeps the old value.
    static QString valueAfterTypeChange(CustomProperty::Type type, const QString &oldValue,
                                        const QLocale &numberLocale);
    static QString yesText();
    static QString noText();

    // The first row of an empty table: the selection shows no highlight while the table lacks
    // the focus, and the first two columns get their widths.
    static void styleFirstRow(QTableWidget *table, QTableWidgetItem *firstCell, int width0, int width1);

public slots:
    void updateType(const QString &name);
    void restoreRow();

private:
    void setCellText(int row, int column, const QString &text);
    void swapRows(int row, int other);

    const QMap<QString, CustomProperty::Type> *m_NameTypes = nullptr;
};

#endif
