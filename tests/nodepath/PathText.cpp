/*
 * Turns the short text form into a node path and a path back into text for comparison. parse walks
 * the space-separated tokens with one shared position, which its number helper moves on. The text
 * from describe is not input for parse: it shows flags in brackets and control points as elements
 * of their own.
 */
#include "PathText.h"

#include <QStringList>

namespace PathText {

namespace {

bool isMark(const QString &token)
{
    return token == QLatin1String("*") || token == QLatin1String("~") || token == QLatin1String("=")
        || token == QLatin1String("r") || token.startsWith(QLatin1Char('#'));
}

char markBits(const QString &token)
{
    if (token == QLatin1String("*"))
        return VePainterPath::NodeSelected;
    if (token == QLatin1String("~"))
        return VePainterPath::NodeSmooth;
    if (token == QLatin1String("="))
        return VePainterPath::NodeSymetric;
    if (token == QLatin1String("r"))
        return VePainterPath::NodeSelected | VePainterPath::NodeRubberBand;
    // Drops the # and takes the rest as a decimal number, so #12 gives 12; text that is no number
    // gives 0.
    return char(token.mid(1).toInt());
}

QString num(double v)
{
    // Rounding noise such as -1e-17 prints as 0, and so does negative zero.
    if (qAbs(v) < 1e-9)
        v = 0.0;
    return QString::number(v, 'g', 6);
}

}

VePainterPath parse(const QString &text, bool closed)
{
    VePainterPath path(closed);
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int pos = 0;
    // Past the last token value() gives an empty string, which converts to 0: a final "L 5"
    // becomes the point 5, 0.
    auto number = [&]() { return tokens.value(pos++).toDouble(); };
    while (pos < tokens.size()) {
        const QString op = tokens.at(pos++);
        if (op == QLatin1String("Z")) {
            path.closeSubpath();
            continue;
        }
        char flags = 0;
        QPointF p[3];
        const int points = op == QLatin1String("C") ? 3 : 1;
        for (int k = 0; k < points; ++k) {
            // x is read in its own statement because C++ does not fix the order in which two
            // arguments are evaluated.
            const double x = number();
            p[k] = QPointF(x, number());
        }
        // Marks add up, so "* ~" sets both flags, but each must be a token of its own.
        while (pos < tokens.size() && isMark(tokens.at(pos)))
            flags = char(flags | markBits(tokens.at(pos++)));
        if (op == QLatin1String("M"))
            path.moveTo(p[0], flags);
        else if (op == QLatin1String("L"))
            path.lineTo(p[0], flags);
        else if (op == QLatin1String("C"))
            path.cubicTo(p[0], p[1], p[2], flags);
    }
    return path;
}

QString describe(const VePainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QString part;
        if (e.isMoveTo())
            part = QStringLiteral("M");
        else if (e.isLineTo())
            part = QStringLiteral("L");
        else if (path.isBezierNode(i))
            part = QStringLiteral("c");
        else
            part = QStringLiteral("C");
        part += QLatin1Char(' ') + num(e.x) + QLatin1Char(' ') + num(e.y);
        if (path.nodeFlags(i))
            part += QStringLiteral(" [%1]").arg(int(path.nodeFlags(i)));
        parts << part;
    }
    QString result = parts.join(QLatin1Char(' '));
    if (path.isClosed())
        result += QStringLiteral(" closed");
    return result;
}

}
