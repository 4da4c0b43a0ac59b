/*
 * Works as the creation command with m_Delete set, sharing its stored record.
 */
#include "model/commands/VePageDeleteCommand.h"

#include <QCoreApplication>

VePageDeleteCommand::VePageDeleteCommand(const VePage *page)
    : VePageCreateCommand(QCoreApplication::translate("VePage", "Seite löschen"), page)
{
    m_Delete = true;
}
