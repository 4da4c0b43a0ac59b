<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>DocumentPropertiesDialog</name>
    <message>
        <location filename="../src/docprops/CustomProperty.cpp" line="+14"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja/Nein</source>
        <translation>Yes/No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Termin</source>
        <translation>Date time</translation>
    </message>
    <message>
        <location filename="../src/docprops/DocumentProperties.cpp" line="+13"/>
        <source>Bearbeiter</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigentümer</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstellt von</source>
        <translation>Created by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstellt am</source>
        <translation>Created on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abteilung</source>
        <translation>Department</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gegenstand</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zweck</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geprüft am</source>
        <translation>Checked on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geprüft von</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Url</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>PathInformationDialog</name>
    <message>
        <location filename="../forms/PathInformationDialog.ui" line="+14"/>
        <source>PathInformationDialog</source>
        <translation>Path Information</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/dialogs/PathInformationDialog.cpp" line="+32"/>
        <source>Pfadinformationen</source>
        <translation>Path Information</translation>
    </message>
    <message>
        <location filename="../src/core/VeColors.cpp" line="+29"/>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="../src/app/VeSettingsVariables.cpp" line="+55"/>
        <location filename="../src/core/VeColors.cpp" line="+1"/>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="../src/core/VeColors.cpp" line="+1"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkelgrau</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hellgrau</source>
        <translation>Light Grey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkelrot</source>
        <translation>Dark Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkelgrün</source>
        <translation>Dark Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkelblau</source>
        <translation>Dark Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braun</source>
        <translation>Brown</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Grau 90%</source>
        <translation>Grey 90%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 80%</source>
        <translation>Grey 80%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 70%</source>
        <translation>Grey 70%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 60%</source>
        <translation>Grey 60%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 50%</source>
        <translation>Grey 50%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 40%</source>
        <translation>Grey 40%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 30%</source>
        <translation>Grey 30%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 20%</source>
        <translation>Grey 20%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau 10%</source>
        <translation>Grey 10%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau  5%</source>
        <translation>Grey  5%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blaugrau</source>
        <translation>Blue Grey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 1</source>
        <translation>Red 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 2</source>
        <translation>Red 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 3</source>
        <translation>Red 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 4</source>
        <translation>Red 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 5</source>
        <translation>Red 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 6</source>
        <translation>Red 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 7</source>
        <translation>Red 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot 8</source>
        <translation>Red 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 1</source>
        <translation>Magenta 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 2</source>
        <translation>Magenta 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 3</source>
        <translation>Magenta 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 4</source>
        <translation>Magenta 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 5</source>
        <translation>Magenta 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 6</source>
        <translation>Magenta 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 7</source>
        <translation>Magenta 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta 8</source>
        <translation>Magenta 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 1</source>
        <translation>Blue 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 2</source>
        <translation>Blue 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 3</source>
        <translation>Blue 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 4</source>
        <translation>Blue 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 5</source>
        <translation>Blue 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 6</source>
        <translation>Blue 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 7</source>
        <translation>Blue 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau 8</source>
        <translation>Blue 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 1</source>
        <translation>Turquoise 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 2</source>
        <translation>Turquoise 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 3</source>
        <translation>Turquoise 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 4</source>
        <translation>Turquoise 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 5</source>
        <translation>Turquoise 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 6</source>
        <translation>Turquoise 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 7</source>
        <translation>Turquoise 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis 8</source>
        <translation>Turquoise 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 1</source>
        <translation>Green 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 2</source>
        <translation>Green 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 3</source>
        <translation>Green 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 4</source>
        <translation>Green 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 5</source>
        <translation>Green 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 6</source>
        <translation>Green 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 7</source>
        <translation>Green 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün 8</source>
        <translation>Green 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 1</source>
        <translation>Yellow 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 2</source>
        <translation>Yellow 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 3</source>
        <translation>Yellow 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 4</source>
        <translation>Yellow 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 5</source>
        <translation>Yellow 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 6</source>
        <translation>Yellow 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 7</source>
        <translation>Yellow 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb 8</source>
        <translation>Yellow 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braun 1</source>
        <translation>Brown 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braun 2</source>
        <translation>Brown 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braun 3</source>
        <translation>Brown 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Braun 4</source>
        <translation>Brown 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange 1</source>
        <translation>Orange 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange 2</source>
        <translation>Orange 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange 3</source>
        <translation>Orange 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange 4</source>
        <translation>Orange 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bordeaux</source>
        <translation>Burgundy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blassgelb</source>
        <translation>Pale Yellow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blassgrün</source>
        <translation>Pale Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rosa</source>
        <translation>Pink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkellila</source>
        <translation>Dark Purple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lachs</source>
        <translation>Salmon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hellblau</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seeblau</source>
        <translation>Sea Blue</translation>
    </message>
    <message>
        <location filename="../src/model/VeDocument.cpp" line="+51"/>
        <source>Seitenreihenfolge ändern</source>
        <translation>Change page order</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dokumenteneigenschaften ändern</source>
        <translation>Change document properties</translation>
    </message>
    <message>
        <location filename="../src/model/VeGuideLine.cpp" line="+158"/>
        <source>Hilfslinie erzeugen</source>
        <translation>Create guideline</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hilfsline löschen</source>
        <translation>Delete guideline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hilfsline verschieben</source>
        <translation>Move guideline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Eigenschaften von Hilfslinie</source>
        <translation>Guideline properties</translation>
    </message>
    <message>
        <location filename="../src/model/VeGuideLines.cpp" line="+64"/>
        <source>Hilfslinien unsichtbar</source>
        <translation>Hide guidelines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfslinien sichtbar</source>
        <translation>Show guidelines</translation>
    </message>
    <message>
        <location filename="../src/model/VeLayer.cpp" line="+28"/>
        <source>Ebene</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/model/VeLayers.cpp" line="+80"/>
        <source>Ebenenreihenfolge ändern</source>
        <translation>Change layer order</translation>
    </message>
    <message>
        <location filename="../src/model/VePage.cpp" line="+164"/>
        <source>Anzahl Ebenen</source>
        <translation>Number of layers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Gruppen</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Polylinien</source>
        <translation>Number of polylines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Rechtecke</source>
        <translation>Number of rectangles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Ellipsen</source>
        <translation>Number of ellipses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Texte</source>
        <translation>Number of texts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Bilder</source>
        <translation>Number of images</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Anzahl Elemente</source>
        <translation>Number of elements</translation>
    </message>
    <message>
        <location filename="../src/format/VeXmlStreamReader.cpp" line="+57"/>
        <source>Kein %1 Format!</source>
        <translation>Not in %1 format!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datei wurde mit einer neueren Version (%1) von %2 gespeichert!</source>
        <translation>The file was saved with a newer version (%1) of %2!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Kein %1 Version 2.0 Format!</source>
        <translation>Not in %1 version 2.0 format!</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Fehler in painter path!</source>
        <translation>Error in painter path!</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Index außerhalb des zulässigen Bereiches!</source>
        <translation>Index out of range!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehler beim Konvertieren in eine Ganzzahl!</source>
        <translation>Error converting to an integer!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fehler beim Konvertieren in eine Gleitkommazahl!</source>
        <translation>Error converting to a floating-point number!</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+8"/>
        <source>Fehler beim Konvertieren in einen Farbwert!</source>
        <translation>Error converting to a colour value!</translation>
    </message>
    <message>
        <location filename="../src/items/commands/BrushCommand.cpp" line="+12"/>
        <source>Füllattribute ändern</source>
        <translation>Change fill attributes</translation>
    </message>
    <message>
        <location filename="../src/items/commands/LayerCommand.cpp" line="+12"/>
        <source>Ebenenzuordnung ändern</source>
        <translation>Change layer assignment</translation>
    </message>
    <message>
        <location filename="../src/items/commands/OriginCommand.cpp" line="+6"/>
        <source>Ursprung verschieben</source>
        <translation>Move origin</translation>
    </message>
    <message>
        <location filename="../src/items/commands/PenCommand.cpp" line="+12"/>
        <source>Linienattribute ändern</source>
        <translation>Change line attributes</translation>
    </message>
    <message>
        <location filename="../src/items/commands/PosCommand.cpp" line="+12"/>
        <source>Position ändern</source>
        <translation>Change position</translation>
    </message>
    <message>
        <location filename="../src/items/commands/TransformCommand.cpp" line="+6"/>
        <source>Transformation ändern</source>
        <translation>Change transformation</translation>
    </message>
    <message>
        <location filename="../src/items/commands/VeItemCreateCommand.cpp" line="+32"/>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 erzeugen</source>
        <translation>Create %1</translation>
    </message>
    <message>
        <location filename="../src/items/commands/VeItemPropertiesCommand.cpp" line="+12"/>
        <source>Eigenschaften von Element ändern</source>
        <translation>Change item properties</translation>
    </message>
    <message>
        <location filename="../src/items/commands/ZOrderCommand.cpp" line="+13"/>
        <source>Zeichenreihenfolge ändern</source>
        <translation>Change drawing order</translation>
    </message>
    <message>
        <location filename="../src/items/commands/RadiusCommand.cpp" line="+22"/>
        <source>Eckenradius ändern</source>
        <translation>Change corner radius</translation>
    </message>
    <message>
        <location filename="../src/items/commands/RectNodeCommand.cpp" line="+14"/>
        <source>Knoten verschieben</source>
        <translation>Move nodes</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemRoundRect.cpp" line="+81"/>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../src/model/VePagePersistence.cpp" line="+68"/>
        <source>Die Gruppen sind zu tief verschachtelt!</source>
        <translation>The groups are nested too deeply!</translation>
    </message>
    <message>
        <location filename="../src/model/VeDocumentFile.cpp" line="+30"/>
        <source>&lt;p&gt;Beim Laden der Datei&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;ist ein Fehler aufgetreten:&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;An error occurred while loading the file&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;Beim Speichern der Datei&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;ist ein Fehler aufgetreten.&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Für mehr Informationen siehe Details.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;An error occurred while saving the file&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br/&gt;&lt;br/&gt;&lt;b&gt;See the details for more information.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dateien im Format %1 können von dieser Version noch nicht gelesen werden</source>
        <translation>Files in the %1 format cannot be read by this version yet</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Datei nicht gefunden.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+34"/>
        <source>Ungültige Datei</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Entpacken fehlgeschlagen.</source>
        <translation>Unpacking failed.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1
Zeile %2, Spalte %3</source>
        <translation>%1
Line %2, column %3</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Komprimierung fehlgeschlagen.</source>
        <translation>Compression failed.</translation>
    </message>
</context>
<context>
    <name>TaUpdateDialog</name>
    <message>
        <location filename="../forms/TaUpdateDialog.ui" line="+32"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+359"/>
        <source>Installierte Version:</source>
        <translation>Installed version:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Verfügbare Version:</source>
        <translation>Available version:</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+164"/>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Changelog</source>
        <translation>Changelog</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/widgets/TaUpdateDialog.cpp" line="+226"/>
        <location line="+258"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/widgets/TaUpdateDialog.cpp" line="-378"/>
        <source>Klicken Sie &apos;Herunterladen&apos;, um die neue Version herunterzuladen. </source>
        <translation>Click &apos;Download&apos; to download the new version. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;%1Um %2 für andere Systeme/Architekturen herunterzuladen besuchen Sie bitte &lt;/span&gt;&lt;a href=&quot;%3&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; text-decoration: underline; color:#00468e;&quot;&gt;%3&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;%1To download %2 for other systems or architectures, please visit &lt;/span&gt;&lt;a href=&quot;%3&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; text-decoration: underline; color:#00468e;&quot;&gt;%3&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Klicken Sie &apos;Prüfen&apos;, um die Suche nach Aktualisierungen für %1 zu starten.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Click &apos;Check&apos; to start searching for updates for %1.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Software-Updates</source>
        <translation>Software Updates</translation>
    </message>
    <message>
        <location line="+22"/>
        <source> Herunterladen </source>
        <translation> Download </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+98"/>
        <location line="+28"/>
        <location line="+8"/>
        <location line="+105"/>
        <location line="+223"/>
        <location line="+36"/>
        <location line="+132"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="-556"/>
        <source>Suche nach Updates für %1...</source>
        <translation>Searching for updates for %1...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keine sichere Adresse (https): %1</source>
        <translation>Not a secure address (https): %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (%1).</source>
        <translation>An error occurred while searching for updates (%1).</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Eine neue Version von %1 ist verfügbar.</source>
        <translation>A new version of %1 is available.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ihre Version von %1 ist auf dem aktuellsten Stand.</source>
        <translation>Your version of %1 is up to date.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warte auf Aktualiserungssuche...</source>
        <translation>Waiting for the update check...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beim Speichern der Datei %1 ist ein Fehler aufgetreten: %2.</source>
        <translation>An error occurred while saving the file %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Speichern in...</source>
        <translation>Save to...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datei ersetzen?</source>
        <translation>Replace file?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In dem ausgewählten Verzeichnis existiert bereits eine Datei namens &lt;b&gt;&apos;%1&apos;&lt;/b&gt;. Soll diese überschrieben werden?</source>
        <translation>A file named &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists in the selected folder. Do you want to overwrite it?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Herunterladen von &lt;b&gt;%1&lt;/b&gt;...</source>
        <translation>Downloading &lt;b&gt;%1&lt;/b&gt;...</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Download fehlgeschlagen (%1)!</source>
        <translation>Download failed (%1)!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prüfsumme konnte nicht ermittelt werden.</source>
        <translation>The checksum could not be determined.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verifiziere Prüfsumme...</source>
        <translation>Verifying checksum...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Download erfolgreich abgeschlossen.</source>
        <translation>Download completed successfully.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prüfsumme nicht korrekt. Bitte laden Sie das Update erneut herunter. Sollte das Problem erneut auftreten laden Sie die neue Version bitte von unserer Website herunter.</source>
        <translation>Incorrect checksum. Please download the update again. If the problem occurs again, please download the new version from our website.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Abbruch durch Benutzer.</source>
        <translation>Cancelled by the user.</translation>
    </message>
</context>
<context>
    <name>VeGuideLine</name>
    <message>
        <location filename="../src/model/VeGuideLine.cpp" line="-107"/>
        <source>Hilfslinie</source>
        <translation>Guideline</translation>
    </message>
</context>
<context>
    <name>VeLayer</name>
    <message>
        <location filename="../src/model/VeLayer.cpp" line="+106"/>
        <source>Ebene anfügen</source>
        <translation>Append layer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ebene einfügen</source>
        <translation>Insert layer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 unsichtbar </source>
        <translation>Hide %1 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 sichtbar</source>
        <translation>Show %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 entriegeln</source>
        <translation>Unlock %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 verriegeln</source>
        <translation>Lock %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 nicht druckbar</source>
        <translation>Make %1 non-printable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 druckbar</source>
        <translation>Make %1 printable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigenschaften von %1</source>
        <translation>Properties of %1</translation>
    </message>
</context>
<context>
    <name>VePage</name>
    <message>
        <location filename="../src/model/VeHeaderFooterProps.cpp" line="+98"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../src/model/VePage.cpp" line="-110"/>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>VeViewEdit</name>
    <message>
        <location filename="../src/views/VeViewEditItems.cpp" line="+34"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Elemente löschen</source>
        <translation>Delete items</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Auswahl auf andere Ebene verschieben</source>
        <translation>Move selection to another layer</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditPage.cpp" line="+169"/>
        <source>Ebene löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 ist gesperrt!</source>
        <translation>%1 is locked!</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditReadouts.cpp" line="+35"/>
        <location line="+2"/>
        <source>%1 Elemente</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in unterschiedlichen Ebenen</source>
        <translation> on different layers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> in </source>
        <translation> on </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> in Ebene %1</source>
        <translation> on layer %1</translation>
    </message>
</context>
</TS>
