#ifndef PATHINFORMATIONDIALOG_H
#define PATHINFORMATIONDIALOG_H

#include <QDialog>

#include <memory>

class OsInformationInterface;
class Ui_PathInformationDialog;

// Hidden diagnostics window: program, system and folder information as read-only rich text,
// fixed when the window is built.
class PathInformationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PathInformationDialog(QWidget *parent = nullptr);
    ~PathInformationDialog() override;

    QString collectPaths();

private:
    std::unique_ptr<Ui_PathInformationDialog> ui;
    std::unique_ptr<OsInformationInterface> m_OsInformation;
};

#endif
