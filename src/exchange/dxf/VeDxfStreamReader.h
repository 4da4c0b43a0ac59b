#ifndef VEDXFSTREAMREADER_H
#define VEDXFSTREAMREADER_H

#include <QByteArray>
#include <QString>

#include <memory>

class DL_Dxf;
class QFile;
class VeDocument;
class VeDxfFilter;
class VeView;

// Imports a DXF file as one new page of a document. The groups of the file reach dxflib
// through a loop of our own, which checks them first: a damaged or hostile file imports
// what was whole, never makes the library allocate by counts it cannot back, and
// supplies what the library drops (vertex flags and faces, the MTEXT rotation).
class VeDxfStreamReader
{
public:
    enum Error { NoError = 0, ReadError = 1, BuildError = 2, BinaryError = 3, MemoryError = 4, DeclinedError = 5 };
    // A file smaller than this that makes more items than that asks first: blocks inserting
    // blocks make a drawing of any size from a few lines.
    static constexpr qint64 SMALL_FILE = 1024 * 1024;
    static constexpr qint64 MANY_ITEMS = 100000;

    // The file stays the caller's; it is open for reading.
    explicit VeDxfStreamReader(QFile *file);
    VeDxfStreamReader(const VeDxfStreamReader &) = delete;
    VeDxfStreamReader &operator=(const VeDxfStreamReader &) = delete;
    ~VeDxfStreamReader();

    // Makes the document's loader read ".dxf" files with this reader.
    static void registerReader();

    bool load(VeDocument *document, VeView *view);
    int error() const { return m_Error; }
    QString errorString() const;
    // Not empty when the import succeeded without all of the file: damaged or cut off, or
    // with insertions left out.
    QString warningString() const;

    // The parsing pass alone: hands the groups to the library and the filter; false when not
    // a single group could be read.
    bool read(const QByteArray &data);
    VeDxfFilter *filter() const { return m_Filter.get(); }
    bool isDamaged() const { return m_Damaged; }

private:
    QString fileName() const;
    // Whether the drawing may be made: within the memory budget, and confirmed by the user
    // who opens it when a small file makes very many items. Sets the error otherwise.
    bool mayDraw(const QByteArray &data, VeDocument *document);

    QFile *m_File;
    int m_Error = NoError;
    QString m_Refusal; // why the drawing is not made
    bool m_Damaged = false;
    std::unique_ptr<VeDxfFilter> m_Filter;
    std::unique_ptr<DL_Dxf> m_Dxf;
};

#endif
