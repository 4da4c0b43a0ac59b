/*
 * Extends the toolkit's application object with a counted wait cursor, a catch-all around event
 * delivery and the name of a file the platform asks to open. The global pointer is set first thing
 * in the constructor body and cleared in the destructor. An exception caught during delivery stays
 * stored, so its text can be read after the event loops have ended.
 */
#include "app/VeApplication.h"

#include "core/FileUtility.h"
#include "core/VeTypes.h"

#include <QFileOpenEvent>

VeApplication *veApp = nullptr;

VeApplication::VeApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    veApp = this;
    // The edit view's queued signals carry these.
    qRegisterMetaType<Ve::ToolState>("Ve::ToolState");
    qRegisterMetaType<Ve::StyleState>("Ve::StyleState");
}

VeApplication::~VeApplication()
{
    veApp = nullptr;
}

void VeApplication::enableHighDensityScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString VeApplication::applicationDisplayVersion() const
{
    return QStringLiteral("%1%2").arg(QCoreApplication::applicationVersion(), m_versionHint);
}

void VeApplication::setWaitCursor()
{
    // Counted before the events below run, so a handler that asks for the cursor there sees depth
    // 1 and does not push a second override.
    const int depth = m_waitCursorDepth++;
    if (depth == 0) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Show the cursor before the long operation blocks the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void VeApplication::releaseWaitCursor(bool all)
{
    if (all) {
        // Nested levels share one override, so a single restore also closes depth 3.
        if (m_waitCursorDepth > 0)
            QGuiApplication::restoreOverrideCursor();
        m_waitCursorDepth = 0;
        return;
    }
    // A release without a matching set is ignored; the depth never drops below zero and no foreign
    // override cursor is popped.
    if (m_waitCursorDepth == 0)
        return;
    if (--m_waitCursorDepth == 0)
        QGuiApplication::restoreOverrideCursor();
}

bool VeApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The first one counts; whatever follows while the loops wind down is its consequence.
        if (!m_Exception)
            m_Exception = std::current_exception();
        QCoreApplication::exit(-1);
    }
    return false;
}

QString VeApplication::exceptionText() const
{
    if (!m_Exception)
        return QString();
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers select by
        // type.
        std::rethrow_exception(m_Exception);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QString();
}

bool VeApplication::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        // Only the name is kept here, and a later event replaces an earlier one.
        m_FileName = FileUtility::absoluteFilePath(static_cast<QFileOpenEvent *>(e)->file());
        return true;
    }
    return QApplication::event(e);
}
