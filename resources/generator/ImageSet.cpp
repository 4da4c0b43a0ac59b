#include "ImageSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>

ImageSet::ImageSet()
{
    addIcons();
    addCursors();
    addPictures();
    addLightTwins();
    addDoubleDensity();
}

namespace {
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
}

double ImageSet::darkShare(const QImage &image)
{
    // The window colour of a typical dark desktop.
    const double window = luminance(qRgb(0x35, 0x35, 0x35));
    int opaque = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128)
                continue;
            ++opaque;
            const double l = luminance(p);
            if ((std::max(l, window) + 0.05) / (std::min(l, window) + 0.05) < 2.0)
                ++dark;
        }
    return opaque ? double(dark) / opaque : 0.0;
}

void ImageSet::addLightTwins()
{
    // Both pictures of a 16 / 24 pair follow the darker one, so that an icon does not change its
    // look with its size.
    const auto key = [](const QString &path) {
        return path.endsWith(QLatin1String("16")) || path.endsWith(QLatin1String("24")) ? path.left(path.size() - 2) : path;
    };
    const size_t count = m_Entries.size();
    QSet<QString> inked;
    for (size_t i = 0; i < count; ++i) {
        const Entry &e = m_Entries[i];
        if (!e.path.startsWith(QLatin1String("icons/")) && !e.path.startsWith(QLatin1String("dp_images/")))
            continue;
        QString error;
        if (darkShare(render(e, &error)) >= 0.5)
            inked.insert(key(e.path));
    }
    for (size_t i = 0; i < count; ++i) {
        const Entry &e = m_Entries[i];
        if (!inked.contains(key(e.path)))
            continue;
        Entry twin = e;
        const int cut = twin.path.lastIndexOf(QLatin1Char('/')) + 1;
        twin.path.insert(cut, QStringLiteral("light/"));
        twin.light = true;
        QString error;
        // Dark in colours other than ink (a blue mark): the light ink changes nothing there.
        if (render(twin, &error) != render(e, &error))
            m_Entries.push_back(twin);
    }
}

void ImageSet::addDoubleDensity()
{
    // The toolkit's icon and pixmap loading picks "name@2x.png" beside "name.png" by the
    // screen's pixel ratio; 1.5 takes the 24 pixel pictures or the 2x ones scaled down.
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry twin = m_Entries[i];
        twin.path += QStringLiteral("@2x");
        twin.scale = 2;
        m_Entries.push_back(twin);
    }
}

void ImageSet::pair(const QString &name, const DrawFn &draw)
{
    image("icons/" + name + "16", 16, 16, 1.0, draw);
    image("icons/" + name + "24", 24, 24, 1.5, draw);
}

void ImageSet::single(const QString &name, int size, const DrawFn &draw)
{
    image("icons/" + name, size, size, size / 16.0, draw);
}

void ImageSet::single(const QString &name, int width, int height, double unit, const DrawFn &draw)
{
    image("icons/" + name, width, height, unit, draw);
}

void ImageSet::cursor(const QString &name, const DrawFn &draw)
{
    image("cursors/" + name, 32, 32, 1.0, draw);
}

void ImageSet::picture(const QString &name, int width, int height, const DrawFn &draw)
{
    image("images/" + name, width, height, 1.0, draw);
}

void ImageSet::image(const QString &path, int width, int height, double unit, const DrawFn &draw)
{
    m_Entries.push_back({ path, width, height, unit, draw });
}

QImage ImageSet::render(const Entry &entry, QString *error)
{
    // Drawn with a margin as wide as the picture on every side, so that what falls outside the
    // picture is still there to be seen.
    const int margin = std::max(entry.pixelWidth(), entry.pixelHeight());
    const QRect inside(margin, margin, entry.pixelWidth(), entry.pixelHeight());
    QImage img(inside.width() + 2 * margin, inside.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        const LightInk ink(entry.light);
        Canvas c(img, entry.unit, inside.topLeft(), entry.scale);
        entry.draw(c);
    }
    QRect outside;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 0 && !inside.contains(x, y))
                outside |= QRect(x, y, 1, 1);
    }
    error->clear();
    if (!outside.isNull()) {
        outside.translate(-inside.topLeft());
        *error = QStringLiteral("%1: drawn outside its %2 x %3 pixels, from (%4, %5) to (%6, %7)")
                     .arg(entry.path)
                     .arg(entry.pixelWidth())
                     .arg(entry.pixelHeight())
                     .arg(outside.left())
                     .arg(outside.top())
                     .arg(outside.right())
                     .arg(outside.bottom());
    }
    return img.copy(inside).convertToFormat(QImage::Format_ARGB32);
}

namespace {
// Folder below resources/ and the resource prefix under which the program looks for it.
struct QrcFile {
    const char *qrc;
    const char *folder;
    const char *prefix;
};
const QrcFile QRC_FILES[] = {
    { "icons.qrc", "icons", "/icons" },
    { "images.qrc", "images", "/images" },
    { "cursors.qrc", "cursors", "/cursor" },
    { "dp_images.qrc", "dp_images", "/dp_images" },
};
}

int ImageSet::write(const QString &resourceDir, QStringList *errors) const
{
    std::vector<QImage> images;
    images.reserve(m_Entries.size());
    bool clipped = false;
    for (const Entry &e : m_Entries) {
        QString error;
        images.push_back(render(e, &error));
        if (!error.isEmpty()) {
            errors->append(error);
            clipped = true;
        }
    }
    // A clipped drawing is a fault of the generator: the committed set stays as it is.
    if (clipped)
        return 0;

    QDir root(resourceDir);
    int written = 0;
    QMap<QString, QStringList> filesByFolder;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const Entry &e = m_Entries[i];
        const QString file = e.path + ".png";
        const QString full = root.filePath(file);
        QDir().mkpath(QFileInfo(full).absolutePath());
        // Highest compression keeps the compiled-in data small; PNG stays lossless.
        if (!images[i].save(full, "PNG", 0)) {
            errors->append("cannot write " + full);
            continue;
        }
        ++written;
        filesByFolder[e.path.section('/', 0, 0)].append(file);
    }
    for (const QrcFile &q : QRC_FILES) {
        QStringList files = filesByFolder.value(q.folder);
        files.sort();
        QFile out(root.filePath(q.qrc));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            errors->append("cannot write " + out.fileName());
            continue;
        }
        QTextStream ts(&out);
        ts << "<!-- Generated by resources/generator (velin_imagegen); do not edit by hand. -->\n";
        ts << "<RCC>\n    <qresource prefix=\"" << q.prefix << "\">\n";
        const int cut = int(qstrlen(q.folder)) + 1;
        for (const QString &f : files)
            ts << "        <file alias=\"" << f.mid(cut) << "\">" << f << "</file>\n";
        ts << "    </qresource>\n</RCC>\n";
    }
    return written;
}
