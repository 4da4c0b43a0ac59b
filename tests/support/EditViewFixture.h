#ifndef EDITVIEWFIXTURE_H
#define EDITVIEWFIXTURE_H

#include "ModelFixtures.h"

#include <QRectF>

#include <memory>

class VeDocument;
class VePage;
class VeViewEdit;

// A new document whose first page is shown in an edit view of 800 x 600 pixels at 100 %,
// scrolled to the start, for tests of the view's commands.
class EditViewFixture
{
public:
    EditViewFixture();
    ~EditViewFixture();
    EditViewFixture(const EditViewFixture &) = delete;
    EditViewFixture &operator=(const EditViewFixture &) = delete;

    // False when the view could not be shown.
    bool exposed() const { return m_Exposed; }

    // A test item with the rectangle's size at its top-left corner, on top of the others.
    ModelFixtures::TestItem *addItem(const QRectF &rect);
    // The steps on the document's undo stack, undone ones included.
    int undoCount() const;

    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    VePage *m_Page = nullptr;

private:
    bool m_Exposed = false;
};

#endif
