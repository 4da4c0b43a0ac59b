#ifndef VEDOCUMENTPREVIEWJOB_H
#define VEDOCUMENTPREVIEWJOB_H

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

class VeDocument;

// The preview of a document just saved or opened, painted from the drawing in memory a few
// rows at a time while the program is idle: a save or an open of a large drawing does not
// wait for a picture that is only shown later. Whoever asks for the file's preview before
// the last rows are painted gets it finished at once. A drawing changed, closed or saved
// again meanwhile no longer shows the file: its unfinished preview is dropped, and the
// file is read when its preview is asked for.
class VeDocumentPreviewJob : public QObject
{
    Q_OBJECT

public:
    // Starts the preview of the document's file; one started before is finished first when
    // it still shows its file.
    static void start(VeDocument *document);
    // Finishes the preview of the file now, if one is being painted and still shows the
    // file. Returns whether it was stored.
    static bool finish(const QString &fileName);
    // Finishes the preview being painted, if any.
    static void finishPending();
    // Whether a preview is being painted.
    static bool isPending();

    // Rows painted in one idle step.
    static constexpr int STEP_ROWS = 32;

private:
    explicit VeDocumentPreviewJob(VeDocument *document);

    // The document is there, unchanged since the job started, and its file as it was.
    bool showsFile() const;
    void step();
    // Paints the rows left and stores the preview.
    void complete();
    static void drop();

    QPointer<VeDocument> m_Document;
    QString m_FileName;
    qint64 m_FileSize = -1;
    QDateTime m_FileTime;
    int m_ModifyId = 0;
    QPixmap m_Preview;
    int m_Row = 0;
    QTimer m_Timer;

    static VeDocumentPreviewJob *sm_Pending;
};

#endif
