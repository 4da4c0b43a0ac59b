#include "SymbolSheet.h"

#include "Symbol.h"

#include "core/VeFont.h"
#include "core/VeUnits.h"
#include "edit/VeLibraryTexts.h"
#include "items/VeItemGroup.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VePage.h"

#include <QVector>
#include <QtMath>

#include <limits>
#include <memory>

namespace {

// Scene units: 2.5 mm grid, columns at least 30 mm wide, a 10 mm margin on the page.
constexpr double GRID = 10.0;
constexpr double COLUMN_WIDTH = 120.0;
constexpr double COLUMN_GAP = 20.0;
constexpr double MARGIN = 40.0;
constexpr double CAPTION_GAP = 10.0;
constexpr double ROW_GAP = 30.0;
// Captions at 3.25 mm read as the interface font when the dock shows the page 1:1.
constexpr double CAPTION_SIZE = 13.0;

double gridUp(double value)
{
    return qCeil(value / GRID - 1e-9) * GRID;
}

QSizeF textSize(const QString &text, const VeFont &font)
{
    QSizeF size;
    std::unique_ptr<VeItemText> item(VeItemText::fromPlainText(text, font, nullptr, &size));
    return size;
}

// Greedy word wrap; a word longer than the width gets a line of its own.
QStringList wrapped(const QString &text, const VeFont &font, double width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && textSize(candidate, font).width() > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

VeFont captionFont()
{
    VeFont font;
    font.setPixelSize(CAPTION_SIZE);
    return font;
}

// Half the width of the caption's longest word, which cannot be broken.
double captionHalf(const Symbol &symbol)
{
    double widest = 0.0;
    for (const QString &word : symbol.name().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, textSize(word, captionFont()).width());
    return widest / 2 + COLUMN_GAP / 2;
}

// The half widths of a symbol's column left and right of its reference point.
double leftOf(const Symbol &symbol)
{
    return qMax(qMax(COLUMN_WIDTH / 2, captionHalf(symbol)), -symbol.bounds().left() + COLUMN_GAP / 2);
}

double rightOf(const Symbol &symbol)
{
    return qMax(qMax(COLUMN_WIDTH / 2, captionHalf(symbol)), symbol.bounds().right() + COLUMN_GAP / 2);
}

} // namespace

SymbolSheet::SymbolSheet(VePage *page, const QString &name)
    : m_Page(page)
    , m_Top(MARGIN)
{
    m_Page->setName(name);
}

void SymbolSheet::addSymbols(const QList<Symbol> &symbols, int perRow)
{
    for (int i = 0; i < symbols.size(); i += perRow)
        addRow(symbols.mid(i, perRow));
}

void SymbolSheet::addRow(const QList<Symbol> &symbols)
{
    double above = 0.0;
    double below = 0.0;
    for (const Symbol &symbol : symbols) {
        above = qMax(above, -symbol.bounds().top());
        below = qMax(below, symbol.bounds().bottom());
    }
    // The reference points of a row share one grid line.
    const double referenceY = gridUp(m_Top + above);
    double captionHeight = 0.0;
    double x = MARGIN;
    for (int i = 0; i < symbols.size(); ++i) {
        const Symbol &symbol = symbols.at(i);
        const double centreX = gridUp(x + leftOf(symbol));
        x = centreX + rightOf(symbol);
        VeItemGroup *group = symbol.place(m_Page, QPointF(centreX, referenceY), m_Z);
        if (!m_HasIcon) {
            group->m_Props.flags |= VeItemProps::PageIcon;
            m_HasIcon = true;
        }
        const double width = leftOf(symbol) + rightOf(symbol) - COLUMN_GAP;
        captionHeight = qMax(captionHeight, addCaption(symbol.name(), centreX, referenceY + below + CAPTION_GAP, width));
        addEnglishLines(symbol.name(), wrapped(symbol.name(), captionFont(), width).size(), symbol.englishName());
    }
    m_Top = referenceY + below + CAPTION_GAP + captionHeight + ROW_GAP;
    m_Page->updateItemsRect();
}

double SymbolSheet::addCaption(const QString &text, double centreX, double top, double width)
{
    const VeFont font = captionFont();
    // One text per line, each centred under the symbol.
    double y = top;
    const QStringList lines = wrapped(text, font, width);
    for (int i = 0; i < lines.size(); ++i) {
        QSizeF size;
        VeItemText *caption = VeItemText::fromPlainText(lines.at(i), font, nullptr, &size);
        caption->replaceStyle(nullptr, nullptr);
        caption->m_Props.name = VeLibraryTexts::captionKey(text, i);
        m_Page->insertItem(caption, nullptr, 0, m_Z, QPointF(centreX - size.width() / 2, y), true, false);
        m_Z += 1;
        y += size.height();
    }
    return y - top;
}

namespace {

// The words in `count` lines, cut where the longest line is shortest.
QStringList balancedLines(const QStringList &words, int count)
{
    const int n = words.size();
    const auto length = [&words](int from, int to) {
        int size = to - from - 1;
        for (int i = from; i < to; ++i)
            size += words.at(i).size();
        return size;
    };
    // best[k][i]: the longest line when the first i words fill k lines; cut[k][i] where the
    // last of them starts.
    const int none = std::numeric_limits<int>::max();
    QVector<QVector<int>> best(count + 1, QVector<int>(n + 1, none));
    QVector<QVector<int>> cut(count + 1, QVector<int>(n + 1, 0));
    best[0][0] = 0;
    for (int k = 1; k <= count; ++k) {
        for (int i = k; i <= n; ++i) {
            for (int j = k - 1; j < i; ++j) {
                if (best[k - 1][j] == none)
                    continue;
                const int longest = qMax(best[k - 1][j], length(j, i));
                if (longest < best[k][i]) {
                    best[k][i] = longest;
                    cut[k][i] = j;
                }
            }
        }
    }
    QStringList lines;
    for (int k = count, i = n; k > 0; i = cut[k][i], --k)
        lines.prepend(words.mid(cut[k][i], i - cut[k][i]).join(QLatin1Char(' ')));
    return lines;
}

} // namespace

// The English caption gets as many lines as the German one, so that it takes the same room
// under its symbol.
void SymbolSheet::addEnglishLines(const QString &name, int lineCount, const QString &english)
{
    const QStringList words = english.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lineCount == 0 || words.isEmpty())
        return;
    QStringList lines = balancedLines(words, qMin(lineCount, words.size()));
    while (lines.size() < lineCount)
        lines << QString();
    for (int i = 0; i < lineCount; ++i)
        m_EnglishLines.insert(VeLibraryTexts::captionKey(name, i), lines.at(i));
}

QHash<QString, QString> SymbolSheet::englishLines() const
{
    return m_EnglishLines;
}

void SymbolSheet::fitPaper()
{
    const QRectF used = m_Page->itemsRect().adjusted(0, 0, MARGIN, MARGIN);
    for (QPagedPaintDevice::PageSize size : {QPagedPaintDevice::A4, QPagedPaintDevice::A3, QPagedPaintDevice::A2}) {
        m_Page->setPaperSize(size, QSizeF());
        m_Page->setPaperOrientation(QPrinter::Portrait);
        if (used.right() <= m_Page->m_Props.paperWidth && used.bottom() <= m_Page->m_Props.paperHeight)
            return;
    }
}
