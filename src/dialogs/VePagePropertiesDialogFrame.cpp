/*
 * Runs the frame tab: the kind of frame, its lengths, line, colours and the corner of the logo,
 * with a preview picture. setupFrameTab() runs once, then setFrameUnit() has to set decimals and
 * maximum before loadFrameTab() puts in the values. updateFrameTab() redraws the preview and
 * enables what the chosen kind uses; writeFrameTab() builds a new record from the widgets and
 * replaces the page's. Lengths are kept in scene units and converted by the page in both
 * directions.
 */
#include "dialogs/VePagePropertiesDialog.h"

#include "app/VeIcons.h"
#include "controls/VeColorComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "core/VeColors.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "ui_VePagePropertiesDialog.h"

#include <QPainter>

namespace {

// The text is only marked for translation in the table; setupFrameTab() translates it when the row
// is added.
struct LogoRow {
    const char *text;
    int corner;
};

// The corner numbers are stored with the page and, less one, index the columns of logoPositions,
// so they must not be renumbered. 0 draws no logo.
const LogoRow logoRows[] = {
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "<Kein>"), 0},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Links oben"), 1},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Rechts oben"), 2},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Links unten"), 3},
    {QT_TRANSLATE_NOOP("VePagePropertiesDialog", "Rechts unten"), 4},
};

// A stored corner that the list lacks shows as this one.
constexpr int LOGO_FALLBACK = 3;
// The widths of the frame line go up to 1 mm.
constexpr float FRAME_LINE_WIDTH_MAX = 1.0f;
// The longest length of the tab, in scene units.
constexpr double FRAME_LENGTH_MAX = 1000.0;

// Top left corner of the small logo on the preview, by frame kind and corner 1 to 4.
const QPoint logoPositions[3][4] = {
    {{11, 11}, {187, 11}, {11, 135}, {187, 135}},
    {{12, 12}, {186, 12}, {12, 134}, {186, 134}},
    {{21, 21}, {176, 21}, {21, 125}, {176, 125}},
};

} // namespace

// The one list of the tab's length edits, used for their limits and for their unit. An edit
// missing here would keep the default range and decimals of its spin box.
QList<QDoubleSpinBox *> VePagePropertiesDialog::frameLengthEdits() const
{
    return {m_Ui->borderLeftEdit, m_Ui->borderTopEdit,  m_Ui->borderRightEdit,
            m_Ui->borderBottomEdit, m_Ui->sectorSizeEdit, m_Ui->frameWidthEdit};
}

void VePagePropertiesDialog::setupFrameTab()
{
    m_Ui->frameLineColorCombo->setup();
    m_Ui->frameBackgroundColorCombo->setup();
    m_Ui->frameBackgroundColorCombo->enableTransparentColor(true);

    // The rows are added before the list is connected below, so filling it does not run
    // updateFrameTab().
    for (const LogoRow &row : logoRows)
        m_Ui->logoCombo->addItem(tr(row.text), row.corner);

    for (QDoubleSpinBox *edit : frameLengthEdits()) {
        edit->setMinimum(0);
        edit->setSingleStep(1);
    }

    // These buttons report clicks only. loadFrameTab() sets them silently, which is why setPage()
    // calls updateFrameTab() afterwards.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             m_Ui->noFrameRadio, m_Ui->simpleFrameRadio, m_Ui->sectorFrameRadio, m_Ui->sectorLinesCheck})
        connect(button, &QAbstractButton::clicked, this, &VePagePropertiesDialog::updateFrameTab);
    connect(m_Ui->logoCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VePagePropertiesDialog::updateFrameTab);
}

void VePagePropertiesDialog::setFrameUnit()
{
    // setUnit() is public and may be called while no page is set; there is then nothing to convert
    // with.
    if (!m_Page)
        return;
    const QString unit = Ve::unitName(m_Page->unit());
    for (QLabel *label : {m_Ui->borderLeftUnitLabel, m_Ui->borderTopUnitLabel, m_Ui->borderRightUnitLabel,
                          m_Ui->borderBottomUnitLabel, m_Ui->sectorSizeUnitLabel, m_Ui->frameWidthUnitLabel})
        label->setText(unit);
    // A spin box rounds a value to its decimals and cuts it to its range on setValue(), so both
    // are fixed before the lengths are loaded.
    for (QDoubleSpinBox *edit : frameLengthEdits()) {
        edit->setDecimals(m_Page->decimals());
        edit->setMaximum(m_Page->fromPixel(FRAME_LENGTH_MAX));
    }
}

void VePagePropertiesDialog::loadFrameTab()
{
    const VeFrameProps &frame = m_Page->m_Props.frame;
    // The unit and the largest width come first, the current width is chosen further down.
    m_Ui->frameLineWidthCombo->setUnit(m_Page->unit(), FRAME_LINE_WIDTH_MAX);

    m_Ui->noFrameRadio->setChecked(frame.type == 0);
    m_Ui->simpleFrameRadio->setChecked(frame.type == 1);
    m_Ui->sectorFrameRadio->setChecked(frame.type == 2);

    m_Ui->sectorSizeEdit->setValue(m_Page->fromPixel(frame.sectorSize));
    m_Ui->frameWidthEdit->setValue(m_Page->fromPixel(frame.frameWidth));
    m_Ui->borderLeftEdit->setValue(m_Page->fromPixel(frame.borderLeft));
    m_Ui->borderTopEdit->setValue(m_Page->fromPixel(frame.borderTop));
    m_Ui->borderRightEdit->setValue(m_Page->fromPixel(frame.borderRight));
    m_Ui->borderBottomEdit->setValue(m_Page->fromPixel(frame.borderBottom));
    m_Ui->sectorLinesCheck->setChecked(frame.sectorLines);

    // A stored width below LINE_WIDTH_MIN shows as that minimum.
    m_Ui->frameLineWidthCombo->setCurrentPenWidth(qMax(frame.lineWidth, Ve::LINE_WIDTH_MIN));
    m_Ui->frameLineColorCombo->setCurrentColor(frame.lineColor);
    // A fully transparent colour is what the list's "Transparent" row stands for.
    m_Ui->frameBackgroundColorCombo->setCurrentColor(Ve::toVeColor(frame.backgroundColor));

    // setData() answers with a negative number when no row has the value. A stored corner 7 then
    // shows as "Links unten", and Ok stores 3.
    if (VeComboBox::setData(m_Ui->logoCombo, frame.logoPos) < 0)
        VeComboBox::setData(m_Ui->logoCombo, LOGO_FALLBACK);

    const VeDocument *document = m_Page->document();
    const bool notice = document && document->count() > 1;
    m_Ui->frameConstraintGroup->setVisible(notice);
    m_Ui->frameInfoLabel->setVisible(notice);
}

void VePagePropertiesDialog::updateFrameTab()
{
    const int corner = VeComboBox::data(m_Ui->logoCombo, 0);
    // The same numbers as the stored frame type: 1 for simple, 2 for sectors, and 0 if neither
    // button is checked. They index pictures and the rows of logoPositions.
    const int kind = m_Ui->simpleFrameRadio->isChecked() ? 1 : m_Ui->sectorFrameRadio->isChecked() ? 2 : 0;
    const bool lines = m_Ui->sectorLinesCheck->isChecked();

    static const char *const pictures[] = {"noFrame", "simpleFrame", "sectorFrame"};
    QPixmap preview = Ve::loadImagePixmap(QLatin1String(kind == 2 && lines ? "sectorLinesFrame" : pictures[kind]));
    // A painter cannot work on a null pixmap, so a picture that failed to load stays without a
    // logo. For a simple frame and corner 2 the logo lands at (186, 12). The painter ends with
    // this block, before the label takes the pixmap.
    if (corner >= 1 && corner <= 4 && !preview.isNull()) {
        QPainter painter(&preview);
        painter.drawPixmap(logoPositions[kind][corner - 1], Ve::loadImagePixmap(QStringLiteral("TarvoLogo20")));
    }
    m_Ui->frameTypeImage->setPixmap(preview);

    const bool sector = kind == 2;
    // Line settings apply to both kinds of frame, the background and the sector lengths to the
    // sector frame alone.
    m_Ui->frameDisplayGroup->setEnabled(kind != 0);
    m_Ui->frameBackgroundColorCombo->setEnabled(sector);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_Ui->sectorSizeLabel, m_Ui->sectorSizeEdit,
                                                           m_Ui->frameWidthLabel, m_Ui->frameWidthEdit,
                                                           m_Ui->sectorLinesCheck})
        widget->setEnabled(sector);
}

void VePagePropertiesDialog::writeFrameTab()
{
    VeFrameProps &frame = m_Page->m_Props.frame;
    // The record starts from its defaults and replaces the old one as a whole, so a new member of
    // VeFrameProps needs a line here or Ok resets it. Disabled widgets are read too: a page
    // switched to no frame keeps its lengths for later.
    VeFrameProps fresh;
    fresh.type = m_Ui->simpleFrameRadio->isChecked() ? 1 : m_Ui->sectorFrameRadio->isChecked() ? 2 : 0;
    fresh.sectorSize = m_Page->toPixel(m_Ui->sectorSizeEdit->value());
    fresh.frameWidth = m_Page->toPixel(m_Ui->frameWidthEdit->value());
    fresh.borderLeft = m_Page->toPixel(m_Ui->borderLeftEdit->value());
    fresh.borderTop = m_Page->toPixel(m_Ui->borderTopEdit->value());
    fresh.borderRight = m_Page->toPixel(m_Ui->borderRightEdit->value());
    fresh.borderBottom = m_Page->toPixel(m_Ui->borderBottomEdit->value());
    fresh.sectorLines = m_Ui->sectorLinesCheck->isChecked();
    fresh.lineWidth = m_Ui->frameLineWidthCombo->currentPenWidth();
    fresh.lineColor = m_Ui->frameLineColorCombo->currentColor();
    fresh.backgroundColor = m_Ui->frameBackgroundColorCombo->currentColor();
    // The "Transparent" row keeps a background that was already transparent in either form,
    // so that an unchanged Ok changes nothing.
    if (Ve::isTransparentColor(fresh.backgroundColor) && Ve::toVeColor(frame.backgroundColor) == fresh.backgroundColor)
        fresh.backgroundColor = frame.backgroundColor;
    // Read from the item data, with 0, no logo, if no row is selected.
    fresh.logoPos = VeComboBox::data(m_Ui->logoCombo, 0);
    frame = fresh;
}
