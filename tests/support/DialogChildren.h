#ifndef DIALOGCHILDREN_H
#define DIALOGCHILDREN_H

#include <QWidget>

// The dialog's child of that type and object name; a test without it cannot go on.
template <typename T>
T *dialogChild(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

#endif
