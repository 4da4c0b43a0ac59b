#ifndef PICKERPROBES_H
#define PICKERPROBES_H

#include <QImage>
#include <QList>
#include <QStringList>

class QComboBox;
class QWidget;

// Looks into the value pickers of the tests: their rows and their painted face.
namespace PickerProbes {

// The Qt::UserRole value of every row, read as int.
QList<int> rowValues(const QComboBox &box);
QStringList rowTexts(const QComboBox &box);
// The widget at its own size, painted as on screen, in the format given.
QImage face(QWidget &widget, QImage::Format format = QImage::Format_RGB32);

} // namespace PickerProbes

#endif
