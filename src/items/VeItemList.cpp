/*
 * Builds the tables of a drawing's symbols and pipe lines and turns their rows into cell texts.
 * For each page a collector walks the item tree, files symbols by their flags and joins linked
 * pipes into runs, adding its rows to one array shared by the pages. Sorting, the choice of
 * attribute columns and the marking of repeated tags come afterwards, because they need the rows
 * of the whole document. Headers and cell texts are produced separately and must keep the same
 * column order.
 */
#include "items/VeItemList.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QPair>
#include <QRectF>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

struct Placed {
    QPointF corner; // top-left of the scene rectangle: the order top to bottom, left to right
    VeItemList::Row row;
};

// The symbol kind of an item, KindCount for none.
VeItemList::Kind symbolKind(const VeItem *item)
{
    // The order of the tests decides for an item with several flags: one marked as both equipment
    // and valve is listed as equipment only.
    const int flags = item->m_Props.flags;
    if (flags & VeItemProps::EquipmentSymbol)
        return VeItemList::Equipment;
    if (flags & VeItemProps::ValveSymbol)
        return VeItemList::Valves;
    if (flags & VeItemProps::InstrumentSymbol)
        return VeItemList::Instruments;
    return VeItemList::KindCount;
}

bool isPipe(const VeItem *item)
{
    if (item->type() != VeItem::TypePolygon)
        return false;
    const VePainterPath &path = static_cast<const VeItemPolygon *>(item)->path();
    return !path.isClosed() && path.elementCount() >= 2;
}

QString valueText(const VeItemAttribute &attribute)
{
    const QString value = attribute.value.trimmed();
    const QString unit = attribute.unit.trimmed();
    // A unit alone gives no text: "5" with "bar" becomes "5 bar", but an empty value with "bar"
    // stays empty.
    return unit.isEmpty() || value.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// Adds the text to a list of distinct texts joined by ", ".
void addDistinct(QString &joined, const QString &text)
{
    if (text.isEmpty())
        return;
    if (joined.isEmpty()) {
        joined = text;
        return;
    }
    // Whole parts are compared, not substrings: "DN5" is still added to "DN50", giving "DN50,
    // DN5".
    if (!joined.split(QStringLiteral(", ")).contains(text))
        joined += QStringLiteral(", ") + text;
}

// For a run this is called once per pipe on the same row, so names and values accumulate. A pipe's
// own tag is not taken here; collectRuns() keeps it aside as a fallback.
void addItemTexts(VeItemList::Row &row, const VeItem *item, bool line)
{
    const VeItemProps &props = item->m_Props;
    row.itemIds.append(item->id());
    if (!line)
        row.tag = props.tag.trimmed();
    addDistinct(row.name, props.name.trimmed());
    for (const VeItemAttribute &attribute : props.attributes) {
        const QString name = attribute.name.trimmed();
        if (name.isEmpty())
            continue;
        // Only a pipe's line number goes into the tag. On a symbol the same attribute is an
        // ordinary value, and collect() gives it a column there.
        if (line && name == VeItemList::lineNumberName())
            addDistinct(row.tag, attribute.value.trimmed());
        else
            addDistinct(row.values[name], valueText(attribute));
    }
}

// Follows the parents to the root that stands for the whole run, shortening the path on the way.
// With parents 0, 0, 1, 2 a search from 3 links 3 to 1, steps to 1 and ends at 0.
int findRoot(QVector<int> &parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

// The items of one page sorted into the lists: symbols by their kind, pipes into runs.
class PageCollector
{
public:
    // The rows go into the caller's array, while the pipes and lookups belong to this collector
    // alone, so a run never extends beyond its page.
    PageCollector(const VePage *page, std::array<QVector<Placed>, VeItemList::KindCount> &placed)
        : m_Page(page)
        , m_Placed(placed)
    {
    }

    void run()
    {
        // The walk must finish first: any two pipes of the page may be linked, whatever their
        // place in the item tree.
        walk(m_Page->scene()->topLevelItemsUnsorted());
        collectRuns();
    }

private:
    void walk(const QList<QGraphicsItem *> &items)
    {
        for (QGraphicsItem *graphicsItem : items) {
            const VeItem *item = dynamic_cast<const VeItem *>(graphicsItem);
            if (!item)
                continue;
            const VeItemList::Kind kind = symbolKind(item);
            // Tested before the group case, so a group flagged as a symbol makes one row and its
            // members are not visited; the strokes it is drawn with do not turn up as pipes.
            if (kind != VeItemList::KindCount) {
                Placed entry = placed(item->sceneBoundingRect().topLeft());
                addItemTexts(entry.row, item, false);
                m_Placed[kind].append(entry);
            } else if (item->type() == VeItem::TypeGroup) {
                // A group of the user's own: its members may be symbols and pipes.
                walk(graphicsItem->childItems());
            } else if (isPipe(item)) {
                m_Pipes.append(static_cast<const VeItemPolygon *>(item));
            }
        }
    }

    Placed placed(const QPointF &corner) const
    {
        Placed entry;
        entry.corner = corner;
        entry.row.pageIndex = m_Page->index();
        entry.row.pageName = m_Page->name();
        return entry;
    }

    // A valve, or any other symbol set into the line but equipment, carries the line on.
    bool passesThrough(int groupId)
    {
        const auto known = m_Through.constFind(groupId);
        if (known != m_Through.constEnd())
            return known.value();
        // An id that is unknown or belongs to no group does not pass through, so pipes linked to
        // it join only at the same connector.
        const auto *group = dynamic_cast<const VeItemGroup *>(VeItem::sm_Items.value(groupId, nullptr));
        bool through = false;
        if (group) {
            const int flags = group->m_Props.flags;
            through = (flags & VeItemProps::ValveSymbol)
                      || (!(flags & VeItemProps::EquipmentSymbol) && VeLinks::isInline(group));
        }
        m_Through.insert(groupId, through);
        return through;
    }

    void collectRuns()
    {
        const int count = m_Pipes.size();
        QVector<int> parent(count);
        // Each pipe starts as its own root, a run of one.
        std::iota(parent.begin(), parent.end(), 0);
        QHash<QPair<int, int>, int> points;
        for (int i = 0; i < count; ++i) {
            for (const VeLineLink &link : m_Pipes.at(i)->links()) {
                // With -1 all connectors of a group share one key. Pipes at connectors 0 and 1 of
                // valve 7 both get (7, -1) and join; at equipment 9 they get (9, 0) and (9, 1) and
                // stay apart, while two pipes at (9, 0) join.
                const QPair<int, int> key(link.groupId, passesThrough(link.groupId) ? -1 : link.connector);
                // The map keeps the first pipe seen at a key. Joining each later one to it is
                // enough, since runs merge as a whole.
                const auto other = points.constFind(key);
                if (other == points.constEnd())
                    points.insert(key, i);
                else
                    parent[findRoot(parent, i)] = findRoot(parent, other.value());
            }
        }
        // Runs in the order of their first pipe; a run of nothing but loose strokes is no line.
        QHash<int, int> runOfRoot;
        QVector<Placed> runs;
        QVector<bool> isLine;
        for (int i = 0; i < count; ++i) {
            const VeItemPolygon *pipe = m_Pipes.at(i);
            const int root = findRoot(parent, i);
            auto run = runOfRoot.constFind(root);
            if (run == runOfRoot.constEnd()) {
                run = runOfRoot.insert(root, runs.size());
                runs.append(placed(pipe->sceneBoundingRect().topLeft()));
                isLine.append(false);
            }
            // Taken only after the append above, which may move the entries in memory.
            Placed &entry = runs[run.value()];
            const QPointF corner = pipe->sceneBoundingRect().topLeft();
            // The run sorts by the corner of its topmost pipe, the leftmost among equals, not by
            // the rectangle around all of them: corners (10,50) and (80,20) give (80,20).
            if (corner.y() < entry.corner.y() || (corner.y() == entry.corner.y() && corner.x() < entry.corner.x()))
                entry.corner = corner;
            addItemTexts(entry.row, pipe, true);
            const VeItemProps &props = pipe->m_Props;
            if (!pipe->links().isEmpty() || !props.attributes.isEmpty() || !props.tag.trimmed().isEmpty())
                isLine[run.value()] = true;
            // A pipe's own tag stands in for a missing line number.
            if (!props.tag.trimmed().isEmpty())
                addDistinct(m_PipeTags[run.value()], props.tag.trimmed());
        }
        for (int i = 0; i < runs.size(); ++i) {
            if (!isLine.at(i))
                continue;
            // Possible only now that all pipes have been read, as any of them may bring the line
            // number. Without one, pipes tagged "P1" and "P2" give the line the tag "P1, P2".
            if (runs.at(i).row.tag.isEmpty())
                runs[i].row.tag = m_PipeTags.value(i);
            m_Placed[VeItemList::Lines].append(runs.at(i));
        }
    }

    const VePage *m_Page;
    std::array<QVector<Placed>, VeItemList::KindCount> &m_Placed;
    QVector<const VeItemPolygon *> m_Pipes;
    QHash<int, bool> m_Through;
    QHash<int, QString> m_PipeTags;
};

bool placedBefore(const Placed &a, const Placed &b)
{
    // The page comes first, then height, then left edge. Rows equal in all three keep the order
    // they were collected in, because collect() sorts stably.
    if (a.row.pageIndex != b.row.pageIndex)
        return a.row.pageIndex < b.row.pageIndex;
    if (a.corner.y() != b.corner.y())
        return a.corner.y() < b.corner.y();
    return a.corner.x() < b.corner.x();
}

// Tags seen more than once among the rows of the lists given.
QSet<QString> repeatedTags(const std::array<VeItemList, VeItemList::KindCount> &lists, int first, int last)
{
    QSet<QString> seen;
    QSet<QString> repeated;
    for (int kind = first; kind <= last; ++kind) {
        for (const VeItemList::Row &row : lists[kind].rows()) {
            // Rows without a tag are left out, or they would count as duplicates of one another.
            if (row.tag.isEmpty())
                continue;
            if (seen.contains(row.tag))
                repeated.insert(row.tag);
            seen.insert(row.tag);
        }
    }
    return repeated;
}

} // namespace

QString VeItemList::lineNumberName()
{
    return QStringLiteral("Leitungsnummer");
}

std::array<VeItemList, VeItemList::KindCount> VeItemList::collect(const VeDocument &document)
{
    std::array<QVector<Placed>, KindCount> placed;
    for (int i = 0; i < document.count(); ++i)
        PageCollector(document.at(i), placed).run();

    std::array<VeItemList, KindCount> lists;
    for (int kind = 0; kind < KindCount; ++kind) {
        VeItemList &list = lists[kind];
        list.m_Kind = Kind(kind);
        QVector<Placed> &entries = placed[kind];
        // Sorted before the columns are gathered, since the column order follows the rows.
        std::stable_sort(entries.begin(), entries.end(), placedBefore);
        list.m_Rows.reserve(entries.size());
        QSet<QString> names;
        for (Placed &entry : entries) {
            // Attribute columns in the order the rows bring them.
            for (const int id : qAsConst(entry.row.itemIds)) {
                const VeItem *item = VeItem::sm_Items.value(id, nullptr);
                for (const VeItemAttribute &attribute : item->m_Props.attributes) {
                    // Trimmed as in addItemTexts(), so that text() finds the value under the
                    // column's name.
                    const QString name = attribute.name.trimmed();
                    if (name.isEmpty() || names.contains(name) || (kind == Lines && name == lineNumberName()))
                        continue;
                    names.insert(name);
                    list.m_AttributeNames.append(name);
                }
            }
            // Moving empties the entry, so its item ids have to be read before this.
            list.m_Rows.append(std::move(entry.row));
        }
    }
    // Symbol tags are the drawing's own, line numbers those of its lines.
    const QSet<QString> symbolRepeats = repeatedTags(lists, Equipment, Instruments);
    const QSet<QString> lineRepeats = repeatedTags(lists, Lines, Lines);
    for (int kind = 0; kind < KindCount; ++kind) {
        const QSet<QString> &repeated = kind == Lines ? lineRepeats : symbolRepeats;
        if (repeated.isEmpty())
            continue;
        for (Row &row : lists[kind].m_Rows)
            row.duplicate = repeated.contains(row.tag);
    }
    return lists;
}

QString VeItemList::title() const
{
    switch (m_Kind) {
    case Equipment:
        return QCoreApplication::translate("VeItemList", "Apparate");
    case Valves:
        return QCoreApplication::translate("VeItemList", "Armaturen");
    case Instruments:
        return QCoreApplication::translate("VeItemList", "Messstellen");
    default:
        return QCoreApplication::translate("VeItemList", "Rohrleitungen");
    }
}

QStringList VeItemList::headers() const
{
    QStringList headers;
    headers << (m_Kind == Lines ? QCoreApplication::translate("VeItemList", "Leitungsnummer")
                                : QCoreApplication::translate("VeItemList", "Kennzeichen"))
            << QCoreApplication::translate("VeItemList", "Name");
    headers << m_AttributeNames;
    headers << QCoreApplication::translate("VeItemList", "Seite");
    return headers;
}

QString VeItemList::text(const Row &row, int column) const
{
    if (column == 0)
        return row.tag;
    if (column == 1)
        return row.name;
    if (column == pageColumn())
        return row.pageName;
    // The two fixed columns come first, hence the offset. With two attributes there are five
    // columns: 2 and 3 hold attributes 0 and 1, and 4 is the page, handled above. A row lacking
    // the attribute gives an empty text.
    return row.values.value(m_AttributeNames.value(column - 2));
}

QStringList VeItemList::texts(const Row &row) const
{
    QStringList texts;
    texts.reserve(columnCount());
    for (int column = 0; column < columnCount(); ++column)
        texts << text(row, column);
    return texts;
}
