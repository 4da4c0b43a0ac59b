// What the start found the program cannot keep, told to the user once.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsFileCheck.h"
#include "widgets/TaWidgets.h"

#include <QCoreApplication>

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
