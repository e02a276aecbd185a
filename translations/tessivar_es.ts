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
        <source>With --export-pdf: only the profile whose list text is TEXT, or else the one profile whose name is TEXT (letters a to z match in either case, as in the list); a name that several profiles share is refused. May be given more than once.</source>
        <translation>Con --export-pdf: solo el perfil cuyo texto de lista es TEXT, o si no el único perfil cuyo nombre es TEXT (las letras de la a a la z coinciden en mayúscula o minúscula, como en la lista); se rechaza un nombre que comparten varios perfiles. Puede darse más de una vez.</translation>
    </message>
    <message>
        <source>With --export-pdf: write the household reading of the profiles that --profile names, 2 to 8 of them, instead of each profile&apos;s readings.</source>
        <translation>Con --export-pdf: escribir la lectura del hogar de los perfiles que nombra --profile, de 2 a 8, en lugar de las lecturas de cada perfil.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, --help or --version was shown, the window
     already open on the file came forward, or an export wrote its file
  1  no window could be opened (no display), the data folder could not be
     made, the window already open did not answer, a signal ended the
     program with changes that could not be saved, or an export could not
     read the profile file or write FILE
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
     terminó el programa con cambios que no se pudieron guardar, o una
     exportación no pudo leer el archivo de perfiles o escribir FILE
  2  se rechazó una opción o la carpeta
</translation>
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
        <source>Usage: %1 [options] [folder]
       %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
       %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
                [--solar-year|--calendar-year] [folder]
</source>
        <extracomment>The usage lines of --help; %1 is the command&apos;s name. Translate only &quot;Usage:&quot;, and align the lines below it under the command</extracomment>
        <translation>Uso: %1 [options] [folder]
     %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
     %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
              [--solar-year|--calendar-year] [folder]
</translation>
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
        <extracomment>%1 is the file in quotes, %2 why</extracomment>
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
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>%1 está dañado. Se pudo leer 1 perfil de él. El archivo original se conservará como copia de seguridad la próxima vez que se guarden los perfiles.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 profiles could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the number of profiles read</extracomment>
        <translation>%1 está dañado. Se pudieron leer %2 perfiles de él. El archivo original se conservará como copia de seguridad la próxima vez que se guarden los perfiles.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing: %2. Its profiles are not shown, and changes cannot be saved.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 why it cannot be opened</extracomment>
        <translation>No se puede abrir %1 para lectura y escritura: %2. Sus perfiles no se muestran y los cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Changes to the profiles cannot be saved.</source>
        <extracomment>%1 is the folder&apos;s full path, %2 why it cannot be written to</extracomment>
        <translation>No se puede escribir en la carpeta %1: %2. Los cambios en los perfiles no se pueden guardar.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the lock that failed and why</extracomment>
        <translation>%1 puede estar abierto en otra ventana, así que esta solo muestra sus perfiles: los cambios no se pueden guardar. %2.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2 (a lock of the user %3).</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the lock that failed and why, %3 the user who holds it</extracomment>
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
</context>
<context>
    <name>UserDataFolder</name>
    <message>
        <source>cannot find the home folder; set HOME or XDG_DATA_HOME</source>
        <translation>no se encuentra la carpeta personal; defina HOME o XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>cannot make the data folder &apos;%1&apos;: %2</source>
        <translation>no se puede crear la carpeta de datos «%1»: %2</translation>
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
</TS>
