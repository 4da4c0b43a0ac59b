/*
 * Keeps a record type's field list, cutting longer names to NAME_STORED bytes as they arrive.
 */
#include "exchange/kds/KdsFileRec.h"

KdsFileRec::KdsFileRec(quint16 typeId, quint16 fieldCount)
    : m_TypeId(typeId)
    , m_FieldCount(fieldCount)
{
    m_Fields.reserve(fieldCount);
}

void KdsFileRec::append(const QByteArray &name, qint32 size)
{
    m_Fields.append(Field{name.left(NAME_STORED), size});
}
