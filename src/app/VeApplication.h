#ifndef VEAPPLICATION_H
#define VEAPPLICATION_H

#include <QApplication>

#include <exception>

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

    // Follows the screens' scaling (150 % stays 1.5, not rounded to 2) with pixmaps and icons
    // at the screen's pixel ratio. Must run before the application object is built.
    static void enableHighDensityScaling();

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

    // An exception that an event handler let out is caught here instead of unwinding through
    // the toolkit's event loop: it is kept, every event loop is told to end, and the start-up
    // code reports it once the main loop has returned.
    bool notify(QObject *receiver, QEvent *event) override;
    bool hasException() const { return static_cast<bool>(m_Exception); }
    // The message of the kept exception; empty for one that is not a std::exception.
    QString exceptionText() const;

protected:
    bool event(QEvent *e) override;

private:
    QString m_versionHint;
    QString m_FileName;
    bool m_Started = false;
    int m_waitCursorDepth = 0;
    std::exception_ptr m_Exception;
};

#endif
