<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BlankChart</name>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The same line for a chart without sectors (kua 0): %1 is empty.</extracomment>
        <translation>Dies ist Ihr Sektor %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>With --export-pdf: write the reading of the home named NAME, kept beside %1, for each profile (or each that --profile names), or with --household for the household.</source>
        <translation>Mit --export-pdf: die Deutung des Zuhauses namens NAME, das neben %1 gespeichert ist, für jedes Profil (oder jedes, das --profile nennt) schreiben, mit --household für den Haushalt.</translation>
    </message>
    <message>
        <source>With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES (0 up to 360, one decimal), as a compass reads it standing inside the door.</source>
        <translation>Mit --export-pdf: die Deutung eines nirgends gespeicherten Zuhauses, dessen Haustür nach DEGREES blickt (0 bis unter 360, eine Nachkommastelle), wie ein Kompass es innen an der Tür stehend anzeigt.</translation>
    </message>
    <message>
        <source>With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the first page of a PDF), which is only read.</source>
        <translation>Mit --facing: die Karte über den Grundriss FILE zeichnen (PNG, JPEG oder die erste Seite eines PDF), der nur gelesen wird.</translation>
    </message>
    <message>
        <source>With --plan: the side of the plan whose wall holds the main door: top, right, bottom (the default) or left.</source>
        <translation>Mit --plan: die Seite des Grundrisses, in deren Wand die Haustür liegt: top (oben), right (rechts), bottom (unten, die Vorgabe) oder left (links).</translation>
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
    <name>Date</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a birth date is written: d the day, M the month&apos;s number, MMM and MMMM its name, short and long, yyyy the year; text in single quotes stays as it is (e.g. d. MMMM yyyy, or yyyy年M月d日).</extracomment>
        <translation>d. MMMM yyyy</translation>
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
        <translation>Die Haustür blickt nach %1: %2, %3.</translation>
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
        <translation>Haustür blickt nach %1 Grad (magnetisch)</translation>
    </message>
    <message>
        <source>Home Reading: %1</source>
        <translation>Deutung des Zuhauses: %1</translation>
    </message>
    <message>
        <source>%1: main door facing %2 degrees (magnetic)</source>
        <extracomment>%1 a home&apos;s name, %2 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>%1: Haustür blickt nach %2 Grad (magnetisch)</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Tick the profiles of the household, %1 to %2:</source>
        <extracomment>Over the list of profiles: %1 and %2 the fewest and the most members.</extracomment>
        <translation>Kreuzen Sie die Profile des Haushalts an, %1 bis %2:</translation>
    </message>
    <message>
        <source>A household has at most %1 members.</source>
        <extracomment>%1 the most members a household may have.</extracomment>
        <translation>Ein Haushalt hat höchstens %1 Mitglieder.</translation>
    </message>
    <message>
        <source>ticked</source>
        <extracomment>What a screen reader says of a profile in the list to tick.</extracomment>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angekreuzt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what follows it: %1 a member or a title, %2 what is said of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no chart (kua 0)</source>
        <translation>keine Karte (Kua 0)</translation>
    </message>
    <message>
        <source>no chart</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 good or bad.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Where no direction is meant.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Good for everyone: %1</source>
        <extracomment>%1 a list of directions, or &quot;none&quot;.</extracomment>
        <translation>Gut für alle: %1</translation>
    </message>
    <message>
        <source>Good for %1 of %2: %3</source>
        <extracomment>%1 how many members a direction is good for, %2 how many have a chart, %3 the directions.</extracomment>
        <translation>Gut für %1 von %2: %3</translation>
    </message>
    <message>
        <source>The same good directions (%1): %2.</source>
        <extracomment>%1 four good directions, %2 the members for whom they are the good ones.</extracomment>
        <translation>Dieselben guten Richtungen (%1): %2.</translation>
    </message>
    <message>
        <source>A mixed household: not every member has the same good directions.</source>
        <translation>Ein gemischter Haushalt: Nicht alle Mitglieder haben dieselben guten Richtungen.</translation>
    </message>
    <message>
        <source>Main door: facing %1, good for everyone.</source>
        <extracomment>%1 one or more directions for the main door, each with its members.</extracomment>
        <translation>Haustür: nach %1, gut für alle.</translation>
    </message>
    <message>
        <source>%1 (Excellent for %2)</source>
        <extracomment>A direction for the main door: %1 the direction, %2 the members it is Excellent for.</extracomment>
        <translation>%1 (Exzellent für %2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two directions for the main door, either one: %1 those before, %2 the next.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Main door: no member&apos;s Excellent direction is good for everyone; good for the most members (%1 of %2): %3.</source>
        <extracomment>%1 how many members the directions are good for, %2 how many have a chart, %3 the directions.</extracomment>
        <translation>Haustür: Keine Exzellent-Richtung eines Mitglieds ist gut für alle; gut für die meisten Mitglieder (%1 von %2): %3.</translation>
    </message>
    <message>
        <source>Main door: no member has a chart.</source>
        <translation>Haustür: Kein Mitglied hat eine Karte.</translation>
    </message>
    <message>
        <source>No chart (kua 0), so left out of the counts: %1.</source>
        <extracomment>%1 the members without a chart.</extracomment>
        <translation>Keine Karte (Kua 0), daher nicht mitgezählt: %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (de, es, zh_CN, zh_TW): its dates and numbers follow it.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>Male</source>
        <extracomment>A gender, as a profile&apos;s line in the list names it.</extracomment>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A profile&apos;s line in the list: %1 the name, %2 the gender, %3 the birth date.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PaperTexts</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A heading and what it names: %1 a direction or a reading&apos;s title, %2 the sector or the profile.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Good directions: %1</source>
        <extracomment>%1 a list of directions, each with its sector, as &quot;North (Excellent), East (Health)&quot;.</extracomment>
        <translation>Gute Richtungen: %1</translation>
    </message>
    <message>
        <source>Bad directions: %1</source>
        <extracomment>%1 a list of directions, each with its sector, as &quot;North West (Irritation), West (Disaster)&quot;.</extracomment>
        <translation>Schlechte Richtungen: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction and its sector: %1 the direction, %2 the sector.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>good</source>
        <extracomment>Under a sector&apos;s name in a printed chart cell.</extracomment>
        <translation>gut</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of a page: %1 its number, %2 the number of pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <extracomment>A PDF&apos;s title: %1 the profile&apos;s line in the list.</extracomment>
        <translation>Deutungen von %1</translation>
    </message>
    <message>
        <source>Readings of %1 profiles</source>
        <extracomment>A PDF&apos;s title: %1 how many profiles it holds (two or more).</extracomment>
        <translation>Deutungen von %1 Profilen</translation>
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
    <name>Reading</name>
    <message>
        <source>Centre: your kua</source>
        <translation>Mitte: Ihr Kua</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A list: %1 the items before, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s caption: %1 the trigram, %2 the kua number.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Kua and trigram: %1</source>
        <extracomment>%1 the trigram and the kua number, as &quot;Kan (1)&quot;.</extracomment>
        <translation>Kua-Zahl und Trigramm: %1</translation>
    </message>
    <message>
        <source>Talent Number: %1</source>
        <translation>Talentzahl: %1</translation>
    </message>
    <message>
        <source>Life Number: %1</source>
        <translation>Lebenszahl: %1</translation>
    </message>
    <message>
        <source>Reduced once more, as numerology usually counts, %1 gives %2: %3</source>
        <extracomment>%1 the Life Number, %2 what one more reduction makes of it, %3 that number&apos;s trait.</extracomment>
        <translation>Noch einmal reduziert, wie die Numerologie gewöhnlich zählt, ergibt %1 die %2: %3</translation>
    </message>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The first line of a sector&apos;s text: %1 the sector&apos;s name, e.g. Prosperity; %2 its classical name in pinyin, e.g. Sheng Qi, which a translation may give beside it.</extracomment>
        <translation>Dies ist Ihr Sektor %1 (%2).</translation>
    </message>
    <message>
        <source>Suitable for:-.</source>
        <translation>Geeignet für:</translation>
    </message>
    <message>
        <source>---------------</source>
        <extracomment>A line of dashes that underlines &quot;Suitable for:-.&quot; above it; as long as that line.</extracomment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>You belong to the %1 kua group.</source>
        <extracomment>%1 the trigram and the kua number, as &quot;Kan (1)&quot;.</extracomment>
        <translation>Sie gehören zur Kua-Gruppe %1.</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing %1.</source>
        <extracomment>%1 a direction, e.g. North West.</extracomment>
        <translation>Das für Sie am besten geeignete Haus ist ein Haus, dessen Haustür nach %1 weist.</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing </source>
        <extracomment>The same sentence where the chart has no direction to name; it ends as it stands.</extracomment>
        <translation>Das für Sie am besten geeignete Haus ist ein Haus, dessen Haustür nach </translation>
    </message>
    <message>
        <source>Good Sector! The best location.</source>
        <translation>Guter Sektor! Die beste Lage.</translation>
    </message>
    <message>
        <source>This sector represents money luck and promotions.</source>
        <translation>Dieser Sektor steht für Geldglück und Beförderungen.</translation>
    </message>
    <message>
        <source>Bedroom, Main Door, Kitchen, beds, working desk.</source>
        <translation>Schlafzimmer, Haustür, Küche, Betten, Schreibtisch.</translation>
    </message>
    <message>
        <source>Good Sector!</source>
        <translation>Guter Sektor!</translation>
    </message>
    <message>
        <source>This sector is ideal situation for speedy recovery.</source>
        <translation>Dieser Sektor ist ideal für eine rasche Genesung.</translation>
    </message>
    <message>
        <source>Beds, Doors, Master Bedroom and the dining table.</source>
        <translation>Betten, Türen, Elternschlafzimmer und der Esstisch.</translation>
    </message>
    <message>
        <source>Very Good Sector! The Prime Location</source>
        <translation>Sehr guter Sektor! Die erste Lage.</translation>
    </message>
    <message>
        <source>This sector is ideal for vitality.</source>
        <translation>Dieser Sektor ist ideal für die Lebenskraft.</translation>
    </message>
    <message>
        <source>Front Door. beds and religious altars.</source>
        <translation>Haustür, Betten und religiöse Altäre.</translation>
    </message>
    <message>
        <source>Bad Sector!</source>
        <translation>Schlechter Sektor!</translation>
    </message>
    <message>
        <source>This sector is would represent Quarrels, Furstrations, Disputes and legal problems.</source>
        <translation>Dieser Sektor steht für Zank, Enttäuschungen, Streit und rechtliche Probleme.</translation>
    </message>
    <message>
        <source>Storeroom or toilet.</source>
        <translation>Abstellraum oder Toilette.</translation>
    </message>
    <message>
        <source>This sector is would represent uneasy, theft, robbery and financial loss.</source>
        <translation>Dieser Sektor steht für Unruhe, Diebstahl, Raub und finanzielle Verluste.</translation>
    </message>
    <message>
        <source>This sector is would represent petty annoyances, disese, headaches, theft and infidelity.</source>
        <translation>Dieser Sektor steht für kleine Ärgernisse, Krankheit, Kopfschmerzen, Diebstahl und Untreue.</translation>
    </message>
    <message>
        <source>Toilet or kitchen.</source>
        <translation>Toilette oder Küche.</translation>
    </message>
    <message>
        <source>This sector is would represent poor health, accidents, misfortune and loss.</source>
        <translation>Dieser Sektor steht für schlechte Gesundheit, Unfälle, Unglück und Verlust.</translation>
    </message>
    <message>
        <source>Storeroom or Toilet.</source>
        <translation>Abstellraum oder Toilette.</translation>
    </message>
    <message>
        <source>Independent and is a possible leader.</source>
        <translation>Unabhängig und eine mögliche Führungspersönlichkeit.</translation>
    </message>
    <message>
        <source>Strong Character and is a possible actor.</source>
        <translation>Starker Charakter und ein möglicher Schauspieler.</translation>
    </message>
    <message>
        <source>Creative and Idealistic.</source>
        <translation>Kreativ und idealistisch.</translation>
    </message>
    <message>
        <source>Neat and Orderly. However, likes changes and feel insecure.</source>
        <translation>Ordentlich und gewissenhaft. Mag jedoch Veränderungen und fühlt sich unsicher.</translation>
    </message>
    <message>
        <source>Enjoys danger, excitement and freedom.</source>
        <translation>Liebt Gefahr, Aufregung und Freiheit.</translation>
    </message>
    <message>
        <source>Honesty and helpful, but tend to let others take advantage.</source>
        <translation>Ehrlich und hilfsbereit, lässt sich aber leicht ausnutzen.</translation>
    </message>
    <message>
        <source>Likes to seek the truth, and is very calculative.</source>
        <translation>Sucht gern die Wahrheit und ist sehr berechnend.</translation>
    </message>
    <message>
        <source>Open minded, and hardworking.</source>
        <translation>Aufgeschlossen und fleißig.</translation>
    </message>
    <message>
        <source>Clever and very good with managing finance.</source>
        <translation>Klug und sehr geschickt im Umgang mit Geld.</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the sector.</source>
        <translation>Klicken Sie auf eine der Schaltflächen oben, um die Einzelheiten zum Sektor zu sehen.</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the number.</source>
        <translation>Klicken Sie auf eine der Schaltflächen oben, um die Einzelheiten zur Zahl zu sehen.</translation>
    </message>
    <message>
        <source>This is your Spirtual Talent Number.</source>
        <translation>Dies ist Ihre spirituelle Talentzahl.</translation>
    </message>
    <message>
        <source>Spirtual Talent Number represents how mature you are in handling matters.</source>
        <translation>Die spirituelle Talentzahl zeigt, wie reif Sie mit Angelegenheiten umgehen.</translation>
    </message>
    <message>
        <source>The larger the number the more mature you are inhandling matters.</source>
        <translation>Je größer die Zahl, desto reifer gehen Sie mit Angelegenheiten um.</translation>
    </message>
    <message>
        <source>This is your Life Number.</source>
        <translation>Dies ist Ihre Lebenszahl.</translation>
    </message>
    <message>
        <source>Life Number represents your character.</source>
        <translation>Die Lebenszahl steht für Ihren Charakter.</translation>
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
        <extracomment>A good sector of the compass chart, in Chinese Sheng Qi.</extracomment>
        <translation>Wohlstand</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A good sector of the compass chart, in Chinese Tian Yi.</extracomment>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Longevity</source>
        <extracomment>A good sector of the compass chart, in Chinese Yan Nian.</extracomment>
        <translation>Langlebigkeit</translation>
    </message>
    <message>
        <source>Excellent</source>
        <extracomment>The best sector of the compass chart, in Chinese Fu Wei.</extracomment>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>Disaster</source>
        <extracomment>A bad sector of the compass chart, in Chinese Huo Hai.</extracomment>
        <translation>Unheil</translation>
    </message>
    <message>
        <source>Spook</source>
        <extracomment>A bad sector of the compass chart, in Chinese Wu Gui.</extracomment>
        <translation>Spuk</translation>
    </message>
    <message>
        <source>Irritation</source>
        <extracomment>A bad sector of the compass chart, in Chinese Liu Sha.</extracomment>
        <translation>Ärgernis</translation>
    </message>
    <message>
        <source>Death</source>
        <extracomment>The worst sector of the compass chart, in Chinese Jue Ming.</extracomment>
        <translation>Tod</translation>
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
    <name>SolarYearNotice</name>
    <message>
        <source>%1, %2 China time</source>
        <extracomment>%1 a date, %2 a time of day (hours:minutes), both by China Standard Time.</extracomment>
        <translation>%1, %2 Uhr chinesischer Zeit</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 the solar year counted.</extracomment>
        <translation>Ab dem Frühlingsanfang (Li Chun) gezählt: geboren vor dem %1, daher ist das Jahr %2.</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2 and the kua is %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>Ab dem Frühlingsanfang (Li Chun) gezählt: geboren vor dem %1, daher ist das Jahr %2 und das Kua %3; nach dem Kalender ist das Jahr %4 und das Kua %5.</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: it began on %1, so the kua depends on the hour of birth: from then on the year is %2 and the kua is %3; before then the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua from then on, %4 and %5 the year before and its kua.</extracomment>
        <translation>Ab dem Frühlingsanfang (Li Chun) gezählt: Er begann am %1, daher hängt das Kua von der Geburtsstunde ab: von da an ist das Jahr %2 und das Kua %3; davor ist das Jahr %4 und das Kua %5.</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; to count so, choose Count Years from the Start of Spring in the View menu.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua. &quot;Count Years from the Start of Spring&quot; is the View menu&apos;s item: use its words.</extracomment>
        <translation>Nach dem Sonnenjahr, ab dem Frühlingsanfang (Li Chun) am %1, ist das Jahr %2 und das Kua wäre %3; um so zu zählen, wählen Sie „Jahre ab dem Frühlingsanfang (Li Chun) zählen“ im Menü „Ansicht“.</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>Nach dem Sonnenjahr, ab dem Frühlingsanfang (Li Chun) am %1, ist das Jahr %2 und das Kua wäre %3; nach dem Kalender ist das Jahr %4 und das Kua %5.</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>No Profile was Created! Please click on &quot;Create Profile&quot; on the top-right of the above list box to create a new one.</source>
        <extracomment>&quot;Create Profile&quot;, &quot;Edit Profile&quot; and &quot;Delete Profile&quot; are the window&apos;s buttons: use their words.</extracomment>
        <translation>Es wurde noch kein Profil angelegt! Bitte klicken Sie oben rechts über der Liste auf „Profil anlegen“, um ein neues anzulegen.</translation>
    </message>
    <message>
        <source>Please click on one of the above to select a user profile. You can only edit a profile, delete a profile, or view a report(s) after you have selected a user profile.</source>
        <translation>Bitte klicken Sie oben auf einen Eintrag, um ein Profil auszuwählen. Erst wenn ein Profil ausgewählt ist, können Sie es bearbeiten, löschen oder seine Deutungen ansehen.</translation>
    </message>
    <message>
        <source>Please click on the report buttons below to view report, or click on the &quot;Edit Profile&quot; or &quot;Delete Profile&quot; at the top-right to modify or delete an existing record.</source>
        <translation>Bitte klicken Sie unten auf die Schaltflächen der Deutungen, um eine Deutung anzusehen, oder oben rechts auf „Profil bearbeiten“ bzw. „Profil löschen“, um ein vorhandenes Profil zu ändern oder zu löschen.</translation>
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
        <extracomment>The trigram Kan, water (坎).</extracomment>
        <translation>Kan</translation>
    </message>
    <message>
        <source>Kun</source>
        <extracomment>The trigram Kun, earth (坤).</extracomment>
        <translation>Kun</translation>
    </message>
    <message>
        <source>Chen</source>
        <extracomment>The trigram Zhen, thunder (震).</extracomment>
        <translation>Zhen</translation>
    </message>
    <message>
        <source>Xun</source>
        <extracomment>The trigram Xun, wind (巽).</extracomment>
        <translation>Xun</translation>
    </message>
    <message>
        <source>Qian</source>
        <extracomment>The trigram Qian, heaven (乾).</extracomment>
        <translation>Qian</translation>
    </message>
    <message>
        <source>Dui</source>
        <extracomment>The trigram Dui, lake (兑).</extracomment>
        <translation>Dui</translation>
    </message>
    <message>
        <source>Gen</source>
        <extracomment>The trigram Gen, mountain (艮).</extracomment>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Li</source>
        <extracomment>The trigram Li, fire (离).</extracomment>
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
        <translation>Die Kompasspeilung der Haustür in Grad, innen an der Tür stehend und hinausblickend</translation>
    </message>
    <message>
        <source>Main door &amp;faces (degrees):</source>
        <translation>Haustür &amp;blickt nach (Grad):</translation>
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
        <translation>Geben Sie die Kompasspeilung der Haustür ein: innen an der Tür stehen, hinausblicken und die Grad ablesen (0 bis unter 360).</translation>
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
        <translation>Norden liegt %1 Grad im Uhrzeigersinn vom oberen Rand des Grundrisses; die Haustür blickt nach %2 Grad. Die Pfeiltasten drehen die Karte, Strg und die Pfeiltasten verschieben ihre Mitte.</translation>
    </message>
</context>
</TS>
