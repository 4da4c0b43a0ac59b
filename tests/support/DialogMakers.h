#ifndef DIALOGMAKERS_H
#define DIALOGMAKERS_H

#include <QPair>
#include <QStringList>
#include <QVector>

#include <functional>

class QDialog;
class VeItem;
class VeMainWindow;
class VePage;

// Every dialog of the program, built the way its opener builds it for the window's document;
// the first page holds an item (see ExportFixtures::fillPage) for the item dialogs.
namespace DialogMakers {

using DialogMaker = std::function<QDialog *(VeMainWindow *window)>;

// The dialogs by a short name.
const QVector<QPair<const char *, DialogMaker>> &dialogs();
// The maker of the dialog of that short name; an empty one for a name not in the list.
DialogMaker byName(const QString &name);
// The first drawing item of the page; null for an empty page.
VeItem *firstItem(VePage *page);
// What the check finds in the dialog with each page of its tab widgets and stacks shown in
// turn, every finding once.
QStringList onEveryPage(QDialog *dialog, const std::function<QStringList(QDialog *)> &check);

} // namespace DialogMakers

#endif
