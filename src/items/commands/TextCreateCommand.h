#ifndef TEXTCREATECOMMAND_H
#define TEXTCREATECOMMAND_H

#include "items/commands/VeRoundRectCreateCommand.h"

#include <QString>

class VeItemText;

// Creates or deletes a text item; keeps its HTML and text width.
class TextCreateCommand : public VeRoundRectCreateCommand
{
public:
    TextCreateCommand(bool deleteCommand, const VeItemText *item);

    // Always builds a new text item under the recorded id.
    VeItem *createItem(VeItem *item) const override;

    const QString &html() const { return m_Html; }
    double textWidth() const { return m_TextWidth; }
    double width() const { return m_Width; }
    double height() const { return m_Height; }

private:
    QString m_Html;
    double m_TextWidth;
};

#endif
