#ifndef VECONNECTOR_H
#define VECONNECTOR_H

#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>

class VeXmlStreamReader;
class VeXmlStreamWriter;

// A connection point of a symbol: where a pipe or a signal line may end on it, in the
// symbol's own coordinates, with the direction a line leaves it in.
class VeConnector
{
public:
    enum Kind : int {
        Process = 0, // process pipe
        Signal = 1   // signal line
    };

    // The name of a member line that stands for a connection point at its free end.
    static QString stubName() { return QStringLiteral("Anschluss"); }

    VeConnector() = default;
    // The direction is normalised; a null one points to the right.
    VeConnector(const QPointF &point, const QPointF &direction, Kind kind);

    bool operator==(const VeConnector &other) const;
    bool operator!=(const VeConnector &other) const { return !(*this == other); }

    QPointF point() const { return m_Point; }
    QPointF direction() const { return m_Direction; }
    Kind kind() const { return m_Kind; }
    // The outward direction in degrees, 0 to the right, 90 downwards as the scene's y.
    double angle() const;

    // Point and direction mapped, the direction normalised again.
    VeConnector mapped(const QTransform &transform) const;

    // One "connector" element.
    void save(VeXmlStreamWriter &writer) const;
    // From the "connector" element the reader stands on, to its end.
    static VeConnector read(VeXmlStreamReader &reader);

private:
    QPointF m_Point;
    QPointF m_Direction{1.0, 0.0};
    Kind m_Kind = Process;
};

using VeConnectors = QVector<VeConnector>;

#endif
