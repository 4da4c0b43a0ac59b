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

// The end of the tag that starts at `at`, just after its first '>'; the end of the text when
// there is none. The toolkit's parser ends a tag there or, with quoted values, later: every tag
// it finds starts where one starts here.
int tagEnd(const QString &html, int at)
{
    const int end = html.indexOf(QLatin1Char('>'), at + 1);
    return end < 0 ? html.size() : end + 1;
}

// The lower-case name of the tag at `at`, read as the toolkit's parser reads it, and whether
// it closes. False when the name is quoted or holds an entity: the parser would decode what
// no plain reading can tell.
bool tagName(const QString &html, int at, QString &name, bool &closing)
{
    int i = at + 1;
    closing = i < html.size() && html.at(i) == QLatin1Char('/');
    if (closing)
        ++i;
    if (i < html.size() && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\'')))
        return false;
    const int start = i;
    for (; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace()
            || (c == QLatin1Char('/') && i + 1 < html.size() && html.at(i + 1) == QLatin1Char('>')))
            break;
        if (c == QLatin1Char('&'))
            return false;
    }
    name = html.mid(start, i - start).toLower();
    return true;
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
        QString name;
        if (!tagName(html, tag, name, closing)) {
            // Kept as text: a tag of such a name cannot be weighed.
            result += QLatin1String("&lt;");
            at = tag + 1;
            continue;
        }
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
