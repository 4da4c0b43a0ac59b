#ifndef VEDOCUMENTSEARCH_H
#define VEDOCUMENTSEARCH_H

#include <QRegularExpression>
#include <QString>
#include <QVector>

class QTextDocument;
class VeDocument;
class VeItem;

// Finds a text in the drawing's texts, tags and attribute values over all pages, in the
// order of the pages, top to bottom, left to right; items on hidden layers are not found.
// Replacing changes the items through their commands, which join the macro the caller has
// opened, so that one replacement over all pages is one undo step.
class VeDocumentSearch
{
public:
    enum Option { WholeWord = 1, MatchCase = 2 };
    // Where in the item the match lies; 0 and up is the index of an attribute.
    enum Field { TagField = -2, TextField = -1 };
    struct Match {
        int itemId = 0;
        int pageIndex = 0;
        int field = TextField;
        int occurrence = 0; // the match's number within the field
        int start = 0;      // in the field's text
        int length = 0;
    };

    VeDocumentSearch(const QString &text, int options);

    bool isValid() const { return !m_Text.isEmpty() && m_Expression.isValid(); }
    QVector<Match> find(const VeDocument &document) const;
    // The matches of one item, in the order find() gives them.
    QVector<Match> find(const VeItem *item, int pageIndex) const;

    // True when the match could be replaced: the item's layer is open and the result is not
    // too long. The changed page is marked modified.
    bool replace(const Match &match, const QString &replacement) const;
    // Every match of the document; the number replaced, and in skipped the number left.
    int replaceAll(const VeDocument &document, const QString &replacement, int *skipped) const;

private:
    bool replaceInItem(VeItem *item, const QString &replacement, int field, int occurrence, int *count) const;
    void findInItem(const VeItem *item, int pageIndex, QVector<Match> &matches) const;
    void findInString(const QString &text, int itemId, int pageIndex, int field, QVector<Match> &matches) const;
    // Replaces the occurrence of the string's matches, or all of them for -1; the number done.
    int replaceInString(QString &text, const QString &replacement, int occurrence) const;
    int replaceInDocument(QTextDocument *document, const QString &replacement, int occurrence) const;
    static bool isEditable(const VeItem *item);

    QString m_Text;
    int m_Options;
    QRegularExpression m_Expression;
};

#endif
