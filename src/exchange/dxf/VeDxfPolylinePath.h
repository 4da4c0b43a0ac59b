#ifndef VEDXFPOLYLINEPATH_H
#define VEDXFPOLYLINEPATH_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A polyline path of a hatch boundary (flag 2 of group 92), read from its groups and handed
// to dxflib as the path of line edges it stands for, arcs of its bulges in short lines. The
// library reads such paths into loops of the wrong count and takes the hatch's seed points
// for one more edge; edges it reads right.
class VeDxfPolylinePath
{
public:
    using Groups = std::vector<std::pair<int, std::string>>;

    // Starts a path with the flags of its group 92.
    void begin(int flags);
    bool isActive() const { return m_Active; }
    // Takes a group of the path; false, and the path is done, at the first group that
    // belongs to what follows.
    bool take(int code, std::string_view value);
    // The groups of the path as an edge path; a path that lost vertices calls for one edge
    // more than it has, which leaves out the hatch as any other incomplete boundary.
    Groups edgeGroups();

private:
    struct Vertex {
        double x = 0.0;
        double y = 0.0;
        double bulge = 0.0;
    };
    void addEdges(Groups &groups, const Vertex &from, const Vertex &to, int &count) const;

    bool m_Active = false;
    int m_Flags = 0;
    bool m_Closed = false;
    long long m_Count = -1; // vertices the path calls for, once read
    std::vector<Vertex> m_Vertices;
};

#endif
