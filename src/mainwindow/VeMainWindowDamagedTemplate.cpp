// The default template that did not load: told once, then passed over until it changes.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettings.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

const QString damagedTemplateKey = QStringLiteral("Options/Directories/DamagedTemplate");

// The template as it stands: its path, size and time.
QStringList templateStamp(const QString &path)
{
    const QFileInfo info(path);
    return {info.absoluteFilePath(), QString::number(info.size()),
            QString::number(info.lastModified().toMSecsSinceEpoch())};
}

} // namespace

bool VeMainWindow::isDamagedTemplate(const QString &path) const
{
    return !m_DamagedTemplate.isEmpty() && m_DamagedTemplate == templateStamp(path);
}

void VeMainWindow::rememberDamagedTemplate(const QString &path)
{
    m_DamagedTemplate = templateStamp(path);
}

void VeMainWindow::readDamagedTemplate(const VeSettings &settings)
{
    const QStringList stamp = settings.value(damagedTemplateKey).toStringList();
    m_DamagedTemplate = stamp.size() == 3 ? stamp : QStringList();
}

void VeMainWindow::writeDamagedTemplate(VeSettings &settings) const
{
    if (m_DamagedTemplate.isEmpty())
        settings.remove(damagedTemplateKey);
    else
        settings.setValue(damagedTemplateKey, m_DamagedTemplate);
}
