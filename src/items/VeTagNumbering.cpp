/*
 * Splits tags into a prefix and a trailing number, and hands out or reassigns numbers series by
 * series. The constructor walks the document's pages and records the tags in use and the highest
 * number of each series and page range. takeNext() answers from that record and adds what it
 * gives, so one object can number many items without another walk. The record does not follow
 * later edits, so numberItems() builds a new one on each call. renumbering() works without it and
 * only returns the changes; refusal() searches the document afresh through findTag().
 */
#include "items/VeTagNumbering.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A group comes before its members, at every depth, so numberItems() gives a tagged group its
// number before the symbols inside it.
void appendTree(VeItem *item, QList<VeItem *> &list)
{
    list.append(item);
    if (auto *group = dynamic_cast<VeItemGroup *>(item)) {
        for (VeItem *member : group->groupItems())
            appendTree(member, list);
    }
}

bool isInstrument(const VeItem *item)
{
    return item->m_Props.flags & VeItemProps::InstrumentSymbol;
}

} // namespace

VeTagNumbering::VeTagNumbering(const VeDocument *document, const QSet<const VeItem *> &except)
{
    if (!document)
        return;
    // Set before the walk, since prefixOf() and use() both depend on the scheme.
    m_Scheme = document->m_Properties.tagScheme;
    for (int i = 0; i < document->count(); ++i) {
        for (const VeItem *item : pageItems(document->at(i))) {
            // The test looks at each item by itself, so a caller that excepts a group must put its
            // members in the set too, as numberItems() does.
            if (item->m_Props.tag.isEmpty() || except.contains(item))
                continue;
            m_Tags.insert(item->m_Props.tag);
            int number = -1;
            const QString prefix = prefixOf(item->m_Props.tag, m_Scheme, &number);
            if (number >= 0)
                use(seriesKey(prefix, isInstrument(item)), number);
        }
    }
}

QList<VeItem *> VeTagNumbering::pageItems(const VePage *page)
{
    QList<VeItem *> list;
    if (!page)
        return list;
    for (VeItem *item : page->topLevelItems(Qt::AscendingOrder))
        appendTree(item, list);
    return list;
}

QString VeTagNumbering::prefixOf(const QString &tag, const VeTagScheme &scheme, int *number)
{
    int end = tag.size();
    // For "P-101" the loop stops at 2: the number is 101 and the rest, "P-", loses its separator
    // below. A tag of digits alone gives an empty prefix. isDigit() also accepts digits of other
    // scripts, hence the second test.
    while (end > 0 && tag.at(end - 1).isDigit() && tag.at(end - 1).unicode() < 128)
        --end;
    // More digits than a number holds are part of the prefix.
    if (end == tag.size() || tag.size() - end > 9) {
        if (number)
            *number = -1;
        return tag;
    }
    if (number)
        *number = tag.midRef(end).toInt();
    QString prefix = tag.left(end);
    if (!scheme.separator.isEmpty() && prefix.endsWith(scheme.separator)) {
        prefix.chop(scheme.separator.size());
        return prefix;
    }
    // A tag of an earlier scheme ("P-101" after the separator became "/") keeps its letters,
    // so that renumbering gives it the new form.
    static const QString separators = QStringLiteral(" -/._");
    // A prefix that is nothing but one of these characters stays, so it does not become empty
    // here.
    if (prefix.size() > 1 && separators.contains(prefix.back()))
        prefix.chop(1);
    return prefix;
}

bool VeTagNumbering::isNumberedSymbol(const VeItem *item)
{
    const QString &name = item->m_Props.name;
    if (name.isEmpty())
        return false;
    if (item->m_Props.flags
        & (VeItemProps::EquipmentSymbol | VeItemProps::ValveSymbol | VeItemProps::InstrumentSymbol))
        return true;
    // "P" and "PSV" match; "Pump" and "P1" do not.
    static const QRegularExpression capitals(QStringLiteral("^[A-ZÄÖÜ]{1,4}$"));
    return capitals.match(name).hasMatch();
}

// Instruments share one series whatever their prefix: after TI-101 the next PI gets 102, not 101.
QString VeTagNumbering::seriesKey(const QString &prefix, bool instrument)
{
    // No prefix starts with a null character, so the instruments' series stands apart.
    return instrument ? QStringLiteral("\0instruments") : prefix;
}

int VeTagNumbering::rangeOf(int number) const
{
    if (!m_Scheme.perPage || number < m_Scheme.firstNumber)
        return 0;
    // Integer division: with a first number of 101 and a span of 100, 101 to 200 fall in range 0
    // and 205 in range 1.
    return (number - m_Scheme.firstNumber) / m_Scheme.pageSpan();
}

void VeTagNumbering::use(const QString &key, int number)
{
    // A new entry starts at 0, so numbers may be recorded in any order and the largest remains.
    int &highest = m_Series[key].highest[rangeOf(number)];
    highest = qMax(highest, number);
}

QString VeTagNumbering::takeNext(const QString &prefix, bool instrument, int pageIndex)
{
    const QString key = seriesKey(prefix, instrument);
    const int range = m_Scheme.perPage ? pageIndex : 0;
    const int first = m_Scheme.firstNumberOn(range);
    const Series &series = m_Series[key];
    // Gaps are not filled: with 101 and 105 used, the next is 106. If only numbers below the first
    // one are in use, numbering still starts at the first.
    const int number = series.highest.contains(range) ? qMax(first, series.highest.value(range) + 1) : first;
    use(key, number);
    const QString tag = m_Scheme.tag(prefix, number);
    m_Tags.insert(tag);
    return tag;
}

int VeTagNumbering::numberItems(const QList<VeItem *> &items, bool fromLibrary)
{
    QList<VeItem *> all;
    for (VeItem *item : items)
        appendTree(item, all);
    const VePage *page = all.isEmpty() ? nullptr : all.first()->page();
    if (!page)
        return 0;
    const QSet<const VeItem *> except(all.cbegin(), all.cend());
    // The items may already stand on the page, so they are left out of the record; otherwise each
    // would find its own tag taken and lose it.
    VeTagNumbering numbering(page->document(), except);
    int tagged = 0;
    for (VeItem *item : qAsConst(all)) {
        QString prefix;
        if (!item->m_Props.tag.isEmpty()) {
            int number = -1;
            prefix = prefixOf(item->m_Props.tag, numbering.scheme(), &number);
            // The first item with an unused tag keeps it and reserves it for the rest of the loop.
            // If the drawing has P-101 and P-102, a pasted P-101 becomes P-103. Tags given by
            // takeNext() count as taken too, so a later item carrying one of them is numbered
            // anew.
            if (!numbering.m_Tags.contains(item->m_Props.tag)) {
                numbering.m_Tags.insert(item->m_Props.tag);
                if (number >= 0)
                    numbering.use(seriesKey(prefix, isInstrument(item)), number);
                continue;
            }
            // A copy of a tag without a number starts that tag's series.
        } else if (fromLibrary && isNumberedSymbol(item)) {
            prefix = item->m_Props.name;
        } else {
            continue;
        }
        // The page is that of the first item, so all items passed in must stand on the same page.
        item->m_Props.tag = numbering.takeNext(prefix, isInstrument(item), page->index());
        item->updateShape();
        ++tagged;
    }
    return tagged;
}

const VeItem *VeTagNumbering::findTag(const VeDocument *document, const QString &tag, const VeItem *except)
{
    if (!document || tag.isEmpty())
        return nullptr;
    for (int i = 0; i < document->count(); ++i) {
        for (const VeItem *item : pageItems(document->at(i))) {
            if (item != except && item->m_Props.tag == tag)
                return item;
        }
    }
    return nullptr;
}

QString VeTagNumbering::refusal(const VeItem *item, const QString &tag)
{
    if (tag.size() > VeItemProps::TEXT_MAX)
        return QCoreApplication::translate("VeTagNumbering", "Das Kennzeichen ist länger als %1 Zeichen.")
            .arg(VeItemProps::TEXT_MAX);
    if (tag == item->m_Props.tag)
        return QString();
    const VePage *page = item->page();
    // An empty tag finds no other item and is accepted; an item without a page has only its length
    // checked.
    if (const VeItem *other = findTag(page ? page->document() : nullptr, tag, item))
        return QCoreApplication::translate("VeTagNumbering", "Das Kennzeichen „%1“ ist schon vergeben: %2.")
            .arg(tag, describe(other));
    return QString();
}

QString VeTagNumbering::describe(const VeItem *item)
{
    QString what = item->m_Props.info.section(QLatin1Char('\n'), 0, 0);
    if (what.isEmpty())
        what = item->typeInfo();
    const VePage *page = item->page();
    if (!page)
        return what;
    return QCoreApplication::translate("VeTagNumbering", "%1 auf Seite „%2“").arg(what, page->name());
}

QVector<QPair<VeItem *, QString>> VeTagNumbering::renumbering(const VeDocument *document)
{
    QVector<QPair<VeItem *, QString>> changes;
    if (!document)
        return changes;
    struct Entry {
        VeItem *item;
        QString prefix;
        int page;
        QPointF centre;
    };
    const VeTagScheme scheme = document->m_Properties.tagScheme;
    QHash<QString, QVector<Entry>> series;
    // QHash has no fixed order, so the keys are listed as they first appear, which keeps the
    // result repeatable.
    QStringList order;
    for (int i = 0; i < document->count(); ++i) {
        for (VeItem *item : pageItems(document->at(i))) {
            int number = -1;
            const QString prefix = prefixOf(item->m_Props.tag, scheme, &number);
            if (item->m_Props.tag.isEmpty() || number < 0)
                continue;
            const QString key = seriesKey(prefix, isInstrument(item));
            if (!series.contains(key))
                order.append(key);
            // The prefix is kept with each entry because an instrument series mixes several, and
            // each tag keeps its own letters.
            series[key].append({item, prefix, i, item->sceneShapeRect(false).center()});
        }
    }
    for (const QString &key : qAsConst(order)) {
        QVector<Entry> &entries = series[key];
        // Items with equal positions keep their stacking order, as the sort is stable.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            if (a.page != b.page)
                return a.page < b.page;
            if (!qFuzzyCompare(a.centre.y() + 1.0, b.centre.y() + 1.0))
                return a.centre.y() < b.centre.y();
            return a.centre.x() < b.centre.x();
        });
        int number = scheme.firstNumberOn(0);
        int page = 0;
        for (const Entry &entry : qAsConst(entries)) {
            // With numbers per page, each new page starts at its own first number; otherwise the
            // count runs on through the drawing.
            if (scheme.perPage && entry.page != page) {
                page = entry.page;
                number = scheme.firstNumberOn(page);
            }
            const QString tag = scheme.tag(entry.prefix, number++);
            if (tag != entry.item->m_Props.tag)
                changes.append({entry.item, tag});
        }
    }
    return changes;
}
