// The lists of the settings store (user colours, recent files) and the export choices, read
// and written in the same passes as the window's own keys.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeColorComboBox.h"
#include "core/FileUtility.h"
#include "model/VeDocument.h"

#include <QColorDialog>
#include <QDebug>

#include <iterator>

namespace {

const QString userColorsKey = QStringLiteral("UserColors");
const QString colorKey = QStringLiteral("Color");
const QString recentFilesKey = QStringLiteral("RecentFiles");
const QString fileKey = QStringLiteral("File");
const QString lastCheckKey = QStringLiteral("Options/Update/LastCheck");

// The export choices have no defaults in a marked store: a missing key leaves the choice
// empty, for the export dialog to settle.
void clearMissingExportKeys(const VeSettings &settings)
{
    auto missing = [&settings](const char *key) { return !settings.contains(QLatin1String(key)); };
    if (missing("Export/Directory"))
        Ve::custom_export_dir.clear();
    if (missing("Export/Format"))
        Ve::exportFormat.clear();
    if (missing("Export/BmpDpi"))
        Ve::exportBmpDpi = 0.0;
    if (missing("Export/BmpBackground"))
        Ve::exportBmpBackground = QColor();
    if (missing("Export/BmpBackgroundName"))
        Ve::exportBmpBackgroundName.clear();
    if (missing("Export/PdfDpi"))
        Ve::exportPdfDpi = 0.0;
    if (missing("Export/DxfWhiteOrBlack"))
        Ve::exportDxfWhiteOrBlack = false;
}

} // namespace

void VeMainWindow::readListSettings(VeSettings &settings)
{
    qDebug() << "Options/Update/LastCheck" << settings.value(lastCheckKey);
    qDebug() << "Last Check from Reg: " << Ve::updateLastCheck;
    qDebug() << "Last Check from Reg Local: " << Ve::updateLastCheck.toLocalTime();

    // Each list is read no further than it can hold: the stored entry count is not trusted.
    const int colors = qMin(settings.beginReadArray(userColorsKey), QColorDialog::customCount());
    for (int i = 0; i < colors; ++i) {
        settings.setArrayIndex(i);
        // The pickers drop markers, black, white, near-black and repeats.
        VeColorComboBox::appendUserColor(settings.value(colorKey).value<QColor>());
    }
    settings.endArray();

    const int files = qMin(settings.beginReadArray(recentFilesKey), int(std::size(m_ActRecentFiles)));
    for (int i = 0; i < files; ++i) {
        settings.setArrayIndex(i);
        // A name stored by an older version may be relative to the folder it was started in.
        m_RecentList.append(FileUtility::absoluteFilePath(settings.value(fileKey).toString()), 0, QString(),
                            QString());
    }
    settings.endArray();

    clearMissingExportKeys(settings);
}

void VeMainWindow::writeListSettings(VeSettings &settings) const
{
    settings.beginWriteArray(userColorsKey);
    for (int i = 0; i < VeColorComboBox::userColorCount(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(colorKey, VeColorComboBox::userColorAt(i));
    }
    settings.endArray();

    settings.setValue(QStringLiteral("RecentFile"), m_Document->m_FileName);

    settings.beginWriteArray(recentFilesKey);
    for (int i = 0; i < m_RecentList.count(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(fileKey, m_RecentList.fileNameAt(i));
    }
    settings.endArray();
}
