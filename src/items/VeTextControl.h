#ifndef VETEXTCONTROL_H
#define VETEXTCONTROL_H

#include <QtWidgets/private/qwidgettextcontrol_p.h>

// The text items edit in place through the toolkit's own editor (cursor, selection, undo, drag
// and drop); no public class offers it apart from a widget, so every build uses it.
static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "QWidgetTextControl is private: re-check its signals, processEvent and "
              "insertFromMimeData in this Qt against tst_texts");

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
