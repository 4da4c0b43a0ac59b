#ifndef VELAYERS_H
#define VELAYERS_H

#include "model/VeLayer.h"
#include "model/VeObjects.h"

class VeLayersOrderCommand;
class VePage;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// The layers of a page: never fewer than one, one of them current.
class VeLayers : public VeObjects
{
    Q_OBJECT

public:
    // With an id the first layer takes the next one (the page relies on the run of ids).
    VeLayers(QObject *page, int id);

    VeLayer *at(int index) const override;
    VeLayer *current() const override;
    VeLayer *add(int id) override;
    VeLayer *insert(int pos, int id) override;

    VePage *page() const;

    // Nothing is written while the page has just its one default layer.
    void save(VeXmlStreamWriter &writer) const;
    void load(VeXmlStreamReader &reader);

    VeLayersOrderCommand *orderCommand() const;
};

#endif
