// The symbol library as the dock loads a library file: the drawing, the page chooser with a
// picture of every page's symbols, and the shown page at both zoom modes. A file that does
// not load leaves the dock with the library it had.

#include "FuzzHarness.h"

#include "edit/VeLibrary.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "views/VeViewLibrary.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaWidgets.h"

#include <QFile>
#include <QPushButton>

namespace VeFuzz {

namespace {

VeLibrary &library()
{
    static VeLibrary *dock = [] {
        // A library that cannot be read shows a box; nobody is there to close it.
        Ta::Widgets::setResponder([](TaMessageBox &box) { return box.standardButton(box.defaultButton()); });
        return new VeLibrary(nullptr);
    }();
    return *dock;
}

QString writeInput(const QByteArray &data)
{
    const QString path = scratchDir() + QStringLiteral("/library.vln");
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
    file.write(data);
    return path;
}

}

void runInput(const QByteArray &data)
{
    VeLibrary &dock = library();
    VeDocument *before = dock.document();
    const bool loaded = dock.loadFile(writeInput(data));
    check(loaded || dock.document() == before, "a library that did not load replaced the loaded one");
    VeDocument *document = dock.document();
    check(document && document->count() >= 1, "library without a page");
    for (int i = 0; i < document->count(); ++i)
        dock.setPage(i);
    dock.setPageZoomState(Ve::ZoomPage);
    dock.setPageZoomState(Ve::ZoomFixed);
}

QList<QByteArray> seeds()
{
    VeDocument document(nullptr);
    for (int p = 0; p < 3; ++p) {
        VePage *page = p == 0 ? document.at(0) : static_cast<VePage *>(document.add(0));
        page->setName(QStringLiteral("Armaturen %1").arg(p + 1));
        auto *rect = new VeItemRoundRect(0);
        rect->setSize(QSizeF(20, 10 + p));
        page->insertItem(rect, nullptr, 0, 0, QPointF(10, 10), true, false);
        auto *ellipse = new VeItemEllipse(0);
        ellipse->setSize(QSizeF(8, 8));
        page->insertItem(ellipse, nullptr, 0, 1, QPointF(30, 12), true, false);
    }
    return {savedDrawing(document)};
}

QStringList dictionary()
{
    return nativeNames();
}

}
