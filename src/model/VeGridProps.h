#ifndef VEGRIDPROPS_H
#define VEGRIDPROPS_H

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

// The grid of a page and where it is shown.
class VeGridProps
{
public:
    VeGridProps();

    // The derived interval and the colour name are not compared.
    bool operator==(const VeGridProps &other) const;
    bool operator!=(const VeGridProps &other) const { return !(*this == other); }

    int gridType = 0;        // 0 lines, 1 dots, 2 crosses
    QSizeF gridBase;
    QPointF gridOrigin;
    QSizeF gridInterval;     // gridBase / docGrid, derived by the page
    int docGrid = 1;         // Ve::DocGridType
    int gridLayer = 1;       // 0 hidden, 1 behind the items, 2 in front of them
    int gridVisibleLayer = 1; // where the grid goes when it is shown again
    QColor gridColor;
    // Shown by the colour pickers only; never stored.
    QString gridColorName;
};

#endif
