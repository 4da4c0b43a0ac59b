#ifndef VECHARDIALOG_H
#define VECHARDIALOG_H

#include "dialogs/VeDialog.h"

class CharScrollArea;
class QCheckBox;
class VeCharWidget;
class VeFont;

// The non-modal character map: inserts characters of the current text font into the text
// being edited. Closing it only hides it; it comes back where the user left it.
class VeCharDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeCharDialog(QWidget *parent);

    VeCharWidget *charWidget() const { return m_CharWidget; }
    CharScrollArea *scrollArea() const { return m_ScrollArea; }

    void setCharVisible(QChar character);
    void setFont(const VeFont &font);
    void setVisible(bool visible) override;

signals:
    void insertChar(QChar character);

private:
    CharScrollArea *m_ScrollArea;
    VeCharWidget *m_CharWidget;
    QCheckBox *m_NoFontMerging;
};

#endif
