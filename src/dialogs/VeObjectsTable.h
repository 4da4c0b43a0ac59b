#ifndef VEOBJECTSTABLE_H
#define VEOBJECTSTABLE_H

#include <QList>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QObject;
class QTableWidget;

// The one-column table of named objects that the layer and page list dialogs show: one row
// per object, the object itself carried as the row's user data.
namespace VeObjectsTable {

// Column "Name", single selection, no sorting, no dragging of rows, nothing clickable in the
// headers.
void setup(QTableWidget *table);
// A row that can be selected but not edited; object is a QVariant of a QObject subclass
// pointer.
void appendRow(QTableWidget *table, const QString &name, const QVariant &object);
void setCurrentRow(QTableWidget *table, int row);
// The objects of the rows, top to bottom.
QList<QObject *> objects(const QTableWidget *table);

// Exchange the current row with its neighbour, which becomes current; nothing at an end.
void moveUp(QTableWidget *table);
void moveDown(QTableWidget *table);
void updateButtons(const QTableWidget *table, QAbstractButton *up, QAbstractButton *down);

} // namespace VeObjectsTable

#endif
