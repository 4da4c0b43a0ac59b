// Find and replace through the shown window: Ctrl+F finds texts, tags and attribute values on
// all pages and shows each match; Ctrl+H replaces one or all, as one undo step.
#include "TagFixture.h"
#include "WindowProbes.h"
#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "dialogs/VeFindDialog.h"
#include "items/VeDocumentSearch.h"
#include "items/VeItemGroup.h"
#include "items/VeItemText.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUndoStack>
#include <QtTest>

using namespace WindowProbes;
using TagFixture::addSymbol;
using TagFixture::addText;

namespace {

QString plainText(VeItemText *text)
{
    QTextDocument document;
    document.setHtml(text->toHtml());
    return document.toPlainText();
}

} // namespace

class TestFindReplace : public WindowTestCase
{
    Q_OBJECT

private:
    VePage *m_First = nullptr;
    VePage *m_Second = nullptr;
    VeItemText *m_Inflow = nullptr;
    VeItemText *m_Return = nullptr;
    VeItemGroup *m_Pump = nullptr;
    VeItemGroup *m_Cooler = nullptr;

    // "Kühlwasser" in a text and a tag of the first page, in a text and an attribute value
    // of the second; the second page's texts have no editor, as after opening a file.
    void buildDrawing()
    {
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        m_First = document()->at(0);
        m_Second = static_cast<VePage *>(document()->add(0));
        m_Inflow = addText(m_First, {100, 100}, QStringLiteral("Kühlwasser Zulauf"));
        m_Pump = addSymbol(m_First, {100, 200}, VeItemProps::EquipmentSymbol, QStringLiteral("KÜHLWASSER-1"));
        m_Return = addText(m_Second, {100, 100}, QStringLiteral("Rücklauf kühlwasser, Kühlwasserpumpe"));
        m_Cooler = addSymbol(m_Second, {100, 200}, VeItemProps::EquipmentSymbol, QStringLiteral("W-301"),
                             {{QStringLiteral("Medium"), QStringLiteral("Kühlwasser"), QString()}});
        m_Second->donePage();
        m_Window->updateUi();
    }

    VeFindDialog *pressShortcut(int key)
    {
        QTest::keyClick(m_Window.get(), Qt::Key(key), Qt::ControlModifier);
        VeFindDialog *dialog = nullptr;
        const bool shown =
            QTest::qWaitFor([&] { return (dialog = m_Window->findChild<VeFindDialog *>()) && dialog->isVisible(); }, 5000);
        return shown ? dialog : nullptr;
    }

    static void type(VeFindDialog *dialog, const char *field, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
        QVERIFY(edit);
        edit->clear();
        // Key by key, umlauts too (the test's key table knows only ASCII).
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(edit->text(), text);
    }

    static void click(VeFindDialog *dialog, const char *button)
    {
        auto *push = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
        QVERIFY(push && push->isVisible() && push->isEnabled());
        QTest::mouseClick(push, Qt::LeftButton);
    }

    static void check(VeFindDialog *dialog, const char *box, bool on)
    {
        auto *checkBox = dialog->findChild<QCheckBox *>(QString::fromLatin1(box));
        QVERIFY(checkBox);
        if (checkBox->isChecked() != on)
            QTest::mouseClick(checkBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, checkBox->height() / 2));
        QCOMPARE(checkBox->isChecked(), on);
    }

    int undoSteps() const { return document()->createUndoStack()->createUndoStack()->index(); }

    // The drawing with the replace dialog open on a search that minds the case.
    VeFindDialog *startReplace(const QString &text, const QString &replacement)
    {
        buildDrawing();
        VeFindDialog *dialog = pressShortcut(Qt::Key_H);
        if (!dialog)
            return nullptr;
        type(dialog, "findEdit", text);
        type(dialog, "replaceEdit", replacement);
        check(dialog, "matchCaseCheck", true);
        return dialog;
    }

private slots:
    // Next steps through the matches in page order and shows each: page, selection, status.
    void findStepsThroughAllPages()
    {
        buildDrawing();
        VeFindDialog *dialog = pressShortcut(Qt::Key_F);
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("replaceEdit"))->isVisible());
        type(dialog, "findEdit", QStringLiteral("kühlwasser"));
        const QList<QPair<VePage *, VeItem *>> expected{
            {m_First, m_Inflow}, {m_First, m_Pump}, {m_Second, m_Return}, {m_Second, m_Return}, {m_Second, m_Cooler}};
        for (int i = 0; i < expected.size(); ++i) {
            click(dialog, "nextButton");
            QCOMPARE(view()->page(), expected.at(i).first);
            QCOMPARE(view()->m_Selection, (QList<VeItem *>{expected.at(i).second}));
            QCOMPARE(dialog->status(), QStringLiteral("Treffer %1 von 5").arg(i + 1));
        }
        // Past the last match the search starts again at the first; back goes back.
        click(dialog, "nextButton");
        QCOMPARE(view()->page(), m_First);
        QCOMPARE(dialog->status(), QStringLiteral("Treffer 1 von 5"));
        click(dialog, "previousButton");
        QCOMPARE(view()->page(), m_Second);
        QCOMPARE(view()->m_Selection, (QList<VeItem *>{m_Cooler}));
    }

    void optionsNarrowTheSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("status");

        QTest::newRow("any case") << "kühlwasser" << false << false << "Treffer 1 von 5";
        QTest::newRow("case") << "Kühlwasser" << false << true << "Treffer 1 von 3";
        QTest::newRow("whole word, umlaut inside") << "kühlwasser" << true << false << "Treffer 1 von 4";
        QTest::newRow("whole word and case") << "Kühlwasser" << true << true << "Treffer 1 von 2";
        QTest::newRow("part of a word") << "wasser" << true << false << "„wasser“ wurde nicht gefunden.";
    }

    void optionsNarrowTheSearch()
    {
        QFETCH(QString, text);
        QFETCH(bool, wholeWord);
        QFETCH(bool, matchCase);
        QFETCH(QString, status);
        buildDrawing();
        VeFindDialog *dialog = pressShortcut(Qt::Key_F);
        QVERIFY(dialog);
        type(dialog, "findEdit", text);
        check(dialog, "wholeWordCheck", wholeWord);
        check(dialog, "matchCaseCheck", matchCase);
        click(dialog, "nextButton");
        QCOMPARE(dialog->status(), status);
    }

    // Every match on both pages replaced; one undo takes all back, one redo makes all again.
    void replaceAllIsOneUndoStep()
    {
        VeFindDialog *dialog = startReplace(QStringLiteral("Kühlwasser"), QStringLiteral("Kaltwasser"));
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QLineEdit *>(QStringLiteral("replaceEdit"))->isVisible());
        const int steps = undoSteps();
        const double inflowWidth = m_Inflow->width();
        click(dialog, "replaceAllButton");

        const auto newState = [this] {
            QCOMPARE(plainText(m_Inflow), QStringLiteral("Kaltwasser Zulauf"));
            QCOMPARE(m_Pump->m_Props.tag, QStringLiteral("KÜHLWASSER-1"));
            QCOMPARE(plainText(m_Return), QStringLiteral("Rücklauf kühlwasser, Kaltwasserpumpe"));
            QCOMPARE(m_Cooler->m_Props.attributes.value(0).value, QStringLiteral("Kaltwasser"));
        };
        const auto oldState = [this] {
            QCOMPARE(plainText(m_Inflow), QStringLiteral("Kühlwasser Zulauf"));
            QCOMPARE(plainText(m_Return), QStringLiteral("Rücklauf kühlwasser, Kühlwasserpumpe"));
            QCOMPARE(m_Cooler->m_Props.attributes.value(0).value, QStringLiteral("Kühlwasser"));
        };
        newState();
        QCOMPARE(dialog->status(), QStringLiteral("3 Treffer ersetzt."));
        QCOMPARE(undoSteps(), steps + 1);
        QVERIFY(document()->m_Modified);

        QTest::keyClick(m_Window.get(), Qt::Key_Z, Qt::ControlModifier);
        oldState();
        QCOMPARE(m_Inflow->width(), inflowWidth);
        QCOMPARE(undoSteps(), steps);
        QTest::keyClick(m_Window.get(), Qt::Key_Y, Qt::ControlModifier);
        newState();
    }

    // Replace changes the shown match and goes on to the next; a text grows with its word.
    void replaceOneGoesOn()
    {
        VeFindDialog *dialog = startReplace(QStringLiteral("Kühlwasser"), QStringLiteral("Kühlwasser und Sole"));
        QVERIFY(dialog);
        // The first press finds, the second replaces what it found.
        click(dialog, "replaceButton");
        QCOMPARE(dialog->status(), QStringLiteral("Treffer 1 von 3"));
        const double width = m_Inflow->width();
        const int steps = undoSteps();
        click(dialog, "replaceButton");
        QCOMPARE(plainText(m_Inflow), QStringLiteral("Kühlwasser und Sole Zulauf"));
        QVERIFY(m_Inflow->width() > width);
        QCOMPARE(undoSteps(), steps + 1);
        // The replacement holds the word again, but the search goes on behind it.
        QCOMPARE(dialog->status(), QStringLiteral("Ersetzt. Treffer 2 von 3"));
        QCOMPARE(view()->page(), m_Second);
        QCOMPARE(view()->m_Selection, (QList<VeItem *>{m_Return}));
    }

    // A locked layer and a tag that would grow too long keep their text; nothing is lost.
    void lockedLayerAndOverlongValueLeftAlone()
    {
        VeFindDialog *dialog = startReplace(QStringLiteral("Kühlwasser"), QStringLiteral("Kühlwasser mit Frostschutz"));
        QVERIFY(dialog);
        const QString longTag = QString(190, QLatin1Char('x')) + QStringLiteral("-Kühlwasser");
        m_Pump->m_Props.tag = longTag;
        m_Second->layers()->at(0)->setLocked(true);
        click(dialog, "replaceAllButton");
        QCOMPARE(dialog->status(),
                 QStringLiteral("1 Treffer ersetzt. 3 nicht ersetzt: ihre Ebene ist gesperrt, oder der Wert würde länger "
                                "als 200 Zeichen."));
        QCOMPARE(plainText(m_Inflow), QStringLiteral("Kühlwasser mit Frostschutz Zulauf"));
        QCOMPARE(m_Pump->m_Props.tag, longTag);
        QCOMPARE(m_Cooler->m_Props.attributes.value(0).value, QStringLiteral("Kühlwasser"));
    }

    // Signs that the text's HTML writes otherwise are found as typed.
    void signsOfTheHtmlFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");

        QTest::newRow("ampersand") << "Öl & Gas" << "l & G";
        QTest::newRow("angle brackets") << "Druck <10 bar>" << "<10 bar>";
        QTest::newRow("quote") << "Ventil \"auf\"" << "\"auf\"";
        QTest::newRow("no-break space") << QStringLiteral("DN\u00A050") << "DN 50";
        QTest::newRow("two paragraphs") << "Zulauf\nRücklauf" << "Rücklauf";
    }

    void signsOfTheHtmlFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        m_First = document()->at(0);
        VeItemText *item = addText(m_First, {100, 100}, text);
        const QVector<VeDocumentSearch::Match> matches = VeDocumentSearch(search, 0).find(*document());
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches.first().itemId, item->id());
        // Also as read from a file, without an editor.
        m_First->donePage();
        QCOMPARE(VeDocumentSearch(search, 0).find(*document()).size(), 1);
    }

    // Ctrl+F and Ctrl+H belong to these two commands alone.
    void shortcutsAreTheirOwn()
    {
        QStringList holders;
        for (VeAction *action : m_Window->findChildren<VeAction *>()) {
            for (const QKeySequence &key : action->shortcuts()) {
                if (key == QKeySequence(Qt::CTRL | Qt::Key_F) || key == QKeySequence(Qt::CTRL | Qt::Key_H))
                    holders << action->text() + QLatin1Char(' ') + key.toString();
            }
        }
        holders.sort();
        QCOMPARE(holders, (QStringList{"&Suchen... Ctrl+F", "Erset&zen... Ctrl+H"}));
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestFindReplace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_findreplace.moc"
