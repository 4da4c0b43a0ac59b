#include "app/VeApplication.h"
#include "app/VeInstallation.h"
#include "app/VeSettingsVariables.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "exchange/kds/KdsStreamReader.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    VeApplication app(argc, argv);
    // Fixed by the installation before the settings store or the installation folder is used.
    Ve::deploymentMode = Ve::installedDeploymentMode();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELIN_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    QCoreApplication::setOrganizationDomain(Ve::organizationDomain());
    KdsStreamReader::registerReader();
    VeDxfStreamReader::registerReader();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VE-LIN"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
