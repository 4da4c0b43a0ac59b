#ifndef VETYPES_H
#define VETYPES_H

#include <QMetaType>

// Small enums shared by the views, the items, the pickers and the main window.
// All have int as underlying type so that stored or combined values outside the
// named ones stay well defined.
namespace Ve {

// Reference point of a selection.
enum OriginState : int {
    OriginFree = 0,
    OriginTopLeft = 1,
    OriginTopRight = 2,
    OriginBottomRight = 3,
    OriginBottomLeft = 4,
    OriginCenter = 5,
    OriginLeftMiddle = 6,
    OriginTopMiddle = 7,
    OriginRightMiddle = 8,
    OriginBottomMiddle = 9
};

// Zoom mode of a view.
enum ZoomState : int {
    ZoomFixed = 0,      // fixed percentage
    ZoomInitial = 1,
    ZoomPage = 2,       // whole page
    ZoomPageWidth = 3,
    ZoomPageHeight = 4,
    ZoomSelection = 5,  // selected items
    ZoomAll = 6         // all items
};

// Page of the geometry tool bar.
enum GeometryState : int {
    GeometryPosSize = 0,   // position and size
    GeometryAngle = 1,
    GeometryOrigin = 2,    // reference point
    GeometryTransform = 3,
    GeometryNodes = 4
};

// Editing tool.
enum ToolState : int {
    ToolSelect = 0,     // select and transform
    ToolNode = 1,       // edit nodes
    ToolEditText = 2,
    ToolLine = 3,
    ToolCurve = 4,
    ToolFreehand = 5,
    ToolRect = 6,
    ToolEllipse = 7,
    ToolText = 8,       // write a new text
    ToolPicture = 9,    // insert a picture
    ToolPipette = 10,   // pick and assign attributes
    ToolZoom = 11,
    ToolPaste = 12,     // place the clipboard's contents
    ToolDuplicate = 13  // place a duplicate
};

// Style tab in use.
enum StyleState : int {
    StylePen = 0,
    StyleBrush = 1,
    StyleFont = 2
};

// Page area hit by a point.
enum PageArea : int {
    AreaOutside = 0,
    AreaPage = 1,
    AreaHeader = 2,
    AreaFooter = 3,
    AreaLogo = 4,
    AreaFrame = 5       // frame band
};

// Snap targets, kept per page as bits.
enum SnapPoint : int {
    SnapNone = 0,
    SnapNodes = 1,
    SnapIntersections = 2,
    SnapPath = 4,
    SnapCenters = 8,
    SnapBoundingNodes = 16,
    SnapBoundingEdges = 32,
    SnapGuideLines = 64,
    SnapGrid = 128,
    // Stored inverted, so that every drawing, also one written before, snaps to connection
    // points unless the user switched it off.
    SnapConnectorsOff = 256
};

// Marks of the selection that are shown, as bits of the setting Ve::transformStates.
enum TransformState : int {
    TransformScale = 1,
    TransformRotate = 2,
    TransformShear = 4,
    TransformOrigin = 8,
    TransformRect = 16
};

// What changed for the selection update, as bits.
enum SelectionChangeFlag : int {
    SelectionMembership = 1,
    SelectionGeometry = 2,
    SelectionSize = 4
};

// Bits of a view's flag word. The view base owns outline and hinting; the edit view keeps
// the state of its gestures in the same word.
enum ViewFlag : int {
    FlagBandItems = 0x1,        // a rubber band selects items
    FlagBandNodes = 0x2,        // a rubber band selects nodes
    FlagNodeDrag = 0x4,         // the pressed node is selected: a node drag runs
    FlagCurveDrag = 0x8,        // a curve segment was hit: a curve drag runs
    FlagNodeNewSel = 0x10,      // the pressed node was newly selected
    FlagNodesSelected = 0x20,   // nodes were selected when the press came
    FlagShift = 0x40,
    FlagCtrl = 0x80,
    FlagMoved = 0x100,          // the mouse moved since the press
    FlagDoubleClick = 0x200,
    FlagMultiNodes = 0x400,     // two or more nodes are selected
    FlagDrawDragged = 0x800,    // the item being drawn has been dragged
    FlagOutline = 0x1000,
    FlagHinting = 0x2000,
    FlagTextEditor = 0x4000,    // the press went to a text item's editor
    FlagAutoScrolled = 0x8000,
    FlagDragging = 0x10000,     // moving, transforming, rubber-banding or previewing a drop
    FlagSnapQuery = 0x20000,    // items answer hit tests with their bounding rectangle
    FlagFastPaint = 0x80000
};

} // namespace Ve

// Carried by queued signals of the edit view.
Q_DECLARE_METATYPE(Ve::ToolState)
Q_DECLARE_METATYPE(Ve::StyleState)
Q_DECLARE_METATYPE(Ve::GeometryState)
Q_DECLARE_METATYPE(Ve::PageArea)

#endif
