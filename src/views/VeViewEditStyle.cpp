/*
 * Derives the current pen, brush and font from the selection and proposes the style tab that suits
 * them. updateStyle() collects the values with a flag for each, and adopt() moves them into the
 * m_Cur members and tells whether to signal. proposeStyleTab() reads those members, so it may run
 * only after all three are adopted. While m_LockCount is above zero nothing is derived.
 */
#include "views/VeViewEdit.h"

#include "core/VeColors.h"
#include "items/VeItem.h"

namespace {

// Starting values of a derived style; they only matter when the selection yields nothing.
VePen neutralPen()
{
    return VePen(VePen::NoLine, Ve::PIXEL_MM * 0.25, Qt::black, Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                 VePen::RoundJoin, VePen::AntialiasingAlways);
}

VeBrush neutralBrush()
{
    return VeBrush(QColor(0, 0, 1));
}

VeFont neutralFont()
{
    // The pixel size matches 10 points at 96 dots per inch: 10 * 96 / 72 = 13.33.
    return VeFont(QString(), 10.0f * 96.0f / 72.0f, 10.0f, Qt::black, Ve::COLOR_TRANSPARENT, 0, 0, 0, 0, 0,
                  Qt::AlignLeft, Qt::AlignVCenter, QTextCharFormat::AlignNormal, 0);
}

// Takes a derived value over when it or its flag differs; true when the signal is due.
template <typename T>
bool adopt(T &current, bool &currentFlag, const T &derived, bool derivedFlag)
{
    if (derived == current && derivedFlag == currentFlag)
        return false;
    // Without the attribute only the flag changes. The last usable value stays and is offered
    // again once nothing is selected.
    if (derivedFlag)
        current = derived;
    currentFlag = derivedFlag;
    return true;
}

} // namespace

void VeViewEdit::updateStyle(bool switchTab)
{
    if (m_LockCount > 0)
        return;
    VePen pen = neutralPen();
    VeBrush brush = neutralBrush();
    VeFont font = neutralFont();
    bool hasPen = false;
    bool hasBrush = false;
    bool hasFont = false;

    // With no selection the current values carry on. Whatever validate() changes in the copies is
    // signalled through adopt() like any other difference.
    if (m_Selection.isEmpty()) {
        pen = m_CurPen;
        pen.validate();
        brush = m_CurBrush;
        brush.validate();
        font = m_CurFont;
        font.validate();
        hasPen = hasBrush = hasFont = true;
    } else if (m_Selection.size() == 1) {
        const VeItem *item = m_Selection.first();
        // A single item counts if it can have the attribute at all; among several, only those
        // count that have it now.
        hasPen = item->canHavePen();
        if (hasPen)
            pen = item->pen();
        hasBrush = item->canHaveBrush();
        if (hasBrush)
            brush = item->brush();
        hasFont = item->canHaveFont();
        if (hasFont)
            font = item->font();
    } else {
        for (const VeItem *item : qAsConst(m_Selection)) {
            if (item->hasPen()) {
                // The first item with a pen replaces the neutral one, so that combine() never
                // mixes the starting values in.
                if (hasPen)
                    pen.combine(item->pen());
                else
                    pen = item->pen();
                hasPen = true;
            }
            if (item->hasBrush()) {
                if (hasBrush)
                    brush.combine(item->brush());
                else
                    brush = item->brush();
                hasBrush = true;
            }
            if (item->hasFont()) {
                if (hasFont)
                    font.combine(item->font());
                else
                    font = item->font();
                hasFont = true;
            }
        }
    }

    if (adopt(m_CurPen, m_CurHasPen, pen, hasPen))
        emit penChanged();
    if (adopt(m_CurBrush, m_CurHasBrush, brush, hasBrush))
        emit brushChanged();
    if (adopt(m_CurFont, m_CurHasFont, font, hasFont))
        emit fontChanged();

    if (switchTab && m_Page && m_Editable && !m_Selection.isEmpty()) {
        // Only a proposal goes out; m_StyleState is not touched here.
        const int proposal = proposeStyleTab();
        if (proposal >= 0 && proposal != m_StyleState)
            emit styleChanged(static_cast<Ve::StyleState>(proposal));
    }
}

// Gives -1 to keep the tab, which happens as long as its own attribute is in use. Otherwise the
// tab the user last chose takes precedence: on the pen tab without a drawn pen, with a drawn brush
// and the user's choice on font, the font tab wins if there is a font, else the brush tab.
int VeViewEdit::proposeStyleTab() const
{
    const bool drawnPen = m_CurHasPen && m_CurPen.style() != VePen::NoLine;
    const bool drawnBrush = m_CurHasBrush && m_CurBrush.style() != VeBrush::NoBrush;
    const int user = m_UserStyleState;
    switch (m_StyleState) {
    case Ve::StyleFont:
        if (m_CurHasFont)
            return -1;
        if (drawnPen && user != Ve::StyleBrush)
            return Ve::StylePen;
        // A brush need not be drawn here: NoBrush is enough to open its tab.
        if (m_CurHasBrush)
            return Ve::StyleBrush;
        return drawnPen ? Ve::StylePen : -1;
    case Ve::StyleBrush:
        if (drawnBrush)
            return -1;
        if (drawnPen && user != Ve::StyleFont)
            return Ve::StylePen;
        if (m_CurHasFont)
            return Ve::StyleFont;
        return drawnPen ? Ve::StylePen : -1;
    case Ve::StylePen:
        if (drawnPen)
            return -1;
        if (drawnBrush && user != Ve::StyleFont)
            return Ve::StyleBrush;
        if (m_CurHasFont)
            return Ve::StyleFont;
        return drawnBrush ? Ve::StyleBrush : -1;
    default:
        return -1;
    }
}
