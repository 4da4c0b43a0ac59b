/*
 * Lets the user choose folder, name, format and format options for an export, and starts from the
 * stored settings. For bitmaps, m_BmpDpi is the value the four boxes for scale, dpi, width and
 * height are derived from: a change in one box sets it, and the others are recalculated with their
 * signals blocked. The format decides which option page shows and whether a transparent background
 * is offered. accept() checks the input first and writes the settings only when the export will go
 * ahead.
 */
#include "export/VeExportDialog.h"

#include "app/VeContextHelp.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "core/FileUtility.h"
#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "files/VeFileDialog.h"
#include "widgets/TaWidgets.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The suffix is stored as the item data of the format list. It identifies the format in lookups
// and settings and is also the file extension, so changing it affects all of these.
struct FormatRow {
    const char *text;
    const char *suffix;
};

// The code and the name. No tab: the open list would put the name into a column of its own
// that it does not size. The rows are not translated.
const FormatRow formatRows[] = {
    {"VLN  -  VE-LIN 2", "vln"},
    {"DXF  -  AutoCAD 2000 DXF", "dxf"},
    {"PDF  -  Portable Document Format", "pdf"},
    {"SVG  -  Scaleable Vector Graphics", "svg"},
    {"PNG  -  Portable Network Graphics", "png"},
    {"JPG  -  Joint Photographic Experts Group", "jpg"},
    {"TIFF  -  Tagged Image File Format", "tiff"},
    {"BMP  -  Windows Bitmap", "bmp"},
    {"XPM  -  X11 Bitmap", "xpm"},
};

double clampedDpi(double dpi)
{
    return qBound(Ve::DPI_EXPORTMIN, dpi, Ve::DPI_EXPORTMAX);
}

} // namespace

VeExportDialog::VeExportDialog(QWidget *parent, const QString &fileName, QSize pageSize, const QString &unnamedDir)
    : VeDialog(parent)
    , m_PageSize(pageSize)
{
    setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("formats.html#export"));
    setAcceptableSize();
    if (isSizeGripEnabled())
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);

    // An unnamed drawing has no folder of its own; a folder that is not there cannot take
    // the files, so the next one that exists is proposed, the home folder at the latest.
    const QFileInfo drawing(fileName);
    const QStringList candidates = {fileName.isEmpty() ? QString() : drawing.absolutePath(), unnamedDir,
                                    Ve::workspaceDir(false), Ve::documentsDir(), QDir::homePath()};
    QString drawingDir;
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            drawingDir = candidate;
            break;
        }
    }
    // The proposed folder is only a placeholder. While the edit is empty, directory() falls back
    // to it, and accept() stores the empty text, not the proposal.
    directoryEdit->setPlaceholderText(drawingDir);
    const QString exportDir = Ve::exportDir();
    if (QDir(exportDir).exists() && exportDir != drawingDir)
        directoryEdit->setText(exportDir);

    connect(directoryButton, &QPushButton::clicked, this, &VeExportDialog::chooseDirectory);
    // baseName() stops at the first dot: "plant.v2.vln" proposes "plant".
    nameEdit->setText(drawing.baseName());

    for (const FormatRow &row : formatRows)
        formatCombo->addItem(QString::fromLatin1(row.text), QString::fromLatin1(row.suffix));

    const double w = m_PageSize.width();
    const double h = m_PageSize.height();
    // DPI_100 stands for 100 percent, where one scene unit is one pixel. A page 1000 wide at twice
    // that resolution gives 2000 pixels and 200 percent.
    bmpScaleEdit->setRange(Ve::DPI_EXPORTMIN / Ve::DPI_100 * 100.0, Ve::DPI_EXPORTMAX / Ve::DPI_100 * 100.0);
    bmpDpiEdit->setRange(Ve::DPI_EXPORTMIN, Ve::DPI_EXPORTMAX);
    bmpWidthEdit->setRange(int(w * Ve::DPI_EXPORTMIN / Ve::DPI_100), int(w * Ve::DPI_EXPORTMAX / Ve::DPI_100));
    bmpHeightEdit->setRange(int(h * Ve::DPI_EXPORTMIN / Ve::DPI_100), int(h * Ve::DPI_EXPORTMAX / Ve::DPI_100));

    VeColorComboBox::setupAll();

    // Connected only after the list is filled and the ranges are set, because both can change a
    // current value and would run the slots on a half-built dialog.
    connect(formatCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &VeExportDialog::updateOptions);
    connect(bmpScaleEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &VeExportDialog::updateBmpScale);
    connect(bmpDpiEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &VeExportDialog::updateBmpDpi);
    connect(bmpWidthEdit, qOverload<int>(&QSpinBox::valueChanged), this, &VeExportDialog::updateBmpWidth);
    connect(bmpHeightEdit, qOverload<int>(&QSpinBox::valueChanged), this, &VeExportDialog::updateBmpHeight);

    // A stored 0 means that no resolution was chosen yet. The box sends no signal when its value
    // does not change, so the update that follows is called directly to fill the other three
    // boxes.
    setBmpDpi(Ve::exportBmpDpi == 0.0 ? Ve::DPI_100 : Ve::exportBmpDpi);
    // The box shows whole dpi: the resolution follows its rounded value.
    updateBmpDpi();

    const int formatRow = formatCombo->findData(Ve::exportFormat);
    // An unknown stored format selects the first row, VLN.
    formatCombo->setCurrentIndex(formatRow >= 0 ? formatRow : 0);

    // A transparent background kept from a PNG export needs its row before it can be shown.
    bmpBackgroundCombo->enableTransparentColor(format() == QLatin1String("png"));
    bmpBackgroundCombo->setCurrentColor(Ve::toVeColor(Ve::exportBmpBackground));
    // A stored colour that leaves no row selected is replaced by white.
    if (bmpBackgroundCombo->currentIndex() < 0)
        bmpBackgroundCombo->setCurrentColor(QColor(Qt::white));

    pdfResolutionCombo->addItem(QStringLiteral("96"), 96);
    pdfResolutionCombo->addItem(QStringLiteral("1200"), 1200);
    // A stored value that matches neither row falls back to 96.
    int pdfRow = 0;
    for (int row = 0; row < pdfResolutionCombo->count(); ++row) {
        if (pdfResolutionCombo->itemData(row).toDouble() == Ve::exportPdfDpi)
            pdfRow = row;
    }
    pdfResolutionCombo->setCurrentIndex(pdfRow);

    dxfWhiteOrBlackCheck->setChecked(Ve::exportDxfWhiteOrBlack);
    // Called directly because selecting the row that is already current sends no signal, and the
    // option page would then not match the format.
    updateOptions();
}

QString VeExportDialog::directory() const
{
    const QString text = directoryEdit->text();
    return text.isEmpty() ? directoryEdit->placeholderText() : text;
}

QString VeExportDialog::fileName() const
{
    return QDir(directory()).filePath(nameEdit->text()) + QLatin1Char('.') + format();
}

QString VeExportDialog::format() const
{
    const QString suffix = formatCombo->currentData().toString();
    return suffix.isEmpty() ? QStringLiteral("vln") : suffix;
}

double VeExportDialog::bmpDpi() const
{
    return clampedDpi(m_BmpDpi);
}

QColor VeExportDialog::bmpBackground() const
{
    // Transparency is passed on for PNG only; the same choice with JPG gives white. accept()
    // stores this result, not the colour selected in the list.
    const QColor color = bmpBackgroundCombo->currentColor();
    if (!Ve::isTransparentColor(color))
        return color;
    return format() == QLatin1String("png") ? QColor(Qt::transparent) : QColor(Qt::white);
}

double VeExportDialog::pdfDpi() const
{
    // Read from the visible text, so the rows must stay plain numbers; a text such as "96 dpi"
    // would give 0.
    return pdfResolutionCombo->currentText().toInt();
}

bool VeExportDialog::dxfWhiteOrBlack() const
{
    return dxfWhiteOrBlackCheck->isChecked();
}

// The one place that changes m_BmpDpi after construction. With signals blocked the exact value is
// kept even if the box shows it rounded; unblocked, a changed box runs updateBmpDpi(), which takes
// over the rounded value.
void VeExportDialog::setBmpDpi(double dpi)
{
    m_BmpDpi = clampedDpi(dpi);
    bmpDpiEdit->setValue(m_BmpDpi);
}

bool VeExportDialog::setFormat(const QString &format)
{
    // An unknown suffix leaves the selection as it is and returns false.
    const int row = formatCombo->findData(format);
    if (row < 0)
        return false;
    formatCombo->setCurrentIndex(row);
    return true;
}

QSize VeExportDialog::pageSize() const
{
    // The size of the bitmap in pixels, as the boxes show it, in contrast to m_PageSize in scene
    // units.
    return QSize(bmpWidthEdit->value(), bmpHeightEdit->value());
}

// The blocking is not counted: the first call with false releases all four boxes, so these pairs
// must not be nested.
void VeExportDialog::blockBmp(bool block)
{
    bmpScaleEdit->blockSignals(block);
    bmpDpiEdit->blockSignals(block);
    bmpWidthEdit->blockSignals(block);
    bmpHeightEdit->blockSignals(block);
}

// The calc methods derive their box from m_BmpDpi, never from another box, so rounding errors do
// not add up. Call them with signals blocked, or the rounded value would come back as user input.
void VeExportDialog::calcBmpScale()
{
    bmpScaleEdit->setValue(qRound(m_BmpDpi / Ve::DPI_100 * 100.0));
}

void VeExportDialog::calcBmpWidth()
{
    bmpWidthEdit->setValue(qRound(m_PageSize.width() * m_BmpDpi / Ve::DPI_100));
}

void VeExportDialog::calcBmpHeight()
{
    bmpHeightEdit->setValue(qRound(m_PageSize.height() * m_BmpDpi / Ve::DPI_100));
}

void VeExportDialog::updateBmpScale()
{
    blockBmp(true);
    setBmpDpi(bmpScaleEdit->value() * Ve::DPI_100 / 100.0);
    // The scale box itself is left alone: recalculating it would turn an entry of 150.4 into 150
    // while the user types.
    calcBmpWidth();
    calcBmpHeight();
    blockBmp(false);
}

void VeExportDialog::updateBmpDpi()
{
    blockBmp(true);
    setBmpDpi(bmpDpiEdit->value());
    calcBmpScale();
    calcBmpWidth();
    calcBmpHeight();
    blockBmp(false);
}

void VeExportDialog::updateBmpWidth()
{
    // A page without width gives no resolution.
    if (m_PageSize.width() <= 0)
        return;
    blockBmp(true);
    // On a page of 1000 by 800 a width of 1500 gives 1.5 times DPI_100, and from that 150 percent
    // and a height of 1200.
    setBmpDpi(bmpWidthEdit->value() * Ve::DPI_100 / m_PageSize.width());
    calcBmpScale();
    calcBmpHeight();
    blockBmp(false);
}

void VeExportDialog::updateBmpHeight()
{
    // Prevents a division by zero below.
    if (m_PageSize.height() <= 0)
        return;
    blockBmp(true);
    setBmpDpi(bmpHeightEdit->value() * Ve::DPI_100 / m_PageSize.height());
    calcBmpScale();
    calcBmpWidth();
    blockBmp(false);
}

void VeExportDialog::updateOptions()
{
    const QString suffix = format();
    const bool hasOptions = suffix != QLatin1String("vln") && suffix != QLatin1String("svg");
    optionLabel->setVisible(hasOptions);
    optionStack->setVisible(hasOptions);
    if (!hasOptions)
        return;
    // The pixel formats share the page "bmp"; DXF and PDF have pages named like their suffix. The
    // page is found by its object name, so renaming it in the form breaks the switch.
    QString page = QStringLiteral("bmp");
    if (suffix == QLatin1String("dxf") || suffix == QLatin1String("pdf"))
        page = suffix;
    if (QWidget *shown = optionStack->findChild<QWidget *>(page))
        optionStack->setCurrentWidget(shown);
    if (page == QLatin1String("bmp"))
        bmpBackgroundCombo->enableTransparentColor(suffix == QLatin1String("png"));
}

void VeExportDialog::chooseDirectory()
{
    // The selection opens one level above the entered folder: "D:/work/out" starts in "D:/work".
    // Cancelling returns an empty path and keeps the text.
    QDir start(directoryEdit->text());
    start.cdUp();
    const QString folder = VeFileDialog::getExistingDirectory(this, tr("Export Verzeichnis auswählen"),
                                                              start.absolutePath(), VeFileDialog::FOLDER_PLACES);
    if (!folder.isEmpty())
        directoryEdit->setText(folder);
}

// Each failed check returns without closing the dialog, so the user can correct the input and no
// setting has changed.
void VeExportDialog::accept()
{
    const QString folder = directoryEdit->text();
    // An empty folder is valid here, as it stands for the proposed one.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        Ta::Widgets::critical(this, windowTitle(), tr("Ungültiges Verzeichnis!"));
        return;
    }
    if (!FileUtility::isValidFileName(nameEdit->text())) {
        Ta::Widgets::critical(this, windowTitle(), tr("Ungültiger Dateiname!"));
        return;
    }
    const QString target = fileName();
    // Anything but an explicit Yes keeps the existing file, and No is the default button.
    if (QFileInfo::exists(target)
        && Ta::Widgets::question(this, windowTitle(),
                                 tr("<p>Die Datei<br/><b>%1</b><br/>existiert bereits. Überschreiben?</p>")
                                     .arg(QDir::toNativeSeparators(target).toHtmlEscaped()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;

    // Stored before the base class closes the dialog, so the settings are up to date once it has
    // been accepted.
    Ve::custom_export_dir = folder;
    Ve::exportFormat = format();
    Ve::exportBmpDpi = m_BmpDpi;
    Ve::exportBmpBackground = bmpBackground();
    Ve::exportPdfDpi = pdfDpi();
    Ve::exportDxfWhiteOrBlack = dxfWhiteOrBlack();
    VeDialog::accept();
}
