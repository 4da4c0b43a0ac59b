#ifndef MESSAGESTYLE_H
#define MESSAGESTYLE_H

#include <QColor>
#include <QFont>
#include <QPoint>

// Where and how the splash screen draws one message line. The position is an offset of the
// line's text rectangle (the window's size) from the window's top-left corner; the font's
// size is not used, lines are drawn at 12 pixels.
class MessageStyle
{
public:
    MessageStyle();
    MessageStyle(const QPoint &position, const QFont &font, const QColor &color, const int &alignment);

    QPoint position() const;
    QFont font() const;
    QColor color() const;
    int alignment() const;
    void setFont(const QFont &font);

private:
    QPoint m_Position;
    QFont m_Font;
    QColor m_Color;
    int m_Alignment;
};

#endif
