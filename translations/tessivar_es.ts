<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessivar Feng Shui Self Evaluation v%1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>Tessivar Autoevaluación de Feng Shui v%1</translation>
    </message>
    <message>
        <source>For personal use.</source>
        <translation>Para uso personal.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Self Evaluation Zizi Vira Tools</source>
        <translation>Herramientas de autoevaluación Zizi Vira</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>Lista de perfiles de usuario</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>List of Reports</source>
        <translation>Lista de lecturas</translation>
    </message>
    <message>
        <source>Software for home &amp; office</source>
        <translation>Software para hogar y oficina</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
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
        <source>%1: personal feng shui self-evaluation.
Keeps person profiles in one file, %2, and gives each a
home-or-office reading and a numerology reading.</source>
        <extracomment>%1 is the program&apos;s name, %2 the profile file&apos;s</extracomment>
        <translation>%1: autoevaluación personal de feng shui.
Guarda perfiles de personas en un archivo, %2, y da a cada uno
una lectura de casa u oficina y una lectura numerológica.</translation>
    </message>
    <message>
        <source>The folder whose %1 holds the profiles, or the path of that file. By default the current folder.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>La carpeta cuyo %1 guarda los perfiles, o la ruta de ese archivo. Por omisión, la carpeta actual.</translation>
    </message>
    <message>
        <source>Keep the profiles in the user&apos;s data folder, $XDG_DATA_HOME/tessivar (by default ~/.local/share/tessivar), made when missing. While that folder has no %1, a ~/%1 left by an earlier version is used where it is; nothing is moved. The desktop menu starts the program this way.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>Guardar los perfiles en la carpeta de datos del usuario, $XDG_DATA_HOME/tessivar (por omisión ~/.local/share/tessivar), que se crea si falta. Mientras esa carpeta no tenga %1, se usa donde está un ~/%1 que dejó una versión anterior; no se mueve nada. El menú del escritorio inicia así el programa.</translation>
    </message>
    <message>
        <source>Write both readings of the profiles to the PDF file FILE (- for standard output) and end, without a window. %1 is only read. The house reading counts years as the View menu&apos;s saved option does, unless --solar-year or --calendar-year is given.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>Escribir ambas lecturas de los perfiles en el archivo PDF FILE (- para la salida estándar) y terminar, sin ventana. %1 solo se lee. La lectura de la casa cuenta los años como la opción guardada del menú Ver, salvo que se indique --solar-year o --calendar-year.</translation>
    </message>
    <message>
        <source>With --export-pdf: write the household reading of the profiles that --profile names, 2 to 8 of them, instead of each profile&apos;s readings.</source>
        <translation>Con --export-pdf: escribir la lectura del hogar de los perfiles que nombra --profile, de 2 a 8, en lugar de las lecturas de cada perfil.</translation>
    </message>
    <message>
        <source>
Language:
  The program speaks the desktop&apos;s language where it has a translation
  (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set); for example
  LANGUAGE=de %1 starts it in German, LANGUAGE=zh_CN %1 in Simplified
  Chinese, LANG=C %1 in English.
</source>
        <extracomment>The last lines of --help; %1 is the command&apos;s name. Keep each line within 80 columns</extracomment>
        <translation>
Idioma:
  El programa habla el idioma del escritorio cuando tiene una traducción
  (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, la primera definida); por ejemplo,
  LANGUAGE=de %1 lo inicia en alemán, LANGUAGE=zh_CN %1 en chino
  simplificado, LANG=C %1 en inglés.
</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading from the Start of Spring (about 4 February), as the View menu&apos;s option does; the option itself stays as it is.</source>
        <translation>En esta ejecución, contar el año de nacimiento de la lectura de la casa desde el inicio de la primavera (Li Chun, hacia el 4 de febrero), como hace la opción del menú Ver; la opción misma no cambia.</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading as the calendar has it; the View menu&apos;s option stays as it is.</source>
        <translation>En esta ejecución, contar el año de nacimiento de la lectura de la casa según el calendario; la opción del menú Ver no cambia.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>%1; see &apos;%2 --help&apos;</source>
        <extracomment>%1 is what was refused, %2 the command&apos;s name</extracomment>
        <translation>%1; véase «%2 --help»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>no existe la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot use the folder %1: %2</source>
        <extracomment>%1 is the folder in quotes, %2 the system&apos;s reason</extracomment>
        <translation>no se puede usar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <extracomment>%1 is the path in quotes</extracomment>
        <translation>no es una carpeta: %1</translation>
    </message>
    <message>
        <source>the current folder has been deleted</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>la carpeta actual se ha borrado</translation>
    </message>
    <message>
        <source>the folder %1 has been deleted</source>
        <translation>la carpeta %1 se ha borrado</translation>
    </message>
    <message>
        <source>not a folder, nor a file named %1: %2</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the argument in quotes</extracomment>
        <translation>no es una carpeta ni un archivo llamado %1: %2</translation>
    </message>
    <message>
        <source>more than one folder given</source>
        <translation>se indicó más de una carpeta</translation>
    </message>
    <message>
        <source>--user-data and a folder exclude each other</source>
        <translation>--user-data y una carpeta se excluyen entre sí</translation>
    </message>
    <message>
        <source>--solar-year and --calendar-year exclude each other</source>
        <translation>--solar-year y --calendar-year se excluyen entre sí</translation>
    </message>
    <message>
        <source>--household needs --export-pdf</source>
        <translation>--household necesita --export-pdf</translation>
    </message>
    <message>
        <source>--profile needs --export-pdf</source>
        <translation>--profile necesita --export-pdf</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;</source>
        <extracomment>%1 is the text given to --profile</extracomment>
        <translation>no hay ningún perfil «%1»</translation>
    </message>
    <message>
        <source>%1 profiles are named &apos;%2&apos;: %3; give the list text of one</source>
        <extracomment>%1 is the number of profiles, %2 their name, %3 their list texts, each in quotes</extracomment>
        <translation>%1 perfiles se llaman «%2»: %3; indique el texto de lista de uno</translation>
    </message>
    <message>
        <source>pages of %1 of %2 profiles counted</source>
        <extracomment>%1 profiles of %2 have their pages counted</extracomment>
        <translation>páginas de %1 de %2 perfiles contadas</translation>
    </message>
    <message>
        <source>%1 of %2 profiles written</source>
        <extracomment>%1 profiles of %2 have been written</extracomment>
        <translation>%1 de %2 perfiles escritos</translation>
    </message>
    <message>
        <source>--household needs %1 to %2 profiles, each named by a --profile</source>
        <extracomment>%1 and %2 are the fewest and the most members of a household</extracomment>
        <translation>--household necesita de %1 a %2 perfiles, cada uno nombrado por un --profile</translation>
    </message>
    <message>
        <source>%1 is the profile file itself</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 es el propio archivo de perfiles</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>no se puede leer %1: no existe el archivo</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file in quotes, %2 why
----------
%1 is a file in quotes, %2 the system&apos;s reason</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged; %2 profiles could be read from it, and the file is left as it is</source>
        <extracomment>%1 is the file in quotes, %2 the number of profiles read</extracomment>
        <translation>%1 está dañado; se pudieron leer %2 perfiles de él, y el archivo se deja como está</translation>
    </message>
    <message>
        <source>cannot write the PDF to standard output: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>no se puede escribir el PDF en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot open a window: %1; %2</source>
        <extracomment>%1 is Qt&apos;s reason, %2 what to check</extracomment>
        <translation>no se puede abrir una ventana: %1; %2</translation>
    </message>
    <message>
        <source>With --export-pdf: only the profile whose list text is TEXT, or else the one profile whose name is TEXT, in either case and with or without accents (e for é and É, ss for ß); a name that several profiles share is refused. May be given more than once.</source>
        <translation>Con --export-pdf: solo el perfil cuyo texto de lista es TEXT, o si no el único perfil cuyo nombre es TEXT, en mayúsculas o minúsculas y con o sin acentos (e por é y É, ss por ß); se rechaza un nombre que comparten varios perfiles. Puede darse más de una vez.</translation>
    </message>
    <message>
        <source>Print the list text of every profile in %1, one a line, in the list&apos;s order, and end, without a window.</source>
        <translation>Imprime el texto de lista de cada perfil de %1, uno por línea, en el orden de la lista, y termina, sin ventana.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, --help or --version was shown, the window
     already open on the file came forward, or an export wrote its file
  1  no window could be opened (no display), the data folder could not be
     made, the window already open did not answer, a signal ended the
     program with changes that could not be saved, an export or --list
     could not read the profile file, or an export could not write FILE
  2  an option or the folder was refused
</source>
        <extracomment>The end of --help; keep each line within 80 columns</extracomment>
        <translation>
Estado de salida:
  0  se cerró la ventana, se mostró --help o --version, la ventana ya
     abierta en el archivo pasó al frente, o una exportación escribió su
     archivo
  1  no se pudo abrir ninguna ventana (no hay pantalla), no se pudo crear
     la carpeta de datos, la ventana ya abierta no respondió, una señal
     terminó el programa con cambios que no se pudieron guardar, una
     exportación o --list no pudo leer el archivo de perfiles, o una
     exportación no pudo escribir FILE
  2  se rechazó una opción o la carpeta
</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [folder]
       %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
       %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
                [--solar-year|--calendar-year] [folder]
       %1 --list [folder]
</source>
        <extracomment>The usage lines of --help; %1 is the command&apos;s name. Translate only &quot;Usage:&quot;, and align the lines below it under the command</extracomment>
        <translation>Uso: %1 [options] [folder]
     %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
     %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
              [--solar-year|--calendar-year] [folder]
     %1 --list [folder]
</translation>
    </message>
    <message>
        <source>--list and --export-pdf exclude each other</source>
        <translation>--list y --export-pdf se excluyen mutuamente</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;; the closest: %2</source>
        <extracomment>A --profile text that names no profile. %1 is that text; %2 the list texts of up to three profiles whose names come closest, each in quotes, the closest first.</extracomment>
        <translation>no hay ningún perfil «%1»; los más parecidos: %2</translation>
    </message>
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
        <source>       %1 --export-pdf FILE --home NAME [--profile TEXT]... [--household] [folder]
       %1 --export-pdf FILE --facing DEGREES [--plan FILE [--plan-door SIDE]]
                [--profile TEXT]... [--household] [folder]
</source>
        <extracomment>The usage lines of --help for a home&apos;s reading; %1 is the command&apos;s name. Align them under the command of the lines above</extracomment>
        <translation>       %1 --export-pdf FILE --home NAME [--profile TEXT]... [--household] [folder]
       %1 --export-pdf FILE --facing DEGREES [--plan FILE [--plan-door SIDE]]
                [--profile TEXT]... [--household] [folder]
</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 and %2 are options</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 are options</extracomment>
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
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 es el propio archivo de viviendas</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file in quotes</extracomment>
        <translation>%1 está dañado o no es un archivo de viviendas; se deja tal como está</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file in quotes</extracomment>
        <translation>no hay ninguna vivienda &apos;%1&apos; en %2</translation>
    </message>
</context>
<context>
    <name>CreateProfileDialog</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Birthdate:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create a New Profile</source>
        <translation>Crear un perfil nuevo</translation>
    </message>
</context>
<context>
    <name>DataErrorBox</name>
    <message>
        <source>Data error</source>
        <translation>Error de datos</translation>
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
    <name>DisplayCheck</name>
    <message>
        <source>could not connect to Wayland display %1 (no socket %2); %3</source>
        <extracomment>%1 is the Wayland display&apos;s name, %2 the socket&apos;s path, %3 what to check</extracomment>
        <translation>no se pudo conectar con la pantalla Wayland %1 (no hay socket %2); %3</translation>
    </message>
    <message>
        <source>no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop session, or over ssh -X)</source>
        <translation>no hay pantalla; no está definido ni DISPLAY ni WAYLAND_DISPLAY (inícielo desde una sesión de escritorio o por ssh -X)</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2, which is not set</source>
        <extracomment>%1 is the platform asked for, %2 the variable it needs</extracomment>
        <translation>no hay pantalla; la plataforma «%1» necesita %2, que no está definida</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2 or %3, and neither is set</source>
        <extracomment>%1 is the platform asked for, %2 and %3 the variables it needs</extracomment>
        <translation>no hay pantalla; la plataforma «%1» necesita %2 o %3, y no está definida ninguna</translation>
    </message>
    <message>
        <source>check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM</source>
        <translation>compruebe DISPLAY, WAYLAND_DISPLAY y QT_QPA_PLATFORM</translation>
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
    <name>ExportReadings</name>
    <message>
        <source>Export Readings as PDF</source>
        <translation>Exportar las lecturas como PDF</translation>
    </message>
    <message>
        <source>Write both readings of:</source>
        <translation>Escribir ambas lecturas de:</translation>
    </message>
    <message>
        <source>every profile, %1 in all</source>
        <extracomment>%1 is the number of profiles</extracomment>
        <translation>todos los perfiles, %1 en total</translation>
    </message>
    <message>
        <source>the selected profile, %1</source>
        <extracomment>%1 is the profile&apos;s list text: name, gender, birth date</extracomment>
        <translation>el perfil seleccionado, %1</translation>
    </message>
    <message>
        <source>Readings.pdf</source>
        <extracomment>A file name</extracomment>
        <translation>Lecturas.pdf</translation>
    </message>
    <message>
        <source>%1 - Readings.pdf</source>
        <extracomment>A file name; %1 is a profile&apos;s name or the folder&apos;s</extracomment>
        <translation>%1 - Lecturas.pdf</translation>
    </message>
    <message>
        <source>The readings were written to %1</source>
        <extracomment>%1 is the PDF file&apos;s path</extracomment>
        <translation>Las lecturas se escribieron en %1</translation>
    </message>
    <message>
        <source>There are no profiles to export.</source>
        <translation>No hay perfiles que exportar.</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Escribiendo las lecturas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportSummary</name>
    <message>
        <source>Profile</source>
        <extracomment>The summary page&apos;s column of each profile&apos;s list text.</extracomment>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Kua and group</source>
        <extracomment>The column of each profile&apos;s trigram, kua, group and element.</extracomment>
        <translation>Kua y grupo</translation>
    </message>
    <message>
        <source>Good directions</source>
        <extracomment>The column of each profile&apos;s four good directions.</extracomment>
        <translation>Direcciones buenas</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>The column of the page where each profile&apos;s readings start.</extracomment>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>Where a profile&apos;s readings start in the PDF; %1 is the page number.</extracomment>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 why it failed, as &quot;the file is read-only&quot;; so in each below</extracomment>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation>No se puede comprobar %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: %2</source>
        <translation>No se puede seguir el enlace %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <translation>No se puede abrir el directorio %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>No se puede crear un archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the temporary file for %1: %2</source>
        <translation>No se pueden fijar los permisos del archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the temporary file for %1: %2</source>
        <translation>No se puede escribir el archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush the temporary file for %1: %2</source>
        <translation>No se puede volcar a disco el archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the temporary file for %1: %2</source>
        <translation>No se puede dar nombre al archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot close the temporary file for %1: %2</source>
        <translation>No se puede cerrar el archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename the temporary file to %1: %2</source>
        <translation>No se puede renombrar el archivo temporal a %1: %2</translation>
    </message>
    <message>
        <source>Cannot create files in %1: %2</source>
        <translation>No se pueden crear archivos en %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush the directory %1: %2</source>
        <translation>No se puede volcar a disco el directorio %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the backup copy of %1: %2</source>
        <translation>No se puede crear la copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the backup copy of %1: %2</source>
        <translation>No se pueden fijar los permisos de la copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the backup copy of %1: %2</source>
        <translation>No se puede escribir la copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Cannot flush the backup copy of %1: %2</source>
        <translation>No se puede volcar a disco la copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Cannot close the backup copy of %1: %2</source>
        <translation>No se puede cerrar la copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the backup %1: %2</source>
        <translation>No se puede crear la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file cannot be used, after &quot;Cannot save FILE: &quot;; so in each below</extracomment>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a link that another user made</source>
        <translation>es un enlace que creó otro usuario</translation>
    </message>
    <message>
        <source>it is the profile file itself</source>
        <translation>es el propio archivo de perfiles</translation>
    </message>
    <message>
        <source>another window holds it</source>
        <translation>otra ventana lo tiene abierto</translation>
    </message>
    <message>
        <source>it leads through %1, a link that another user made</source>
        <extracomment>%1 is the full path of a link on the way to the file</extracomment>
        <translation>pasa por %1, un enlace que creó otro usuario</translation>
    </message>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>no es un PDF, y un PDF solo sustituye a un PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>es uno de los archivos propios del programa</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here</source>
        <translation>es un enlace simbólico, que aquí no se sigue</translation>
    </message>
</context>
<context>
    <name>GenerateReport1Dialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Finding your Suitable House</source>
        <translation>Encontrar su casa adecuada</translation>
    </message>
</context>
<context>
    <name>GenerateReport2Dialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Your Numerology Reading</source>
        <translation>Su lectura numerológica</translation>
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
        <source>Main door: no member has a chart.</source>
        <translation>Puerta principal: ningún miembro tiene carta.</translation>
    </message>
    <message>
        <source>No chart (kua 0), so left out of the counts: %1.</source>
        <extracomment>%1 the members without a chart.</extracomment>
        <translation>Sin carta (kua 0), por lo que no se cuentan: %1.</translation>
    </message>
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
    <name>HouseholdDialogs</name>
    <message>
        <source>Household Reading</source>
        <translation>Lectura del hogar</translation>
    </message>
</context>
<context>
    <name>HouseholdPickerDialog</name>
    <message>
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sharing a bedroom:</source>
        <translation>Comparten dormitorio:</translation>
    </message>
</context>
<context>
    <name>HouseholdReportDialog</name>
    <message>
        <source>Directions</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Export Readings as PDF…</source>
        <translation>Exportar las lecturas como PDF…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Perfil</translation>
    </message>
    <message>
        <source>&amp;Create Profile</source>
        <translation>&amp;Crear perfil</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>&amp;Editar perfil</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Borrar perfil</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Finding your &amp;Suitable Home or Office</source>
        <translation>Encontrar su casa u oficina &amp;adecuada</translation>
    </message>
    <message>
        <source>Your &amp;Numerology Reading</source>
        <translation>Su lectura &amp;numerológica</translation>
    </message>
    <message>
        <source>&amp;Household Reading…</source>
        <translation>Lectura del &amp;hogar…</translation>
    </message>
    <message>
        <source>Count Years from the &amp;Start of Spring</source>
        <translation>Contar los años desde el &amp;inicio de la primavera (Li Chun)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Tessivar...</source>
        <translation>&amp;Acerca de Tessivar...</translation>
    </message>
    <message>
        <source>Home &amp;Reading…</source>
        <translation>Lectura de la &amp;vivienda…</translation>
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
    <name>ReadingOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <extracomment>A file name; %1 is whose reading it is (a name, or the household), %2 the reading&apos;s title</extracomment>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>No se pudo escribir el PDF: %1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>La carpeta del PDF no se pudo guardar en %1; vale hasta que %2 termine.</translation>
    </message>
</context>
<context>
    <name>ReportControls</name>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Household:</source>
        <translation>Hogar:</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>A reading&apos;s heading on paper; %1 is the profile&apos;s list text (name, gender, birth date).</extracomment>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Household: %1</source>
        <extracomment>A household reading&apos;s heading on paper; %1 is the members&apos; names.</extracomment>
        <translation>Hogar: %1</translation>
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
        <translation>¡Sector muy bueno! La ubicación privilegiada.</translation>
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
    <name>SaveFailureBoxes</name>
    <message>
        <source>The profiles could not be saved: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>No se pudieron guardar los perfiles: %1</translation>
    </message>
    <message>
        <source>The change is kept until the program ends.</source>
        <translation>El cambio se conserva hasta que el programa termine.</translation>
    </message>
    <message>
        <source>If the program ends now, the changes since the last successful save are lost.</source>
        <translation>Si el programa termina ahora, se pierden los cambios desde el último guardado correcto.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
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
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (%2), so the lock that keeps one window per file is kept in %3 instead.</source>
        <extracomment>%1 is the shared folder&apos;s full path, %2 why it is refused, %3 the folder used instead</extracomment>
        <translation>%1 no es una carpeta solo de este usuario (%2), así que el bloqueo que mantiene una sola ventana por archivo se guarda en %3 en su lugar.</translation>
    </message>
    <message>
        <source>%1 in %2 is already open in another window.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 its folder</extracomment>
        <translation>%1 en %2 ya está abierto en otra ventana.</translation>
    </message>
    <message>
        <source>%1 is on a file system that takes no locks (%2), so a window open on it by another user or on another computer cannot be seen from here. This window saves to it as usual; keep it open in one window at a time.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the system&apos;s reason</extracomment>
        <translation>%1 está en un sistema de archivos que no admite bloqueos (%2), así que desde aquí no se puede ver si otro usuario o alguien desde otro equipo lo tiene abierto en una ventana. Esta ventana guarda en él como siempre; ábralo en una sola ventana a la vez.</translation>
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
    <name>TCommandButton</name>
    <message>
        <source>Unavailable: select a profile first</source>
        <translation>No disponible: seleccione antes un perfil</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>%1 is damaged. 1 profile could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path</extracomment>
        <translation>%1 está dañado. Se pudo leer 1 perfil de él. El archivo original se conservará como copia de seguridad la próxima vez que se guarden los perfiles.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 profiles could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the number of profiles read</extracomment>
        <translation>%1 está dañado. Se pudieron leer %2 perfiles de él. El archivo original se conservará como copia de seguridad la próxima vez que se guarden los perfiles.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing: %2. Its profiles are not shown, and changes cannot be saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 why it cannot be opened</extracomment>
        <translation>No se puede abrir %1 para lectura y escritura: %2. Sus perfiles no se muestran y los cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Changes to the profiles cannot be saved.</source>
        <extracomment>%1 is the folder&apos;s full path, %2 why it cannot be written to</extracomment>
        <translation>No se puede escribir en la carpeta %1: %2. Los cambios en los perfiles no se pueden guardar.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 puede estar abierto en otra ventana, así que esta solo muestra sus perfiles: los cambios no se pueden guardar. %2.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2 (a lock of the user %3).</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why, %3 the user who holds it</extracomment>
        <translation>%1 puede estar abierto en otra ventana, así que esta solo muestra sus perfiles: los cambios no se pueden guardar. %2 (un bloqueo del usuario %3).</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>Lista de perfiles de usuario</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A profile with the same name, gender and birth date already exists.</source>
        <translation>Ya existe un perfil con el mismo nombre, sexo y fecha de nacimiento.</translation>
    </message>
    <message>
        <source>%1 had been changed by another program. Its version was kept as %2.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the full path of its backup</extracomment>
        <translation>%1 había sido modificado por otro programa. Su versión se conservó como %2.</translation>
    </message>
    <message>
        <source>The profile list is full: it holds %1 profiles, the most it can hold. The new profile was not added.</source>
        <extracomment>%1 is the number of profiles the list holds</extracomment>
        <translation>La lista de perfiles está llena: contiene %1 perfiles, el máximo posible. El perfil nuevo no se añadió.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you want to delete?</source>
        <translation>¿Desea borrarlo?</translation>
    </message>
    <message>
        <source>The choice could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>La elección no se pudo guardar en %1; vale hasta que %2 termine.</translation>
    </message>
    <message>
        <source>%1 is open in another window of yours that cannot be brought forward from here (in another session, on another computer, or not answering), so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 está abierto en otra ventana suya que no se puede traer al frente desde aquí (en otra sesión, en otro equipo o porque no responde), así que esta solo muestra sus perfiles: los cambios no se pueden guardar. %2.</translation>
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
    <name>UserDataFolder</name>
    <message>
        <source>cannot find the home folder; set HOME or XDG_DATA_HOME</source>
        <translation>no se encuentra la carpeta personal; defina HOME o XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>cannot make the data folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why it could not be made</extracomment>
        <translation>no se puede crear la carpeta de datos «%1»: %2</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 is damaged, so the defaults are used; the next change of a setting keeps the damaged file beside it as a backup.</source>
        <extracomment>%1 is the settings file&apos;s full path</extracomment>
        <translation>El archivo de configuración %1 está dañado, así que se usan los valores predeterminados; la próxima vez que se cambie un ajuste, el archivo dañado se conservará a su lado como copia de seguridad.</translation>
    </message>
    <message>
        <source>%1; the defaults are used instead of the settings kept there.</source>
        <extracomment>%1 says which settings file could not be read and why</extracomment>
        <translation>%1; se usan los valores predeterminados en lugar de los ajustes guardados allí.</translation>
    </message>
</context>
<context>
    <name>ValidatingEdits</name>
    <message>
        <source>Invalid Date: Day field must be Numeric (1 to 31)!</source>
        <translation>Fecha no válida: ¡el campo del día debe ser numérico (1 a 31)!</translation>
    </message>
    <message>
        <source>Invalid Date: Month field must be Numeric (1 to 12)!</source>
        <translation>Fecha no válida: ¡el campo del mes debe ser numérico (1 a 12)!</translation>
    </message>
    <message>
        <source>Invalid Date: Year field be Numeric (1000-9999)!</source>
        <translation>Fecha no válida: ¡el campo del año debe ser numérico (1000-9999)!</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Introduzca un nombre.</translation>
    </message>
    <message>
        <source>Invalid character in Name: &quot;%1&quot; (%2). A name may hold letters, accented ones too, digits, blanks, full stops, hyphens and apostrophes.</source>
        <extracomment>%1 is the character, %2 its code, as &quot;U+0141&quot;</extracomment>
        <translation>Carácter no válido en el nombre: «%1» (%2). Un nombre puede contener letras, también acentuadas, cifras, espacios, puntos, guiones y apóstrofos.</translation>
    </message>
    <message>
        <source>Invalid Date: %1 %2 has %3 days!</source>
        <extracomment>%1 is the month&apos;s name, %2 the year, %3 the month&apos;s number of days</extracomment>
        <translation>Fecha no válida: ¡%1 de %2 tiene %3 días!</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>DD</source>
        <extracomment>What the empty day box shows: two digits of the day</extracomment>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <extracomment>What the empty month box shows: two digits of the month</extracomment>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <extracomment>What the empty year box shows: four digits of the year</extracomment>
        <translation>AAAA</translation>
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
    <name>tessivar::THouseholdPicker</name>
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
