/*
 * Turns clicks and edits in the search form into signals and keeps the buttons in step with what
 * can be done. The buttons forward their clicks straight to signals, while the text, the
 * replacement and the options are read back through the getters. Two flags, one for the
 * replacement row and one for the permission to replace, are kept apart, so either can change
 * without touching the other.
 */
#include "dialogs/VeFindDialog.h"

#include "app/VeContextHelp.h"
#include "items/VeDocumentSearch.h"
#include "ui_VeFindDialog.h"

VeFindDialog::VeFindDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeFindDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("flowsheet.html#find"));
    connect(ui->nextButton, &QPushButton::clicked, this, &VeFindDialog::findNext);
    connect(ui->previousButton, &QPushButton::clicked, this, &VeFindDialog::findPrevious);
    connect(ui->replaceButton, &QPushButton::clicked, this, &VeFindDialog::replaceOne);
    connect(ui->replaceAllButton, &QPushButton::clicked, this, &VeFindDialog::replaceAll);
    connect(ui->findEdit, &QLineEdit::textChanged, this, [this] {
        // The buttons are updated first, so a listener to searchChanged finds them matching the
        // new text.
        updateButtons();
        emit searchChanged();
    });
    connect(ui->wholeWordCheck, &QCheckBox::toggled, this, &VeFindDialog::searchChanged);
    connect(ui->matchCaseCheck, &QCheckBox::toggled, this, &VeFindDialog::searchChanged);
    setReplaceMode(false);
}

VeFindDialog::~VeFindDialog() = default;

void VeFindDialog::setReplaceMode(bool replace)
{
    m_ReplaceMode = replace;
    setWindowTitle(replace ? tr("Suchen und ersetzen") : tr("Suchen"));
    for (QWidget *widget : {static_cast<QWidget *>(ui->replaceLabel), static_cast<QWidget *>(ui->replaceEdit),
                            static_cast<QWidget *>(ui->replaceButton), static_cast<QWidget *>(ui->replaceAllButton)})
        widget->setVisible(replace);
    updateButtons();
    // Hiding the replacement row leaves the window at its old height; this shrinks or grows it to
    // the row's new state.
    adjustSize();
}

void VeFindDialog::setReplaceAllowed(bool allowed)
{
    m_ReplaceAllowed = allowed;
    updateButtons();
}

void VeFindDialog::updateButtons()
{
    const bool text = !ui->findEdit->text().isEmpty();
    ui->nextButton->setEnabled(text);
    ui->previousButton->setEnabled(text);
    // The replacement field does not wait for a search text, so it can be filled in first.
    ui->replaceEdit->setEnabled(m_ReplaceAllowed);
    ui->replaceButton->setEnabled(text && m_ReplaceAllowed);
    ui->replaceAllButton->setEnabled(text && m_ReplaceAllowed);
}

void VeFindDialog::setText(const QString &text)
{
    // A different text runs the textChanged handler set up in the constructor, so the buttons
    // follow and searchChanged is emitted; the same text emits nothing.
    ui->findEdit->setText(text);
}

QString VeFindDialog::text() const
{
    return ui->findEdit->text();
}

QString VeFindDialog::replacement() const
{
    return ui->replaceEdit->text();
}

void VeFindDialog::setReplacement(const QString &text)
{
    ui->replaceEdit->setText(text);
}

int VeFindDialog::options() const
{
    return (ui->wholeWordCheck->isChecked() ? VeDocumentSearch::WholeWord : 0)
           | (ui->matchCaseCheck->isChecked() ? VeDocumentSearch::MatchCase : 0);
}

void VeFindDialog::setOptions(int options)
{
    // Each box that really changes its state emits toggled, so restoring options can emit
    // searchChanged up to twice.
    ui->wholeWordCheck->setChecked(options & VeDocumentSearch::WholeWord);
    ui->matchCaseCheck->setChecked(options & VeDocumentSearch::MatchCase);
}

void VeFindDialog::setStatus(const QString &text)
{
    ui->statusLabel->setText(text);
}

QString VeFindDialog::status() const
{
    return ui->statusLabel->text();
}

void VeFindDialog::focusText()
{
    ui->findEdit->setFocus();
    ui->findEdit->selectAll();
}
