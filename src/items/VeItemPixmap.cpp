/*
 * Implements an item that shows a raster picture inside a rounded frame, from picking the file
 * through storing and painting to splitting off its border as a path. m_Pixmap holds the picture
 * itself, while the cached members hold copies derived from it for the screen. The frame's size is
 * kept apart from the picture's: it is taken from the picture on creation, and painting centres
 * the picture in whatever the frame has become. newInit() and newDone() share a file-wide flag,
 * because the view may try to end the drawing while the file dialog is still open.
 */
#include "items/VeItemPixmap.h"

#include "app/VeIcons.h"
#include "core/VePictureReader.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/commands/PixmapCreateCommand.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "widgets/TaWidgets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

// The insert-picture tool's file dialog is open: the view's end of drawing must wait.
bool insideInit = false;

// QFileDialog::getOpenFileName() has further default parameters, which do not fit the
// four-argument OpenFileDialog; this wrapper leaves them out.
QString toolkitOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

// The function-local static is constructed on first use, so a dialog can be set at any time. It
// stays empty until then.
VeItemPixmap::OpenFileDialog &openFileDialogSlot()
{
    static VeItemPixmap::OpenFileDialog dialog;
    return dialog;
}

} // namespace

VeItemPixmap::VeItemPixmap(int id)
    : VeItemRoundRect(id)
{
    m_Kind = TypePixmap;
}

VeItemPixmap::VeItemPixmap(const QPixmap &pixmap)
    : VeItemRoundRect(0)
    , m_Pixmap(pixmap)
{
    m_Kind = TypePixmap;
    setPictureSize();
}

VeItemPixmap::VeItemPixmap(const QImage &image)
    : VeItemRoundRect(0)
{
    m_Kind = TypePixmap;
    m_Pixmap.convertFromImage(image, Qt::AutoColor);
    setPictureSize();
}

// The frame size is not taken from the picture here, since a stored frame may be larger than its
// picture.
VeItemPixmap::VeItemPixmap(VeXmlStreamReader &reader)
    : VeItemPixmap(0)
{
    load(reader);
}

void VeItemPixmap::setPictureSize()
{
    m_Width = m_Pixmap.width();
    m_Height = m_Pixmap.height();
}

VeItem *VeItemPixmap::clone(VeItemGroup *group) const
{
    // QPixmap is implicitly shared, so the clone refers to the same pixel data until one of the
    // two is modified.
    auto *item = new VeItemPixmap(m_Pixmap);
    item->initClone(this, group);
    return item;
}

QString VeItemPixmap::typeName() const
{
    return QStringLiteral("pixmap");
}

QString VeItemPixmap::typeInfo() const
{
    return QCoreApplication::translate("QObject", "Bitmap");
}

// ---- persistence ----

void VeItemPixmap::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemRoundRect::saveProps(writer);
    writer.writePixmap(m_Pixmap);
}

bool VeItemPixmap::loadProps(VeXmlStreamReader &reader)
{
    if (reader.token() != VeXmlTokens::Data)
        return VeItemRoundRect::loadProps(reader);
    // Only the picture is replaced. m_Width and m_Height stay as they are, whichever order the
    // elements come in.
    m_Pixmap = reader.readPixmap();
    return true;
}

// Passing an empty function brings back the toolkit's dialog, because openFileDialog() falls back
// to it.
void VeItemPixmap::setOpenFileDialog(const OpenFileDialog &dialog)
{
    openFileDialogSlot() = dialog;
}

VeItemPixmap::OpenFileDialog VeItemPixmap::openFileDialog()
{
    const OpenFileDialog &dialog = openFileDialogSlot();
    return dialog ? dialog : OpenFileDialog(toolkitOpenFileName);
}

void VeItemPixmap::donePage()
{
    m_CachedPixmap = QPixmap();
    VeItemRoundRect::donePage();
}

// ---- commands and validity ----

void VeItemPixmap::deleteCommand()
{
    // One command class serves both directions: true stands for deletion, false for creation.
    pushCommand(new PixmapCreateCommand(true, this));
}

void VeItemPixmap::createCommand()
{
    pushCommand(new PixmapCreateCommand(false, this));
}

bool VeItemPixmap::isValid() const
{
    // An insert that was cancelled or could not be decoded leaves m_Pixmap null, which makes the
    // new item invalid.
    return VeItemRect::isValid() && !m_Pixmap.isNull();
}

// ---- outline and painting ----

QPainterPath VeItemPixmap::itemShapePath(bool filled) const
{
    if (hasPen() || (hasBrush() && !filled))
        return itemPath();
    // Without a visible border the hit area stays inside the picture's edge.
    const double radius = m_Radius > 1 ? m_Radius - 1 : m_Radius;
    // The inset is 2 on each side: a frame from (0, 0) to (100, 50) is hit from (2, 2) to (98,
    // 48). The radius shrinks by 1 only when it is above 1, so it cannot become negative.
    QPainterPath path;
    path.addRoundedRect(transformRect().adjusted(2, 2, -2, -2), radius, radius, Qt::AbsoluteSize);
    return path;
}

void VeItemPixmap::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!testPaint())
        return;
    initPaint(painter, option);
    // Read after initPaint(), so that the border can later be drawn with the opacity set there
    // instead of the picture's.
    const double opacity = painter->opacity();
    const bool active = sm_ChildOfGroup && !sm_LayerGray;
    if (active)
        painter->setOpacity(sm_Outline ? 0.4 : 1.0);
    else
        painter->setOpacity(sm_Outline ? 0.2 : 0.5);

    const bool styled = hasPen() || hasBrush();
    QPainterPath path;
    // The path is built only when something below uses it: the background, the clip or the border.
    // Each of those conditions implies this one.
    if (styled || sm_Outline) {
        path = itemPath();
        if (hasBrush() && !sm_Outline)
            drawPath(painter, path, false, true);
    }

    if (!m_Pixmap.isNull()) {
        // Only rounded corners need the clip, which is why square frames skip the save and restore
        // around it.
        const bool clipped = styled && qAbs(effectiveRadius()) > 1e-12;
        if (clipped) {
            painter->save();
            painter->setClipPath(path, Qt::IntersectClip);
        }
        // The surplus of the frame is split evenly. A frame 120 wide around a picture 100 wide
        // gives dx = 20, so the picture starts 10 further in and keeps its width of 100.
        const double dx = m_Width - m_Pixmap.width();
        const double dy = m_Height - m_Pixmap.height();
        const QRectF frame = transformRect();
        const QRectF target(frame.x() + dx / 2, frame.y() + dy / 2, frame.width() - dx, frame.height() - dy);
        if (sm_View) {
            if (!active || sm_Outline) {
                Ve::drawTransformedPixmap(painter, target, m_Pixmap, &m_CachedTransform, &m_CachedPixmap,
                                          &m_CachedGrayPixmap);
            } else {
                Ve::drawTransformedPixmap(painter, target, m_Pixmap, &m_CachedTransform, &m_CachedPixmap,
                                          nullptr);
                // Drawn in normal colours again, the item has no use for the grey copy and gives
                // its memory back.
                if (!m_CachedGrayPixmap.isNull())
                    m_CachedGrayPixmap = QPixmap();
            }
        } else {
            painter->drawPixmap(target.topLeft(), m_Pixmap);
        }
        if (clipped)
            painter->restore();
    }

    if (sm_Outline)
        painter->setOpacity(opacity);
    if (hasPen() || sm_Outline)
        drawPath(painter, path, true, false);
    donePaint(painter);
}

// ---- interactive creation ----

void VeItemPixmap::newInit(const QPointF &pos)
{
    if (!sm_ViewEdit)
        return;
    // Being static, the folder is remembered across items for as long as the program runs.
    static QString dir = QDir::homePath();
    // The dialog runs its own event loop, in which newDone() can be called; the flag makes that
    // call return without finishing the item. There must be no return between here and the reset
    // at the end, or later items could not be finished.
    insideInit = true;
    VeItemRect::newInit(pos);
    const QString filter = QCoreApplication::translate("VeItemPixmap", "Bild Dateien")
                           + QStringLiteral("  (*.png *.jpg *.jpeg *.bmp *.gif *.xpm *.xbm *.pbm *.pgm)");
    const QString fileName = openFileDialog()(editViewWidget(), QCoreApplication::translate("VeItemPixmap", "Bild öffnen"),
                                              dir, filter);
    if (!fileName.isEmpty()) {
        dir = QFileInfo(fileName).absolutePath();
        QFile file(fileName);
        QPixmap picture;
        if (file.open(QIODevice::ReadOnly)) {
            // A file that cannot be opened, decoded or kept within the pixel limit ends the same
            // way: the picture stays null and the message below appears.
            VePictureReader reader(&file, VePictureReader::fileFormats(), VeXmlStreamReader::MAX_PICTURE_PIXELS);
            picture = QPixmap::fromImage(reader.read());
        }
        if (!picture.isNull()) {
            // Has to come before the new size is set, while boundingRect() still describes the
            // area the scene knows.
            prepareGeometryChange();
            m_Pixmap = picture;
            setPictureSize();
        } else {
            Ta::Widgets::critical(editViewWidget(), QCoreApplication::translate("VeItemPixmap", "Fehler"),
                                  QCoreApplication::translate("VeItemPixmap", "Ungültiges Bild Format!\n'%1'")
                                      .arg(fileName));
        }
    }
    insideInit = false;
}

bool VeItemPixmap::newDone()
{
    if (insideInit || !sm_ViewEdit)
        return true;
    const bool kept = VeItem::newDone();
    editViewUpdateSceneRect();
    return kept;
}

// ---- conversion ----

bool VeItemPixmap::convertToPath()
{
    // Without a pen or brush there is no frame to turn into a path, so nothing is changed.
    if (!sm_ViewEdit || (!hasPen() && !hasBrush()))
        return false;
    const QPixmap picture = m_Pixmap;
    const double z = zValue();
    const QPointF position = pos();
    const double width = m_Width;
    const double height = m_Height;
    const QTransform itemTransform = transform();
    const int layerIndex = topLevelLayerIndex();
    VePage *itemPage = page();
    QGraphicsItem *parent = parentItem();
    // Both calls take this item out of the scene: only the copies above are used after them.
    if (!VeItem::convertToPath())
        deleteCommand();

    auto *bare = new VeItemPixmap(0);
    bare->m_Width = width;
    bare->m_Height = height;
    bare->m_Pixmap = picture;
    bare->setTransform(itemTransform);
    // A group member goes back into its group and reaches the scene through it; only a top-level
    // item is added to the scene and given a layer.
    if (parent)
        bare->setParentItem(parent);
    else if (itemPage)
        itemPage->scene()->addItem(bare);
    bare->setSelected(true);
    bare->setPos(position);
    bare->snapOrigin(QPointF(0, 0), false);
    if (!parent)
        bare->setLayer(layerIndex);
    // Slightly below the old z value, so that the picture does not cover what takes the item's
    // former place.
    bare->setLayerZValue(z - 0.001);
    bare->createCommand();
    bare->setModified();
    return true;
}
