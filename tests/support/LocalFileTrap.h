#ifndef LOCALFILETRAP_H
#define LOCALFILETRAP_H

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// Local files that outside data may name: a real picture watched for every open and read,
// and a FIFO that would block whoever opened it for reading. A thread keeps offering the FIFO
// a writer, so that a reader that got in is seen and let go again instead of hanging the test.
class LocalFileTrap
{
public:
    LocalFileTrap();
    // The FIFO at the path given, in place of a file the program reads.
    explicit LocalFileTrap(const QString &fifoPath);
    ~LocalFileTrap();
    LocalFileTrap(const LocalFileTrap &) = delete;
    LocalFileTrap &operator=(const LocalFileTrap &) = delete;

    bool isValid() const { return m_Watch >= 0 && m_FifoMade; }
    // An 8 × 8 PNG picture.
    QString picturePath() const { return m_Picture; }
    QString fifoPath() const { return m_Fifo; }
    // Something opened or read the picture since the trap was set (or last asked).
    bool pictureOpened();
    // Something opened the FIFO for reading.
    bool fifoOpened() const { return m_FifoOpened; }
    bool anyOpened() { return pictureOpened() || fifoOpened(); }

private:
    void offerWriter();

    QTemporaryDir m_Dir;
    QString m_Picture;
    QString m_Fifo;
    int m_Watch = -1;
    bool m_FifoMade = false;
    std::atomic<bool> m_FifoOpened{false};
    std::atomic<bool> m_Stop{false};
    std::thread m_Writer;
};

#endif
