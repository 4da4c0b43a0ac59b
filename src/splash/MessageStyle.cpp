/*
 * Plain value type for a line's look; the getters return copies, so changing a returned font has
 * no effect until it goes back through setFont().
 */
#include "splash/MessageStyle.h"

// The position defaults to (0, 0) and the font to the application's default font.
MessageStyle::MessageStyle()
    : m_Color(Qt::black)
    , m_Alignment(Qt::AlignLeft)
{
}

MessageStyle::MessageStyle(const QPoint &position, const QFont &font, const QColor &color, const int &alignment)
    : m_Position(position)
    , m_Font(font)
    , m_Color(color)
    , m_Alignment(alignment)
{
}

QPoint MessageStyle::position() const
{
    return m_Position;
}

QFont MessageStyle::font() const
{
    return m_Font;
}

QColor MessageStyle::color() const
{
    return m_Color;
}

int MessageStyle::alignment() const
{
    return m_Alignment;
}

void MessageStyle::setFont(const QFont &font)
{
    m_Font = font;
}
