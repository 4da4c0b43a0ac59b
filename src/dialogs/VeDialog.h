#ifndef VEDIALOG_H
#define VEDIALOG_H

#include <QDialog>

class QShowEvent;

// Base of the program's own modal dialogs: one window decoration for all of them (title bar
// with a close button, no context help) and a step that fits the dialog to its layout.
class VeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeDialog(QWidget *parent = nullptr);

    // Shrinks the dialog to the smallest size its layout accepts and keeps it from getting
    // smaller than that (plus a little width); it may still grow. When it is shown, it grows
    // again to whatever its content has come to ask for since.
    void setAcceptableSize();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The least size for a layout that asks for this one: a few pixels of slack keep the last
    // column from touching the frame.
    static QSize leastSize(const QSize &layoutSize);

    bool m_FitsLayout = false;
};

#endif
