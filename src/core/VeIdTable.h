#ifndef VEIDTABLE_H
#define VEIDTABLE_H

#include <cstddef>
#include <utility>
#include <vector>

// Objects by their non-zero id, in one array with linear probing. Ids are handed out one after
// the other, so the objects of a drawing fill consecutive slots: adding or removing one does
// not allocate, and closing a drawing walks the array in order. (QHash allocates per entry and
// shrinks while it empties; each smaller table makes the allocator merge every block freed.)
template <class T>
class VeIdTable
{
public:
    T *value(int id, T *absent = nullptr) const
    {
        const size_t i = find(id);
        return i == NONE ? absent : m_Slots[i].object;
    }

    bool contains(int id) const { return find(id) != NONE; }

    // Replaces the object an id had.
    void insert(int id, T *object)
    {
        const size_t found = find(id);
        if (found != NONE) {
            m_Slots[found].object = object;
            return;
        }
        if (2 * (m_Size + 1) > m_Slots.size())
            grow();
        // Robin Hood: an entry further from its home slot takes the place of a nearer one, so
        // that a search and a removal stop at the first entry nearer to home than they are.
        Slot entry{id, object};
        for (size_t i = home(id), d = 0;; i = next(i), ++d) {
            if (m_Slots[i].id == 0) {
                m_Slots[i] = entry;
                ++m_Size;
                return;
            }
            const size_t resident = distance(i);
            if (resident < d) {
                std::swap(entry, m_Slots[i]);
                d = resident;
            }
        }
    }

    // Only while the id still belongs to this object: a later one may have taken it over.
    void remove(int id, const T *object)
    {
        size_t i = find(id);
        if (i == NONE || m_Slots[i].object != object)
            return;
        // The entries after it move one slot nearer to their homes.
        for (size_t j = next(i); m_Slots[j].id != 0 && distance(j) != 0; j = next(j)) {
            m_Slots[i] = m_Slots[j];
            i = j;
        }
        m_Slots[i] = Slot();
        if (--m_Size == 0)
            std::vector<Slot>().swap(m_Slots);
    }

    int size() const { return int(m_Size); }

private:
    struct Slot
    {
        int id = 0;
        T *object = nullptr;
    };
    static constexpr size_t NONE = size_t(-1);

    size_t home(int id) const { return size_t(unsigned(id)) & (m_Slots.size() - 1); }
    size_t next(size_t i) const { return (i + 1) & (m_Slots.size() - 1); }
    size_t distance(size_t i) const { return (i - home(m_Slots[i].id)) & (m_Slots.size() - 1); }

    size_t find(int id) const
    {
        if (m_Slots.empty())
            return NONE;
        for (size_t i = home(id), d = 0;; i = next(i), ++d) {
            if (m_Slots[i].id == id)
                return i;
            if (m_Slots[i].id == 0 || distance(i) < d)
                return NONE;
        }
    }

    void grow()
    {
        std::vector<Slot> old(m_Slots.empty() ? 64 : 2 * m_Slots.size());
        old.swap(m_Slots);
        m_Size = 0;
        for (const Slot &slot : old) {
            if (slot.id != 0)
                insert(slot.id, slot.object);
        }
    }

    std::vector<Slot> m_Slots;
    size_t m_Size = 0;
};

#endif
