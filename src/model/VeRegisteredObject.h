#ifndef VEREGISTEREDOBJECT_H
#define VEREGISTEREDOBJECT_H

#include <QHash>
#include <QObject>

// A model object that undo commands find again by id after it was deleted and re-created.
// Every live object is entered under its id in one process-wide registry.
class VeRegisteredObject : public QObject
{
    Q_OBJECT

public:
    // id 0 takes a fresh id from the counter; any other id is taken as it is.
    VeRegisteredObject(QObject *parent, int id);
    ~VeRegisteredObject() override;

    int id() const { return m_Id; }

    // The live object under an id, or null when there is none or it is of another kind.
    template <class T = VeRegisteredObject>
    static T *fromId(int id)
    {
        if (id == 0)
            return nullptr;
        return qobject_cast<T *>(sm_Objects.value(id, nullptr));
    }

    static int sm_Id;
    static QHash<int, VeRegisteredObject *> sm_Objects;

private:
    int m_Id;
};

#endif
