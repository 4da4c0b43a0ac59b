#ifndef VEHELPWINDOW_H
#define VEHELPWINDOW_H

#include "dialogs/VeDialog.h"
#include "ui_VeHelpWindow.h"

#include <QUrl>

// The user guide in the program's own window, for where the toolkit's help viewer or the help
// collection is missing: the guide's HTML pages with their pictures, links followed inside,
// back, forward and the contents page. It stays open beside the main window.
class VeHelpWindow : public VeDialog, private Ui::VeHelpWindow
{
    Q_OBJECT

public:
    // The folder holds the pages of one language; home is the contents page's file name.
    VeHelpWindow(QWidget *parent, const QString &folder, const QString &home);

    // False when the page is not there: the window then shows what it showed before.
    bool showPage(const QString &page);
    QUrl source() const;

private:
    QString m_Folder;
    QString m_Home;
};

#endif
