/*
 * Runs the header tab and the footer tab with one set of methods. headerTab() and footerTab()
 * gather the widgets of a tab in a HeaderFooterTab, and setup, load and write then work on
 * whichever they are given. Each tab has five slots, and the index 0 to 4 means the same slot in
 * the widget arrays and in the two member tables below. The records are passed in by the caller,
 * so this code does not touch the page.
 */
#include "dialogs/VePagePropertiesDialog.h"

#include "controls/VeColorComboBox.h"
#include "controls/VeFontComboBox.h"
#include "controls/VeFontSizeComboBox.h"
#include "model/VeHeaderFooterProps.h"
#include "ui_VePagePropertiesDialog.h"

#include <QLineEdit>

namespace {

// The kind becomes the item data and is what a record stores, so rows may be moved without
// changing saved headers.
struct FieldRow {
    const char *text;
    int kind;
};

// The order of the list, not of the kind numbers: "Firma" stands before "Adresse".
const FieldRow fieldRows[] = {
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "<Leer>"), VeHeaderFooterProps::Empty},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Version"), VeHeaderFooterProps::ProductLine},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Copyright"), VeHeaderFooterProps::MakerNotice},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Seitennummer"), VeHeaderFooterProps::PageNumber},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Dateiname"), VeHeaderFooterProps::FileName},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Dateipfad"), VeHeaderFooterProps::FilePath},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Datum (ISO)"), VeHeaderFooterProps::Date},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Datum Zeit (ISO)"), VeHeaderFooterProps::DateTime},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Autor"), VeHeaderFooterProps::Author},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Initalen"), VeHeaderFooterProps::Initials},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Firma"), VeHeaderFooterProps::Company},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Adresse"), VeHeaderFooterProps::Address},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "E-Mail"), VeHeaderFooterProps::EMail},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Titel"), VeHeaderFooterProps::Title},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Text mit Feldern"), VeHeaderFooterProps::Text},
};

// In points, the upper limit of the size list on both tabs.
constexpr double HEADER_FONT_SIZE_MAX = 16;

// The five slots of a record in the order of the tab's columns.
int VeHeaderFooterProps::*const slotMembers[] = {&VeHeaderFooterProps::entireLeft, &VeHeaderFooterProps::left,
                                                  &VeHeaderFooterProps::center, &VeHeaderFooterProps::right,
                                                  &VeHeaderFooterProps::entireRight};
// Runs parallel to slotMembers: entry 2 of both is the centre slot. Reordering one table alone
// would pair a kind with the text of another slot.
QString VeHeaderFooterProps::*const textMembers[] = {
    &VeHeaderFooterProps::entireLeftText, &VeHeaderFooterProps::leftText, &VeHeaderFooterProps::centerText,
    &VeHeaderFooterProps::rightText, &VeHeaderFooterProps::entireRightText};

} // namespace

// The braces fill the struct by position, so their order must follow its declaration; the two
// combo or edit arrays of equal type would not reveal a swap. The pointers stay owned by the form,
// so the struct can be made anew for every call.
VePagePropertiesDialog::HeaderFooterTab VePagePropertiesDialog::headerTab() const
{
    const Ui_VePagePropertiesDialog &ui = *m_Ui;
    return {{ui.headerEntireLeftCombo, ui.headerLeftCombo, ui.headerCenterCombo, ui.headerRightCombo,
             ui.headerEntireRightCombo},
            {ui.headerEntireLeftText, ui.headerLeftText, ui.headerCenterText, ui.headerRightText,
             ui.headerEntireRightText},
            ui.headerFontCombo, ui.headerFontSizeCombo, ui.headerFontColorCombo, ui.headerConstraintGroup,
            ui.headerInfoLabel};
}

VePagePropertiesDialog::HeaderFooterTab VePagePropertiesDialog::footerTab() const
{
    const Ui_VePagePropertiesDialog &ui = *m_Ui;
    return {{ui.footerEntireLeftCombo, ui.footerLeftCombo, ui.footerCenterCombo, ui.footerRightCombo,
             ui.footerEntireRightCombo},
            {ui.footerEntireLeftText, ui.footerLeftText, ui.footerCenterText, ui.footerRightText,
             ui.footerEntireRightText},
            ui.footerFontCombo, ui.footerFontSizeCombo, ui.footerFontColorCombo, ui.footerConstraintGroup,
            ui.footerInfoLabel};
}

// Clearing first lets the list be filled again without doubling its rows.
void VePagePropertiesDialog::setupFieldCombo(QComboBox *box)
{
    box->clear();
    for (const FieldRow &row : fieldRows)
        box->addItem(tr(row.text), row.kind);
    // Room for all 15 rows without scrolling.
    box->setMaxVisibleItems(16);
    VeComboBox::setListWidth(box, false, 0, tr("Datum Zeit (ISO)"), true);
}

void VePagePropertiesDialog::setupHeaderFooterTab(const HeaderFooterTab &tab)
{
    for (int i = 0; i < 5; ++i) {
        setupFieldCombo(tab.fields[i]);
        // The slot's own text is typed only where the slot shows it.
        QLineEdit *text = tab.texts[i];
        QComboBox *box = tab.fields[i];
        // The lambda copies both pointers, because the variables end with this pass of the loop.
        // With the edit as context, the connection goes when the edit is destroyed. The list is
        // already filled here, so the lambda sees only later changes.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), text, [box, text]() {
            text->setEnabled(VeComboBox::data(box, VeHeaderFooterProps::Empty) == VeHeaderFooterProps::Text);
        });
    }
    tab.color->setup();
    tab.size->setMaxPointSize(HEADER_FONT_SIZE_MAX);
}

void VePagePropertiesDialog::loadHeaderFooterTab(const HeaderFooterTab &tab, const VeHeaderFooterProps &props,
                                                 bool notice)
{
    // The edit is enabled directly as well as by the signal: a freshly filled list already stands
    // on its first row, so loading an empty slot changes nothing and emits nothing, and the edit
    // would stay open for typing.
    for (int i = 0; i < 5; ++i) {
        tab.texts[i]->setText(props.*textMembers[i]);
        VeComboBox::setData(tab.fields[i], props.*slotMembers[i]);
        tab.texts[i]->setEnabled(props.*slotMembers[i] == VeHeaderFooterProps::Text);
    }
    tab.font->setCurrentFamily(props.fontName);
    tab.color->setCurrentColor(props.fontColor);
    // The size box knows whole points only; the stored points are cut, not rounded.
    tab.size->setCurrentPointSize(static_cast<int>(props.fontSize));
    tab.constraint->setVisible(notice);
    tab.info->setVisible(notice);
}

void VePagePropertiesDialog::writeHeaderFooterTab(const HeaderFooterTab &tab, VeHeaderFooterProps &props) const
{
    // The footer flag is carried over from the old record, since no widget shows it. All other
    // values come from the tab or from the defaults of the record.
    VeHeaderFooterProps fresh(props.footer);
    for (int i = 0; i < 5; ++i) {
        fresh.*slotMembers[i] = VeComboBox::data(tab.fields[i], VeHeaderFooterProps::Empty);
        // A text is stored only with the kind Text. If the user types one and then picks the page
        // number, the typed text is dropped on Ok.
        if (fresh.*slotMembers[i] == VeHeaderFooterProps::Text)
            fresh.*textMembers[i] = tab.texts[i]->text();
    }
    fresh.fontName = tab.font->currentFamily();
    fresh.fontColor = tab.color->currentColor();
    fresh.fontSize = tab.size->currentPointSize();
    // Replaces the whole record, so a member added to it has to be copied above or it falls back
    // to its default.
    props = fresh;
}
