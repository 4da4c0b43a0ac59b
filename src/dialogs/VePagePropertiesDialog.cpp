/*
 * Loads one page into the widgets, keeps the paper size, the orientation and the two size edits in
 * step while the user works, and stores everything on Ok. The constructor wires the widgets and
 * ends in setPage(), which sets the unit first, then fills the tabs and last calls the update
 * methods. The page keeps its sides in pixels, but setDimension() and dimension() work in
 * millimetres, which scaleFactor() and scaleDec() turn into the shown unit. accept() writes to the
 * page and, if there is one, to its document, once the name has proved unique.
 */
#include "dialogs/VePagePropertiesDialog.h"

#include "app/VeContextHelp.h"
#include "controls/VeComboBox.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "ui_VePagePropertiesDialog.h"
#include "widgets/TaWidgets.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QLocale>
#include <QPrinter>

int VePagePropertiesDialog::sm_LastTabIndex = -1;

namespace {

// The rows of the format list in their order: A sizes, B sizes, other sizes, custom, with a
// separator (-1) between the groups.
const int paperRows[] = {
    QPagedPaintDevice::A0,  QPagedPaintDevice::A1,  QPagedPaintDevice::A2,      QPagedPaintDevice::A3,
    QPagedPaintDevice::A4,  QPagedPaintDevice::A5,  QPagedPaintDevice::A6,      QPagedPaintDevice::A7,
    QPagedPaintDevice::A8,  QPagedPaintDevice::A9,  -1,
    QPagedPaintDevice::B0,  QPagedPaintDevice::B1,  QPagedPaintDevice::B2,      QPagedPaintDevice::B3,
    QPagedPaintDevice::B4,  QPagedPaintDevice::B5,  QPagedPaintDevice::B6,      QPagedPaintDevice::B7,
    QPagedPaintDevice::B8,  QPagedPaintDevice::B9,  QPagedPaintDevice::B10,     -1,
    QPagedPaintDevice::C5E, QPagedPaintDevice::Comm10E, QPagedPaintDevice::DLE, QPagedPaintDevice::Executive,
    QPagedPaintDevice::Folio, QPagedPaintDevice::Ledger, QPagedPaintDevice::Legal, QPagedPaintDevice::Letter,
    QPagedPaintDevice::Tabloid, -1,
    QPagedPaintDevice::Custom,
};

// Guards the use of a size as index into the paper tables: the -1 of a list without a selection
// and the custom size are turned away.
bool isStandardSize(int size)
{
    return size >= 0 && size < VePaperProps::PAPER_CUSTOM;
}

bool isKnownSize(int size)
{
    return isStandardSize(size) || size == VePaperProps::PAPER_CUSTOM;
}

// Text that is no number, an empty edit included, reads as 0; dimension() then raises it to
// PAGE_SIZE_MIN.
double readNumber(const QLineEdit *edit)
{
    // The edits write a point as decimal separator whatever the locale; so they read it.
    return QLocale::c().toDouble(edit->text().trimmed());
}

} // namespace

VePagePropertiesDialog::VePagePropertiesDialog(QWidget *parent, VePage *page, Ve::PageArea area)
    : VeDialog(parent)
    , m_Ui(new Ui_VePagePropertiesDialog)
    , m_Page(page)
{
    m_Ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#pages"));

    // The range is provisional, setUnit() scales it to the shown unit. The validator has to exist
    // before setPage() runs, because setUnit() uses it without a check.
    m_Validator = new QDoubleValidator(Ve::PAGE_SIZE_MIN, Ve::PAGE_SIZE_MAX, 1, this);
    m_Validator->setNotation(QDoubleValidator::StandardNotation);
    m_Validator->setLocale(QLocale::c());
    m_Ui->widthEdit->setValidator(m_Validator);
    m_Ui->heightEdit->setValidator(m_Validator);

    // The signal clicked comes from the user and not from setChecked(), so setPage() and
    // updateOrientation() can set the radio buttons without running updateGeneralTab().
    connect(m_Ui->portraitRadio, &QRadioButton::clicked, this, &VePagePropertiesDialog::updateGeneralTab);
    connect(m_Ui->landscapeRadio, &QRadioButton::clicked, this, &VePagePropertiesDialog::updateGeneralTab);
    connect(m_Ui->paperSizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VePagePropertiesDialog::updateGeneralTab);
    connect(m_Ui->widthEdit, &QLineEdit::editingFinished, this, &VePagePropertiesDialog::updateOrientation);
    connect(m_Ui->heightEdit, &QLineEdit::editingFinished, this, &VePagePropertiesDialog::updateOrientation);

    // The lists need their rows before setPage() selects among them.
    setupHeaderFooterTab(headerTab());
    setupHeaderFooterTab(footerTab());
    setupFrameTab();
    setupCrossings();

    QWidget *tab = nullptr;
    switch (area) {
    case Ve::AreaPage:
        tab = m_Ui->generalTab;
        break;
    case Ve::AreaHeader:
        tab = m_Ui->headerTab;
        break;
    case Ve::AreaFooter:
        tab = m_Ui->footerTab;
        break;
    case Ve::AreaLogo:
    case Ve::AreaFrame:
        tab = m_Ui->frameTab;
        break;
    default:
        break;
    }
    // An area without a tab of its own opens the tab last used, or the first one if no page dialog
    // was closed before.
    if (tab)
        m_Ui->tabWidget->setCurrentWidget(tab);
    else
        m_Ui->tabWidget->setCurrentIndex(sm_LastTabIndex >= 0 ? sm_LastTabIndex : 0);

    setPage(page);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it. The page is not owned.
VePagePropertiesDialog::~VePagePropertiesDialog() = default;

void VePagePropertiesDialog::setPage(VePage *page)
{
    m_Page = page;
    if (!m_Page)
        return;
    // m_Page is set before this call, since setUnit() ends in setFrameUnit(), which asks the page
    // for its unit and decimals.
    setUnit(m_Page->unit());

    const VePageProps &props = m_Page->m_Props;
    // A change of row runs updateGeneralTab() with the former orientation, which may overwrite the
    // edits; so the stored sides are put in afterwards.
    VeComboBox::setData(m_Ui->paperSizeCombo, props.paperSize);
    setDimension(QSizeF(props.paperWidth, props.paperHeight) * Ve::MM_PIXEL);
    m_Ui->pageNameEdit->setText(m_Page->name());
    m_Ui->descriptionEdit->setPlainText(props.description);
    // A custom page keeps no orientation of its own: it opens with the one its sides show,
    // so that an unchanged Ok leaves its sides as they are.
    bool landscape = props.paperOrientation == QPrinter::Landscape;
    if (props.paperSize == VePaperProps::PAPER_CUSTOM)
        landscape = props.paperWidth > props.paperHeight;
    m_Ui->landscapeRadio->setChecked(landscape);
    m_Ui->portraitRadio->setChecked(!landscape);

    // This resets the flag, so setCanChangeSize(false) has to follow setPage(). It shows with the
    // next updateGeneralTab().
    m_CanChangeSize = true;
    const VeDocument *document = m_Page->document();
    const bool notice = document && document->count() > 1;
    m_Ui->formatInfoGroup->setVisible(notice);

    if (document) {
        loadHeaderFooterTab(headerTab(), document->m_Header, notice);
        loadHeaderFooterTab(footerTab(), document->m_Footer, notice);
    }
    loadFrameTab();
    loadCrossings();

    // Setting the radio buttons above ran no slot, so the edits, the icon and the preview are
    // brought in line here.
    updateGeneralTab();
    updateFrameTab();
    setAcceptableSize();
}

void VePagePropertiesDialog::setUnit(Ve::Unit unit)
{
    // The start value of m_Unit lets the first call through. Later the list is refilled only for
    // another unit, because its rows carry the sizes as text.
    if (unit == m_Unit)
        return;
    m_Unit = unit;

    QComboBox *box = m_Ui->paperSizeCombo;
    {
        // Without the blocker, clearing and refilling would run updateGeneralTab() on a half-built
        // list.
        const QSignalBlocker blocker(box);
        box->clear();
        for (int size : paperRows) {
            if (size < 0)
                box->insertSeparator(box->count());
            else
                addPaperDimName(static_cast<QPagedPaintDevice::PageSize>(size));
        }
        // A combo box selects the first row added to it when empty. Undoing that makes a later
        // choice of this row count as a change.
        box->setCurrentIndex(-1);
    }
    VeComboBox::setListWidth(box, false, 0, QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXX"), false);

    m_Validator->setBottom(Ve::PAGE_SIZE_MIN * scaleFactor());
    m_Validator->setTop(Ve::PAGE_SIZE_MAX * scaleFactor());
    m_Validator->setDecimals(scaleDec());

    m_Ui->widthUnitLabel->setText(Ve::unitName(unit));
    m_Ui->heightUnitLabel->setText(Ve::unitName(unit));

    setFrameUnit();
}

QString VePagePropertiesDialog::paperDimName(QPagedPaintDevice::PageSize size) const
{
    if (size == QPagedPaintDevice::Custom)
        return tr("Benutzerdefiniert");
    if (!isStandardSize(size))
        return QString();
    // An entry of 210 x 297 mm reads "21.0 x 29.7" in centimetres. Numbers shorter than four
    // characters are padded on the left.
    const QSizeF mm = Ve::paperDimensions[size];
    const double factor = scaleFactor();
    const int decimals = scaleDec();
    return QLatin1String(Ve::paperDimensionNames[size])
        + QStringLiteral("    %1 x %2 %3")
              .arg(mm.width() * factor, 4, 'f', decimals)
              .arg(mm.height() * factor, 4, 'f', decimals)
              .arg(Ve::unitName(m_Unit));
}

void VePagePropertiesDialog::addPaperDimName(QPagedPaintDevice::PageSize size)
{
    // The size goes along as item data and rows are looked up by it, so the order of the list is
    // free to change.
    m_Ui->paperSizeCombo->addItem(paperDimName(size), int(size));
}

// The factor is applied to millimetres: 210 mm become 21 in centimetres and about 8.27 in inches.
// dimension() divides by it to get back.
double VePagePropertiesDialog::scaleFactor() const
{
    switch (m_Unit) {
    case Ve::UnitPixel:
        return Ve::PIXEL_MM;
    case Ve::UnitCM:
        return 0.1;
    case Ve::UnitInch:
        return 1.0 / 25.4;
    default:
        return 1.0;
    }
}

int VePagePropertiesDialog::scaleDec() const
{
    return m_Unit == Ve::UnitCM || m_Unit == Ve::UnitInch ? 1 : 0;
}

void VePagePropertiesDialog::setDimension(const QSizeF &sizeMm)
{
    const double factor = scaleFactor();
    const int decimals = scaleDec();
    m_Ui->widthEdit->setText(QString::number(sizeMm.width() * factor, 'f', decimals));
    m_Ui->heightEdit->setText(QString::number(sizeMm.height() * factor, 'f', decimals));
}

QSizeF VePagePropertiesDialog::dimension() const
{
    // The limits are in millimetres, so the division comes before the bounds are applied.
    const double factor = scaleFactor();
    return QSizeF(qBound(Ve::PAGE_SIZE_MIN, readNumber(m_Ui->widthEdit) / factor, Ve::PAGE_SIZE_MAX),
                  qBound(Ve::PAGE_SIZE_MIN, readNumber(m_Ui->heightEdit) / factor, Ve::PAGE_SIZE_MAX));
}

void VePagePropertiesDialog::updateGeneralTab()
{
    const int size = VeComboBox::data(m_Ui->paperSizeCombo, -1);
    const bool portrait = m_Ui->portraitRadio->isChecked();
    if (size == VePaperProps::PAPER_CUSTOM) {
        m_Ui->widthEdit->setEnabled(m_CanChangeSize);
        m_Ui->heightEdit->setEnabled(m_CanChangeSize);
        const QSizeF sides = dimension();
        // The sides are swapped when they contradict the radio button: 200 x 100 becomes 100 x 200
        // for portrait. For equal sides the swap changes nothing.
        if (portrait ? sides.width() >= sides.height() : sides.width() < sides.height())
            setDimension(sides.transposed());
    } else if (isStandardSize(size)) {
        // A standard size takes its sides from the table, as they stand for portrait and
        // transposed for landscape, so the edits only display them.
        m_Ui->widthEdit->setEnabled(false);
        m_Ui->heightEdit->setEnabled(false);
        const QSizeF mm = Ve::paperDimensions[size];
        setDimension(portrait ? mm : mm.transposed());
    }
    updateOrientationIcon();
    m_Ui->paperSizeCombo->setEnabled(m_CanChangeSize);
    m_Ui->portraitRadio->setEnabled(m_CanChangeSize);
    m_Ui->landscapeRadio->setEnabled(m_CanChangeSize);
}

// The reverse of updateGeneralTab(): typed sides choose the radio button. 200 x 100 selects
// landscape, equal sides select portrait, as in setPage().
void VePagePropertiesDialog::updateOrientation()
{
    const QSizeF sides = dimension();
    if (sides.width() > sides.height())
        m_Ui->landscapeRadio->setChecked(true);
    else
        m_Ui->portraitRadio->setChecked(true);
    updateOrientationIcon();
}

void VePagePropertiesDialog::updateOrientationIcon()
{
    const bool portrait = m_Ui->portraitRadio->isChecked();
    m_Ui->portraitLabel->setVisible(portrait);
    m_Ui->landscapeLabel->setVisible(!portrait);
}

void VePagePropertiesDialog::done(int result)
{
    // QDialog ends both Ok and Cancel in done(), so the tab is remembered either way.
    sm_LastTabIndex = m_Ui->tabWidget->currentIndex();
    VeDialog::done(result);
}

void VePagePropertiesDialog::accept()
{
    if (!m_Page) {
        VeDialog::accept();
        return;
    }
    const QString name = m_Ui->pageNameEdit->text();
    const QString oldName = m_Page->name();
    // The check looks at the page's own name, so the new one is set on trial. A duplicate puts the
    // old name back and leaves the dialog open with nothing else written.
    m_Page->setName(name);
    if (!m_Page->isUniqueName()) {
        m_Page->setName(oldName);
        Ta::Widgets::critical(this, tr("Eine Seite mit dem Namen '%1' existiert bereits!").arg(name));
        return;
    }
    m_Page->setName(name);
    m_Page->setDescription(m_Ui->descriptionEdit->toPlainText());

    // Without a selected row the size is -1 and the page keeps its paper. dimension() already
    // returns the sides in the chosen orientation.
    const int size = VeComboBox::data(m_Ui->paperSizeCombo, -1);
    if (isKnownSize(size))
        m_Page->setPaperSize(static_cast<QPagedPaintDevice::PageSize>(size), dimension());
    qDebug() << "Page  dimension >" << m_Page->m_Props.paperWidth << m_Page->m_Props.paperHeight;
    qDebug() << "Paper dimension >" << m_Page->m_Props.paperSize;
    m_Page->setPaperOrientation(m_Ui->landscapeRadio->isChecked() ? QPrinter::Landscape : QPrinter::Portrait);
    // The bounds are renewed once both size and orientation are stored.
    m_Page->updateBoundsRect();

    // The same condition as in setPage(): without a document these tabs were not loaded, so they
    // must not be written. The records belong to the document, so a change reaches its other pages
    // too.
    if (VeDocument *document = m_Page->document()) {
        writeHeaderFooterTab(headerTab(), document->m_Header);
        writeHeaderFooterTab(footerTab(), document->m_Footer);
    }
    writeFrameTab();
    writeCrossings();
    VeDialog::accept();
}
