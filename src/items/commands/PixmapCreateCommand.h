#ifndef PIXMAPCREATECOMMAND_H
#define PIXMAPCREATECOMMAND_H

#include "items/commands/VeRoundRectCreateCommand.h"

#include <QPixmap>

class VeItemPixmap;

// Creates or deletes a picture item; keeps a shared copy of the picture.
class PixmapCreateCommand : public VeRoundRectCreateCommand
{
public:
    PixmapCreateCommand(bool deleteCommand, const VeItemPixmap *item);

    // Always builds a new picture item under the recorded id.
    VeItem *createItem(VeItem *item) const override;

private:
    QPixmap m_Pixmap;
};

#endif
