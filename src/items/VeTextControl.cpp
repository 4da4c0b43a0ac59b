/*
 * Passes pasted and dropped content to the toolkit's editor, flattening HTML first when rich text
 * is accepted.
 */
#include "items/VeTextControl.h"

#include "core/VeHtml.h"

#include <QMimeData>

VeTextControl::VeTextControl(QTextDocument *document, QObject *parent)
    : QWidgetTextControl(document, parent)
{
}

void VeTextControl::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasHtml() || !acceptRichText()) {
        QWidgetTextControl::insertFromMimeData(source);
        return;
    }
    QMimeData flattened;
    for (const QString &format : source->formats())
        flattened.setData(format, source->data(format));
    // Set after the loop, which also copies the raw HTML; the flattened text must replace it.
    flattened.setHtml(Ve::flattenedHtml(source->html()));
    QWidgetTextControl::insertFromMimeData(&flattened);
}
