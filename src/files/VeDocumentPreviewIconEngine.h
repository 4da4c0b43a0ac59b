#ifndef VEDOCUMENTPREVIEWICONENGINE_H
#define VEDOCUMENTPREVIEWICONENGINE_H

#include <QIcon>
#include <QIconEngine>
#include <QString>

// The icon of a drawing in a document menu: its page preview, asked for only when the icon
// is first drawn or measured. A menu of many drawings then costs nothing until it is shown,
// and a drawing just saved is not painted again for a menu nobody opens.
class VeDocumentPreviewIconEngine : public QIconEngine
{
public:
    VeDocumentPreviewIconEngine(const QString &fileName, int page);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    // The preview scaled to the width of a menu entry; empty without preview.
    const QIcon &icon();

    QString m_FileName;
    int m_Page;
    bool m_Loaded = false;
    QIcon m_Icon;
};

#endif
