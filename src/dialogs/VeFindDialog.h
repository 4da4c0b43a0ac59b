#ifndef VEFINDDIALOG_H
#define VEFINDDIALOG_H

#include "dialogs/VeDialog.h"

#include <memory>

class Ui_VeFindDialog;

// The search of the drawing's texts, tags and attribute values, with or without its
// replacement row. It stays open beside the drawing and only asks: the window finds, shows
// and replaces, and reports back through setStatus.
class VeFindDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeFindDialog(QWidget *parent);
    ~VeFindDialog() override;

    // With the replacement row and its buttons, or without.
    void setReplaceMode(bool replace);
    bool replaceMode() const { return m_ReplaceMode; }
    // A drawing that may not be changed is only searched.
    void setReplaceAllowed(bool allowed);
    void setText(const QString &text);
    QString text() const;
    QString replacement() const;
    void setReplacement(const QString &text);
    // VeDocumentSearch options.
    int options() const;
    void setOptions(int options);
    void setStatus(const QString &text);
    QString status() const;
    // Brings the search field into focus with its text selected.
    void focusText();

signals:
    void findNext();
    void findPrevious();
    void replaceOne();
    void replaceAll();
    // The text or an option changed: the next step starts the search anew.
    void searchChanged();

private:
    void updateButtons();

    std::unique_ptr<Ui_VeFindDialog> ui;
    bool m_ReplaceMode = true;
    bool m_ReplaceAllowed = true;
};

#endif
