#include "model/VeObject.h"

#include "model/VeObjects.h"

namespace {

// Adds one to a run of decimal digits of any script and any length ("009" gives "10").
QString incremented(const QString &digits)
{
    QString number;
    number.reserve(digits.size() + 1);
    for (const QChar c : digits)
        number.append(QChar('0' + c.digitValue()));
    int first = 0;
    while (first < number.size() - 1 && number.at(first) == QLatin1Char('0'))
        ++first;
    number.remove(0, first);

    int i = number.size() - 1;
    for (; i >= 0; --i) {
        if (number.at(i) != QLatin1Char('9')) {
            number[i] = QChar(number.at(i).unicode() + 1);
            break;
        }
        number[i] = QLatin1Char('0');
    }
    if (i < 0)
        number.prepend(QLatin1Char('1'));
    return number;
}

// The name with its trailing number counted up, or "1" appended when it has none.
QString nextName(QString text)
{
    int digitsAt = text.size();
    while (digitsAt > 0 && text.at(digitsAt - 1).isDigit())
        --digitsAt;
    const QString digits = text.mid(digitsAt);
    text.truncate(digitsAt);
    text += digits.isEmpty() ? QStringLiteral("1") : incremented(digits);
    return text;
}

} // namespace

VeObject::VeObject(VeObjects *parent, int id)
    : VeRegisteredObject(parent, id)
{
    if (parent)
        parent->setMembershipChanged(true);
}

VeObject::~VeObject()
{
    // While the collection itself is being torn down it is no collection any more.
    if (VeObjects *parent = objects())
        parent->setMembershipChanged(true);
}

bool VeObject::isEmpty() const
{
    return false;
}

VeObjects *VeObject::objects() const
{
    return qobject_cast<VeObjects *>(parent());
}

void VeObject::setName(const QString &name)
{
    setObjectName(name);
    if (name.isEmpty())
        makeUniqueName();
}

int VeObject::index() const
{
    const QObject *p = parent();
    if (!p)
        return m_Index = -1;
    const QObjectList &children = p->children();
    if (m_Index >= 0 && m_Index < children.size() && children.at(m_Index) == this)
        return m_Index;
    // A member just appended is last: no search through all its siblings.
    if (!children.isEmpty() && children.last() == this)
        return m_Index = children.size() - 1;
    return m_Index = children.indexOf(const_cast<VeObject *>(this));
}

QString VeObject::defaultNameIndex() const
{
    return QStringLiteral("%1 %2").arg(defaultName(), QString::number(index() + 1));
}

bool VeObject::hasDefaultName() const
{
    return name() == defaultNameIndex();
}

QString VeObject::titleName() const
{
    if (hasDefaultName())
        return QStringLiteral("'%1'").arg(defaultNameIndex());
    return QStringLiteral("%1 '%2'").arg(defaultName(), name());
}

void VeObject::makeUniqueName()
{
    if (name().isEmpty())
        setObjectName(defaultNameIndex());
    // While the collection is read, its index holds the names of the other members.
    VeObjects *collection = objects();
    if (collection && collection->hasNameIndex()) {
        setObjectName(collection->freeIndexedName(name(), nextName));
        return;
    }
    while (duplicates(name()).size() >= 2)
        setObjectName(nextName(name()));
}

bool VeObject::isUniqueName() const
{
    return duplicates(name()).size() < 2;
}

QList<VeObject *> VeObject::duplicates(const QString &name) const
{
    const QObject *p = parent();
    if (!p)
        return {};
    // Compared by hand: the toolkit's child search takes an empty name for "any name".
    QList<VeObject *> list;
    for (QObject *child : p->children()) {
        VeObject *object = qobject_cast<VeObject *>(child);
        if (object && object->objectName() == name)
            list.append(object);
    }
    return list;
}
