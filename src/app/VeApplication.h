#ifndef VEAPPLICATION_H
#define VEAPPLICATION_H

#include <QApplication>

class VeApplication;

// The one application object; null before it is built and after it is gone.
extern VeApplication *veApp;

// The program's application object. Besides being the application it keeps the file to open
// at start, whether the deferred start has finished, a version suffix for display and the
// nesting count of the wait cursor.
class VeApplication : public QApplication
{
    Q_OBJECT

public:
    VeApplication(int &argc, char **argv);
    ~VeApplication() override;

    void setFileName(const QString &fileName) { m_FileName = fileName; }
    QString fileName() const { return m_FileName; }

    void setStarted(bool started) { m_Started = started; }
    bool isStarted() const { return m_Started; }

    void setApplicationVersionHint(const QString &hint) { m_versionHint = hint; }
    // The version directly followed by the hint, e.g. "2.2.0-beta".
    QString applicationDisplayVersion() const;

    // Long operations call setWaitCursor before they start and releaseWaitCursor(false) on
    // every way out; nested operations show one wait cursor. releaseWaitCursor(true) closes
    // every open level, so that a wait cursor never outlives an interrupted operation.
    void setWaitCursor();
    void releaseWaitCursor(bool all);
    int waitCursorDepth() const { return m_waitCursorDepth; }

protected:
    bool event(QEvent *e) override;

private:
    QString m_versionHint;
    QString m_FileName;
    bool m_Started = false;
    int m_waitCursorDepth = 0;
};

#endif
