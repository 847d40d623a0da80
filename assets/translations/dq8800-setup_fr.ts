<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Base address in hexadecimal (1 to 8 digits, e.g. 2A0). An address the card cannot be set to gives the one it decodes.</source>
        <translation>Adresse de base en hexadécimal (1 à 8 chiffres, p. ex. 2A0). Une adresse que la carte ne peut pas prendre donne celle qu&apos;elle décode réellement.</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Interrupt level, one of: %1.</source>
        <translation>IRQ, au choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>Print the jumper pattern as text, one block a line, and exit without a window.</source>
        <translation>Écrire la disposition des cavaliers en texte, un bloc par ligne, et quitter sans fenêtre.</translation>
    </message>
    <message>
        <source>Write the jumper sheet as PDF and exit without a window.</source>
        <translation>Écrire la fiche des cavaliers en PDF et quitter sans fenêtre.</translation>
    </message>
    <message>
        <source>FILE.pdf</source>
        <translation>FICHIER.pdf</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <translation>%1 Voir --help.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;». Voir --help.</translation>
    </message>
    <message>
        <source>--irq %1: the window offers no such level</source>
        <translation>--irq %1&#xa0;: la fenêtre ne propose pas cette IRQ</translation>
    </message>
    <message>
        <source>--sheet %1: cannot write it: %2</source>
        <translation>--sheet %1&#xa0;: écriture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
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
        <translation>Affiche la carte d&apos;E/S QUENLOR DQ-8800-RL et les cavaliers à y placer.

Avec --address, --irq ou --filters, les réglages sont saisis d&apos;emblée, comme
s&apos;ils avaient été tapés dans les fenêtres contextuelles. Avec --jumpers ou
--sheet, le programme n&apos;ouvre aucune fenêtre et n&apos;a besoin d&apos;aucun affichage&#xa0;:
il écrit ce qui est demandé et se termine.

Code de sortie&#xa0;: 0 en cas de succès, 2 pour un argument erroné, une fiche
ou une sortie qui ne peut pas être écrite (un message sur la sortie d&apos;erreur
standard en donne la raison). Une fiche est écrite en entier ou pas du tout&#xa0;:
en cas d&apos;échec, un fichier existant du même nom reste tel quel.</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>la valeur est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hexadecimal digit</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>more than 8 digits after the leading zeros</source>
        <translation>plus de 8 chiffres après les zéros de tête</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>there is no filter %1; the filters are 0 to %2</source>
        <translation>il n&apos;y a pas de filtre %1&#xa0;; les filtres vont de 0 à %2</translation>
    </message>
    <message>
        <source>an empty item in the list; give numbers and ranges such as 3,20 or 0-7,16</source>
        <translation>un élément vide dans la liste&#xa0;; indiquez des numéros et des plages comme 3,20 ou 0-7,16</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range; give a range as 0-7</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage&#xa0;; indiquez une plage sous la forme 0-7</translation>
    </message>
    <message>
        <source>dq8800-setup: write error: %1
</source>
        <translation>dq8800-setup&#xa0;: erreur d&apos;écriture&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Filters to enable, 0 to 31: numbers and ranges, e.g. 3,20 or 0-7,16; none (or an empty list) for none.</source>
        <translation>Filtres à activer, de 0 à 31&#xa0;: numéros et plages, p. ex. 3,20 ou 0-7,16&#xa0;; none (ou une liste vide) pour aucun.</translation>
    </message>
    <message>
        <source>--irq %1: not a level; the card offers %2</source>
        <translation>--irq %1&#xa0;: pas une IRQ&#xa0;; la carte propose %2</translation>
    </message>
    <message>
        <source>--irq %1: the card has no IRQ %2; it offers %3</source>
        <translation>--irq %1&#xa0;: la carte n&apos;a pas d&apos;IRQ %2&#xa0;; elle propose %3</translation>
    </message>
    <message>
        <source>--address %1: %2; give 1 to 8 hexadecimal digits, e.g. 2A0</source>
        <translation>--address %1&#xa0;: %2&#xa0;; indiquez 1 à 8 chiffres hexadécimaux, p. ex. 2A0</translation>
    </message>
    <message>
        <source>--filters %1: %2</source>
        <translation>--filters %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConflictHints</name>
    <message>
        <source>; in use here by %1</source>
        <translation>&#xa0;; utilisé ici par %1</translation>
    </message>
    <message>
        <source>Uses %1-%2 (hex): %3</source>
        <translation>Occupe %1-%2 (hex)&#xa0;: %3</translation>
    </message>
    <message>
        <source>No interrupt: the card raises none</source>
        <translation>Pas d&apos;IRQ&#xa0;: la carte n&apos;en déclenche aucune</translation>
    </message>
    <message>
        <source>IRQ %1: no interrupt line of a standard PC</source>
        <translation>IRQ %1&#xa0;: aucune ligne d&apos;interruption d&apos;un PC standard</translation>
    </message>
    <message>
        <source>IRQ %1: %2</source>
        <translation>IRQ %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>JumperSheet</name>
    <message>
        <source>%1 Jumper Settings</source>
        <translation>%1&#xa0;: réglage des cavaliers</translation>
    </message>
    <message>
        <source>closed: a shunt over both pins</source>
        <translation>fermé&#xa0;: cavalier sur les deux broches</translation>
    </message>
    <message>
        <source>open: both pins bare</source>
        <translation>ouvert&#xa0;: les deux broches nues</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 fermé</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Jumper sheet</source>
        <translation>Fiche des cavaliers</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>the printing module&apos;s folder is not absolute</source>
        <translation>le dossier du module d&apos;impression n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Set by:</source>
        <translation>Réglé par&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StandardPc</name>
    <message>
        <source>second hard disk controller (IDE)</source>
        <translation>second contrôleur de disque dur (IDE)</translation>
    </message>
    <message>
        <source>first hard disk controller (IDE)</source>
        <translation>premier contrôleur de disque dur (IDE)</translation>
    </message>
    <message>
        <source>game port</source>
        <translation>port de jeu</translation>
    </message>
    <message>
        <source>sound card</source>
        <translation>carte son</translation>
    </message>
    <message>
        <source>second parallel port (LPT2)</source>
        <translation>deuxième port parallèle (LPT2)</translation>
    </message>
    <message>
        <source>fourth serial port (COM4)</source>
        <translation>quatrième port série (COM4)</translation>
    </message>
    <message>
        <source>second serial port (COM2)</source>
        <translation>deuxième port série (COM2)</translation>
    </message>
    <message>
        <source>MIDI interface</source>
        <translation>interface MIDI</translation>
    </message>
    <message>
        <source>first parallel port (LPT1)</source>
        <translation>premier port parallèle (LPT1)</translation>
    </message>
    <message>
        <source>display adapter</source>
        <translation>carte graphique</translation>
    </message>
    <message>
        <source>third serial port (COM3)</source>
        <translation>troisième port série (COM3)</translation>
    </message>
    <message>
        <source>floppy disk controller</source>
        <translation>contrôleur de disquette</translation>
    </message>
    <message>
        <source>first serial port (COM1)</source>
        <translation>premier port série (COM1)</translation>
    </message>
    <message>
        <source>system timer</source>
        <translation>horloge système</translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation>clavier</translation>
    </message>
    <message>
        <source>cascade from the second interrupt controller</source>
        <translation>cascade du second contrôleur d&apos;interruptions</translation>
    </message>
    <message>
        <source>real-time clock</source>
        <translation>horloge temps réel</translation>
    </message>
    <message>
        <source>PS/2 mouse</source>
        <translation>souris PS/2</translation>
    </message>
    <message>
        <source>math coprocessor</source>
        <translation>coprocesseur arithmétique</translation>
    </message>
    <message>
        <source>%1 on a standard PC</source>
        <translation>%1 sur un PC standard</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>reserved for the main board</source>
        <translation>réservé à la carte mère</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Exception inconnue.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <translation>La propriété RadioPanel de %1 a changé. Synchroniser le composant lié %2&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 explanation</source>
        <translation>%1&#xa0;: explication</translation>
    </message>
    <message>
        <source>%1 has already been assigned to %2.</source>
        <translation>%1 est déjà affecté à %2.</translation>
    </message>
</context>
<context>
    <name>TFormFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Mode d&apos;emploi du programme de réglage</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Utilisation de ce programme</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <translation>Programme de réglage %1 série %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Programme de réglage %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à configurer les cavaliers et les réglages de ce produit. Ayez le produit en main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <translation>Les %1 renseignent sur le réglage des cavaliers et des commutateurs.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>cercles jaunes</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>Les %1 sont purement informatifs. Ils décrivent les fonctions standard et optionnelles de la gamme.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>cercles bleus</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <translation>Les %1 servent à l&apos;étalonnage et aux réglages qui exigent de piloter réellement le matériel. Relancez ce programme de réglage une fois la carte installée. Refaites les %2 (avec les mêmes réglages) pour configurer ce programme, puis effectuez les %3.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>cercles rouges</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>cercles de réglage</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>cercles d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Survolez les cercles de repérage avec la souris pour voir les fenêtres de réglage ou d&apos;information pour %1, %2 et %3. Cliquez sur un cercle pour que sa fenêtre reste affichée. Vous pouvez afficher autant de ces fenêtres que vous le souhaitez en même temps.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>le réglage</translation>
    </message>
    <message>
        <source>features</source>
        <translation>les fonctions</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>l&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>%1 Veillez à placer les cavaliers de chaque groupe d&apos;options %2 les options de chaque port se règlent de la même façon&#xa0;; ce programme ne montre le réglage qu&apos;une fois, mais vous devez l&apos;effectuer pour chaque groupe d&apos;options de votre appareil.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur «&#xa0;Afficher les cartes %1 installées&#xa0;» dans le menu Fichier.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;IRQ Level</source>
        <translation>&amp;IRQ</translation>
    </message>
    <message>
        <source>&amp;I/O</source>
        <translation>&amp;E/S</translation>
    </message>
    <message>
        <source>I&amp;nput</source>
        <translation>E&amp;ntrées</translation>
    </message>
    <message>
        <source>Manual &amp;Filter Selection Chs 0-15</source>
        <translation>Choix manuel des &amp;filtres, voies 0-15</translation>
    </message>
    <message>
        <source>Manual &amp;Filter Selection Chs 16-31</source>
        <translation>Choix manuel des &amp;filtres, voies 16-31</translation>
    </message>
    <message>
        <source>&amp;Base Address</source>
        <translation>Adresse de &amp;base</translation>
    </message>
    <message>
        <source>DQ-8800-RL card</source>
        <translation>Carte DQ-8800-RL</translation>
    </message>
    <message>
        <source>%1 jumpers</source>
        <translation>Cavaliers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Actual: %1</source>
        <translation>Réelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>The card decodes this address</source>
        <translation>La carte décode cette adresse</translation>
    </message>
    <message>
        <source>Base address %1 (hex)</source>
        <translation>Adresse de base %1 (hex)</translation>
    </message>
    <message>
        <source>Filters on: %1</source>
        <translation>Filtres actifs&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Impression impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print Jumper Sheet</source>
        <translation>Imprimer la fiche des cavaliers</translation>
    </message>
    <message>
        <source>Save Jumper Sheet as PDF</source>
        <translation>Enregistrer la fiche des cavaliers en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 jumpers.pdf</source>
        <translation>%1 cavaliers.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The jumper sheet could not be saved as %1: %2</source>
        <translation>La fiche des cavaliers n&apos;a pas pu être enregistrée sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.</source>
        <translation>Les filtres sont obligatoires pour les entrées alternatives (AC). Ils sont aussi utiles pour les entrées continues (DC) lentes en environnement perturbé.</translation>
    </message>
    <message>
        <source>Set these jumpers to specify what IRQ the card generates interrupts on. If set to &quot;None&quot;, no interrupts will be generated.</source>
        <translation>Placez ces cavaliers pour choisir l&apos;IRQ sur laquelle la carte déclenche ses interruptions. Sur «&#xa0;Aucune&#xa0;», aucune interruption n&apos;est générée.</translation>
    </message>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter jumpers to match the jumper block on the left.</source>
        <translation>Choisissez les filtres manuels à activer, puis placez les cavaliers de filtre de la carte comme sur le bloc de cavaliers de gauche.</translation>
    </message>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter jumpers to match the jumper block on the right.</source>
        <translation>Choisissez les filtres manuels à activer, puis placez les cavaliers de filtre de la carte comme sur le bloc de cavaliers de droite.</translation>
    </message>
    <message>
        <source>This connector is the card&apos;s inputs.</source>
        <translation>Ce connecteur porte les entrées de la carte.</translation>
    </message>
    <message>
        <source>This connector is the card&apos;s I/O.</source>
        <translation>Ce connecteur porte les entrées/sorties de la carte.</translation>
    </message>
    <message>
        <source>Pins 1-12 are relay outputs.</source>
        <translation>Les broches 1-12 sont des sorties relais.</translation>
    </message>
    <message>
        <source>Pins 13 and 16 are Ground.</source>
        <translation>Les broches 13 et 16 sont la masse.</translation>
    </message>
    <message>
        <source>Pins 14 and 15 are 5V power.</source>
        <translation>Les broches 14 et 15 fournissent le 5 V.</translation>
    </message>
    <message>
        <source>Pins 17-50 are inputs.</source>
        <translation>Les broches 17-50 sont des entrées.</translation>
    </message>
    <message>
        <source>Enter the base address (in hex) below, then set the card&apos;s base address jumpers to match the ones on the right.</source>
        <translation>Saisissez ci-dessous l&apos;adresse de base (en hexadécimal), puis placez les cavaliers d&apos;adresse de base de la carte comme ceux de droite.</translation>
    </message>
    <message>
        <source>If the card can&apos;t be set to that address, a similar address the card can be set to will appear below the invalid one, and the jumpers will be displayed for that address.</source>
        <translation>Si la carte ne peut pas prendre cette adresse, une adresse proche qu&apos;elle accepte s&apos;affiche sous l&apos;adresse invalide, et les cavaliers sont montrés pour cette adresse.</translation>
    </message>
    <message>
        <source>Interrupt level</source>
        <translation>Niveau d&apos;IRQ</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>Base address (hexadecimal)</source>
        <translation>Adresse de base (hexadécimale)</translation>
    </message>
    <message>
        <source>Monday through Friday between 8:00 AM and 5:00 PM Pacific Time at (555) 555-0142</source>
        <translation>du lundi au vendredi de 8&#xa0;h à 17&#xa0;h, heure du Pacifique, au (555) 555-0142</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Sheet...</source>
        <translation>&amp;Imprimer la fiche des cavaliers...</translation>
    </message>
    <message>
        <source>&amp;Save Jumper Sheet as PDF...</source>
        <translation>&amp;Enregistrer la fiche des cavaliers en PDF...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Utilisation de ce programme</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>In use on %1 by %2</source>
        <translation>Utilisé sur %1 par %2</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Programme de réglage série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programme de réglage %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Aucune %1 trouvée</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Voie %1</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Erreur&#xa0;: étalonnage commencé, mais OnGetCalibString n&apos;est pas affecté.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n&apos;est peut-être pas installée, ou elle l&apos;est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Panne totale A/N</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Il existe plusieurs façons d&apos;obtenir une assistance technique. La première et la plus rapide consiste à parcourir les sections utiles du manuel. Certaines questions exigent toutefois une aide personnelle, et %1 se tient prêt à vous l&apos;apporter. Vous pouvez nous appeler %2 pour toute question sur nos produits.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Pour vous offrir l&apos;assistance la meilleure et la plus rapide possible, nous vous demandons d&apos;être devant votre ordinateur lors de votre appel et d&apos;avoir à portée de main le manuel du produit %1 et le CD Software Master.</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>Jumper</source>
        <translation>Cavalier</translation>
    </message>
</context>
</TS>
