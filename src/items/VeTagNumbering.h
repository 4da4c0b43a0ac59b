#ifndef VETAGNUMBERING_H
#define VETAGNUMBERING_H

#include "docprops/VeTagScheme.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class VeDocument;
class VeItem;
class VePage;

// The tags of one drawing and the numbers they use, series by series: a series is a prefix
// ("P" of "P-101"), or, for instruments, all of them, since a loop number names one loop
// whatever its letters are. Built once per operation by one walk over the drawing.
class VeTagNumbering
{
public:
    // The items in `except` (and their members) do not count as using their numbers.
    explicit VeTagNumbering(const VeDocument *document, const QSet<const VeItem *> &except = {});

    const VeTagScheme &scheme() const { return m_Scheme; }

    // "P-101" -> "P" and 101; a tag without a number at its end is its own prefix, number -1.
    static QString prefixOf(const QString &tag, const VeTagScheme &scheme, int *number = nullptr);
    // Whether a symbol from a library carries a prefix to number: a kind of list, or a short
    // name of capitals as the symbols of older libraries had.
    static bool isNumberedSymbol(const VeItem *item);

    // The next free tag of the item's series on the page (after the highest number used),
    // taken at once so that the next call gives the one after.
    QString takeNext(const QString &prefix, bool instrument, int pageIndex);

    // Gives the items (and their members) numbers of their series: a tagged item keeps its
    // tag while no other item has it (a cut and paste), else it gets the next number of its
    // prefix; with fromLibrary, numbered symbols without a tag get their name as prefix.
    // Returns the number of items tagged anew.
    static int numberItems(const QList<VeItem *> &items, bool fromLibrary);

    // Why the tag typed for the item cannot be taken (too long, or another item has it); empty
    // when it can. An unchanged tag is always taken: two alike read from a file stay as read.
    static QString refusal(const VeItem *item, const QString &tag);
    // Another item of the drawing with the tag, or null.
    static const VeItem *findTag(const VeDocument *document, const QString &tag, const VeItem *except);
    // "Kreiselpumpe auf Seite „Seite 1“" for the messages that name an item.
    static QString describe(const VeItem *item);

    // Every numbered tag of the drawing, series by series without gaps, in the order of the
    // pages, top to bottom, left to right; only the items whose tag changes.
    static QVector<QPair<VeItem *, QString>> renumbering(const VeDocument *document);

    // Every item of the page, members included, in stacking order.
    static QList<VeItem *> pageItems(const VePage *page);

private:
    struct Series {
        // Numbers used, for each page's range (0 for the drawing-wide one).
        QHash<int, int> highest;
    };

    static QString seriesKey(const QString &prefix, bool instrument);
    int rangeOf(int number) const;
    void use(const QString &key, int number);

    VeTagScheme m_Scheme;
    QHash<QString, Series> m_Series;
    QSet<QString> m_Tags;
};

#endif
