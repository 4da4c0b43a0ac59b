#ifndef VEDIALOG_H
#define VEDIALOG_H

#include <QDialog>

// Base of the program's own modal dialogs: one window decoration for all of them (title bar
// with a close button, no context help) and a step that fits the dialog to its layout.
class VeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeDialog(QWidget *parent = nullptr);

    // Shrinks the dialog to the smallest size its layout accepts and keeps it from getting
    // smaller than that (plus a little width); it may still grow.
    void setAcceptableSize();
};

#endif
