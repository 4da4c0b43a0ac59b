#ifndef VELINELINK_H
#define VELINELINK_H

#include <QVector>

// One end of a line glued to a connection point of a symbol. The symbol is known by its item
// id, so that the link survives undo and redo, which re-create items under their old ids.
struct VeLineLink {
    enum End : int {
        Start = 0, // the path's first element
        Finish = 1 // the path's last element
    };

    int end = Start;
    int groupId = 0;
    int connector = 0;

    bool operator==(const VeLineLink &other) const
    {
        return end == other.end && groupId == other.groupId && connector == other.connector;
    }
    bool operator!=(const VeLineLink &other) const { return !(*this == other); }
};

using VeLineLinks = QVector<VeLineLink>;

#endif
