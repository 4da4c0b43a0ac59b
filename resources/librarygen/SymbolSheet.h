#ifndef SYMBOLSHEET_H
#define SYMBOLSHEET_H

#include <QList>
#include <QString>

class Symbol;
class VePage;

// One page of the starter library: its symbols in rows, each with its name below
// it as a plain text that cannot be dragged. Reference points lie on grid nodes; the first
// symbol stands for the page in the library's page chooser.
class SymbolSheet
{
public:
    SymbolSheet(VePage *page, const QString &name);

    void addRow(const QList<Symbol> &symbols);

private:
    // Lines are broken where the caption holds a line feed. Returns the caption's height.
    double addCaption(const QString &text, double centreX, double top);

    VePage *m_Page;
    double m_Top;
    double m_Z = 0.0;
    bool m_HasIcon = false;
};

#endif
