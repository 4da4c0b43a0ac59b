#ifndef KDSFILEREC_H
#define KDSFILEREC_H

#include <QByteArray>
#include <QVector>

// One entry of an older-format file's record-type table: the type and how its records lay
// out their fields.
class KdsFileRec
{
public:
    // The declared size that marks a field whose data carries its own length.
    static constexpr quint32 VARIABLE_SIZE = 0x80000000u;
    // Longest stored field name; a name one byte longer is cut, a longer one is refused.
    static constexpr int NAME_STORED = 14;

    struct Field {
        QByteArray name; // at most NAME_STORED bytes
        qint32 size = 0;

        bool isVariable() const { return quint32(size) == VARIABLE_SIZE; }
    };

    KdsFileRec(quint16 typeId, quint16 fieldCount);

    quint16 typeId() const { return m_TypeId; }
    quint16 fieldCount() const { return m_FieldCount; }
    // Descriptors read so far; fewer than declared when the table broke off.
    int count() const { return m_Fields.size(); }
    const Field &field(int index) const { return m_Fields.at(index); }
    void append(const QByteArray &name, qint32 size);

private:
    quint16 m_TypeId;
    quint16 m_FieldCount;
    QVector<Field> m_Fields;
};

#endif
