/*
 * Keeps copies of the page's properties and of its document's header and footer, and trades them
 * with the live ones on undo and redo. The copies are taken before the edit, so changed() and
 * updateText() learn what was edited by comparing the live objects with them.
 */
#include "model/commands/VePagePropertiesCommand.h"

#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QCoreApplication>

namespace {

// Refers to the paper part inside the page's record, so an assignment through it replaces those
// fields and leaves description, frame and crossing alone.
VePaperProps &paperOf(VePage *page)
{
    return page->m_Props;
}

} // namespace

VePagePropertiesCommand::VePagePropertiesCommand(const VePage *page)
    : VeObjectPropertiesCommand(page, CmdPageProperties)
    , m_Footer(true)
{
    if (page) {
        m_Description = page->m_Props.description;
        m_Paper = page->m_Props;
        m_Frame = page->m_Props.frame;
        m_Crossing = page->m_Props.crossing;
        if (const VeDocument *doc = page->document()) {
            m_Header = doc->m_Header;
            m_Footer = doc->m_Footer;
        }
    }
    if (!parentMacro())
        setText(QCoreApplication::translate("VePage", "Seiteneigenschaften ändern"));
}

bool VePagePropertiesCommand::changed() const
{
    const VePage *page = qobject_cast<VePage *>(fromObjectId());
    if (!page)
        return false;
    const VeDocument *doc = page->document();
    return page->name() != m_Name || page->m_Props.description != m_Description
        || static_cast<const VePaperProps &>(page->m_Props) != m_Paper || page->m_Props.frame != m_Frame
        || page->m_Props.crossing != m_Crossing || (doc && (doc->m_Header != m_Header || doc->m_Footer != m_Footer));
}

VeObject *VePagePropertiesCommand::swap()
{
    VeObject *object = VeObjectPropertiesCommand::swap();
    VePage *page = qobject_cast<VePage *>(object);
    if (!page)
        return object;
    page->m_Props.description = swapProp(m_Description, page->m_Props.description);
    paperOf(page) = swapProp(m_Paper, paperOf(page));
    page->m_Props.frame = swapProp(m_Frame, page->m_Props.frame);
    const bool crossings = page->m_Props.crossing != m_Crossing;
    page->m_Props.crossing = swapProp(m_Crossing, page->m_Props.crossing);
    // Called once the page holds its new crossing record, and only if the two records differ, so
    // that a mere rename does not trigger it.
    if (crossings)
        page->crossingsChanged();
    if (VeDocument *doc = page->document()) {
        doc->m_Header = swapProp(m_Header, doc->m_Header);
        doc->m_Footer = swapProp(m_Footer, doc->m_Footer);
    }
    // Comes after the exchanges, so the page initializes itself from the complete record.
    page->initProperties();
    return object;
}

void VePagePropertiesCommand::updateText()
{
    const VePage *page = qobject_cast<VePage *>(fromObjectId());
    if (!page)
        return;
    // A change of name, description or paper keeps the general text from the constructor.
    if (page->name() != m_Name || page->m_Props.description != m_Description
        || static_cast<const VePaperProps &>(page->m_Props) != m_Paper)
        return;
    const VeDocument *doc = page->document();
    const bool frame = page->m_Props.frame != m_Frame;
    const bool header = doc && doc->m_Header != m_Header;
    const bool footer = doc && doc->m_Footer != m_Footer;
    // Header and footer changed together have a text of their own. Frame and header together match
    // no case, so the pointer stays null and the general text remains.
    const char *text = nullptr;
    if (frame && !header && !footer)
        text = QT_TRANSLATE_NOOP("VePage", "Seitenrahmen ändern");
    else if (header && !footer && !frame)
        text = QT_TRANSLATE_NOOP("VePage", "Kopfzeile ändern");
    else if (footer && !header && !frame)
        text = QT_TRANSLATE_NOOP("VePage", "Fußzeile ändern");
    else if (header && footer && !frame)
        text = QT_TRANSLATE_NOOP("VePage", "Kopf/Fußzeile ändern");
    if (text)
        setText(QCoreApplication::translate("VePage", text));
}
