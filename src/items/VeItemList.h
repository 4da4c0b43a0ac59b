#ifndef VEITEMLIST_H
#define VEITEMLIST_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class VeDocument;

// One of the drawing's lists: its equipment, valves, instruments or lines, a row per symbol
// or per run of pipes, in the order of the pages, top to bottom, left to right. A line is a
// run of pipes glued to the same connection point or through a valve or another symbol set
// into the line; equipment ends it.
class VeItemList
{
public:
    enum Kind { Equipment, Valves, Instruments, Lines, KindCount };

    struct Row {
        QList<int> itemIds;          // the symbol, or the pipes of the run
        int pageIndex = 0;
        QString pageName;
        QString tag;                 // a line's line number
        QString name;
        QHash<QString, QString> values; // attribute name to "value unit"
        bool duplicate = false;      // another row of the drawing has the same tag
    };

    // The attribute that gives a pipe its line number.
    static QString lineNumberName();
    // The four lists of the document in Kind order, duplicate tags marked.
    static std::array<VeItemList, KindCount> collect(const VeDocument &document);

    Kind kind() const { return m_Kind; }
    // The tab's German title.
    QString title() const;
    const QVector<Row> &rows() const { return m_Rows; }
    const QStringList &attributeNames() const { return m_AttributeNames; }

    // The table as shown and exported: tag, name, one column per attribute name, page.
    int columnCount() const { return m_AttributeNames.size() + 3; }
    QStringList headers() const;
    QString text(const Row &row, int column) const;
    QStringList texts(const Row &row) const;
    int pageColumn() const { return columnCount() - 1; }

private:
    Kind m_Kind = Equipment;
    QVector<Row> m_Rows;
    QStringList m_AttributeNames;
};

#endif
