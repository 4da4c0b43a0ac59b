#ifndef VEDOCUMENTPREVIEWCACHE_H
#define VEDOCUMENTPREVIEWCACHE_H

#include <QPixmap>
#include <QString>

class QFileInfo;

// Square page previews of drawing files, kept as PNG files in the application data, so that
// the file dialog and the document menus show a page without loading the drawing again. A
// file's key follows its size and modification time: an edited drawing gets a new preview,
// and the old one ages out. Only the folder name is held in memory.
class VeDocumentPreviewCache
{
public:
    VeDocumentPreviewCache() = delete;

    // The preview of the page (1-based; 0 shows the first page under a key of its own);
    // rendered and stored on the first request. Null when the file is missing or does not load.
    static QPixmap pixmap(const QString &fileName, int page, bool waitCursor);
    // Stores the preview of the file's first page under the keys of page 1 and page 0.
    static void store(const QFileInfo &info, const QPixmap &preview);
    static quint32 createHash(const QFileInfo &info, int page);
    // The text the key is the hash of: path, size, modification second, preview size, page.
    static QString keyText(const QFileInfo &info, int page);
    // The cache file of a key.
    static QString fileName(quint32 key);
    static void createDir();
    // Above 100 previews, removes those not read for more than three days.
    static void cleanUp();

    static constexpr int CLEANUP_COUNT = 100;
    static constexpr int CLEANUP_DAYS = 3;
    // The writer's quality for the stored pictures: zlib's fastest compression.
    static constexpr int PNG_QUALITY = 80;

private:
    // A preview as PNG bytes; empty when it could not be encoded.
    static QByteArray encoded(const QPixmap &preview);

    static QString m_CacheDir;
};

// Runs the clean-up when the application object goes; registered by the first use.
void cleanup_DocumentPreviewCache();

#endif
