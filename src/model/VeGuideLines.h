#ifndef VEGUIDELINES_H
#define VEGUIDELINES_H

#include "model/VeGuideLine.h"
#include "model/VeObjects.h"

class VeGuideLinesVisibleCommand;
class VePage;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// The guide lines of a page, with one switch that shows or hides all of them.
class VeGuideLines : public VeObjects
{
    Q_OBJECT

public:
    VeGuideLines(QObject *parent, int id);

    VeGuideLine *at(int index) const override;
    VeGuideLine *current() const override;
    VeGuideLine *add(int id) override;
    VeGuideLine *insert(int pos, int id) override;

    VePage *page() const;

    // Nothing is written without guide lines.
    void save(VeXmlStreamWriter &writer) const;
    void load(VeXmlStreamReader &reader);

    // Take the command, then switch the flag, then push: the text names the new state.
    VeGuideLinesVisibleCommand *visibleCommand();

    bool m_Visible = true;
};

#endif
