/*
 * Turns a load's progress calls into a Qt progress dialog and reports the user's cancel as a false
 * return. The first call makes the dialog and later ones reuse it; a cancel is latched, so further
 * calls return false at once. The preparing phase keeps the same dialog and changes its label.
 */
#include "mainwindow/VeLoadProgress.h"

#include "widgets/TaWidgets.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

constexpr int STEPS = 1000;

} // namespace

int VeLoadProgress::sm_ShowAfter = 1000;

VeLoadProgress::VeLoadProgress(QWidget *parent, const QString &fileName)
    : m_Parent(parent)
    , m_FileName(fileName)
{
}

VeLoadProgress::~VeLoadProgress() = default;

bool VeLoadProgress::progress(qint64 done, qint64 total)
{
    if (m_Cancelled)
        return false;
    if (!m_Dialog) {
        m_Dialog = std::make_unique<QProgressDialog>(labelText(), tr("Abbrechen"), 0, STEPS, m_Parent);
        m_Dialog->setWindowTitle(QCoreApplication::applicationName());
        // Modal, so that the dialog lets its Cancel button be pressed while the load runs.
        m_Dialog->setWindowModality(Qt::WindowModal);
        // Reaching STEPS would otherwise reset the dialog, though later calls may still report
        // through it.
        m_Dialog->setAutoReset(false);
        m_Dialog->setAutoClose(false);
        m_Dialog->setMinimumDuration(sm_ShowAfter);
        m_Dialog->setValue(0);
    }
    // 250 of 2000 gives 125; 0 of 2000 is raised to 1, as is a total of 0, which must not divide.
    const int value = total > 0 ? int(qBound<qint64>(1, done * STEPS / total, STEPS)) : 1;
    // For a modal dialog this also processes pending events, so a click on Cancel arrives before
    // the next line asks.
    m_Dialog->setValue(value);
    m_Cancelled = m_Dialog->wasCanceled();
    return !m_Cancelled;
}

void VeLoadProgress::preparing()
{
    m_Preparing = true;
    if (m_Dialog)
        m_Dialog->setLabelText(labelText());
}

QString VeLoadProgress::labelText() const
{
    const QString name = QFileInfo(m_FileName).fileName();
    return m_Preparing ? tr("Die Zeichnung %1 wird für die Anzeige vorbereitet...").arg(name)
                       : tr("Die Zeichnung %1 wird geöffnet...").arg(name);
}

bool VeLoadProgress::confirmItems(const QString &fileName, qint64 items)
{
    const QMessageBox::StandardButton answer = Ta::Widgets::question(
        m_Parent, QCoreApplication::applicationName(),
        tr("<p>Die Datei<br/><b>%1</b><br/>ist klein, ergibt aber %2 Elemente. Das Öffnen kann lange dauern und "
           "viel Arbeitsspeicher brauchen.</p><p>Trotzdem öffnen?</p>")
            .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped())
            .arg(items),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}
