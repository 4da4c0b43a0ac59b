/*
 * Keeps the order, the current member and, during loading, the names of a collection whose members
 * are its QObject children. Qt appends a child when its parent is set, so a new order is made by
 * detaching the members and attaching them again in sequence. The current member is remembered
 * both as pointer and as index; the two are reconciled when they are read, so code that moves or
 * deletes members need not update them.
 */
#include "model/VeObjects.h"

#include "model/VeObject.h"

#include <QSet>

VeObjects::VeObjects(QObject *parent, int id)
    : VeRegisteredObject(parent, id)
{
}

VeObject *VeObjects::at(int index) const
{
    const QObjectList &list = children();
    if (index < 0 || index >= list.size())
        return nullptr;
    return qobject_cast<VeObject *>(list.at(index));
}

// The pointer wins over the index. With A B C D and C current at 2, deleting A puts D at 2, and
// the search corrects the index to 1. If C itself is deleted, the pointer is null, the index stays
// 2 and D becomes current.
void VeObjects::repairCurrent() const
{
    const QObjectList &list = children();
    if (m_CurrentIndex >= list.size())
        m_CurrentIndex = list.size() - 1;
    if (m_CurrentIndex < 0)
        m_CurrentIndex = 0;
    if (m_Current && (m_CurrentIndex >= list.size() || list.at(m_CurrentIndex) != m_Current)) {
        const int found = list.indexOf(m_Current.data());
        if (found >= 0)
            m_CurrentIndex = found;
    }
}

VeObject *VeObjects::current() const
{
    repairCurrent();
    return at(m_CurrentIndex);
}

int VeObjects::currentIndex() const
{
    repairCurrent();
    return m_CurrentIndex;
}

// Null or an object from elsewhere leaves the current member unchanged.
void VeObjects::setCurrent(VeObject *member)
{
    const int found = member ? children().indexOf(member) : -1;
    if (found < 0)
        return;
    m_Current = member;
    m_CurrentIndex = found;
}

void VeObjects::setCurrentIndex(int index)
{
    const int n = count();
    // The inner qMax keeps the upper bound at 0 for an empty collection.
    m_CurrentIndex = qBound(0, index, qMax(0, n - 1));
    if (n > 0)
        m_Current = children().at(m_CurrentIndex);
}

VeObject *VeObjects::insert(int pos, int id)
{
    if (pos < 0)
        pos = currentIndex();
    VeObject *member = add(id);
    if (!member)
        return nullptr;
    const int last = count() - 1;
    // Moves the member only if add really put it last. Inserting N at 1 into A B C first gives A B
    // C N, then shift(3, 1) gives A N B C.
    if (pos < last && member->index() == last)
        shift(last, pos);
    return member;
}

void VeObjects::shift(int from, int to)
{
    // A copy, because setParent changes children() during the loops.
    QObjectList list = children();
    if (from < 0 || from >= list.size())
        return;
    for (QObject *member : list)
        member->setParent(nullptr);
    QObject *moved = list.takeAt(from);
    // The target counts after the removal: moving A from 0 to 2 in A B C D gives B C A D.
    list.insert(qBound(0, to, list.size()), moved);
    for (QObject *member : list)
        member->setParent(this);
}

void VeObjects::deleteAt(int index)
{
    if (count() < 2)
        return;
    delete at(index);
}

void VeObjects::deleteAll()
{
    // Runs from the end so that the remaining indexes stay valid, and spares the first member.
    for (int i = count() - 1; i > 0; --i)
        delete children().at(i);
}

void VeObjects::clear(int n)
{
    n = qMax(0, n);
    for (int i = count() - 1; i >= n; --i)
        delete children().at(i);
    // Fills up to n with fresh members; the break prevents an endless loop when add returns null.
    while (count() < n) {
        if (!add(0))
            break;
    }
}

QList<int> VeObjects::objectIds() const
{
    QList<int> ids;
    ids.reserve(count());
    for (QObject *child : children()) {
        if (VeRegisteredObject *member = qobject_cast<VeRegisteredObject *>(child))
            ids.append(member->id());
    }
    return ids;
}

void VeObjects::setObjectIds(const QList<int> &ids)
{
    QList<QObject *> list;
    list.reserve(ids.size());
    for (int id : ids)
        list.append(fromId(id));
    // A null, foreign or repeated entry makes setChildren leave the old order as it is.
    setChildren(list);
}

void VeObjects::setChildren(const QList<QObject *> &list)
{
    // Only a true permutation of the members is taken: anything else would drop or strand one.
    if (list.size() != count())
        return;
    QSet<QObject *> seen;
    for (QObject *member : list) {
        if (!member || member->parent() != this || seen.contains(member))
            return;
        seen.insert(member);
    }
    for (QObject *member : list)
        member->setParent(nullptr);
    for (QObject *member : list)
        member->setParent(this);
    m_MembershipChanged = true;
}

void VeObjects::startNameIndex()
{
    if (m_NameIndexed)
        return;
    m_NameIndex.clear();
    for (QObject *child : children()) {
        if (VeObject *member = qobject_cast<VeObject *>(child))
            m_NameIndex.insert(member->name());
    }
    m_NameIndexed = true;
}

void VeObjects::addIndexedName(const QString &name)
{
    if (m_NameIndexed)
        m_NameIndex.insert(name);
}

// With "Ebene 1" to "Ebene 3" taken, a search from "Ebene 1" ends at "Ebene 4", and all three then
// point there. Once "Ebene 4" is added, the next search jumps straight to it, finds it taken and
// goes on to "Ebene 5".
QString VeObjects::freeIndexedName(const QString &name, QString (*next)(QString))
{
    QStringList walked;
    QString candidate = name;
    while (m_NameIndex.contains(candidate)) {
        walked << candidate;
        const auto skip = m_NameSkip.constFind(candidate);
        candidate = skip != m_NameSkip.constEnd() ? *skip : next(candidate);
    }
    for (const QString &taken : qAsConst(walked))
        m_NameSkip.insert(taken, candidate);
    return candidate;
}

void VeObjects::stopNameIndex()
{
    m_NameIndexed = false;
    m_NameIndex.clear();
    // The shortcuts go too: a later rename or deletion may free a name that they would skip.
    m_NameSkip.clear();
}

bool VeObjects::isEmpty() const
{
    const int n = count();
    if (n == 0)
        return true;
    if (n > 1)
        return false;
    VeObject *member = at(0);
    return member && member->isEmpty();
}

// Names are compared with positions, so a reordering alone can make this false; an empty
// collection gives true.
bool VeObjects::hasDefaultNames() const
{
    for (QObject *child : children()) {
        VeObject *member = qobject_cast<VeObject *>(child);
        if (member && !member->hasDefaultName())
            return false;
    }
    return true;
}
