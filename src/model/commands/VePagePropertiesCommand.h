#ifndef VEPAGEPROPERTIESCOMMAND_H
#define VEPAGEPROPERTIESCOMMAND_H

#include "model/VeCrossingProps.h"
#include "model/VeFrameProps.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePaperProps.h"
#include "model/commands/VeObjectPropertiesCommand.h"

#include <QString>

class VePage;

// Exchanges what the page properties dialog edits: the page's name, description, paper and
// frame, and the header and footer of the page's document.
class VePagePropertiesCommand : public VeObjectPropertiesCommand
{
public:
    explicit VePagePropertiesCommand(const VePage *page);

    int id() const override { return CmdPageProperties; }
    bool changed() const override;
    VeObject *swap() override;
    // Names the part that changed when only the frame, the header or the footer did.
    void updateText() override;

private:
    QString m_Description;
    VePaperProps m_Paper;
    VeFrameProps m_Frame;
    VeCrossingProps m_Crossing;
    VeHeaderFooterProps m_Header;
    VeHeaderFooterProps m_Footer;
};

#endif
