#include "SymbolSheet.h"

#include "Symbol.h"

#include "core/VeFont.h"
#include "items/VeItemGroup.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VePage.h"

#include <QtMath>

namespace {

// Scene units: 2.5 mm grid, 30 mm columns, a 10 mm margin on the page.
constexpr double GRID = 10.0;
constexpr double COLUMN_WIDTH = 120.0;
constexpr double MARGIN = 40.0;
constexpr double CAPTION_GAP = 10.0;
constexpr double ROW_GAP = 30.0;
constexpr double CAPTION_SIZE = 11.0;

double gridUp(double value)
{
    return qCeil(value / GRID - 1e-9) * GRID;
}

} // namespace

SymbolSheet::SymbolSheet(VePage *page, const QString &name)
    : m_Page(page)
    , m_Top(MARGIN)
{
    m_Page->setName(name);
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
    for (int i = 0; i < symbols.size(); ++i) {
        const double centreX = MARGIN + COLUMN_WIDTH * (i + 0.5);
        VeItemGroup *group = symbols.at(i).place(m_Page, QPointF(centreX, referenceY), m_Z);
        if (!m_HasIcon) {
            group->m_Props.flags |= VeItemProps::PageIcon;
            m_HasIcon = true;
        }
        captionHeight = qMax(captionHeight, addCaption(symbols.at(i).caption(), centreX,
                                                       referenceY + below + CAPTION_GAP));
    }
    m_Top = referenceY + below + CAPTION_GAP + captionHeight + ROW_GAP;
    m_Page->updateItemsRect();
}

double SymbolSheet::addCaption(const QString &text, double centreX, double top)
{
    VeFont font;
    font.setPixelSize(CAPTION_SIZE);
    // One text per line, each centred under the symbol.
    double y = top;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QSizeF size;
        VeItemText *caption = VeItemText::fromPlainText(line, font, nullptr, &size);
        caption->replaceStyle(nullptr, nullptr);
        m_Page->insertItem(caption, nullptr, 0, m_Z, QPointF(centreX - size.width() / 2, y), true, false);
        m_Z += 1;
        y += size.height();
    }
    return y - top;
}
