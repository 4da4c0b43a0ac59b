/*
 * Escapes text Qt would take for HTML; other text passes unchanged.
 */
#include "core/VeToolTips.h"

#include <QTextDocument>

QString Ve::plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
