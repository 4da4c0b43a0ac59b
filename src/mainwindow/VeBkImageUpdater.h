#ifndef VEBKIMAGEUPDATER_H
#define VEBKIMAGEUPDATER_H

#include <QObject>
#include <QPointer>

class VeViewEdit;

// Receiver of the background image dialog: stores what it reports as the program's
// background image values and repaints the edit view with them.
class VeBkImageUpdater : public QObject
{
    Q_OBJECT

public:
    VeBkImageUpdater(VeViewEdit *view, QObject *parent);

public slots:
    void viewUpdateBkImage(bool visible, int opacity);

private:
    QPointer<VeViewEdit> m_View;
};

#endif
