/*
 * Shows a copy of a document's metadata in a tabbed form and collects the edits into a new record.
 * The constructor fills the widgets first and connects the signals afterwards; from then on the
 * fields and the table hold the edited state, and properties() reads them back when the caller
 * asks. Only the defined names live outside the widgets, in m_NameTypes, which a nested dialog
 * replaces on acceptance. Static members carry tab and size from one closed dialog to the next one
 * opened.
 */
#include "docprops/DocumentPropertiesDialog.h"

#include "app/VeContextHelp.h"
#include "docprops/EditNamesDialog.h"
#include "widgets/TaWidgets.h"

#include <QIcon>
#include <QLayout>
#include <QLocale>
#include <QPixmap>

int DocumentPropertiesDialog::sm_LastTabIndex = -1;
int DocumentPropertiesDialog::sm_LastWidth = 0;
int DocumentPropertiesDialog::sm_LastHeight = 0;

// The names are copied, so edits stay in the dialog until properties() is read. The defaults come
// from a virtual call on the record passed in, so a derived record's own defaults reach the reset
// in EditNamesDialog.
DocumentPropertiesDialog::DocumentPropertiesDialog(const DocumentProperties &properties, QWidget *parent)
    : QDialog(parent)
    , m_NameTypes(properties.nameTypes)
    , m_DefaultNameTypes(properties.defaultNameTypes())
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("formats.html#properties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QIcon icon;
    for (int size : {16, 20, 22, 24})
        icon.addFile(QStringLiteral(":/dp_images/properties%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);

    fileIconLabel->setPixmap(QPixmap(properties.iconFile));
    showFileInformation(properties);
    fillFields(properties);
    statisticInfo->setHtml(properties.statistics);

    connect(addRowButton, &QToolButton::clicked, this, &DocumentPropertiesDialog::addRow);
    connect(insertRowButton, &QToolButton::clicked, this, &DocumentPropertiesDialog::insertRow);
    connect(deleteRowButton, &QToolButton::clicked, this, &DocumentPropertiesDialog::deleteRow);
    connect(moveRowUpButton, &QToolButton::clicked, this, &DocumentPropertiesDialog::moveRowUp);
    connect(moveRowDownButton, &QToolButton::clicked, this, &DocumentPropertiesDialog::moveRowDown);
    connect(definePropertiesButton, &QPushButton::clicked, this, &DocumentPropertiesDialog::defineProperties);
    connect(commentEdit, &QPlainTextEdit::textChanged, this, &DocumentPropertiesDialog::limitCommentTextLength);
    connect(tagSeparatorEdit, &QLineEdit::textChanged, this, &DocumentPropertiesDialog::showTagExample);
    connect(tagFirstNumberSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DocumentPropertiesDialog::showTagExample);
    connect(tagDigitsSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DocumentPropertiesDialog::showTagExample);
    // The tag signals sent during fillFields() had no receiver yet, so the first example is made
    // by hand.
    showTagExample();

    tabWidget->setCurrentIndex(sm_LastTabIndex < 0 ? 0 : sm_LastTabIndex);
    // Never smaller than the content: the form's least size cut the tabs and the dates.
    setMinimumSize(minimumSize().expandedTo(layout()->totalMinimumSize()));
    // Measured after the fields are filled, since the label texts add to the layout's size. A
    // remembered size replaces the hint but is raised to the minimum: 600 wide against a minimum
    // of 640 opens at 640.
    QSize opening = size().expandedTo(layout()->totalSizeHint());
    if (sm_LastWidth > 0 && sm_LastHeight > 0)
        opening = QSize(sm_LastWidth, sm_LastHeight).expandedTo(minimumSize());
    resize(opening);
}

void DocumentPropertiesDialog::showOptional(QLabel *label, QLabel *info, const QString &text)
{
    info->setText(text);
    label->setVisible(!text.isEmpty());
    info->setVisible(!text.isEmpty());
}

void DocumentPropertiesDialog::showFileInformation(const DocumentProperties &properties)
{
    if (!properties.fileName.isEmpty()) {
        const QLocale locale = QLocale::system();
        fileNameLabel->setText(properties.fileName);
        directoryInfo->setText(properties.filePath);
        fileSizeInfo->setText(QString::number(properties.fileSize) + tr(" Bytes"));
        creationDateInfo->setText(locale.toString(properties.created, QLocale::LongFormat));
        changedDateInfo->setText(locale.toString(properties.lastModified, QLocale::LongFormat));
        if (properties.docVersion < 0) {
            versionLabel->hide();
            versionInfo->hide();
        } else {
            versionInfo->setText(QString::number(properties.docVersion));
        }
    }
    // Without a file the rows stay, empty, so that the user sees what a saved drawing tells.
    showOptional(templateLabel, templateInfo, properties.templateName);
    showOptional(fileTypeLabel, fileTypeInfo, properties.fileType);
    showOptional(programVersionLabel, programVersionInfo, properties.creatorVersion);
}

void DocumentPropertiesDialog::fillFields(const DocumentProperties &properties)
{
    titleEdit->setText(properties.title);
    drawingNumberEdit->setText(properties.drawingNumber);
    revisionEdit->setText(properties.revision);
    keywordsEdit->setText(properties.keywords);
    authorEdit->setText(properties.author);
    initialsEdit->setText(properties.initials);
    addressEdit->setText(properties.address);
    eMailEdit->setText(properties.eMail);
    companyEdit->setText(properties.company);
    // Cut here because limitCommentTextLength() is not connected yet during the filling.
    commentEdit->setPlainText(properties.comment.left(COMMENT_MAX));
    for (const CustomProperty &property : properties.customProperties)
        customProprtiesTable->addRow(-1, property.name, property.type, property.value);
    // The table gets the address of the member. defineProperties() assigns into that same object,
    // so the address stays valid as long as the dialog lives.
    customProprtiesTable->setNameTypes(&m_NameTypes);
    tagSeparatorEdit->setText(properties.tagScheme.separator);
    tagFirstNumberSpin->setValue(properties.tagScheme.firstNumber);
    tagDigitsSpin->setValue(properties.tagScheme.digits);
    tagPerPageCheck->setChecked(properties.tagScheme.perPage);
}

VeTagScheme DocumentPropertiesDialog::tagScheme() const
{
    VeTagScheme scheme;
    scheme.separator = tagSeparatorEdit->text();
    scheme.firstNumber = tagFirstNumberSpin->value();
    scheme.digits = tagDigitsSpin->value();
    scheme.perPage = tagPerPageCheck->isChecked();
    return scheme;
}

// Formats the first number with the scheme as it stands in the widgets, unsaved edits included.
// The per-page box plays no part in tag(), so its signal is not needed.
void DocumentPropertiesDialog::showTagExample()
{
    tagExampleInfo->setText(tagScheme().tag(QStringLiteral("P"), tagFirstNumberSpin->value()));
}

DocumentProperties DocumentPropertiesDialog::properties() const
{
    DocumentProperties result;
    result.title = titleEdit->text();
    result.drawingNumber = drawingNumberEdit->text();
    result.revision = revisionEdit->text();
    result.keywords = keywordsEdit->text();
    result.author = authorEdit->text();
    result.initials = initialsEdit->text();
    result.address = addressEdit->text();
    result.eMail = eMailEdit->text();
    result.company = companyEdit->text();
    result.comment = commentEdit->toPlainText();
    const CustomPropertiesTable *table = customProprtiesTable;
    // Row order becomes list order, and rows without a name are taken along.
    for (int row = 0; row < table->rowCount(); ++row) {
        result.customProperties.append(CustomProperty(table->cellText(row, CustomPropertiesTable::NameColumn),
                                                      table->rowType(row),
                                                      table->cellText(row, CustomPropertiesTable::ValueColumn)));
    }
    result.setNameTypes(m_NameTypes);
    result.tagScheme = tagScheme();
    return result;
}

// True means refused, after telling the user. With 99 rows one more is allowed, with 100 none.
// Only addRow() and insertRow() ask; fillFields() loads a longer list in full.
bool DocumentPropertiesDialog::refuseNewRow()
{
    if (customProprtiesTable->rowCount() < PROPERTIES_MAX)
        return false;
    Ta::Widgets::critical(this, windowTitle(),
                          tr("Maximal %1 benutzerdefinierte Eigenschaften!").arg(PROPERTIES_MAX));
    return true;
}

void DocumentPropertiesDialog::addRow()
{
    if (refuseNewRow())
        return;
    customProprtiesTable->addRow(-1, QString(), CustomProperty::Text, QString());
    customProprtiesTable->setFocus();
}

void DocumentPropertiesDialog::insertRow()
{
    if (refuseNewRow())
        return;
    // Without a current cell currentRow() is -1, the position addRow() passes, so both slots then
    // do the same.
    customProprtiesTable->addRow(customProprtiesTable->currentRow(), QString(), CustomProperty::Text, QString());
    customProprtiesTable->setFocus();
}

void DocumentPropertiesDialog::deleteRow()
{
    const int row = customProprtiesTable->currentRow();
    if (row >= 0)
        customProprtiesTable->removeRow(row);
    customProprtiesTable->setFocus();
}

void DocumentPropertiesDialog::moveRowUp()
{
    customProprtiesTable->moveRowUp();
    customProprtiesTable->setFocus();
}

void DocumentPropertiesDialog::moveRowDown()
{
    customProprtiesTable->moveRowDown();
    customProprtiesTable->setFocus();
}

void DocumentPropertiesDialog::defineProperties()
{
    EditNamesDialog dialog(m_NameTypes, m_DefaultNameTypes, this);
    // Only acceptance changes the names; the rows already in the table are not touched here.
    if (dialog.exec() == QDialog::Accepted)
        m_NameTypes = dialog.namesTypes();
}

// Cuts the text back after each change, whether typed or pasted. The tail goes, wherever the caret
// stood: a character typed at the front of a full comment pushes out the last one.
void DocumentPropertiesDialog::limitCommentTextLength()
{
    const QString text = commentEdit->toPlainText();
    if (text.size() <= COMMENT_MAX)
        return;
    const int position = commentEdit->textCursor().position();
    // setPlainText() emits textChanged and so calls this slot again, which returns at once because
    // the text now fits. It also puts the caret at the start, hence the saved position: with 4005
    // characters and the caret at 4003, the caret ends at 4000, as there is no place beyond the
    // text.
    commentEdit->setPlainText(text.left(COMMENT_MAX));
    QTextCursor cursor = commentEdit->textCursor();
    cursor.setPosition(qMin(position, COMMENT_MAX));
    commentEdit->setTextCursor(cursor);
}

// accept() and reject() both end here, so a cancelled dialog passes on its tab and size too.
void DocumentPropertiesDialog::done(int r)
{
    sm_LastTabIndex = tabWidget->currentIndex();
    sm_LastWidth = width();
    sm_LastHeight = height();
    QDialog::done(r);
}
