/*
 * Finds fields such as "{Titel}" in a text and puts in the values they have for one page. The
 * replacement first asks for a cheap brace test, then walks the pattern's matches and looks each
 * name up in the page's document: the built-in names first, then the custom properties, and the
 * author last. Names that nothing answers stay in the text as typed.
 */
#include "model/VeTextFields.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QDate>

namespace Ve {

const QRegularExpression &fieldPattern()
{
    // Built on the first call and shared afterwards. Excluding braces from the name makes
    // "{a{Seite}" match only its inner part.
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}\\n\\x{2029}\\x{2028}]+)\\}"));
    return pattern;
}

bool mayHoldFields(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('{'));
    // Order counts: "}{" gives false, as no closing brace follows the opening one.
    return open >= 0 && text.indexOf(QLatin1Char('}'), open + 1) > open;
}

QString fieldValue(const VePage *page, const QString &name, bool *known)
{
    *known = false;
    const VeDocument *document = page ? page->document() : nullptr;
    if (!document)
        return QString();
    const VeDocumentProperties &props = document->m_Properties;
    *known = true;
    if (name == QLatin1String("Titel"))
        return props.title;
    if (name == QLatin1String("Zeichnungsnummer"))
        return props.drawingNumber;
    if (name == QLatin1String("Revision"))
        return props.revision;
    // Today, as the header's date shows it.
    if (name == QLatin1String("Datum"))
        return QDate::currentDate().toString(Qt::ISODate);
    // The index counts from 0, so the first page shows "1".
    if (name == QLatin1String("Seite"))
        return QString::number(page->index() + 1);
    if (name == QLatin1String("Seiten"))
        return QString::number(document->count());
    // "Bearbeiter" is also one of the default custom names: a custom property of that name
    // is the more particular answer, the author the general one.
    for (const CustomProperty &property : props.customProperties) {
        if (property.name == name)
            return property.value;
    }
    if (name == QLatin1String("Bearbeiter"))
        return props.author;
    *known = false;
    return QString();
}

QString withFieldValues(const VePage *page, const QString &text)
{
    if (!mayHoldFields(text))
        return text;
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator it = fieldPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool known = false;
        const QString value = fieldValue(page, match.captured(1), &known);
        // Leaving done where it is keeps the unknown field in the next piece copied. With x
        // unknown, "A{x}B{Seite}" on the first page appends "A{x}B" and then "1", and done becomes
        // 12.
        if (!known)
            continue;
        result += text.midRef(done, match.capturedStart() - done);
        result += value;
        done = match.capturedEnd();
    }
    // A match ends at 3 or later, so 0 means that nothing was replaced.
    if (done == 0)
        return text;
    result += text.midRef(done);
    return result;
}

} // namespace Ve
