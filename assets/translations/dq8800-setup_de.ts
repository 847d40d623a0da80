<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Base address in hexadecimal (1 to 8 digits, e.g. 2A0). An address the card cannot be set to gives the one it decodes.</source>
        <translation>Basisadresse hexadezimal (1 bis 8 Ziffern, z. B. 2A0). Eine Adresse, auf die sich die Karte nicht einstellen lässt, ergibt die Adresse, die sie tatsächlich decodiert.</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Interrupt level, one of: %1.</source>
        <translation>Interrupt (IRQ), einer von: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>Print the jumper pattern as text, one block a line, and exit without a window.</source>
        <translation>Das Steckbrückenmuster als Text ausgeben, ein Block je Zeile, und ohne Fenster beenden.</translation>
    </message>
    <message>
        <source>Write the jumper sheet as PDF and exit without a window.</source>
        <translation>Das Steckbrückenblatt als PDF schreiben und ohne Fenster beenden.</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <translation>DATEI.pdf</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <translation>%1 Siehe --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>unerwartetes Argument „%1“. Siehe --help.</translation>
    </message>
    <message>
        <source>--irq %1: the window offers no such level</source>
        <translation>--irq %1: das Fenster bietet diesen Interrupt nicht an</translation>
    </message>
    <message>
        <source>--sheet %1: cannot write it: %2</source>
        <translation>--sheet %1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Shows the QUENLOR DQ-8800-RL I/O card and the jumpers to set on it.

With --address, --irq or --filters the settings start entered, as if typed
into the popups. With --jumpers or --sheet the program opens no window and
needs no display: it writes what was asked for and ends.

Exit status: 0 on success, 2 on a bad argument, a sheet that cannot be
written or output that cannot be written (a message on standard error
names it). A sheet is written whole or not at all: on failure an earlier
file of that name is left as it was.</source>
        <translation>Zeigt die E/A-Karte QUENLOR DQ-8800-RL und die darauf zu setzenden Steckbrücken.

Mit --address, --irq oder --filters sind die Einstellungen schon eingetragen,
als wären sie in die Popup-Fenster eingegeben. Mit --jumpers oder --sheet öffnet
das Programm kein Fenster und braucht keine Anzeige: Es schreibt das Verlangte
und endet.

Exit-Status: 0 bei Erfolg, 2 bei einem fehlerhaften Argument, einem Blatt oder
einer Ausgabe, die sich nicht schreiben lässt (eine Meldung auf der
Standardfehlerausgabe nennt den Grund). Ein Blatt wird ganz oder gar nicht
geschrieben: Scheitert es, bleibt eine ältere Datei dieses Namens unverändert.</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hexadecimal digit</source>
        <translation>„%1“ ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>more than 8 digits after the leading zeros</source>
        <translation>mehr als 8 Ziffern nach den führenden Nullen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>there is no filter %1; the filters are 0 to %2</source>
        <translation>es gibt keinen Filter %1; die Filter sind 0 bis %2</translation>
    </message>
    <message>
        <source>an empty item in the list; give numbers and ranges such as 3,20 or 0-7,16</source>
        <translation>ein leerer Eintrag in der Liste; geben Sie Nummern und Bereiche wie 3,20 oder 0-7,16 an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range; give a range as 0-7</source>
        <translation>„%1“ ist kein Bereich; geben Sie einen Bereich als 0-7 an</translation>
    </message>
    <message>
        <source>dq8800-setup: write error: %1
</source>
        <translation>dq8800-setup: Schreibfehler: %1
</translation>
    </message>
    <message>
        <source>Filters to enable, 0 to 31: numbers and ranges, e.g. 3,20 or 0-7,16; none (or an empty list) for none.</source>
        <translation>Einzuschaltende Filter, 0 bis 31: Nummern und Bereiche, z. B. 3,20 oder 0-7,16; none (oder eine leere Liste) für keinen.</translation>
    </message>
    <message>
        <source>--irq %1: not a level; the card offers %2</source>
        <translation>--irq %1: kein Interrupt; die Karte bietet %2</translation>
    </message>
    <message>
        <source>--irq %1: the card has no IRQ %2; it offers %3</source>
        <translation>--irq %1: die Karte hat keinen IRQ %2; sie bietet %3</translation>
    </message>
    <message>
        <source>--address %1: %2; give 1 to 8 hexadecimal digits, e.g. 2A0</source>
        <translation>--address %1: %2; geben Sie 1 bis 8 Hexadezimalziffern an, z. B. 2A0</translation>
    </message>
    <message>
        <source>--filters %1: %2</source>
        <translation>--filters %1: %2</translation>
    </message>
</context>
<context>
    <name>ConflictHints</name>
    <message>
        <source>; in use here by %1</source>
        <translation>; hier belegt durch %1</translation>
    </message>
    <message>
        <source>Uses %1-%2 (hex): %3</source>
        <translation>Belegt %1-%2 (hex): %3</translation>
    </message>
    <message>
        <source>No interrupt: the card raises none</source>
        <translation>Kein Interrupt: Die Karte löst keinen aus</translation>
    </message>
    <message>
        <source>IRQ %1: no interrupt line of a standard PC</source>
        <translation>IRQ %1: keine Interruptleitung eines Standard-PCs</translation>
    </message>
    <message>
        <source>IRQ %1: %2</source>
        <translation>IRQ %1: %2</translation>
    </message>
</context>
<context>
    <name>JumperSheet</name>
    <message>
        <source>%1 Jumper Settings</source>
        <translation>%1: Steckbrückeneinstellung</translation>
    </message>
    <message>
        <source>closed: a shunt over both pins</source>
        <translation>gesteckt: Brücke auf beiden Stiften</translation>
    </message>
    <message>
        <source>open: both pins bare</source>
        <translation>offen: beide Stifte frei</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 gesteckt</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>Jumper sheet</source>
        <translation>Steckbrückenblatt</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the printing module&apos;s folder is not absolute</source>
        <translation>der Ordner des Druckmoduls ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>Steckplatz:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Set by:</source>
        <translation>Eingestellt von:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>StandardPc</name>
    <message>
        <source>second hard disk controller (IDE)</source>
        <translation>zweiter Festplatten-Controller (IDE)</translation>
    </message>
    <message>
        <source>first hard disk controller (IDE)</source>
        <translation>erster Festplatten-Controller (IDE)</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>Gameport</translation>
    </message>
    <message>
        <source>sound card</source>
        <translation>Soundkarte</translation>
    </message>
    <message>
        <source>second parallel port (LPT2)</source>
        <translation>zweite parallele Schnittstelle (LPT2)</translation>
    </message>
    <message>
        <source>fourth serial port (COM4)</source>
        <translation>vierte serielle Schnittstelle (COM4)</translation>
    </message>
    <message>
        <source>second serial port (COM2)</source>
        <translation>zweite serielle Schnittstelle (COM2)</translation>
    </message>
    <message>
        <source>MIDI interface</source>
        <translation>MIDI-Schnittstelle</translation>
    </message>
    <message>
        <source>first parallel port (LPT1)</source>
        <translation>erste parallele Schnittstelle (LPT1)</translation>
    </message>
    <message>
        <source>display adapter</source>
        <translation>Grafikkarte</translation>
    </message>
    <message>
        <source>third serial port (COM3)</source>
        <translation>dritte serielle Schnittstelle (COM3)</translation>
    </message>
    <message>
        <source>floppy disk controller</source>
        <translation>Diskettenlaufwerk-Controller</translation>
    </message>
    <message>
        <source>first serial port (COM1)</source>
        <translation>erste serielle Schnittstelle (COM1)</translation>
    </message>
    <message>
        <source>system timer</source>
        <translation>Systemzeitgeber</translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>cascade from the second interrupt controller</source>
        <translation>Kaskade vom zweiten Interrupt-Controller</translation>
    </message>
    <message>
        <source>real-time clock</source>
        <translation>Echtzeituhr</translation>
    </message>
    <message>
        <source>PS/2 mouse</source>
        <translation>PS/2-Maus</translation>
    </message>
    <message>
        <source>math coprocessor</source>
        <translation>mathematischer Koprozessor</translation>
    </message>
    <message>
        <source>%1 on a standard PC</source>
        <translation>%1 bei einem Standard-PC</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>reserved for the main board</source>
        <translation>für die Hauptplatine reserviert</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Unbekannte Ausnahme.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <translation>Die Eigenschaft RadioPanel von %1 wurde geändert. Verknüpfte Komponente %2 abgleichen?</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 explanation</source>
        <translation>%1: Erläuterung</translation>
    </message>
    <message>
        <source>%1 has already been assigned to %2.</source>
        <translation>%1 ist bereits %2 zugewiesen.</translation>
    </message>
</context>
<context>
    <name>TFormFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So nutzen Sie das Programm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <translation>Einstellprogramm %1 %2-Serie</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Einstellprogramm %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal benutzen.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <translation>%1 geben Auskunft über das Einstellen von Steckbrücken und Schaltern.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>%1 dienen nur der Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <translation>%1 dienen der Kalibrierung und Einstellungen, bei denen die Hardware tatsächlich angesteuert wird. Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist. Wiederholen Sie die %2 (mit denselben Einstellungen), um dieses Programm einzurichten, und führen Sie dann die %3 aus.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>Einstellkreise</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Fahren Sie mit der Maus über die Markierungskreise, um die Popup-Fenster zu %1, %2 und %3 zu sehen. Klicken Sie auf einen Markierungskreis, damit sein Popup-Fenster offen bleibt. Sie können beliebig viele dieser Popup-Fenster zugleich geöffnet haben.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>%1 Setzen Sie die Steckbrücken für jede Optionsgruppe %2 die Einstellungen aller Ports werden gleich behandelt; dieses Programm zeigt die Einstellung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>Eine Liste der eingebauten %1-Karten zeigt „Eingebaute %1-Karten anzeigen“ im Menü Datei.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;IRQ Level</source>
        <translation>&amp;Interrupt (IRQ)</translation>
    </message>
    <message>
        <source>&amp;I/O</source>
        <translation>&amp;E/A</translation>
    </message>
    <message>
        <source>I&amp;nput</source>
        <translation>Ei&amp;ngang</translation>
    </message>
    <message>
        <source>Manual &amp;Filter Selection Chs 0-15</source>
        <translation>Manuelle &amp;Filterauswahl Kan. 0-15</translation>
    </message>
    <message>
        <source>Manual &amp;Filter Selection Chs 16-31</source>
        <translation>Manuelle &amp;Filterauswahl Kan. 16-31</translation>
    </message>
    <message>
        <source>&amp;Base Address</source>
        <translation>&amp;Basisadresse</translation>
    </message>
    <message>
        <source>DQ-8800-RL card</source>
        <translation>Karte DQ-8800-RL</translation>
    </message>
    <message>
        <source>%1 jumpers</source>
        <translation>Steckbrücken für %1</translation>
    </message>
    <message>
        <source>Actual: %1</source>
        <translation>Ist: %1</translation>
    </message>
    <message>
        <source>The card decodes this address</source>
        <translation>Die Karte decodiert diese Adresse</translation>
    </message>
    <message>
        <source>Base address %1 (hex)</source>
        <translation>Basisadresse %1 (hex)</translation>
    </message>
    <message>
        <source>Filters on: %1</source>
        <translation>Filter ein: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>Steckbrückenblatt drucken</translation>
    </message>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>Steckbrückenblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 jumpers.pdf</source>
        <translation>%1 Steckbrücken.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as %1: %2</source>
        <translation>Das Steckbrückenblatt konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.</source>
        <translation>Für Wechselspannungseingänge (AC) müssen Filter gewählt werden. Auch bei langsamen Gleichspannungseingängen (DC) in gestörter Umgebung sind sie nützlich.</translation>
    </message>
    <message>
        <source>Set these jumpers to specify what IRQ the card generates interrupts on. If set to &quot;None&quot;, no interrupts will be generated.</source>
        <translation>Setzen Sie diese Steckbrücken, um den Interrupt (IRQ) festzulegen, den die Karte auslöst. Bei „Keiner“ werden keine Interrupts erzeugt.</translation>
    </message>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter jumpers to match the jumper block on the left.</source>
        <translation>Wählen Sie die manuellen Filter, die eingeschaltet werden sollen, und setzen Sie dann die Filter-Steckbrücken der Karte wie im linken Steckbrückenblock.</translation>
    </message>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter jumpers to match the jumper block on the right.</source>
        <translation>Wählen Sie die manuellen Filter, die eingeschaltet werden sollen, und setzen Sie dann die Filter-Steckbrücken der Karte wie im rechten Steckbrückenblock.</translation>
    </message>
    <message>
        <source>This connector is the card&apos;s inputs.</source>
        <translation>Dieser Steckverbinder führt die Eingänge der Karte.</translation>
    </message>
    <message>
        <source>This connector is the card&apos;s I/O.</source>
        <translation>Dieser Steckverbinder führt die Ein- und Ausgänge der Karte.</translation>
    </message>
    <message>
        <source>Pins 1-12 are relay outputs.</source>
        <translation>Pins 1-12 sind Relaisausgänge.</translation>
    </message>
    <message>
        <source>Pins 13 and 16 are Ground.</source>
        <translation>Pins 13 und 16 sind Masse.</translation>
    </message>
    <message>
        <source>Pins 14 and 15 are 5V power.</source>
        <translation>Pins 14 und 15 liefern 5 V.</translation>
    </message>
    <message>
        <source>Pins 17-50 are inputs.</source>
        <translation>Pins 17-50 sind Eingänge.</translation>
    </message>
    <message>
        <source>Enter the base address (in hex) below, then set the card&apos;s base address jumpers to match the ones on the right.</source>
        <translation>Geben Sie unten die Basisadresse (hexadezimal) ein und setzen Sie dann die Basisadress-Steckbrücken der Karte wie rechts gezeigt.</translation>
    </message>
    <message>
        <source>If the card can&apos;t be set to that address, a similar address the card can be set to will appear below the invalid one, and the jumpers will be displayed for that address.</source>
        <translation>Lässt sich die Karte nicht auf diese Adresse einstellen, erscheint unter der ungültigen eine ähnliche, einstellbare Adresse, und die Steckbrücken werden für diese Adresse angezeigt.</translation>
    </message>
    <message>
        <source>Interrupt level</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Base address (hexadecimal)</source>
        <translation>Basisadresse (hexadezimal)</translation>
    </message>
    <message>
        <source>Monday through Friday between 8:00 AM and 5:00 PM Pacific Time at (555) 555-0142</source>
        <translation>montags bis freitags von 8:00 bis 17:00 Uhr pazifischer Zeit unter (555) 555-0142</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>Steckbrückenblatt &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>Steckbrückenblatt als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>In use on %1 by %2</source>
        <translation>Auf %1 belegt durch %2</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Einstellprogramm %1-Serie</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellprogramm %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Kalibrierung begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder auf eine andere Basisadresse eingestellt.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall A/D</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Es gibt mehrere Wege zu technischer Unterstützung. Am schnellsten ist es, die passenden Abschnitte des Handbuchs zu überfliegen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Sie erreichen uns %2 für alle Fragen zu Ihrem Produkt.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Damit wir Ihnen so gut und so schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf am Computer zu sitzen und das Produkthandbuch von %1 sowie die Software-Master-CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>Jumper</source>
        <translation>Steckbrücke</translation>
    </message>
</context>
</TS>
