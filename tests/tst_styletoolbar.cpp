/*
 * Drives the Style toolbar of the main window as a user would, and compares what the pickers show,
 * what the view holds as current style, and what reaches the items and the undo text. Most tests
 * build a StyleWindow, place items on its page, select them and then choose in a picker or trigger
 * an action. Selecting ends in a refresh that carries the view's style into the toolbar, so
 * pickers are read after it. Widgets are found by German tool tips and actions by their texts. Two
 * tests use a bare VeMainWindow, because they look at the state before any refresh.
 */
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "WindowProbes.h"

#include "app/VeApplication.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeAntialiasingComboBox.h"
#include "controls/VeBrushStyleComboBox.h"
#include "controls/VeBrushPatternComboBox.h"
#include "controls/VeColorComboBox.h"
#include "controls/VeLightnessComboBox.h"
#include "controls/VePenCapComboBox.h"
#include "controls/VePenJoinComboBox.h"
#include "controls/VePenStyleComboBox.h"
#include "controls/VePenWidthComboBox.h"
#include "controls/VeTransparencyComboBox.h"
#include "controls/VeToolBar.h"
#include "controls/VeToolButton.h"
#include "core/VeColors.h"
#include "core/VePainterPath.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// Fixes everything but the style and the background, so two pens built here differ in nothing
// else. That matters for mixed selections: a picker that goes blank there does so because of the
// style under test, not because of a stray width or colour.
VePen pen(VePen::PenStyle style, const QColor &background = Ve::COLOR_TRANSPARENT)
{
    return VePen(style, 2.0, Qt::black, background, VePen::RoundCap, VePen::RoundJoin, VePen::AntialiasingAlways);
}

// Builds a gradient brush whose first colour is blue. The number of colours is not set as such; it
// follows from the background colour, which the test later reads back through
// singleGradientColor().
VeBrush gradient(bool singleColour)
{
    VeBrush brush(Qt::blue);
    // The brush style has to be the gradient one for the gradient pickers to appear; the gradient
    // style then picks which gradient it is.
    brush.setStyle(VeBrush::GradientBrush);
    brush.setGradientStyle(VeBrush::GradientFirst);
    // A grey with alpha 128 marks the one-colour gradient.
    brush.setBkColor(singleColour ? QColor(128, 128, 128, 128) : QColor(Qt::yellow));
    return brush;
}

// The bold value is a char rather than a bool because it has three states in these tests: 1 for
// on, 0 for off and -1 for undefined, which is what a mixed selection produces.
VeFont textFont(Qt::Alignment hAlign, char bold)
{
    VeFont font;
    font.setHAlign(hAlign);
    font.setBold(bold);
    // A fixed text cell is the default here because the horizontal alignment button is disabled
    // without one; alignmentNeedsFixedCell() sets the value back to 0 to show that.
    font.setFixedSize(1);
    return font;
}

// QIcon has no comparison by content, so icons are rendered at one common size and compared as
// images, pixel by pixel.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// A page left to right: "_N" a space of N pixels, "-" a separator, a picker by its tool tip,
// a drop-down button by the set its tool tip names, an action by its text.
QString pageLayout(QToolBar *page)
{
    QStringList entries;
    // The order of the tests matters. Separators are taken first, then plain actions, which carry
    // no widget action, and what remains is told apart by the widget's type. A space 2 pixels wide
    // becomes "_2", a picker gives its whole tool tip, and a button with the tip "Horizontale
    // Ausrichtung: Links" gives "[Horizontale Ausrichtung]", so the result does not depend on the
    // entry the button shows.
    for (QAction *action : page->actions()) {
        QWidget *widget = page->widgetForAction(action);
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (!qobject_cast<QWidgetAction *>(action))
            entries << action->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            entries << QLatin1Char('_') + QString::number(label->width());
        else if (qobject_cast<QComboBox *>(widget))
            entries << widget->toolTip();
        else
            entries << QLatin1Char('[') + widget->toolTip().section(QLatin1Char(':'), 0, 0) + QLatin1Char(']');
    }
    // Joining to a single string lets one comparison cover the order, the widths of the spaces and
    // the absence of extra entries.
    return entries.join(QLatin1Char('|'));
}

// The window as the user first sees it: deferred start done, the Style toolbar filled from the
// view. The edit view is the items' current view while the fixture lives.
struct StyleWindow
{
    // The order matters. The splash screen flag and the answer to the update question are in place
    // before the window is built, the first processEvents() lets the deferred start run, and the
    // view is made current before the first refresh reads its style.
    StyleWindow()
    {
        Ve::hasSplashScreen = false;
        WindowFixture::answerUpdateQuestion();
        window = std::make_unique<VeMainWindow>();
        QCoreApplication::processEvents();
        view()->setView();
        refresh();
    }

    ~StyleWindow()
    {
        // This runs before the members are destroyed, so the window and its view still exist when
        // the view is taken back as the current one.
        view()->clearView();
    }

    // The window keeps ownership of the view, so this pointer is good for as long as the fixture
    // lives.
    VeViewEdit *view() const { return window->viewEdit(); }
    VePage *page() const { return view()->m_Page; }

    // What the window's refreshes do after a selection change.
    void refresh()
    {
        // Events are drained twice: once so that changes still queued from the selection reach the
        // view before its style is gathered, and again so that whatever the gathering queued has
        // run before the pickers are filled.
        QCoreApplication::processEvents();
        window->updateStyleSelection();
        QCoreApplication::processEvents();
        window->updateStyleUi();
    }

    // Puts an item straight onto the scene, without going through a document command. The placing
    // therefore leaves nothing to undo, and a test can take an empty undo text as proof that its
    // own command was a single step. The item comes back with its own type, so that callers can go
    // on setting it up.
    template <class Item>
    Item *place(Item *item, const QPointF &pos)
    {
        page()->scene()->addItem(item);
        item->setPos(pos);
        item->setLayer(-1);
        return item;
    }

    // The path runs from (0, 0) to (60, 0) in item coordinates and the item sits at (50, y). In
    // the scene the line therefore starts at (50, y) and ends at (110, y), the two points
    // reverseLineCommand() looks for.
    VeItemPolygon *line(const VePen &linePen, double y)
    {
        VePainterPath path(false);
        path.moveTo(QPointF(0, 0));
        path.lineTo(QPointF(60, 0));
        auto *item = place(new VeItemPolygon(path), QPointF(50, y));
        item->setPen(linePen);
        return item;
    }

    // A closed shape carries both a pen and a brush, so the rectangle serves the fill tests and
    // also the pen tests that need an item which stays visible without a line.
    VeItemRoundRect *rect(const VeBrush &brush, double y)
    {
        auto *item = place(new VeItemRoundRect(QSizeF(60, 30), 0.0), QPointF(50, y));
        item->setBrush(brush);
        return item;
    }

    // The font is handed over by address for the construction; callers pass temporaries, which
    // live until the end of the full expression that calls this helper.
    VeItemText *text(const VeFont &font, double y)
    {
        return place(new VeItemText(QStringLiteral("Pumpe"), &font), QPointF(50, y));
    }

    // Replaces the selection and brings the toolbar up to date with it. An empty list would leave
    // nothing selected.
    void select(const QList<VeItem *> &items)
    {
        page()->scene()->clearSelection();
        for (VeItem *item : items)
            item->setSelected(true);
        // Checks that the view has followed the scene's selection. On a mismatch the macro records
        // the failure and leaves this helper only, before the refresh; the calling test runs on.
        QCOMPARE(view()->m_Selection.size(), items.size());
        refresh();
    }

    // Looks the toolbar up by object name, not by its title, which is "Stil".
    VeToolBar *toolBar() const { return window->findChild<VeToolBar *>(QStringLiteral("Style")); }

    QTabWidget *tabs() const { return toolBar()->findChild<QTabWidget *>(); }

    // Finds a picker anywhere in the window by its exact tool tip and its type. Asking for a
    // special type, such as VeColorComboBox, gives access to its own methods; a tool tip on a
    // widget of another type does not match and gives null.
    template <class Picker = QComboBox>
    Picker *picker(const QString &toolTip) const
    {
        for (Picker *box : window->findChildren<Picker *>()) {
            if (box->toolTip() == toolTip)
                return box;
        }
        return nullptr;
    }

    // Compares the full text including any mnemonic, so "&Linie zeichnen" has to be asked for with
    // its ampersand. The first match wins, and an unknown text gives null.
    VeAction *action(const QString &text) const
    {
        for (VeAction *candidate : window->findChildren<VeAction *>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }

    // Shown on its page, as the page keeps it (the page may itself be hidden).
    bool shown(const QString &toolTip) const
    {
        QWidget *box = picker<QWidget>(toolTip);
        auto *page = qobject_cast<VeToolBar *>(box->parentWidget());
        // The page is asked about the action that holds the widget, because QWidget::isVisible()
        // would be false for every picker on a page that is not in front or in a window that has
        // not been shown.
        return page && page->isActionVisible(box);
    }

    // Keeps the order of the list it is given, not that of the toolbar. A result can therefore be
    // compared directly with the list itself, with an empty list, or with a copy that lacks one
    // entry.
    QStringList shownPickers(const QStringList &toolTips) const
    {
        QStringList result;
        for (const QString &toolTip : toolTips) {
            if (shown(toolTip))
                result << toolTip;
        }
        return result;
    }

    // The user picks a row of a picker's list.
    static void choose(QComboBox *box, int row)
    {
        // Also catches the -1 that rowOf() and findText() return when there is no such row, so a
        // missing entry is reported here instead of clearing the picker.
        QVERIFY(box && row >= 0 && row < box->count());
        // Both steps are needed. QComboBox emits activated() for a user's action only, not for
        // setCurrentIndex(), so the signal is sent by hand, after the index is set, for slots that
        // read the current row.
        box->setCurrentIndex(row);
        emit box->activated(row);
    }

    // Compares whole QColor values, alpha included, and returns the first matching row, or -1 when
    // the colour is not in the list.
    static int rowOf(const VeColorComboBox *box, const QColor &colour)
    {
        for (int i = 0; i < box->count(); ++i) {
            if (box->color(i) == colour)
                return i;
        }
        return -1;
    }

    // A drop-down button takes over the tool tip of the entry it shows, so it can be found through
    // an entry only while that entry is the one shown. Tests that change the entry fetch the
    // button first and keep the pointer.
    VeToolButton *dropDownShowing(const VeAction *entry) const
    {
        for (VeToolButton *button : window->findChildren<VeToolButton *>()) {
            if (button->toolTip() == entry->toolTip())
                return button;
        }
        return nullptr;
    }

    QString undoText() const { return window->document()->undoText(); }

    // A pointer rather than a plain member, because the window may only be built after the
    // constructor has set the start conditions.
    std::unique_ptr<VeMainWindow> window;
};

// The twelve pickers that follow "Linienstil" on the pen page, from left to right. The order
// counts: tabsAndWidth() puts the style picker in front and compares the result with the page.
const QStringList PEN_OTHERS = {QStringLiteral("Linienstärke"),  QStringLiteral("Linienfarbe"),
                                QStringLiteral("Linienhintergrundfarbe"), QStringLiteral("Linientransparenz"),
                                QStringLiteral("Linienenden"),   QStringLiteral("Linienverbindung"),
                                QStringLiteral("Kantenglättung"), QStringLiteral("Linienanfang"),
                                QStringLiteral("Linienende"),    QStringLiteral("Pfeilgröße"),
                                QStringLiteral("Flusspfeile"),   QStringLiteral("Segmentlänge für Flusspfeile")};

// The order carries meaning here. The first four are shown for a gradient with either number of
// colours, the next two stand for the second colour and exclude each other, and "Flächenfarbe" is
// listed to prove that it stays hidden. Tests take the common part with mid(0, 4).
const QStringList GRADIENT_PICKERS = {QStringLiteral("Farbverlauftyp"), QStringLiteral("Farbverlaufrichtung"),
                                      QStringLiteral("Anzahl Farben"),  QStringLiteral("Farbverlauf 1. Farbe"),
                                      QStringLiteral("Helligkeit der 2. Farbe"),
                                      QStringLiteral("Farbverlauf 2. Farbe"), QStringLiteral("Flächenfarbe")};

} // namespace

// The Style toolbar: its pages and pickers, the commands from them to the edit view and the
// refresh from the view's current style.
class TestStyleToolBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test function, so the environment is ready
    // when the first window is built.
    void initTestCase()
    {
        TestEnvironment::init();
    }

    void tabsAndWidth()
    {
        StyleWindow w;
        VeToolBar *bar = w.toolBar();
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), QStringLiteral("Stil"));
        QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QCOMPARE(w.window->toolBarArea(bar), Qt::TopToolBarArea);

        QTabWidget *tabs = w.tabs();
        QVERIFY(tabs);
        QCOMPARE(tabs->minimumWidth(), 400);
        QCOMPARE(tabs->count(), 3);
        const QStringList texts = {QStringLiteral("Linie"), QStringLiteral("Fläche"), QStringLiteral("Schrift")};
        const QStringList tips = {QStringLiteral("Linienattribute der ausgewählten Elemente ändern"),
                                  QStringLiteral("Füllattribute der ausgewählten Elemente ändern"),
                                  QStringLiteral("Schriftattribute der ausgewählten Elemente ändern")};
        // Text and tool tip are checked by position, since the rest of the tests use the values of
        // Ve::StylePen, Ve::StyleBrush and Ve::StyleFont as tab indexes.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabs->tabText(i), texts.at(i));
            QCOMPARE(tabs->tabToolTip(i), tips.at(i));
        }

        // The pen page left to right.
        QStringList order;
        for (QAction *action : qobject_cast<VeToolBar *>(tabs->widget(0))->actions()) {
            // The spaces between the pickers are labels, so the cast gives null for them and they
            // drop out of the list.
            auto *widget =
                qobject_cast<QComboBox *>(qobject_cast<VeToolBar *>(tabs->widget(0))->widgetForAction(action));
            if (widget)
                order << widget->toolTip();
        }
        QCOMPARE(order, QStringList{QStringLiteral("Linienstil")} + PEN_OTHERS);
    }

    // Qt Test pairs this slot with pageLayouts() by its name and runs the test once per row, with
    // a new window each time.
    void pageLayouts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("expected");
        // The expected texts use the notation of pageLayout(): "_4|Linienstil|_2" is a space of 4
        // pixels, the style picker and a space of 2 pixels. The page numbers are the tab indexes.
        QTest::newRow("pen") << int(Ve::StylePen)
                             << QStringLiteral("_4|Linienstil|_2|Linienstärke|_2|Linienfarbe|_2|Linienhintergrundfarbe|_2|"
                                               "Linientransparenz|_2|Linienenden|_2|Linienverbindung|_2|Kantenglättung|_2|"
                                               "Linienanfang|_2|Linienende|_2|Pfeilgröße|_2|Flusspfeile|_2|"
                                               "Segmentlänge für Flusspfeile");
        QTest::newRow("brush") << int(Ve::StyleBrush)
                               << QStringLiteral("_4|Flächentyp|_2|Schraffurtyp|_2|Farbverlaufrichtung|_2|Farbverlauftyp|_2|"
                                                 "Texturtyp|_2|Flächenfarbe|_2|Schraffurfarbe|_2|Schraffurhintergrundfarbe|_2|"
                                                 "Anzahl Farben|_2|Farbverlauf 1. Farbe|_2|Helligkeit der 2. Farbe|_2|"
                                                 "Farbverlauf 2. Farbe|_2|Flächentransparenz");
        // The two colour pickers of the font stand side by side without a space.
        QTest::newRow("font") << int(Ve::StyleFont)
                              << QStringLiteral("_4|Schriftart|_2|Schriftgrad|_2|Schriftfarbe|Schrifthintergrundfarbe|"
                                                "_2|-|_1|Fett|Kursiv|Unterstrichen|[Schriftposition]|_2|-|_1|Fixiert|"
                                                "[Horizontale Ausrichtung]|[Vertikale Ausrichtung]|_2|-|_1|"
                                                "Zeichentabelle...");
    }

    // No selection is made, and hidden entries are listed too, so this checks how the page was
    // built and not what a certain style shows.
    void pageLayouts()
    {
        QFETCH(int, page);
        QFETCH(QString, expected);
        StyleWindow w;
        QCOMPARE(pageLayout(qobject_cast<QToolBar *>(w.tabs()->widget(page))), expected);
    }

    // Icon texts where the name is too long for a button, tool tips that name the set.
    void fontActions()
    {
        StyleWindow w;
        // The text is the key for finding the action; the other two columns are what the user
        // sees. "Block" shows that they are independent: its text and icon text are the same,
        // while its tool tip says "Blocksatz".
        const struct {
            const char *text;
            const char *iconText;
            const char *toolTip;
        } rows[] = {
            {"Unterstrichen", "Unters.", "Unterstrichen"},
            {"Links", "Links", "Horizontale Ausrichtung: Links"},
            {"Zentriert", "Zent.", "Horizontale Ausrichtung: Zentriert"},
            {"Block", "Block", "Horizontale Ausrichtung: Blocksatz"},
            {"Mitte", "Mitte", "Vertikale Ausrichtung: Mitte"},
            {"Hochgestellt", "Hoch", "Schriftposition: Hochgestellt"},
            {"Tiefgestellt", "Tief", "Schriftposition: Tiefgestellt"},
            {"Fixiert", "Fixiert", "Textbreite und Texthöhe fixieren"},
        };
        for (const auto &row : rows) {
            // The table holds plain UTF-8 literals, so the texts go through fromUtf8(); otherwise
            // "Textbreite und Texthöhe fixieren" could come out wrong.
            VeAction *action = w.action(QString::fromUtf8(row.text));
            QVERIFY2(action, row.text);
            QVERIFY2(action->isCheckable(), row.text);
            QCOMPARE(action->iconText(), QString::fromUtf8(row.iconText));
            QCOMPARE(action->toolTip(), QString::fromUtf8(row.toolTip));
        }
        // The character map opens something instead of holding a state, so it must not be
        // checkable, unlike the actions in the table.
        VeAction *charMap = w.action(QStringLiteral("Zeichentabelle..."));
        QVERIFY(!charMap->isCheckable());
        QCOMPARE(charMap->iconText(), QStringLiteral("Zeichen"));
        QCOMPARE(charMap->statusTip(), QStringLiteral("Zeichentabelle für die Auswahl einzelner Zeichen anzeigen"));
    }

    void tabSwitchByUserOrProgram()
    {
        StyleWindow w;
        // Sets a known start on the pen tab. QTabWidget reports a change of tab only when the
        // index really changes, so the switch to the fill tab below has to start from another one.
        w.view()->setStyleState(Ve::StylePen, true);
        w.tabs()->setCurrentIndex(0);

        // A click on the tab records the user's choice; a switch by the refresh does not.
        w.tabs()->setCurrentIndex(Ve::StyleBrush);
        QCOMPARE(int(w.view()->styleState()), int(Ve::StyleBrush));
        QCOMPARE(w.view()->m_UserStyleState, int(Ve::StyleBrush));

        // The second argument says whether the state is the user's own choice. With false the
        // current state becomes the font, while the recorded choice stays on the fill, as the last
        // check shows.
        w.view()->setStyleState(Ve::StyleFont, false);
        w.window->updateStyleUi();
        QCOMPARE(w.tabs()->currentIndex(), int(Ve::StyleFont));
        QCOMPARE(int(w.view()->styleState()), int(Ve::StyleFont));
        QCOMPARE(w.view()->m_UserStyleState, int(Ve::StyleBrush));
    }

    void tabsFollowWhatTheSelectionCarries()
    {
        StyleWindow w;
        QTabWidget *tabs = w.tabs();
        // Starts on the fill tab, the one an open line cannot use, so that the tab has to move for
        // the test to pass.
        tabs->setCurrentIndex(Ve::StyleBrush);

        // An open line carries a pen only: the fill page shows nothing, not even its style,
        // and the fill tab gives way to the line tab.
        w.select({w.line(pen(VePen::SolidLine), 50)});
        QCoreApplication::processEvents();
        QVERIFY(tabs->isTabEnabled(Ve::StylePen));
        QVERIFY(!tabs->isTabEnabled(Ve::StyleBrush));
        QVERIFY(!tabs->isTabEnabled(Ve::StyleFont));
        QCOMPARE(int(w.view()->styleState()), int(Ve::StylePen));
        QCOMPARE(tabs->currentIndex(), int(Ve::StylePen));
        const QStringList brushPickers = QStringList{QStringLiteral("Flächentyp"), QStringLiteral("Schraffurtyp"),
                                                     QStringLiteral("Texturtyp"), QStringLiteral("Flächentransparenz"),
                                                     QStringLiteral("Schraffurfarbe")}
                                         + GRADIENT_PICKERS;
        // Hidden means hidden on the page itself, so this holds although the fill page is also
        // behind the pen page at this moment.
        QCOMPARE(w.shownPickers(brushPickers), QStringList());

        // A text without frame and fill: the view asks for the font tab, and the tab follows.
        w.select({w.text(textFont(Qt::AlignLeft, 0), 150)});
        QCoreApplication::processEvents();
        QCOMPARE(int(w.view()->styleState()), int(Ve::StyleFont));
        QCOMPARE(tabs->currentIndex(), int(Ve::StyleFont));
        QVERIFY(tabs->isTabEnabled(Ve::StyleFont));
    }

    // Three rows run the same steps through the pen, the fill and the font, each with its own
    // colour picker and its own undo text.
    void colourChangeIsOneUndoStep_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("line") << int(Ve::StylePen) << QStringLiteral("Linienfarbe")
                              << QStringLiteral("Linienfarbe ändern");
        QTest::newRow("fill") << int(Ve::StyleBrush) << QStringLiteral("Flächenfarbe")
                              << QStringLiteral("Flächenfarbe ändern");
        QTest::newRow("text") << int(Ve::StyleFont) << QStringLiteral("Schriftfarbe")
                              << QStringLiteral("Schriftfarbe ändern");
    }

    // Two items are used so that "one step" means something: one choice has to change both, and
    // one undo has to take both changes back.
    void colourChangeIsOneUndoStep()
    {
        QFETCH(int, attribute);
        QFETCH(QString, picker);
        QFETCH(QString, undoText);
        StyleWindow w;
        QList<VeItem *> items;
        if (attribute == Ve::StyleFont) {
            items << w.text(textFont(Qt::AlignLeft, 0), 50) << w.text(textFont(Qt::AlignLeft, 0), 150);
        } else {
            // The fills and the line styles differ between the two rectangles, so the choice is
            // made on a mixed selection, and neither fill is red beforehand.
            items << w.rect(VeBrush(Qt::white), 50) << w.rect(VeBrush(Qt::green), 150);
            items.first()->setPen(pen(VePen::SolidLine));
            items.last()->setPen(pen(VePen::DashLine));
        }
        w.select(items);

        auto *box = w.picker<VeColorComboBox>(picker);
        QVERIFY(box);
        StyleWindow::choose(box, StyleWindow::rowOf(box, Qt::red));
        QCOMPARE(w.undoText(), undoText);
        // The view builds the menu text from the same command name, with the prefix that carries
        // the mnemonic.
        QCOMPARE(w.view()->undoText(false), QStringLiteral("&Rückgängig: ") + undoText);
        for (VeItem *item : items) {
            // Reads the attribute that belongs to the picker under test, so a colour sent to the
            // wrong one, such as the fill instead of the line, is noticed.
            const QColor colour = attribute == Ve::StylePen    ? item->pen().color()
                                  : attribute == Ve::StyleBrush ? item->brush().color()
                                                                : item->font().foreground();
            // QColor::rgb() leaves out the alpha value and the way the colour is stored, so only
            // red, green and blue have to agree.
            QCOMPARE(colour.rgb(), QColor(Qt::red).rgb());
        }
        // One step: one undo brings the drawing back.
        QVERIFY(w.window->document()->undoCommand());
        // The items were placed without commands, so an empty text means that nothing is left to
        // undo. Had each item got its own step, one would remain here.
        QVERIFY(w.undoText().isEmpty());
    }

    // The flow arrows' segment length: a mixed selection shows no row; a choice is one step.
    void flowLengthPicker()
    {
        StyleWindow w;
        VePen shorter = pen(VePen::SolidLine);
        shorter.setFlow(VePen::FlowSegments);
        // Lengths are held in drawing units, four to the millimetre: 40.0 is shown as "10 mm", and
        // choosing "40 mm" further down gives 160.0.
        shorter.setFlowLength(40.0);
        VePen odd = shorter;
        // The odd length differs from 40.0, so adding this third line is what turns the selection
        // into a mixed one.
        odd.setFlowLength(37.5);
        const QList<VeItem *> lines = {w.line(shorter, 50), w.line(shorter, 100), w.line(odd, 150)};
        auto *box = w.picker(QStringLiteral("Segmentlänge für Flusspfeile"));
        QVERIFY(box);
        w.select({lines.at(0), lines.at(1)});
        QCOMPARE(box->currentText(), QStringLiteral("10 mm"));
        w.select(lines);
        QCOMPARE(box->currentIndex(), -1);

        StyleWindow::choose(box, box->findText(QStringLiteral("40 mm")));
        QCOMPARE(w.undoText(), QStringLiteral("Segmentlänge für Flusspfeile ändern"));
        for (VeItem *line : lines)
            QCOMPARE(line->pen().flowLength(), 160.0);
        QVERIFY(w.window->document()->undoCommand());
        // Each line has to get its own former length back, 40.0 and 37.5, not one common value.
        QCOMPARE(lines.at(0)->pen().flowLength(), 40.0);
        QCOMPARE(lines.at(2)->pen().flowLength(), 37.5);
    }

    // The Element menu and a line's context menu run a line the other way, as one step.
    void reverseLineCommand()
    {
        StyleWindow w;
        VeItemPolygon *line = w.line(pen(VePen::SolidLine), 50);
        VeItemRoundRect *box = w.rect(VeBrush(Qt::white), 150);
        QMenu *element = nullptr;
        // The menu and its entry are found by their titles with the mnemonics. The loops run to
        // the end, so with equal titles the last one would be taken.
        for (QMenu *menu : w.window->menuBar()->findChildren<QMenu *>()) {
            if (menu->title() == QStringLiteral("Ele&ment"))
                element = menu;
        }
        QVERIFY(element);
        QAction *reverse = nullptr;
        for (QAction *entry : element->actions()) {
            if (entry->text() == QStringLiteral("&Linienrichtung umkehren"))
                reverse = entry;
        }
        QVERIFY(reverse);
        // The counter-check comes first: for a rectangle the entry is disabled in the Element menu
        // and absent from the context menu.
        w.select({box});
        QVERIFY(!reverse->isEnabled());
        QStringList shown = WindowProbes::texts(WindowProbes::captureMenu([&w] { w.window->showContextItemMenu(); }));
        QVERIFY(!shown.contains(reverse->text()));

        w.select({line});
        QVERIFY(reverse->isEnabled());
        reverse->trigger();
        QCOMPARE(w.undoText(), QStringLiteral("Linienrichtung umkehren"));
        // Element 0 is the start of the path. The line was drawn from (50, 50) to (110, 50), so
        // after the reversal it starts at (110, 50), and the undo brings (50, 50) back.
        QCOMPARE(line->scenePath().painterPath().elementAt(0), QPointF(110, 50));
        QVERIFY(w.window->document()->undoCommand());
        QCOMPARE(line->scenePath().painterPath().elementAt(0), QPointF(50, 50));

        // The same command through the context menu. The last argument is given the open menu and
        // triggers the entry inside it, so this run proves that the entry works and not merely
        // that it is listed.
        shown = WindowProbes::texts(WindowProbes::captureMenu([&w] { w.window->showContextItemMenu(); }, nullptr,
                                                              [&reverse](QMenu &menu) {
                                                                  for (QAction *entry : menu.actions()) {
                                                                      if (entry->text() == reverse->text())
                                                                          entry->trigger();
                                                                  }
                                                              }));
        QVERIFY(shown.contains(reverse->text()));
        QCOMPARE(line->scenePath().painterPath().elementAt(0), QPointF(110, 50));
    }

    // A choice in the toolbar while a line is being drawn finishes the line and gives it the
    // chosen value, which stays the current one.
    void choiceWhileDrawingALine_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("width") << QStringLiteral("Linienstärke") << QStringLiteral("Linienstärke ändern");
        QTest::newRow("colour") << QStringLiteral("Linienfarbe") << QStringLiteral("Linienfarbe ändern");
    }

    void choiceWhileDrawingALine()
    {
        QFETCH(QString, picker);
        QFETCH(QString, undoText);
        StyleWindow w;
        // The window has to be on the screen, because the mouse events below are sent to the
        // view's viewport at positions taken from its size.
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        VeViewEdit *view = w.view();
        w.action(QStringLiteral("&Linie zeichnen"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view->m_ToolState, int(Ve::ToolLine));
        // A copy, not a reference: the view's current pen changes with the choice below, and the
        // old values are needed for the comparison after the undo.
        const VePen before = view->curPen();

        QWidget *viewport = view->viewport();
        const QPoint centre = viewport->rect().center();
        // Two clicks set two nodes, at (-100, -50) and (50, -50) from the centre. The further move
        // to (60, 40) is not clicked, so the line is still being drawn when the picker is used.
        for (const QPoint &node : {centre - QPoint(100, 50), centre + QPoint(50, -50)}) {
            QTest::mouseMove(viewport, node);
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, node);
        }
        QTest::mouseMove(viewport, centre + QPoint(60, 40));
        // While something is being drawn the view holds it in m_CurItem. The pointer is kept,
        // because the view lets go of it once the line is finished.
        VeItem *line = view->m_CurItem;
        QVERIFY(line);

        auto *box = w.picker(picker);
        QVERIFY(box);
        // Starts from the old pen and changes one attribute. Width and colour are both compared
        // later, so the attribute that was not chosen has to stay as it was.
        VePen chosen = before;
        if (picker == QLatin1String("Linienfarbe")) {
            auto *colours = qobject_cast<VeColorComboBox *>(box);
            StyleWindow::choose(colours, StyleWindow::rowOf(colours, Qt::red));
            chosen.setColor(Qt::red);
        } else {
            auto *widths = qobject_cast<VePenWidthComboBox *>(box);
            const int row = widths->count() - 1;
            // Makes sure that the last row really is another width; otherwise the checks below
            // would pass without any change.
            QVERIFY(!qFuzzyCompare(widths->penWidth(row), before.width()));
            StyleWindow::choose(widths, row);
            chosen.setWidth(widths->penWidth(row));
        }
        QVERIFY(!view->m_CurItem);
        // Finishing must keep the line and select it, because the chosen value is given to the
        // selection.
        QCOMPARE(view->m_Selection, QList<VeItem *>{line});
        QCOMPARE(line->pen().width(), chosen.width());
        QCOMPARE(line->pen().color().rgb(), chosen.color().rgb());
        QCOMPARE(view->curPen().width(), chosen.width());
        QCOMPARE(view->curPen().color().rgb(), chosen.color().rgb());
        QCOMPARE(w.undoText(), undoText);
        // Undone, the line is back as it was drawn.
        QVERIFY(w.window->document()->undoCommand());
        // The undo takes back the change of the pen and not the drawing: the line is still there
        // with its old width and colour.
        QCOMPARE(line->pen().width(), before.width());
        QCOMPARE(line->pen().color().rgb(), before.color().rgb());
    }

    // Fixing the cell of a text being written finishes the text and fixes its cell.
    void fixedCellWhileWritingAText()
    {
        StyleWindow w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        VeViewEdit *view = w.view();
        w.action(QStringLiteral("Te&xt schreiben"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view->m_ToolState, int(Ve::ToolText));
        QWidget *viewport = view->viewport();
        const QPoint at = viewport->rect().center();
        QTest::mouseMove(viewport, at);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        // The click with the text tool starts a new text item. The cast proves that the item in
        // progress is a text and gives access to its cell.
        auto *text = dynamic_cast<VeItemText *>(view->m_CurItem);
        QVERIFY(text);
        QTest::keyClicks(view->viewport(), QStringLiteral("Pumpe"));
        // The text must have content and a cell that is not fixed, so that the change checked
        // below can only come from the action.
        QVERIFY(!text->isEmpty());
        QVERIFY(!text->fixedSize());

        VeAction *fixed = w.action(QStringLiteral("Fixiert"));
        QVERIFY(fixed && fixed->isEnabled());
        fixed->trigger();
        QVERIFY(!view->m_CurItem);
        QVERIFY(text->fixedSize());
        // The value is a small character type, so it is cast to compare and print it as the number
        // 1. It also shows that the fixed cell became the view's current setting, not just that of
        // this item.
        QCOMPARE(int(view->curFont().fixedSize()), 1);
        QCOMPARE(w.undoText(), QStringLiteral("Textzelle fixiert"));
    }

    void noLineHidesPenPickers()
    {
        StyleWindow w;
        // A filled rectangle stays visible without its outline.
        VeItemRoundRect *item = w.rect(VeBrush(Qt::white), 50);
        // A dashed line is needed for the full list: the picker for the background colour is shown
        // for a dashed pen but not for a solid one.
        item->setPen(pen(VePen::DashLine, Qt::yellow));
        w.select({item});
        QCOMPARE(w.shownPickers(PEN_OTHERS), PEN_OTHERS);

        // One item that is not a group may go without a line.
        auto *style = w.picker<VePenStyleComboBox>(QStringLiteral("Linienstil"));
        QVERIFY(style->hasNoPen());
        int row = -1;
        // Looks the row up by its style instead of assuming a position. If there were none, row
        // would stay -1 and choose() would report it.
        for (int i = 0; i < style->count(); ++i) {
            if (style->penStyle(i) == VePen::NoLine)
                row = i;
        }
        StyleWindow::choose(style, row);
        QCOMPARE(item->pen().style(), VePen::NoLine);
        QCOMPARE(w.undoText(), QStringLiteral("Linientyp ändern"));
        // The style picker itself has to stay, since it is the way back to a visible line.
        QVERIFY(w.shown(QStringLiteral("Linienstil")));
        QCOMPARE(w.shownPickers(PEN_OTHERS), QStringList());
        // The spaces after the hidden pickers go with them: the leading space, the style
        // picker and its space remain.
        auto *page = qobject_cast<VeToolBar *>(style->parentWidget());
        int visible = 0;
        // Counts actions, so the spaces are included. One leading space, the style picker and the
        // space after it make 3; a space left over from a hidden picker would raise the count.
        for (QAction *action : page->actions())
            visible += action->isVisible() ? 1 : 0;
        QCOMPARE(visible, 3);

        // Two items offer no "Keine" row.
        w.select({item, w.line(pen(VePen::SolidLine), 150)});
        QVERIFY(!style->hasNoPen());
    }

    // Moving over the rows of the open list is imitated by emitting highlighted(). The test
    // follows each row from the picker's own signal to a label in the status bar.
    void antialiasingRowTipInStatusBar()
    {
        StyleWindow w;
        auto *box = w.picker<VeAntialiasingComboBox>(QStringLiteral("Kantenglättung"));
        QVERIFY(box);
        QSignalSpy tips(box, &VeAntialiasingComboBox::highlightedStatusTip);
        for (int row = 0; row < box->count(); ++row) {
            emit box->highlighted(row);
            // Exactly one tip per row: after row 0 the spy holds 1 entry, after row 1 it holds 2.
            // The newest entry carries the text as its first argument.
            QCOMPARE(tips.size(), row + 1);
            const QString tip = tips.last().first().toString();
            QVERIFY(!tip.isEmpty());
            QStringList shown;
            for (QLabel *label : w.window->statusBar()->findChildren<QLabel *>())
                shown << label->text();
            QVERIFY2(shown.contains(tip), qPrintable(tip));
        }
    }

    void penPickersByStyle_data()
    {
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("background");
        // A mixed style shows no row and no background colour: an undefined style has no
        // background pen.
        QTest::newRow("dashed and solid") << QList<int>{VePen::DashLine, VePen::SolidLine} << -1 << false;
        QTest::newRow("two dashed") << QList<int>{VePen::DashLine, VePen::DashLine} << 0 << true;
        QTest::newRow("solid") << QList<int>{VePen::SolidLine} << 0 << false;
    }

    void penPickersByStyle()
    {
        QFETCH(QList<int>, styles);
        QFETCH(int, row);
        QFETCH(bool, background);
        StyleWindow w;
        QList<VeItem *> items;
        // The y position comes from the number of items so far, which gives 50 for the first line
        // and 150 for the second.
        for (int style : styles)
            items << w.line(pen(static_cast<VePen::PenStyle>(style), Qt::yellow), 50 + 100 * items.size());
        w.select(items);

        auto *style = w.picker<VePenStyleComboBox>(QStringLiteral("Linienstil"));
        if (row < 0)
            QCOMPARE(style->currentIndex(), -1);
        else
            QCOMPARE(int(style->currentPenStyle()), styles.first());
        QStringList expected = PEN_OTHERS;
        if (!background)
            expected.removeOne(QStringLiteral("Linienhintergrundfarbe"));
        QCOMPARE(w.shownPickers(PEN_OTHERS), expected);
    }

    // Row 0 of the count picker is "Eine Farbe" and row 1 is "Zwei Farben". With one colour the
    // second is described by its lightness, with two by a colour of its own.
    void gradientColourCount_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("countRow");
        QTest::addColumn<QString>("second");
        QTest::newRow("two colours") << false << 1 << QStringLiteral("Farbverlauf 2. Farbe");
        QTest::newRow("one colour") << true << 0 << QStringLiteral("Helligkeit der 2. Farbe");
    }

    void gradientColourCount()
    {
        QFETCH(bool, single);
        QFETCH(int, countRow);
        QFETCH(QString, second);
        StyleWindow w;
        VeItemRoundRect *item = w.rect(gradient(single), 50);
        w.select({item});

        QComboBox *count = w.picker(QStringLiteral("Anzahl Farben"));
        QCOMPARE(count->currentIndex(), countRow);
        // For two colours this gives the type, the direction, the count, the first colour and
        // "Farbverlauf 2. Farbe"; the lightness and the plain fill colour must be missing.
        QStringList expected = GRADIENT_PICKERS.mid(0, 4) << second;
        QCOMPARE(w.shownPickers(GRADIENT_PICKERS), expected);

        // The other count: the view gets true for "Eine Farbe", and the second pickers trade
        // places at once.
        StyleWindow::choose(count, 1 - countRow);
        QCOMPARE(item->brush().singleGradientColor(), !single);
        QCOMPARE(w.undoText(), single ? QStringLiteral("Zwei Farben") : QStringLiteral("Eine Farbe"));
        const QString other =
            single ? QStringLiteral("Farbverlauf 2. Farbe") : QStringLiteral("Helligkeit der 2. Farbe");
        QCOMPARE(w.shownPickers(GRADIENT_PICKERS), GRADIENT_PICKERS.mid(0, 4) << other);
    }

    void blockAlignment()
    {
        StyleWindow w;
        VeItemText *text = w.text(textFont(Qt::AlignLeft, 0), 50);
        w.select({text});
        VeAction *left = w.action(QStringLiteral("Links"));
        VeAction *justify = w.action(QStringLiteral("Block"));
        QVERIFY(left && justify);
        // Fetched while "Links" is still shown. After the trigger the button has the tool tip of
        // "Blocksatz" and could no longer be found through this entry.
        VeToolButton *button = w.dropDownShowing(left);
        QVERIFY(button);
        QVERIFY(button->isEnabled());

        justify->trigger();
        QCOMPARE(text->font().hAlign(), Qt::Alignment(Qt::AlignJustify));
        QCOMPARE(w.undoText(), QStringLiteral("Text block"));
        for (const QString &entry : {QStringLiteral("Links"), QStringLiteral("Zentriert"), QStringLiteral("Rechts")}) {
            QVERIFY(!w.action(entry)->isChecked());
            // The action's data keeps the state as a number next to the check mark: 1 for on, 0
            // for off and -1 for undefined. Here the others are really off, which the check mark
            // alone could not tell from undefined.
            QCOMPARE(w.action(entry)->data().toInt(), 0);
        }
        QVERIFY(justify->isChecked());
        QCOMPARE(justify->data().toInt(), 1);
        QCOMPARE(button->toolTip(), QStringLiteral("Horizontale Ausrichtung: Blocksatz"));
        QCOMPARE(button->text(), QStringLiteral("Block"));
        QCOMPARE(iconImage(button->icon()), iconImage(Ve::loadIcon(QStringLiteral("textJustify"))));

        // The refresh from the view shows the same.
        w.refresh();
        QVERIFY(justify->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Horizontale Ausrichtung: Blocksatz"));
    }

    void mixedAlignmentsAndFlags()
    {
        StyleWindow w;
        // The texts differ in both attributes, left and bold against right and not bold, so that
        // alignment and boldness are undefined at the same time.
        VeItemText *a = w.text(textFont(Qt::AlignLeft, 1), 50);
        VeItemText *b = w.text(textFont(Qt::AlignRight, 0), 150);
        w.select({a, b});
        const QStringList entries = {QStringLiteral("Links"), QStringLiteral("Zentriert"), QStringLiteral("Rechts"),
                                     QStringLiteral("Block")};
        for (const QString &entry : entries) {
            QVERIFY(!w.action(entry)->isChecked());
            QCOMPARE(w.action(entry)->data().toInt(), -1);
        }
        // The button shows the picture of "Links" for mixed alignments.
        VeToolButton *button = w.dropDownShowing(w.action(QStringLiteral("Links")));
        QVERIFY(button);
        QCOMPARE(iconImage(button->icon()), iconImage(Ve::loadIcon(QStringLiteral("textLeft"))));

        // Bold differs: unchecked, kept undefined when the toolbar is copied back to the view.
        VeAction *bold = w.action(QStringLiteral("Fett"));
        QVERIFY(!bold->isChecked());
        QCOMPARE(bold->data().toInt(), -1);
        // Makes the font the current style before the toolbar is copied back, without recording it
        // as the user's choice.
        w.view()->setStyleState(Ve::StyleFont, false);
        w.window->updateViewFont();
        // Whether a plain char has a sign depends on the platform. Without the cast to signed
        // char, -1 would be read as 255 where it has none.
        QCOMPARE(int(static_cast<signed char>(w.view()->curFont().bold())), -1);
        // No flag at all is the undefined alignment, so copying the toolbar back does not force
        // "Links" on the texts, although the button shows its picture.
        QCOMPARE(w.view()->curFont().hAlign(), Qt::Alignment());
    }

    void alignmentNeedsFixedCell()
    {
        StyleWindow w;
        VeFont font = textFont(Qt::AlignRight, 0);
        // Takes back the fixed cell that textFont() sets; the alignment itself stays on the right.
        font.setFixedSize(0);
        w.select({w.text(font, 50)});
        VeAction *right = w.action(QStringLiteral("Rechts"));
        VeToolButton *button = w.dropDownShowing(right);
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        // Disabling the button must not lose the value: the entry for the text's alignment is
        // still checked.
        QVERIFY(right->isChecked());
    }

    void scriptMenuOpensBelowButton()
    {
        StyleWindow w;
        w.select({w.text(textFont(Qt::AlignLeft, 0), 50)});
        w.tabs()->setCurrentIndex(Ve::StyleFont);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        VeToolButton *button = w.dropDownShowing(w.action(QStringLiteral("Normal")));
        QVERIFY(button);

        QStringList entries;
        bool down = false;
        QPoint at;
        // The timer is started before the button is pressed, because the menu is open only while
        // the signal is being handled. It reads the entries, the position and the pressed state
        // from inside, then closes the menu so that the emit below can return.
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    entries << action->text();
                at = menu->pos();
                down = button->isDown();
                menu->close();
            }
        });
        emit button->pressed();
        // If no menu had opened, the list would still be empty and the comparison would fail here.
        QCOMPARE(entries, (QStringList{QStringLiteral("Hochgestellt"), QStringLiteral("Normal"),
                                       QStringLiteral("Tiefgestellt")}));
        QVERIFY(down);
        // The button is held down while the menu is open and must be released once it has closed.
        QVERIFY(!button->isDown());
        // The lower left corner of the button: for a height of 24 pixels that is row 23. The menu
        // has to start in the same column, and one pixel of difference is allowed in the height.
        const QPoint corner = button->mapToGlobal(QPoint(0, button->height() - 1));
        QCOMPARE(at.x(), corner.x());
        QVERIFY(qAbs(at.y() - corner.y()) <= 1);
    }

    void familyChoiceAndFocus_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }

    void familyChoiceAndFocus()
    {
        QFETCH(bool, keyboard);
        StyleWindow w;
        VeItemText *text = w.text(textFont(Qt::AlignLeft, 0), 50);
        w.select({text});
        w.window->show();
        w.window->activateWindow();
        // The window has to be active and not merely shown, because keyboard focus goes to widgets
        // of the active window.
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        auto *family = w.picker(QStringLiteral("Schriftart"));
        QVERIFY(family);
        family->setFocus();
        // The picker can be typed in, so the focus may sit on the line edit inside it; either of
        // the two counts. The macro keeps trying, since the focus may arrive a little later.
        QTRY_VERIFY(family->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == family);

        // A choice with the mouse sends the focus back to the text; a typed family keeps it.
        if (keyboard) {
            // The last input before the choice decides where the focus goes: a key on the picker
            // stands for typing, a press on its list for the mouse. After that both rows emit the
            // same signal.
            QTest::keyRelease(family, Qt::Key_S);
        } else {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(family->view()->viewport(), &press);
        }
        emit family->textActivated(QStringLiteral("PT Serif"));
        QCOMPARE(text->font().family(), QStringLiteral("PT Serif"));
        QCOMPARE(w.undoText(), QStringLiteral("Schriftart ändern"));
        QWidget *focus = QApplication::focusWidget();
        // One comparison covers both rows: the view has the focus after the mouse and does not
        // have it after the keyboard.
        QCOMPARE(focus == w.view(), !keyboard);
    }

    void readOnlyDrawingLocksTheToolBar()
    {
        StyleWindow w;
        w.select({w.text(textFont(Qt::AlignLeft, 0), 50)});
        QVERIFY(w.toolBar()->isEnabled());
        // A named drawing whose file is not held open cannot be edited.
        w.window->document()->m_FileName = QStringLiteral("/nicht/vorhanden.vln");
        QVERIFY(!w.window->document()->isEditable());
        // The lock is not there from the start; it is the attempt to change something that
        // disables the toolbar.
        w.action(QStringLiteral("Fett"))->trigger();
        QVERIFY(!w.toolBar()->isEnabled());
        w.window->updatePen();
        // isEnabledTo() leaves out the state of the toolbar itself. A plain isEnabled() would be
        // false anyway in a disabled toolbar and would say nothing about the pen page.
        QVERIFY(!w.tabs()->widget(Ve::StylePen)->isEnabledTo(w.toolBar()));
        // Gives the drawing its empty name back before the fixture is taken down.
        w.window->document()->m_FileName.clear();
    }

    void boldItalicIconsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QString>("italic");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("textBold") << QStringLiteral("textItalic");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("textBold_en") << QStringLiteral("textItalic_en");
        // French stands for the languages without icons of their own, which get the English pair.
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("textBold_en") << QStringLiteral("textItalic_en");
    }

    void boldItalicIconsByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, bold);
        QFETCH(QString, italic);
        const QString kept = Ve::language;
        // The language is a global value that the window reads while it is built. It is set back
        // straight afterwards, before the first check, so a failing comparison cannot leave it
        // changed for the tests that follow.
        Ve::language = language;
        StyleWindow w;
        Ve::language = kept;
        QCOMPARE(iconImage(w.action(QStringLiteral("Fett"))->icon()), iconImage(Ve::loadIcon(bold)));
        QCOMPARE(iconImage(w.action(QStringLiteral("Kursiv"))->icon()), iconImage(Ve::loadIcon(italic)));
        // Guards the test itself: if both pictures were the same, the comparisons above would pass
        // for any language.
        QVERIFY(iconImage(Ve::loadIcon(QStringLiteral("textBold")))
                != iconImage(Ve::loadIcon(QStringLiteral("textBold_en"))));
    }

    void charMapOnlyWhileEditingText()
    {
        StyleWindow w;
        VeItemText *text = w.text(textFont(Qt::AlignLeft, 0), 50);
        w.select({text});
        VeAction *charMap = w.action(QStringLiteral("Zeichentabelle..."));
        QVERIFY(charMap);
        QVERIFY(!charMap->isSetEnabled());

        // The edit mode alone does not touch the action here; updateFont() is called after each
        // change to work out its state again.
        w.view()->setEditMode(text);
        w.window->updateFont();
        QVERIFY(charMap->isSetEnabled());

        w.view()->setEditMode(nullptr);
        w.window->updateFont();
        QVERIFY(!charMap->isSetEnabled());
    }

    void nothingBeforeTheStart()
    {
        // The view's signals during construction and the first load change no picker.
        veApp->setStarted(false);
        Ve::hasSplashScreen = false;
        WindowFixture::answerUpdateQuestion();
        VeMainWindow window;
        // Changes the view's own pen in place, so the view and the picker now differ, and
        // updatePen() would show the dashed line if the start were not awaited.
        window.viewEdit()->curPen().setStyle(VePen::DashLine);
        window.updatePen();
        // Set back before the checks, since a failing one leaves the function at once and the flag
        // is shared with the other tests.
        veApp->setStarted(true);
        for (auto *box : window.findChildren<VePenStyleComboBox *>())
            QCOMPARE(box->currentPenStyle(), VePen::SolidLine);
    }

    // Until the first refresh the pickers show the style of a new drawing; only the family and
    // the size take the keyboard focus, so that they can be typed.
    void startValuesAndFocus()
    {
        veApp->setStarted(false);
        Ve::hasSplashScreen = false;
        WindowFixture::answerUpdateQuestion();
        VeMainWindow window;
        veApp->setStarted(true);
        auto *bar = window.findChild<VeToolBar *>(QStringLiteral("Style"));
        QVERIFY(bar);

        // Searches the toolbar only, so a picker with the same tool tip elsewhere in the window is
        // not taken by mistake.
        const auto find = [bar](const char *tip) -> QComboBox * {
            for (auto *combo : bar->findChildren<QComboBox *>()) {
                if (combo->toolTip() == QString::fromUtf8(tip))
                    return combo;
            }
            return nullptr;
        };
        // A missing or differently typed picker gives an invalid colour, and the transparency
        // helper below gives -1. Both fail the comparison with a readable message instead of
        // stopping the run.
        const auto colour = [&find](const char *tip) {
            auto *combo = qobject_cast<VeColorComboBox *>(find(tip));
            return combo ? combo->currentColor() : QColor();
        };
        const auto transparency = [&find](const char *tip) {
            auto *combo = qobject_cast<VeTransparencyComboBox *>(find(tip));
            return combo ? combo->currentTransparency() : -1;
        };
        QCOMPARE(qobject_cast<VePenStyleComboBox *>(find("Linienstil"))->currentPenStyle(), VePen::SolidLine);
        QCOMPARE(qobject_cast<VePenWidthComboBox *>(find("Linienstärke"))->currentPenWidth(), Ve::PIXEL_MM * 0.25);
        QCOMPARE(colour("Linienfarbe"), QColor(Qt::black));
        QCOMPARE(colour("Linienhintergrundfarbe"), QColor(Ve::COLOR_TRANSPARENT));
        QCOMPARE(transparency("Linientransparenz"), 255);
        QCOMPARE(qobject_cast<VePenCapComboBox *>(find("Linienenden"))->currentPenCap(), VePen::RoundCap);
        QCOMPARE(qobject_cast<VePenJoinComboBox *>(find("Linienverbindung"))->currentPenJoin(), VePen::RoundJoin);
        QCOMPARE(qobject_cast<VeAntialiasingComboBox *>(find("Kantenglättung"))->currentAntialiasing(),
                 VePen::AntialiasingAlways);
        QCOMPARE(qobject_cast<VeBrushStyleComboBox *>(find("Flächentyp"))->currentBrushStyle(), VeBrush::NoBrush);
        QCOMPARE(colour("Flächenfarbe"), QColor(Qt::white));
        QCOMPARE(colour("Schraffurfarbe"), QColor(Qt::black));
        QCOMPARE(colour("Schraffurhintergrundfarbe"), QColor(Ve::COLOR_TRANSPARENT));
        QCOMPARE(find("Anzahl Farben")->currentText(), QStringLiteral("Eine Farbe"));
        QCOMPARE(colour("Farbverlauf 1. Farbe"), QColor(Qt::black));
        QCOMPARE(qobject_cast<VeLightnessComboBox *>(find("Helligkeit der 2. Farbe"))->currentLightness(), 255);
        QCOMPARE(colour("Farbverlauf 2. Farbe"), QColor(Qt::white));
        QCOMPARE(transparency("Flächentransparenz"), 255);
        QCOMPARE(qobject_cast<VeBrushPatternComboBox *>(find("Schraffurtyp"))->currentBrushPattern(), VeBrush::FDiag);
        QCOMPARE(find("Farbverlaufrichtung")->currentText(), QStringLiteral("Horizontal"));
        QCOMPARE(colour("Schriftfarbe"), QColor(Qt::black));

        const QList<QComboBox *> combos = bar->findChildren<QComboBox *>();
        // Thirteen pickers on the pen page, thirteen on the fill page and four on the font page. A
        // new picker has to be counted here, which also brings it under the focus rule below.
        QCOMPARE(combos.size(), 30);
        for (QComboBox *combo : combos) {
            const bool typed = combo->toolTip() == QStringLiteral("Schriftart")
                               || combo->toolTip() == QStringLiteral("Schriftgrad");
            // With no focus at all, a choice in a picker leaves the keyboard with the drawing. The
            // two typed ones take it by a click, but not through the tab key.
            QVERIFY2(combo->focusPolicy() == (typed ? Qt::ClickFocus : Qt::NoFocus), qPrintable(combo->toolTip()));
        }
    }
};

// Written out instead of using a Qt Test macro because the tests need a VeApplication, which has
// to exist before any widget. The number of failed tests becomes the exit code, so 0 means that
// everything passed.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestStyleToolBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_styletoolbar.moc"
