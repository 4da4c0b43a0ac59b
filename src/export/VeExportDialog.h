#ifndef VEEXPORTDIALOG_H
#define VEEXPORTDIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeExportDialog.h"

#include <QColor>
#include <QSize>
#include <QString>

// Where and how a drawing is exported: folder, name, format and the options of that format.
// Accepting keeps the choices in the Ve export settings for the next export; the getters hand
// them to the export command.
class VeExportDialog : public VeDialog, private Ui::VeExportDialog
{
    Q_OBJECT

public:
    // pageSize: the first page in scene units.
    // An unnamed drawing is proposed the folder the window would save it in, when that exists.
    VeExportDialog(QWidget *parent, const QString &fileName, QSize pageSize, const QString &unnamedDir = QString());

    QString fileName() const;
    QString format() const;
    double bmpDpi() const;
    QColor bmpBackground() const;
    double pdfDpi() const;
    bool dxfWhiteOrBlack() const;

    // Stores the resolution, clamped, and shows it in the resolution box (whose signal follows).
    void setBmpDpi(double dpi);
    bool setFormat(const QString &format);
    QSize pageSize() const;

public slots:
    void accept() override;
    void chooseDirectory();
    void updateOptions();
    void updateBmpScale();
    void updateBmpDpi();
    void updateBmpWidth();
    void updateBmpHeight();

private:
    void blockBmp(bool block);
    void calcBmpScale();
    void calcBmpWidth();
    void calcBmpHeight();
    QString directory() const;

    QSize m_PageSize;
    double m_BmpDpi = 101.6;
};

#endif
