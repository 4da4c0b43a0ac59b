<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>BitmapExporter</name>
    <message>
        <location filename="../src/export/BitmapExporter.cpp" line="+73"/>
        <source>Das Bild %1 wäre mit %2 × %3 Pixeln zu groß. Bitte eine kleinere Auflösung wählen!</source>
        <translation>The image %1 would be too large at %2 × %3 pixels. Please choose a lower resolution!</translation>
    </message>
</context>
<context>
    <name>CustomPropertiesTable</name>
    <message>
        <location filename="../src/docprops/CustomPropertiesTable.cpp" line="+28"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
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
    <message>
        <location filename="../forms/DocumentPropertiesDialog.ui" line="+20"/>
        <source>Eigenschaften von Dokument</source>
        <translation>Document Properties</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Ort:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Erstellungsdatum:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Änderungsdatum:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vorlage:</source>
        <translation>Template:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gespeichert mit Version:</source>
        <translation>Saved with version:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Zeichnungsnummer</source>
        <translation>Drawing number</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Schlüsselwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Initialen</source>
        <translation>Initials</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Benutzerdefiniert</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Eigenschaft anfügen</source>
        <translation>Append property</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Eigenschaft einfügen</source>
        <translation>Insert property</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Markierte Eigenschaft löschen</source>
        <translation>Delete selected property</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Markierte Eigenschaft eine Position nach oben schieben</source>
        <translation>Move selected property up one position</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Markierte Eigenschaft eine Position nach unten schieben</source>
        <translation>Move selected property down one position</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Name und Werttyp von Eigenschaften definieren</source>
        <translation>Define the names and value types of properties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Eigenschaften definieren...</source>
        <translation>Define properties...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../src/docprops/DocumentPropertiesDialog.cpp" line="+62"/>
        <source> Bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Maximal %1 benutzerdefinierte Eigenschaften!</source>
        <translation>At most %1 custom properties!</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Erste Nummer</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Jede Seite in eigenem Nummernbereich zählen (Seite 2 ab 201)</source>
        <translation>Count each page in a range of its own (page 2 from 201)</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
</context>
<context>
    <name>EditNamesDialog</name>
    <message>
        <location filename="../forms/EditNamesDialog.ui" line="+20"/>
        <source>Eigenschaften definieren</source>
        <translation>Define Properties</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Werttyp</source>
        <translation>Value type</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zurücksetzen auf Standardeigenschaften</source>
        <translation>Reset to the default properties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Aktuelle Eigenschaft löschen</source>
        <translation>Delete current property</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Eigenschaft hinzufügen</source>
        <translation>Add property</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/docprops/EditNamesDialog.cpp" line="+46"/>
        <source>Auf Standardnamen zurücksetzen?</source>
        <translation>Reset to the default names?</translation>
    </message>
</context>
<context>
    <name>FileUtility</name>
    <message>
        <location filename="../src/core/FileUtility.cpp" line="+78"/>
        <source>Das Verzeichnis &lt;b&gt;%1&lt;/b&gt; gibt es nicht.</source>
        <translation>The folder &lt;b&gt;%1&lt;/b&gt; does not exist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unter diesem Namen gibt es bereits ein Verzeichnis.</source>
        <translation>A folder of this name is already there.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In diesem Verzeichnis dürfen Sie keine Dateien anlegen.</source>
        <translation>You may not create files in this folder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das System meldet: %1</source>
        <translation>The system reports: %1</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is write-protected</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Datei oder Verzeichnis nicht gefunden</source>
        <translation>File or folder not found</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es bereits ein Verzeichnis</source>
        <translation>A folder of this name is already there</translation>
    </message>
    <message>
        <source>Der Name ist zu lang</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Die Datei wird von einem anderen Programm benutzt</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>Input or output error of the disk</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
</context>
<context>
    <name>KdsStreamReader</name>
    <message>
        <location filename="../src/exchange/kds/KdsStreamReader.cpp" line="+50"/>
        <source>Invalid KDS - File</source>
        <translation>Invalid KDS - File</translation>
    </message>
</context>
<context>
    <name>NameTypeTable</name>
    <message>
        <location filename="../src/docprops/NameTypeTable.cpp" line="+33"/>
        <source>Maximal %1 Namen!</source>
        <translation>At most %1 names!</translation>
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
    <name>QFileDialog</name>
    <message>
        <location filename="../src/files/VeFileDialog.cpp" line="+105"/>
        <source>Vorschau anzeigen/verbergen</source>
        <translation>Show/hide preview</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Dokumente</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VE - Bibliotheken</source>
        <translation>VE - Libraries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VE - Vorlagen</source>
        <translation>VE - Templates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VE - Demos</source>
        <translation>VE - Demos</translation>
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
        <location filename="../src/model/VeGuideLines.cpp" line="+66"/>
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
        <location filename="../src/model/VeLayers.cpp" line="+88"/>
        <source>Ebenenreihenfolge ändern</source>
        <translation>Change layer order</translation>
    </message>
    <message>
        <location filename="../src/model/VePage.cpp" line="+171"/>
        <source>Anzahl Ebenen</source>
        <translation>Number of layers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzahl Gruppen</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Polylinien</source>
        <translation>Number of polylines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzahl Rechtecke</source>
        <translation>Number of rectangles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Ellipsen</source>
        <translation>Number of ellipses</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anzahl Texte</source>
        <translation>Number of texts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Bilder</source>
        <translation>Number of images</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzahl Elemente</source>
        <translation>Number of elements</translation>
    </message>
    <message>
        <location filename="../src/format/VeXmlStreamReader.cpp" line="+69"/>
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
        <location line="+233"/>
        <source>Fehler in painter path!</source>
        <translation>Error in painter path!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Die Bilder sind zusammen größer als %1 Pixel.</source>
        <translation>The pictures together exceed %1 pixels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ungültiges Bild: %1</source>
        <translation>Invalid picture: %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Index außerhalb des zulässigen Bereiches!</source>
        <translation>Index out of range!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehler beim Konvertieren in eine Ganzzahl!</source>
        <translation>Error converting to an integer!</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Fehler beim Konvertieren in eine Gleitkommazahl!</source>
        <translation>Error converting to a floating-point number!</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location filename="../src/items/commands/VeItemCreateCommand.cpp" line="+20"/>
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
        <location filename="../src/items/commands/PathCommand.cpp" line="+12"/>
        <location filename="../src/items/commands/PolygonNodeCommand.cpp" line="+24"/>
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
        <location filename="../src/items/commands/AngleCommand.cpp" line="+19"/>
        <source>Winkel ändern</source>
        <translation>Change Angle</translation>
    </message>
    <message>
        <location filename="../src/items/commands/PolygonCreateCommand.cpp" line="+13"/>
        <source>%1 zeichnen</source>
        <translation>Draw %1</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemEllipse.cpp" line="+241"/>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemPolygon.cpp" line="+127"/>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polylinie</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <location filename="../src/items/commands/FontCommand.cpp" line="+16"/>
        <source>Schriftattribute</source>
        <translation>Font attributes</translation>
    </message>
    <message>
        <location filename="../src/items/commands/TextChangeCommand.cpp" line="+16"/>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemPixmap.cpp" line="+87"/>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemText.cpp" line="+150"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/export/AbstractDocumentExporter.cpp" line="+27"/>
        <source>Datei %1 konnte nicht gespeichert werden!</source>
        <translation>File %1 could not be saved!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;konnte nicht geschrieben werden.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;could not be written.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/export/PdfExporter.cpp" line="+23"/>
        <source>&lt;p&gt;Datei&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;konnte nicht erzeugt werden!</source>
        <translation>&lt;p&gt;File&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;could not be created!</translation>
    </message>
    <message>
        <location filename="../src/model/VeDocumentFile.cpp" line="+32"/>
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
        <location line="+150"/>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Datei nicht gefunden.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <location line="+91"/>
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
        <location line="+33"/>
        <source>Komprimierung fehlgeschlagen.</source>
        <translation>Compression failed.</translation>
    </message>
    <message>
        <location filename="../src/model/VePagePersistence.cpp" line="+68"/>
        <source>Die Gruppen sind zu tief verschachtelt!</source>
        <translation>The groups are nested too deeply!</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindow.cpp" line="+57"/>
        <source>Initialisiere Schriften...</source>
        <translation>Initializing fonts...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © Tarvo Brek, www.%1</source>
        <translation>Copyright © Tarvo Brek, www.%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initialisiere Benutzeroberfläche...</source>
        <translation>Initializing user interface...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeProgram.cpp" line="+35"/>
        <source>&lt;p&gt;&lt;b&gt;Entschuldigung, das hätte nicht passieren dürfen!&lt;/b&gt;&lt;/p&gt;&lt;/br&gt;&lt;/br&gt;&lt;p&gt;%1 hat ein Problem festgestellt und muss beendet werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sorry, this should not have happened!&lt;/b&gt;&lt;/p&gt;&lt;/br&gt;&lt;/br&gt;&lt;p&gt;%1 has encountered a problem and must be closed.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;/p&gt;Das aktuelle Dokument wird beim nächsten Start von %1 wiederhergestellt.&lt;/p&gt;</source>
        <translation>&lt;/p&gt;The current document will be restored the next time %1 starts.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/items/commands/MakeGroupCommand.cpp" line="+20"/>
        <source>Gruppe auflösen</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppe erzeugen</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/items/VeItemGroup.cpp" line="+293"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../src/exchange/dxf/VeDxfStreamReader.cpp" line="+455"/>
        <source>Fehler beim Lesen der Datei %1!</source>
        <translation>Error reading the file %1!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datei %1 konnte nicht geöffnet werden!</source>
        <translation>File %1 could not be opened!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei %1 ist eine binäre DXF-Datei; gelesen werden nur DXF-Dateien im Textformat.</source>
        <translation>The file %1 is a binary DXF file; only DXF files in text format are read.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Datei %1 ist beschädigt oder unvollständig; eingelesen wurde, was lesbar war.</source>
        <translation>The file %1 is damaged or incomplete; what could be read was imported.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei %1 fügt zu viele Blöcke ineinander ein; nicht alle Blockeinfügungen wurden gezeichnet.</source>
        <translation>The file %1 inserts too many blocks into each other; not all block insertions were drawn.</translation>
    </message>
    <message>
        <source>Texte der Datei %1, die länger als %2 Zeichen waren, wurden dort abgeschnitten.</source>
        <translation>Texts of the file %1 longer than %2 characters were cut there.</translation>
    </message>
    <message>
        <location filename="../src/format/VeEncryptProperties.cpp" line="+169"/>
        <source>Der Kennwortschutz der Zeichnung ist beschädigt.</source>
        <translation>The password protection of the drawing is damaged.</translation>
    </message>
    <message>
        <location filename="../src/items/commands/LinkCommand.cpp"/>
        <source>Verbindungen ändern</source>
        <translation>Change connections</translation>
    </message>
    <message>
        <location filename="../src/model/VePagePersistence.cpp"/>
        <source>Ungültige Verbindungen von Leitungen mit Anschlüssen wurden entfernt: %1. Die Leitungen bleiben, wo sie sind.</source>
        <translation>Invalid connections of lines to connection points were removed: %1. The lines stay where they are.</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler beim Schreiben</source>
        <translation>Unexpected error while writing</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Texte, die länger als %1 Zeichen waren, wurden dort abgeschnitten: %2.</source>
        <translation>Texts longer than %1 characters were cut there: %2.</translation>
    </message>
    <message>
        <source>Das Öffnen wurde abgebrochen.</source>
        <translation>Opening was cancelled.</translation>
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
        <location filename="../src/widgets/TaUpdateDialog.cpp" line="+269"/>
        <location line="+305"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/widgets/TaUpdateDialog.cpp" line="-442"/>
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
        <location line="+29"/>
        <source> Herunterladen </source>
        <translation> Download </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+149"/>
        <location line="+34"/>
        <location line="+8"/>
        <location line="+105"/>
        <location line="+237"/>
        <location line="+36"/>
        <location line="+134"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="-722"/>
        <source>Zeitüberschreitung: der Server sendet keine Daten</source>
        <translation>Timed out: the server sends no data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeitüberschreitung: der Server antwortet nicht rechtzeitig</source>
        <translation>Timed out: the server does not answer in time</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Suche nach Updates für %1...</source>
        <translation>Searching for updates for %1...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keine sichere Adresse (https): %1</source>
        <translation>Not a secure address (https): %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Bei der Suche nach Aktualisierungen ist ein Fehler aufgetreten (%1).</source>
        <translation>An error occurred while searching for updates (%1).</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+37"/>
        <source>Die Antwort des Servers ist zu groß</source>
        <translation>The server&apos;s answer is too large</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Weiterleitung nach %1 nicht gefolgt</source>
        <translation>Redirection to %1 not followed</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>leere Antwort des Servers</source>
        <translation>empty answer from the server</translation>
    </message>
    <message>
        <location line="+113"/>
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
        <location line="+134"/>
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
        <location line="+54"/>
        <source>Abbruch durch Benutzer.</source>
        <translation>Cancelled by the user.</translation>
    </message>
</context>
<context>
    <name>VeAntialiasingComboBox</name>
    <message>
        <location filename="../src/controls/VeAntialiasingComboBox.cpp" line="+4"/>
        <location line="+6"/>
        <source>Kantenglättung automatisch</source>
        <translation>Automatic antialiasing</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Kantenglättung einschalten</source>
        <translation>Antialiasing on</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kantenglättung ausschalten</source>
        <translation>Antialiasing off</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Linie immer mit Kantenglättung zeichnen</source>
        <translation>Always draw the line antialiased</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Senkrechte und waagerechte Linien ohne Kantenglättung zeichnen, schräge Linien und Kurven mit Kantenglättung zeichnen</source>
        <translation>Draw vertical and horizontal lines without antialiasing, oblique lines and curves with antialiasing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linie immer ohne Kantenglättung zeichnen</source>
        <translation>Never draw the line antialiased</translation>
    </message>
</context>
<context>
    <name>VeBkImageDialog</name>
    <message>
        <location filename="../forms/VeBkImageDialog.ui" line="+6"/>
        <source>Mirvoscan Hintergrundbild</source>
        <translation>Mirvoscan Background Image</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mirvoscan Hintergrundbild anzeigen</source>
        <translation>Show Mirvoscan background image</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>VeBrushStyleComboBox</name>
    <message>
        <location filename="../src/controls/VeBrushStyleComboBox.cpp" line="+4"/>
        <location line="+7"/>
        <source>Farbverlauf</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+37"/>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schraffur</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
</context>
<context>
    <name>VeBrushTextureComboBox</name>
    <message>
        <location filename="../src/controls/VeBrushTextureComboBox.cpp" line="+4"/>
        <source>Rosa Seidenpapier XX</source>
        <translation>Pink tissue paper XX</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Weißer Marmor</source>
        <translation>White marble</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grüner Marmor</source>
        <translation>Green marble</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brauner Marmor</source>
        <translation>Brown marble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walnuss</source>
        <translation>Black walnut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nussbaum</source>
        <translation>Walnut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eiche</source>
        <translation>Oak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kork</source>
        <translation>Cork</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gewebe</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leinen</source>
        <translation>Linen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blaue Baumwolle</source>
        <translation>Blue cotton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Seidenpapier</source>
        <translation>Tissue paper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rosa Seidenpapier</source>
        <translation>Pink tissue paper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recyclingpapier</source>
        <translation>Recycled paper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeitungspapier</source>
        <translation>Newsprint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Briefpapier</source>
        <translation>Stationery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papiertüte</source>
        <translation>Paper bag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pergament</source>
        <translation>Parchment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Papyrus</source>
        <translation>Papyrus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glas 1</source>
        <translation>Glass 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Glas 2</source>
        <translation>Glass 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Glas 3</source>
        <translation>Glass 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Granit</source>
        <translation>Granite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mauerwerk</source>
        <translation>Brickwork</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natursteinmauer</source>
        <translation>Stone wall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wassertropfen</source>
        <translation>Water drops</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gras</source>
        <translation>Grass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotes Plastik</source>
        <translation>Red plastic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lila Netz</source>
        <translation>Purple mesh</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blumenstrauß</source>
        <translation>Bouquet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fischfossil</source>
        <translation>Fish fossil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wellblech</source>
        <translation>Corrugated iron</translation>
    </message>
</context>
<context>
    <name>VeCharDialog</name>
    <message>
        <location filename="../src/dialogs/VeCharDialog.cpp" line="+13"/>
        <source>Nur Zeichen aus aktueller Schrift darstellen</source>
        <translation>Show only characters of the current font</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zeichentabelle</source>
        <translation>Character map</translation>
    </message>
</context>
<context>
    <name>VeCharWidget</name>
    <message>
        <location filename="../src/controls/VeCharWidget.cpp" line="+138"/>
        <source>&lt;p&gt;Zeichen: &lt;span style=&quot;font-size: 24pt; font-family: %1&quot;&gt;</source>
        <translation>&lt;p&gt;Character: &lt;span style=&quot;font-size: 24pt; font-family: %1&quot;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>VeColorComboBox</name>
    <message>
        <location filename="../src/controls/VeColorComboBox.cpp" line="+37"/>
        <source>Dunkelgrün XXX</source>
        <translation>Dark green XXX</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Bearbeiten...</source>
        <translation> Edit...</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Farbe %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Benutzerdefinierte Farben bearbeiten</source>
        <translation>Edit custom colours</translation>
    </message>
</context>
<context>
    <name>VeDecryptDialog</name>
    <message>
        <location filename="../forms/VeDecryptDialog.ui" line="+6"/>
        <source>Entschlüsseln</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VeDecryptDialog.cpp" line="+28"/>
        <source>Das Passwort ist falsch!</source>
        <translation>The password is wrong!</translation>
    </message>
</context>
<context>
    <name>VeEncryptDialog</name>
    <message>
        <location filename="../forms/VeEncryptDialog.ui" line="+6"/>
        <source>Datei verschlüsseln</source>
        <translation>Encrypt File</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Mit Passwort geschützte Dateien werden komprimiert und verschlüsselt gespeichert.</source>
        <translation>Password-protected files are saved compressed and encrypted.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Passwort bestätigen</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(minimal 4, maximal 32 Zeichen)</source>
        <translation>(at least 4, at most 32 characters)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Folgende Aktionen können bei verschlüsselten Dateien nur nach Eingabe des Passwortes durchgeführt werden:</source>
        <translation>For encrypted files, the following actions can only be carried out after entering the password:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anzeigen</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ausdrucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Übernehmen und verschlüsseln</source>
        <translation>Apply and encrypt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verschlüsseln</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VeEncryptDialog.cpp" line="+22"/>
        <source>Übernehmen ohne zu verschlüsseln</source>
        <translation>Apply without encrypting</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(unverändert)</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Passwort und bestätigtes Passwort stimmen nicht überein!</source>
        <translation>Password and confirmed password do not match!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Das Passwort muss mindestens 4 Zeichen lang sein!</source>
        <translation>The password must be at least 4 characters long!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Passwort darf maximal 32 Zeichen lang sein!</source>
        <translation>The password may be at most 32 characters long!</translation>
    </message>
</context>
<context>
    <name>VeExportDialog</name>
    <message>
        <location filename="../forms/VeExportDialog.ui" line="+6"/>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Automatischer Schwarz/Weiß - Umschlag</source>
        <translation>Automatic black/white swap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(schwarze Linien werden bei schwarzem Hintergrund weiß gezeichnet, weiß gefüllte Flächen werden nicht gezeichnet)</source>
        <translation>(black lines are drawn white on a black background, white filled areas are not drawn)</translation>
    </message>
    <message>
        <source>(Linien, Flächen und Texte bleiben Vektoren und sind in jeder Vergrößerung scharf; die Auflösung bestimmt das Raster, auf dem Haarlinien, Muster und Bilder liegen)</source>
        <translation>(lines, areas and texts stay vectors, sharp at any magnification; the resolution sets the grid on which hairlines, patterns and pictures lie)</translation>
    </message>
    <message>
        <location filename="../src/export/VeExportDialog.cpp" line="+260"/>
        <source>Export Verzeichnis auswählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ungültiges Verzeichnis!</source>
        <translation>Invalid folder!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ungültiger Dateiname!</source>
        <translation>Invalid file name!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;existiert bereits. Überschreiben?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;already exists. Overwrite it?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>VeFindDialog</name>
    <message>
        <location filename="../forms/VeFindDialog.ui" line="+1"/>
        <source>Suchen und ersetzen</source>
        <translation>Find and replace</translation>
    </message>
    <message>
        <source>Suchen &amp;nach:</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>Ersetzen &amp;durch:</source>
        <translation>Replace &amp;with:</translation>
    </message>
    <message>
        <source>Nur ganze &amp;Wörter</source>
        <translation>Whole w&amp;ords only</translation>
    </message>
    <message>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>W&amp;eiter</source>
        <translation>N&amp;ext</translation>
    </message>
    <message>
        <source>E&amp;rsetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Alle ersetzen</source>
        <translation>Replace &amp;all</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>VeFontComboBox</name>
    <message>
        <location filename="../src/controls/VeFontComboBoxDelegate.cpp" line="+38"/>
        <source>VE-LIN Schriften</source>
        <translation>VE-LIN fonts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Schriften</source>
        <translation>System fonts</translation>
    </message>
</context>
<context>
    <name>VeGeometryComboBox</name>
    <message>
        <location filename="../src/controls/VeGeometryComboBox.cpp" line="+4"/>
        <location line="+3"/>
        <source>Position und Größe</source>
        <translation>Position and size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bezugspunkt</source>
        <translation>Reference point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knoten</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>VeGridDialog</name>
    <message>
        <location filename="../forms/VeGridDialog.ui" line="+6"/>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gitterursprung</source>
        <translation>Grid origin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+24"/>
        <location line="+33"/>
        <location line="+24"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+63"/>
        <source>Basisgitter</source>
        <translation>Base grid</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Vertikal:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dokumentengitter</source>
        <translation>Document grid</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>½ Basisgitter</source>
        <translation>½ base grid</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>¼ Basisgitter</source>
        <translation>¼ base grid</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Punkte</source>
        <translation>Dots</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kreuze</source>
        <translation>Crosses</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Das Gitter muss bei mehrseitigen Dokumenten für jede Seite konfiguriert werden.</source>
        <translation>In documents with several pages the grid must be set up for each page.</translation>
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
    <name>VeGuideLineDialog</name>
    <message>
        <location filename="../forms/VeGuideLineDialog.ui" line="+6"/>
        <source>Hilfslinie</source>
        <translation>Guideline</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X-Position:</source>
        <translation>X position:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Y-Position:</source>
        <translation>Y position:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Winkel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Position fixieren</source>
        <translation>Fix position</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>VeItemList</name>
    <message>
        <location filename="../src/items/VeItemList.cpp" line="+1"/>
        <source>Apparate</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Armaturen</source>
        <translation>Valves</translation>
    </message>
    <message>
        <source>Messstellen</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Rohrleitungen</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Leitungsnummer</source>
        <translation>Line number</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>VeItemListModel</name>
    <message>
        <location filename="../src/dialogs/VeItemListModel.cpp" line="+1"/>
        <source>Kennzeichen mehrfach vergeben</source>
        <translation>Tag used more than once</translation>
    </message>
</context>
<context>
    <name>VeItemPixmap</name>
    <message>
        <location filename="../src/items/VeItemPixmap.cpp" line="+129"/>
        <source>Bild Dateien</source>
        <translation>Image files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild öffnen</source>
        <translation>Open image</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ungültiges Bild Format!
&apos;%1&apos;</source>
        <translation>Invalid image format!
&apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>VeItemPropertiesDialog</name>
    <message>
        <location filename="../forms/VeItemPropertiesDialog.ui" line="+6"/>
        <source>Eigenschaften von Element</source>
        <translation>Item Properties</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Bibliothek</source>
        <translation>Library</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Element ist ein Bibliothekselement</source>
        <translation>Item is a library item</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aus diesem Element Icon für Seitenauswahl erzeugen</source>
        <translation>Make the page selector icon from this item</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Elementbeschreibung als Hinweis anzeigen</source>
        <translation>Show item description as a tool tip</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Elementbeschreibung in Bibliothek anzeigen</source>
        <translation>Show item description in the library</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Das Attribut in Zeile %1 hat keinen Namen.</source>
        <translation>The attribute in row %1 has no name.</translation>
    </message>
    <message>
        <source>Das Attribut in Zeile %1 ist länger als %2 Zeichen.</source>
        <translation>The attribute in row %1 is longer than %2 characters.</translation>
    </message>
</context>
<context>
    <name>VeItemText</name>
    <message>
        <location filename="../src/items/VeItemText.cpp" line="+1049"/>
        <location line="+5"/>
        <source>Text editieren</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Der Text ist länger als %1 Zeichen; eingefügt wurden nur die ersten %1.</source>
        <translation>The text is longer than %1 characters; only the first %1 were pasted.</translation>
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
    <name>VeLayerMoveSelectionDialog</name>
    <message>
        <location filename="../forms/VeLayerMoveSelectionDialog.ui" line="+6"/>
        <source>Auswahl auf andere Ebene verschieben</source>
        <translation>Move selection to another layer</translation>
    </message>
</context>
<context>
    <name>VeLayerPropertiesDialog</name>
    <message>
        <location filename="../forms/VeLayerPropertiesDialog.ui" line="+6"/>
        <source>Eigenschaften von Ebene</source>
        <translation>Layer Properties</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Attribute</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unsichtbar wenn nicht aktiv</source>
        <translation>Invisible when not active</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sperren wenn nicht aktiv</source>
        <translation>Lock when not active</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Grau zeichnen wenn gesperrt</source>
        <translation>Draw grey when locked</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VeLayerPropertiesDialog.cpp" line="+32"/>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unsichtbar</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gesperrt</source>
        <translation>Locked</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bedienbar</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Druckbar</source>
        <translation>Printable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nicht druckbar</source>
        <translation>Not printable</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximal %1 Ebenen!</source>
        <translation>At most %1 layers!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Eine Ebene mit dem Namen &apos;%1&apos; existiert bereits!</source>
        <translation>A layer named &apos;%1&apos; already exists!</translation>
    </message>
</context>
<context>
    <name>VeLayersOrderDialog</name>
    <message>
        <location filename="../forms/VeLayersOrderDialog.ui" line="+6"/>
        <source>Ebenenreihenfolge ändern</source>
        <translation>Change layer order</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ebene eine Position nach vorne</source>
        <translation>Move layer one position forward</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ebene eine Position nach hinten</source>
        <translation>Move layer one position back</translation>
    </message>
</context>
<context>
    <name>VeLibrary</name>
    <message>
        <location filename="../src/edit/VeLibrary.cpp" line="+43"/>
        <source>Bibliothek</source>
        <translation>Library</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Alle Bibliotheksobjekte der ausgewählten Seite darstellen</source>
        <translation>Show all library objects of the selected page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bibliotheksobjekte im Maßstab 1:1 darstellen</source>
        <translation>Show library objects at a scale of 1:1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+193"/>
        <source>Bibliothek öffnen</source>
        <translation>Open library</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Seite in Bibliothek auswählen</source>
        <translation>Select page in library</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Bibliothek: %1</source>
        <translation>Library: %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Bibliothek &apos;%1&apos; laden</source>
        <translation>Load library &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Mehr Bibliotheken...</source>
        <translation>&amp;More libraries...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach Bibliotheken suchen</source>
        <translation>Search for libraries</translation>
    </message>
</context>
<context>
    <name>VeLibrarySearch</name>
    <message>
        <location filename="../src/edit/VeLibrarySearch.cpp" line="+19"/>
        <source>Symbol suchen</source>
        <translation>Search symbols</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole aller Seiten nach ihrem Namen suchen</source>
        <translation>Search the symbols of every page by name</translation>
    </message>
</context>
<context>
    <name>VeListsDialog</name>
    <message>
        <location filename="../forms/VeListsDialog.ui" line="+1"/>
        <source>Listen</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Doppelklick zeigt das Element in der Zeichnung.</source>
        <translation>A double click shows the item in the drawing.</translation>
    </message>
    <message>
        <source>Als &amp;CSV exportieren...</source>
        <translation>Export as &amp;CSV...</translation>
    </message>
    <message>
        <source>Als &amp;HTML exportieren...</source>
        <translation>Export as &amp;HTML...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>HTML-Datei (*.html *.htm)</source>
        <translation>HTML file (*.html *.htm)</translation>
    </message>
    <message>
        <source>Liste exportieren</source>
        <translation>Export list</translation>
    </message>
</context>
<context>
    <name>VeMainWindow</name>
    <message>
        <location filename="../src/mainwindow/VeMainWindowSetup.cpp" line="+27"/>
        <source>Lade Datei (%1)...</source>
        <translation>Loading file (%1)...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lade Bibliothek (%1)...</source>
        <translation>Loading library (%1)...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowBackup.cpp" line="+57"/>
        <source>Backup wird gespeichert...</source>
        <translation>Saving backup...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backup wurde gespeichert</source>
        <translation>Backup saved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup konnte nicht gespeichert werden!</source>
        <translation>Backup could not be saved!</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Wiederherstellungskopie der Zeichnung kann nicht unter&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;gespeichert werden. Nach einem Absturz wäre die Arbeit seit dem letzten Speichern verloren.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The recovery copy of the drawing cannot be saved as&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;After a crash, the work since the last save would be lost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Das Öffnen wurde abgebrochen.</source>
        <translation>Opening was cancelled.</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>&lt;p&gt;Im Ordner der Wiederherstellungskopien&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;liegen Dateien, die sich nicht lesen lassen (keine gewöhnlichen Dateien oder ohne Leserecht). Sie können nicht wiederhergestellt werden:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;The folder of the recovery copies&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;holds files that cannot be read (no regular files, or without the right to read them). They cannot be recovered:&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&lt;p&gt;Die Wiederherstellungskopie der Zeichnung&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;konnte nicht verwendet werden: sie ist beschädigt oder gehört zu einem anderen Stand der Zeichnung.&lt;br/&gt;&lt;br/&gt;Damit keine Arbeit verloren geht, wurde sie nicht gelöscht, sondern unter&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;br/&gt;aufbewahrt. Dort können Sie sie öffnen und prüfen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The recovery copy of the drawing&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;could not be used: it is damaged or belongs to another state of the drawing.&lt;br/&gt;&lt;br/&gt;So that no work is lost, it was not deleted but kept as&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;br/&gt;where you can open and check it.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&lt;p&gt;Die Datei ist eine Wiederherstellungskopie, die sich nicht mehr lesen lässt.&lt;br/&gt;&lt;br/&gt;Wollen Sie sie verwerfen?&lt;br/&gt;Mit „Nein“ wird sie unter&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;aufbewahrt und beim Start nicht mehr angeboten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file is a recovery copy that can no longer be read.&lt;br/&gt;&lt;br/&gt;Do you want to discard it?&lt;br/&gt;With “No” it is kept as&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;and no longer offered at start.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowCentral.cpp" line="+135"/>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ebene nicht gesperrt/gesperrt</source>
        <translation>Layer unlocked/locked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ebene sichtbar/unsichtbar</source>
        <translation>Layer visible/invisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ebene druckbar/nicht druckbar</source>
        <translation>Layer printable/not printable</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp" line="+75"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rück.</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wieder.</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ausgewählte Elemente in die Zwischenablage kopieren</source>
        <translation>Copies the selected items to the clipboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elemente aus Zwischenablage einfügen</source>
        <translation>Pastes items from the clipboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auss&amp;chneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente in die Zwischenablage übertragen</source>
        <translation>Moves the selected items to the clipboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+208"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>&amp;Alles auswählen</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Elemente auswählen</source>
        <translation>Selects all items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auswahl a&amp;ufheben</source>
        <translation>Clear s&amp;election</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aktuelle Auswahl aufheben</source>
        <translation>Clears the current selection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Duplizieren</source>
        <translation>D&amp;uplicate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ausgewählte Elemente duplizieren</source>
        <translation>Duplicates the selected items</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Eigenschaften von Element...</source>
        <translation>Item &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften von ausgewähltem Element bearbeiten</source>
        <translation>Edits the properties of the selected item</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Gruppe erzeugen</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppieren</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gruppe erzeugen</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente als Gruppe zusammenfassen</source>
        <translation>Combines the selected items into a group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppen &amp;auflösen</source>
        <translation>&amp;Ungroup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auflösen</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gruppen auflösen</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Gruppen in einzelne Elemente auflösen</source>
        <translation>Splits the selected groups into single items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gruppe &amp;öffnen</source>
        <translation>&amp;Open group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppe öffnen</source>
        <translation>Open group</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowFiles.cpp" line="+140"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Gruppe zum Bearbeiten öffnen</source>
        <translation>Opens the selected group for editing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppe s&amp;chließen</source>
        <translation>&amp;Close group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gruppe schließen</source>
        <translation>Close group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuelle Gruppe schließen, vorherige Gruppe zum Bearbeiten öffnen</source>
        <translation>Closes the current group and opens the previous group for editing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nach &amp;vorne setzen</source>
        <translation>Bring to &amp;front</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorne</source>
        <translation>Front</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganz nach vorne setzen</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach vorne setzen</source>
        <translation>Brings the selected items to the front of the drawing order of their layer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nach &amp;hinten setzen</source>
        <translation>Send to &amp;back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinten</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganz nach hinten setzen</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene ganz nach hinten setzen</source>
        <translation>Sends the selected items to the back of the drawing order of their layer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Eins nach vorne setzen</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Anheben</source>
        <translation>Raise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach vorne setzen</source>
        <translation>Moves the selected items one step forward in the drawing order of their layer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Eins nach hinten setzen</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Absenken</source>
        <translation>Lower</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ausgewählte Elemente in der Zeichenreihenfolge der jeweiligen Ebene eins nach hinten setzen</source>
        <translation>Moves the selected items one step backward in the drawing order of their layer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reihen&amp;folge tauschen</source>
        <translation>&amp;Reverse order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tauschen</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeichenreihenfolge tauschen</source>
        <translation>Reverse drawing order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente in der Zeichenreihenfolge tauschen</source>
        <translation>Reverses the drawing order of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Links ausrichten</source>
        <translation>Align &amp;left</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+289"/>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente links ausrichten</source>
        <translation>Aligns the selected items on the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Links von Hilfslinie</source>
        <translation>&amp;Left of guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Links von Hilfslinie ausrichten</source>
        <translation>Align left of guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente links von Hilfslinie ausrichten</source>
        <translation>Aligns the selected items left of the guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zentriert ausrichten</source>
        <translation>Align &amp;centres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+2"/>
        <source>Zentriert</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Horizontal zentriert ausrichten</source>
        <translation>Align horizontal centres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente horizontal zentriert ausrichten</source>
        <translation>Aligns the horizontal centres of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zentriert an Hilfslinie</source>
        <translation>&amp;Centred on guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal zentriert an Hilfslinie ausrichten</source>
        <translation>Centre horizontally on guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente horizontal zentriert an Hilfslinie ausrichten</source>
        <translation>Centres the selected items horizontally on the guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rechts ausrichten</source>
        <translation>Align &amp;right</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+2"/>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente rechts ausrichten</source>
        <translation>Aligns the selected items on the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rechts von Hilfslinie</source>
        <translation>&amp;Right of guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rechts von Hilfslinie ausrichten</source>
        <translation>Align right of guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente rechts von Hilfslinie ausrichten</source>
        <translation>Aligns the selected items right of the guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Oben ausrichten</source>
        <translation>Align &amp;top</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+12"/>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente oben ausrichten</source>
        <translation>Aligns the tops of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Oben an Hilfsline</source>
        <translation>&amp;Top on guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oben an Hilfsline ausrichten</source>
        <translation>Align top on guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente oben an Hilfslinie ausrichten</source>
        <translation>Aligns the tops of the selected items on the guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mittig ausrichten</source>
        <translation>Align &amp;middles</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+2"/>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Mittig ausrichten</source>
        <translation>Align middles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente mittig (vertikal zentriert) ausrichten</source>
        <translation>Aligns the vertical centres of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mittig an Hilfslinie</source>
        <translation>&amp;Middle on guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mittig an Hilfslinie ausrichten</source>
        <translation>Align middle on guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente mittig (vertikal zentriert) an Hilfslinie ausrichten</source>
        <translation>Centres the selected items vertically on the guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Unten ausrichten</source>
        <translation>Align &amp;bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+1"/>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente unten ausrichten</source>
        <translation>Aligns the bottoms of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unten an Hilfslinie</source>
        <translation>&amp;Bottom on guide line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unten an Hilfslinie ausrichten</source>
        <translation>Align bottom on guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente unten an Hilfslinie ausrichten</source>
        <translation>Aligns the bottoms of the selected items on the guide line</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>An &amp;Knoten einrasten</source>
        <translation>Snap to &amp;nodes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Knoten</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben an Knoten von Elementen einrasten</source>
        <translation>Snaps origin and nodes to the nodes of items while moving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An &amp;Schnittpunkten einrasten</source>
        <translation>Snap to &amp;intersections</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnitt.</source>
        <translation>Inters.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben an Schnittpunkten von Umrisslinien einrasten</source>
        <translation>Snaps origin and nodes to intersections of outlines while moving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An Umriss&amp;linien einrasten</source>
        <translation>Snap to out&amp;lines</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Umriss</source>
        <translation>Outline</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Ursprung und Knoten beim Verschieben an Umrisslinien von Elementen einrasten</source>
        <translation>Snaps origin and nodes to the outlines of items while moving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An &amp;Mittelpunkten einrasten</source>
        <translation>Snap to &amp;centres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben am Mittelpunkten anderer Elemente einrasten</source>
        <translation>Snaps origin and nodes to the centres of other items while moving</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An &amp;Ecken von umschließendem Rechteck einrasten</source>
        <translation>Snap to bounding rectangle &amp;corners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben an Ecken von umschließendem Rechteck anderer Elemente einrasten</source>
        <translation>Snaps origin and nodes to the corners of the bounding rectangles of other items while moving</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An &amp;umschließendem Rechteck einrasten</source>
        <translation>Snap to &amp;bounding rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben an Umrisslinie von umschließendem Rechteck anderer Elemente einrasten</source>
        <translation>Snaps origin and nodes to the bounding rectangles of other items while moving</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An &amp;Hilfslinien einrasten</source>
        <translation>Snap to &amp;guide lines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung und Knoten beim Verschieben an Hilfslinien einrasten</source>
        <translation>Snaps origin and nodes to guide lines while moving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An &amp;Gitter einrasten</source>
        <translation>Snap to &amp;grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+25"/>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="+49"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+124"/>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Ursprung und Knoten beim Verschieben an Gitter einrasten</source>
        <translation>Snaps origin and nodes to the grid while moving</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Basisgitter</source>
        <translation>&amp;Base grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganz</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basisgitter</source>
        <translation>Base grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganzes Basisgitter</source>
        <translation>Full base grid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Halbes Basisgitter</source>
        <translation>&amp;Half base grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Halb</source>
        <translation>Half</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Halbes Basisgitter</source>
        <translation>Half base grid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Viertel Basisgitter</source>
        <translation>&amp;Quarter base grid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Viertel</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viertel Basisgitter</source>
        <translation>Quarter base grid</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rotieren</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elemente rotieren</source>
        <translation>Rotate items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selektionsmarken zum Rotieren mit Maus anzeigen</source>
        <translation>Shows selection handles for rotating with the mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Scheren</source>
        <translation>&amp;Shear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elemente scheren</source>
        <translation>Shear items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selektionsmarken zum Scheren mit Maus anzeigen</source>
        <translation>Shows selection handles for shearing with the mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transformiert</source>
        <translation>&amp;Transformed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformiertes Rechteck anzeigen</source>
        <translation>Show transformed rectangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Selektionsmarken für transformiertes Rechteck anzeigen</source>
        <translation>Shows selection handles for the transformed rectangle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gitter sichtbar/unsichtbar</source>
        <translation>&amp;Grid visible/invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gitter sichtbar/unsichtbar.
Rechtsklick: Gitter bearbeiten.</source>
        <translation>Grid visible/invisible.
Right click: edit grid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gitter für aktuelle Seite sichtbar/unsichtbar schalten. Mit &lt;b&gt;Rechtsklick&lt;/b&gt; Gittereigenschaften bearbeiten.</source>
        <translation>Shows or hides the grid of the current page. &lt;b&gt;Right click&lt;/b&gt; edits the grid properties.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Einrasten ein-/ausschalten</source>
        <translation>&amp;Snapping on/off</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="-2"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="-8"/>
        <source>Einrasten</source>
        <translation>Snap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einrasten ein-/ausschalten.
Rechtsklick: Einrasten bearbeiten.</source>
        <translation>Snapping on/off.
Right click: edit snapping.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einrasten für aktuelle Seite ein-/ausschalten. Mit gedrückter &lt;b&gt;Strg-Taste&lt;/b&gt; Verhalten umkehren. Mit &lt;b&gt;Rechtsklick&lt;/b&gt; Einrasten bearbeiten.</source>
        <translation>Switches snapping of the current page on or off. Holding the &lt;b&gt;Ctrl key&lt;/b&gt; reverses it. &lt;b&gt;Right click&lt;/b&gt; edits the snapping.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Umrissmodus</source>
        <translation>&amp;Outline mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur Umrisslinien darstellen</source>
        <translation>Show outlines only</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nur Umrisslinien der Elemente darstellen</source>
        <translation>Shows only the outlines of the items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gitter...</source>
        <translation>&amp;Grid...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gitter einrichten</source>
        <translation>Set up grid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gittergeometrie und Sichtbarkeit für aktuelle Seite einrichten</source>
        <translation>Sets up the grid geometry and visibility of the current page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ei&amp;nrasten...</source>
        <translation>S&amp;napping...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einrasten für Seite einrichten</source>
        <translation>Set up snapping for the page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Einrasten für aktuelle Seite einrichten</source>
        <translation>Sets up snapping for the current page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue Hilfslinie</source>
        <translation>New guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Hilfslinie erzeugen und bearbeiten</source>
        <translation>Creates and edits a new guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfslinie löschen</source>
        <translation>Delete guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Hilfslinie löschen</source>
        <translation>Deletes the selected guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle &amp;löschen</source>
        <translation>Delete &amp;all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle Hilfslinien löschen</source>
        <translation>Delete all guide lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften...</source>
        <translation>&amp;Properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften von Hilfslinie</source>
        <translation>Guideline properties</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eigenschaften der ausgewählten Hilfslinie bearbeiten</source>
        <translation>Edits the properties of the selected guide line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Anzeigen</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfslinien anzeigen/verbergen.
Rechtsklick: Hilfslinien bearbeiten.</source>
        <translation>Show/hide guide lines.
Right click: edit guide lines.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zwischen Hilfslinien anzeigen/verbergen umschalten</source>
        <translation>Shows or hides the guide lines</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowFiles.cpp" line="+71"/>
        <location line="+22"/>
        <source>Erzeugt eine neue %1 Datei aus Vorlage &apos;%2&apos;</source>
        <translation>Creates a new %1 file from template &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp" line="+10"/>
        <source>&amp;Mehr Vorlagen...</source>
        <translation>&amp;More templates...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nach Vorlagen suchen</source>
        <translation>Look for templates</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+32"/>
        <source>&amp;Öffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+32"/>
        <source>Öffnet eine %1 Datei</source>
        <translation>Opens a %1 file</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Speichert die aktuelle %1 Datei</source>
        <translation>Saves the current %1 file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichert die aktuelle %1 Datei mit neuem Namen</source>
        <translation>Saves the current %1 file under a new name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E&amp;xportieren...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopie der aktuellen %1 Datei mit anderem Namen oder anderem Format erzeugen</source>
        <translation>Creates a copy of the current %1 file with another name or in another format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ve&amp;rschlüsseln...</source>
        <translation>En&amp;crypt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuelle %1 Datei verschlüsselt speichern und mit Passwort gegen Bearbeiten, Anzeigen oder Ausdrucken schützen</source>
        <translation>Saves the current %1 file encrypted and protects it with a password against editing, viewing or printing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entschl&amp;üsseln...</source>
        <translation>&amp;Decrypt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aktuelle %1 Datei entschlüsseln</source>
        <translation>Decrypts the current %1 file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Liste löschen</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liste der zuletzt geöffneten Dateien löschen</source>
        <translation>Clears the list of recently opened files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>&amp;Recently opened</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Druckt die aktuelle %1 Datei</source>
        <translation>Prints the current %1 file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Druckvorsc&amp;hau...</source>
        <translation>Print previe&amp;w...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Druckvorschau für die aktuelle %1 Datei</source>
        <translation>Print preview of the current %1 file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften von Dokument...</source>
        <translation>Document &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften für die aktuelle %1 Datei bearbeiten</source>
        <translation>Edits the properties of the current %1 file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schließt alle offenen Dateien und beendet %1</source>
        <translation>Closes all open files and quits %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zoomfaktor ver&amp;kleinern</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kleiner</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor schrittweise verkleinern</source>
        <translation>Reduces the zoom factor step by step</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoomfaktor ver&amp;größern</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Größer</source>
        <translation>Larger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor schrittweise vergrößern</source>
        <translation>Increases the zoom factor step by step</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoomfaktor einstellen</source>
        <translation>Set zoom factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoomfaktor über Tastatur einstellen</source>
        <translation>Sets the zoom factor by keyboard</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Originalgröße</source>
        <translation>&amp;Original size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Originalgröße anzeigen</source>
        <translation>Show original size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Originalgröße anzeigen (Zoomfaktor = 100%).</source>
        <translation>Shows the original size (zoom factor = 100%).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ganze &amp;Seite</source>
        <translation>Whole &amp;page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganze Seite anzeigen</source>
        <translation>Show whole page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor so einstellen, dass die ganze Seite angezeigt wird.</source>
        <translation>Sets the zoom factor so that the whole page is shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seiten&amp;breite</source>
        <translation>Page &amp;width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Seitenbreite anzeigen</source>
        <translation>Show page width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor so einstellen, dass die Seitenbreite angezeigt wird.</source>
        <translation>Sets the zoom factor so that the page width is shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte &amp;Elemente</source>
        <translation>Selected &amp;items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elemente</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ausgewählte Elemente anzeigen</source>
        <translation>Show selected items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor so einstellen, dass alle ausgewählten Elemente angezeigt werden.</source>
        <translation>Sets the zoom factor so that all selected items are shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alle Elemente</source>
        <translation>&amp;All items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alles</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Elemente anzeigen</source>
        <translation>Show all items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoomfaktor so einstellen, dass alle Elemente der Seite angezeigt werden.</source>
        <translation>Sets the zoom factor so that all items of the page are shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vorherigen Zoomfaktor</source>
        <translation>&amp;Previous zoom factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Den vorherigen Zoomfaktor einstellen</source>
        <translation>Set the previous zoom factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Den vorherigen Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)</source>
        <translation>Sets the previous zoom factor (from the list of earlier factors)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nächster Zoomfaktor</source>
        <translation>&amp;Next zoom factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nächster</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Den nächsten Zoomfaktor einstellen</source>
        <translation>Set the next zoom factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Den nächsten Zoomfaktor einstellen (aus der Liste bisheriger Faktoren)</source>
        <translation>Sets the next zoom factor (from the list of earlier factors)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Elemente bearbeiten</source>
        <translation>&amp;Edit items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Knoten bearbeiten</source>
        <translation>Edit &amp;nodes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Knoten verschieben. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Seitenverhältnis bei Rechtecken, Ellipsen ändern.</source>
        <translation>Move nodes with the &lt;b&gt;left mouse button&lt;/b&gt; held down. Holding the &lt;b&gt;Shift key&lt;/b&gt; as well changes the aspect ratio of rectangles and ellipses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text bearbeiten</source>
        <translation>Edit &amp;text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit &lt;b&gt;Links-Klick&lt;/b&gt; bestehenden Text bearbeiten.</source>
        <translation>&lt;b&gt;Left click&lt;/b&gt; edits an existing text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Linie zeichnen</source>
        <translation>Draw &amp;line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit &lt;b&gt;Links-Klick&lt;/b&gt; neues Liniensegment zeichnen und aktuelles Liniensegment abschließen, mit &lt;b&gt;Rechts-Klick&lt;/b&gt; Linie fertigstellen, mit &lt;b&gt;Doppelklick&lt;/b&gt; Fläche erzeugen.</source>
        <translation>&lt;b&gt;Left click&lt;/b&gt; finishes the current line segment and starts a new one, &lt;b&gt;right click&lt;/b&gt; finishes the line, &lt;b&gt;double click&lt;/b&gt; makes an area.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K&amp;urve zeichnen</source>
        <translation>Draw c&amp;urve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit &lt;b&gt;Links-Klick&lt;/b&gt; neues Kurvensegment zeichnen und aktuelles Kurvensegment abschließen, mit &lt;b&gt;Rechts-Klick&lt;/b&gt; Kurve fertigstellen, mit &lt;b&gt;Doppelklick&lt;/b&gt; Fläche erzeugen.</source>
        <translation>&lt;b&gt;Left click&lt;/b&gt; finishes the current curve segment and starts a new one, &lt;b&gt;right click&lt;/b&gt; finishes the curve, &lt;b&gt;double click&lt;/b&gt; makes an area.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Freihandlinie zeichnen</source>
        <translation>Draw &amp;freehand line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Freihandlinie zeichnen.</source>
        <translation>Draw a freehand line with the &lt;b&gt;left mouse button&lt;/b&gt; held down.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quadrat/&amp;Rechteck zeichnen</source>
        <translation>Draw square/&amp;rectangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Quadrat zeichnen, mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Rechteck zeichnen.</source>
        <translation>Draw a square with the &lt;b&gt;left mouse button&lt;/b&gt; held down, a rectangle while also holding the &lt;b&gt;Shift key&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kreis/Ellip&amp;se zeichnen</source>
        <translation>Draw circle/elli&amp;pse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Kreis zeichnen, mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Ellipse zeichnen.</source>
        <translation>Draw a circle with the &lt;b&gt;left mouse button&lt;/b&gt; held down, an ellipse while also holding the &lt;b&gt;Shift key&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Te&amp;xt schreiben</source>
        <translation>Write te&amp;xt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit &lt;b&gt;Links-Klick&lt;/b&gt; neuen Text schreiben.</source>
        <translation>&lt;b&gt;Left click&lt;/b&gt; writes a new text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild ein&amp;fügen...</source>
        <translation>Insert p&amp;icture...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bild aus Datei einfügen</source>
        <translation>Inserts a picture from a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maus &amp;Zoom</source>
        <translation>Mouse &amp;zoom</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="-12"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="-29"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit Maus neuen Zoombereich einstellen.
Rechtsklick: Vorheriger Zoombereich.</source>
        <translation>Set a new zoom area with the mouse.
Right click: previous zoom area.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Bereich zoomen. Mit &lt;b&gt;Rechtsklick&lt;/b&gt; vorherigen Zoomfaktor einstellen. Mit &lt;b&gt;Linksklick&lt;/b&gt; Zoomfaktor vergrößern. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Zoomfaktor verkleinern.</source>
        <translation>Zoom an area with the &lt;b&gt;left mouse button&lt;/b&gt; held down. &lt;b&gt;Right click&lt;/b&gt; sets the previous zoom factor. &lt;b&gt;Left click&lt;/b&gt; zooms in; holding the &lt;b&gt;Shift key&lt;/b&gt; as well zooms out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Attribute zuweisen/auslesen</source>
        <translation>&amp;Assign/pick attributes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In &apos;Stil&apos; - Werkzeugleiste ausgewähltes Attribut (Linienstil, Flächenstil oder Schriftart) einem Element mit &lt;b&gt;linker Maustaste&lt;/b&gt; zuweisen. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Attribut auslesen.</source>
        <translation>Assigns the attribute chosen in the &apos;Style&apos; toolbar (pen, brush or font) to an item with the &lt;b&gt;left mouse button&lt;/b&gt;. Holding the &lt;b&gt;Shift key&lt;/b&gt; as well picks the attribute up.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowFiles.cpp" line="-111"/>
        <source>Neu aus Vorlage</source>
        <translation>New from template</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 Datei &apos;%2&apos; öffnen</source>
        <translation>Open %1 file &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Erzeugt eine neue, leere %1 Datei</source>
        <translation>Creates a new, empty %1 file</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[VERSCHLÜSSELT]</source>
        <translation>[ENCRYPTED]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[SCHREIBGESCHÜTZT]</source>
        <translation>[READ-ONLY]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[WIEDERHERGESTELLT]</source>
        <translation>[RECOVERED]</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowSave.cpp" line="+26"/>
        <source>&lt;p&gt;Das Dokument&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;wurde wiederhergestellt.&lt;br/&gt;&lt;br/&gt;Seit der letzten regulären Speicherung wurden Änderungen vorgenommen!&lt;br/&gt;Wollen Sie die Änderungen speichern?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The document&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;has been recovered.&lt;br/&gt;&lt;br/&gt;It has been changed since it was last saved!&lt;br/&gt;Do you want to save the changes?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;Das Dokument wurde wiederhergestellt.&lt;br/&gt;&lt;br/&gt;Das Dokument wurde noch nicht gespeichert!&lt;br/&gt;Wollen Sie die Änderungen speichern?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The document has been recovered.&lt;br/&gt;&lt;br/&gt;The document has not been saved yet!&lt;br/&gt;Do you want to save the changes?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;Das Dokument&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;wurde geändert.&lt;br/&gt;&lt;br/&gt;Wollen Sie die Änderungen speichern?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The document&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;has been changed.&lt;br/&gt;&lt;br/&gt;Do you want to save the changes?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;Das Dokument wurde geändert.&lt;br/&gt;&lt;br/&gt;Wollen Sie die Änderungen speichern?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The document has been changed.&lt;br/&gt;&lt;br/&gt;Do you want to save the changes?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&lt;p&gt;Datei &lt;b&gt;&apos;%1&apos;&lt;/b&gt; als&lt;br/&gt;Datei &lt;b&gt;&apos;%2&apos;&lt;/b&gt; speichern?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Save file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; as&lt;br/&gt;file &lt;b&gt;&apos;%2&apos;&lt;/b&gt;?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Datei wird gespeichert...</source>
        <translation>Saving file...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datei wurde gespeichert</source>
        <translation>File saved</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="-17"/>
        <source>&amp;Lineal</source>
        <translation>&amp;Ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lineal ein-/ausblenden</source>
        <translation>Shows or hides the ruler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>St&amp;atus-/Informationszeile</source>
        <translation>St&amp;atus bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status-/Informationszeile ein-/ausblenden</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bibliothek</source>
        <translation>&amp;Library</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bibliothek ein-/ausblenden</source>
        <translation>Shows or hides the library</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="-18"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Datei&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;File&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+6"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Bearbeiten&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Edit&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+6"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Rückgängig&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Undo&apos; toolbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Zoom&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Zoom&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+14"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Gruppen&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Group&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+6"/>
        <source>Anordnen</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Anordnen&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Arrange&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+8"/>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Ausrichten&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Align&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+22"/>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Werkzeug&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Tools&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowToolBars.cpp" line="+12"/>
        <source>Zusätzlich</source>
        <translation>Extra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Zusätzlich&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Extra&apos; toolbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Einrasten&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Snap&apos; toolbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;Gitter&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Grid&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="-229"/>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowGeometryToolBar.cpp" line="+159"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+6"/>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+1"/>
        <source>Linienattribute der ausgewählten Elemente ändern</source>
        <translation>Change the line attributes of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fläche</source>
        <translation>Fill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Füllattribute der ausgewählten Elemente ändern</source>
        <translation>Change the fill attributes of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftattribute der ausgewählten Elemente ändern</source>
        <translation>Change the font attributes of the selected items</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Linienstil</source>
        <translation>Line style</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linienhintergrundfarbe</source>
        <translation>Line background colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linientransparenz</source>
        <translation>Line transparency</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linienenden</source>
        <translation>Line ends</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linienverbindung</source>
        <translation>Line joins</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kantenglättung</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Flächentyp</source>
        <translation>Fill type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flächenfarbe</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schraffurfarbe</source>
        <translation>Hatch colour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schraffurhintergrundfarbe</source>
        <translation>Hatch background colour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zwei Farben</source>
        <translation>Two colours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine Farbe</source>
        <translation>One colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Farben</source>
        <translation>Number of colours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Farbverlauf 1. Farbe</source>
        <translation>Gradient 1st colour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Helligkeit der 2. Farbe</source>
        <translation>Lightness of the 2nd colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Farbverlauf 2. Farbe</source>
        <translation>Gradient 2nd colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flächentransparenz</source>
        <translation>Fill transparency</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schraffurtyp</source>
        <translation>Hatch type</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowGeometryToolBar.cpp" line="-50"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+7"/>
        <location line="+1"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+1"/>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowStyle.cpp" line="+1"/>
        <source>VDiagonal</source>
        <translation>FDiagonal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RDiagonal</source>
        <translation>BDiagonal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konisch</source>
        <translation>Conical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farbverlaufrichtung</source>
        <translation>Gradient direction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Farbverlauftyp</source>
        <translation>Gradient type</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Texturtyp</source>
        <translation>Texture type</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Schriftart</source>
        <translation>Font family</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schriftgrad</source>
        <translation>Font size</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schriftfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schrifthintergrundfarbe</source>
        <translation>Text background colour</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unterstrichen</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unters.</source>
        <translation>Under.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Horizontale Ausrichtung: Links</source>
        <translation>Horizontal alignment: left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zent.</source>
        <translation>Cent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontale Ausrichtung: Zentriert</source>
        <translation>Horizontal alignment: centred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontale Ausrichtung: Rechts</source>
        <translation>Horizontal alignment: right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block</source>
        <translation>Justify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontale Ausrichtung: Blocksatz</source>
        <translation>Horizontal alignment: justified</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vertikale Ausrichtung: Oben</source>
        <translation>Vertical alignment: top</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertikale Ausrichtung: Mitte</source>
        <translation>Vertical alignment: middle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertikale Ausrichtung: Unten</source>
        <translation>Vertical alignment: bottom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftposition: Normal</source>
        <translation>Script position: normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hochgestellt</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hoch</source>
        <translation>Super</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftposition: Hochgestellt</source>
        <translation>Script position: superscript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiefgestellt</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tief</source>
        <translation>Sub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftposition: Tiefgestellt</source>
        <translation>Script position: subscript</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fixiert</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textbreite und Texthöhe fixieren</source>
        <translation>Fix the width and height of the text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeichentabelle...</source>
        <translation>Character map...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeichen</source>
        <translation>Chars</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeichentabelle für die Auswahl einzelner Zeichen anzeigen</source>
        <translation>Show the character map to choose single characters</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="+1"/>
        <source>&apos;Stil&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Style&apos; toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowGeometryToolBar.cpp" line="-79"/>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowGeometryToolBar.cpp" line="+9"/>
        <source>Position / Größe</source>
        <translation>Position / Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position und Größe der ausgewählten Elemente ändern</source>
        <translation>Change position and size of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winkel der ausgewählten Elemente ändern</source>
        <translation>Change angle of the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ursprung der ausgewählten Elemente ändern</source>
        <translation>Change origin of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformation des ausgewählten Elementes ändern</source>
        <translation>Change transformation of the selected item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Knoten / Geometrie</source>
        <translation>Nodes / Geometry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position und Eigenschaften der ausgewählten Knoten ändern</source>
        <translation>Change position and properties of the selected nodes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;Geometrie&apos; - Werkzeugleiste verriegeln</source>
        <translation>Lock &apos;Geometry&apos; toolbar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Transformation &amp;zurücksetzen</source>
        <translation>&amp;Reset transformation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformation zurücksetzen</source>
        <translation>Reset transformation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformation (Skalierung, Rotation, Scherung) der ausgewählte Elemente zurücksetzen</source>
        <translation>Reset transformation (scaling, rotation, shearing) of the selected items</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Größe &amp;verdoppeln</source>
        <translation>&amp;Double size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdoppeln</source>
        <translation>Double</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auf das Doppelte vergrößern</source>
        <translation>Enlarge to double size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente auf das Doppelte vergrößern</source>
        <translation>Enlarge the selected items to double size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Größe &amp;halbieren</source>
        <translation>&amp;Halve size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Halbieren</source>
        <translation>Halve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auf die Hälfte verkleinern</source>
        <translation>Reduce to half size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Umschließendes Rechteck der ausgewählten Elemente auf die Hälfte verkleinern</source>
        <translation>Reduce the bounding rectangle of the selected items to half size</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Um Faktor vergrößern</source>
        <translation>Enlarge by factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vergrößern</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Umschließendes Rechteck der ausgewählten Elemente um Faktor vergrößern</source>
        <translation>Enlarge the bounding rectangle of the selected items by the factor</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Um Faktor verkleinern</source>
        <translation>Reduce by factor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verkleinern</source>
        <translation>Reduce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Umschließendes Rechteck der ausgewählten Elemente um Faktor verkleinern</source>
        <translation>Reduce the bounding rectangle of the selected items by the factor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Horizontal spiegeln</source>
        <translation>Mirror &amp;horizontally</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente horizontal spiegeln</source>
        <translation>Mirror the selected items horizontally</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Vertikal spiegeln</source>
        <translation>Mirror &amp;vertically</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikal spiegeln</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente vertikal spiegeln</source>
        <translation>Mirror the selected items vertically</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90° &amp;links drehen</source>
        <translation>Rotate 90° &amp;left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>90° links</source>
        <translation>90° left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90° nach links drehen</source>
        <translation>Rotate 90° to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente um 90° nach links drehen</source>
        <translation>Rotate the selected items 90° to the left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90° &amp;rechts drehen</source>
        <translation>Rotate 90° &amp;right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>90° rechts</source>
        <translation>90° right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90° nach rechts drehen</source>
        <translation>Rotate 90° to the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente um 90° nach rechts drehen</source>
        <translation>Rotate the selected items 90° to the right</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Nach links drehen</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Links drehen</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente nach links drehen</source>
        <translation>Rotate the selected items to the left</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Nach rechts drehen</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechts drehen</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente nach rechts drehen</source>
        <translation>Rotate the selected items to the right</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Knoten zwischen den
ausgewählten Knoten einfügen</source>
        <translation>Insert new nodes between the
selected nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowUpdateUi.cpp" line="+146"/>
        <source>Ausgewählte Knoten löschen</source>
        <translation>Delete the selected nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verbinden</source>
        <translation>Join</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Endknoten verbinden</source>
        <translation>Join the selected end nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linie verbinden</source>
        <translation>Join with line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linie verb.</source>
        <translation>Join line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Endknoten mit neuer Linie verbinden</source>
        <translation>Join the selected end nodes with a new line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trennen</source>
        <translation>Break</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linie an ausgewählten Knoten trennen</source>
        <translation>Break the line at the selected nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linie entfernen</source>
        <translation>Remove line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linie entf.</source>
        <translation>Remove line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liniensegmente zwischen ausgewählten Knoten entfernen</source>
        <translation>Remove the line segments between the selected nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linie zwischen ausgewählten Knoten in Kurve umwandeln</source>
        <translation>Convert the line between the selected nodes into a curve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurve zwischen ausgewählten Knoten in Linie umwandeln</source>
        <translation>Convert the curve between the selected nodes into a line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ecke</source>
        <translation>Cusp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Knoten in Ecken umwandeln</source>
        <translation>Make the selected nodes cusps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glatt</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Knoten glätten</source>
        <translation>Make the selected nodes smooth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symmetrisch</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sym.</source>
        <translation>Sym.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Knoten symmetrisch machen</source>
        <translation>Make the selected nodes symmetric</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verschmelzen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Polygone verschmelzen</source>
        <translation>Merge the selected polygons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zerlegen</source>
        <translation>Split</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Polygone zerlegen</source>
        <translation>Split the selected polygons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die ausgewählten Elemente in Polygone umwandeln</source>
        <translation>Convert the selected items into polygons</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>X - Position</source>
        <translation>X position</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+70"/>
        <location line="+43"/>
        <source>  X:</source>
        <translation>  X:</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Y - Position</source>
        <translation>Y position</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+43"/>
        <source>  Y:</source>
        <translation>  Y:</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Breite des umschließenden Rechtecks</source>
        <translation>Width of the bounding rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>  Breite:</source>
        <translation>  Width:</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Höhe des umschließenden Rechtecks</source>
        <translation>Height of the bounding rectangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>  Höhe:</source>
        <translation>  Height:</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Einheit für Position und Größe</source>
        <translation>Unit of position and size</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Faktor für vergrößern/verkleinern</source>
        <translation>Factor for enlarging/reducing</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Winkel der ausgewählten Elemente</source>
        <translation>Angle of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Winkel:</source>
        <translation>  Angle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einheit für Winklel der ausgewählten Elemente</source>
        <translation>Unit of the angle of the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Winkel für links/rechts drehen</source>
        <translation>Angle for rotating left/right</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>X - Bezugspunkt der ausgewählten Elemente</source>
        <translation>X reference point of the selected items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Y - Bezugspunkt der ausgewählten Elemente</source>
        <translation>Y reference point of the selected items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Einheit für Bezugspunkt der ausgewählten Elemente</source>
        <translation>Unit of the reference point of the selected items</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Horizontaler Skalierungsfaktor</source>
        <translation>Horizontal scaling factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Horizontale
  Skalierung:</source>
        <translation>  Horizontal
  scaling:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikaler Skalierungsfaktor</source>
        <translation>Vertical scaling factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Vertikale
  Skalierung:</source>
        <translation>  Vertical
  scaling:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontaler Scherungsfaktor</source>
        <translation>Horizontal shearing factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Horizontale
  Scherung:</source>
        <translation>  Horizontal
  shearing:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikaler Scherungsfaktor</source>
        <translation>Vertical shearing factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Vertikale
  Scherung:</source>
        <translation>  Vertical
  shearing:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>X - Position der ausgewählten Knoten</source>
        <translation>X position of the selected nodes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Y - Position der ausgewählten Knoten</source>
        <translation>Y position of the selected nodes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delta - X des ausgewählten Knotens zum Vorgängerknoten,
oder zweitem ausgewählten Knoten</source>
        <translation>Delta X of the selected node to the previous node,
or to the second selected node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  dX:</source>
        <translation>  dX:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delta - Y des ausgewählten Knotens zum Vorgängerknoten,
oder zweitem ausgewählten Knoten</source>
        <translation>Delta Y of the selected node to the previous node,
or to the second selected node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  dY:</source>
        <translation>  dY:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Breite der ausgewählten Rechtecke</source>
        <translation>Width of the selected rectangles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Höhe der ausgewählten Rechtecke</source>
        <translation>Height of the selected rectangles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eckenradius der ausgewählten Rechtecke</source>
        <translation>Corner radius of the selected rectangles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Eckenradius:</source>
        <translation>  Corner radius:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einheit für Position der ausgewählten Knoten</source>
        <translation>Unit of the position of the selected nodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anfangswinkel der ausgewählten Kreis-/Ellipsebögen</source>
        <translation>Start angle of the selected circular/elliptic arcs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Anfangswinkel:</source>
        <translation>  Start angle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endwinkel der ausgewählten Kreis-/Ellipsebögen</source>
        <translation>End angle of the selected circular/elliptic arcs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Endwinkel:</source>
        <translation>  End angle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einheit für Winkel</source>
        <translation>Unit of the angles</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActionsWindow.cpp" line="+1"/>
        <source>&apos;Geometrie&apos; - Werkzeugleiste ein-/ausblenden</source>
        <translation>Shows or hides the &apos;Geometry&apos; toolbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Kleine Icons</source>
        <translation>&amp;Small icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Umschalten zwischen kleinen/großen Icons</source>
        <translation>Switches between small and large icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text unter Icons</source>
        <translation>&amp;Text below icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text unter Icons ein-/ausblenden</source>
        <translation>Shows or hides the text below the icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kleine Icon&amp;schrift</source>
        <translation>Small icon &amp;font</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kleine/Große Schrift für Text unter Icons</source>
        <translation>Small or large font for the text below the icons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Werkzeugleisten fixiert</source>
        <translation>&amp;Lock toolbars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zwischen Werkzeugleisten fixiert/beweglich umschalten</source>
        <translation>Switches the toolbars between locked and movable</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Standard&apos; Desktop einstellen. Die wichtigsten Werkzeugleisten werden angezeigt.</source>
        <translation>Sets the &apos;Standard&apos; desktop. The most important toolbars are shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minimal</source>
        <translation>&amp;Minimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Minimal&apos; Desktop einstellen. Nur unbedingt erforderliche Werkzeugleisten werden angezeigt.</source>
        <translation>Sets the &apos;Minimal&apos; desktop. Only the toolbars that are really needed are shown.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ma&amp;ximal</source>
        <translation>Ma&amp;ximal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Maximal&apos; Desktop einstellen. Alle Werkzeugleisten werden angezeigt.</source>
        <translation>Sets the &apos;Maximal&apos; desktop. All toolbars are shown.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ben&amp;utzer</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;Benutzer&apos; Desktop einstellen. Die gespeicherte Benutzerkonfiguration der Werkzeugleisten wird angezeigt.</source>
        <translation>Sets the &apos;User&apos; desktop. The saved user arrangement of the toolbars is shown.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Benutzer Desktop speichern</source>
        <translation>Save &amp;user desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuellen Desktop als &apos;Benutzer&apos; Desktop speichern.</source>
        <translation>Saves the current desktop as the &apos;User&apos; desktop.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Neue Ebene &amp;hinzufügen</source>
        <translation>&amp;Add new layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Ebene über der letzten Ebene hinzufügen</source>
        <translation>Adds a new layer above the last layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Ebene ei&amp;nfügen</source>
        <translation>I&amp;nsert new layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Ebene vor aktueller Ebene einfügen</source>
        <translation>Inserts a new layer before the current layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuelle Ebene &amp;löschen</source>
        <translation>&amp;Delete current layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuelle Ebene mit allen Elementen löschen</source>
        <translation>Deletes the current layer with all its items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ebenen&amp;reihenfolge ändern...</source>
        <translation>Change layer &amp;order...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ebenenreihenfolge für aktuelle Seite ändern</source>
        <translation>Changes the order of the layers of the current page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl auf andere Ebene &amp;verschieben...</source>
        <translation>&amp;Move selection to another layer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente auf andere Ebene verschieben</source>
        <translation>Moves the selected items to another layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften von Ebene...</source>
        <translation>Layer &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften der aktuellen Ebene bearbeiten</source>
        <translation>Edits the properties of the current layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite &amp;hinzufügen</source>
        <translation>&amp;Add new page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite an aktuelles Dokument hinzufügen</source>
        <translation>Adds a new page to the current document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite ei&amp;nfügen</source>
        <translation>I&amp;nsert new page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite in aktuellem Dokument vor aktueller Seite einfügen</source>
        <translation>Inserts a new page into the current document before the current page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seite &amp;löschen</source>
        <translation>&amp;Delete page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aktuelle Seite löschen</source>
        <translation>Deletes the current page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seiten&amp;reihenfolge ändern...</source>
        <translation>Change page &amp;order...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seitenreihenfolge in aktuellem Dokument ändern</source>
        <translation>Changes the order of the pages of the current document</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>&amp;Eigenschaften von Seite...</source>
        <translation>Page &amp;properties...</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Eigenschaften der aktuellen Seite bearbeiten</source>
        <translation>Edits the properties of the current page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften von Kopfzeile...</source>
        <translation>Header &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften der Kopfzeile bearbeiten</source>
        <translation>Edits the properties of the header</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften von Fußzeile...</source>
        <translation>Footer &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften der Fußzeile bearbeiten</source>
        <translation>Edits the properties of the footer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Eigenschaften von Seitenrahmen...</source>
        <translation>Page frame &amp;properties...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eigenschaften des Seitenrahmens bearbeiten</source>
        <translation>Edits the properties of the page frame</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Optionen...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optionen für %1 bearbeiten</source>
        <translation>Edits the options of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+245"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hilfe für %1 anzeigen</source>
        <translation>Shows the help of %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über &amp;%1...</source>
        <translation>About &amp;%1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informationen über Version, Lizenz und Copyright anzeigen</source>
        <translation>Shows version, licence and copyright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf &amp;Updates prüfen...</source>
        <translation>Check for &amp;updates...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach neuen Versionen von %1 suchen...</source>
        <translation>Looks for new versions of %1...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="-188"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neu, speichern, öffnen, drucken, ... von %1 Dateien</source>
        <translation>New, save, open, print, ... of %1 files</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neu aus &amp;Vorlage</source>
        <translation>New from &amp;template</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neue %1 Datei aus Vorlage erzeugen</source>
        <translation>Creates a new %1 file from a template</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Eine der zuletzt geöffneten %1 Dateien erneut öffnen</source>
        <translation>Opens one of the recently opened %1 files again</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopieren, Ausschneiden, Einfügen, ...</source>
        <translation>Copy, cut, paste, ...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Konfiguration der Bedienoberfläche</source>
        <translation>Configuration of the user interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Einstellung des Zoomfaktors</source>
        <translation>Setting of the zoom factor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Guide lines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hilfslinien erzeugen, löschen, ...</source>
        <translation>Create, delete, ... guide lines</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Werkzeugleisten</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Konfiguration der Werkzeugleisten</source>
        <translation>Configuration of the toolbars</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktops</source>
        <translation>&amp;Desktops</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl von voreingestellen Konfigurationen für Bedienoberflächen</source>
        <translation>Choice of preset configurations of the user interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Einheit</source>
        <translation>&amp;Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Einheit für aktuelle Seite einrichten</source>
        <translation>Sets the unit of the current page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Millimeter (%1)</source>
        <translation>Millimetres (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zentimeter (%1)</source>
        <translation>Centimetres (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoll (%1)</source>
        <translation>Inches (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixel (%1)</source>
        <translation>Pixels (%1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Werkzeuge</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auswahl eines Zeichenwerkzeuges</source>
        <translation>Choice of a drawing tool</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ele&amp;ment</source>
        <translation>Ite&amp;m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausgewählte Elemente gruppieren, anordnen, ausrichten, ...</source>
        <translation>Group, arrange, align, ... the selected items</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowContextMenus.cpp" line="+106"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+2"/>
        <source>&amp;Gruppe</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Ausgewählte Elemente gruppieren</source>
        <translation>Groups the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+2"/>
        <source>&amp;Anordnen</source>
        <translation>&amp;Arrange</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Ausgewählte Elemente anordnen</source>
        <translation>Arranges the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+41"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+3"/>
        <source>A&amp;usrichten</source>
        <translation>A&amp;lign</translation>
    </message>
    <message>
        <location line="-41"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Ausgewählte Elemente ausrichten</source>
        <translation>Aligns the selected items</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+6"/>
        <source>&amp;Drehen</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Ausgewählte Elemente drehen</source>
        <translation>Rotates the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+2"/>
        <source>&amp;Spiegeln</source>
        <translation>&amp;Mirror</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Ausgewählte Elemente spiegeln</source>
        <translation>Mirrors the selected items</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+2"/>
        <source>G&amp;röße ändern</source>
        <translation>Re&amp;size</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+0"/>
        <source>Größe der ausgewählten Elemente ändern</source>
        <translation>Changes the size of the selected items</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Ausgewählte Elemente an Hilfslinie ausrichten</source>
        <translation>Align selected elements to the guide line</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowMenu.cpp" line="+10"/>
        <source>&amp;Ebene</source>
        <translation>&amp;Layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Ebene erzeugen, aktuelle Ebene löschen oder bearbeiten</source>
        <translation>Create a new layer, delete or edit the current layer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Seite</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite erzeugen, aktuelle Seite löschen oder bearbeiten</source>
        <translation>Create a new page, delete or edit the current page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optionen für %1 konfigurieren</source>
        <translation>Configures the options of %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hilfe anzeigen, nach Updates suchen, ...</source>
        <translation>Show the help, look for updates, ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowGeometry.cpp" line="+258"/>
        <source>%1° links drehen</source>
        <translation>Rotate %1° left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1° links</source>
        <translation>%1° left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Um %1° nach links drehen</source>
        <translation>Rotate left by %1°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1° rechts drehen</source>
        <translation>Rotate %1° right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1° rechts</source>
        <translation>%1° right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Um %1° nach rechts drehen</source>
        <translation>Rotate right by %1°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Um Faktor %1 vergrößern</source>
        <translation>Enlarge by factor %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Um Faktor %1 verkleinern</source>
        <translation>Reduce by factor %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowDocProperties.cpp" line="+65"/>
        <source>Gesamtanzahl Ebenen</source>
        <translation>Total number of layers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gesamtanzahl Gruppen</source>
        <translation>Total number of groups</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gesamtanzahl Polylinien</source>
        <translation>Total number of polylines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gesamtanzahl Rechtecke</source>
        <translation>Total number of rectangles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gesamtanzahl Ellipsen</source>
        <translation>Total number of ellipses</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gesamtanzahl Texte</source>
        <translation>Total number of texts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gesamtanzahl Bilder</source>
        <translation>Total number of pictures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anzahl Seiten: %1&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Number of pages: %1&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seite %1: </source>
        <translation>Page %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gesamtanzahl Elemente</source>
        <translation>Total number of elements</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowExport.cpp" line="+31"/>
        <source>Die Zeichnung kann nicht exportiert werden, weil sie verschlüsselt ist!</source>
        <translation>The drawing cannot be exported because it is encrypted!</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unbekanntes Bildformat!</source>
        <translation>Unknown image format!</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowHelp.cpp" line="+21"/>
        <source>Copyright © 2026 Tarvo Brek</source>
        <translation>Copyright © 2026 Tarvo Brek</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;p&gt;%1 ist eine Anwendung zum Zeichnen von Fließbildern nach EN ISO 10628.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 is an application for drawing flow diagrams according to EN ISO 10628.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 ist für folgende Betriebssysteme erhältlich:&lt;br /&gt; - Microsoft Windows (XP SP2, Vista, 7)&lt;br /&gt; - Linux / X11&lt;br /&gt; - Mac OS X v10.7&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 is available for the following operating systems:&lt;br /&gt; - Microsoft Windows (XP SP2, Vista, 7)&lt;br /&gt; - Linux / X11&lt;br /&gt; - Mac OS X v10.7&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;Weitere Informationen finden Sie unter &lt;a href=&quot;https://www.%1&quot;&gt;www.%1&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Further information is available at &lt;a href=&quot;https://www.%1&quot;&gt;www.%1&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Dieses Programm benutzt Qt Version %2.</source>
        <translation>&lt;p&gt;This program uses Qt version %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Weitere Informationen zu Qt finden Sie unter &lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;.</source>
        <translation> Further information about Qt is available at &lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;&lt;small&gt;Die Software und Ihre Dokumentation wird &apos;wie sie ist&apos; und ohne jede Gewährleistung für Funktion, Korrektheit oder Fehlerfreiheit zur Verfügung gestellt. Für jedweden direkten oder indirekten Schaden - insbesondere Schaden an anderer Software, Schaden an Hardware, Schaden durch Nutzungsausfall und Schaden durch Funktionsuntüchtigkeit der Software, kann der Autor nicht haftbar gemacht werden. Ausschließlich der Benutzer haftet für die Folgen der Benutzung dieser Software. Diese Software wurde mit größter Sorgfalt entwickelt, jedoch können Fehler niemals ausgeschlossen werden. Es kann daher keine Gewähr für die Sicherheit Ihrer Daten übernommen werden.&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;small&gt;The software and its documentation are provided &apos;as is&apos; and without any warranty of function, correctness or freedom from errors. The author cannot be held liable for any direct or indirect damage - in particular damage to other software, damage to hardware, damage from loss of use and damage from the software not working. The user alone is liable for the consequences of using this software. This software was developed with the greatest care, but errors can never be ruled out. No guarantee can therefore be given for the safety of your data.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowPrint.cpp" line="+55"/>
        <source>Die Zeichnung kann nicht ausgedruckt werden, weil sie verschlüsselt ist!</source>
        <translation>The drawing cannot be printed because it is encrypted!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Der Druck konnte nicht gestartet werden!</source>
        <translation>Printing could not be started!</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowUpdate.cpp" line="+14"/>
        <location line="+69"/>
        <source>%1 aktualisieren</source>
        <translation>Update %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Es wird bereits nach einem Update gesucht. 
Bitte warten sie bis diese Suche beendet wurde.
</source>
        <translation>A search for updates is already running. 
Please wait until this search has finished.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 kann beim Starten automatisch nach Updates suchen. Wenn Sie dies nicht erlauben, ist es trotzdem jederzeit möglich über das Menü Hilfe -&gt; Auf Updates prüfen... manuell die Suche zu starten.

Möchten Sie die automatische Suche aktivieren?</source>
        <translation>%1 can search for updates automatically at start. If you do not allow this, you can still start the search manually at any time from the menu Help -&gt; Check for updates....

Do you want to enable the automatic search?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auf Aktualisierung prüfen?</source>
        <translation>Check for updates?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&lt;p&gt;Es ist eine neue Version von %1 verfügbar:&lt;/p&gt;Installierte Version: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Verfügbare Version: &lt;b&gt;%3&lt;/b&gt;&lt;p&gt;Möchten Sie die neue Version jetzt herunterladen?&lt;/p&gt;</source>
        <translation>&lt;p&gt;A new version of %1 is available:&lt;/p&gt;Installed version: &lt;b&gt;%2&lt;/b&gt;&lt;br /&gt;Available version: &lt;b&gt;%3&lt;/b&gt;&lt;p&gt;Do you want to download the new version now?&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindow.cpp" line="+17"/>
        <source>Lade Einstellungen...</source>
        <translation>Loading settings...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowDesktop.cpp" line="+101"/>
        <source>Standard Desktop setzen?</source>
        <translation>Set the standard desktop?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maximal Desktop setzen?</source>
        <translation>Set the maximal desktop?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minimal Desktop setzen?</source>
        <translation>Set the minimal desktop?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Benutzer Desktop setzen?</source>
        <translation>Set the user desktop?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aktuellen Desktop als Benutzer Desktop speichern?</source>
        <translation>Save the current desktop as the user desktop?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowGuideLineCommands.cpp" line="+89"/>
        <source>&lt;p&gt;Alle Hilfslinien löschen?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Delete all guide lines?&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowLayerCommands.cpp" line="+50"/>
        <source>Neue Ebene einfügen</source>
        <translation>Insert new layer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Ebene hinzufügen</source>
        <translation>Add new layer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ebene &lt;b&gt;&apos;%1&apos;&lt;/b&gt; mit allen Elementen löschen?</source>
        <translation>Delete layer &lt;b&gt;&apos;%1&apos;&lt;/b&gt; with all its elements?</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Eigenschaften von Ebene</source>
        <translation>Layer Properties</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowPageCommands.cpp" line="+118"/>
        <source>Maximal %1 Seiten!</source>
        <translation>At most %1 pages!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Neue Seite einfügen</source>
        <translation>Insert new page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neue Seite hinzufügen</source>
        <translation>Add new page</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Seite &lt;b&gt;&apos;%1&apos;&lt;/b&gt; mit allen Elementen löschen?</source>
        <translation>Delete page &lt;b&gt;&apos;%1&apos;&lt;/b&gt; with all its elements?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Eigenschaften von Seite</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowZoomCommands.cpp" line="+57"/>
        <source>Zoomfaktor auf %1 einstellen</source>
        <translation>Set zoom factor to %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowRefresh.cpp" line="+157"/>
        <source>Letzte Aktion rückgängig machen</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Letzte Aktion wiederherstellen</source>
        <translation>Redo the last action</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die Zeichnung ist nicht editierbar!</source>
        <translation>The drawing cannot be edited!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zwischenablage enthält keinen Text!</source>
        <translation>The clipboard holds no text!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zwischenablage ist leer!</source>
        <translation>The clipboard is empty!</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>&apos;%1&apos; ist als aktive Seite ausgewählt.</source>
        <translation>&apos;%1&apos; is selected as the active page.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; ist als aktive Ebene ausgewählt.</source>
        <translation>&apos;%1&apos; is selected as the active layer.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowUpdateUi.cpp" line="-36"/>
        <source>Elemente verschieben, skalieren, rotieren, scheren</source>
        <translation>Move, scale, rotate, shear items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Elemente verschieben, skalieren, rotieren, scheren. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Seitenverhältnis beim Skalieren ändern. </source>
        <translation>Hold the &lt;b&gt;left mouse button&lt;/b&gt; to move, scale, rotate, shear items. Hold the &lt;b&gt;Shift key&lt;/b&gt; as well to change the aspect ratio while scaling. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elemente verschieben, skalieren, rotieren</source>
        <translation>Move, scale, rotate items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Elemente verschieben, skalieren, rotieren. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Seitenverhältnis beim Skalieren ändern. </source>
        <translation>Hold the &lt;b&gt;left mouse button&lt;/b&gt; to move, scale, rotate items. Hold the &lt;b&gt;Shift key&lt;/b&gt; as well to change the aspect ratio while scaling. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elemente verschieben, skalieren, scheren</source>
        <translation>Move, scale, shear items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Elemente verschieben, skalieren, scheren. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Seitenverhältnis beim Skalieren ändern. </source>
        <translation>Hold the &lt;b&gt;left mouse button&lt;/b&gt; to move, scale, shear items. Hold the &lt;b&gt;Shift key&lt;/b&gt; as well to change the aspect ratio while scaling. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elemente verschieben, skalieren</source>
        <translation>Move, scale items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit gedrückter &lt;b&gt;linker Maustaste&lt;/b&gt; Elemente verschieben, skalieren. Mit gleichzeitig gedrückter &lt;b&gt;Shift-Taste&lt;/b&gt; Seitenverhältnis beim Skalieren ändern. </source>
        <translation>Hold the &lt;b&gt;left mouse button&lt;/b&gt; to move, scale items. Hold the &lt;b&gt;Shift key&lt;/b&gt; as well to change the aspect ratio while scaling. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Zeichnung kann nicht angezeigt werden, weil sie verschlüsselt ist!</source>
        <translation>The drawing cannot be displayed because it is encrypted!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeichnung kann nicht bearbeitet werden, weil sie verschlüsselt ist!</source>
        <translation>The drawing cannot be edited because it is encrypted!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeichnung kann nicht bearbeitet werden, weil sie schreibgeschützt ist!</source>
        <translation>The drawing cannot be edited because it is read-only!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ausgewählten Text löschen</source>
        <translation>Delete the selected text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ausgewählte Elemente löschen</source>
        <translation>Delete the selected items</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Einheit des Lineals per Kontextmenü änderbar.</source>
        <translation>The ruler&apos;s unit can be changed through the context menu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Dokument ist nicht editierbar.</source>
        <translation>The document cannot be edited.</translation>
    </message>
    <message>
        <source>„%1“ auf dem Rechner „%2“ am %3 um %4</source>
        <translation>“%1” on the computer “%2” on %3 at %4</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Zeichnung wurde zuletzt von %2 geöffnet. Trotzdem bearbeiten?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drawing was last opened by %2. Edit it anyway?&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowDrawingLock.cpp" line="+57"/>
        <source>&lt;p&gt;Die Zeichnung&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;ist bereits in einem anderen Fenster geöffnet und kann hier nur gelesen werden.&lt;br/&gt;&lt;br/&gt;Wollen Sie sie schreibgeschützt öffnen?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The drawing&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;is already open in another window and can only be read here.&lt;br/&gt;&lt;br/&gt;Do you want to open it read-only?&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Wollen Sie die Zeichnung unter einem anderen Namen speichern?</source>
        <translation>Do you want to save the drawing under another name?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Zeichnung&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;ist in einem anderen Fenster geöffnet und wird hier nicht überschrieben.</source>
        <translation>The drawing&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;is open in another window and is not overwritten here.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;ist schreibgeschützt und wird nicht überschrieben.</source>
        <translation>The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;is write-protected and is not overwritten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;wurde seit dem Öffnen von einem anderen Programm geändert.&lt;br/&gt;&lt;br/&gt;Wollen Sie sie trotzdem überschreiben? Die Änderungen des anderen Programms gehen dann verloren.&lt;br/&gt;Mit „Nein“ speichern Sie die Zeichnung unter einem anderen Namen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;was changed by another program since it was opened.&lt;br/&gt;&lt;br/&gt;Do you want to overwrite it anyway? The other program&apos;s changes are then lost.&lt;br/&gt;With “No” you save the drawing under another name.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp"/>
        <source>&amp;Offene Leitungsenden auswählen</source>
        <translation>Select &amp;open line ends</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp"/>
        <source>Leitungen auswählen, die nahe an einem Anschluss enden, ohne mit ihm verbunden zu sein</source>
        <translation>Select the lines that end near a connection point without being connected to it</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp"/>
        <source>&amp;Linienrichtung umkehren</source>
        <translation>Reverse &amp;line direction</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowActions.cpp"/>
        <source>Ausgewählte Linien in der Gegenrichtung verlaufen lassen</source>
        <translation>Run the selected lines the other way</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowEditCommands.cpp"/>
        <source>Alle Leitungsenden an Symbolen sind verbunden.</source>
        <translation>Every line end at a symbol is connected.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowEditCommands.cpp"/>
        <source>Offene Leitungsenden: %1</source>
        <translation>Open line ends: %1</translation>
    </message>
    <message>
        <source>Linienanfang</source>
        <translation>Line start</translation>
    </message>
    <message>
        <source>Linienende</source>
        <translation>Line end</translation>
    </message>
    <message>
        <source>Pfeilgröße</source>
        <translation>Arrow size</translation>
    </message>
    <message>
        <source>Flusspfeile</source>
        <translation>Flow arrows</translation>
    </message>
    <message>
        <source>Segmentlänge für Flusspfeile</source>
        <translation>Segment length for flow arrows</translation>
    </message>
    <message>
        <source>Keine Flusspfeile</source>
        <translation>No flow arrows</translation>
    </message>
    <message>
        <source>In der Mitte</source>
        <translation>In the middle</translation>
    </message>
    <message>
        <source>An jedem Segment</source>
        <translation>On every segment</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Hilfe wurde in&lt;br /&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br /&gt;nicht gefunden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help was not found in&lt;br /&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Einstellungen können nicht gespeichert werden.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Was Sie in dieser Sitzung einstellen, gilt nur bis zum Beenden des Programms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The settings cannot be saved.&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;What you set in this session applies only until the program is closed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Der Name ist nicht in der Zeichenkodierung des Systems (UTF-8) geschrieben.</source>
        <translation>The name is not written in the system’s character encoding (UTF-8).</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;aus der Befehlszeile kann nicht geöffnet werden: %2&lt;/p&gt;&lt;p&gt;Es wird eine neue Zeichnung angelegt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;from the command line cannot be opened: %2&lt;/p&gt;&lt;p&gt;A new drawing is created.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kennzeichen &amp;neu nummerieren</source>
        <translation>&amp;Renumber tags</translation>
    </message>
    <message>
        <source>Die Kennzeichen lückenlos neu nummerieren, Seite für Seite von oben nach unten und von links nach rechts</source>
        <translation>Renumber the tags without gaps, page by page from top to bottom and left to right</translation>
    </message>
    <message>
        <source>Die Kennzeichen sind schon lückenlos nummeriert.</source>
        <translation>The tags are already numbered without gaps.</translation>
    </message>
    <message>
        <source>Kennzeichen neu nummeriert: %1</source>
        <translation>Tags renumbered: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/VeMainWindowFind.cpp" line="+1"/>
        <source>&amp;Suchen...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Texte, Kennzeichen und Attributwerte auf allen Seiten suchen</source>
        <translation>Find texts, tags and attribute values on all pages</translation>
    </message>
    <message>
        <source>Erset&amp;zen...</source>
        <translation>Repla&amp;ce...</translation>
    </message>
    <message>
        <source>Texte, Kennzeichen und Attributwerte auf allen Seiten suchen und ersetzen</source>
        <translation>Find and replace texts, tags and attribute values on all pages</translation>
    </message>
    <message>
        <source>&amp;Listen...</source>
        <translation>&amp;Lists...</translation>
    </message>
    <message>
        <source>Apparate, Armaturen, Messstellen und Rohrleitungen der Zeichnung auflisten</source>
        <translation>List the equipment, valves, instruments and lines of the drawing</translation>
    </message>
    <message>
        <source>„%1“ wurde nicht gefunden.</source>
        <translation>“%1” was not found.</translation>
    </message>
    <message>
        <source>Treffer %1 von %2</source>
        <translation>Match %1 of %2</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ersetzt.</source>
        <translation>Replaced.</translation>
    </message>
    <message>
        <source>Nicht ersetzt: die Ebene ist gesperrt, oder der Wert würde länger als %1 Zeichen.</source>
        <translation>Not replaced: the layer is locked, or the value would be longer than %1 characters.</translation>
    </message>
    <message>
        <source>Kein weiterer Treffer.</source>
        <translation>No further match.</translation>
    </message>
    <message>
        <source>Alle ersetzen</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>%1 Treffer ersetzt.</source>
        <translation>Matches replaced: %1.</translation>
    </message>
    <message>
        <source>%1 nicht ersetzt: ihre Ebene ist gesperrt, oder der Wert würde länger als %2 Zeichen.</source>
        <translation>Not replaced: %1; their layer is locked, or the value would be longer than %2 characters.</translation>
    </message>
</context>
<context>
    <name>VeLoadProgress</name>
    <message>
        <source>Die Zeichnung %1 wird geöffnet...</source>
        <translation>Opening the drawing %1...</translation>
    </message>
    <message>
        <source>Die Zeichnung %1 wird für die Anzeige vorbereitet...</source>
        <translation>Preparing the drawing %1 for display...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Datei&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;ist klein, ergibt aber %2 Elemente. Das Öffnen kann lange dauern und viel Arbeitsspeicher brauchen.&lt;/p&gt;&lt;p&gt;Trotzdem öffnen?&lt;/p&gt;</source>
        <translation>&lt;p&gt;The file&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;is small but makes %2 items. Opening it may take long and need much memory.&lt;/p&gt;&lt;p&gt;Open it anyway?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>VeMemoryBudget</name>
    <message>
        <source>Die Zeichnung ist zu groß für den freien Arbeitsspeicher: ihre etwa %1 Elemente brauchen geschätzt %2 MB, verfügbar sind nur %3 MB. Schließen Sie andere Programme oder Zeichnungen und öffnen Sie sie erneut.</source>
        <translation>The drawing is too large for the free memory: its about %1 items need an estimated %2 MB, only %3 MB are available. Close other programs or drawings and open it again.</translation>
    </message>
</context>
<context>
    <name>VeObjectsTable</name>
    <message>
        <location filename="../src/dialogs/VeObjectsTable.cpp" line="+27"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>VeOptionsDialog</name>
    <message>
        <location filename="../forms/VeOptionsDialog.ui" line="+6"/>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Dateidialog verwenden</source>
        <translation>Use the standard file dialog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nach dem Starten von VE-LIN letzte bearbeitete Datei öffnen</source>
        <translation>Open the last edited file after starting VE-LIN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Beim Starten automatisch nach Aktualisierungen suchen</source>
        <translation>Check for updates automatically at start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alle </source>
        <translation>Every </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verzeichnisse</source>
        <translation>Folders</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arbeitsverzeichnis:</source>
        <translation>Working folder:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arbeitsverzeichnis auswählen</source>
        <translation>Choose working folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf Standard-Arbeitsverzeichnis zurücksetzen</source>
        <translation>Reset to the default working folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bibliotheksverzeichnis:</source>
        <translation>Library folder:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../src/dialogs/VeOptionsDialog.cpp" line="+101"/>
        <source>Bibliotheksverzeichnis auswählen</source>
        <translation>Choose library folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf Standard-Bibliotheksverzeichnis zurücksetzen</source>
        <translation>Reset to the default library folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vorlagenverzeichnis:</source>
        <translation>Template folder:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../src/dialogs/VeOptionsDialog.cpp" line="+5"/>
        <source>Vorlagenverzeichnis auswählen</source>
        <translation>Choose template folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf Standard-Vorlagenverzeichnis zurücksetzen</source>
        <translation>Reset to the default template folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Demoverzeichnis:</source>
        <translation>Demo folder:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Demo Verzeichnis auswählen</source>
        <translation>Choose demo folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Demo - Verzeichnis auswählen</source>
        <translation>Choose demo folder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf Standard-Demoverzeichnis zurücksetzen</source>
        <translation>Reset to the default demo folder</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sicherungskopie der aktuellen VE-LIN Datei erzeugen</source>
        <translation>Write a backup copy of the current VE-LIN file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sichern alle </source>
        <translation>Save every </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialen:</source>
        <translation>Initials:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adresse:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Betriebssystem Sprache</source>
        <translation>Operating system language</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VeOptionsDialog.cpp" line="-63"/>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letzte Suche nach Updates: %1</source>
        <translation>Last check for updates: %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Arbeitssverzeichnis auswählen</source>
        <translation>Choose working folder</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Demoverzeichnis auswählen</source>
        <translation>Choose demo folder</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;br/&gt;existiert nicht!</source>
        <translation>%1&lt;br/&gt;&lt;b&gt;%2&lt;/b&gt;&lt;br/&gt;does not exist!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arbeitsverzeichnis</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bibliotheksverzeichnis</source>
        <translation>Library folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorlagenverzeichnis</source>
        <translation>Template folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demoverzeichnis</source>
        <translation>Demo folder</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Neustart erforderlich</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Änderung der Sprache wird nach einem Neustart von %1 wirksam!</source>
        <translation>The change of language takes effect after %1 is restarted!</translation>
    </message>
</context>
<context>
    <name>VeOriginComboBox</name>
    <message>
        <location filename="../src/controls/VeOriginComboBox.cpp" line="+34"/>
        <location line="+43"/>
        <source>Ursprung frei wählbar</source>
        <translation>Freely chosen origin</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Oben links</source>
        <translation>Top left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oben rechts</source>
        <translation>Top right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten rechts</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten links</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oben Mitte</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts Mitte</source>
        <translation>Right centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten Mitte</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Links Mitte</source>
        <translation>Left centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
</context>
<context>
    <name>VePage</name>
    <message>
        <location filename="../src/model/VeHeaderFooterProps.cpp" line="+106"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../src/model/VePage.cpp" line="-98"/>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+477"/>
        <source>Seite anfügen</source>
        <translation>Append page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seite einfügen</source>
        <translation>Insert page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Einheit ändern</source>
        <translation>Change unit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gitter ändern</source>
        <translation>Change grid</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Einrasten ändern</source>
        <translation>Change snapping</translation>
    </message>
    <message>
        <location filename="../src/model/commands/VePageDeleteCommand.cpp" line="+6"/>
        <source>Seite löschen</source>
        <translation>Delete page</translation>
    </message>
    <message>
        <location filename="../src/model/commands/VePagePropertiesCommand.cpp" line="+31"/>
        <source>Seiteneigenschaften ändern</source>
        <translation>Change page properties</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Seitenrahmen ändern</source>
        <translation>Change page frame</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopfzeile ändern</source>
        <translation>Change header</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fußzeile ändern</source>
        <translation>Change footer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopf/Fußzeile ändern</source>
        <translation>Change header/footer</translation>
    </message>
</context>
<context>
    <name>VePagePropertiesDialog</name>
    <message>
        <location filename="../forms/VePagePropertiesDialog.ui" line="+6"/>
        <source>Eigenschaften von Seite</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+352"/>
        <location line="+214"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+306"/>
        <location line="+214"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="-514"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+30"/>
        <location line="+592"/>
        <location line="+24"/>
        <location line="+37"/>
        <location line="+21"/>
        <location line="+34"/>
        <location line="+21"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="-752"/>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Orientierung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+214"/>
        <location line="+214"/>
        <location line="+328"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-745"/>
        <source>Das Seitenformat muss bei mehrseitigen Dokumenten für jede Seite konfiguriert werden.</source>
        <translation>In documents with several pages the paper format must be set up for each page.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+214"/>
        <source>Felder</source>
        <translation>Fields</translation>
    </message>
    <message>
        <location line="-208"/>
        <location line="+214"/>
        <source>Links außen</source>
        <translation>Far left</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+214"/>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+214"/>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+214"/>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+214"/>
        <source>Rechts außen</source>
        <translation>Far right</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+214"/>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+214"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="-174"/>
        <source>Die Kopfzeile ist bei mehrseitigen Dokumenten für alle Seiten gleich.</source>
        <translation>In documents with several pages the header is the same on all pages.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Die Fußzeile ist bei mehrseitigen Dokumenten für alle Seiten gleich.</source>
        <translation>In documents with several pages the footer is the same on all pages.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rahmenart</source>
        <translation>Frame type</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kein Rahmen</source>
        <translation>no frame</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>einfacher Rahmen</source>
        <translation>simple frame</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sektorrahmen</source>
        <translation>Sector frame</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sektorgröße</source>
        <translation>Sector size</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rahmenstärke</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Sektorlinien</source>
        <translation>Sector lines</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Seitenrand</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rand oben</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rand links</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Rand rechts</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rand unten</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linenstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tarvo Brek Logo</source>
        <translation>Tarvo Brek logo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Der Seitenrahmen muss bei mehrseitigen Dokumenten für jede Seite konfiguriert werden.</source>
        <translation>In documents with several pages the page frame must be set up for each page.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VePagePropertiesDialog.cpp" line="+172"/>
        <source>Benutzerdefiniert</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Eine Seite mit dem Namen &apos;%1&apos; existiert bereits!</source>
        <translation>A page named &apos;%1&apos; already exists!</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VePagePropertiesDialogFrame.cpp" line="+21"/>
        <source>&lt;Kein&gt;</source>
        <translation>&lt;None&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Links oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Links unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <location filename="../src/dialogs/VePagePropertiesDialogHeaderFooter.cpp" line="+18"/>
        <source>&lt;Leer&gt;</source>
        <translation>&lt;Empty&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seitennummer</source>
        <translation>Page number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dateipfad</source>
        <translation>File path</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum (ISO)</source>
        <translation>Date (ISO)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>Datum Zeit (ISO)</source>
        <translation>Date time (ISO)</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initalen</source>
        <translation>Initials</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text mit Feldern</source>
        <translation>Text with fields</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blatt {Seite} von {Seiten}</source>
        <translation>Sheet {Seite} of {Seiten}</translation>
    </message>
    <message>
        <source>Linienkreuzungen</source>
        <translation>Line crossings</translation>
    </message>
    <message>
        <source>&amp;Darstellung:</source>
        <translation>&amp;Style:</translation>
    </message>
    <message>
        <source>&amp;Größe:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>Sprung</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Lücke</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>VePagesOrderDialog</name>
    <message>
        <location filename="../forms/VePagesOrderDialog.ui" line="+6"/>
        <source>Seitenreihenfolge ändern</source>
        <translation>Change page order</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Seite eine Position nach vorne</source>
        <translation>Move page one position forward</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Seite eine Position nach hinten</source>
        <translation>Move page one position back</translation>
    </message>
</context>
<context>
    <name>VePenCapComboBox</name>
    <message>
        <location filename="../src/controls/VePenCapComboBox.cpp" line="+4"/>
        <location line="+3"/>
        <source>Rechteckig</source>
        <translation>Square</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flach</source>
        <translation>Flat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
</context>
<context>
    <name>VePenMarkerComboBox</name>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Pfeil gefüllt</source>
        <translation>Filled arrow</translation>
    </message>
    <message>
        <source>Pfeil offen</source>
        <translation>Open arrow</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Querstrich</source>
        <translation>Bar</translation>
    </message>
</context>
<context>
    <name>VePenJoinComboBox</name>
    <message>
        <location filename="../src/controls/VePenJoinComboBox.cpp" line="+4"/>
        <location line="+3"/>
        <source>Schräg</source>
        <translation>Bevel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spitz</source>
        <translation>Miter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
</context>
<context>
    <name>VePenStyleComboBox</name>
    <message>
        <location filename="../src/controls/VePenStyleComboBox.cpp" line="+31"/>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>VePictureReader</name>
    <message>
        <location filename="../src/core/VePictureReader.cpp" line="+114"/>
        <source>Die Bilddatei ist zu groß.</source>
        <translation>The picture file is too large.</translation>
    </message>
    <message>
        <location line="+73"/>
        <location filename="../src/views/VeViewEditClipboard.cpp" line="+68"/>
        <source>Das Bildformat wird nicht unterstützt.</source>
        <translation>The picture format is not supported.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+24"/>
        <location line="+11"/>
        <source>Die Bilddaten sind beschädigt.</source>
        <translation>The picture data are damaged.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß.</source>
        <translation>The picture is too large at %1 × %2 pixels.</translation>
    </message>
</context>
<context>
    <name>VeRegularFile</name>
    <message>
        <source>Dies ist keine gewöhnliche Datei; sie wird nicht gelesen.</source>
        <translation>This is not a regular file; it is not read.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MB; sie wird nicht gelesen.</source>
        <translation>The file is larger than %1 MB; it is not read.</translation>
    </message>
</context>
<context>
    <name>VeSelectionExchange</name>
    <message>
        <location filename="../src/model/VeSelectionExchange.cpp" line="+62"/>
        <source>Die Elemente liegen außerhalb des zulässigen Bereiches!</source>
        <translation>The items lie outside the permitted range!</translation>
    </message>
</context>
<context>
    <name>VeSettings</name>
    <message>
        <source>Das Verzeichnis „%1“ kann nicht angelegt oder beschrieben werden.</source>
        <translation>The folder “%1” cannot be created or written to.</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>„%1“ ist eine Verknüpfung; die Einstellungen werden nur in eine gewöhnliche Datei geschrieben.</source>
        <translation>“%1” is a link; the settings are written only to a regular file.</translation>
    </message>
    <message>
        <source>„%1“ enthält beschädigte Einträge und kann nicht geschrieben werden.</source>
        <translation>“%1” contains damaged entries and cannot be written.</translation>
    </message>
    <message>
        <source>„%1“ ist schreibgeschützt.</source>
        <translation>“%1” is read-only.</translation>
    </message>
</context>
<context>
    <name>VeSnapToDialog</name>
    <message>
        <location filename="../forms/VeSnapToDialog.ui" line="+6"/>
        <source>Einrasten</source>
        <translation>Snap to</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Einrasten einschalten</source>
        <translation>Enable snapping</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Die unterschiedlichen Einrastpunkte werden in dieser Reihenfolge abgearbeitet, d.h. Knoten haben die höchste Priorität, das Gitter hat die niedrigste Priorität.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;The snap targets are tried in this order: nodes have the highest priority, the grid the lowest.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Das Einrasten muss bei mehrseitigen Dokumenten für jede Seite konfiguriert werden.</source>
        <translation>In documents with several pages snapping must be set up for each page.</translation>
    </message>
    <message>
        <location filename="../forms/VeSnapToDialog.ui"/>
        <source>An &amp;Anschlüssen einrasten</source>
        <translation>Snap to &amp;connection points</translation>
    </message>
    <message>
        <location filename="../forms/VeSnapToDialog.ui"/>
        <source>Linienenden beim Zeichnen an Anschlüssen von Symbolen einrasten und mit ihnen verbinden</source>
        <translation>Snap line ends to the connection points of symbols while drawing, and connect them</translation>
    </message>
</context>
<context>
    <name>VeViewEdit</name>
    <message>
        <location filename="../src/views/VeViewEditItems.cpp" line="+37"/>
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
        <location line="+137"/>
        <source>Elemente löschen</source>
        <translation>Delete items</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Auswahl auf andere Ebene verschieben</source>
        <translation>Move selection to another layer</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditPage.cpp" line="+229"/>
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
    <message>
        <location filename="../src/views/VeViewEditPaint.cpp" line="+243"/>
        <source>Die Zeichnung kann nicht angezeigt werden, weil sie verschlüsselt ist!</source>
        <translation>The drawing cannot be displayed because it is encrypted!</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditPress.cpp" line="+144"/>
        <source>Elemente skalieren</source>
        <translation>Scale items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elemente scheren</source>
        <translation>Shear items</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Elemente rotieren</source>
        <translation>Rotate items</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditKeys.cpp" line="+59"/>
        <location filename="../src/views/VeViewEditPress.cpp" line="+28"/>
        <source>Elemente verschieben</source>
        <translation>Move items</translation>
    </message>
    <message>
        <location line="-6"/>
        <location filename="../src/views/VeViewEditPress.cpp" line="+78"/>
        <source>Knoten verschieben</source>
        <translation>Move nodes</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditAlign.cpp" line="+105"/>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Horizontal zentriert ausrichten</source>
        <translation>Align horizontal centres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vertikal zentriert ausrichten</source>
        <translation>Align vertical centres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Links an Hilfslinie ausrichten</source>
        <translation>Align left of guide line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Horizontal zentriert an Hilfslinie ausrichten</source>
        <translation>Centre horizontally on guide line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rechts an Hilfslinie ausrichten</source>
        <translation>Align right of guide line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Oben an Hilfslinie ausrichten</source>
        <translation>Align above guide line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vertikal zentriert an Hilfslinie ausrichten</source>
        <translation>Centre vertically on guide line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unten an Hilfslinie ausrichten</source>
        <translation>Align below guide line</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditArrange.cpp" line="+94"/>
        <source>Befehl kann nicht ausgeführt werden, weil sich die ausgewählten Elemente in unterschiedlichen Ebenen befinden!</source>
        <translation>The command cannot be carried out because the selected items lie on different layers!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gruppe erzeugen</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gruppen auflösen</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Nach vorne setzen</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nach hinten setzen</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eins nach vorne setzen</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eins nach hinten setzen</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zeichenreihenfolge umkehren</source>
        <translation>Reverse drawing order</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditNodes.cpp" line="+21"/>
        <source>Knoten löschen</source>
        <translation>Delete nodes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Knoten einfügen</source>
        <translation>Insert nodes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Endknoten verbinden</source>
        <translation>Join end nodes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Endknoten mit Linie verbinden</source>
        <translation>Join end nodes with a line</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An Knoten trennen</source>
        <translation>Break at nodes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linie zwischen Knoten entfernen</source>
        <translation>Remove line between nodes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In Kurve umwandeln</source>
        <translation>Convert to curve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In Linie umwandeln</source>
        <translation>Convert to line</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In Ecken umwandeln</source>
        <translation>Convert to corners</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Knoten glätten</source>
        <translation>Smooth nodes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Knoten symmetrisch machen</source>
        <translation>Make nodes symmetric</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In Polygone umwandeln</source>
        <translation>Convert to polygons</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Polygone kombinieren</source>
        <translation>Combine polygons</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Polygone zerlegen</source>
        <translation>Split polygons</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditOrigin.cpp" line="+37"/>
        <source>Ursprung verschieben</source>
        <translation>Move origin</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditSize.cpp" line="+96"/>
        <source>Auf das Doppelte vergrößern</source>
        <translation>Enlarge to double size</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auf die Hälfte verkleinern</source>
        <translation>Reduce to half size</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Um Faktor %1 vergrößern</source>
        <translation>Enlarge by factor %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Um Faktor %1 verkleinern</source>
        <translation>Reduce by factor %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Breite ändern</source>
        <translation>Change width</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Höhe ändern</source>
        <translation>Change height</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>X-Position ändern</source>
        <translation>Change X position</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Y-Position ändern</source>
        <translation>Change Y position</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditStyleSetters.cpp" line="+138"/>
        <source>Linientyp ändern</source>
        <translation>Change line style</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienstärke ändern</source>
        <translation>Change line width</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienfarbe ändern</source>
        <translation>Change line colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienhintergrundfarbe ändern</source>
        <translation>Change line background colour</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Linientransparenz ändern</source>
        <translation>Change line transparency</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienenden ändern</source>
        <translation>Change line ends</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienverbindung ändern</source>
        <translation>Change line joins</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Linienkantenglättung ändern</source>
        <translation>Change line antialiasing</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Flächentyp ändern</source>
        <translation>Change fill style</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flächenfarbe ändern</source>
        <translation>Change fill colour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Schraffurfarbe ändern</source>
        <translation>Change hatch colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schraffurhintergrundfarbe ändern</source>
        <translation>Change hatch background colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Eine Farbe</source>
        <translation>One colour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zwei Farben</source>
        <translation>Two colours</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Farbverlauf 1. Farbe ändern</source>
        <translation>Change first gradient colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Farbverlauf 2. Farbe ändern</source>
        <translation>Change second gradient colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Helligkeit der 2. Farbe ändern</source>
        <translation>Change lightness of the second colour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flächentransparenz ändern</source>
        <translation>Change fill transparency</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schraffurtyp ändern</source>
        <translation>Change hatch style</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Farbverlaufrichtung ändern</source>
        <translation>Change gradient direction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Farbverlauftyp ändern</source>
        <translation>Change gradient style</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Texturtyp ändern</source>
        <translation>Change texture</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Schriftart ändern</source>
        <translation>Change font</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schriftgrad ändern</source>
        <translation>Change font size</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schriftfarbe ändern</source>
        <translation>Change font colour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schrifthintergrund ändern</source>
        <translation>Change font background</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schrift fett</source>
        <translation>Font bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schrift nicht fett</source>
        <translation>Font not bold</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schrift kursiv</source>
        <translation>Font italic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schrift nicht kursiv</source>
        <translation>Font not italic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schrift unterstrichen</source>
        <translation>Font underlined</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schrift nicht unterstrichen</source>
        <translation>Font not underlined</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text links</source>
        <translation>Text left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text rechts</source>
        <translation>Text right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text zentriert</source>
        <translation>Text centred</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text block</source>
        <translation>Text justified</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>Textausrichtung</source>
        <translation>Text alignment</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Text oben</source>
        <translation>Text top</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text unten</source>
        <translation>Text bottom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text mittig</source>
        <translation>Text middle</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Text normal</source>
        <translation>Text normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text hochstellen</source>
        <translation>Text superscript</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text tiefstellen</source>
        <translation>Text subscript</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Textposition</source>
        <translation>Text position</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Textzelle fixiert</source>
        <translation>Text cell fixed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Textzelle nicht fixiert</source>
        <translation>Text cell not fixed</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditValues.cpp" line="+23"/>
        <source>Knoten X-Position ändern</source>
        <translation>Change node X position</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Knoten Y-Position ändern</source>
        <translation>Change node Y position</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Knoten X-Delta ändern</source>
        <translation>Change node X delta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Knoten Y-Delta ändern</source>
        <translation>Change node Y delta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Breite des Rechtecks ändern</source>
        <translation>Change rectangle width</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Höhe des Rechtecks ändern</source>
        <translation>Change rectangle height</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eckenradius des Rechtecks ändern</source>
        <translation>Change rectangle corner radius</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Endwinkel für Kreisbogen ändern</source>
        <translation>Change end angle of arc</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anfangswinkel für Kreisbogen ändern</source>
        <translation>Change start angle of arc</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditGuideLines.cpp" line="+93"/>
        <source>Alle Hilfslinen löschen</source>
        <translation>Delete all guidelines</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Maximal %1 Hilfslinien!</source>
        <translation>At most %1 guidelines!</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditTransform.cpp" line="+61"/>
        <source>Um %1° nach rechts drehen</source>
        <translation>Rotate %1° right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Um %1° nach links drehen</source>
        <translation>Rotate %1° left</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Winkel auf %1 ändern</source>
        <translation>Change angle to %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Horizontal spiegeln</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transformation zurücksetzen</source>
        <translation>Reset transformation</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Transformation setzen</source>
        <translation>Set transformation</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditClipboard.cpp" line="+98"/>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß!</source>
        <translation>The picture is too large at %1 × %2 pixels!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Zwischenablage einfügen</source>
        <translation>Paste picture from clipboard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text aus Zwischenablage einfügen</source>
        <translation>Paste text from clipboard</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält nichts, das sich einfügen lässt.</source>
        <translation>The clipboard holds nothing that can be pasted.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 duplizieren</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 aus Zwischenablage einfügen</source>
        <translation>Paste %1 from clipboard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Elemente duplizieren</source>
        <translation>Duplicate %1 items</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Elemente aus Zwischenablage einfügen</source>
        <translation>Paste %1 items from clipboard</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Fehler beim Zugriff auf die Zwischenablage:

%1</source>
        <translation>Error accessing the clipboard:

%1</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditDrop.cpp" line="+44"/>
        <source>Fehler beim Zugriff auf die Bibliothek:

%1</source>
        <translation>Error accessing the library:

%1</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewEditRelease.cpp" line="+314"/>
        <source>Schriftattribute ändern</source>
        <translation>Change font attributes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Füllattribute ändern</source>
        <translation>Change fill attributes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linienattribute ändern</source>
        <translation>Change line attributes</translation>
    </message>
    <message>
        <source>Linienanfang ändern</source>
        <translation>Change line start</translation>
    </message>
    <message>
        <source>Linienende ändern</source>
        <translation>Change line end</translation>
    </message>
    <message>
        <source>Pfeilgröße ändern</source>
        <translation>Change arrow size</translation>
    </message>
    <message>
        <source>Flusspfeile ändern</source>
        <translation>Change flow arrows</translation>
    </message>
    <message>
        <source>Segmentlänge für Flusspfeile ändern</source>
        <translation>Change segment length for flow arrows</translation>
    </message>
    <message>
        <source>Linienrichtung umkehren</source>
        <translation>Reverse line direction</translation>
    </message>
    <message>
        <source>Kennzeichen verschieben</source>
        <translation>Move tag</translation>
    </message>
    <message>
        <source>Kennzeichen neu nummerieren</source>
        <translation>Renumber tags</translation>
    </message>
</context>
<context>
    <name>VeViewLibrary</name>
    <message>
        <location filename="../src/views/VeViewLibrary.cpp" line="+86"/>
        <source>Die Bibliothek kann nicht angezeigt werden, weil sie verschlüsselt ist!</source>
        <translation>The library cannot be displayed because it is encrypted!</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Fehler beim Zugriff auf die Bibliothek:

%1</source>
        <translation>Error accessing the library:

%1</translation>
    </message>
    <message>
        <location filename="../src/views/VeViewLibrary.cpp" line="+121"/>
        <source>%1
Kennzeichen: %2</source>
        <translation>%1
Tag: %2</translation>
    </message>
</context>
<context>
    <name>VeZoomComboBox</name>
    <message>
        <location filename="../src/controls/VeZoomComboBox.cpp" line="+18"/>
        <location line="+2"/>
        <source>Ausgewählte Elemente</source>
        <translation>Selected items</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Seitenbreite</source>
        <translation>Page width</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle Elemente</source>
        <translation>All items</translation>
    </message>
</context>
<context>
    <name>VeHelpWindow</name>
    <message>
        <source>VE-LIN Hilfe</source>
        <translation>VE-LIN Help</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor &gt;</source>
        <translation>&amp;Forward &gt;</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
</context>
<context>
    <name>VeTagNumbering</name>
    <message>
        <source>Das Kennzeichen ist länger als %1 Zeichen.</source>
        <translation>The tag is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Das Kennzeichen „%1“ ist schon vergeben: %2.</source>
        <translation>The tag “%1” is already used: %2.</translation>
    </message>
    <message>
        <source>%1 auf Seite „%2“</source>
        <translation>%1 on page “%2”</translation>
    </message>
</context>
</TS>
