#ifndef VEFILEICONPROVIDER_H
#define VEFILEICONPROVIDER_H

#include <QFileIconProvider>
#include <QIcon>
#include <QString>

// The program's icons in its file dialog: drawing files of both formats and the library,
// demo and template folders; the toolkit's icons for everything else.
//
// The file system model asks for icons from its own thread, where no pixmap may be made, so
// the icons and the folders they stand for are taken once, when the provider is made.
class VeFileIconProvider : public QFileIconProvider
{
public:
    VeFileIconProvider();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;

private:
    QIcon m_DrawingIcon;
    QIcon m_OldDrawingIcon;
    QIcon m_LibraryIcon;
    QIcon m_DemoIcon;
    QIcon m_TemplateIcon;
    QString m_LibraryDir;
    QString m_DemoDir;
    QString m_TemplateDir;
};

#endif
