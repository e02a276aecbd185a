<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>Household</name>
    <message>
        <source>Main door: facing %1, good for everyone (%2).</source>
        <extracomment>%1 a direction, %2 each member&apos;s sector there.</extracomment>
        <translation>Haustür: nach %1, gut für alle (%2).</translation>
    </message>
    <message>
        <source>Also good for everyone: %1.</source>
        <extracomment>%1 the other directions for the main door.</extracomment>
        <translation>Ebenfalls gut für alle: %1.</translation>
    </message>
    <message>
        <source>Main door: no direction is good for everyone; facing %1 is good for the most members (%2 of %3), bad for %4.</source>
        <extracomment>%1 a direction, %2 how many members it is good for, %3 how many have a chart, %4 the members it is bad for.</extracomment>
        <translation>Haustür: keine Richtung ist gut für alle; nach %1 ist gut für die meisten (%2 von %3), schlecht für %4.</translation>
    </message>
    <message>
        <source>Main door: no member has a chart.</source>
        <translation>Haustür: kein Mitglied hat eine Tafel.</translation>
    </message>
    <message>
        <source>Bedroom for %1: %2.</source>
        <extracomment>%1 a member, %2 the directions good for them, best first.</extracomment>
        <translation>Schlafzimmer für %1: %2.</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: %3.</source>
        <extracomment>%1 and %2 two members, %3 the directions good for both, each with their sectors.</extracomment>
        <translation>Gemeinsames Schlafzimmer von %1 und %2: %3.</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: no direction is good for both.</source>
        <extracomment>%1 and %2 two members of different groups.</extracomment>
        <translation>Gemeinsames Schlafzimmer von %1 und %2: keine Richtung ist gut für beide.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 the member.</extracomment>
        <translation>%1 für %2</translation>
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
        <extracomment>A direction (%1) and what it holds (%2), e.g. &quot;North East (Prosperity)&quot;.</extracomment>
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
    <name>tessivar::THouseholdPicker</name>
    <message>
        <source>Sharing a bedroom:</source>
        <translation>Teilen ein Schlafzimmer:</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two profiles who share a bedroom.</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
</TS>
