/*
 * Finds library symbols by name while the user types and shows them in a list with previews.
 * setDocument() builds an index of folded names once; each change of the field then filters that
 * index and refills the list. Previews are drawn in batches by a zero timer and kept in the index,
 * so a later search reuses them. The shown rows and m_Shown run in parallel, row n standing for
 * entry m_Shown[n], and both must be cleared together.
 */
#include "edit/VeLibrarySearch.h"

#include "app/VeSettingsVariables.h"

#include "edit/VeLibraryMatchList.h"
#include "edit/VeLibraryTexts.h"
#include "items/VeItem.h"
#include "items/VeItemProps.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewLibrary.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Previews drawn per turn of the event loop: about a list's height of them.
constexpr int ICONS_PER_TURN = 12;

} // namespace

VeLibrarySearch::VeLibrarySearch(VeViewLibrary *view, QWidget *parent)
    : QWidget(parent)
    , m_Field(new QLineEdit(this))
    , m_List(new VeLibraryMatchList(view, this))
    , m_IconTimer(new QTimer(this))
{
    m_IconTimer->setSingleShot(true);
    m_IconTimer->setInterval(0);
    connect(m_IconTimer, &QTimer::timeout, this, &VeLibrarySearch::drawIcons);
    m_Field->setPlaceholderText(tr("Symbol suchen"));
    m_Field->setToolTip(tr("Symbole aller Seiten nach ihrem Namen suchen"));
    m_List->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Field);
    layout->addWidget(m_List);
    m_Field->installEventFilter(this);
    m_List->installEventFilter(this);
    connect(m_Field, &QLineEdit::textChanged, this, &VeLibrarySearch::search);
    connect(m_List, &QListWidget::itemClicked, this, &VeLibrarySearch::pick);
    connect(m_List, &QListWidget::itemActivated, this, &VeLibrarySearch::pick);
    connect(m_List, &VeLibraryMatchList::dragStarting, this, &VeLibrarySearch::pagePicked);
}

// "Wärme" becomes "warme", or "waerme" with expand. Lower case comes first, so the replacements
// need to know the small umlauts alone.
QString VeLibrarySearch::folded(const QString &text, bool expand)
{
    QString lower = text.toLower();
    if (expand) {
        lower.replace(QChar(0xe4), QLatin1String("ae"));
        lower.replace(QChar(0xf6), QLatin1String("oe"));
        lower.replace(QChar(0xfc), QLatin1String("ue"));
    }
    // ß has no decomposition into a letter and an accent, so the step below would leave it
    // standing.
    lower.replace(QChar(0xdf), QLatin1String("ss"));
    const QString decomposed = lower.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c);
    }
    return result;
}

void VeLibrarySearch::setDocument(VeDocument *document)
{
    // Rows and entries point at items of the previous document, so they go before anything else;
    // the caller may delete that document afterwards. With a null document the index stays empty.
    m_List->clear();
    m_Shown.clear();
    m_Entries.clear();
    m_Document = document;
    // A library that may not be shown lends none of its symbols, neither on its pages nor here.
    if (document && document->canBeDisplayed()) {
        // Shown in another language, a symbol is still found by its German name.
        QHash<QString, QString> german;
        // The table leads from German to the shown language; turned round, it gives the German
        // name for a shown one. Caption keys are no symbol names and stay out.
        const QHash<QString, QString> shown = VeLibraryTexts::table(document->m_Properties, Ve::language);
        for (auto text = shown.constBegin(); text != shown.constEnd(); ++text) {
            if (!VeLibraryTexts::isCaptionKey(text.key()))
                german.insert(text.value(), text.key());
        }
        for (int i = 0; i < document->count(); ++i) {
            for (VeItem *item : document->at(i)->topLevelItems(Qt::AscendingOrder)) {
                if (!(item->m_Props.flags & VeItemProps::LibraryItem))
                    continue;
                Entry entry;
                entry.page = i;
                entry.item = item;
                entry.name = item->m_Props.info;
                entry.tag = item->m_Props.name;
                entry.keys << folded(entry.name, false) << folded(entry.name, true);
                const QString original = german.value(entry.name);
                if (!original.isEmpty())
                    entry.keys << folded(original, false) << folded(original, true);
                m_Entries.append(entry);
            }
        }
    }
    // Runs the present text against the new library, so a search that is on stays on.
    search(m_Field->text());
}

void VeLibrarySearch::clear()
{
    m_Field->clear();
}

bool VeLibrarySearch::isActive() const
{
    return m_Active;
}

// The tag has to equal the whole query, while words may match parts of names. Folding the query
// without expand is enough: "wärme" turns into "warme" and hits the first key, "waerme" stays as
// typed and hits the second. Different words may be found in different keys, so German and
// translated words can be mixed.
bool VeLibrarySearch::matches(const Entry &entry, const QString &query) const
{
    if (!entry.tag.isEmpty() && entry.tag.compare(query, Qt::CaseInsensitive) == 0)
        return true;
    // Every word of the query somewhere in one of the names.
    for (const QString &word : folded(query, false).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool found = false;
        for (const QString &key : entry.keys)
            found = found || key.contains(word);
        if (!found)
            return false;
    }
    return true;
}

void VeLibrarySearch::search(const QString &text)
{
    const QString query = text.simplified();
    m_List->clear();
    m_Shown.clear();
    if (!query.isEmpty()) {
        for (int i = 0; i < m_Entries.size(); ++i) {
            const Entry &entry = m_Entries.at(i);
            if (!matches(entry, query))
                continue;
            m_List->addMatch(entry.icon, entry.name, VeViewLibrary::toolTipOf(entry.item), entry.page, entry.item);
            m_Shown.append(i);
        }
        drawIcons();
    }
    const bool active = !query.isEmpty();
    m_List->setVisible(active);
    // Sent on a real change alone, so typing further letters does not toggle the page view again.
    if (active != m_Active) {
        m_Active = active;
        emit activeChanged(active);
    }
}

// With 30 new matches, three turns draw 12, 12 and 6. A turn starts at row 0 again and passes over
// finished entries, so it stays right if the search changed in between. hasIcon is kept apart from
// the icon, so a preview that comes out null is not drawn again.
void VeLibrarySearch::drawIcons()
{
    int drawn = 0;
    for (int row = 0; row < m_Shown.size(); ++row) {
        Entry &entry = m_Entries[m_Shown.at(row)];
        if (!entry.hasIcon) {
            if (drawn == ICONS_PER_TURN) {
                m_IconTimer->start();
                return;
            }
            entry.icon = m_Document->at(entry.page)->iconOfItem(entry.item);
            entry.hasIcon = true;
            ++drawn;
        }
        if (m_List->item(row)->icon().isNull())
            m_List->item(row)->setIcon(entry.icon);
    }
}

void VeLibrarySearch::pick()
{
    if (QListWidgetItem *row = m_List->currentItem())
        emit pagePicked(VeLibraryMatchList::pageOf(row));
}

bool VeLibrarySearch::eventFilter(QObject *watched, QEvent *event)
{
    // With an empty field Esc is passed on to whoever else wants it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !m_Field->text().isEmpty()) {
        clear();
        // Clearing hides the list, which may have had the focus.
        m_Field->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
