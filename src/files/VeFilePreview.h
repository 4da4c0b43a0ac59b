#ifndef VEFILEPREVIEW_H
#define VEFILEPREVIEW_H

#include <QPixmap>
#include <QString>
#include <QWidget>

// The preview pane of the file dialog: page 1 of a drawing or a picture file as it is, fitted
// into the pane above a line with the file's name.
class VeFilePreview : public QWidget
{
    Q_OBJECT

public:
    explicit VeFilePreview(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    QString path() const { return m_Path; }
    QPixmap image() const { return m_Image; }

    // The image scaled down, keeping its aspect ratio, when it is wider or taller than the
    // area; else the image itself.
    static QPixmap fitted(const QPixmap &image, const QSize &area);
    // The area an image may take in a pane of that size: the name line and the frame stay free.
    static QSize availableArea(const QSize &paneSize);

public slots:
    void updatePreview(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPixmap drawingPreview(const QString &path);

    QString m_Path;
    QPixmap m_Image;
};

#endif
