#ifndef VETEXTCONTROL_H
#define VETEXTCONTROL_H

#include <QtWidgets/private/qwidgettextcontrol_p.h>

// The in-place editor of a text item. What is pasted or dropped into it comes from other
// programs: its HTML is flattened as a loaded text's is before it reaches the document.
class VeTextControl : public QWidgetTextControl
{
    Q_OBJECT

public:
    VeTextControl(QTextDocument *document, QObject *parent);

    void insertFromMimeData(const QMimeData *source) override;
};

#endif
