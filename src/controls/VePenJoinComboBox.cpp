/*
 * Offers three corner styles as icon rows and converts between row numbers and
 * VePen::PenJoinStyle. Each row keeps its style as item data. Both the current value and the
 * activated signal are read back through penJoin, so they agree on what a row means.
 */
#include "controls/VePenJoinComboBox.h"

VePenJoinComboBox::VePenJoinComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(COMBO_HEIGHT - 6, COMBO_HEIGHT - 6), tr("Schräg"), true, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VePenJoinComboBox::emitActivatedPenJoin);
    addPenJoin(VePen::BevelJoin, tr("Schräg"));
    addPenJoin(VePen::MiterJoin, tr("Spitz"));
    addPenJoin(VePen::RoundJoin, tr("Rund"));
}

void VePenJoinComboBox::addPenJoin(VePen::PenJoinStyle penJoin, const QString &text)
{
    insertPenJoin(count(), penJoin, text);
}

void VePenJoinComboBox::insertPenJoin(int index, VePen::PenJoinStyle penJoin, const QString &text)
{
    // Round is the starting value, so a style that is neither miter nor bevel, JoinUndef included,
    // also gets the joinRound icon.
    QString icon = QStringLiteral("joinRound");
    if (penJoin == VePen::MiterJoin)
        icon = QStringLiteral("joinMiter");
    else if (penJoin == VePen::BevelJoin)
        icon = QStringLiteral("joinBevel");
    insertIconItem(index, icon, text, penJoin);
}

VePen::PenJoinStyle VePenJoinComboBox::penJoin(int index) const
{
    return static_cast<VePen::PenJoinStyle>(dataAt(this, index, VePen::JoinUndef));
}

VePen::PenJoinStyle VePenJoinComboBox::currentPenJoin() const
{
    return penJoin(currentIndex());
}

void VePenJoinComboBox::setCurrentPenJoin(VePen::PenJoinStyle penJoin)
{
    setData(this, penJoin);
}

void VePenJoinComboBox::emitActivatedPenJoin(int index)
{
    emit activatedPenJoin(penJoin(index));
}
