/*
 * Checks the main window's menus against written-out title lists by walking the live QMenu and
 * QAction objects. Small helpers flatten a menu into strings and look up sub-menus by title, and
 * the tests compare the result with literals cut at "|". Most tests share one window that
 * initTestCase() builds. Those that need another language, translator or deployment mode change
 * that application-wide state, build a window of their own, and put the state back before they
 * inspect it. The shortcut tests compare each action's keys with the platform's bindings, or with
 * a fallback table where the platform has none.
 */
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "app/VeStartup.h"
#include "controls/VeAction.h"
#include "mainwindow/VeMainWindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

using WindowFixture::findAction;
using WindowFixture::makeWindow;

namespace {

// A menu's entries top to bottom: texts, "-" for a separator, "[title]" for a sub-menu.
QStringList entries(const QMenu *menu)
{
    // The order of the tests below matters: separators and sub-menus are listed whether visible or
    // not, and only plain commands are dropped when hidden. A menu with ten hidden commands, a
    // separator and one visible command therefore gives two entries.
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (action->menu())
            texts << QLatin1Char('[') + action->text() + QLatin1Char(']');
        else if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

// Finds a direct sub-menu by its exact text, mnemonic "&" included, and gives null when none
// matches. The parent must be a non-null menu bar or menu, because anything that is not a QMenuBar
// is cast to QMenu unchecked.
QMenu *subMenu(const QWidget *parent, const QString &title)
{
    const QList<QAction *> actions =
        qobject_cast<const QMenuBar *>(parent) ? parent->actions() : static_cast<const QMenu *>(parent)->actions();
    // An action with the right text but no menu is passed over, so a plain command such as
    // "&Hilfe" inside the help menu is not taken for the menu of that title.
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QMenu *barMenu(const VeMainWindow &window, const QString &title)
{
    return subMenu(window.menuBar(), title);
}

QMenu *toolBarsMenu(const VeMainWindow &window, const QString &viewTitle, const QString &title)
{
    QMenu *view = barMenu(window, viewTitle);
    // subMenu() dereferences its parent, so a missing view menu has to be caught here and handed
    // on as null for the caller's QVERIFY.
    return view ? subMenu(view, title) : nullptr;
}

// Keeps hidden actions, unlike entries(), and returns the pointers themselves, so two results are
// equal only if both menus hold the same objects in the same order. The erase works on a copy of
// the list and leaves the menu as it is.
QList<QAction *> withoutSeparators(const QMenu *menu)
{
    QList<QAction *> actions = menu->actions();
    actions.erase(std::remove_if(actions.begin(), actions.end(), [](QAction *a) { return a->isSeparator(); }),
                  actions.end());
    return actions;
}

struct StandardKeyRow {
    // UTF-8 text of the action, with its mnemonic. It must match the untranslated title exactly,
    // since the action is looked up by it.
    const char *text;
    QKeySequence::StandardKey key;
    // The key the menus of other platforms show.
    const char *elsewhere;
};

const QVector<StandardKeyRow> &standardKeys()
{
    // Built once on first use and kept for the whole run, so callers may hold the reference or
    // iterators into it.
    static const QVector<StandardKeyRow> rows = {
        {"&Neu", QKeySequence::New, "Ctrl+N"},
        {"&Öffnen...", QKeySequence::Open, "Ctrl+O"},
        {"&Speichern", QKeySequence::Save, "Ctrl+S"},
        {"Speichern &unter...", QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {"&Drucken...", QKeySequence::Print, "Ctrl+P"},
        {"&Beenden", QKeySequence::Quit, "Ctrl+Q"},
        {"&Rückgängig", QKeySequence::Undo, "Ctrl+Z"},
        {"&Wiederherstellen", QKeySequence::Redo, "Ctrl+Y"},
        {"&Kopieren", QKeySequence::Copy, "Ctrl+C"},
        {"&Einfügen", QKeySequence::Paste, "Ctrl+V"},
        {"Auss&chneiden", QKeySequence::Cut, "Ctrl+X"},
        {"&Löschen", QKeySequence::Delete, "Del"},
        {"&Alles auswählen", QKeySequence::SelectAll, "Ctrl+A"},
        {"&Suchen...", QKeySequence::Find, "Ctrl+F"},
        {"Erset&zen...", QKeySequence::Replace, "Ctrl+H"},
        {"&Hilfe", QKeySequence::HelpContents, "F1"},
        {"Zoomfaktor ver&größern", QKeySequence::ZoomIn, "Ctrl++"},
        {"Zoomfaktor ver&kleinern", QKeySequence::ZoomOut, "Ctrl+-"},
    };
    return rows;
}

// Gives the full list of keys an action should carry, never an empty one. If the platform binds
// nothing to Quit, the result is the single key Ctrl+Q; if it binds several keys, all of them are
// expected in the platform's order.
QList<QKeySequence> expectedKeys(QKeySequence::StandardKey key, const char *elsewhere)
{
    const QList<QKeySequence> platform = QKeySequence::keyBindings(key);
    return platform.isEmpty() ? QList<QKeySequence>{QKeySequence(QString::fromLatin1(elsewhere))} : platform;
}

QStringList split(const char *list)
{
    // Decoded as UTF-8 because the titles contain umlauts. "&Ansicht|&Zoom" gives two parts, and
    // the "-" in "A|-|B" stays an entry of its own, matching how entries() writes a separator.
    return QString::fromUtf8(list).split(QLatin1Char('|'));
}

// Gives the Snap and the Grid toolbar the same name, as a careless catalogue could.
class SameTextTranslator : public QTranslator
{
public:
    // The base class counts as empty as long as no catalogue is loaded. This translator loads none
    // but does have texts to offer, so it must say so.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "VeMainWindow") == 0
            && (qstrcmp(sourceText, "Gitter") == 0 || qstrcmp(sourceText, "Einrasten") == 0))
            return QStringLiteral("Raster");
        // A null string means "no translation here", which lets Qt go on to the next translator or
        // the source text. All other texts therefore stay German, and the test can still find its
        // menu by the German titles.
        return QString();
    }
};

} // namespace

// The menu bar: its menus and sub-menus in order, their tips, the unit choice and the menu roles.
class TestMainMenu : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so it is destroyed after it and the directory outlasts the
    // window that runs on it.
    QTemporaryDir m_Dir;
    // Shared by the tests that leave language and mode alone. Changes made through it stay visible
    // to the slots declared later, because QTest runs the slots in declaration order.
    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // The fixture gets the temporary directory before the first window is built. A failure in
        // this function makes QTest skip the test functions, so they may rely on m_Window being
        // set.
        WindowFixture::init(m_Dir);
        m_Window = makeWindow();
    }

    void cleanupTestCase()
    {
        m_Window.reset();
    }

    void menuBar()
    {
        QStringList titles;
        for (QAction *action : m_Window->menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, split("&Datei|&Bearbeiten|&Ansicht|&Werkzeuge|Ele&ment|&Ebene|&Seite|E&xtras|&Hilfe"));
    }

    void menus_data()
    {
        // Titles from the menu bar downwards; one element for a top-level menu, two for a
        // sub-menu.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("statusTip");
        // True for the sub-menu rows and false for the top-level ones; see the last comparison in
        // menus().
        QTest::addColumn<bool>("emptyIcon");
        QTest::addColumn<QStringList>("expected");

        const auto row = [](const char *name, const char *path, const char *tip, bool icon, const char *expected) {
            QTest::newRow(name) << split(path) << QString::fromUtf8(tip) << icon << split(expected);
        };
        row("file", "&Datei", "Neu, speichern, öffnen, drucken, ... von VE-LIN Dateien", false,
            "&Neu|[Neu aus &Vorlage]|&Öffnen...|[&Zuletzt geöffnet]|-|&Speichern|Speichern &unter...|E&xportieren...|-|"
            "Ve&rschlüsseln...|Entschl&üsseln...|-|Bild ein&fügen...|-|&Drucken...|Druckvorsc&hau...|-|"
            "&Eigenschaften von Dokument...|-|&Beenden");
        // Just the separator and the last command are visible here. The template slots exist as
        // hidden actions, which entries() skips and templateMenuSharesSlots() counts.
        row("templates", "&Datei|Neu aus &Vorlage", "Neue VE-LIN Datei aus Vorlage erzeugen", true,
            "-|&Mehr Vorlagen...");
        row("recent", "&Datei|&Zuletzt geöffnet", "Eine der zuletzt geöffneten VE-LIN Dateien erneut öffnen", true,
            "-|&Liste löschen");
        row("edit", "&Bearbeiten", "Kopieren, Ausschneiden, Einfügen, ...", false,
            "&Rückgängig|&Wiederherstellen|-|Auss&chneiden|&Kopieren|&Einfügen|&Löschen|-|&Alles auswählen|"
            "Auswahl a&ufheben|&Duplizieren|-|&Suchen...|Erset&zen...");
        row("view", "&Ansicht", "Konfiguration der Bedienoberfläche", false,
            "[&Einheit]|&Gitter...|Ei&nrasten...|-|&Rotieren|&Scheren|&Transformiert|-|&Umrissmodus|&Lineal|"
            "&Bibliothek|St&atus-/Informationszeile|-|[&Zoom]|[&Hilfslinien]|[&Werkzeugleisten]|[&Desktops]");
        // The unit sub-menu shows the current page's unit as its icon.
        row("unit", "&Ansicht|&Einheit", "Einheit für aktuelle Seite einrichten", true,
            "Millimeter (mm)|Zentimeter (cm)|Zoll (in)|Pixel (px)");
        row("zoom", "&Ansicht|&Zoom", "Einstellung des Zoomfaktors", true,
            "Zoomfaktor ver&größern|Zoomfaktor ver&kleinern|-|Ganze &Seite|Seiten&breite|&Originalgröße|"
            "Ausgewählte &Elemente|&Alle Elemente|-|&Vorherigen Zoomfaktor|&Nächster Zoomfaktor");
        row("guide lines", "&Ansicht|&Hilfslinien", "Hilfslinien erzeugen, löschen, ...", true,
            "&Anzeigen|-|&Neu...|Alle &löschen");
        row("desktops", "&Ansicht|&Desktops", "Auswahl von voreingestellen Konfigurationen für Bedienoberflächen", true,
            "&Standard|&Minimal|Ma&ximal|Ben&utzer|-|&Benutzer Desktop speichern");
        row("tools", "&Werkzeuge", "Auswahl eines Zeichenwerkzeuges", false,
            "&Elemente bearbeiten|&Knoten bearbeiten|&Text bearbeiten|-|&Linie zeichnen|K&urve zeichnen|"
            "&Freihandlinie zeichnen|-|Quadrat/&Rechteck zeichnen|Kreis/Ellip&se zeichnen|Te&xt schreiben|-|"
            "Maus &Zoom|&Attribute zuweisen/auslesen");
        row("group", "Ele&ment|&Gruppe", "Ausgewählte Elemente gruppieren", true,
            "&Gruppe erzeugen|Gruppen &auflösen|Gruppe &öffnen|Gruppe s&chließen");
        row("arrange", "Ele&ment|&Anordnen", "Ausgewählte Elemente anordnen", true,
            "Nach &vorne setzen|Nach &hinten setzen|Eins nach vorne setzen|Eins nach hinten setzen|"
            "Reihen&folge tauschen");
        row("align", "Ele&ment|A&usrichten", "Ausgewählte Elemente ausrichten", true,
            "&Links ausrichten|&Zentriert ausrichten|&Rechts ausrichten|&Oben ausrichten|&Mittig ausrichten|"
            "&Unten ausrichten");
        row("layer", "&Ebene", "Neue Ebene erzeugen, aktuelle Ebene löschen oder bearbeiten", false,
            "Neue Ebene &hinzufügen|Neue Ebene ei&nfügen|Aktuelle Ebene &löschen|-|Ebenen&reihenfolge ändern...|"
            "Auswahl auf andere Ebene &verschieben...|-|&Eigenschaften von Ebene...");
        row("page", "&Seite", "Neue Seite erzeugen, aktuelle Seite löschen oder bearbeiten", false,
            "Neue Seite &hinzufügen|Neue Seite ei&nfügen|Seite &löschen|Seiten&reihenfolge ändern...|-|"
            "&Eigenschaften von Seite...");
        row("extras", "E&xtras", "Optionen für VE-LIN konfigurieren", false, "&Listen...|Kennzeichen &neu nummerieren|-|&Optionen...");
    }

    void menus()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, statusTip);
        QFETCH(bool, emptyIcon);
        QFETCH(QStringList, expected);

        // takeFirst() removes the bar title from the fetched copy, so the loop walks the remaining
        // levels. For "&Ansicht|&Zoom" the bar lookup uses "&Ansicht" and the loop runs once, with
        // "&Zoom". A title that is not found leaves null, which is carried through to the QVERIFY.
        QMenu *menu = barMenu(*m_Window, path.takeFirst());
        for (const QString &title : path)
            menu = menu ? subMenu(menu, title) : nullptr;
        QVERIFY(menu);
        QCOMPARE(entries(menu), expected);
        QCOMPARE(menu->menuAction()->statusTip(), statusTip);
        // True asks for an icon that is not null; what the icon shows is not compared.
        QCOMPARE(!menu->icon().isNull(), emptyIcon);
    }

    // The element menu's geometry sub-menus follow the three item sub-menus, the properties end it.
    void itemMenu()
    {
        // Fourteen entries are checked in three slices: 0 to 3, 4 to 6, and everything from 7 on.
        // As the last slice is open-ended, an extra entry at the end of the menu fails the test as
        // well.
        const QStringList items = entries(barMenu(*m_Window, QStringLiteral("Ele&ment")));
        QCOMPARE(items.mid(0, 4), split("[&Gruppe]|[&Anordnen]|[A&usrichten]|-"));
        QCOMPARE(items.mid(4, 3), split("[&Drehen]|[&Spiegeln]|[G&röße ändern]"));
        QCOMPARE(items.mid(7), split("-|Transformation &zurücksetzen|-|&Offene Leitungsenden auswählen|"
                                     "&Linienrichtung umkehren|-|&Eigenschaften von Element..."));
        const QMenu *item = barMenu(*m_Window, QStringLiteral("Ele&ment"));
        // The bracketed titles compared above prove that these sub-menus exist, so the lookups
        // here and in the loop below need no null check. The sizes count separators too.
        QCOMPARE(entries(subMenu(item, QStringLiteral("&Spiegeln"))).size(), 2);
        QCOMPARE(entries(subMenu(item, QStringLiteral("&Drehen"))).size(), 4);
        QCOMPARE(entries(subMenu(item, QStringLiteral("G&röße ändern"))).size(), 4);

        const QStringList titles = split("&Drehen|&Spiegeln|G&röße ändern");
        const QStringList tips = split("Ausgewählte Elemente drehen|Ausgewählte Elemente spiegeln|"
                                       "Größe der ausgewählten Elemente ändern");
        for (int i = 0; i < titles.size(); ++i) {
            const QMenu *menu = subMenu(item, titles.at(i));
            QCOMPARE(menu->menuAction()->statusTip(), tips.at(i));
            QVERIFY(!menu->icon().isNull());
        }
    }

    // The template sub-menu and the New button's drop-down hold the same slot actions.
    void templateMenuSharesSlots()
    {
        QMenu *templates = subMenu(barMenu(*m_Window, QStringLiteral("&Datei")), QStringLiteral("Neu aus &Vorlage"));
        QVERIFY(templates);
        QMenu *dropDown = nullptr;
        for (QMenu *menu : m_Window->findChildren<QMenu *>()) {
            // Compares action pointers, not texts: a menu with equal titles but its own actions
            // does not count. Separators are left out, so the two menus may place them
            // differently.
            if (menu != templates && withoutSeparators(menu) == withoutSeparators(templates))
                dropDown = menu;
        }
        QVERIFY(dropDown);
        // Ten hidden slots plus the visible "&Mehr Vorlagen...". The fixed number also rules out
        // that two empty menus were found equal.
        QCOMPARE(withoutSeparators(templates).size(), 11);
    }

    void toolBarsMenuGerman()
    {
        QMenu *menu = toolBarsMenu(*m_Window, QStringLiteral("&Ansicht"), QStringLiteral("&Werkzeugleisten"));
        QVERIFY(menu);
        // Thirteen toolbar names in sorted order, then a separator and the display options, which
        // are not sorted in with them.
        QCOMPARE(entries(menu),
                 split("Anordnen|Ausrichten|Bearbeiten|Datei|Einrasten|Geometrie|Gitter|Gruppe|Rückgängig|Stil|"
                       "Werkzeuge|Zoom|Zusätzlich|-|&Kleine Icons|&Text unter Icons|Kleine Icon&schrift|"
                       "&Werkzeugleisten fixiert"));
        QCOMPARE(menu->menuAction()->statusTip(), QStringLiteral("Konfiguration der Werkzeugleisten"));
    }

    // Sorted by the translated names, so the English order is not the German one.
    void toolBarsMenuEnglish()
    {
        const QString language = Ve::language;
        Ve::language = QStringLiteral("en");
        QTranslator translator;
        QVERIFY2(Ve::loadTranslation(translator, Ve::translationsDir()), qPrintable(Ve::translationsDir()));
        // Installed before the window is built, so that the names are already English when the
        // menu is filled and sorted.
        QCoreApplication::installTranslator(&translator);
        auto window = makeWindow();
        QCoreApplication::removeTranslator(&translator);
        // A failed check returns from the function at once, so the language goes back before the
        // checks below and later tests build German windows again.
        Ve::language = language;

        QMenu *menu = toolBarsMenu(*window, QStringLiteral("&View"), QStringLiteral("&Toolbars"));
        QVERIFY(menu);
        QCOMPARE(entries(menu), split("Align|Arrange|Edit|Extra|File|Geometry|Grid|Group|Snap|Style|Tools|Undo|Zoom|-|"
                                      "&Small icons|&Text below icons|Small icon &font|&Lock toolbars"));
    }

    // Two toolbars whose names translate alike: the menu keeps the one entered later (Grid
    // after Snap), and that entry still switches its own toolbar.
    void toolBarsMenuSameText()
    {
        SameTextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        auto window = makeWindow();
        QCoreApplication::removeTranslator(&translator);
        window->show();

        QMenu *menu = toolBarsMenu(*window, QStringLiteral("&Ansicht"), QStringLiteral("&Werkzeugleisten"));
        QVERIFY(menu);
        const QStringList texts = entries(menu);
        QCOMPARE(texts.count(QStringLiteral("Raster")), 1);
        // The index equals the number of toolbar names above the separator. "Gitter" and
        // "Einrasten" collapse into one "Raster", so the usual thirteen names become twelve.
        QCOMPARE(texts.indexOf(QStringLiteral("-")), 12);

        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Raster"))
                entry = action;
        }
        QVERIFY(entry);
        // Looked up by object name, which the translator does not touch, so the two toolbars can
        // still be told apart.
        auto *grid = window->findChild<QToolBar *>(QStringLiteral("Grid"));
        auto *snap = window->findChild<QToolBar *>(QStringLiteral("Snap"));
        QVERIFY(grid && snap);
        // Both toolbars start out shown, so whichever one is hidden afterwards was hidden by the
        // entry.
        grid->show();
        snap->show();
        entry->setChecked(true);
        // Triggering a checkable action flips its state before the signal goes out. Starting from
        // checked, this is a request to hide the toolbar.
        entry->trigger();
        QVERIFY(grid->isHidden());
        // isHidden() reports the toolbar's own state and does not depend on whether the window is
        // actually on screen.
        QVERIFY(!snap->isHidden());
    }

    void helpMenu_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        // Mode 0 has the update command and a separator of its own. Mode 1 lacks both, so no two
        // separators end up side by side.
        QTest::newRow("editor") << 0 << split("&Hilfe|-|Auf &Updates prüfen...|-|Über &VE-LIN...");
        QTest::newRow("worksheet editor") << 1 << split("&Hilfe|-|Über &VE-LIN...");
    }

    void helpMenu()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        const int previous = Ve::deploymentMode;
        Ve::deploymentMode = mode;
        auto window = makeWindow();
        // The mode is put back before the menu is read, so the entries have to be settled while
        // the window is being built.
        Ve::deploymentMode = previous;
        QMenu *help = barMenu(*window, QStringLiteral("&Hilfe"));
        QVERIFY(help);
        QCOMPARE(entries(help), expected);
        QCOMPARE(help->menuAction()->statusTip(), QStringLiteral("Hilfe anzeigen, nach Updates suchen, ..."));
    }

    void unitsAreExclusive()
    {
        QMenu *units = subMenu(barMenu(*m_Window, QStringLiteral("&Ansicht")), QStringLiteral("&Einheit"));
        QVERIFY(units);
        const QList<QAction *> actions = units->actions();
        QCOMPARE(actions.size(), 4);
        QList<int> data;
        for (QAction *action : actions) {
            QVERIFY(qobject_cast<VeAction *>(action));
            QVERIFY(action->isCheckable());
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
            // Comparing each group with the first action's group shows that all four share one
            // group; four separate exclusive groups would not exclude each other.
            QCOMPARE(action->actionGroup(), actions.first()->actionGroup());
            data << action->data().toInt();
        }
        // The data does not follow the menu order: millimetres, centimetres and inches carry 1, 2
        // and 3, while pixels, last in the menu, carry 0. Code that maps a unit to an entry must
        // go by the data, not the position.
        QCOMPARE(data, (QList<int>{1, 2, 3, 0}));
        // The refresh checks the shown page's unit, millimetres for a new drawing.
        QVERIFY(actions.at(0)->isChecked());

        actions.at(0)->trigger();
        // The check mark has to move from the first entry to the third. Inches stay checked in the
        // shared window afterwards, so a later test that expects millimetres needs a window of its
        // own.
        actions.at(2)->trigger();
        QVERIFY(!actions.at(0)->isChecked());
        QVERIFY(actions.at(2)->isChecked());
        QCOMPARE(actions.at(2)->actionGroup()->checkedAction(), actions.at(2));
    }

    // Only About and Quit move to the platform's application menu.
    void menuRoles()
    {
        for (VeAction *action : m_Window->findChildren<VeAction *>()) {
            // The role a QAction has from the start. Expecting it for all other commands means
            // that none of them may be given an explicit role.
            QAction::MenuRole role = QAction::TextHeuristicRole;
            if (action->text() == QStringLiteral("Über &VE-LIN..."))
                role = QAction::AboutRole;
            else if (action->text() == QStringLiteral("&Beenden"))
                role = QAction::QuitRole;
            QCOMPARE(action->menuRole(), role);
        }
    }

    // Standard keys take the platform's binding; Escape and Ctrl+D are the only fixed ones.
    void fixedKeys()
    {
        QStringList fixed;
        for (VeAction *action : m_Window->findChildren<VeAction *>()) {
            if (action->shortcut().isEmpty())
                continue;
            // An action passes if its complete key list equals that of some row, not necessarily
            // the row with its own text. Whether each text has its own key is checked in
            // standardKeysHaveKeys().
            const bool isStandard = std::any_of(standardKeys().cbegin(), standardKeys().cend(), [action](auto row) {
                return action->shortcuts() == expectedKeys(row.key, row.elsewhere);
            });
            // Portable text reads "Ctrl+D" on each platform and in each language, whereas native
            // text may be translated or use symbols.
            if (!isStandard)
                fixed << action->text() + QLatin1Char('=') + action->shortcut().toString(QKeySequence::PortableText);
        }
        // The order is that of findChildren(), so the test also depends on the order in which the
        // two actions are found.
        QCOMPARE(fixed, split("Auswahl a&ufheben=Esc|&Duplizieren=Ctrl+D"));
        QCOMPARE(findAction(*m_Window, QStringLiteral("&Hilfe"))->shortcut(), QKeySequence(QKeySequence::HelpContents));
    }

    // Every command named with a standard key has a key, also where the platform binds none
    // (Save As and Quit in the offscreen platform's scheme), and the key reaches the command.
    void standardKeysHaveKeys()
    {
        WindowFixture::answerUpdateQuestion();
        // A window of its own, because the test cuts the connections of one of its commands
        // further down.
        auto window = std::make_unique<VeMainWindow>();
        for (const StandardKeyRow &row : standardKeys()) {
            VeAction *action = findAction(*window, QString::fromUtf8(row.text));
            QVERIFY2(action, row.text);
            // Checked ahead of the full comparison so that a command without a key is reported by
            // its name.
            QVERIFY2(!action->shortcut().isEmpty(), row.text);
            QCOMPARE(action->shortcuts(), expectedKeys(row.key, row.elsewhere));
        }

        window->show();
        // Shortcuts are delivered in the active window only, so the key press below has to wait
        // for activation.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        VeAction *saveAs = findAction(*window, QStringLiteral("Speichern &unter..."));
        QVERIFY(saveAs);
        // The command itself would open the file dialog.
        saveAs->disconnect();
        // Created after disconnect(), which drops every connection of the action's signals and
        // would have silenced the spy too.
        QSignalSpy triggered(saveAs, &QAction::triggered);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Exactly one also shows that no second command claims the key: Qt does not trigger an
        // action whose shortcut is ambiguous.
        QCOMPARE(triggered.count(), 1);
    }
};

// The application object must exist before any widget. The test object creates its window only
// inside qExec() and, being declared second, is destroyed first. The exit code is the number of
// failed tests, so 0 means success.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestMainMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainmenu.moc"
