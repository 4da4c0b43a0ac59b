#ifndef VEOUTLINECACHE_H
#define VEOUTLINECACHE_H

#include <QPainterPath>

#include <array>
#include <cstring>
#include <initializer_list>

// An item outline kept between paints. It is built again only when one of the values it was
// built from differs (bit for bit) from the values of the last build, so no change of the
// geometry can leave it stale, wherever the geometry is written.
class VeOutlineCache
{
public:
    static constexpr int MAX_KEY = 8;

    template <typename Build>
    QPainterPath path(std::initializer_list<double> key, Build &&build) const
    {
        if (key.size() > MAX_KEY)
            return build();
        if (!matches(key)) {
            m_Size = int(key.size());
            std::memcpy(m_Key.data(), key.begin(), key.size() * sizeof(double));
            m_Path = build();
        }
        return m_Path;
    }

private:
    bool matches(std::initializer_list<double> key) const
    {
        static_assert(sizeof(double) == 8, "keys are compared bit for bit");
        return int(key.size()) == m_Size && std::memcmp(m_Key.data(), key.begin(), key.size() * sizeof(double)) == 0;
    }

    mutable std::array<double, MAX_KEY> m_Key{};
    mutable int m_Size = -1;
    mutable QPainterPath m_Path;
};

#endif
