#ifndef VELIBRARYSEARCH_H
#define VELIBRARYSEARCH_H

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QTimer;
class VeDocument;
class VeItem;
class VeLibraryMatchList;
class VeViewLibrary;

// The search field of the library dock and the list of its matches. Typing filters the
// symbols of every page of the library by their names; case and umlauts do not matter, so
// "warmeubertrager" and "waermeuebertrager" both find "Wärmeübertrager". Esc clears the
// search. While a search is on, the list takes the place of the page view.
class VeLibrarySearch : public QWidget
{
    Q_OBJECT

public:
    VeLibrarySearch(VeViewLibrary *view, QWidget *parent);

    // Indexes the library items of every page; the search starts anew.
    void setDocument(VeDocument *document);
    void clear();
    bool isActive() const;

    QLineEdit *field() const { return m_Field; }
    VeLibraryMatchList *matchList() const { return m_List; }

    // The text folded for matching: lower case, without accents, ß as ss. With `expand`
    // umlauts become ae, oe and ue first, as they are typed without the keys for them.
    static QString folded(const QString &text, bool expand);

signals:
    // The search turned on or off.
    void activeChanged(bool active);
    // A match was picked or dragged: its page comes into the view.
    void pagePicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        int page = 0;
        VeItem *item = nullptr;
        QString name;
        QString tag;
        // Folded names (German, and English where the library has it) to match against.
        QStringList keys;
        // The preview, drawn the first time the symbol is a match.
        QIcon icon;
        bool hasIcon = false;
    };

    void search(const QString &text);
    bool matches(const Entry &entry, const QString &query) const;
    void pick();
    // Draws a batch of the previews that the shown matches still lack; the rest follow when
    // the event loop is idle again, so that each key answers at once.
    void drawIcons();

    QLineEdit *m_Field;
    VeLibraryMatchList *m_List;
    VeDocument *m_Document = nullptr;
    QList<Entry> m_Entries;
    // The entry of each row of the list.
    QList<int> m_Shown;
    QTimer *m_IconTimer;
    bool m_Active = false;
};

#endif
