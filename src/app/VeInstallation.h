#ifndef VEINSTALLATION_H
#define VEINSTALLATION_H

#include <QString>
#include <QVariant>

// Values that belong to an installation rather than to the code: they are read from the small
// ini file shipped beside the executable ("ve-lin-install.ini"), or from the file named by the
// environment variable VELIN_INSTALL_SETTINGS. A missing file or key gives the default.
// The file is only ever read, never written.
namespace Ve {

// Name of the installation settings file that is read (it need not exist).
QString installationSettingsFile();

QVariant installationValue(const QString &key, const QVariant &defaultValue);

// "Deployment/Mode": 0 stand-alone editor, 1 Mirvoscan worksheet editor; default 0.
int installedDeploymentMode();
// "Deployment/OrganizationDomain": the maker's domain given to the application object.
QString organizationDomain();
// "Logger/Password": default password of the log scrambling, default "w7q2m".
QString logPassword();
// The byte that scrambles the head of a protected drawing's compressed block. Files written
// with another value cannot be read back, so an installation changes it only as a whole.
inline constexpr int CONTAINER_SCRAMBLE_BYTE = 0xA5;
// "Document/ScrambleByte": that byte, 0 to 255, default CONTAINER_SCRAMBLE_BYTE.
int containerScrambleByte();
// "Update/CheckUrl": https address template of the update check with the placeholders
// %1 architecture, %2 operating system and %3 major version in its query.
QString updateCheckUrl();
// "Update/OperatingSystem": operating system word of the update query, default "linux".
QString updateOperatingSystem();
// "Update/Architecture": architecture word of the update query, default "x64".
QString updateArchitecture();
// "Help/ViewerFolder": where the toolkit's help browser is installed, tried after the
// application folder; default the toolkit's own program folder (Debian: /usr/lib/qt5/bin).
QString helpViewerFolder();

}

#endif
