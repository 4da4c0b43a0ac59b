#ifndef SYMBOLSHEET_H
#define SYMBOLSHEET_H

#include <QList>
#include <QString>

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

private:
    void addRow(const QList<Symbol> &symbols);
    // Returns the caption's height.
    double addCaption(const QString &text, double centreX, double top, double width);

    VePage *m_Page;
    double m_Top;
    double m_Z = 0.0;
    bool m_HasIcon = false;
};

#endif
