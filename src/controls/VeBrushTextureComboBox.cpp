/*
 * Fills a combo box with 32 named textures, each shown as a painted sample beside its translated
 * name. The texture number is stored as item data, which the lookups by row and the activation
 * signal read back. Adding goes through inserting at the end, so a row is built in one place.
 */
#include "controls/VeBrushTextureComboBox.h"

VeBrushTextureComboBox::VeBrushTextureComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(104, 52), tr("Rosa Seidenpapier XX"), false, false)
{
    setMaxVisibleItems(20);
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &VeBrushTextureComboBox::emitActivatedBrushTexture);
    // The order fixes which name belongs to which texture number. QT_TR_NOOP only marks the
    // literals for translation; tr() in the loop below does the translating at run time.
    static const char *const names[] = {
        QT_TR_NOOP("Weißer Marmor"),     QT_TR_NOOP("Grüner Marmor"),   QT_TR_NOOP("Brauner Marmor"),
        QT_TR_NOOP("Walnuss"),           QT_TR_NOOP("Nussbaum"),        QT_TR_NOOP("Eiche"),
        QT_TR_NOOP("Kork"),              QT_TR_NOOP("Gewebe"),          QT_TR_NOOP("Leinen"),
        QT_TR_NOOP("Blaue Baumwolle"),   QT_TR_NOOP("Seidenpapier"),    QT_TR_NOOP("Rosa Seidenpapier"),
        QT_TR_NOOP("Recyclingpapier"),   QT_TR_NOOP("Zeitungspapier"),  QT_TR_NOOP("Briefpapier"),
        QT_TR_NOOP("Papiertüte"),        QT_TR_NOOP("Pergament"),       QT_TR_NOOP("Papyrus"),
        QT_TR_NOOP("Glas 1"),            QT_TR_NOOP("Glas 2"),          QT_TR_NOOP("Glas 3"),
        QT_TR_NOOP("Sand"),              QT_TR_NOOP("Granit"),          QT_TR_NOOP("Mauerwerk"),
        QT_TR_NOOP("Natursteinmauer"),   QT_TR_NOOP("Wassertropfen"),   QT_TR_NOOP("Gras"),
        QT_TR_NOOP("Rotes Plastik"),     QT_TR_NOOP("Lila Netz"),       QT_TR_NOOP("Blumenstrauß"),
        QT_TR_NOOP("Fischfossil"),       QT_TR_NOOP("Wellblech")};
    // The bound must match the length of the table. Texture numbers start at 1, so names[0] goes
    // with texture 1 and names[31] with texture 32.
    for (int i = 0; i < 32; ++i)
        addBrushTexture(static_cast<VeBrush::TextureStyle>(i + 1), tr(names[i]));
}

void VeBrushTextureComboBox::addBrushTexture(VeBrush::TextureStyle texture, const QString &text)
{
    insertBrushTexture(count(), texture, text);
}

void VeBrushTextureComboBox::insertBrushTexture(int index, VeBrush::TextureStyle texture, const QString &text)
{
    VeBrush brush;
    brush.setStyle(VeBrush::TextureBrush);
    brush.setTextureStyle(texture);
    // A sample of 102 x 50 at (0, 1) inside 104 x 52 leaves one pixel free above and below and two
    // at the right, which separates neighbouring rows.
    insertItem(index, brushSampleIcon(QSize(104, 52), QRect(0, 1, 102, 50), brush, false), text, texture);
}

VeBrush::TextureStyle VeBrushTextureComboBox::brushTexture(int index) const
{
    return static_cast<VeBrush::TextureStyle>(dataAt(this, index, VeBrush::TextureUndef));
}

VeBrush::TextureStyle VeBrushTextureComboBox::currentBrushTexture() const
{
    return brushTexture(currentIndex());
}

int VeBrushTextureComboBox::setCurrentBrushTexture(VeBrush::TextureStyle texture)
{
    return setData(this, texture);
}

void VeBrushTextureComboBox::emitActivatedBrushTexture(int index)
{
    emit activatedBrushTexture(brushTexture(index));
}
