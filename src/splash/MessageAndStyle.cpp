/*
 * Gives a line without an explicit style a black, left-aligned default whose point size depends on
 * the screen.
 */
#include "splash/MessageAndStyle.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

MessageStyle defaultStyle()
{
    int dpi = 0;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dpi = int(screen->physicalDotsPerInchX());
    // Without a screen (or one reporting nothing) assume the usual desktop resolution.
    if (dpi <= 0)
        dpi = 96;
    // Fewer points on denser screens: 96 dpi gives 8, 120 dpi gives 6. Above 768 dpi the integer
    // division yields 0, which QFont does not accept, hence the minimum of 1.
    const int pointSize = qMax(1, 768 / dpi);
    return MessageStyle(QPoint(0, 0), QFont(QStringLiteral("Sans-Serif"), pointSize, QFont::Normal, false),
                        QColor(Qt::black), Qt::AlignLeft);
}

} // namespace

MessageAndStyle::MessageAndStyle()
    : style(defaultStyle())
{
}

MessageAndStyle::MessageAndStyle(const QString &message, const MessageStyle &style)
    : message(message)
    , style(style)
{
}
