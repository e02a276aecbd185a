<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --export-pdf: write the reading of the home named NAME, kept beside %1, for each profile (or each that --profile names), or with --household for the household.</source>
        <translation>Con --export-pdf: escribe la lectura de la vivienda llamada NAME, guardada junto a %1, para cada perfil (o cada uno que nombre --profile), o con --household para el hogar.</translation>
    </message>
    <message>
        <source>With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES (0 up to 360, one decimal), as a compass reads it standing inside the door.</source>
        <translation>Con --export-pdf: la lectura de una vivienda no guardada, cuya puerta principal mira a DEGREES (de 0 a menos de 360, un decimal), tal como lo indica una brújula de pie dentro de la puerta.</translation>
    </message>
    <message>
        <source>With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the first page of a PDF), which is only read.</source>
        <translation>Con --facing: dibuja la carta sobre el plano FILE (PNG, JPEG o la primera página de un PDF), que solo se lee.</translation>
    </message>
    <message>
        <source>With --plan: the side of the plan whose wall holds the main door: top, right, bottom (the default) or left.</source>
        <translation>Con --plan: el lado del plano en cuya pared está la puerta principal: top (arriba), right (derecha), bottom (abajo, por omisión) o left (izquierda).</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 y %2 se excluyen mutuamente</translation>
    </message>
    <message>
        <source>the bearing &apos;%1&apos; is not a number of degrees from 0 up to (not including) 360 with one decimal at most</source>
        <extracomment>%1 is the value given to --facing.</extracomment>
        <translation>la orientación &apos;%1&apos; no es un número de grados de 0 a menos de 360 con un decimal como máximo</translation>
    </message>
    <message>
        <source>--plan-door takes top, right, bottom or left, not &apos;%1&apos;</source>
        <extracomment>top, right, bottom and left are the option&apos;s values, not to be translated.</extracomment>
        <translation>--plan-door admite top, right, bottom o left, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is the homes file itself</source>
        <extracomment>%1 is the path given to --export-pdf.</extracomment>
        <translation>%1 es el propio archivo de viviendas</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file&apos;s path.</extracomment>
        <translation>%1 está dañado o no es un archivo de viviendas; se deja tal como está</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file&apos;s path.</extracomment>
        <translation>no hay ninguna vivienda &apos;%1&apos; en %2</translation>
    </message>
</context>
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
    <name>Group</name>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
</context>
<context>
    <name>HomeReading</name>
    <message>
        <source>The house faces %1 and sits %2: a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 the facing direction, %2 the sitting direction, %3 and %4 the house&apos;s trigram and number, %5 its group (East or West).</extracomment>
        <translation>La casa mira al %1 y se asienta al %2: una casa %3 (%4) del grupo %5.</translation>
    </message>
    <message>
        <source>The bearing is within 3 degrees of %1: facing %1, the house would sit %2, a %3 (%4) house of the %5 group.</source>
        <extracomment>%1 is the neighbouring facing direction; %2 the sitting direction of such a house; %3 and %4 its trigram and number; %5 its group.</extracomment>
        <translation>La orientación está a 3 grados o menos del %1: mirando al %1, la casa se asentaría al %2, una casa %3 (%4) del grupo %5.</translation>
    </message>
    <message>
        <source>%1: no chart (kua %2), so no group.</source>
        <translation>%1: sin carta (kua %2), así que sin grupo.</translation>
    </message>
    <message>
        <source>%1: %2 group, as the house.</source>
        <translation>%1: grupo %2, como la casa.</translation>
    </message>
    <message>
        <source>%1: %2 group; the house is of the %3 group.</source>
        <translation>%1: grupo %2; la casa es del grupo %3.</translation>
    </message>
    <message>
        <source>The main door faces %1: %2, %3.</source>
        <extracomment>%1 is a direction, %2 the reader&apos;s sector there, %3 &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>La puerta principal mira al %1: %2, %3.</translation>
    </message>
    <message>
        <source>House: %1</source>
        <translation>Casa: %1</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector.</source>
        <translation>%1: el sector %2 de la casa.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; for %3, %4, %5.</source>
        <extracomment>%1 a direction, %2 the house&apos;s sector there, %3 a person&apos;s name, %4 and %5 that person&apos;s sector there and &quot;good&quot; or &quot;bad&quot;.</extracomment>
        <translation>%1: el sector %2 de la casa; para %3, %4, %5.</translation>
    </message>
    <message>
        <source>good for %1 of %2</source>
        <translation>favorable para %1 de %2</translation>
    </message>
    <message>
        <source>%1: the house&apos;s %2 sector; good for %3 of %4 members.</source>
        <translation>%1: el sector %2 de la casa; favorable para %3 de %4 miembros.</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>Lectura de la vivienda</translation>
    </message>
    <message>
        <source>Main door facing %1 degrees (magnetic)</source>
        <extracomment>%1 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>Puerta principal orientada a %1 grados (magnéticos)</translation>
    </message>
    <message>
        <source>Home Reading: %1</source>
        <translation>Lectura de la vivienda: %1</translation>
    </message>
    <message>
        <source>%1: main door facing %2 degrees (magnetic)</source>
        <extracomment>%1 a home&apos;s name, %2 a compass bearing in degrees such as 45.5.</extracomment>
        <translation>%1: puerta principal orientada a %2 grados (magnéticos)</translation>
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
        <translation>No se pudo leer el plano %1: no es una imagen PNG o JPEG ni un PDF.</translation>
    </message>
    <message>
        <source>The plan %1 could not be read: %2</source>
        <extracomment>%1 is the plan&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer el plano %1: %2</translation>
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
    <message>
        <source>good</source>
        <translation>favorable</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>desfavorable</translation>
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
        <translation>El nombre es demasiado largo: ocupa %1 bytes y un nombre puede ocupar como máximo %2. Cada letra que no sea de Europa occidental ocupa de dos a cuatro bytes.</translation>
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
        <translation>arriba</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>Home Reading</source>
        <translation>Lectura de la vivienda</translation>
    </message>
    <message>
        <source>&amp;Homes:</source>
        <translation>&amp;Viviendas:</translation>
    </message>
    <message>
        <source>Homes</source>
        <translation>Viviendas</translation>
    </message>
    <message>
        <source>&amp;New Home</source>
        <translation>&amp;Nueva vivienda</translation>
    </message>
    <message>
        <source>&amp;Remove Home</source>
        <translation>&amp;Quitar vivienda</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>No&amp;mbre:</translation>
    </message>
    <message>
        <source>0 to 359.9</source>
        <translation>0 a 359,9</translation>
    </message>
    <message>
        <source>The compass bearing of the main door, standing inside it and looking out, in degrees</source>
        <translation>La orientación de la puerta principal según la brújula, en grados, de pie dentro de ella y mirando hacia fuera</translation>
    </message>
    <message>
        <source>Main door &amp;faces (degrees):</source>
        <translation>La puerta principal &amp;mira a (grados):</translation>
    </message>
    <message>
        <source>&amp;Plan…</source>
        <translation>&amp;Plano…</translation>
    </message>
    <message>
        <source>N&amp;o Plan</source>
        <translation>&amp;Sin plano</translation>
    </message>
    <message>
        <source>&amp;Door on the plan&apos;s side:</source>
        <translation>&amp;Puerta en el lado del plano:</translation>
    </message>
    <message>
        <source>&amp;Save Home</source>
        <translation>&amp;Guardar vivienda</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose a Floor Plan</source>
        <translation>Elegir un plano</translation>
    </message>
    <message>
        <source>Floor plans (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</source>
        <translation>Planos (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)</translation>
    </message>
    <message>
        <source>The plan is copied beside the profiles when the home is saved.</source>
        <translation>El plano se copia junto a los perfiles al guardar la vivienda.</translation>
    </message>
    <message>
        <source>Type the compass bearing of the main door: stand inside the door, look out, and read the degrees (0 up to 360).</source>
        <translation>Escriba la orientación de la puerta principal según la brújula: de pie dentro de la puerta, mire hacia fuera y lea los grados (de 0 a menos de 360).</translation>
    </message>
    <message>
        <source>The homes file that was there is kept as %1.</source>
        <extracomment>%1 is a file&apos;s full path.</extracomment>
        <translation>El archivo de viviendas que había se guarda como %1.</translation>
    </message>
    <message>
        <source>The homes could not be saved: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudieron guardar las viviendas: %1</translation>
    </message>
    <message>
        <source>Give the home a name.</source>
        <translation>Dé un nombre a la vivienda.</translation>
    </message>
    <message>
        <source>The bearing must be a number of degrees from 0 up to 360 (not 360), with one decimal at most.</source>
        <translation>La orientación debe ser un número de grados de 0 a menos de 360, con un decimal como máximo.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>There is a home named %1 already.</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>Ya existe una vivienda llamada %1.</translation>
    </message>
    <message>
        <source>The plan could not be copied beside the profiles: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo copiar el plano junto a los perfiles: %1</translation>
    </message>
    <message>
        <source>Do you want to remove the home %1?</source>
        <extracomment>%1 is a home&apos;s name.</extracomment>
        <translation>¿Desea quitar la vivienda %1?</translation>
    </message>
    <message>
        <source>The homes file %1 is damaged, or not one this program writes, so its homes are not shown. The profiles are not touched; the next home saved keeps that file as a backup beside it.</source>
        <extracomment>%1 is the homes file&apos;s full path.</extracomment>
        <translation>El archivo de viviendas %1 está dañado o no lo escribió este programa, así que sus viviendas no se muestran. Los perfiles no se tocan; al guardar la próxima vivienda, ese archivo se conserva como copia de seguridad a su lado.</translation>
    </message>
    <message>
        <source>The homes file %1 could not be read: %2</source>
        <extracomment>%1 is the homes file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer el archivo de viviendas %1: %2</translation>
    </message>
</context>
<context>
    <name>tessivar::THouseholdDialog</name>
    <message>
        <source>Home Reading…</source>
        <translation>Lectura de la vivienda…</translation>
    </message>
</context>
<context>
    <name>tessivar::TPlanView</name>
    <message>
        <source>Plan with the chart</source>
        <translation>Plano con la carta</translation>
    </message>
    <message>
        <source>North is %1 degrees clockwise from the plan&apos;s top; the main door looks out at %2 degrees. Arrow keys turn the chart, Control and the arrow keys move its centre.</source>
        <extracomment>%1 and %2 are angles in whole degrees.</extracomment>
        <translation>El norte está a %1 grados en el sentido de las agujas del reloj desde el borde superior del plano; la puerta principal mira a %2 grados. Las flechas giran la carta; Control y las flechas mueven su centro.</translation>
    </message>
</context>
</TS>
