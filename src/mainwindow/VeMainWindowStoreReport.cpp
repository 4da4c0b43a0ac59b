// What the start found it cannot keep or open, told to the user once.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsFileCheck.h"
#include "core/VeRegularFile.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>
#include <QFileInfo>

void VeMainWindow::reportStoreProblem()
{
    const QString problem = VeSettingsFileCheck::storeProblem();
    if (problem.isEmpty())
        return;
    Ta::Widgets::messageBox(this, QCoreApplication::applicationName(), QMessageBox::Warning,
                            tr("<p>Die Einstellungen können nicht gespeichert werden.</p><p>%1</p><p>Was Sie in "
                               "dieser Sitzung einstellen, gilt nur bis zum Beenden des Programms.</p>")
                                .arg(problem.toHtmlEscaped()),
                            QMessageBox::Ok, QMessageBox::Ok);
}

void VeMainWindow::reportUnopenableStartFile(const QString &path)
{
    if (QFileInfo(path).isFile())
        return;
    QString reason = VeRegularFile::refusal(path, VeRegularFile::drawingBound);
    // The command line is read in the system's encoding; bytes that are not in it cannot name
    // the file. A name that is merely not there starts a new drawing, as it always did.
    if (reason.isEmpty() && path.contains(QChar::ReplacementCharacter))
        reason = tr("Der Name ist nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben.");
    if (reason.isEmpty())
        return;
    Ta::Widgets::messageBox(this, QCoreApplication::applicationName(), QMessageBox::Warning,
                            tr("<p>Die Datei<br/><b>%1</b><br/>aus der Befehlszeile kann nicht geöffnet werden: %2</p>"
                               "<p>Es wird eine neue Zeichnung angelegt.</p>")
                                .arg(path.toHtmlEscaped(), reason.toHtmlEscaped()),
                            QMessageBox::Ok, QMessageBox::Ok);
}
