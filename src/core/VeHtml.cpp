#include "core/VeHtml.h"

#include <QStringList>
#include <QVector>

namespace {

enum class Kind { Other, Container, TablePart, ListPart };

Kind kindOf(const QString &name)
{
    static const QStringList containers = {
        QStringLiteral("table"), QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("dl"),
        QStringLiteral("div"), QStringLiteral("blockquote"), QStringLiteral("center")};
    static const QStringList tableParts = {
        QStringLiteral("tr"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("caption"), QStringLiteral("col"),
        QStringLiteral("colgroup")};
    static const QStringList listParts = {QStringLiteral("li"), QStringLiteral("dt"), QStringLiteral("dd")};
    if (containers.contains(name))
        return Kind::Container;
    if (tableParts.contains(name))
        return Kind::TablePart;
    if (listParts.contains(name))
        return Kind::ListPart;
    return Kind::Other;
}

struct Open
{
    QString name;
    bool kept;
};

// The end of the tag that starts at `at` (just after its '>'), quoted attribute values
// skipped; the end of the text when it is not closed.
int tagEnd(const QString &html, int at)
{
    if (html.midRef(at, 4) == QLatin1String("<!--")) {
        const int end = html.indexOf(QLatin1String("-->"), at + 4);
        return end < 0 ? html.size() : end + 3;
    }
    QChar quote;
    for (int i = at + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return html.size();
}

// The lower-case name of the tag at `at` and whether it closes; empty for comments and the like.
QString tagName(const QString &html, int at, bool &closing)
{
    int i = at + 1;
    closing = i < html.size() && html.at(i) == QLatin1Char('/');
    if (closing)
        ++i;
    const int start = i;
    while (i < html.size() && html.at(i).isLetterOrNumber())
        ++i;
    return html.mid(start, i - start).toLower();
}

} // namespace

QString Ve::flattenedHtml(const QString &html)
{
    if (!html.contains(QLatin1Char('<')))
        return html;
    QString result;
    result.reserve(html.size());
    QVector<Open> open;
    int depth = 0;
    int at = 0;
    while (at < html.size()) {
        const int tag = html.indexOf(QLatin1Char('<'), at);
        if (tag < 0) {
            result += html.midRef(at);
            break;
        }
        result += html.midRef(at, tag - at);
        const int end = tagEnd(html, tag);
        at = end;
        bool closing = false;
        const QString name = tagName(html, tag, closing);
        const Kind kind = kindOf(name);
        bool keep = true;
        if (kind == Kind::Container && !closing) {
            keep = depth < HTML_NESTING_MAX;
            if (keep)
                ++depth;
            open.append({name, keep});
        } else if (kind == Kind::Container) {
            int match = open.size() - 1;
            while (match >= 0 && open.at(match).name != name)
                --match;
            keep = match >= 0 && open.at(match).kept;
            // What the closing tag ends implicitly goes with it.
            for (int i = open.size() - 1; i >= qMax(match, 0) && match >= 0; --i) {
                if (open.at(i).kept)
                    --depth;
            }
            if (match >= 0)
                open.resize(match);
        } else if (kind != Kind::Other && !open.isEmpty() && !open.last().kept) {
            keep = false;
            // Lines of their own, but no run of empty lines from levels without text between them.
            if (!closing && (name == QLatin1String("tr") || kind == Kind::ListPart)
                && !result.endsWith(QLatin1String("<br />")))
                result += QLatin1String("<br />");
            else if (!closing && (name == QLatin1String("td") || name == QLatin1String("th")))
                result += QLatin1Char(' ');
        }
        if (keep)
            result += html.midRef(tag, end - tag);
    }
    return result;
}
