/*
 * Shows the snap settings of one page as check boxes and writes them back when accepted. setPage()
 * reads the page's snap bits into the form, and accept() turns the boxes into bits again. Both go
 * through snapCheck(), so box i stands for bit 1 << i in either direction.
 */
#include "dialogs/VeSnapToDialog.h"

#include "app/VeContextHelp.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

namespace {

// The check boxes in the order of their snap bits, nodes first.
QCheckBox *snapCheck(Ui::VeSnapToDialog &form, int index)
{
    // The position is the bit number: index 3 is snapToCenterCheck and stands for 1 << 3 = 8. An
    // index outside 0 to 7 would read past the array.
    QCheckBox *const checks[] = {form.snapToNodeCheck,         form.snapToIntersectionCheck,
                                 form.snapToPathCheck,         form.snapToCenterCheck,
                                 form.snapToBoundingNodeCheck, form.snapToBoundingRectCheck,
                                 form.snapToGuideLineCheck,    form.snapToGridCheck};
    return checks[index];
}

constexpr int SNAP_KINDS = 8;

} // namespace

VeSnapToDialog::VeSnapToDialog(QWidget *parent, VePage *page)
    : VeDialog(parent)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("tools.html#snap"));
    setAcceptableSize();
    setPage(page);
}

void VeSnapToDialog::setPage(VePage *page)
{
    m_Page = page;
    // Without a page the form stays as it is, and accept() then writes nothing.
    if (!m_Page)
        return;
    const VeSnapProps &snap = m_Page->m_Props.snap;
    snapGroupBox->setChecked(snap.snapEnabled);
    for (int i = 0; i < SNAP_KINDS; ++i)
        snapCheck(*this, i)->setChecked(snap.snapPoints & (1 << i));
    // This bit means off, so the box shows its inverse; accept() inverts it again.
    snapToConnectorCheck->setChecked(!(snap.snapPoints & Ve::SnapConnectorsOff));
    const VeDocument *document = m_Page->document();
    infoGroup->setVisible(document && document->count() > 1);
    setAcceptableSize();
}

void VeSnapToDialog::accept()
{
    if (m_Page) {
        m_Page->m_Props.snap.snapEnabled = snapGroupBox->isChecked();
        for (int i = 0; i < SNAP_KINDS; ++i)
            m_Page->setSnapPoint(static_cast<Ve::SnapPoint>(1 << i), snapCheck(*this, i)->isChecked());
        m_Page->setSnapPoint(Ve::SnapConnectorsOff, !snapToConnectorCheck->isChecked());
    }
    VeDialog::accept();
}
