#ifndef VEMAINWINDOWACTIONENTRY_H
#define VEMAINWINDOWACTIONENTRY_H

#include "mainwindow/VeMainWindow.h"

class VeViewEdit;

// An action given by its table entry; texts are translated when it is made, and a null
// slot leaves it for a command of the window to connect. A toggle of the window gets its
// new checked state.
struct VeMainWindow::ActionEntry {
    VeAction *VeMainWindow::*member;
    const char *text;
    const char *icon;
    const char *iconText;
    const char *toolTip;
    const char *statusTip;
    void (VeViewEdit::*slot)();
    bool checkable = false;
    void (VeMainWindow::*toggle)(bool) = nullptr;
};

#endif
