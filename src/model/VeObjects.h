#ifndef VEOBJECTS_H
#define VEOBJECTS_H

#include "model/VeRegisteredObject.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class VeObject;

// An ordered collection: its members are exactly its QObject children, in child order.
class VeObjects : public VeRegisteredObject
{
    Q_OBJECT

public:
    VeObjects(QObject *parent, int id);

    virtual VeObject *at(int index) const;
    virtual VeObject *current() const;
    // Constructs a member of the collection's kind (id 0: a fresh id), appended last.
    virtual VeObject *add(int id) = 0;
    // Adds a member and moves it to pos; a negative pos means the current index.
    virtual VeObject *insert(int pos, int id);

    int count() const { return children().size(); }
    int currentIndex() const;
    void setCurrent(VeObject *member);
    void setCurrentIndex(int index);

    void shift(int from, int to);
    void deleteAt(int index);
    void deleteAll();
    void clear(int n);

    QList<int> objectIds() const;
    void setObjectIds(const QList<int> &ids);
    void setChildren(const QList<QObject *> &list);

    bool isEmpty() const;
    bool hasDefaultNames() const;

    // While members are read from a file, the names of the members are kept in a set, so that
    // a new member finds its unique name without a pass over all its siblings. The loader
    // starts the index once the members whose names still change are read, adds every new
    // member's final name and stops it before anything else adds members.
    void startNameIndex();
    void addIndexedName(const QString &name);
    void stopNameIndex();
    bool hasNameIndex() const { return m_NameIndexed; }
    // The first name from the given one on, each followed by next(), that no member in the
    // index bears. Runs of taken names walked once are skipped afterwards: names are only
    // added while the index is kept, so a run stays taken.
    QString freeIndexedName(const QString &name, QString (*next)(QString));

    // Set when members come or go or the order is replaced; whoever lists the members clears it.
    bool membershipChanged() const { return m_MembershipChanged; }
    void setMembershipChanged(bool changed) { m_MembershipChanged = changed; }

private:
    void repairCurrent() const;

    // Only compared, never used to reach the member; a deleted member reads as null.
    mutable QPointer<QObject> m_Current;
    mutable int m_CurrentIndex = 0;
    bool m_MembershipChanged = false;
    QSet<QString> m_NameIndex;
    QHash<QString, QString> m_NameSkip;
    bool m_NameIndexed = false;
};

#endif
