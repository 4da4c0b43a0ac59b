#ifndef VEGUIDELINE_H
#define VEGUIDELINE_H

#include "model/VeGuideLineProps.h"
#include "model/VeObject.h"

#include <QLineF>
#include <QPointF>

class VeGuideLineCreateCommand;
class VeGuideLineDeleteCommand;
class VeGuideLinePropertiesCommand;
class VeGuideLines;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// An infinite straight line on a page for snapping and aligning, drawn over or under the
// items.
class VeGuideLine : public VeObject
{
    Q_OBJECT

public:
    // Half the side of the square in which the visible part of a line is taken.
    static constexpr double LINE_EXTENT = 80000.0;
    // Setters keep the point within this distance of the origin on each axis (2000 mm).
    static constexpr double POSITION_MAX = 8000.0;

    VeGuideLine(VeGuideLines *lines, int id);
    // A line with a fresh id read from a "guideLine" element; positions are taken as stored.
    VeGuideLine(VeGuideLines *lines, VeXmlStreamReader &reader);

    QString defaultName() const override;
    VePage *cmdPage(VeCommand::CmdId id) const override;

    VeGuideLines *guideLines() const;
    VePage *page() const;

    QPointF position() const { return QPointF(m_Props.x, m_Props.y); }
    void setPosition(const QPointF &p) { setPosition(p.x(), p.y()); }
    void setPosition(double x, double y);
    double angle() const { return m_Props.angle; }
    void setAngle(double angle);
    void setColor(const QColor &color) { m_Props.color = color; }
    void setColorName(const QString &name) { m_Props.colorName = name; }
    void setOnTop(bool on) { m_Props.onTop = on; }
    void setFixed(bool on) { m_Props.fixed = on; }

    bool isVertical() const;
    bool isHorizontal() const;
    // The part of the line inside the square of LINE_EXTENT around the origin.
    QLineF line() const;

    void save(VeXmlStreamWriter &writer) const;

    // Every command records the line as it is when the factory is called.
    VeGuideLineCreateCommand *addCommand() const;
    VeGuideLineDeleteCommand *deleteCommand() const;
    VeGuideLinePropertiesCommand *moveCommand() const;
    VeGuideLinePropertiesCommand *propertiesCommand() const;

    // Into 0 <= a < 360, rounded to tenths last (so 359.96 gives 360); a non-finite angle
    // gives 0.
    static double normalizedAngle(double angle);

    VeGuideLineProps m_Props;
};

#endif
