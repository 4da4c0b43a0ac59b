#ifndef SYMBOLPARTS_H
#define SYMBOLPARTS_H

#include "Symbol.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

// The building blocks several symbols share, in millimetres around the reference point.
namespace SymbolParts {

using P = QPointF;

// ---- valves: 10 x 5 mm bodies on the pipe axis ----

// Two triangles tip to tip at the reference point, with process stubs to (±7.5, 0).
void addValveBody(Symbol &symbol, Symbol::Fill left = Symbol::White, Symbol::Fill right = Symbol::White);
// The inlet from the left, the outlet downwards.
void addAngleBody(Symbol &symbol, Symbol::Fill left = Symbol::White, Symbol::Fill bottom = Symbol::White);
// The inlet from below, the outlet to the right.
void addSafetyBody(Symbol &symbol);
// A straight body with a third triangle below; the side stubs may be left out.
void addThreeWayBody(Symbol &symbol, bool sideStubs = true);

// ---- actuators: a stem from the reference point up to (0, -5), the head above ----

enum Head { Hand, Diaphragm, Piston, Motor, Solenoid, Float, Spring, Weight };
// The stem starts at `stemFoot` (below the head); heads that take a signal get a thin stub
// to (0, -12.5) unless `signal` is false.
void addHead(Symbol &symbol, Head head, bool signal = true, double stemFoot = 0.0);
// A circle Ø 5 with "M": the motor of actuators, pumps and agitators.
void addSmallMotor(Symbol &symbol, const QPointF &centre);

// ---- machines: a circle Ø 10 with process stubs to (±7.5, 0) ----

void addMachineCircle(Symbol &symbol);
void addPumpWedge(Symbol &symbol);
void addCompressorLines(Symbol &symbol);
void addPistonMark(Symbol &symbol);
// The thin arrow of an adjustable part, from the lower left to the upper right corner.
void addAdjustArrow(Symbol &symbol, const QPointF &from, const QPointF &to);

// ---- shells ----

// An upright shell with dished heads: the cylinder runs between ±cylinder, each head adds
// `head` above and below.
QPainterPath dishedShell(double width, double cylinder, double head);
// The same shell lying: the cylinder between ±cylinder in x, heads `head` deep to each side.
QPainterPath horizontalDishedShell(double height, double cylinder, double head);
// Vessel 20 x 35, poles at (0, ±17.5).
void addUprightVessel(Symbol &symbol);
// Vessel 40 x 20, poles at (±20, 0).
void addHorizontalVessel(Symbol &symbol);
// Column 15 x 57.5, poles at (0, ±28.75).
void addColumnShell(Symbol &symbol);

// ---- lines ----

// The corners of an upright rectangle, clockwise from the top left.
QList<QPointF> box(double left, double top, double right, double bottom);
// Parallel 45° lines, rising to the right, `spacing` apart, inside the rectangle.
QList<QList<QPointF>> hatching(const QRectF &rect, double spacing);

// Points of a zigzag along x from `from` to `to`, one corner every `pitch`, alternating
// -amplitude and +amplitude; with `onAxis` the first and last point lie on y = 0.
QList<QPointF> zigzag(double from, double to, double pitch, double amplitude, bool onAxis = true);
// The points moved by the offset.
QList<QPointF> moved(const QList<QPointF> &points, const QPointF &offset);
// The points with x and y exchanged: a horizontal zigzag made upright.
QList<QPointF> transposed(const QList<QPointF> &points);

} // namespace SymbolParts

#endif
