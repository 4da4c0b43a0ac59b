#ifndef VESELECTIONEXCHANGE_H
#define VESELECTIONEXCHANGE_H

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

class QIODevice;
class VeItem;
class VeItemGroup;
class VePage;

// The selection exchange document: a small native-format document with a placement point
// ("selectionPos") and the saved items ("items"). Copy, duplicate and library drags write it;
// paste, duplicate placement and drops read it back. The bytes may come from any program, so
// reading is all or nothing: a document that fails leaves no item behind.
class VeSelectionExchange
{
public:
    // The clipboard and drag format.
    static QString mimeType();

    // Writes the document into a device open for writing. Members of the context group are
    // written in scene coordinates, as if they were top-level items.
    static void write(QIODevice *device, const QPointF &pos, const QList<VeItem *> &items, VeItemGroup *context);
    // The same, as bytes of a text-mode buffer.
    static QByteArray write(const QPointF &pos, const QList<VeItem *> &items, VeItemGroup *context);

    // Reads a document from a device open for reading and inserts its items into the group, or
    // at the top level of the page, with z values counting up from z. With a target the items
    // are pasted: moved so that the placement point lands on it, selected and, at the top
    // level, put on the current layer. True when the document was read without an error; then
    // the list holds the inserted items. On an error no item stays inserted and the reader's
    // message is kept.
    bool read(QIODevice *device, VePage *page, VeItemGroup *group, double z, const QPointF *target);
    bool read(const QByteArray &data, VePage *page, VeItemGroup *group, double z, const QPointF *target);

    const QList<VeItem *> &items() const { return m_Items; }
    const QString &errorString() const { return m_ErrorString; }

private:
    // Every inserted item lies within the bounds that the views and the page can handle
    // (Ve::ITEM_SIZE_INF scene units in every direction).
    bool insideDrawingArea() const;
    void discardItems();

    QList<VeItem *> m_Items;
    QString m_ErrorString;
};

#endif
