/*
 * Compares the commands of a newly built main window with a table of expected properties, checks
 * that they are connected, and opens and closes a group through the menu commands. The table and
 * connection tests read one shared window that is built once at the start and has not yet been
 * through its deferred start. The group test changes a drawing and lets events run, so it builds a
 * window of its own. It is declared last, and QtTest runs the slots in the order of declaration,
 * so pending work of the shared window cannot disturb the reading tests before it.
 */
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "items/VeItemGroup.h"
#include "items/VeItemRoundRect.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QActionGroup>
#include <QtTest>
#include <private/qmetaobject_p.h>
#include <private/qobject_p.h>

#include <memory>

// addColumn and QFETCH store values through Qt's meta type system, which has to know the type at
// compile time. This makes key sequences usable as a table column.
Q_DECLARE_METATYPE(QKeySequence)

using WindowFixture::findAction;

namespace {

// The window as construction leaves it: the deferred start and its refresh have not run.
std::unique_ptr<VeMainWindow> makeWindow()
{
    // A global flag, set on each call and ahead of the constructor, so the window is built with it
    // off.
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    // Has to follow the construction, because it gets no window passed and deals with the one that
    // was just built.
    WindowFixture::answerUpdateQuestionOfBuiltWindow();
    return window;
}

// The platform's key, or the one the other platforms give where it has none.
QKeySequence standardKey(QKeySequence::StandardKey key, const char *elsewhere)
{
    // A standard key yields an empty sequence on platforms that define none. On Windows, for
    // example, "save as" has no standard key, so the expected shortcut becomes Ctrl+Shift+S there.
    const QKeySequence platform(key);
    return platform.isEmpty() ? QKeySequence(QString::fromLatin1(elsewhere)) : platform;
}

// Keeps "not given" apart from a text: a null pointer becomes a null string, which actions() sees
// as empty. For icon text and tool tip that skips the comparison, but for the status tip it
// demands an empty one.
QString orNone(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

// Every named action of the window against its texts, keys, tips, icon, check state and data.
class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so it is destroyed after it: the directory still exists while
    // the window goes away.
    QTemporaryDir m_Dir;
    // Shared by the table test and the connection test, which only read from it. A test that
    // triggers commands should make its own window, or the expected initial states no longer hold.
    std::unique_ptr<VeMainWindow> m_Window;

private slots:
    // QtTest runs this first and skips the tests if it fails. The directory is checked and handed
    // to the fixture before the window is built, so keep these three steps in order.
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        WindowFixture::init(m_Dir);
        m_Window = makeWindow();
    }

    void cleanupTestCase()
    {
        // Destroys the window at a defined point, while the application object in main() is still
        // alive. If the setup stopped before a window was made, the pointer is null and reset()
        // does nothing.
        m_Window.reset();
    }

    // QtTest calls this ahead of actions() because of the _data suffix, and then runs actions()
    // once for each row added here.
    void actions_data()
    {
        // The names must match the QFETCH names in actions(), and the order must match the order
        // in which the row helper streams its values. Types are checked by position, but
        // neighbouring string columns such as icon text, tool tip and status tip could be swapped
        // without any complaint.
        QTest::addColumn<QString>("text");
        // Counts from 0 among the actions that have the same text. Text alone does not identify an
        // action: "&Neu" and "&Löschen" each occur twice in the table.
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("iconText");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("checkable");
        // -1 stands for an action without data. 0 could not serve for that, because it is a real
        // value in the tool rows.
        QTest::addColumn<int>("data");

        // Wraps the streaming so that a table line reads like a call. Its arguments follow the
        // column order.
        const auto row = [](const char *name, const char *text, int nth, bool icon, const QKeySequence &shortcut,
                            const char *iconText, const char *toolTip, const char *statusTip, bool checkable,
                            int data) {
            // The name only labels the row in the test report; the lookup uses text and nth. The
            // texts are decoded as UTF-8 because they contain umlauts.
            QTest::newRow(name) << QString::fromUtf8(text) << nth << icon << shortcut << orNone(iconText)
                                << orNone(toolTip) << orNone(statusTip) << checkable << data;
        };
        // Standard keys passed directly are compared as the platform defines them, without a
        // fallback. If a platform had none, the row would expect an empty shortcut.
        row("m_ActFileNew", "&Neu", 0, true, QKeySequence(QKeySequence::New), nullptr, nullptr, "Erzeugt eine neue, leere VE-LIN Datei", false, -1);
        // The second action with this text expects no shortcut. If both carried the same key, Qt
        // would report it as ambiguous and trigger neither of them.
        row("m_ActFileNewMenu", "&Neu", 1, true, QKeySequence(), nullptr, nullptr, "Erzeugt eine neue, leere VE-LIN Datei", false, -1);
        row("m_ActTemplateNewMore", "&Mehr Vorlagen...", 0, false, QKeySequence(), nullptr, nullptr, "Nach Vorlagen suchen", false, -1);
        row("m_ActFileOpen", "&Öffnen...", 0, true, QKeySequence(QKeySequence::Open), nullptr, nullptr, "Öffnet eine VE-LIN Datei", false, -1);
        row("m_ActFileSave", "&Speichern", 0, true, QKeySequence(QKeySequence::Save), nullptr, nullptr, "Speichert die aktuelle VE-LIN Datei", false, -1);
        // Uses the fallback helper because not every platform binds this key. The same goes for
        // quitting, finding and replacing further down.
        row("m_ActFileSaveAs", "Speichern &unter...", 0, true, standardKey(QKeySequence::SaveAs, "Ctrl+Shift+S"), nullptr, nullptr, "Speichert die aktuelle VE-LIN Datei mit neuem Namen", false, -1);
        row("m_ActFileExport", "E&xportieren...", 0, true, QKeySequence(), nullptr, nullptr, "Kopie der aktuellen VE-LIN Datei mit anderem Namen oder anderem Format erzeugen", false, -1);
        row("m_ActFileEncrypt", "Ve&rschlüsseln...", 0, true, QKeySequence(), nullptr, nullptr, "Aktuelle VE-LIN Datei verschlüsselt speichern und mit Passwort gegen Bearbeiten, Anzeigen oder Ausdrucken schützen", false, -1);
        row("m_ActFileDecrypt", "Entschl&üsseln...", 0, true, QKeySequence(), nullptr, nullptr, "Aktuelle VE-LIN Datei entschlüsseln", false, -1);
        row("m_ActRecentClear", "&Liste löschen", 0, false, QKeySequence(), nullptr, nullptr, "Liste der zuletzt geöffneten Dateien löschen", false, -1);
        // Follows the pattern of the "&Neu" pair: same text, icon and status tip as the first
        // "&Öffnen..." action, but no shortcut. The place of a row in the table plays no part; nth
        // alone picks the action.
        row("m_ActFileOpenMenu", "&Öffnen...", 1, true, QKeySequence(), nullptr, nullptr, "Öffnet eine VE-LIN Datei", false, -1);
        row("m_ActFilePrint", "&Drucken...", 0, true, QKeySequence(QKeySequence::Print), nullptr, nullptr, "Druckt die aktuelle VE-LIN Datei", false, -1);
        row("m_ActFilePrintPreview", "Druckvorsc&hau...", 0, true, QKeySequence(), nullptr, nullptr, "Druckvorschau für die aktuelle VE-LIN Datei", false, -1);
        row("m_ActFileProperties", "&Eigenschaften von Dokument...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften für die aktuelle VE-LIN Datei bearbeiten", false, -1);
        row("m_ActFileExit", "&Beenden", 0, true, standardKey(QKeySequence::Quit, "Ctrl+Q"), nullptr, nullptr, "Schließt alle offenen Dateien und beendet VE-LIN", false, -1);
        // The short icon text replaces the one Qt would derive from the action's text. No status
        // tip is given, so the test requires it to be empty right after construction; the same
        // holds for the next row.
        row("m_ActEditUndo", "&Rückgängig", 0, true, QKeySequence(QKeySequence::Undo), "Rück.", nullptr, nullptr, false, -1);
        row("m_ActEditRedo", "&Wiederherstellen", 0, true, QKeySequence(QKeySequence::Redo), "Wieder.", nullptr, nullptr, false, -1);
        row("m_ActEditCopy", "&Kopieren", 0, true, QKeySequence(QKeySequence::Copy), nullptr, nullptr, "Ausgewählte Elemente in die Zwischenablage kopieren", false, -1);
        row("m_ActEditPaste", "&Einfügen", 0, true, QKeySequence(QKeySequence::Paste), nullptr, nullptr, "Elemente aus Zwischenablage einfügen", false, -1);
        row("m_ActEditCut", "Auss&chneiden", 0, true, QKeySequence(QKeySequence::Cut), nullptr, nullptr, "Ausgewählte Elemente in die Zwischenablage übertragen", false, -1);
        // First of the two actions with the text "&Löschen"; the one for guide lines has nth 1.
        // The missing status tip means that an empty one is expected.
        row("m_ActEditDelete", "&Löschen", 0, true, QKeySequence(QKeySequence::Delete), nullptr, nullptr, nullptr, false, -1);
        row("m_ActEditSelectAll", "&Alles auswählen", 0, true, QKeySequence(QKeySequence::SelectAll), nullptr, nullptr, "Alle Elemente auswählen", false, -1);
        // A fixed key instead of a platform standard, so it is expected to be the same everywhere.
        row("m_ActEditClearSelect", "Auswahl a&ufheben", 0, true, QKeySequence(Qt::Key_Escape), nullptr, nullptr, "Aktuelle Auswahl aufheben", false, -1);
        // Modifier and key are added up to one number, which is how a single key press is passed
        // to QKeySequence.
        row("m_ActEditDuplicate", "&Duplizieren", 0, true, QKeySequence(Qt::CTRL + Qt::Key_D), nullptr, nullptr, "Ausgewählte Elemente duplizieren", false, -1);
        row("m_ActEditFind", "&Suchen...", 0, false, standardKey(QKeySequence::Find, "Ctrl+F"), nullptr, nullptr, "Texte, Kennzeichen und Attributwerte auf allen Seiten suchen", false, -1);
        // Where the platform has no key for replacing, as on macOS, Ctrl+H is expected.
        row("m_ActEditReplace", "Erset&zen...", 0, false, standardKey(QKeySequence::Replace, "Ctrl+H"), nullptr, nullptr, "Texte, Kennzeichen und Attributwerte auf allen Seiten suchen und ersetzen", false, -1);
        row("m_ActEditItemProperties", "&Eigenschaften von Element...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften von ausgewähltem Element bearbeiten", false, -1);
        // The group and arrange rows give all three extra texts, so for them nothing is left to
        // what Qt derives.
        row("m_ActGroupCreate", "&Gruppe erzeugen", 0, true, QKeySequence(), "Gruppieren", "Gruppe erzeugen", "Ausgewählte Elemente als Gruppe zusammenfassen", false, -1);
        row("m_ActGroupDestroy", "Gruppen &auflösen", 0, true, QKeySequence(), "Auflösen", "Gruppen auflösen", "Ausgewählte Gruppen in einzelne Elemente auflösen", false, -1);
        row("m_ActGroupOpen", "Gruppe &öffnen", 0, true, QKeySequence(), "Öffnen", "Gruppe öffnen", "Ausgewählte Gruppe zum Bearbeiten öffnen", false, -1);
        row("m_ActGroupClose", "Gruppe s&chließen", 0, true, QKeySequence(), "Schließen", "Gruppe schließen", "Aktuelle Gruppe schließen, vorherige Gruppe zum Bearbeiten öffnen", false, -1);
        row("m_ActArrangeToFront", "Nach &vorne setzen", 0, true, QKeySequence(), "Vorne", "Ganz nach vorne setzen", "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach vorne setzen", false, -1);
        row("m_ActArrangeToBack", "Nach &hinten setzen", 0, true, QKeySequence(), "Hinten", "Ganz nach hinten setzen", "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach hinten setzen", false, -1);
        row("m_ActArrangeForward", "Eins nach vorne setzen", 0, true, QKeySequence(), "Anheben", "Eins nach vorne setzen", "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach vorne setzen", false, -1);
        row("m_ActArrangeBackward", "Eins nach hinten setzen", 0, true, QKeySequence(), "Absenken", "Eins nach hinten setzen", "Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach hinten setzen", false, -1);
        row("m_ActArrangeReverse", "Reihen&folge tauschen", 0, true, QKeySequence(), "Tauschen", "Zeichenreihenfolge tauschen", "Ausgewählte Elemente in der Zeichenreihenfolge tauschen", false, -1);
        row("m_ActAlignLeft", "&Links ausrichten", 0, true, QKeySequence(), "Links", "Links ausrichten", "Ausgewählte Elemente links ausrichten", false, -1);
        // Shares the icon text "Links" with the row above. The lookup goes by the full text, so
        // the two are still told apart, and both can use nth 0.
        row("m_ActAlignLeftGuideLine", "&Links von Hilfslinie", 0, true, QKeySequence(), "Links", "Links von Hilfslinie ausrichten", "Ausgewählte Elemente links von Hilfslinie ausrichten", false, -1);
        row("m_ActAlignHCenter", "&Zentriert ausrichten", 0, true, QKeySequence(), "Zentriert", "Horizontal zentriert ausrichten", "Ausgewählte Elemente horizontal zentriert ausrichten", false, -1);
        row("m_ActAlignHCenterGuideLine", "&Zentriert an Hilfslinie", 0, true, QKeySequence(), "Zentriert", "Horizontal zentriert an Hilfslinie ausrichten", "Ausgewählte Elemente horizontal zentriert an Hilfslinie ausrichten", false, -1);
        row("m_ActAlignRight", "&Rechts ausrichten", 0, true, QKeySequence(), "Rechts", "Rechts ausrichten", "Ausgewählte Elemente rechts ausrichten", false, -1);
        row("m_ActAlignRightGuideLine", "&Rechts von Hilfslinie", 0, true, QKeySequence(), "Rechts", "Rechts von Hilfslinie ausrichten", "Ausgewählte Elemente rechts von Hilfslinie ausrichten", false, -1);
        row("m_ActAlignTop", "&Oben ausrichten", 0, true, QKeySequence(), "Oben", "Oben ausrichten", "Ausgewählte Elemente oben ausrichten", false, -1);
        row("m_ActAlignTopGuideLine", "&Oben an Hilfsline", 0, true, QKeySequence(), "Oben", "Oben an Hilfsline ausrichten", "Ausgewählte Elemente oben an Hilfslinie ausrichten", false, -1);
        row("m_ActAlignVCenter", "&Mittig ausrichten", 0, true, QKeySequence(), "Mitte", "Mittig ausrichten", "Ausgewählte Elemente mittig (vertikal zentriert) ausrichten", false, -1);
        row("m_ActAlignVCenterGuideLine", "&Mittig an Hilfslinie", 0, true, QKeySequence(), "Mitte", "Mittig an Hilfslinie ausrichten", "Ausgewählte Elemente mittig (vertikal zentriert) an Hilfslinie ausrichten", false, -1);
        row("m_ActAlignBottom", "&Unten ausrichten", 0, true, QKeySequence(), "Unten", "Unten ausrichten", "Ausgewählte Elemente unten ausrichten", false, -1);
        row("m_ActAlignBottomGuideLine", "&Unten an Hilfslinie", 0, true, QKeySequence(), "Unten", "Unten an Hilfslinie ausrichten", "Ausgewählte Elemente unten an Hilfslinie ausrichten", false, -1);
        // From here to the grid densities the actions are switches. The table only records that
        // they can be checked; actions() also requires that they start unchecked.
        row("m_ActSnapToNode", "An &Knoten einrasten", 0, true, QKeySequence(), "Knoten", nullptr, "Ursprung und Knoten beim Verschieben an Knoten von Elementen einrasten", true, -1);
        row("m_ActSnapToIntersection", "An &Schnittpunkten einrasten", 0, true, QKeySequence(), "Schnitt.", nullptr, "Ursprung und Knoten beim Verschieben an Schnittpunkten von Umrisslinien einrasten", true, -1);
        row("m_ActSnapToPath", "An Umriss&linien einrasten", 0, true, QKeySequence(), "Umriss", nullptr, "Ursprung und Knoten beim Verschieben an Umrisslinien von Elementen einrasten", true, -1);
        row("m_ActSnapToCenter", "An &Mittelpunkten einrasten", 0, true, QKeySequence(), "Zentrum", nullptr, "Ursprung und Knoten beim Verschieben am Mittelpunkten anderer Elemente einrasten", true, -1);
        row("m_ActSnapToBoundingNode", "An &Ecken von umschließendem Rechteck einrasten", 0, true, QKeySequence(), "Ecken", nullptr, "Ursprung und Knoten beim Verschieben an Ecken von umschließendem Rechteck anderer Elemente einrasten", true, -1);
        row("m_ActSnapToBoundingRect", "An &umschließendem Rechteck einrasten", 0, true, QKeySequence(), "Rechteck", nullptr, "Ursprung und Knoten beim Verschieben an Umrisslinie von umschließendem Rechteck anderer Elemente einrasten", true, -1);
        row("m_ActSnapToGuide", "An &Hilfslinien einrasten", 0, true, QKeySequence(), "Linien", nullptr, "Ursprung und Knoten beim Verschieben an Hilfslinien einrasten", true, -1);
        row("m_ActSnapToGrid", "An &Gitter einrasten", 0, true, QKeySequence(), "Gitter", nullptr, "Ursprung und Knoten beim Verschieben an Gitter einrasten", true, -1);
        // Each density is checked on its own. Whether choosing one releases the others is not part
        // of this table.
        row("m_ActGridFullDensity", "&Basisgitter", 0, true, QKeySequence(), "Ganz", "Basisgitter", "Ganzes Basisgitter", true, -1);
        row("m_ActGridHalfDensity", "&Halbes Basisgitter", 0, true, QKeySequence(), "Halb", "Halbes Basisgitter", "Halbes Basisgitter", true, -1);
        row("m_ActGridQuarterDensity", "&Viertel Basisgitter", 0, true, QKeySequence(), "Viertel", "Viertel Basisgitter", "Viertel Basisgitter", true, -1);
        row("m_ActViewToolRotate", "&Rotieren", 0, true, QKeySequence(), nullptr, "Elemente rotieren", "Selektionsmarken zum Rotieren mit Maus anzeigen", true, -1);
        row("m_ActViewToolShear", "&Scheren", 0, true, QKeySequence(), nullptr, "Elemente scheren", "Selektionsmarken zum Scheren mit Maus anzeigen", true, -1);
        row("m_ActViewToolTransRect", "&Transformiert", 0, true, QKeySequence(), nullptr, "Transformiertes Rechteck anzeigen", "Selektionsmarken für transformiertes Rechteck anzeigen", true, -1);
        // The line break in the tool tip and the bold tags in the status tip are compared as plain
        // characters, so a change of markup in the window needs the same change here.
        row("m_ActGridVisible", "&Gitter sichtbar/unsichtbar", 0, true, QKeySequence(), "Gitter", "Gitter sichtbar/unsichtbar.\nRechtsklick: Gitter bearbeiten.", "Gitter für aktuelle Seite sichtbar/unsichtbar schalten. Mit <b>Rechtsklick</b> Gittereigenschaften bearbeiten.", true, -1);
        row("m_ActSnapEnabled", "&Einrasten ein-/ausschalten", 0, true, QKeySequence(), "Einrasten", "Einrasten ein-/ausschalten.\nRechtsklick: Einrasten bearbeiten.", "Einrasten für aktuelle Seite ein-/ausschalten. Mit gedrückter <b>Strg-Taste</b> Verhalten umkehren. Mit <b>Rechtsklick</b> Einrasten bearbeiten.", true, -1);
        row("m_ActViewShowOutline", "&Umrissmodus", 0, true, QKeySequence(), "Umriss", "Nur Umrisslinien darstellen", "Nur Umrisslinien der Elemente darstellen", true, -1);
        row("m_ActViewGridProperties", "&Gitter...", 0, true, QKeySequence(), nullptr, "Gitter einrichten", "Gittergeometrie und Sichtbarkeit für aktuelle Seite einrichten", false, -1);
        row("m_ActViewSnapToProperties", "Ei&nrasten...", 0, true, QKeySequence(), nullptr, "Einrasten für Seite einrichten", "Einrasten für aktuelle Seite einrichten", false, -1);
        row("m_ActGuideLineAdd", "&Neu...", 0, true, QKeySequence(), nullptr, "Neue Hilfslinie", "Neue Hilfslinie erzeugen und bearbeiten", false, -1);
        // Second action with the text "&Löschen". Its own tool tip and status tip would expose a
        // lookup that returned the edit command instead.
        row("m_ActGuideLineDelete", "&Löschen", 1, true, QKeySequence(), nullptr, "Hilfslinie löschen", "Ausgewählte Hilfslinie löschen", false, -1);
        row("m_ActViewGuideLinesDeleteAll", "Alle &löschen", 0, true, QKeySequence(), nullptr, "Alle Hilfslinien löschen", "Alle Hilfslinien löschen", false, -1);
        row("m_ActGuideLineProperties", "&Eigenschaften...", 0, true, QKeySequence(), nullptr, "Eigenschaften von Hilfslinie", "Eigenschaften der ausgewählten Hilfslinie bearbeiten", false, -1);
        row("m_ActViewGuideLinesSetVisible", "&Anzeigen", 0, true, QKeySequence(), nullptr, "Hilfslinien anzeigen/verbergen.\nRechtsklick: Hilfslinien bearbeiten.", "Zwischen Hilfslinien anzeigen/verbergen umschalten", true, -1);
        row("m_ActViewShowRuler", "&Lineal", 0, true, QKeySequence(), nullptr, nullptr, "Lineal ein-/ausblenden", true, -1);
        row("m_ActViewShowStatusBar", "St&atus-/Informationszeile", 0, true, QKeySequence(), nullptr, nullptr, "Status-/Informationszeile ein-/ausblenden", true, -1);
        row("m_ActViewShowLibrary", "&Bibliothek", 0, true, QKeySequence(), nullptr, nullptr, "Bibliothek ein-/ausblenden", true, -1);
        // The rows for showing and hiding tool bars have no icon and no mnemonic. The & counts as
        // part of the text: "Rückgängig" below and "&Rückgängig" of the undo command are different
        // texts, so both use nth 0.
        row("m_ActViewShowFileToolBar", "Datei", 0, false, QKeySequence(), nullptr, nullptr, "'Datei' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowEditToolBar", "Bearbeiten", 0, false, QKeySequence(), nullptr, nullptr, "'Bearbeiten' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowUndoToolBar", "Rückgängig", 0, false, QKeySequence(), nullptr, nullptr, "'Rückgängig' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowZoomToolBar", "Zoom", 0, false, QKeySequence(), nullptr, nullptr, "'Zoom' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowGroupToolBar", "Gruppe", 0, false, QKeySequence(), nullptr, nullptr, "'Gruppen' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowArrangeToolBar", "Anordnen", 0, false, QKeySequence(), nullptr, nullptr, "'Anordnen' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowAlignToolBar", "Ausrichten", 0, false, QKeySequence(), nullptr, nullptr, "'Ausrichten' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowToolToolBar", "Werkzeuge", 0, false, QKeySequence(), nullptr, nullptr, "'Werkzeug' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowViewToolBar", "Zusätzlich", 0, false, QKeySequence(), nullptr, nullptr, "'Zusätzlich' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowSnapToolBar", "Einrasten", 0, false, QKeySequence(), nullptr, nullptr, "'Einrasten' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowGridToolBar", "Gitter", 0, false, QKeySequence(), nullptr, nullptr, "'Gitter' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowStyleToolBar", "Stil", 0, false, QKeySequence(), nullptr, nullptr, "'Stil' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewShowGeometryToolBar", "Geometrie", 0, false, QKeySequence(), nullptr, nullptr, "'Geometrie' - Werkzeugleiste ein-/ausblenden", true, -1);
        row("m_ActViewToolSmallIcons", "&Kleine Icons", 0, false, QKeySequence(), nullptr, nullptr, "Umschalten zwischen kleinen/großen Icons", true, -1);
        row("m_ActViewToolIconText", "&Text unter Icons", 0, false, QKeySequence(), nullptr, nullptr, "Text unter Icons ein-/ausblenden", true, -1);
        row("m_ActViewToolSmallIconText", "Kleine Icon&schrift", 0, false, QKeySequence(), nullptr, nullptr, "Kleine/Große Schrift für Text unter Icons", true, -1);
        row("m_ActViewToolBarLocked", "&Werkzeugleisten fixiert", 0, false, QKeySequence(), nullptr, nullptr, "Zwischen Werkzeugleisten fixiert/beweglich umschalten", true, -1);
        // Choosing or saving a desktop is a single command and not a state, so these rows are not
        // checkable, unlike the switches before them.
        row("m_ActViewStandardDesktop", "&Standard", 0, false, QKeySequence(), nullptr, nullptr, "'Standard' Desktop einstellen. Die wichtigsten Werkzeugleisten werden angezeigt.", false, -1);
        row("m_ActViewMinimalDesktop", "&Minimal", 0, false, QKeySequence(), nullptr, nullptr, "'Minimal' Desktop einstellen. Nur unbedingt erforderliche Werkzeugleisten werden angezeigt.", false, -1);
        row("m_ActViewMaximalDesktop", "Ma&ximal", 0, false, QKeySequence(), nullptr, nullptr, "'Maximal' Desktop einstellen. Alle Werkzeugleisten werden angezeigt.", false, -1);
        row("m_ActViewUserDesktop", "Ben&utzer", 0, false, QKeySequence(), nullptr, nullptr, "'Benutzer' Desktop einstellen. Die gespeicherte Benutzerkonfiguration der Werkzeugleisten wird angezeigt.", false, -1);
        row("m_ActViewSaveUserDesktop", "&Benutzer Desktop speichern", 0, false, QKeySequence(), nullptr, nullptr, "Aktuellen Desktop als 'Benutzer' Desktop speichern.", false, -1);
        // The layer and page rows, down to the page frame, expect an icon but no shortcut and no
        // texts of their own besides the status tip.
        row("m_ActLayerAdd", "Neue Ebene &hinzufügen", 0, true, QKeySequence(), nullptr, nullptr, "Neue Ebene über der letzten Ebene hinzufügen", false, -1);
        row("m_ActLayerInsert", "Neue Ebene ei&nfügen", 0, true, QKeySequence(), nullptr, nullptr, "Neue Ebene vor aktueller Ebene einfügen", false, -1);
        row("m_ActLayerDelete", "Aktuelle Ebene &löschen", 0, true, QKeySequence(), nullptr, nullptr, "Aktuelle Ebene mit allen Elementen löschen", false, -1);
        row("m_ActLayersOrder", "Ebenen&reihenfolge ändern...", 0, true, QKeySequence(), nullptr, nullptr, "Ebenenreihenfolge für aktuelle Seite ändern", false, -1);
        row("m_ActLayersMoveSelection", "Auswahl auf andere Ebene &verschieben...", 0, true, QKeySequence(), nullptr, nullptr, "Ausgewählte Elemente auf andere Ebene verschieben", false, -1);
        row("m_ActLayerProperties", "&Eigenschaften von Ebene...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften der aktuellen Ebene bearbeiten", false, -1);
        row("m_ActPageAdd", "Neue Seite &hinzufügen", 0, true, QKeySequence(), nullptr, nullptr, "Neue Seite an aktuelles Dokument hinzufügen", false, -1);
        row("m_ActPageInsert", "Neue Seite ei&nfügen", 0, true, QKeySequence(), nullptr, nullptr, "Neue Seite in aktuellem Dokument vor aktueller Seite einfügen", false, -1);
        row("m_ActPageDelete", "Seite &löschen", 0, true, QKeySequence(), nullptr, nullptr, "Aktuelle Seite löschen", false, -1);
        row("m_ActPagesOrder", "Seiten&reihenfolge ändern...", 0, true, QKeySequence(), nullptr, nullptr, "Seitenreihenfolge in aktuellem Dokument ändern", false, -1);
        row("m_ActPageProperties", "&Eigenschaften von Seite...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften der aktuellen Seite bearbeiten", false, -1);
        // Equal to the row above in every column but nth. What it adds is the proof that a second
        // action with this text exists and has the same properties.
        row("m_ActPaperProperties", "&Eigenschaften von Seite...", 1, true, QKeySequence(), nullptr, nullptr, "Eigenschaften der aktuellen Seite bearbeiten", false, -1);
        row("m_ActHeaderProperties", "&Eigenschaften von Kopfzeile...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften der Kopfzeile bearbeiten", false, -1);
        row("m_ActFooterProperties", "&Eigenschaften von Fußzeile...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften der Fußzeile bearbeiten", false, -1);
        row("m_ActFrameProperties", "&Eigenschaften von Seitenrahmen...", 0, true, QKeySequence(), nullptr, nullptr, "Eigenschaften des Seitenrahmens bearbeiten", false, -1);
        // The rows for extras and help expect no icon. The icon column is compared both ways, so
        // giving one of these actions a picture makes its row fail until the table is changed.
        row("m_ActExtrasOptions", "&Optionen...", 0, false, QKeySequence(), nullptr, nullptr, "Optionen für VE-LIN bearbeiten", false, -1);
        row("m_ActExtrasLists", "&Listen...", 0, false, QKeySequence(), nullptr, nullptr, "Apparate, Armaturen, Messstellen und Rohrleitungen der Zeichnung auflisten", false, -1);
        // The only row of this block with a key. It takes the platform's help key as it is, with
        // no fallback.
        row("m_ActHelpContext", "&Hilfe", 0, false, QKeySequence(QKeySequence::HelpContents), nullptr, nullptr, "Hilfe für VE-LIN anzeigen", false, -1);
        row("m_ActHelpAbout", "Über &VE-LIN...", 0, false, QKeySequence(), nullptr, nullptr, "Informationen über Version, Lizenz und Copyright anzeigen", false, -1);
        row("m_ActHelpCheckUpdate", "Auf &Updates prüfen...", 0, false, QKeySequence(), nullptr, nullptr, "Nach neuen Versionen von VE-LIN suchen...", false, -1);
        // The zoom rows spell out icon text and tool tip. In the first two the full texts differ
        // in a single word, so a mix-up would show in every text column.
        row("m_ActZoomMinus", "Zoomfaktor ver&kleinern", 0, true, QKeySequence(QKeySequence::ZoomOut), "Kleiner", "Zoomfaktor verkleinern", "Zoomfaktor schrittweise verkleinern", false, -1);
        row("m_ActZoomPlus", "Zoomfaktor ver&größern", 0, true, QKeySequence(QKeySequence::ZoomIn), "Größer", "Zoomfaktor vergrößern", "Zoomfaktor schrittweise vergrößern", false, -1);
        row("m_ActZoom1_1", "&Originalgröße", 0, true, QKeySequence(), "Original", "Originalgröße anzeigen", "Originalgröße anzeigen (Zoomfaktor = 100%).", false, -1);
        row("m_ActZoomPage", "Ganze &Seite", 0, true, QKeySequence(), "Seite", "Ganze Seite anzeigen", "Zoomfaktor so einstellen, dass die ganze Seite angezeigt wird.", false, -1);
        row("m_ActZoomPageWidth", "Seiten&breite", 0, true, QKeySequence(), "Breite", "Seitenbreite anzeigen", "Zoomfaktor so einstellen, dass die Seitenbreite angezeigt wird.", false, -1);
        row("m_ActZoomSelection", "Ausgewählte &Elemente", 0, true, QKeySequence(), "Elemente", "Ausgewählte Elemente anzeigen", "Zoomfaktor so einstellen, dass alle ausgewählten Elemente angezeigt werden.", false, -1);
        row("m_ActZoomAll", "&Alle Elemente", 0, true, QKeySequence(), "Alles", "Alle Elemente anzeigen", "Zoomfaktor so einstellen, dass alle Elemente der Seite angezeigt werden.", false, -1);
        row("m_ActZoomPrev", "&Vorherigen Zoomfaktor", 0, true, QKeySequence(), "Zurück", "Den vorherigen Zoomfaktor einstellen", "Den vorherigen Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)", false, -1);
        row("m_ActZoomNext", "&Nächster Zoomfaktor", 0, true, QKeySequence(), "Nächster", "Den nächsten Zoomfaktor einstellen", "Den nächsten Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)", false, -1);
        // The tool rows carry a number as data, and 0 to 11 each occur once. This first one has
        // the value 0, which has to be kept apart from an action without data.
        row("m_ActToolTransform", "&Elemente bearbeiten", 0, true, QKeySequence(), nullptr, nullptr, nullptr, true, 0);
        row("m_ActToolNode", "&Knoten bearbeiten", 0, true, QKeySequence(), nullptr, nullptr, "Mit gedrückter <b>linker Maustaste</b> Knoten verschieben. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Seitenverhältnis bei Rechtecken, Ellipsen ändern.", true, 1);
        row("m_ActToolEdit", "&Text bearbeiten", 0, true, QKeySequence(), nullptr, nullptr, "Mit <b>Links-Klick</b> bestehenden Text bearbeiten.", true, 2);
        row("m_ActToolLine", "&Linie zeichnen", 0, true, QKeySequence(), nullptr, nullptr, "Mit <b>Links-Klick</b> neues Liniensegment zeichnen und aktuelles Liniensegment abschließen, mit <b>Rechts-Klick</b> Linie fertigstellen, mit <b>Doppelklick</b> Fläche erzeugen.", true, 3);
        row("m_ActToolCurve", "K&urve zeichnen", 0, true, QKeySequence(), nullptr, nullptr, "Mit <b>Links-Klick</b> neues Kurvensegment zeichnen und aktuelles Kurvensegment abschließen, mit <b>Rechts-Klick</b> Kurve fertigstellen, mit <b>Doppelklick</b> Fläche erzeugen.", true, 4);
        row("m_ActToolFreeLine", "&Freihandlinie zeichnen", 0, true, QKeySequence(), nullptr, nullptr, "Mit gedrückter <b>linker Maustaste</b> Freihandlinie zeichnen.", true, 5);
        row("m_ActToolRect", "Quadrat/&Rechteck zeichnen", 0, true, QKeySequence(), nullptr, nullptr, "Mit gedrückter <b>linker Maustaste</b> Quadrat zeichnen, mit gleichzeitig gedrückter <b>Shift-Taste</b> Rechteck zeichnen.", true, 6);
        row("m_ActToolEllipse", "Kreis/Ellip&se zeichnen", 0, true, QKeySequence(), nullptr, nullptr, "Mit gedrückter <b>linker Maustaste</b> Kreis zeichnen, mit gleichzeitig gedrückter <b>Shift-Taste</b> Ellipse zeichnen.", true, 7);
        row("m_ActToolText", "Te&xt schreiben", 0, true, QKeySequence(), nullptr, nullptr, "Mit <b>Links-Klick</b> neuen Text schreiben.", true, 8);
        // The one tool row that is not checkable, although it carries a number like the others.
        row("m_ActToolPixmap", "Bild ein&fügen...", 0, true, QKeySequence(), nullptr, nullptr, "Bild aus Datei einfügen", false, 9);
        // The numbers need not rise with the rows: 11 stands before 10 here. What counts is the
        // number each action carries, so do not renumber the rows to make them look sorted.
        row("m_ActToolZoom", "Maus &Zoom", 0, true, QKeySequence(), "Zoom", "Mit Maus neuen Zoombereich einstellen.\nRechtsklick: Vorheriger Zoombereich.", "Mit gedrückter <b>linker Maustaste</b> Bereich zoomen. Mit <b>Rechtsklick</b> vorherigen Zoomfaktor einstellen. Mit <b>Linksklick</b> Zoomfaktor vergrößern. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Zoomfaktor verkleinern.", true, 11);
        row("m_ActPipette", "&Attribute zuweisen/auslesen", 0, true, QKeySequence(), nullptr, nullptr, "In 'Stil' - Werkzeugleiste ausgewähltes Attribut (Linienstil, Flächenstil oder Schriftart) einem Element mit <b>linker Maustaste</b> zuweisen. Mit gleichzeitig gedrückter <b>Shift-Taste</b> Attribut auslesen.", true, 10);
    }

    // A null icon text or tool tip in the table means none of its own; the toolkit derives one.
    void actions()
    {
        // Each QFETCH looks up a column by the variable's name and must use the type given to
        // addColumn; a mismatch stops the test program.
        QFETCH(QString, text);
        QFETCH(int, nth);
        QFETCH(bool, icon);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, iconText);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QFETCH(bool, checkable);
        QFETCH(int, data);

        // Searches the shared window, so a row must not trigger or change the action it finds.
        VeAction *action = findAction(*m_Window, text, nth);
        // QVERIFY2 leaves the function on failure, so the pointer is not used below when nothing
        // was found. The message names the text that was searched for.
        QVERIFY2(action, qPrintable(text));
        QCOMPARE(action->shortcut(), shortcut);
        // Qt fills a missing icon text from the action's text without the &, so "&Neu" gives
        // "Neu". Comparing that with an empty column would fail, which is why the comparison is
        // skipped.
        if (!iconText.isEmpty())
            QCOMPARE(action->iconText(), iconText);
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        // Compared without a condition, as Qt derives no status tip. A null column and an empty
        // status tip count as equal.
        QCOMPARE(action->statusTip(), statusTip);
        QCOMPARE(action->isCheckable(), checkable);
        // This and the enabled state are the same for all rows and so have no column. They
        // describe the window before its deferred start.
        QVERIFY(!action->isChecked());
        QVERIFY(action->isEnabled());
        // An action without data returns an invalid variant, and toInt() would turn that into 0,
        // the number of the first tool. Testing isValid() first maps it to -1 instead.
        QCOMPARE(action->data().isValid() ? action->data().toInt() : -1, data);
        // Every icon loads: a missing picture would leave the button blank.
        QCOMPARE(!action->icon().pixmap(16, 16).isNull(), icon);
        // A second size is asked for only when a picture is expected. The check is for any picture
        // at all, because QIcon may return one smaller than requested.
        if (icon)
            QVERIFY(!action->icon().pixmap(24, 24).isNull());
    }

    // Every command object of the window does something: its own trigger or its group's reaches
    // a slot (the proxies of context menus are made later and are not children yet).
    void everyActionIsConnected()
    {
        // QObject offers this query only as a protected member, so the private Qt headers are used
        // to ask from outside. The signal index counts signals alone and differs from the general
        // method index, hence the conversion. Private headers carry no compatibility promise, so a
        // Qt update may require changes here.
        const auto connected = [](QObject *sender, const QMetaMethod &signal) {
            return QObjectPrivate::get(sender)->isSignalConnected(QMetaObjectPrivate::signalIndex(signal));
        };
        const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
        const QMetaMethod toggled = QMetaMethod::fromSignal(&QAction::toggled);
        const QMetaMethod groupTriggered = QMetaMethod::fromSignal(&QActionGroup::triggered);
        // Collects all unconnected actions instead of stopping at the first, so that one run names
        // them all.
        QStringList idle;
        // Searches the whole tree of children, so actions owned by nested objects are included.
        for (VeAction *action : m_Window->findChildren<VeAction *>()) {
            // Either signal is enough: a switch may be handled through its state change and a
            // plain command through its trigger.
            if (connected(action, triggered) || connected(action, toggled))
                continue;
            if (action->actionGroup() && connected(action->actionGroup(), groupTriggered))
                continue;
            // An action without text is reported by its object name, so that the list has no blank
            // entry.
            idle << (action->text().isEmpty() ? action->objectName() : action->text());
        }
        // The names are joined into the failure message; an empty list means success.
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
    }

    // Opening goes to the view without its selection flag: the selected group opens and
    // none of its members is selected.
    void groupOpenAndClose()
    {
        // A separate window, because this test draws, selects and triggers. It is destroyed at the
        // end of the function, also when a check returns early.
        auto window = makeWindow();
        // The deferred start takes the first document before the drawing is made.
        VeViewEdit *view = window->viewEdit();
        // Runs the event loop until the view has a page or the time limit is reached. This is what
        // lets the deferred start happen; a plain check would fail here.
        QTRY_VERIFY(view->page());
        // Fetched only after the wait, when it is known to be non-null.
        VePage *page = view->page();
        QList<VeItem *> members;
        // Two squares 20 wide, placed 90 apart, so they do not overlap.
        for (const QPointF &pos : {QPointF(10, 10), QPointF(100, 10)}) {
            auto *item = new VeItemRoundRect(QSizeF(20, 20), 0);
            page->scene()->addItem(item);
            item->setPos(pos);
            item->setLayer(-1);
            // The selection is what marks the items for grouping: they are not passed to
            // createGroup() below.
            item->setSelected(true);
            members << item;
        }
        page->createGroup(nullptr);
        // The new group is reached through one of its members. The check that follows also proves
        // that grouping took place before the pointer is used.
        VeItemGroup *group = members.first()->parentGroup();
        QVERIFY(group);
        // Leaves only the group selected. It also clears the selection from the loop, so a member
        // found selected later must have been selected by the opening itself.
        page->scene()->clearSelection();
        group->setSelected(true);
        // The selection was made on the scene: the view takes it, the window's refresh follows.
        view->updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
        // The window refreshes through the event loop, so pending events are run before its
        // commands are used.
        QCoreApplication::processEvents();

        // No nth is given, as this text belongs to a single action in the table. The command runs
        // inside trigger(), so its result can be checked on the next line.
        findAction(*window, QStringLiteral("Gruppe &öffnen"))->trigger();
        QCOMPARE(view->m_CurGroup, group);
        for (VeItem *member : members)
            QVERIFY(!member->isSelected());
        // The group lies directly on the page, with no outer group to return to, so closing it
        // leaves no group open.
        findAction(*window, QStringLiteral("Gruppe s&chließen"))->trigger();
        QVERIFY(!view->m_CurGroup);
    }
};

// A main() of its own instead of QTEST_MAIN, because the window is to run under VeApplication and
// not under a plain QApplication.
int main(int argc, char **argv)
{
    // Created first and so destroyed last: the test object, and any window it still holds, goes
    // before the application.
    VeApplication app(argc, argv);
    TestCatalogue test;
    // Returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogue.moc"
