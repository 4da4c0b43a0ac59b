#ifndef EXPORTFIXTURES_H
#define EXPORTFIXTURES_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class VeDocument;
class VePage;

// What the export tests share: a drawing of every item kind at hand, the outside readers
// and a pixel comparison.
namespace ExportFixtures {

// A filled rectangle with a thick pen, a rounded rectangle, a filled ellipse, an open arc
// and a text with bold and italic words, on the page.
void fillPage(VePage *page);
// A new page at the end of the document with the name.
VePage *addPage(VeDocument *document, const QString &name);

// Runs an outside program; fails the test when it cannot start or ends with an error.
QByteArray run(const QString &program, const QStringList &arguments, bool *ok);
// What an ezdxf script prints about the DXF file (its first argument); `missing` tells that
// /usr/bin/python3 has no ezdxf, and the caller skips.
QByteArray readWithEzdxf(const QString &script, const QString &file, bool *ok, bool *missing);

// The page as the program renders it onto a white image of the size.
QImage render(VePage *page, const QSize &size);
// The share of pixels (0 .. 1) whose colour differs by more than the tolerance in a channel.
double difference(const QImage &a, const QImage &b, int tolerance = 64);

} // namespace ExportFixtures

#endif
