<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --export-pdf: write the reading of the home named NAME, kept beside %1, for each profile (or each that --profile names), or with --household for the household.</source>
        <translation>Mit --export-pdf: die Deutung des Zuhauses namens NAME, das neben %1 gespeichert ist, für jedes Profil (oder jedes, das --profile nennt) schreiben, mit --household für den Haushalt.</translation>
    </message>
    <message>
        <source>With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES (0 up to 360, one decimal), as a compass reads it standing inside the door.</source>
        <translation>Mit --export-pdf: die Deutung eines nirgends gespeicherten Zuhauses, dessen Haupteingang nach DEGREES blickt (0 bis unter 360, eine Nachkommastelle), wie ein Kompass es innen an der Tür stehend anzeigt.</translation>
    </message>
    <message>
        <source>With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the first page of a PDF), which is only read.</source>
        <translation>Mit --facing: die Karte über den Grundriss FILE zeichnen (PNG, JPEG oder die erste Seite eines PDF), der nur gelesen wird.</translation>
    </message>
    <message>
        <source>With --plan: the side of the plan whose wall holds the main door: top, right, bottom (the default) or left.</source>
        <translation>Mit --plan: die Seite des Grundrisses, in deren Wand der Haupteingang liegt: top (oben), right (rechts), bottom (unten, die Vorgabe) oder left (links).</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 und %2 schließen einander aus</translation>
    </message>
    <message>
        <source>the bearing &apos;%1&apos; is not a number of degrees from 0 up to (not including) 360 with one decimal at most</source>
        <extracomment>%1 is the value given to --facing.</extracomment>
        <translation>die Peilung &apos;%1&apos; ist keine Gradzahl von 0 bis unter 360 mit höchstens einer Nachkommastelle</translation>
    </message>
    <message>
        <source>--plan-door takes top, right, bottom or left, not &apos;%1&apos;</source>
        <extracomment>top, right, bottom and left are the option&apos;s values, not to be translated.</extracomment>
        <translation>--plan-door nimmt top, right, bottom oder left, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is the homes file itself</source>
        <extracomment>%1 is the path given to --export-pdf.</extracomment>
        <translation>%1 ist die Datei der Wohnungen selbst</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file&apos;s path.</extracomment>
        <translation>%1 ist beschädigt oder keine Datei der Wohnungen; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file&apos;s path.</extracomment>
        <translation>kein Zuhause &apos;%1&apos; in %2</translation>
    </message>
</context>
<context>
    <name>Direction</name>
    <message>
        <source>North West</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>Südost</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
</context>
<context>
    <name>Group</name>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
</context>
<context>
    <name>HomeReading</name>
    <message>
        <source>The house faces %1 and sits %2: a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 the facing direction, %2 the sitting direction, %3 and %4 the house&apos;s trigram and number, %5 its group (East or West).</extracomment>
        <translation>Das Haus blickt nach %1, Sitzrichtung %2: ein %3-Haus (%4) der %5-Gruppe.</translation>
    </message>
    <message>
        <source>The bearing is within 3 degrees of %1: facing %1, the house would sit %2, a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 is the neighbouring facing direction; %2 the sitting direction of such a house; %3 and %4 its trigram and number; %5 its group.</extracomment>
        <translation>Die Peilung liegt höchstens 3 Grad vor %1: nach %1 blickend hätte das Haus die Sitzrichtung %2, ein %3-Haus (%4) der %5-Gruppe.</translation>
    </message>
    <message>
        <source>%1: no chart (kua %2), so no group.</source>
        <translation>%1: keine Karte (Kua %2), also keine Gruppe.</translation>
    </message>
    <message>
        <source>%1: %2 group, as the house.</source>
        <translation>%1: %2-Gruppe, wie das Haus.</translation>
    </message>
    <message>
        <source>%1: %2 group; the house is of the %3 group.</source>
        <translation>%1: %2-Gruppe; das Haus gehört zur %3-Gruppe.</translation>
    </message>
    <message>
        <source>The main door faces %1: %2, %3.</source>
        <extracomment>%1 is a direction, %2 the reader&apos;s sector there, %3 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>Der Haupteingang blickt nach %1: %2, %3.</translation>
    </message>
    <message>
        <source>House: %1</source>
        <translation>Haus: %1</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector.</source>
        <translation>%1: der Sektor %2 des Hauses.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; for %3, %4, %5.</source>
        <extracomment>%1 a direction, %2 the house&apos;s sector there, %3 a person&apos;s name, %4 and %5 that person&apos;s sector there and &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1: der Sektor %2 des Hauses; für %3 %4, %5.</translation>
    </message>
    <message>
        <source>good for %1 of %2</source>
        <translation>günstig für %1 von %2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; good for %3 of %4 members.</source>
        <translation>%1: der Sektor %2 des Hauses; günstig für %3 von %4 Mitgliedern.</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>Deutung des Zuhauses</translation>
    </message>
    <message>
        <source>Main door facing %1 degrees (magnetic)</source>
        <extracomment>%1 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>Haupteingang blickt nach %1 Grad (magnetisch)</translation>
    </message>
    <message>
        <source>Home Reading: %1</source>
        <translation>Deutung des Zuhauses: %1</translation>
    </message>
    <message>
        <source>%1: main door facing %2 degrees (magnetic)</source>
        <extracomment>%1 a home&apos;s name, %2 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>%1: Haupteingang blickt nach %2 Grad (magnetisch)</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>Main door</source>
        <translation>Haustür</translation>
    </message>
    <message>
        <source>Bed and bedroom</source>
        <translation>Bett und Schlafzimmer</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Dining table</source>
        <translation>Esstisch</translation>
    </message>
    <message>
        <source>Altar</source>
        <translation>Altar</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Küche</translation>
    </message>
    <message>
        <source>The sector texts name a good sector and a bad one for the kitchen; both are given, the good one first.</source>
        <translation>Die Texte der Sektoren nennen für die Küche einen guten und einen schlechten Sektor; beide stehen hier, der gute zuerst.</translation>
    </message>
    <message>
        <source>Storeroom and toilet</source>
        <translation>Abstellraum und Toilette</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction (%1) and the sector it holds (%2), e.g. &quot;North East (Prosperity)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An item (%1) and the directions that suit it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>What goes where:</source>
        <translation>Was wohin gehört:</translation>
    </message>
    <message>
        <source>%1: East group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kan (1)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1: Ostgruppe, Element %2</translation>
    </message>
    <message>
        <source>%1: West group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kun (2)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1: Westgruppe, Element %2</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>N</source>
        <extracomment>The letter by the North arrow over a plan.</extracomment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>PlanImage</name>
    <message>
        <source>The plan %1 could not be read: it is no PNG or JPEG picture and no PDF.</source>
        <extracomment>%1 is the plan&apos;s file name.</extracomment>
        <translation>Der Grundriss %1 konnte nicht gelesen werden: Er ist weder ein PNG- oder JPEG-Bild noch ein PDF.</translation>
    </message>
    <message>
        <source>The plan %1 could not be read: %2</source>
        <extracomment>%1 is the plan&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Der Grundriss %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A list: %1 the items before, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SavedLine</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the full path of the PDF file just written.</extracomment>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>Sector</name>
    <message>
        <source>Prosperity</source>
        <translation>Wohlstand</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Longevity</source>
        <translation>Langlebigkeit</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>Disaster</source>
        <translation>Unheil</translation>
    </message>
    <message>
        <source>Spook</source>
        <translation>Spuk</translation>
    </message>
    <message>
        <source>Irritation</source>
        <translation>Ärgernis</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>good</source>
        <translation>günstig</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>ungünstig</translation>
    </message>
</context>
<context>
    <name>SectorButton</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A direction button of the house reading as a screen reader names it: %1 is the sector (Prosperity, Spook, ...), %2 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TValidatingEdit</name>
    <message>
        <source>The name is too long: it takes %1 bytes, and a name may take at most %2. Each letter beyond those of Western Europe takes two to four bytes.</source>
        <extracomment>%1 the bytes the name takes in the file, %2 the most a name may take.</extracomment>
        <translation>Der Name ist zu lang: Er belegt %1 Byte, ein Name darf höchstens %2 belegen. Jeder Buchstabe außerhalb der westeuropäischen Schriften belegt zwei bis vier Byte.</translation>
    </message>
</context>
<context>
    <name>Trigram</name>
    <message>
        <source>Kan</source>
        <translation>Kan</translation>
    </message>
    <message>
        <source>Kun</source>
        <translation>Kun</translation>
    </message>
    <message>
        <source>Chen</source>
        <translation>Zhen</translation>
    </message>
    <message>
        <source>Xun</source>
        <translation>Xun</translation>
    </message>
    <message>
        <source>Qian</source>
        <translation>Qian</translation>
    </message>
    <message>
        <source>Dui</source>
        <translation>Dui</translation>
    </message>
    <message>
        <source>Gen</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>Li</translation>
    </message>
</context>
<context>
    <name>tessivar::THomeDialog</name>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>Deutung des Zuhauses</translation>
    </message>
    <message>
        <source>&amp;Homes:</source>
        <translation>&amp;Wohnungen:</translation>
    </message>
    <message>
        <source>Homes</source>
        <translation>Wohnungen</translation>
    </message>
    <message>
        <source>&amp;New Home</source>
        <translation>&amp;Neues Zuhause</translation>
    </message>
    <message>
        <source>&amp;Remove Home</source>
        <translation>Zuhause &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>0 to 359.9</source>
        <translation>0 bis 359,9</translation>
    </message>
    <message>
        <source>The compass bearing of the main door, standing inside it and looking out, in degrees</source>
        <translation>Die Kompasspeilung des Haupteingangs in Grad, innen an der Tür stehend und hinausblickend</translation>
    </message>
    <message>
        <source>Main door &amp;faces (degrees):</source>
        <translation>Haupteingang &amp;blickt nach (Grad):</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>&amp;Grundriss…</translation>
    </message>
    <message>
        <source>N&amp;o Plan</source>
        <translation>&amp;Kein Grundriss</translation>
    </message>
    <message>
        <source>&amp;Door on the plan&apos;s side:</source>
        <translation>&amp;Tür auf der Seite des Grundrisses:</translation>
    </message>
    <message>
        <source>&amp;Save Home</source>
        <translation>Zuhause &amp;speichern</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose a Floor Plan</source>
        <translation>Grundriss wählen</translation>
    </message>
    <message>
        <source>Floor plans (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</source>
        <translation>Grundrisse (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</translation>
    </message>
    <message>
        <source>The plan is copied beside the profiles when the home is saved.</source>
        <translation>Der Grundriss wird beim Speichern des Zuhauses neben die Profile kopiert.</translation>
    </message>
    <message>
        <source>Type the compass bearing of the main door: stand inside the door, look out, and read the degrees (0 up to 360).</source>
        <translation>Geben Sie die Kompasspeilung des Haupteingangs ein: innen an der Tür stehen, hinausblicken und die Grad ablesen (0 bis unter 360).</translation>
    </message>
    <message>
        <source>The homes file that was there is kept as %1.</source>
        <extracomment>%1 is a file&apos;s full path.</extracomment>
        <translation>Die Datei der Wohnungen, die dort war, ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The homes could not be saved: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Wohnungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Give the home a name.</source>
        <translation>Geben Sie dem Zuhause einen Namen.</translation>
    </message>
    <message>
        <source>The bearing must be a number of degrees from 0 up to 360 (not 360), with one decimal at most.</source>
        <translation>Die Peilung muss eine Gradzahl von 0 bis unter 360 sein, mit höchstens einer Nachkommastelle.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>There is a home named %1 already.</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>Es gibt schon ein Zuhause namens %1.</translation>
    </message>
    <message>
        <source>The plan could not be copied beside the profiles: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Der Grundriss konnte nicht neben die Profile kopiert werden: %1</translation>
    </message>
    <message>
        <source>Do you want to remove the home %1?</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>Möchten Sie das Zuhause %1 entfernen?</translation>
    </message>
    <message>
        <source>The homes file %1 is damaged, or not one this program writes, so its homes are not shown. The profiles are not touched; the next home saved keeps that file as a backup beside it.</source>
        <extracomment>%1 is the homes file&apos;s full path.</extracomment>
        <translation>Die Datei der Wohnungen %1 ist beschädigt oder nicht von diesem Programm geschrieben, darum werden ihre Wohnungen nicht gezeigt. Die Profile bleiben unberührt; das nächste gespeicherte Zuhause bewahrt diese Datei als Sicherung daneben auf.</translation>
    </message>
    <message>
        <source>The homes file %1 could not be read: %2</source>
        <extracomment>%1 is the homes file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei der Wohnungen %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>tessivar::THouseholdDialog</name>
    <message>
        <source>Home Reading…</source>
        <translation>Deutung des Zuhauses…</translation>
    </message>
</context>
<context>
    <name>tessivar::TPlanView</name>
    <message>
        <source>Plan with the chart</source>
        <translation>Grundriss mit der Karte</translation>
    </message>
    <message>
        <source>North is %1 degrees clockwise from the plan&apos;s top; the main door looks out at %2 degrees. Arrow keys turn the chart, Control and the arrow keys move its centre.</source>
        <extracomment>%1 and %2 are angles in whole degrees.</extracomment>
        <translation>Norden liegt %1 Grad im Uhrzeigersinn vom oberen Rand des Grundrisses; der Haupteingang blickt nach %2 Grad. Die Pfeiltasten drehen die Karte, Strg und die Pfeiltasten verschieben ihre Mitte.</translation>
    </message>
</context>
</TS>
