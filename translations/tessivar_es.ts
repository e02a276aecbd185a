<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Direction</name>
    <message>
        <source>North West</source>
        <translation>Noroeste</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>Noreste</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>Suroeste</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>Sureste</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Main door: facing %1, good for everyone (%2).</source>
        <extracomment>%1 a direction, %2 each member&apos;s sector there.</extracomment>
        <translation>Puerta principal: orientada al %1, buena para todos (%2).</translation>
    </message>
    <message>
        <source>Also good for everyone: %1.</source>
        <extracomment>%1 the other directions for the main door.</extracomment>
        <translation>También buenas para todos: %1.</translation>
    </message>
    <message>
        <source>Main door: no direction is good for everyone; facing %1 is good for the most members (%2 of %3), bad for %4.</source>
        <extracomment>%1 a direction, %2 how many members it is good for, %3 how many have a chart, %4 the members it is bad for.</extracomment>
        <translation>Puerta principal: ninguna orientación es buena para todos; al %1 es buena para la mayoría (%2 de %3) y mala para %4.</translation>
    </message>
    <message>
        <source>Main door: no member has a chart.</source>
        <translation>Puerta principal: ningún miembro tiene carta.</translation>
    </message>
    <message>
        <source>Bedroom for %1: %2.</source>
        <extracomment>%1 a member, %2 the directions good for them, best first.</extracomment>
        <translation>Dormitorio de %1: %2.</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: %3.</source>
        <extracomment>%1 and %2 two members, %3 the directions good for both, each with their sectors.</extracomment>
        <translation>Dormitorio compartido por %1 y %2: %3.</translation>
    </message>
    <message>
        <source>Bedroom shared by %1 and %2: no direction is good for both.</source>
        <extracomment>%1 and %2 two members of different groups.</extracomment>
        <translation>Dormitorio compartido por %1 y %2: ninguna orientación es buena para ambos.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 the member.</extracomment>
        <translation>%1 para %2</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>Main door</source>
        <translation>Puerta principal</translation>
    </message>
    <message>
        <source>Bed and bedroom</source>
        <translation>Cama y dormitorio</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Dining table</source>
        <translation>Mesa de comedor</translation>
    </message>
    <message>
        <source>Altar</source>
        <translation>Altar</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>The sector texts name a good sector and a bad one for the kitchen; both are given, the good one first.</source>
        <translation>Los textos de los sectores asignan la cocina a un sector bueno y a uno malo; se dan los dos, primero el bueno.</translation>
    </message>
    <message>
        <source>Storeroom and toilet</source>
        <translation>Trastero y baño</translation>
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
        <translation>Qué va dónde:</translation>
    </message>
    <message>
        <source>%1: East group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kan (1)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1: grupo del Este, elemento %2</translation>
    </message>
    <message>
        <source>%1: West group, element %2</source>
        <extracomment>The trigram and kua (%1, e.g. &quot;Kun (2)&quot;) and the kua&apos;s element (%2).</extracomment>
        <translation>%1: grupo del Oeste, elemento %2</translation>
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
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>Sector</name>
    <message>
        <source>Prosperity</source>
        <translation>Prosperidad</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Longevity</source>
        <translation>Longevidad</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Disaster</source>
        <translation>Desastre</translation>
    </message>
    <message>
        <source>Spook</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Irritation</source>
        <translation>Irritación</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Muerte</translation>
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
        <translation>Comparten dormitorio:</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two profiles who share a bedroom.</extracomment>
        <translation>%1 y %2</translation>
    </message>
</context>
</TS>
