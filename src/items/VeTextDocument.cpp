/*
 * Answers a text's resource requests from "data:" URLs alone and decodes pictures through
 * VePictureReader, which is given the allowed formats and a pixel limit. Any other request gets an
 * empty QVariant.
 */
#include "items/VeTextDocument.h"

#include "core/VePictureReader.h"
#include "format/VeXmlStreamReader.h"
#include "items/VeTextImageHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

VeTextDocument::VeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
    documentLayout()->registerHandler(QTextFormat::ImageObject, new VeTextImageHandler(this));
}

void VeTextDocument::copyFrom(const QTextDocument &source)
{
    setUseDesignMetrics(source.useDesignMetrics());
    setDefaultFont(source.defaultFont());
    setDefaultTextOption(source.defaultTextOption());
    setDefaultStyleSheet(source.defaultStyleSheet());
    setIndentWidth(source.indentWidth());
    setPageSize(source.pageSize());
    // Inserts at the start without clearing, so this document should still be empty.
    QTextCursor(this).insertFragment(QTextDocumentFragment(&source));
    // The fragment does not carry the root frame's format, such as its margins, so it is copied
    // separately.
    rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
}

QVariant VeTextDocument::loadResource(int type, const QUrl &name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QVariant();
    // The toolkit would decode a picture of any format and size.
    if (type != ImageResource)
        return QTextDocument::loadResource(type, name);
    QByteArray bytes;
    if (!VePictureReader::dataUrlBytes(name.toString(QUrl::FullyEncoded), bytes))
        return QVariant();
    VePictureReader reader(bytes, VePictureReader::drawingFormats(), VeXmlStreamReader::MAX_PICTURE_PIXELS);
    const QImage image = reader.read();
    if (image.isNull())
        return QVariant();
    // Kept under its URL, so later requests find the image without decoding it again.
    addResource(type, name, image);
    return image;
}
