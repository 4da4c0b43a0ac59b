#ifndef MESSAGEANDSTYLE_H
#define MESSAGEANDSTYLE_H

#include "splash/MessageStyle.h"

#include <QString>

// One line of the splash screen: its text and its style.
class MessageAndStyle
{
public:
    MessageAndStyle();
    MessageAndStyle(const QString &message, const MessageStyle &style);

    QString message;
    MessageStyle style;
};

#endif
