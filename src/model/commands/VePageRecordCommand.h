#ifndef VEPAGERECORDCOMMAND_H
#define VEPAGERECORDCOMMAND_H

#include "model/VePage.h"
#include "model/commands/VeObjectPropertiesCommand.h"

#include <QString>

// Exchanges one field of a page's property record with the copy taken before the change.
// The unit, grid and snap commands differ only in the field and their merge id.
template <typename T, T VePageProps::*Field, VeCommand::CmdId Id>
class VePageRecordCommand : public VeObjectPropertiesCommand
{
public:
    VePageRecordCommand(const QString &text, const VePage *page)
        : VeObjectPropertiesCommand(page, Id)
        , m_Stored(page ? page->m_Props.*Field : VePageProps().*Field)
    {
        if (!parentMacro())
            setText(text);
    }

    int id() const override { return Id; }

    bool changed() const override
    {
        const VePage *page = qobject_cast<VePage *>(fromObjectId());
        return page && page->m_Props.*Field != m_Stored;
    }

    VeObject *swap() override
    {
        VeObject *object = VeObjectPropertiesCommand::swap();
        if (VePage *page = qobject_cast<VePage *>(object)) {
            page->m_Props.*Field = swapProp(m_Stored, page->m_Props.*Field);
            page->initProperties();
        }
        return object;
    }

private:
    T m_Stored;
};

#endif
