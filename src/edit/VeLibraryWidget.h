#ifndef VELIBRARYWIDGET_H
#define VELIBRARYWIDGET_H

#include <QWidget>

// The contents of the library dock: its tool bar above the library view. It asks for the
// width of a useful column of symbols and leaves the height to the dock.
class VeLibraryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeLibraryWidget(QWidget *parent);

    QSize sizeHint() const override;
};

#endif
