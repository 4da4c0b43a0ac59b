/*
 * Copies the icon and text of the current state onto the button whenever setOn runs. The setters
 * only store them, so setOn has to follow for a new icon or text to show.
 */
#include "controls/VeOnOffToolButton.h"

VeOnOffToolButton::VeOnOffToolButton(QWidget *parent) : QToolButton(parent)
{
    // Qt calls slots in connection order, so this one runs before those of the owner.
    connect(this, &QToolButton::clicked, this, &VeOnOffToolButton::toggleOnOff);
}

void VeOnOffToolButton::setOnText(const QString &text)
{
    m_OnText = text;
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void VeOnOffToolButton::setOffText(const QString &text)
{
    m_OffText = text;
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void VeOnOffToolButton::setOn(bool on)
{
    m_On = on;
    showState();
}

void VeOnOffToolButton::toggleOnOff()
{
    setOn(!m_On);
}

void VeOnOffToolButton::showState()
{
    setIcon(m_On ? m_OnIcon : m_OffIcon);
    setText(m_On ? m_OnText : m_OffText);
}
