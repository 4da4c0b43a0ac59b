/*
 * Takes the program from its identity to the end of the event loop. Control runs straight through
 * run(), where the order matters: readers, deployment mode and log come first, then settings,
 * command line and language, then the translation, and the window last. An exception kept by the
 * application object turns the result into -1 and leads through crashMessage() to a message box.
 */
#include "mainwindow/VeProgram.h"

#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeInstallation.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "exchange/dxf/VeDxfStreamReader.h"
#include "exchange/kds/KdsStreamReader.h"
#include "logger/FileLogger.h"
#include "mainwindow/VeMainWindow.h"
#include "widgets/TaWidgets.h"

#include <QDebug>
#include <QTimer>
#include <QTranslator>

#include <stdexcept>

const char *const VeProgram::FORCE_EXCEPTION_VARIABLE = "VELIN_FORCE_EXCEPTION";

void VeProgram::setIdentity(VeApplication &app)
{
    // run() sets the identity before anything else, so later questions to QCoreApplication, such
    // as the name in crashMessage(), get these values.
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELIN_VERSION));
    app.setApplicationVersionHint(QString());
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo Brek"));
    QCoreApplication::setOrganizationDomain(Ve::organizationDomain());
}

QString VeProgram::crashMessage(VeMainWindow *window)
{
    const QString application = QCoreApplication::applicationName();
    QString text = QObject::tr("<p><b>Entschuldigung, das hätte nicht passieren dürfen!</b></p></br></br>"
                               "<p>%1 hat ein Problem festgestellt und muss beendet werden.</p>")
                       .arg(application);
    // Without a window there is no drawing to save, and the text stays the bare apology.
    if (window) {
        window->saveBackup(false);
        if (window->hasBackup())
            text += QObject::tr("</p>Das aktuelle Dokument wird beim nächsten Start von %1 wiederhergestellt.</p>")
                        .arg(application);
    }
    return text;
}

void VeProgram::readStore()
{
    VeSettings::checkStoreFiles();
    VeSettings settings;
    Ve::initLanguage(settings);
}

int VeProgram::run(VeApplication &app)
{
    setIdentity(app);
    // The document reads the older format and DXF through the readers of the exchange layer.
    KdsStreamReader::registerReader();
    VeDxfStreamReader::registerReader();
    // Fixed by the installation before the settings store or the installation folder is used.
    Ve::deploymentMode = Ve::installedDeploymentMode();
    Ve::disableUiEffects();
    QCoreApplication::addLibraryPath(Ve::pluginsDir());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::flush();
    QT_WARNING_POP

    FileLogger::instance();
    // Type and password are set before the handler is installed, so the first message sent through
    // it meets a configured logger.
    FileLogger::setCryptType(CryptService::XorCrypt);
    FileLogger::setPassword(Ve::logPassword());
    const QtMessageHandler previousHandler = qInstallMessageHandler(FileLogger::messageHandler);

    move_settings();
    readStore();
    // arguments() decodes from the local 8-bit encoding, after the toolkit took its options.
    app.setFileName(Ve::readCommandLine(QCoreApplication::arguments().mid(1)));
    // Needs the stored language and the command line to have been read, and must precede loading
    // the translation and building the window's texts.
    Ve::settleLanguage();
    qDebug() << "translations" << Ve::translationsDir() << "language" << Ve::language;

    // Qt does not own an installed translator. As a local of run() this one lasts through the
    // event loop and the crash message, which is translated too.
    QTranslator translator;
    Ve::loadTranslation(translator, Ve::translationsDir());
    QCoreApplication::installTranslator(&translator);

    // Never deleted: the window lives until the process ends.
    auto *window = new VeMainWindow;
    window->show();
    window->activateWindow();
    // Being set is enough, even with an empty value. The zero timer delays the throw until events
    // are processed, so it takes the path of an exception from an ordinary event handler.
    if (qEnvironmentVariableIsSet(FORCE_EXCEPTION_VARIABLE))
        QTimer::singleShot(0, window, [] { throw std::runtime_error("forced exception"); });

    // An exception in the construction's own event processing has already been kept.
    int result = app.hasException() ? -1 : app.exec();
    if (app.hasException()) {
        qCritical() << "exception left the event loop:" << app.exceptionText();
        // Built before the box opens: the recovery copy is attempted first and does not wait for
        // the user to close the message.
        const QString text = crashMessage(window);
        app.releaseWaitCursor(true);
        Ta::Widgets::critical(nullptr, text);
        result = -1;
    }

    // The handler goes before the logger it belongs to, so no message is routed to FileLogger
    // after its instance is deleted.
    qInstallMessageHandler(previousHandler);
    delete FileLogger::instance();
    return result;
}
