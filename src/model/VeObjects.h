#ifndef VEOBJECTS_H
#define VEOBJECTS_H

#include "model/VeRegisteredObject.h"

#include <QList>
#include <QPointer>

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

    // Set when members come or go or the order is replaced; whoever lists the members clears it.
    bool membershipChanged() const { return m_MembershipChanged; }
    void setMembershipChanged(bool changed) { m_MembershipChanged = changed; }

private:
    void repairCurrent() const;

    // Only compared, never used to reach the member; a deleted member reads as null.
    mutable QPointer<QObject> m_Current;
    mutable int m_CurrentIndex = 0;
    bool m_MembershipChanged = false;
};

#endif
