#ifndef COLORDIALOGRESPONDER_H
#define COLORDIALOGRESPONDER_H

#include "controls/VeColorDialog.h"

#include <QColor>
#include <QList>
#include <QString>

// Answers the program's colour dialogs while it lives and records what they showed. Each
// answer accepts or cancels; an accepting answer picks a colour and may put new custom
// colours into the dialog first. Once the answers run out, every dialog is cancelled.
// The previous responder comes back when this one is destroyed.
class ColorDialogResponder
{
public:
    struct Answer {
        bool accept = false;
        QColor color;
        // Custom colours by their place in the dialog's grid; empty keeps those shown.
        QList<QColor> customColors;
    };
    struct Dialog {
        QString title;
        QColor initialColor;
        QList<QColor> customColors; // by place in the dialog's grid
        bool nativeDialog = true;
        bool hasParent = false;
    };

    explicit ColorDialogResponder(const QList<Answer> &answers = {});
    ~ColorDialogResponder();
    ColorDialogResponder(const ColorDialogResponder &) = delete;
    ColorDialogResponder &operator=(const ColorDialogResponder &) = delete;

    static Answer accept(const QColor &color, const QList<QColor> &customColors = {});
    static Answer cancel();

    const QList<Dialog> &dialogs() const { return m_Dialogs; }

private:
    QList<Answer> m_Answers;
    QList<Dialog> m_Dialogs;
    Ve::ColorDialogResponder m_Previous;
};

#endif
