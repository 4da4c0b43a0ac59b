/*
 * Lays out a picture and a FIFO and notices when either is opened. The kernel queues inotify
 * events for the picture until pictureOpened drains them, while a thread probes the FIFO and
 * reports through an atomic flag.
 */
#include "LocalFileTrap.h"

#include <QImage>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

LocalFileTrap::LocalFileTrap()
    : LocalFileTrap(QString())
{
}

LocalFileTrap::LocalFileTrap(const QString &fifoPath)
    : m_Picture(m_Dir.filePath(QStringLiteral("marker.png")))
    , m_Fifo(fifoPath.isEmpty() ? m_Dir.filePath(QStringLiteral("fifo.png")) : fifoPath)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    if (!picture.save(m_Picture, "PNG"))
        return;
    m_FifoMade = ::mkfifo(QFile::encodeName(m_Fifo).constData(), 0600) == 0;
    // The watch comes after the save, so writing the picture does not count as opening it.
    m_Watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_Watch >= 0 && ::inotify_add_watch(m_Watch, QFile::encodeName(m_Picture).constData(),
                                            IN_OPEN | IN_ACCESS) < 0) {
        ::close(m_Watch);
        m_Watch = -1;
    }
    // mkfifo fails on a path that exists. No thread may run then, as opening an ordinary file for
    // writing would succeed and raise the flag without any reader.
    if (m_FifoMade)
        m_Writer = std::thread(&LocalFileTrap::offerWriter, this);
}

LocalFileTrap::~LocalFileTrap()
{
    // Has to precede the join, which would otherwise wait for an endless loop.
    m_Stop = true;
    if (m_Writer.joinable())
        m_Writer.join();
    if (m_Watch >= 0)
        ::close(m_Watch);
}

bool LocalFileTrap::pictureOpened()
{
    if (m_Watch < 0)
        return false;
    bool opened = false;
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = ::read(m_Watch, events, sizeof events);
        // On an empty queue the non-blocking read fails at once, which ends the loop.
        if (got <= 0)
            break;
        opened = true;
    }
    return opened;
}

void LocalFileTrap::offerWriter()
{
    const QByteArray fifo = QFile::encodeName(m_Fifo);
    while (!m_Stop) {
        // Without a reader a writer's non-blocking open fails with ENXIO.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_FifoOpened = true;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
