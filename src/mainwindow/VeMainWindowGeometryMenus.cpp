/*
 * Hands out the Geometry toolbar's own actions as ordered lists, chosen by a menu number, so that
 * a menu entry shares text, icon and state with its button.
 */
#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"

// The Geometry toolbar's actions as the context menus group them.
QList<VeAction *> VeMainWindow::geometryMenuActions(int menu) const
{
    switch (menu) {
    case 0:
        // A null pointer divides the groups; callers must expect it.
        return {m_ActNodeAdd, m_ActNodeDelete, nullptr, m_ActNodeJoin, m_ActNodeJoinLine, m_ActNodeBreak,
                m_ActNodeBreakLine, nullptr, m_ActNodeToCurve, m_ActNodeToLine, nullptr, m_ActNodeCurveCusp,
                m_ActNodeCurveSmooth, m_ActNodeCurveSymetric, nullptr, m_ActNodeConvertToPath, m_ActNodeMerge,
                m_ActNodeResolve};
    case 1:
        return {m_ActAngleRotate90Left, m_ActAngleRotate90Right, m_ActAngleRotateLeft, m_ActAngleRotateRight};
    case 2:
        return {m_ActReflectHoriz, m_ActReflectVert};
    case 3:
        return {m_ActSizeDouble, m_ActSizeHalf, m_ActSizeUp, m_ActSizeDown};
    default:
        return {};
    }
}
