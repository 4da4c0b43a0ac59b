#include "SymbolSheet.h"

#include "Symbol.h"

#include "core/VeFont.h"
#include "core/VeUnits.h"
#include "items/VeItemGroup.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VePage.h"

#include <QtMath>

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
    }
    m_Top = referenceY + below + CAPTION_GAP + captionHeight + ROW_GAP;
    m_Page->updateItemsRect();
}

double SymbolSheet::addCaption(const QString &text, double centreX, double top, double width)
{
    const VeFont font = captionFont();
    // One text per line, each centred under the symbol.
    double y = top;
    for (const QString &line : wrapped(text, font, width)) {
        QSizeF size;
        VeItemText *caption = VeItemText::fromPlainText(line, font, nullptr, &size);
        caption->replaceStyle(nullptr, nullptr);
        m_Page->insertItem(caption, nullptr, 0, m_Z, QPointF(centreX - size.width() / 2, y), true, false);
        m_Z += 1;
        y += size.height();
    }
    return y - top;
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
