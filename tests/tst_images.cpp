// The compiled-in image set: every name the program loads resolves, with the sizes the
// loaders and widgets rely on. Also writes a contact sheet of the whole set for review.
#include "ImageSet.h"
#include "TestEnvironment.h"
#include "app/VeIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Base names that have a 16 and a 24 pixel picture below ":/icons".
const char *const PAIRS[] = {
    "alignBottom", "alignHCenter", "alignLeft", "alignRight", "alignTop", "alignVCenter",
    "arrangeBackward", "arrangeForward", "arrangeReverse", "arrangeToBack", "arrangeToFront", "charMap",
    "colorStyle", "convertToPath", "curveCusp", "curveSmooth", "curveSymetric", "curveToLine",
    "editClearSelect", "editCopy", "editCut", "editDelete", "editDuplicate", "editFind",
    "editPaste", "editRedo", "editSelectAll", "editUndo", "empty", "fileApply",
    "fileDecrypt", "fileEncrypt", "fileExport", "fileMirvoscan", "fileNew", "fileOpen",
    "filePrint", "fileSave", "fileSaveAs", "fillStyle", "fontStyle", "fullscreen",
    "geometryAngle", "geometryNode", "geometryOrigin", "geometryPosSize", "geometryRectangle", "geometryTransform",
    "gridFullDensity", "gridHalfDensity", "gridQuarterDensity", "groupClose", "groupCreate", "groupDestroy",
    "groupOpen", "guideLine", "guideLineAdd", "guideLineDelete", "guideLineProperties", "guideLinesDeleteAll",
    "lineStyle", "lineToCurve", "nodeAdd", "nodeBreak", "nodeBreakLine", "nodeDelete",
    "nodeJoin", "nodeJoinLine", "nodeMerge", "nodeResolve", "pipette", "reflectHoriz",
    "reflectVert", "resetTransform", "VE-LIN", "rotate90Left", "rotate90Right", "rotateLeft",
    "rotateRight", "sizeDouble", "sizeDown", "sizeHalf", "sizeUp", "snapTo",
    "snapToBoundingNode", "snapToBoundingRect", "snapToCenter", "snapToGrid", "snapToGuide", "snapToIntersection",
    "snapToNode", "snapToPath", "textBold", "textBold_en", "textBottom", "textCondensed",
    "textFixedSize", "textHCenter", "textItalic", "textItalic_en", "textJustify", "textLeft",
    "textNormalScript", "textRight", "textSubScript", "textSuperScript", "textTop", "textUnderline",
    "textVCenter", "toolCurve", "toolEdit", "toolEllipse", "toolFreeLine", "toolLine",
    "toolNode", "toolPixmap", "toolRect", "toolRotate", "toolShear", "toolText",
    "toolTransform", "toolTransRect", "toolZoom", "viewGrid", "viewLibrary", "viewOutline",
    "viewRuler", "viewUnit", "zoomAll", "zoomMinus", "zoomNext", "zoomOriginal",
    "zoomPage", "zoomPlus", "zoomPrev", "zoomSel", "zoomWidth",
};

struct Sized {
    const char *name;
    int width;
    int height;
};

// The other pictures below ":/icons", with their size.
const Sized SINGLES[] = {
    { "alignBottomGuideLine", 16, 16 },
    { "alignHCenterGuideLine", 16, 16 },
    { "alignLeftGuideLine", 16, 16 },
    { "alignRightGuideLine", 16, 16 },
    { "alignTopGuideLine", 16, 16 },
    { "alignVCenterGuideLine", 16, 16 },
    { "antialiasingAlways", 16, 16 },
    { "antialiasingAuto", 16, 16 },
    { "antialiasingNever", 16, 16 },
    { "arrow_filled_left", 16, 16 },
    { "arrow_filled_right", 16, 16 },
    { "arrowDown16", 16, 16 },
    { "arrowDown16_alternative", 16, 16 },
    { "arrowHeadDown5", 5, 5 },
    { "arrowHeadLeft8", 8, 8 },
    { "arrowHeadRight8", 8, 8 },
    { "arrowUp16", 16, 16 },
    { "arrowUp16_alternative", 16, 16 },
    { "capFlat", 16, 16 },
    { "capRound", 16, 16 },
    { "capSquare", 16, 16 },
    { "checker", 16, 16 },
    { "colorBrush", 16, 16 },
    { "colorCan", 16, 16 },
    { "colorPen", 16, 16 },
    { "colorText", 16, 16 },
    { "default11", 11, 11 },
    { "delete11", 11, 11 },
    { "demos", 16, 16 },
    { "fileEncrypt256", 256, 256 },
    { "fileExit16", 16, 16 },
    { "folder16", 16, 16 },
    { "information", 16, 16 },
    { "itemProperties", 16, 16 },
    { "joinBevel", 16, 16 },
    { "joinMiter", 16, 16 },
    { "joinRound", 16, 16 },
    { "landscape", 32, 32 },
    { "layerAdd", 16, 16 },
    { "layerDelete", 16, 16 },
    { "layerInsert", 16, 16 },
    { "layerInvisible", 16, 16 },
    { "layerLocked", 16, 16 },
    { "layerMoveSelection", 16, 16 },
    { "layerPrintable", 16, 16 },
    { "layerProperties", 16, 16 },
    { "layersOrder", 16, 16 },
    { "layerUnlocked", 16, 16 },
    { "layerUnPrintable", 16, 16 },
    { "layerVisible", 16, 16 },
    { "library", 16, 16 },
    { "locked", 16, 16 },
    { "originBottom", 16, 16 },
    { "originBottomLeft", 16, 16 },
    { "originBottomRight", 16, 16 },
    { "originCenter", 16, 16 },
    { "originCustom", 16, 16 },
    { "originLeft", 16, 16 },
    { "originRight", 16, 16 },
    { "originTop", 16, 16 },
    { "originTopLeft", 16, 16 },
    { "originTopRight", 16, 16 },
    { "pageAdd", 16, 16 },
    { "pageDelete", 16, 16 },
    { "pageInsert", 16, 16 },
    { "pageProperties", 16, 16 },
    { "pagesOrder", 16, 16 },
    { "palette", 16, 16 },
    { "portrait", 32, 32 },
    { "preview16", 16, 16 },
    { "VE-LIN20", 20, 20 },
    { "VE-LIN32", 32, 32 },
    { "VE-LIN48", 48, 48 },
    { "VE-LIN64", 64, 64 },
    { "VE-Demos", 16, 16 },
    { "VE-Demos1", 32, 32 },
    { "VE-Editor16", 16, 16 },
    { "VE-Library", 16, 16 },
    { "VE-Library1", 32, 32 },
    { "VE-Templates", 16, 16 },
    { "VE-Templates1", 32, 32 },
    { "rulerUnitCm16", 16, 16 },
    { "rulerUnitIn16", 16, 16 },
    { "rulerUnitMm16", 16, 16 },
    { "rulerUnitPx16", 16, 16 },
    { "templates", 16, 16 },
};

const Sized IMAGES[] = {
    { "about", 96, 96 },         { "noFrame", 220, 166 },    { "sectorFrame", 220, 166 }, { "sectorLinesFrame", 220, 166 },
    { "simpleFrame", 220, 166 }, { "splash-mac", 480, 280 }, { "splash", 480, 280 },      { "TarvoLogo", 240, 200 },
    { "TarvoLogo20", 24, 20 },   { "TarvoLogo32", 38, 32 },
};

// Full resource paths used directly by dialogs and the status bar.
const Sized PATHS[] = {
    { ":/icons/resources/information.png", 16, 16 }, { ":/icons/resources/warning16.png", 16, 16 },
    { ":/icons/guideLine.png", 16, 16 },             { ":/dp_images/properties16.png", 16, 16 },
    { ":/dp_images/properties20.png", 20, 20 },      { ":/dp_images/properties22.png", 22, 22 },
    { ":/dp_images/properties24.png", 24, 24 },      { ":/dp_images/rowAdd16.png", 16, 16 },
    { ":/dp_images/rowInsert16.png", 16, 16 },       { ":/dp_images/rowDelete16.png", 16, 16 },
    { ":/dp_images/arrowUp16.png", 16, 16 },         { ":/dp_images/arrowDown16.png", 16, 16 },
};

struct Cursor {
    const char *name;
    int x;
    int y;
};

// Cursors of the edit view with their hot spots, and the four the view does not load (0, 0 unused).
const Cursor CURSORS[] = {
    { "arrow", 0, 0 },          { "blackArrow", 0, 0 },      { "sizeVert", 5, 12 },        { "sizeDiag22", 8, 11 },
    { "sizeDiag45", 9, 9 },     { "sizeDiag67", 12, 8 },     { "sizeHoriz", 12, 5 },       { "sizeDiag112", 12, 8 },
    { "sizeDiag135", 9, 9 },    { "sizeDiag157", 8, 12 },    { "sizeDiag", 9, 9 },         { "sizeAll", 12, 12 },
    { "shearVert", 8, 10 },     { "shearDiag22", 8, 10 },    { "shearDiag45", 8, 8 },      { "shearDiag67", 10, 8 },
    { "shearHoriz", 10, 8 },    { "shearDiag112", 10, 8 },   { "shearDiag135", 8, 8 },     { "shearDiag157", 8, 10 },
    { "node", 0, 0 },           { "noNode", 0, 0 },          { "moveNode", 0, 0 },         { "moveNodeDiag", 0, 0 },
    { "moveNodeVert", 0, 0 },   { "moveCurve", 0, 0 },       { "moveNodeDiag22", 0, 0 },   { "moveNodeDiag45", 0, 0 },
    { "moveNodeDiag67", 0, 0 }, { "moveNodeHoriz", 0, 0 },   { "moveNodeDiag112", 0, 0 },  { "moveNodeDiag135", 0, 0 },
    { "moveNodeDiag157", 0, 0 }, { "edit", 4, 8 },           { "noEdit", 4, 8 },           { "text", 4, 4 },
    { "drawLine", 0, 0 },       { "drawCurve", 0, 0 },       { "drawFreeline", 0, 0 },     { "createSquare", 4, 4 },
    { "createRect", 4, 4 },     { "createCircle", 4, 4 },    { "createEllipse", 4, 4 },    { "createPixmap", 0, 0 },
    { "zoomSquare", 0, 0 },     { "zoomRect", 0, 0 },        { "zoomCircle", 0, 0 },       { "zoomEllipse", 0, 0 },
    { "clipboard", 0, 0 },      { "moveOrigin", 0, 0 },      { "rotate", 15, 15 },         { "zoom", 4, 4 },
    { "moveGuideline", 0, 0 },  { "fixedGuideline", 0, 0 },  { "penGet", 1, 30 },          { "penSet", 1, 30 },
    { "brushGet", 1, 30 },      { "brushSet", 1, 30 },       { "fontGet", 1, 30 },         { "fontSet", 1, 30 },
    { "colorGet", 1, 30 },      { "colorSet", 1, 30 },       { "attributeGet", 1, 30 },    { "attributeSet", 1, 30 },
};

QList<int> iconSizes(const QIcon &icon)
{
    QList<int> sizes;
    for (const QSize &s : icon.availableSizes()) {
        if (s.width() != s.height())
            sizes.append(-1);
        sizes.append(s.width());
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

QString pairPath(const QString &name, int size)
{
    return QStringLiteral(":/icons/%1%2.png").arg(name).arg(size);
}

// True when any pixel of the image is not fully transparent.
bool hasInk(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return true;
    return false;
}

// The compiled-in picture at path, loaded; empty (with the reason in error) when the resource
// is missing, does not load or has another size.
QPixmap loadChecked(const QString &path, const QSize &size, QString *error)
{
    const QPixmap pm(path);
    if (!QResource(path).isValid())
        *error = path + QStringLiteral(": no such resource");
    else if (pm.isNull())
        *error = path + QStringLiteral(": does not load");
    else if (pm.size() != size)
        *error = QStringLiteral("%1: %2 x %3 instead of %4 x %5")
                     .arg(path).arg(pm.width()).arg(pm.height()).arg(size.width()).arg(size.height());
    else
        return pm;
    return QPixmap();
}

// The picture at path and its "@2x" twin, which must have twice the size and its pixel ratio;
// empty (with the reason in error) when either is missing or wrong.
QList<QPixmap> loadPair(const QString &path, const QSize &size, QString *error)
{
    const QPixmap plain = loadChecked(path, size, error);
    if (!error->isEmpty())
        return {};
    const QString twinPath = Ve::doubleDensityPath(path);
    const QPixmap twin = loadChecked(twinPath, size * 2, error);
    if (!error->isEmpty())
        return {};
    if (twin.devicePixelRatio() != 2.0) {
        *error = twinPath + QStringLiteral(": pixel ratio %1").arg(twin.devicePixelRatio());
        return {};
    }
    return { plain, twin };
}

// Built once: choosing the light twins renders the whole set.
const ImageSet &imageSet()
{
    static const ImageSet set;
    return set;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pairs_data();
    void pairs();
    void singles_data();
    void singles();
    void images_data();
    void images();
    void paths_data();
    void paths();
    void cursors_data();
    void cursors();
    void directions_data();
    void directions();
    void loaders_data();
    void loaders();
    void counts();
    void lightTwins_data();
    void lightTwins();
    void lightIconUnderDarkPalette();
    void drawnInside_data();
    void drawnInside();
    void contactSheet();
};

void TestImages::initTestCase()
{
    TestEnvironment::init();
}

void TestImages::pairs_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : PAIRS)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestImages::pairs()
{
    QFETCH(QString, name);
    for (int size : { 16, 24 }) {
        const QString path = pairPath(name, size);
        QString error;
        const QList<QPixmap> pms = loadPair(path, QSize(size, size), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Only the placeholder used for icon-less sub-menus may be blank.
        if (name != QLatin1String("empty"))
            for (const QPixmap &pm : pms)
                QVERIFY2(hasInk(pm.toImage()), qPrintable(path));
    }
    // The twins of 16 and 24 pixels come along; padded ones do not (see Ve::loadIcon).
    QCOMPARE(iconSizes(Ve::loadIcon(name)), QList<int>({ 16, 20, 22, 24, 32, 48 }));
}

void TestImages::singles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Sized &s : SINGLES)
        QTest::newRow(s.name) << QStringLiteral(":/icons/%1.png").arg(s.name) << QSize(s.width, s.height);
}

void TestImages::singles()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QString error;
    const QList<QPixmap> pms = loadPair(path, size, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QPixmap &pm : pms)
        QVERIFY(hasInk(pm.toImage()));
    const QString name = QFileInfo(path).completeBaseName();
    QCOMPARE(Ve::loadIconPixmap(name).size(), size);
    QCOMPARE(Ve::logicalSize(Ve::loadIconPixmap(name, 1.0)), size);
    QCOMPARE(Ve::logicalSize(Ve::loadIconPixmap(name, 1.5)), size);
    QCOMPARE(Ve::loadIconPixmap(name, 2.0).size(), size * 2);
}

void TestImages::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Sized &s : IMAGES)
        QTest::newRow(s.name) << QStringLiteral(":/images/%1.png").arg(s.name) << QSize(s.width, s.height);
}

void TestImages::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QString error;
    loadPair(path, size, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString name = QFileInfo(path).completeBaseName();
    QCOMPARE(Ve::loadImagePixmap(name).size(), size);
    QCOMPARE(Ve::loadImagePixmap(name, 2.0).size(), size * 2);
    QCOMPARE(Ve::logicalSize(Ve::loadImagePixmap(name, 2.0)), size);
}

void TestImages::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Sized &s : PATHS)
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(s.width, s.height);
}

void TestImages::paths()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QString error;
    loadPair(path, size, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestImages::cursors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("hotSpot");
    for (const Cursor &c : CURSORS)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << QPoint(c.x, c.y);
}

void TestImages::cursors()
{
    QFETCH(QString, name);
    QFETCH(QPoint, hotSpot);
    const QString path = QStringLiteral(":/cursor/%1.png").arg(name);
    QVERIFY2(QResource(path).isValid(), qPrintable(path));
    const QImage img = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!img.isNull(), qPrintable(path));
    QCOMPARE(img.size(), QSize(32, 32));
    QCOMPARE(Ve::loadCursor(name).size(), QSize(32, 32));
    // The cursor must point where it clicks: the hot spot lies on the drawn shape.
    QVERIFY2(qAlpha(img.pixel(hotSpot)) > 0, qPrintable(QStringLiteral("%1: hot spot (%2, %3) is transparent")
                                                                .arg(name).arg(hotSpot.x()).arg(hotSpot.y())));
    // The twin keeps the hot spot in device-independent pixels: the 2 x 2 device pixels under
    // it are drawn (a pointed tip may fill only some of them).
    const QPixmap twin = Ve::loadCursor(name, 2.0);
    QCOMPARE(twin.size(), QSize(64, 64));
    QCOMPARE(twin.devicePixelRatio(), 2.0);
    const QImage twinImage = twin.toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (const QPoint &d : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) })
        drawn += qAlpha(twinImage.pixel(hotSpot * 2 + d)) > 0 ? 1 : 0;
    QVERIFY2(drawn > 0, qPrintable(name + QStringLiteral("@2x: hot spot transparent")));
}

// The double-arrow size cursors and the shear cursors: the arrows lie along the direction that
// the name gives (degrees clockwise from the vertical on the screen) and are centred on the hot
// spot. Checked through the alpha-weighted centre and principal axis of the drawn pixels.
void TestImages::directions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("tolerance");
    const struct {
        const char *name;
        double angle;
    } rows[] = { { "sizeVert", 0 },      { "sizeDiag22", 22.5 },   { "sizeDiag45", 45 },     { "sizeDiag67", 67.5 },
                 { "sizeHoriz", 90 },    { "sizeDiag112", 112.5 }, { "sizeDiag135", 135 },   { "sizeDiag157", 157.5 },
                 { "shearVert", 0 },     { "shearDiag22", 22.5 },  { "shearDiag45", 45 },    { "shearDiag67", 67.5 },
                 { "shearHoriz", 90 },   { "shearDiag112", 112.5 }, { "shearDiag135", 135 }, { "shearDiag157", 157.5 } };
    // The two half arrows of a shear cursor stand side by side with their heads at opposite
    // ends, which tilts the axis of the drawing by some 8 degrees; neighbouring names are
    // 22.5 degrees apart, so both tolerances still tell every direction from the next.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.angle
                              << (QLatin1String(r.name).startsWith(QLatin1String("shear")) ? 10.0 : 4.0);
}

void TestImages::directions()
{
    QFETCH(QString, name);
    QFETCH(double, angle);
    QFETCH(double, tolerance);
    const Cursor *cursor = std::find_if(std::begin(CURSORS), std::end(CURSORS),
                                        [&](const Cursor &c) { return name == QLatin1String(c.name); });
    QVERIFY(cursor != std::end(CURSORS));
    const QImage img = QImage(QStringLiteral(":/cursor/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double w = qAlpha(img.pixel(x, y));
            sum += w;
            sx += w * x;
            sy += w * y;
        }
    QVERIFY(sum > 0);
    const double cx = sx / sum, cy = sy / sum;
    QVERIFY2(std::abs(cx - cursor->x) <= 1.5 && std::abs(cy - cursor->y) <= 1.5,
             qPrintable(QStringLiteral("centre (%1, %2)").arg(cx).arg(cy)));
    double xx = 0, yy = 0, xy = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double w = qAlpha(img.pixel(x, y));
            xx += w * (x - cx) * (x - cx);
            yy += w * (y - cy) * (y - cy);
            xy += w * (x - cx) * (y - cy);
        }
    // Axis angle from +x towards +y (down), turned into degrees clockwise from the vertical.
    const double theta = qRadiansToDegrees(0.5 * std::atan2(2 * xy, xx - yy));
    const double found = std::fmod(theta + 90 + 360, 180.0);
    double diff = std::abs(found - angle);
    diff = std::min(diff, 180 - diff);
    QVERIFY2(diff <= tolerance, qPrintable(QStringLiteral("arrows along %1 degrees").arg(found)));
}

// Short names that other parts of the program hand to the loaders.
void TestImages::loaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("sizes");
    // Only a 16 pixel picture: padded to 20 and 22 as well.
    QTest::newRow("fileExit") << "fileExit" << QList<int>({ 16, 20, 22, 32 });
    QTest::newRow("locked") << "locked" << QList<int>({ 16, 20, 22, 32 });
    QTest::newRow("layerVisible") << "layerVisible" << QList<int>({ 16, 20, 22, 32 });
    // Names ending in a digit load that file alone, with its twin.
    QTest::newRow("VE-Editor16") << "VE-Editor16" << QList<int>({ 16, 32 });
    QTest::newRow("preview16") << "preview16" << QList<int>({ 16, 32 });
    QTest::newRow("rulerUnitMm16") << "rulerUnitMm16" << QList<int>({ 16, 32 });
    QTest::newRow("fileEncrypt24") << "fileEncrypt24" << QList<int>({ 24, 48 });
    QTest::newRow("VE-LIN64") << "VE-LIN64" << QList<int>({ 64, 128 });
    QTest::newRow("full path") << ":/icons/portrait.png" << QList<int>({ 32, 64 });
}

void TestImages::loaders()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, sizes);
    QCOMPARE(iconSizes(Ve::loadIcon(name)), sizes);
}

void TestImages::counts()
{
    // Nothing of the set lies outside the lists above (a stray file would be a misspelt name).
    // Every picture has its "@2x" twin.
    int listed = int(std::size(PAIRS)) * 2 + int(std::size(SINGLES)) + 1; // + guideLine.png
    QCOMPARE(QDir(":/icons").entryList(QDir::Files).size(), listed * 2);
    QCOMPARE(QDir(":/icons/resources").entryList(QDir::Files).size(), 2 * 2);
    QCOMPARE(QDir(":/images").entryList(QDir::Files).size(), int(std::size(IMAGES)) * 2);
    QCOMPARE(QDir(":/cursor").entryList(QDir::Files).size(), int(std::size(CURSORS)) * 2);
    for (const char *prefix : { ":/icons", ":/icons/resources", ":/images", ":/cursor", ":/dp_images" })
        for (const QString &file : QDir(prefix).entryList(QDir::Files))
            if (!file.contains(QLatin1String("@2x")))
                QVERIFY2(QResource(Ve::doubleDensityPath(QStringLiteral("%1/%2").arg(prefix, file))).isValid(), qPrintable(file));
    QCOMPARE(int(std::size(PAIRS)), 137);
    QCOMPARE(int(std::size(SINGLES)), 86);
    QCOMPARE(int(std::size(CURSORS)), 64);
}

// The light twins of dark desktops: each beside a plain picture of its size, with its own
// "@2x" twin, and far lighter, so that it stands out from a dark toolbar.
void TestImages::lightTwins_data()
{
    QTest::addColumn<QString>("path");
    int count = 0;
    for (const char *folder : { ":/icons/light", ":/dp_images/light" })
        for (const QString &file : QDir(folder).entryList(QDir::Files))
            if (!file.contains(QLatin1String("@2x"))) {
                QTest::newRow(qPrintable(file)) << QStringLiteral("%1/%2").arg(folder, file);
                ++count;
            }
    // The ink-drawn icons: arrows, letters, bars and the like.
    QVERIFY(count > 100);
}

void TestImages::lightTwins()
{
    QFETCH(QString, path);
    QString plainPath = path;
    plainPath.remove(QStringLiteral("light/"));
    const QImage plain = QImage(plainPath).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!plain.isNull(), qPrintable(plainPath));
    QString error;
    const QList<QPixmap> pms = loadPair(path, plain.size(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const double lightShare = ImageSet::darkShare(pms.at(0).toImage().convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(lightShare < 0.5 && lightShare < ImageSet::darkShare(plain),
             qPrintable(path + QStringLiteral(" is still dark")));
}

// Under a palette with a dark window colour the loaders take the light twins; under a light one
// the plain pictures.
void TestImages::lightIconUnderDarkPalette()
{
    const QPalette saved = QGuiApplication::palette();
    const auto pictureOf = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage plain = QImage(pairPath("textBold", 16)).convertToFormat(QImage::Format_ARGB32);
    const QImage light = QImage(":/icons/light/textBold16.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!Ve::darkPalette());
    QCOMPARE(pictureOf(Ve::loadIcon("textBold")), plain);
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    QGuiApplication::setPalette(dark);
    QVERIFY(Ve::darkPalette());
    QCOMPARE(pictureOf(Ve::loadIcon("textBold")), light);
    QCOMPARE(pictureOf(Ve::loadIcon(":/icons/alignLeftGuideLine.png")),
             QImage(":/icons/light/alignLeftGuideLine.png").convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(Ve::loadIconPixmap("arrowHeadDown5", 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(":/icons/light/arrowHeadDown5@2x.png").convertToFormat(QImage::Format_ARGB32));
    // An icon in colours of its own has no twin and stays as it is.
    QCOMPARE(pictureOf(Ve::loadIcon("VE-LIN")), QImage(pairPath("VE-LIN", 16)).convertToFormat(QImage::Format_ARGB32));
    QGuiApplication::setPalette(saved);
}

// Every drawing of the generator stays within its picture: what reaches beyond would be cut off.
void TestImages::drawnInside_data()
{
    QTest::addColumn<int>("index");
    const ImageSet &set = imageSet();
    for (size_t i = 0; i < set.entries().size(); ++i)
        QTest::newRow(qPrintable(set.entries()[i].path)) << int(i);
}

void TestImages::drawnInside()
{
    QFETCH(int, index);
    const ImageSet &set = imageSet();
    const ImageSet::Entry &entry = set.entries().at(size_t(index));
    QString error;
    const QImage image = ImageSet::render(entry, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(image.size(), QSize(entry.pixelWidth(), entry.pixelHeight()));
}

// Renders every icon (pairs at 16 and 24 px), picture and cursor, each beside its "@2x" twin
// in the twin's own pixels, with its name into one PNG.
// Written to $VELIN_CONTACT_SHEET, else to contact-sheet.png in the build folder.
void TestImages::contactSheet()
{
    struct Cell {
        QString label;
        QList<QPixmap> pixmaps;
        QPoint hotSpot = QPoint(-1, -1);
    };
    // Pictures are shown whole up to `maxPic` pixels; every label is shown whole, on two lines
    // where it needs them.
    struct Section {
        QString title;
        QList<Cell> cells;
        int cellW = 120;
        int maxPic = 56;
        QColor ground = Qt::transparent;
    };
    QList<Section> sections;
    auto withTwin = [](const QString &path) { return QList<QPixmap>({ QPixmap(path), QPixmap(Ve::doubleDensityPath(path)) }); };
    Section pairs { "icons: pairs 16 / 24 px, then their 2x twins", {}, 160 };
    for (const char *name : PAIRS)
        pairs.cells.append({ name, withTwin(pairPath(name, 16)) + withTwin(pairPath(name, 24)) });
    std::for_each(pairs.cells.begin(), pairs.cells.end(), [](Cell &c) { c.pixmaps.swapItemsAt(1, 2); });
    Section singles { "icons: single, 1x and 2x", {} };
    for (const Sized &s : SINGLES)
        singles.cells.append({ s.name, withTwin(QStringLiteral(":/icons/%1.png").arg(s.name)) });
    for (const Sized &s : PATHS)
        singles.cells.append({ QString(s.name).section('/', 1), withTwin(s.name) });
    Section cursors { "cursors, 1x and 2x (red dot: hot spot)", {}, 120, 64 };
    for (const Cursor &c : CURSORS)
        cursors.cells.append({ c.name, withTwin(QStringLiteral(":/cursor/%1.png").arg(c.name)), QPoint(c.x, c.y) });
    Section images { "images, 1x and 2x (larger than 220 px: scaled down)", {}, 480, 220 };
    for (const Sized &s : IMAGES)
        images.cells.append({ s.name, withTwin(QStringLiteral(":/images/%1.png").arg(s.name)) });
    Section light { "light twins for dark desktops, 1x and 2x, on a dark window", {}, 120, 56, QColor(0x35, 0x35, 0x35) };
    for (const char *folder : { ":/icons/light", ":/dp_images/light" })
        for (const QString &file : QDir(folder).entryList(QDir::Files))
            if (!file.contains(QLatin1String("@2x")))
                light.cells.append({ QFileInfo(file).completeBaseName(), withTwin(QStringLiteral("%1/%2").arg(folder, file)) });
    sections << pairs << singles << cursors << images << light;

    const int sheetW = 1440, titleH = 24, labelH = 28;
    auto cellH = [&](const Section &s) { return 6 + s.maxPic + 4 + labelH; };
    auto rows = [&](const Section &s) { return (int(s.cells.size()) + sheetW / s.cellW - 1) / (sheetW / s.cellW); };
    int height = 0;
    for (const Section &s : sections)
        height += titleH + rows(s) * cellH(s);
    QImage sheet(sheetW, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    const int labelFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QStringList cutLabels;
    int y = 0;
    for (const Section &s : sections) {
        p.fillRect(0, y, sheet.width(), titleH, QColor(0xdd, 0xe3, 0xea));
        p.setPen(Qt::black);
        p.drawText(QRect(6, y, sheet.width(), titleH), Qt::AlignVCenter, s.title);
        y += titleH;
        const int cols = sheetW / s.cellW;
        for (int i = 0; i < s.cells.size(); ++i) {
            const Cell &c = s.cells.at(i);
            const QRect cell((i % cols) * s.cellW, y + (i / cols) * cellH(s), s.cellW, cellH(s));
            if (s.ground.alpha() != 0)
                p.fillRect(cell, s.ground);
            p.setPen(QColor(0xee, 0xee, 0xee));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            int x = cell.left() + 8;
            for (const QPixmap &pm : c.pixmaps) {
                // Every pixel of a twin is shown: the sheet has a pixel ratio of 1.
                QPixmap shown = pm;
                shown.setDevicePixelRatio(1.0);
                const int twin = int(pm.devicePixelRatio());
                if (pm.width() > s.maxPic || pm.height() > s.maxPic)
                    shown = shown.scaled(s.maxPic, s.maxPic, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                const QPoint at(x, cell.top() + 6 + (s.maxPic - shown.height()) / 2);
                if (c.hotSpot.x() >= 0)
                    p.fillRect(QRect(at, shown.size()), QColor(0xcc, 0xd6, 0xe0));
                p.drawPixmap(at, shown);
                if (c.hotSpot.x() >= 0)
                    p.fillRect(QRect(at + c.hotSpot * twin, QSize(twin, twin)), Qt::red);
                x += shown.width() + 10;
            }
            const QRect label(cell.left() + 2, cell.bottom() - labelH, s.cellW - 4, labelH);
            // Long names may break after "/" and, through a zero-width space, after "_".
            QString text = c.label;
            text.replace('_', QStringLiteral("_\u200b"));
            const QRect needed = p.fontMetrics().boundingRect(label, labelFlags, text);
            if (!label.contains(needed))
                cutLabels.append(c.label);
            p.setPen(s.ground.alpha() != 0 ? Qt::white : Qt::black);
            p.drawText(label, labelFlags, text);
        }
        y += rows(s) * cellH(s);
    }
    p.end();
    QString out = qEnvironmentVariable("VELIN_CONTACT_SHEET");
    if (out.isEmpty())
        out = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../contact-sheet.png");
    QVERIFY2(sheet.save(out), qPrintable(out));
    qInfo("contact sheet: %s", qPrintable(QFileInfo(out).absoluteFilePath()));
    QCOMPARE(QImage(out).size(), sheet.size());
    QVERIFY2(cutLabels.isEmpty(), qPrintable("labels cut: " + cutLabels.join(", ")));
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
