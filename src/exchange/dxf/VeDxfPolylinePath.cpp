#include "exchange/dxf/VeDxfPolylinePath.h"

#include "exchange/dxf/VeDxfFilter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Arcs of bulges go in lines of at most this many degrees: a hundredth of a millimetre off
// the arc up to a radius of 66 mm, and never more lines than this per arc.
constexpr double DEGREES_PER_LINE = 2.0;
constexpr int LINES_PER_ARC_MAX = 180;

const char *skipBlanks(const char *begin, const char *end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '+'))
        ++begin;
    return begin;
}

double realOf(std::string_view value)
{
    double v = 0.0;
    std::from_chars(skipBlanks(value.data(), value.data() + value.size()), value.data() + value.size(), v);
    return std::isfinite(v) ? std::clamp(v, -VeDxfFilter::REAL_MAX, VeDxfFilter::REAL_MAX) : 0.0;
}

long long integerOf(std::string_view value)
{
    long long v = 0;
    std::from_chars(skipBlanks(value.data(), value.data() + value.size()), value.data() + value.size(), v);
    return v;
}

std::string text(double v)
{
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof(digits), v).ptr);
}

} // namespace

void VeDxfPolylinePath::begin(int flags)
{
    m_Active = true;
    m_Flags = flags;
    m_Closed = false;
    m_Count = -1;
    m_Vertices.clear();
}

bool VeDxfPolylinePath::take(int code, std::string_view value)
{
    if (!m_Active)
        return false;
    if (m_Count < 0) {
        // Before the count: whether there are bulges (which we read whenever given) and closed.
        if (code == 72)
            return true;
        if (code == 73) {
            m_Closed = integerOf(value) != 0;
            return true;
        }
        if (code == 93) {
            m_Count = std::max(0LL, integerOf(value));
            return true;
        }
    } else if (code == 10 && (long long)m_Vertices.size() < m_Count) {
        m_Vertices.push_back(Vertex{realOf(value), 0.0, 0.0});
        return true;
    } else if ((code == 20 || code == 42) && !m_Vertices.empty()) {
        (code == 20 ? m_Vertices.back().y : m_Vertices.back().bulge) = realOf(value);
        return true;
    }
    m_Active = false;
    return false;
}

void VeDxfPolylinePath::addEdges(Groups &groups, const Vertex &from, const Vertex &to, int &count) const
{
    const auto line = [&groups, &count](double x1, double y1, double x2, double y2) {
        groups.insert(groups.end(), {{72, "1"}, {10, text(x1)}, {20, text(y1)}, {11, text(x2)}, {21, text(y2)}});
        ++count;
    };
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    if (std::abs(from.bulge) <= 1e-12 || chord <= 0) {
        line(from.x, from.y, to.x, to.y);
        return;
    }
    // The bulge is the tangent of a quarter of the arc's angle; a positive one turns
    // counter-clockwise about a centre left of the chord.
    const double sweep = 4 * std::atan(from.bulge);
    const double cx = (from.x + to.x) / 2 - dy / chord * (chord / 2 / std::tan(sweep / 2));
    const double cy = (from.y + to.y) / 2 + dx / chord * (chord / 2 / std::tan(sweep / 2));
    const double radius = std::hypot(from.x - cx, from.y - cy);
    const double start = std::atan2(from.y - cy, from.x - cx);
    const int lines =
        std::clamp(int(std::ceil(std::abs(sweep) * 180 / M_PI / DEGREES_PER_LINE)), 1, LINES_PER_ARC_MAX);
    double x = from.x;
    double y = from.y;
    for (int i = 1; i <= lines; ++i) {
        const double a = start + sweep * i / lines;
        const double nx = i == lines ? to.x : cx + radius * std::cos(a);
        const double ny = i == lines ? to.y : cy + radius * std::sin(a);
        line(x, y, nx, ny);
        x = nx;
        y = ny;
    }
}

VeDxfPolylinePath::Groups VeDxfPolylinePath::edgeGroups()
{
    m_Active = false;
    Groups edges;
    int count = 0;
    for (std::size_t i = 1; i < m_Vertices.size(); ++i)
        addEdges(edges, m_Vertices[i - 1], m_Vertices[i], count);
    // A boundary is closed whatever its flag says; the last bulge counts only when it is.
    if (m_Vertices.size() >= 2) {
        Vertex last = m_Vertices.back();
        const Vertex &first = m_Vertices.front();
        if (!m_Closed)
            last.bulge = 0.0;
        if (last.x != first.x || last.y != first.y)
            addEdges(edges, last, first, count);
    }
    const bool complete = m_Count >= 0 && (long long)m_Vertices.size() == m_Count;
    Groups groups{{92, std::to_string(m_Flags & ~2)}, {93, std::to_string(count + (complete ? 0 : 1))}};
    groups.insert(groups.end(), edges.begin(), edges.end());
    return groups;
}
