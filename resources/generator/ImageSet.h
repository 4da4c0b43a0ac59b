#ifndef IMAGESET_H
#define IMAGESET_H

#include "Canvas.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

// The program's whole image set: every entry is one PNG below resources/, drawn by a function.
class ImageSet
{
public:
    struct Entry {
        QString path; // below resources/, without ".png"
        int width;
        int height;
        double unit;
        DrawFn draw;
        // Device pixels per picture pixel: 2 for the "@2x" twin of high-density screens, which
        // repeats the same drawing at twice the resolution.
        double scale = 1;
        // Drawn with the light ink, for toolbars and menus of dark desktops.
        bool light = false;

        int pixelWidth() const { return int(std::lround(width * scale)); }
        int pixelHeight() const { return int(std::lround(height * scale)); }
    };

    ImageSet();

    const std::vector<Entry> &entries() const { return m_Entries; }

    // Writes the PNGs and the .qrc files below `resourceDir`; returns the number of files written.
    // Writes nothing when any drawing reaches outside its picture.
    int write(const QString &resourceDir, QStringList *errors) const;

    // The entry's picture. Ink that a drawing puts outside the picture would be cut off without
    // a word; it is reported in `error` (empty when the drawing fits).
    static QImage render(const Entry &entry, QString *error);
    // The share of the picture's opaque pixels that stand out from a dark window colour by
    // less than 2:1.
    static double darkShare(const QImage &image);

private:
    void addIcons();
    void addCursors();
    void addPictures();

    // A base name with a 16 and a 24 pixel picture.
    void pair(const QString &name, const DrawFn &draw);
    // One icon drawn on the 16 grid and rendered at `size` pixels.
    void single(const QString &name, int size, const DrawFn &draw);
    void single(const QString &name, int width, int height, double unit, const DrawFn &draw);
    void cursor(const QString &name, const DrawFn &draw);
    void picture(const QString &name, int width, int height, const DrawFn &draw);
    void image(const QString &path, int width, int height, double unit, const DrawFn &draw);
    // Adds the "@2x" twin of every entry so far.
    void addDoubleDensity();
    // Adds a light twin "folder/light/name" of every icon that is drawn mostly in ink, which
    // would vanish on a dark toolbar.
    void addLightTwins();

    std::vector<Entry> m_Entries;
};

#endif
