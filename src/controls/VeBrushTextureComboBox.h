/*
 * Declares a combo box that takes and returns texture styles instead of row numbers.
 */
#ifndef VEBRUSHTEXTURECOMBOBOX_H
#define VEBRUSHTEXTURECOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeBrush.h"

// Picker of a texture, each row a painted sample with its name.
class VeBrushTextureComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeBrushTextureComboBox(QWidget *parent);

    // The text is shown as given, so the caller passes it already translated.
    void addBrushTexture(VeBrush::TextureStyle texture, const QString &text);
    void insertBrushTexture(int index, VeBrush::TextureStyle texture, const QString &text);
    VeBrush::TextureStyle brushTexture(int index) const;
    VeBrush::TextureStyle currentBrushTexture() const;
    int setCurrentBrushTexture(VeBrush::TextureStyle texture);

signals:
    // Sent when the user picks a row, with the texture read from that row's data.
    void activatedBrushTexture(VeBrush::TextureStyle texture);

private slots:
    void emitActivatedBrushTexture(int index);
};

#endif
