/*
 * Lowers the effective group and then the user to 65534, and returns in reverse order, since
 * changing the group needs root.
 */
#include "OrdinaryUser.h"

#include <QtGlobal>

#include <unistd.h>

AsOrdinaryUser::AsOrdinaryUser()
{
    if (geteuid() != 0)
        return;
    m_Group = setegid(65534) == 0;
    m_User = m_Group && seteuid(65534) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if ((m_User && seteuid(0) != 0) || (m_Group && setegid(0) != 0))
        qFatal("could not return to root");
}
