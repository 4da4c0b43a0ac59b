#ifndef VETEXTIMAGEHANDLER_H
#define VETEXTIMAGEHANDLER_H

#include <QObject>
#include <QTextObjectInterface>

// Draws the pictures of a text from its document's resources alone. The toolkit's own
// handler reads the picture's name as a local file when the document gives nothing for it;
// this one shows the toolkit's sign of a missing picture instead.
class VeTextImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit VeTextImageHandler(QObject *parent = nullptr);

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;

private:
    static QImage picture(QTextDocument *doc, const QTextFormat &format);
};

#endif
