#ifndef VELIBRARYMATCHLIST_H
#define VELIBRARYMATCHLIST_H

#include <QListWidget>

class VeItem;
class VeViewLibrary;

// The matches of a library search, with previews; a match is dragged out exactly as from
// its page in the library view.
class VeLibraryMatchList : public QListWidget
{
    Q_OBJECT

public:
    VeLibraryMatchList(VeViewLibrary *view, QWidget *parent);

    // The library item a row stands for.
    static VeItem *itemOf(const QListWidgetItem *row);
    static int pageOf(const QListWidgetItem *row);
    void addMatch(const QIcon &icon, const QString &text, const QString &toolTip, int page, VeItem *item);

signals:
    void dragStarting(int page);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;

private:
    VeViewLibrary *m_View;
};

#endif
