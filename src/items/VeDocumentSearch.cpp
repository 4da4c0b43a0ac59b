/*
 * Finds a text in the tags, attribute values and text contents of a document's items and replaces
 * it there. The constructor turns the text and options into one regular expression, which
 * searching and replacing share. A document search walks the shown items of each page in reading
 * order and gives each match its item id, field and number within that field. Replacing searches
 * the field again and goes by that number, not by stored positions, so matches found before a
 * change to the same field may no longer fit. Changes are handed to the items as commands.
 */
#include "items/VeDocumentSearch.h"

#include "items/VeItem.h"
#include "items/VeItemText.h"
#include "items/commands/TextChangeCommand.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VePage.h"
#include "core/VeHtml.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every item of the page, members of groups too, top to bottom, left to right.
std::vector<const VeItem *> pageItems(const VePage *page)
{
    std::vector<std::pair<QPointF, const VeItem *>> placed;
    QList<QGraphicsItem *> pending = page->scene()->topLevelItemsUnsorted();
    // Works as a stack. A group is listed itself and then has its members queued, so nested groups
    // are reached at any depth; the children of other items are not followed.
    while (!pending.isEmpty()) {
        QGraphicsItem *graphicsItem = pending.takeLast();
        const VeItem *item = dynamic_cast<const VeItem *>(graphicsItem);
        if (!item)
            continue;
        placed.emplace_back(item->sceneBoundingRect().topLeft(), item);
        if (item->type() == VeItem::TypeGroup)
            pending << graphicsItem->childItems();
    }
    // Items form a row only where their y values are exactly equal: corners (50, 10), (5, 20) and
    // (20, 10) come out as (20, 10), (50, 10), (5, 20). The sort is stable, so items sharing a
    // corner keep the order of the walk.
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
        if (a.first.y() != b.first.y())
            return a.first.y() < b.first.y();
        return a.first.x() < b.first.x();
    });
    std::vector<const VeItem *> items;
    items.reserve(placed.size());
    for (const auto &entry : placed)
        items.push_back(entry.second);
    return items;
}

// The characters of the HTML outside its tags, the common entities undone. Parsing every
// text into a document costs a search step a quarter second at 2 000 texts: a text whose
// characters do not hold the search text at all is passed over. Numeric entities are not
// undone here; such a text is always parsed.
bool mayContain(const QString &html, const QString &text, Qt::CaseSensitivity cs)
{
    if (html.contains(QLatin1String("&#")))
        return true;
    QString characters;
    characters.reserve(html.size());
    bool inTag = false;
    for (const QChar c : html) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag)
            characters += c;
    }
    characters.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    characters.replace(QLatin1String("&lt;"), QLatin1String("<"));
    characters.replace(QLatin1String("&gt;"), QLatin1String(">"));
    characters.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand comes last: undone first, an escaped ampersand followed by "lt;" would form a
    // new entity and then become an angle bracket that the text does not contain.
    characters.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // The document reads a no-break space as a space.
    characters.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QString wanted = text;
    wanted.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // True only means that parsing is worth it; whole words are left to the expression.
    return characters.contains(wanted, cs);
}

bool isShown(const VeItem *item)
{
    const VeLayer *layer = item->layer();
    return item->isVisible() && (!layer || layer->isLayerVisible());
}

} // namespace

VeDocumentSearch::VeDocumentSearch(const QString &text, int options)
    : m_Text(text)
    , m_Options(options)
{
    // Escaped, so that a dot or a bracket matches as itself. The whole-word conditions only look
    // at the neighbouring characters and add nothing to the match. Unlike a plain word boundary
    // they also work for a text that starts or ends with a sign: "P-1" is found in "(P-1)" but not
    // in "P-10".
    QString pattern = QRegularExpression::escape(text);
    // Umlauts and ß are letters of a word too.
    if (options & WholeWord)
        pattern = QStringLiteral("(?<!\\w)") + pattern + QStringLiteral("(?!\\w)");
    QRegularExpression::PatternOptions patternOptions = QRegularExpression::UseUnicodePropertiesOption;
    if (!(options & MatchCase))
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    m_Expression = QRegularExpression(pattern, patternOptions);
}

QVector<VeDocumentSearch::Match> VeDocumentSearch::find(const VeDocument &document) const
{
    QVector<Match> matches;
    if (!isValid())
        return matches;
    for (int i = 0; i < document.count(); ++i) {
        for (const VeItem *item : pageItems(document.at(i))) {
            if (isShown(item))
                findInItem(item, i, matches);
        }
    }
    return matches;
}

// Unlike the search through a document, this one does not ask whether the item is shown.
QVector<VeDocumentSearch::Match> VeDocumentSearch::find(const VeItem *item, int pageIndex) const
{
    QVector<Match> matches;
    if (isValid())
        findInItem(item, pageIndex, matches);
    return matches;
}

void VeDocumentSearch::findInItem(const VeItem *item, int pageIndex, QVector<Match> &matches) const
{
    const VeItemProps &props = item->m_Props;
    findInString(props.tag, item->id(), pageIndex, TagField, matches);
    // An attribute's index serves as its field number; TagField and TextField stand for the other
    // two places.
    for (int i = 0; i < props.attributes.size(); ++i)
        findInString(props.attributes.at(i).value, item->id(), pageIndex, i, matches);
    if (item->type() != VeItem::TypeText)
        return;
    const QString html = static_cast<const VeItemText *>(item)->toHtml();
    if (!mayContain(html, m_Text, (m_Options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive))
        return;
    QTextDocument document;
    document.setHtml(Ve::flattenedHtml(html));
    // Qt's document search takes case sensitivity from these flags and ignores that of the
    // expression, so the choice is repeated here.
    const QTextDocument::FindFlags flags =
        (m_Options & MatchCase) ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    int occurrence = 0;
    for (QTextCursor found = document.find(m_Expression, 0, flags); !found.isNull();
         found = document.find(m_Expression, found, flags)) {
        // An empty match could keep the search at the same place.
        if (!found.hasSelection())
            break;
        matches.append({item->id(), pageIndex, TextField, occurrence++, found.selectionStart(),
                        found.selectionEnd() - found.selectionStart()});
    }
}

void VeDocumentSearch::findInString(const QString &text, int itemId, int pageIndex, int field,
                                    QVector<Match> &matches) const
{
    if (text.isEmpty())
        return;
    // Matches do not overlap: "aa" in "aaaa" gives number 0 at position 0 and number 1 at position
    // 2. replaceInString counts in the same way.
    int occurrence = 0;
    QRegularExpressionMatchIterator it = m_Expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch found = it.next();
        matches.append({itemId, pageIndex, field, occurrence++, found.capturedStart(), found.capturedLength()});
    }
}

bool VeDocumentSearch::isEditable(const VeItem *item)
{
    const VeLayer *layer = item->layer();
    return isShown(item) && (!layer || !layer->isLayerLocked());
}

bool VeDocumentSearch::replace(const Match &match, const QString &replacement) const
{
    // Looked up by id, as the item may be gone since the search; then nothing is replaced.
    VeItem *item = VeItem::sm_Items.value(match.itemId, nullptr);
    if (!item || !isValid() || !isEditable(item))
        return false;
    int count = 0;
    return replaceInItem(item, replacement, match.field, match.occurrence, &count) && count > 0;
}

int VeDocumentSearch::replaceAll(const VeDocument &document, const QString &replacement, int *skipped) const
{
    int replaced = 0;
    int left = 0;
    for (int i = 0; i < document.count(); ++i) {
        for (const VeItem *found : pageItems(document.at(i))) {
            if (!isShown(found))
                continue;
            auto *item = const_cast<VeItem *>(found);
            QVector<Match> matches;
            findInItem(item, i, matches);
            if (matches.isEmpty())
                continue;
            if (!isEditable(item)) {
                left += matches.size();
                continue;
            }
            // Field by field, so that a value that would grow too long stays whole.
            QVector<int> fields;
            for (const Match &match : qAsConst(matches)) {
                if (!fields.contains(match.field))
                    fields << match.field;
            }
            // Two matches in the tag and one in attribute 0 give two rounds. If the tag's new
            // value fits and the attribute's is too long, replaced grows by 2 and left by 1.
            for (int field : qAsConst(fields)) {
                int count = 0;
                if (replaceInItem(item, replacement, field, -1, &count))
                    replaced += count;
                else
                    left += std::count_if(matches.cbegin(), matches.cend(),
                                          [field](const Match &match) { return match.field == field; });
            }
        }
    }
    if (skipped)
        *skipped = left;
    return replaced;
}

// Replaces the match with the given number in one field, or with -1 all of them. True means at
// least one replacement; on false the count is 0 and the field keeps its value. Each changed field
// pushes its own command, and no macro is opened here.
bool VeDocumentSearch::replaceInItem(VeItem *item, const QString &replacement, int field, int occurrence,
                                     int *count) const
{
    *count = 0;
    VePage *page = item->page();
    if (field == TextField) {
        auto *text = item->type() == VeItem::TypeText ? static_cast<VeItemText *>(item) : nullptr;
        if (!text)
            return false;
        // The state before goes into the open macro; the editor of the text makes the change,
        // so that the frame follows the new text as it does while the user types.
        auto *command = new TextChangeCommand(text);
        // Asked before document() is called, so that afterwards only an editor that was not there
        // already is released.
        const bool hadEditor = text->hasCtrl();
        QTextDocument *document = text->document();
        // The command holds the old text, so the document's own history need not record the change
        // as well.
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        *count = replaceInDocument(document, replacement, occurrence);
        document->setUndoRedoEnabled(undo);
        if (!hadEditor)
            text->releaseDocument();
        // Without a match the command changes nothing; inside the macro it stays harmless.
        item->pushCommand(command);
        if (*count == 0)
            return false;
    } else {
        // A copy, so that a value that turns out too long leaves the item untouched.
        VeItemProps props = item->m_Props;
        if (field >= props.attributes.size())
            return false;
        QString &value = field == TagField ? props.tag : props.attributes[field].value;
        *count = replaceInString(value, replacement, occurrence);
        if (*count == 0)
            return false;
        if (value.size() > VeItemProps::TEXT_MAX) {
            *count = 0;
            return false;
        }
        // Fetched while the item still has its old properties, before they are overwritten.
        VeItemPropertiesCommand *command = item->propertiesCommand();
        item->m_Props = props;
        item->pushCommand(command);
        item->update();
    }
    if (page)
        page->setModified();
    return true;
}

int VeDocumentSearch::replaceInString(QString &text, const QString &replacement, int occurrence) const
{
    int done = 0;
    int number = 0;
    int from = 0;
    QString result;
    QRegularExpressionMatchIterator it = m_Expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch found = it.next();
        // A skipped match does not move "from" on, so its text is copied along with the next
        // piece. Replacing number 1 of "a" by "b" in "a1a2a3" joins "a1", "b" and "2a3".
        if (occurrence >= 0 && number++ != occurrence)
            continue;
        result += text.midRef(from, found.capturedStart() - from) + replacement;
        from = found.capturedEnd();
        ++done;
    }
    if (done > 0)
        text = result + text.midRef(from);
    return done;
}

int VeDocumentSearch::replaceInDocument(QTextDocument *document, const QString &replacement, int occurrence) const
{
    const QTextDocument::FindFlags flags =
        (m_Options & MatchCase) ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    int done = 0;
    int number = 0;
    // One edit block joins all insertions into a single change of the document.
    QTextCursor edit(document);
    edit.beginEditBlock();
    // The search goes on behind the inserted text, so a replacement that holds the search text,
    // such as "Pumpe" for "Pump", is not matched again.
    for (QTextCursor found = document->find(m_Expression, 0, flags); !found.isNull() && found.hasSelection();
         found = document->find(m_Expression, found, flags)) {
        if (occurrence >= 0 && number++ != occurrence)
            continue;
        // The replacement takes the format of the text it replaces.
        found.insertText(replacement);
        ++done;
        if (occurrence >= 0)
            break;
    }
    edit.endEditBlock();
    return done;
}
