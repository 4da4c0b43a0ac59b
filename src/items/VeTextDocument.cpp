#include "items/VeTextDocument.h"

#include <QUrl>

VeTextDocument::VeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant VeTextDocument::loadResource(int type, const QUrl &name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QVariant();
    return QTextDocument::loadResource(type, name);
}
