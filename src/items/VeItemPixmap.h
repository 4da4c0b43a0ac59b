#ifndef VEITEMPIXMAP_H
#define VEITEMPIXMAP_H

#include "format/VeXmlStreamReader.h"
#include "items/VeItemRoundRect.h"

#include <QPixmap>
#include <QTransform>

#include <functional>

class QIODevice;
class QImage;
class QWidget;

// A raster picture on a page, drawn unscaled and centred in its frame; one picture pixel is
// one scene unit. The frame is a rounded rectangle whose optional pen and brush draw a border
// and a background; it can be enlarged around the picture but never made smaller.
//
// On screen the picture is drawn from a transformed copy kept in the item, so that scrolling
// does not scale it again; printing and export draw the stored picture.
class VeItemPixmap : public VeItemRoundRect
{
public:
    // Asks for a picture file: parent, caption, folder, filter; an empty answer cancels.
    // Replaceable so that tests answer it.
    using OpenFileDialog = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // Empty item for the insert-picture tool.
    explicit VeItemPixmap(int id);
    explicit VeItemPixmap(const QPixmap &pixmap);
    explicit VeItemPixmap(const QImage &image);
    // Reads the "pixmap" element the reader stands on, to its end.
    explicit VeItemPixmap(VeXmlStreamReader &reader);

    const QPixmap &pixmap() const { return m_Pixmap; }
    void setPixmap(const QPixmap &pixmap) { m_Pixmap = pixmap; }

    // The transformed copy for the screen and its grey copy (null: none).
    const QPixmap &cachedPixmap() const { return m_CachedPixmap; }
    const QPixmap &cachedGrayPixmap() const { return m_CachedGrayPixmap; }

    VeItem *clone(VeItemGroup *group) const override;
    void saveProps(VeXmlStreamWriter &writer) const override;
    bool loadProps(VeXmlStreamReader &reader) override;
    void donePage() override;
    void deleteCommand() override;
    void createCommand() override;
    bool isValid() const override;
    bool isFilled(bool) const override { return true; }
    QPainterPath itemShapePath(bool filled) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void newInit(const QPointF &pos) override;
    bool newDone() override;
    bool makeSquare() const override { return false; }
    bool keepAspectRatio() const override { return false; }
    double minWidth() const override { return m_Pixmap.width(); }
    double minHeight() const override { return m_Pixmap.height(); }
    bool convertToPath() override;
    bool canConvertToPath() const override { return true; }
    QString typeName() const override;
    QString typeInfo() const override;

    // Decodes a picture with format detection under the reader's size limit; null when it
    // does not decode or is too large.
    static QPixmap readPicture(QIODevice *device) { return VeXmlStreamReader::decodePicture(device); }

    static void setOpenFileDialog(const OpenFileDialog &dialog);
    static OpenFileDialog openFileDialog();

private:
    void setPictureSize();

    QPixmap m_Pixmap;
    QTransform m_CachedTransform;
    QPixmap m_CachedPixmap;
    QPixmap m_CachedGrayPixmap;
};

#endif
