#ifndef SYMBOLSHEET_H
#define SYMBOLSHEET_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Symbol;
class VePage;

// One page of the library: its symbols in rows, each with its name below it as plain
// texts that cannot be dragged, broken into lines that fit the column. Reference points lie
// on grid nodes; the first symbol stands for the page in the library's page chooser.
class SymbolSheet
{
public:
    SymbolSheet(VePage *page, const QString &name);

    // The symbols in rows of at most `perRow`, each column as wide as its symbol needs.
    void addSymbols(const QList<Symbol> &symbols, int perRow);
    // Chooses the smallest standard paper on which the page prints at 1:1.
    void fitPaper();
    // The English of every caption line, by the line's key.
    QHash<QString, QString> englishLines() const;

private:
    void addRow(const QList<Symbol> &symbols);
    // Returns the caption's height.
    double addCaption(const QString &text, double centreX, double top, double width);
    void addEnglishLines(const QString &name, int lineCount, const QString &english);

    VePage *m_Page;
    double m_Top;
    double m_Z = 0.0;
    bool m_HasIcon = false;
    QHash<QString, QString> m_EnglishLines;
};

#endif
