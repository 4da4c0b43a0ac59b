#ifndef KDSFILERECCOLLECTION_H
#define KDSFILERECCOLLECTION_H

#include "exchange/kds/KdsFileRec.h"

#include <QVector>

// The record-type table of an older-format file and where the reader stands in the current
// record: its type, its body and the descriptor that the data at the read position belongs to.
class KdsFileRecCollection
{
public:
    int count() const { return m_Recs.size(); }
    const KdsFileRec &at(int index) const { return m_Recs.at(index); }
    KdsFileRec &last() { return m_Recs.last(); }
    void append(const KdsFileRec &rec) { m_Recs.append(rec); }

    // The type entry of the current record; null when its index lies outside the table.
    const KdsFileRec *current() const
    {
        return m_Index < m_Recs.size() ? &m_Recs.at(m_Index) : nullptr;
    }

    quint16 m_Index = 0;     // type index of the current record
    quint16 m_Cursor = 1;    // 1-based descriptor at the read position
    quint32 m_Length = 0;    // body length of the current record
    qint64 m_BodyStart = 0;  // where the body of the current record begins

private:
    QVector<KdsFileRec> m_Recs;
};

#endif
