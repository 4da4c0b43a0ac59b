/*
 * Paints the preview of a document's first page in strips, driven by a zero-interval timer, and
 * stores the finished pixmap in the preview cache. sm_Pending holds the one current job; start()
 * ends it before making another. Both step() and finish() first check with showsFile() that
 * drawing and file are still as the constructor recorded them, and a job that fails this is
 * dropped without storing.
 */
#include "files/VeDocumentPreviewJob.h"

#include "core/VeUnits.h"
#include "files/VeDocumentPreviewCache.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QFileInfo>

VeDocumentPreviewJob *VeDocumentPreviewJob::sm_Pending = nullptr;

VeDocumentPreviewJob::VeDocumentPreviewJob(VeDocument *document)
    : QObject(QCoreApplication::instance())
    , m_Document(document)
    , m_FileName(document->m_FileName)
    , m_ModifyId(document->m_ModifyId)
{
    const QFileInfo info(m_FileName);
    m_FileSize = info.size();
    m_FileTime = info.lastModified();
    m_Preview = document->at(0)->previewSheet(Ve::FILE_PREVIEW_SIZE);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &VeDocumentPreviewJob::step);
    // The first strip is painted once control is back in the event loop, not within start().
    m_Timer.start(0);
}

void VeDocumentPreviewJob::start(VeDocument *document)
{
    finishPending();
    if (!document || document->m_FileName.isEmpty() || !QFileInfo::exists(document->m_FileName))
        return;
    sm_Pending = new VeDocumentPreviewJob(document);
}

bool VeDocumentPreviewJob::finish(const QString &fileName)
{
    // QFileInfo compares files, so another spelling of the same path still finds the job.
    if (!sm_Pending || QFileInfo(sm_Pending->m_FileName) != QFileInfo(fileName))
        return false;
    const bool shows = sm_Pending->showsFile();
    if (shows)
        sm_Pending->complete();
    drop();
    return shows;
}

void VeDocumentPreviewJob::finishPending()
{
    if (sm_Pending)
        finish(sm_Pending->m_FileName);
}

bool VeDocumentPreviewJob::isPending()
{
    return sm_Pending != nullptr;
}

bool VeDocumentPreviewJob::showsFile() const
{
    if (!m_Document || m_Document->m_ModifyId != m_ModifyId || m_Document->m_FileName != m_FileName
        || m_Document->count() == 0)
        return false;
    const QFileInfo info(m_FileName);
    return info.exists() && info.size() == m_FileSize && info.lastModified() == m_FileTime;
}

void VeDocumentPreviewJob::step()
{
    if (!showsFile()) {
        drop();
        return;
    }
    // A height of 100 is painted as 32, 32, 32 and 4 rows.
    const int rows = qMin(STEP_ROWS, m_Preview.height() - m_Row);
    if (rows > 0) {
        m_Document->at(0)->paintPreview(m_Preview, m_Row, rows);
        m_Row += rows;
    }
    if (m_Row < m_Preview.height()) {
        m_Timer.start(0);
        return;
    }
    VeDocumentPreviewCache::store(QFileInfo(m_FileName), m_Preview);
    drop();
}

void VeDocumentPreviewJob::complete()
{
    m_Timer.stop();
    if (m_Row < m_Preview.height())
        m_Document->at(0)->paintPreview(m_Preview, m_Row, m_Preview.height() - m_Row);
    m_Row = m_Preview.height();
    VeDocumentPreviewCache::store(QFileInfo(m_FileName), m_Preview);
}

void VeDocumentPreviewJob::drop()
{
    VeDocumentPreviewJob *job = sm_Pending;
    sm_Pending = nullptr;
    if (job) {
        job->m_Timer.stop();
        // Not deleted at once: step() gets here from the job's own timer signal and still has to
        // return.
        job->deleteLater();
    }
}
