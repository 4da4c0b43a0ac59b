#ifndef VETAGEDITOR_H
#define VETAGEDITOR_H

#include <QLineEdit>

// The line in which a tag is edited in place over the drawing: Enter takes the text, Escape
// gives it up; leaving it takes the text as Enter does.
class VeTagEditor : public QLineEdit
{
    Q_OBJECT

public:
    VeTagEditor(int itemId, QWidget *parent);

    int itemId() const { return m_ItemId; }

signals:
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_ItemId;
};

#endif
