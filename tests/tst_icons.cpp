/*
 * Checks how icons, images and cursors are loaded, toned grey, centred on a larger canvas and
 * drawn through a cache, mostly by comparing single pixels. The loading tests use small pictures
 * from the test resources whose colours and sizes are known. Ve::grayIcons and
 * Ve::activeColorIcons are global switches, which cleanup() turns off after each test. The drawing
 * tests pass the same transform and pixmaps to several calls and use QPixmap::cacheKey() to tell a
 * reused copy from one rendered again.
 */
#include "TestEnvironment.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"

#include <QPainter>
#include <QtTest>

namespace {

// A size that isn't square adds a -1 to the list, so it can't match the expected widths: 16 by 20
// gives -1 and 16.
QList<int> widths(const QList<QSize> &sizes)
{
    QList<int> result;
    for (const QSize &size : sizes) {
        if (size.width() != size.height())
            result << -1;
        result << size.width();
    }
    // Sorted, so the order in which the icon reports its sizes doesn't matter; expected lists must
    // be in ascending order.
    std::sort(result.begin(), result.end());
    return result;
}

// ARGB32 holds colours that are not multiplied by alpha, so the values compare directly. qRgb()
// has an alpha of 255, and a comparison with it therefore also demands an opaque pixel.
QRgb pixelOf(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

QPixmap solid(int width, int height, const QColor &color)
{
    QPixmap pixmap(width, height);
    // A new pixmap has undefined content, so it is filled before use.
    pixmap.fill(color);
    return pixmap;
}

// A painter on a transparent canvas with the given world transform.
struct Canvas {
    // Declared before the painter, so it is destroyed after it; a painter must not outlive the
    // image it paints on. Tests end the painter before they read pixels.
    QImage image;
    QPainter painter;
    Canvas(int width, int height, const QTransform &transform)
        : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        // The memory of a new image is not initialised. Transparent ground lets a test see by the
        // alpha where nothing was drawn.
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setTransform(transform);
    }
};

}

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::init(); }

    // Runs after every test and data row, also after a failed one, so a grey switch can't leak
    // into the next.
    void cleanup()
    {
        Ve::grayIcons = false;
        Ve::activeColorIcons = false;
    }

    void iconVariants_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("sizes");
        // The 16 pixel file also supplies the sizes 20 and 22, while 24 comes from its own file.
        QTest::newRow("16 and 24 pixel pair") << "tstPair" << QList<int>{16, 20, 22, 24};
        QTest::newRow("name ending in 16") << "tstPair16" << QList<int>{16};
        QTest::newRow("name ending in 24") << "tstPair24" << QList<int>{24};
        // Without a larger partner there is no 24: the small picture is padded to 20 and 22 only.
        QTest::newRow("single 16 pixel file") << "tstSingle" << QList<int>{16, 20, 22};
        QTest::newRow("single larger file") << "tstLarge" << QList<int>{32};
        QTest::newRow("name ending in another digit") << "tstSize7" << QList<int>{7};
        // A full path loads just that file. The same picture asked for by its short name above
        // also gets the padded sizes.
        QTest::newRow("full resource path") << ":/icons/tstSingle.png" << QList<int>{16};
        QTest::newRow("missing") << "tstMissing" << QList<int>{};
    }

    void iconVariants()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, sizes);
        const QIcon icon = Ve::loadIcon(name);
        QCOMPARE(widths(icon.availableSizes(QIcon::Normal, QIcon::Off)), sizes);
        QCOMPARE(icon.isNull(), sizes.isEmpty());
    }

    void paddedVariantsShowTheSmallPicture()
    {
        const QIcon icon = Ve::loadIcon(QStringLiteral("tstPair"));
        const QPixmap p20 = icon.pixmap(QSize(20, 20));
        QCOMPARE(p20.size(), QSize(20, 20));
        // The 16 pixel picture sits in the middle of 20, with a margin of (20 - 16) / 2 = 2, so it
        // covers 2 to 17 and pixels 1 and 18 are clear.
        QCOMPARE(qAlpha(pixelOf(p20, 1, 1)), 0);
        QCOMPARE(pixelOf(p20, 2, 2), qRgb(255, 0, 0));
        QCOMPARE(pixelOf(p20, 17, 17), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(pixelOf(p20, 18, 18)), 0);
        const QPixmap p22 = icon.pixmap(QSize(22, 22));
        // Here the margin is (22 - 16) / 2 = 3.
        QCOMPARE(qAlpha(pixelOf(p22, 2, 2)), 0);
        QCOMPARE(pixelOf(p22, 3, 3), qRgb(255, 0, 0));
        // Blue instead of red: this size shows the separate larger file, not the padded small one.
        QCOMPARE(pixelOf(icon.pixmap(QSize(24, 24)), 0, 0), qRgb(0, 0, 255));
    }

    void grayIcons()
    {
        Ve::grayIcons = true;
        const QIcon gray = Ve::loadIcon(QStringLiteral("tstSingle"));
        // The picture is pure green, which the grey weights turn into 127.
        QCOMPARE(pixelOf(gray.pixmap(QSize(16, 16)), 0, 0), qRgb(127, 127, 127));
        // With grey alone the icon has no pictures of its own for the active mode; the second
        // switch adds them in colour.
        QVERIFY(gray.availableSizes(QIcon::Active, QIcon::Off).isEmpty());

        Ve::activeColorIcons = true;
        const QIcon both = Ve::loadIcon(QStringLiteral("tstSingle"));
        QCOMPARE(pixelOf(both.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off), 0, 0), qRgb(127, 127, 127));
        QCOMPARE(pixelOf(both.pixmap(QSize(16, 16), QIcon::Active, QIcon::Off), 0, 0), qRgb(0, 255, 0));
        // The colour also shows for the switched-on state in normal mode, not only under the
        // mouse.
        QCOMPARE(pixelOf(both.pixmap(QSize(16, 16), QIcon::Normal, QIcon::On), 0, 0), qRgb(0, 255, 0));
    }

    void pixmapLoaders()
    {
        QCOMPARE(Ve::loadIconPixmap(QStringLiteral("tstLarge")).size(), QSize(32, 32));
        QCOMPARE(Ve::loadIconPixmap(QStringLiteral(":/images/tstPicture.png")).size(), QSize(10, 6));
        QCOMPARE(Ve::loadImagePixmap(QStringLiteral("tstPicture")).size(), QSize(10, 6));
        QCOMPARE(Ve::loadCursor(QStringLiteral("tstCursor")).size(), QSize(12, 12));
        // The picture exists as an image, as the line for loadImagePixmap() shows, but the cursor
        // loader doesn't find it there.
        QVERIFY(Ve::loadCursor(QStringLiteral("tstPicture")).isNull());
        QVERIFY(Ve::loadImagePixmap(QStringLiteral("tstMissing")).isNull());
        Ve::grayIcons = true;
        // Grey over the full range: the half-transparent black picture keeps its alpha.
        const QRgb pixel = pixelOf(Ve::loadImagePixmap(QStringLiteral("tstPicture")), 0, 0);
        QCOMPARE(qGray(pixel), 0);
        QCOMPARE(qAlpha(pixel), 128);
        // Icons loaded as plain pixmaps are toned too: the blue 24 pixel picture becomes 39.
        QCOMPARE(pixelOf(Ve::loadIconPixmap(QStringLiteral("tstPair24")), 0, 0), qRgb(39, 39, 39));
    }

    void expander_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("result");
        QTest::addColumn<QPoint>("firstOpaque");
        QTest::newRow("larger stays") << QSize(24, 24) << QSize(20, 20) << QSize(24, 24) << QPoint(0, 0);
        QTest::newRow("same size stays") << QSize(20, 20) << QSize(20, 20) << QSize(20, 20) << QPoint(0, 0);
        QTest::newRow("16 on 20") << QSize(16, 16) << QSize(20, 20) << QSize(20, 20) << QPoint(2, 2);
        // (20 - 15) / 2 is 2.5, cut to 2, so the spare pixel ends up on the right and at the
        // bottom.
        QTest::newRow("odd difference rounds down") << QSize(15, 15) << QSize(20, 20) << QSize(20, 20) << QPoint(2, 2);
        // Only one side is too large here. Across, (20 - 30) / 2 = -5 cuts five columns at each
        // edge; down, (20 - 10) / 2 = 5 leaves a margin.
        QTest::newRow("wide and low, cut at both sides") << QSize(30, 10) << QSize(20, 20) << QSize(20, 20) << QPoint(0, 5);
    }

    void expander()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QSize, result);
        QFETCH(QPoint, firstOpaque);
        const QPixmap expanded = Ve::pixmapExpander(solid(source.width(), source.height(), Qt::red),
                                                    target.width(), target.height());
        QCOMPARE(expanded.size(), result);
        const QImage image = expanded.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(firstOpaque), qRgb(255, 0, 0));
        // Looks at the neighbours to the left and above, which must be clear. At offset 0 there is
        // no such pixel to read.
        if (firstOpaque.x() > 0)
            QCOMPARE(qAlpha(image.pixel(firstOpaque.x() - 1, firstOpaque.y())), 0);
        if (firstOpaque.y() > 0)
            QCOMPARE(qAlpha(image.pixel(firstOpaque.x(), firstOpaque.y() - 1)), 0);
    }

    void grayToning_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("black limited") << qRgba(0, 0, 0, 255) << 140 << 220 << qRgba(140, 140, 140, 255);
        QTest::newRow("white limited") << qRgba(255, 255, 255, 255) << 140 << 220 << qRgba(220, 220, 220, 255);
        QTest::newRow("alpha kept") << qRgba(0, 0, 0, 37) << 140 << 220 << qRgba(140, 140, 140, 37);
        // A fully transparent pixel keeps its colour as well, although toning would otherwise
        // apply to it.
        QTest::newRow("transparent kept") << qRgba(255, 255, 255, 0) << 0 << 255 << qRgba(255, 255, 255, 0);
        // The three rows with a single full colour show the weights: red gives 87, green 127 and
        // blue 39.
        QTest::newRow("weights red") << qRgba(255, 0, 0, 255) << 0 << 255 << qRgba(87, 87, 87, 255);
        QTest::newRow("weights green") << qRgba(0, 255, 0, 255) << 0 << 255 << qRgba(127, 127, 127, 255);
        QTest::newRow("weights blue") << qRgba(0, 0, 255, 255) << 0 << 255 << qRgba(39, 39, 39, 255);
        // With contradictory limits the lower one is applied last: white is cut to 100 and then
        // raised to 200.
        QTest::newRow("min wins over max") << qRgba(255, 255, 255, 255) << 200 << 100 << qRgba(200, 200, 200, 255);
    }

    void grayToning()
    {
        QFETCH(QRgb, pixel);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QRgb, expected);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(pixel);
        Ve::imageToGray(image, min, max);
        // The last pixel of the last row and the first of the first row, so that a loop stopping
        // short would be noticed.
        QCOMPARE(image.pixel(2, 1), expected);
        QCOMPARE(image.pixel(0, 0), expected);
    }

    void pixmapToGrayKeepsSize()
    {
        const QPixmap gray = Ve::pixmapToGray(solid(5, 3, QColor(0, 255, 0)), 140, 220);
        QCOMPARE(gray.size(), QSize(5, 3));
        // Green alone would give 127, which the lower limit raises to 140.
        QCOMPARE(pixelOf(gray, 4, 2), qRgb(140, 140, 140));
    }

    // Moving the picture reuses the transformed copy; a new scale renders it again.
    void transformedOnceWhileOnlyMoved()
    {
        const QPixmap pixmap = solid(10, 10, Qt::red);
        const QRectF rect(0, 0, 20, 20);
        QTransform last;
        QPixmap transformed;
        qint64 firstKey = 0;
        {
            Canvas canvas(100, 100, QTransform::fromTranslate(5, 7));
            Ve::drawTransformedPixmap(&canvas.painter, rect, pixmap, &last, &transformed, nullptr);
            QVERIFY(canvas.painter.worldMatrixEnabled());
            canvas.painter.end();
            // The rectangle is twice as large as the picture, so the cached copy has 20 pixels a
            // side and the stored scale is 2.
            QCOMPARE(transformed.size(), QSize(20, 20));
            firstKey = transformed.cacheKey();
            QCOMPARE(last.m11(), 2.0);
            // The stored transform leaves out the shift by (5, 7). That is why a mere move
            // compares equal and the copy can be used again.
            QCOMPARE(last.dx(), 0.0);
            QCOMPARE(qAlpha(canvas.image.pixel(4, 7)), 0);
            QCOMPARE(canvas.image.pixel(5, 7), qRgb(255, 0, 0));
            // The picture starts at (5, 7) and is 20 pixels wide and high, so its last pixel is
            // (24, 26).
            QCOMPARE(canvas.image.pixel(24, 26), qRgb(255, 0, 0));
            QCOMPARE(qAlpha(canvas.image.pixel(25, 26)), 0);
        }
        {
            Canvas canvas(100, 100, QTransform::fromTranslate(40.7, 30.2));
            Ve::drawTransformedPixmap(&canvas.painter, rect, pixmap, &last, &transformed, nullptr);
            canvas.painter.end();
            QCOMPARE(transformed.cacheKey(), firstKey);
            // Drawn at the device position cut to whole pixels.
            QCOMPARE(canvas.image.pixel(40, 30), qRgb(255, 0, 0));
            QCOMPARE(qAlpha(canvas.image.pixel(39, 30)), 0);
        }
        {
            Canvas canvas(100, 100, QTransform::fromScale(1.5, 1.5));
            Ve::drawTransformedPixmap(&canvas.painter, rect, pixmap, &last, &transformed, nullptr);
            canvas.painter.end();
            QVERIFY(transformed.cacheKey() != firstKey);
            // 20 units at a scale of 1.5 make 30 pixels.
            QCOMPARE(transformed.size(), QSize(30, 30));
        }
    }

    // On a high-density device the picture keeps its detail: a 20 pixel checker drawn into 10
    // logical units at a pixel ratio of 2 lands pixel for pixel, not shrunk to 10 and scaled up.
    void transformedForDevicePixels()
    {
        QImage checker(20, 20, QImage::Format_ARGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                checker.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        const QPixmap pixmap = QPixmap::fromImage(checker);
        QImage device(40, 40, QImage::Format_ARGB32_Premultiplied);
        // Set before painting starts, so the painter works in logical units of two pixels each.
        device.setDevicePixelRatio(2.0);
        device.fill(Qt::transparent);
        QTransform last;
        QPixmap transformed;
        QPainter painter(&device);
        painter.translate(3, 4);
        Ve::drawTransformedPixmap(&painter, QRectF(0, 0, 10, 10), pixmap, &last, &transformed, nullptr);
        painter.end();
        QCOMPARE(transformed.size(), QSize(20, 20));
        QCOMPARE(transformed.devicePixelRatio(), 2.0);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(device.pixel(6 + x, 8 + y), checker.pixel(x, y));
        QCOMPARE(qAlpha(device.pixel(5, 8)), 0);
    }

    void grayCopyFollowsTheCache()
    {
        const QPixmap pixmap = solid(10, 10, Qt::black);
        QTransform last;
        QPixmap transformed;
        QPixmap gray;
        Canvas canvas(50, 50, QTransform());
        Ve::drawTransformedPixmap(&canvas.painter, QRectF(0, 0, 10, 10), pixmap, &last, &transformed, &gray);
        QCOMPARE(gray.size(), QSize(10, 10));
        // Black becomes 140 and not 0, as the grey copy is made with a lower limit.
        QCOMPARE(pixelOf(gray, 0, 0), qRgb(140, 140, 140));
        const qint64 key = transformed.cacheKey();
        // The owner empties its grey copy; the next paint makes it again from the cache.
        gray = QPixmap();
        canvas.painter.translate(20, 20);
        Ve::drawTransformedPixmap(&canvas.painter, QRectF(0, 0, 10, 10), pixmap, &last, &transformed, &gray);
        canvas.painter.end();
        QCOMPARE(transformed.cacheKey(), key);
        QVERIFY(!gray.isNull());
        // The second picture covers 20 to 29. A value of 140 shows that the grey copy was drawn,
        // since the cached original is black.
        QCOMPARE(canvas.image.pixel(25, 25), qRgb(140, 140, 140));
    }

    void directPathAtHighMagnification_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("direct");
        QTest::newRow("scale 1") << 1.0 << true;
        // 2000 units at 0.5 make 1000 pixels, which still takes the direct path; at 0.25 the 500
        // by 375 result is cached.
        QTest::newRow("scale 0.5 reaches 1000 pixels") << 0.5 << true;
        QTest::newRow("scale 0.25") << 0.25 << false;
    }

    void directPathAtHighMagnification()
    {
        QFETCH(double, scale);
        QFETCH(bool, direct);
        const QPixmap pixmap = solid(2000, 1500, Qt::blue);
        // Starting values that no call here would produce, so the test can see whether each was
        // emptied, replaced or left alone.
        const QTransform before = QTransform::fromScale(3, 3);
        QTransform last = before;
        QPixmap transformed = solid(4, 4, Qt::red);
        QPixmap gray = solid(4, 4, Qt::red);
        Canvas canvas(600, 600, QTransform::fromScale(scale, scale));
        Ve::drawTransformedPixmap(&canvas.painter, QRectF(0, 0, 2000, 1500), pixmap, &last, &transformed, &gray);
        canvas.painter.end();
        if (direct) {
            QVERIFY(transformed.isNull());
            QVERIFY(gray.isNull());
            // The direct path empties both pixmaps but leaves the stored transform as it was.
            QCOMPARE(last, before);
            // Drawn in colour through the painter's own transform.
            QCOMPARE(canvas.image.pixel(10, 10), qRgb(0, 0, 255));
        } else {
            QCOMPARE(transformed.size(), QSize(500, 375));
            QCOMPARE(last.m11(), 0.25);
            QCOMPARE(gray.size(), QSize(500, 375));
        }
    }

    void rotatedPicture()
    {
        const QPixmap pixmap = solid(20, 10, Qt::red);
        QTransform rotation;
        // The rotation is applied to a point first, then the shift: (x, y) lands on (50 - y, 50 +
        // x).
        rotation.translate(50, 50);
        rotation.rotate(90);
        QTransform last;
        QPixmap transformed;
        Canvas canvas(100, 100, rotation);
        Ve::drawTransformedPixmap(&canvas.painter, QRectF(0, 0, 20, 10), pixmap, &last, &transformed, nullptr);
        canvas.painter.end();
        QCOMPARE(transformed.size(), QSize(10, 20));
        // Rotated by a quarter turn about (50, 50): the picture covers x 40..49, y 50..69.
        QCOMPARE(canvas.image.pixel(45, 60), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(canvas.image.pixel(55, 60)), 0);
    }

    void withoutCaches()
    {
        Canvas canvas(40, 40, QTransform::fromScale(2, 2));
        // The caches may be left out altogether. The rectangle from 1 to 6 covers pixels 2 to 11
        // at a scale of 2.
        Ve::drawTransformedPixmap(&canvas.painter, QRectF(1, 1, 5, 5), solid(5, 5, Qt::green), nullptr, nullptr, nullptr);
        canvas.painter.end();
        QCOMPARE(canvas.image.pixel(2, 2), qRgb(0, 255, 0));
        QCOMPARE(canvas.image.pixel(11, 11), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(canvas.image.pixel(12, 12)), 0);
        QCOMPARE(qAlpha(canvas.image.pixel(1, 1)), 0);
    }
};

// Creates the application object before the tests run; QPixmap can't be used without one.
QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
