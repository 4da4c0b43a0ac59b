/*
 * Shows one item's properties in a form and copies them back when the user confirms. setItem fills
 * the widgets from the item's props, the user then works on the widgets alone, and accept checks
 * the tag and the attribute rows before it writes anything. A refusal brings the tab with the
 * problem to the front and leaves the dialog open. Three static values carry size and tab from
 * done into the constructor of the next dialog.
 */
#include "dialogs/VeItemPropertiesDialog.h"

#include "app/VeContextHelp.h"
#include "items/VeItem.h"
#include "items/VeTagNumbering.h"
#include "model/VePage.h"
#include "widgets/TaWidgets.h"

#include <QHeaderView>
#include <QIcon>

// -1 stands for "no dialog closed yet": the constructor then restores no size and opens the first
// tab.
int VeItemPropertiesDialog::sm_LastWidth = -1;
int VeItemPropertiesDialog::sm_LastHeight = -1;
int VeItemPropertiesDialog::sm_LastTabIndex = -1;

namespace {

void setFlag(int &flags, int flag, bool on)
{
    if (on)
        flags |= flag;
    else
        flags &= ~flag;
}

// What a pipe carries for the line list; a line without attributes is offered them. The names
// are data the lists look for, the same in every language.
const char *const LINE_ATTRIBUTES[] = {"Nennweite DN", "Medium", "Leitungsnummer", "Isolierung"};

// Lines share TypePolygon with other shapes, so the type alone does not decide; isPolygon has to
// be false as well.
bool isLine(const VeItem *item)
{
    return item->type() == VeItem::TypePolygon && !item->isPolygon();
}

} // namespace

VeItemPropertiesDialog::VeItemPropertiesDialog(QWidget *parent, VeItem *item)
    : VeDialog(parent)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("library.html#own"));
    setAcceptableSize();
    // The size grip lets the user widen the editors.
    setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
    QIcon icon;
    for (const int size : {16, 20, 22, 24})
        icon.addFile(QStringLiteral(":/dp_images/properties%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // clicked is emitted for the user's clicks, not for the setChecked calls in setItem. That is
    // why showEvent calls updateUi once more before the dialog appears.
    connect(isLibraryItemCheck, &QCheckBox::clicked, this, &VeItemPropertiesDialog::updateUi);
    connect(addAttributeButton, &QPushButton::clicked, this, &VeItemPropertiesDialog::addAttribute);
    connect(removeAttributeButton, &QPushButton::clicked, this, &VeItemPropertiesDialog::removeAttribute);
    attributesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setItem(item);
    // Comes after setAcceptableSize, so the remembered size is the one set last.
    if (sm_LastWidth > 0 && sm_LastHeight > 0)
        resize(sm_LastWidth, sm_LastHeight);
    tabWidget->setCurrentIndex(sm_LastTabIndex < 0 ? 0 : sm_LastTabIndex);
}

// Loads the form and leaves the item untouched. A null item keeps the fields as they are, and
// accept then closes without writing.
void VeItemPropertiesDialog::setItem(VeItem *item)
{
    m_Item = item;
    if (!item)
        return;
    const VeItemProps &props = item->m_Props;
    nameEdit->setText(props.name);
    tagEdit->setText(props.tag);
    descriptionEdit->setPlainText(props.info);
    // Without this a second call would append to the rows of the previous item.
    attributesTable->setRowCount(0);
    for (const VeItemAttribute &attribute : props.attributes)
        appendAttributeRow(attribute, false);
    // One stored attribute is enough to suppress the suggestions; they fill an empty table and are
    // never mixed with stored rows.
    if (props.attributes.isEmpty() && isLine(item)) {
        for (const char *name : LINE_ATTRIBUTES)
            appendAttributeRow({QString::fromUtf8(name), QString(), QString()}, true);
    }
    isLibraryItemCheck->setChecked(props.flags & VeItemProps::LibraryItem);
    isIconItemCheck->setChecked(props.flags & VeItemProps::PageIcon);
    if (props.flags & VeItemProps::LibraryDescription)
        showInfoRadio->setChecked(true);
    else
        showHintRadio->setChecked(true);
}

void VeItemPropertiesDialog::updateUi()
{
    const bool library = isLibraryItemCheck->isChecked();
    // Only a library item can give its page an icon.
    if (!library)
        isIconItemCheck->setChecked(false);
    isIconItemCheck->setVisible(library);
    showHintRadio->setVisible(library);
    showInfoRadio->setVisible(library);
}

void VeItemPropertiesDialog::showEvent(QShowEvent *event)
{
    updateUi();
    VeDialog::showEvent(event);
}

// QDialog ends both OK and Cancel here, so size and tab are remembered for a cancelled dialog too.
void VeItemPropertiesDialog::done(int result)
{
    sm_LastTabIndex = tabWidget->currentIndex();
    sm_LastWidth = width();
    sm_LastHeight = height();
    VeDialog::done(result);
}

// Gives the three cells an item each, so that addAttribute has one to edit. The offered mark sits
// in the cells' user data and therefore stays with its row when rows above it are removed;
// readAttributes looks it up in column 0.
void VeItemPropertiesDialog::appendAttributeRow(const VeItemAttribute &attribute, bool offered)
{
    const int row = attributesTable->rowCount();
    attributesTable->insertRow(row);
    const QString texts[] = {attribute.name, attribute.value, attribute.unit};
    for (int column = 0; column < 3; ++column) {
        auto *cell = new QTableWidgetItem(texts[column]);
        cell->setData(Qt::UserRole, offered);
        attributesTable->setItem(row, column, cell);
    }
}

// QTableWidget returns null for a cell that holds no item; such a cell reads as empty text.
QString VeItemPropertiesDialog::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = attributesTable->item(row, column);
    return cell ? cell->text() : QString();
}

void VeItemPropertiesDialog::addAttribute()
{
    appendAttributeRow({}, false);
    const int row = attributesTable->rowCount() - 1;
    attributesTable->setCurrentCell(row, 0);
    attributesTable->editItem(attributesTable->item(row, 0));
}

void VeItemPropertiesDialog::removeAttribute()
{
    const int row = attributesTable->currentRow();
    // currentRow is -1 when no cell is current, for example in an empty table.
    if (row >= 0)
        attributesTable->removeRow(row);
}

// Appends the rows worth keeping and stops at the first one it refuses. Rows before that one are
// already in the list by then, so the caller must discard it on false; accept does so by using a
// local list.
bool VeItemPropertiesDialog::readAttributes(VeItemAttributes &attributes)
{
    for (int row = 0; row < attributesTable->rowCount(); ++row) {
        const VeItemAttribute attribute{cellText(row, 0).trimmed(), cellText(row, 1), cellText(row, 2).trimmed()};
        const QTableWidgetItem *first = attributesTable->item(row, 0);
        const bool offered = first && first->data(Qt::UserRole).toBool();
        // Without value and unit a row is dropped if it was offered or has no name. The suggested
        // row "Medium" left empty disappears, while a row the user added and named "Medium" is
        // stored with an empty value.
        if (attribute.value.isEmpty() && attribute.unit.isEmpty() && (offered || attribute.name.isEmpty()))
            continue;
        QString refusal;
        if (attribute.name.isEmpty())
            refusal = tr("Das Attribut in Zeile %1 hat keinen Namen.").arg(row + 1);
        for (const QString &text : {attribute.name, attribute.value, attribute.unit}) {
            // A text of exactly TEXT_MAX characters passes. The isEmpty test keeps the first
            // refusal found, so a missing name is reported before an excessive length.
            if (refusal.isEmpty() && text.size() > VeItemProps::TEXT_MAX)
                refusal = tr("Das Attribut in Zeile %1 ist länger als %2 Zeichen.").arg(row + 1).arg(VeItemProps::TEXT_MAX);
        }
        if (!refusal.isEmpty()) {
            tabWidget->setCurrentWidget(attributesTab);
            attributesTable->setCurrentCell(row, 0);
            Ta::Widgets::critical(this, windowTitle(), refusal);
            return false;
        }
        attributes.append(attribute);
    }
    return true;
}

bool VeItemPropertiesDialog::checkTag(const QString &tag)
{
    const QString refusal = VeTagNumbering::refusal(m_Item, tag);
    if (refusal.isEmpty())
        return true;
    tabWidget->setCurrentWidget(generalTab);
    tagEdit->setFocus(Qt::OtherFocusReason);
    Ta::Widgets::critical(this, windowTitle(), refusal);
    return false;
}

void VeItemPropertiesDialog::accept()
{
    if (m_Item) {
        const QString tag = tagEdit->text().trimmed();
        VeItemAttributes attributes;
        // Both checks run before the first write, so a refused dialog leaves the item entirely as
        // it was.
        if (!checkTag(tag) || !readAttributes(attributes))
            return;
        VeItemProps &props = m_Item->m_Props;
        // Compared before the assignment below, after which both sides would be equal.
        const bool retagged = props.tag != tag;
        props.tag = tag;
        props.attributes = attributes;
        // The tag's text belongs to the item's repaint area.
        if (retagged)
            m_Item->updateShape();
        props.name = nameEdit->text();
        props.info = descriptionEdit->toPlainText();
        setFlag(props.flags, VeItemProps::LibraryItem, isLibraryItemCheck->isChecked());
        // One icon item per page: the bit leaves every other item first. That change is not
        // part of the opener's undo step.
        if (isIconItemCheck->isChecked()) {
            if (VePage *page = m_Item->page())
                page->clearLibraryIconItem();
        }
        // updateUi unchecks the icon box when the item is no library item, so PageIcon is cleared
        // along with LibraryItem.
        setFlag(props.flags, VeItemProps::PageIcon, isIconItemCheck->isChecked());
        setFlag(props.flags, VeItemProps::LibraryDescription, showInfoRadio->isChecked());
    }
    VeDialog::accept();
}
