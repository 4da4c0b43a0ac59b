#ifndef VEFONTCOMBOBOXITEM_H
#define VEFONTCOMBOBOXITEM_H

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One font family of the family pickers: its name and, once rendered, the PNG bytes of the
// name written in the family. The family pickers' rows point at these entries.
class VeFontComboBoxItem
{
public:
    VeFontComboBoxItem() = default;
    explicit VeFontComboBoxItem(const QString &family) : m_Family(family) {}

    QString family() const { return m_Family; }
    QByteArray image() const { return m_Image; }
    void setImage(const QByteArray &image) { m_Image = image; }
    bool hasImage() const { return !m_Image.isNull(); }

private:
    QString m_Family;
    QByteArray m_Image;
};

Q_DECLARE_METATYPE(VeFontComboBoxItem *)

#endif
