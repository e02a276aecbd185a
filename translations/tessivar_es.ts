<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BlankChart</name>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The same line for a chart without sectors (kua 0): %1 is empty.</extracomment>
        <translation>Este es su sector %1.</translation>
    </message>
</context>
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
    <name>Date</name>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>How a birth date is written: d the day, M the month&apos;s number, MMM and MMMM its name, short and long, yyyy the year; text in single quotes stays as it is (e.g. d. MMMM yyyy, or yyyy年M月d日).</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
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
    <name>Household</name>
    <message>
        <source>Tick the profiles of the household, %1 to %2:</source>
        <extracomment>Over the list of profiles: %1 and %2 the fewest and the most members.</extracomment>
        <translation>Marque los perfiles del hogar, de %1 a %2:</translation>
    </message>
    <message>
        <source>A household has at most %1 members.</source>
        <extracomment>%1 the most members a household may have.</extracomment>
        <translation>Un hogar tiene como máximo %1 miembros.</translation>
    </message>
    <message>
        <source>ticked</source>
        <extracomment>What a screen reader says of a profile in the list to tick.</extracomment>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and what follows it: %1 a member or a title, %2 what is said of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no chart (kua 0)</source>
        <translation>sin carta (kua 0)</translation>
    </message>
    <message>
        <source>no chart</source>
        <translation>sin carta</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A member&apos;s sector in a direction: %1 the sector, %2 good or bad.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Where no direction is meant.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Good for everyone: %1</source>
        <extracomment>%1 a list of directions, or &quot;none&quot;.</extracomment>
        <translation>Buenas para todos: %1</translation>
    </message>
    <message>
        <source>Good for %1 of %2: %3</source>
        <extracomment>%1 how many members a direction is good for, %2 how many have a chart, %3 the directions.</extracomment>
        <translation>Buenas para %1 de %2: %3</translation>
    </message>
    <message>
        <source>The same good directions (%1): %2.</source>
        <extracomment>%1 four good directions, %2 the members for whom they are the good ones.</extracomment>
        <translation>Las mismas direcciones buenas (%1): %2.</translation>
    </message>
    <message>
        <source>A mixed household: not every member has the same good directions.</source>
        <translation>Un hogar mixto: no todos los miembros tienen las mismas direcciones buenas.</translation>
    </message>
    <message>
        <source>Main door: facing %1, good for everyone.</source>
        <extracomment>%1 one or more directions for the main door, each with its members.</extracomment>
        <translation>Puerta principal: orientada al %1, buena para todos.</translation>
    </message>
    <message>
        <source>%1 (Excellent for %2)</source>
        <extracomment>A direction for the main door: %1 the direction, %2 the members it is Excellent for.</extracomment>
        <translation>%1 (Excelente para %2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two directions for the main door, either one: %1 those before, %2 the next.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Main door: no member&apos;s Excellent direction is good for everyone; good for the most members (%1 of %2): %3.</source>
        <extracomment>%1 how many members the directions are good for, %2 how many have a chart, %3 the directions.</extracomment>
        <translation>Puerta principal: la dirección Excelente de ningún miembro es buena para todos; buena para la mayoría de los miembros (%1 de %2): %3.</translation>
    </message>
    <message>
        <source>Main door: no member has a chart.</source>
        <translation>Puerta principal: ningún miembro tiene carta.</translation>
    </message>
    <message>
        <source>No chart (kua 0), so left out of the counts: %1.</source>
        <extracomment>%1 the members without a chart.</extracomment>
        <translation>Sin carta (kua 0), por lo que no se cuentan: %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (de, es, zh_CN, zh_TW): its dates and numbers follow it.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <source>Male</source>
        <extracomment>A gender, as a profile&apos;s line in the list names it.</extracomment>
        <translation>masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>femenino</translation>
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
        <translation>Direcciones buenas: %1</translation>
    </message>
    <message>
        <source>Bad directions: %1</source>
        <extracomment>%1 a list of directions, each with its sector, as &quot;North West (Irritation), West (Disaster)&quot;.</extracomment>
        <translation>Direcciones malas: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A direction and its sector: %1 the direction, %2 the sector.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>good</source>
        <extracomment>Under a sector&apos;s name in a printed chart cell.</extracomment>
        <translation>buena</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>mala</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The foot of a page: %1 its number, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <extracomment>A PDF&apos;s title: %1 the profile&apos;s line in the list.</extracomment>
        <translation>Lecturas de %1</translation>
    </message>
    <message>
        <source>Readings of %1 profiles</source>
        <extracomment>A PDF&apos;s title: %1 how many profiles it holds (two or more).</extracomment>
        <translation>Lecturas de %1 perfiles</translation>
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
    <name>Reading</name>
    <message>
        <source>Centre: your kua</source>
        <translation>Centro: su kua</translation>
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
        <translation>Número kua y trigrama: %1</translation>
    </message>
    <message>
        <source>Talent Number: %1</source>
        <translation>Número del talento: %1</translation>
    </message>
    <message>
        <source>Life Number: %1</source>
        <translation>Número de vida: %1</translation>
    </message>
    <message>
        <source>Reduced once more, as numerology usually counts, %1 gives %2: %3</source>
        <extracomment>%1 the Life Number, %2 what one more reduction makes of it, %3 that number&apos;s trait.</extracomment>
        <translation>Reducido una vez más, como suele contar la numerología, %1 da %2: %3</translation>
    </message>
    <message>
        <source>This is your %1 sector.</source>
        <extracomment>The first line of a sector&apos;s text: %1 the sector&apos;s name, e.g. Prosperity; %2 its classical name in pinyin, e.g. Sheng Qi, which a translation may give beside it.</extracomment>
        <translation>Este es su sector %1 (%2).</translation>
    </message>
    <message>
        <source>Suitable for:-.</source>
        <translation>Adecuado para:</translation>
    </message>
    <message>
        <source>---------------</source>
        <extracomment>A line of dashes that underlines &quot;Suitable for:-.&quot; above it; as long as that line.</extracomment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>You belong to the %1 kua group.</source>
        <extracomment>%1 the trigram and the kua number, as &quot;Kan (1)&quot;.</extracomment>
        <translation>Usted pertenece al grupo kua %1.</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing %1.</source>
        <extracomment>%1 a direction, e.g. North West.</extracomment>
        <translation>Su casa más adecuada es una casa con la puerta principal orientada al %1.</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing </source>
        <extracomment>The same sentence where the chart has no direction to name; it ends as it stands.</extracomment>
        <translation>Su casa más adecuada es una casa con la puerta principal orientada al </translation>
    </message>
    <message>
        <source>Good Sector! The best location.</source>
        <translation>¡Sector bueno! La mejor ubicación.</translation>
    </message>
    <message>
        <source>This sector represents money luck and promotions.</source>
        <translation>Este sector representa la suerte con el dinero y los ascensos.</translation>
    </message>
    <message>
        <source>Bedroom, Main Door, Kitchen, beds, working desk.</source>
        <translation>Dormitorio, puerta principal, cocina, camas, escritorio.</translation>
    </message>
    <message>
        <source>Good Sector!</source>
        <translation>¡Sector bueno!</translation>
    </message>
    <message>
        <source>This sector is ideal situation for speedy recovery.</source>
        <translation>Este sector es ideal para una pronta recuperación.</translation>
    </message>
    <message>
        <source>Beds, Doors, Master Bedroom and the dining table.</source>
        <translation>Camas, puertas, dormitorio principal y la mesa del comedor.</translation>
    </message>
    <message>
        <source>Very Good Sector! The Prime Location</source>
        <translation>¡Sector muy bueno! La ubicación principal.</translation>
    </message>
    <message>
        <source>This sector is ideal for vitality.</source>
        <translation>Este sector es ideal para la vitalidad.</translation>
    </message>
    <message>
        <source>Front Door. beds and religious altars.</source>
        <translation>Puerta de entrada, camas y altares religiosos.</translation>
    </message>
    <message>
        <source>Bad Sector!</source>
        <translation>¡Sector malo!</translation>
    </message>
    <message>
        <source>This sector is would represent Quarrels, Furstrations, Disputes and legal problems.</source>
        <translation>Este sector representa peleas, frustraciones, disputas y problemas legales.</translation>
    </message>
    <message>
        <source>Storeroom or toilet.</source>
        <translation>Trastero o aseo.</translation>
    </message>
    <message>
        <source>This sector is would represent uneasy, theft, robbery and financial loss.</source>
        <translation>Este sector representa inquietud, hurtos, robos y pérdidas económicas.</translation>
    </message>
    <message>
        <source>This sector is would represent petty annoyances, disese, headaches, theft and infidelity.</source>
        <translation>Este sector representa pequeñas molestias, enfermedades, dolores de cabeza, hurtos e infidelidad.</translation>
    </message>
    <message>
        <source>Toilet or kitchen.</source>
        <translation>Aseo o cocina.</translation>
    </message>
    <message>
        <source>This sector is would represent poor health, accidents, misfortune and loss.</source>
        <translation>Este sector representa mala salud, accidentes, desgracias y pérdidas.</translation>
    </message>
    <message>
        <source>Storeroom or Toilet.</source>
        <translation>Trastero o aseo.</translation>
    </message>
    <message>
        <source>Independent and is a possible leader.</source>
        <translation>Independiente y posible líder.</translation>
    </message>
    <message>
        <source>Strong Character and is a possible actor.</source>
        <translation>Carácter fuerte y posible actor.</translation>
    </message>
    <message>
        <source>Creative and Idealistic.</source>
        <translation>Creativo e idealista.</translation>
    </message>
    <message>
        <source>Neat and Orderly. However, likes changes and feel insecure.</source>
        <translation>Pulcro y ordenado. Sin embargo, le gustan los cambios y se siente inseguro.</translation>
    </message>
    <message>
        <source>Enjoys danger, excitement and freedom.</source>
        <translation>Disfruta del peligro, la emoción y la libertad.</translation>
    </message>
    <message>
        <source>Honesty and helpful, but tend to let others take advantage.</source>
        <translation>Honesto y servicial, pero tiende a dejar que otros se aprovechen.</translation>
    </message>
    <message>
        <source>Likes to seek the truth, and is very calculative.</source>
        <translation>Le gusta buscar la verdad y es muy calculador.</translation>
    </message>
    <message>
        <source>Open minded, and hardworking.</source>
        <translation>De mente abierta y trabajador.</translation>
    </message>
    <message>
        <source>Clever and very good with managing finance.</source>
        <translation>Inteligente y muy bueno administrando las finanzas.</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the sector.</source>
        <translation>Haga clic en cada uno de los botones de arriba para ver los detalles del sector.</translation>
    </message>
    <message>
        <source>Click each of the above buttons to view the details for the number.</source>
        <translation>Haga clic en cada uno de los botones de arriba para ver los detalles del número.</translation>
    </message>
    <message>
        <source>This is your Spirtual Talent Number.</source>
        <translation>Este es su número del talento espiritual.</translation>
    </message>
    <message>
        <source>Spirtual Talent Number represents how mature you are in handling matters.</source>
        <translation>El número del talento espiritual representa su madurez para manejar los asuntos.</translation>
    </message>
    <message>
        <source>The larger the number the more mature you are inhandling matters.</source>
        <translation>Cuanto mayor es el número, más madurez tiene para manejar los asuntos.</translation>
    </message>
    <message>
        <source>This is your Life Number.</source>
        <translation>Este es su número de vida.</translation>
    </message>
    <message>
        <source>Life Number represents your character.</source>
        <translation>El número de vida representa su carácter.</translation>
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
        <extracomment>A good sector of the compass chart, in Chinese Sheng Qi.</extracomment>
        <translation>Prosperidad</translation>
    </message>
    <message>
        <source>Health</source>
        <extracomment>A good sector of the compass chart, in Chinese Tian Yi.</extracomment>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Longevity</source>
        <extracomment>A good sector of the compass chart, in Chinese Yan Nian.</extracomment>
        <translation>Longevidad</translation>
    </message>
    <message>
        <source>Excellent</source>
        <extracomment>The best sector of the compass chart, in Chinese Fu Wei.</extracomment>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Disaster</source>
        <extracomment>A bad sector of the compass chart, in Chinese Huo Hai.</extracomment>
        <translation>Desastre</translation>
    </message>
    <message>
        <source>Spook</source>
        <extracomment>A bad sector of the compass chart, in Chinese Wu Gui.</extracomment>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Irritation</source>
        <extracomment>A bad sector of the compass chart, in Chinese Liu Sha.</extracomment>
        <translation>Irritación</translation>
    </message>
    <message>
        <source>Death</source>
        <extracomment>The worst sector of the compass chart, in Chinese Jue Ming.</extracomment>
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
    <name>SolarYearNotice</name>
    <message>
        <source>%1, %2 China time</source>
        <extracomment>%1 a date, %2 a time of day (hours:minutes), both by China Standard Time.</extracomment>
        <translation>%1, %2 hora de China</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 the solar year counted.</extracomment>
        <translation>Contado desde el inicio de la primavera (Li Chun): nacido antes del %1, por lo que el año es %2.</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: born before %1, so the year is %2 and the kua is %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>Contado desde el inicio de la primavera (Li Chun): nacido antes del %1, por lo que el año es %2 y el kua es %3; según el calendario, el año es %4 y el kua es %5.</translation>
    </message>
    <message>
        <source>Counted from the Start of Spring: it began on %1, so the kua depends on the hour of birth: from then on the year is %2 and the kua is %3; before then the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua from then on, %4 and %5 the year before and its kua.</extracomment>
        <translation>Contado desde el inicio de la primavera (Li Chun): comenzó el %1, por lo que el kua depende de la hora de nacimiento: desde entonces el año es %2 y el kua es %3; antes, el año es %4 y el kua es %5.</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; to count so, choose Count Years from the Start of Spring in the View menu.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua. &quot;Count Years from the Start of Spring&quot; is the View menu&apos;s item: use its words.</extracomment>
        <translation>Según el año solar, desde el inicio de la primavera (Li Chun) el %1, el año es %2 y el kua sería %3; para contar así, elija «Contar los años desde el inicio de la primavera (Li Chun)» en el menú «Ver».</translation>
    </message>
    <message>
        <source>By the solar year, from the Start of Spring on %1, the year is %2 and the kua would be %3; by the calendar, the year is %4 and the kua is %5.</source>
        <extracomment>%1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua, %4 and %5 the calendar year and its kua.</extracomment>
        <translation>Según el año solar, desde el inicio de la primavera (Li Chun) el %1, el año es %2 y el kua sería %3; según el calendario, el año es %4 y el kua es %5.</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>No Profile was Created! Please click on &quot;Create Profile&quot; on the top-right of the above list box to create a new one.</source>
        <extracomment>&quot;Create Profile&quot;, &quot;Edit Profile&quot; and &quot;Delete Profile&quot; are the window&apos;s buttons: use their words.</extracomment>
        <translation>¡No se ha creado ningún perfil! Haga clic en «Crear perfil», arriba a la derecha de la lista, para crear uno nuevo.</translation>
    </message>
    <message>
        <source>Please click on one of the above to select a user profile. You can only edit a profile, delete a profile, or view a report(s) after you have selected a user profile.</source>
        <translation>Haga clic en uno de los perfiles de arriba para seleccionarlo. Solo podrá editar o borrar un perfil, o ver sus lecturas, después de haber seleccionado un perfil.</translation>
    </message>
    <message>
        <source>Please click on the report buttons below to view report, or click on the &quot;Edit Profile&quot; or &quot;Delete Profile&quot; at the top-right to modify or delete an existing record.</source>
        <translation>Haga clic en los botones de lectura de abajo para ver una lectura, o en «Editar perfil» o «Borrar perfil», arriba a la derecha, para modificar o borrar un perfil existente.</translation>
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
