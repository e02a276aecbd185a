<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tessivar Feng Shui Self Evaluation v%1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>Tessivar Feng-Shui-Selbstbewertung v%1</translation>
    </message>
    <message>
        <source>For personal use.</source>
        <translation>Für den persönlichen Gebrauch.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Self Evaluation Zizi Vira Tools</source>
        <translation>Zizi Vira Werkzeuge zur Selbstbewertung</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>Liste der Benutzerprofile</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>List of Reports</source>
        <translation>Liste der Deutungen</translation>
    </message>
    <message>
        <source>Software for home &amp; office</source>
        <translation>Software für Heim &amp; Büro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the release, as &quot;1.00&quot;</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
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
        <source>%1: personal feng shui self-evaluation.
Keeps person profiles in one file, %2, and gives each a
home-or-office reading and a numerology reading.</source>
        <extracomment>%1 is the program&apos;s name, %2 the profile file&apos;s</extracomment>
        <translation>%1: persönliche Feng-Shui-Selbstbewertung.
Verwaltet Personenprofile in einer Datei, %2, und gibt jedem eine
Heim-oder-Büro-Deutung und eine Numerologie-Deutung.</translation>
    </message>
    <message>
        <source>The folder whose %1 holds the profiles, or the path of that file. By default the current folder.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>Der Ordner, dessen %1 die Profile hält, oder der Pfad dieser Datei. Vorgegeben ist der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>Keep the profiles in the user&apos;s data folder, $XDG_DATA_HOME/tessivar (by default ~/.local/share/tessivar), made when missing. While that folder has no %1, a ~/%1 left by an earlier version is used where it is; nothing is moved. The desktop menu starts the program this way.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>Die Profile im Datenordner des Benutzers ablegen, $XDG_DATA_HOME/tessivar (vorgegeben ~/.local/share/tessivar), der bei Bedarf angelegt wird. Solange dieser Ordner keine %1 hat, wird eine von einer früheren Version hinterlassene ~/%1 dort verwendet, wo sie liegt; nichts wird verschoben. Das Desktop-Menü startet das Programm so.</translation>
    </message>
    <message>
        <source>Write both readings of the profiles to the PDF file FILE (- for standard output) and end, without a window. %1 is only read. The house reading counts years as the View menu&apos;s saved option does, unless --solar-year or --calendar-year is given.</source>
        <extracomment>%1 is the profile file&apos;s name</extracomment>
        <translation>Beide Deutungen der Profile in die PDF-Datei FILE schreiben (- für die Standardausgabe) und beenden, ohne ein Fenster zu öffnen. %1 wird nur gelesen. Die Hausdeutung zählt die Jahre wie die gespeicherte Option im Menü „Ansicht“, außer --solar-year oder --calendar-year ist angegeben.</translation>
    </message>
    <message>
        <source>With --export-pdf: write the household reading of the profiles that --profile names, 2 to 8 of them, instead of each profile&apos;s readings.</source>
        <translation>Mit --export-pdf: die Haushalts-Deutung der Profile schreiben, die --profile nennt, 2 bis 8 davon, statt der Deutungen jedes Profils.</translation>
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
Sprache:
  Das Programm spricht die Sprache des Desktops, wo es eine Übersetzung hat
  (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, die erste gesetzte); zum Beispiel
  startet LANGUAGE=de %1 es auf Deutsch, LANGUAGE=zh_CN %1 auf
  vereinfachtem Chinesisch, LANG=C %1 auf Englisch.
</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading from the Start of Spring (about 4 February), as the View menu&apos;s option does; the option itself stays as it is.</source>
        <translation>In diesem Lauf das Geburtsjahr der Hausdeutung ab dem Frühlingsanfang (Li Chun, etwa 4. Februar) zählen, wie es die Option im Menü „Ansicht“ tut; die Option selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>For this run, count the year of birth of the house reading as the calendar has it; the View menu&apos;s option stays as it is.</source>
        <translation>In diesem Lauf das Geburtsjahr der Hausdeutung nach dem Kalender zählen; die Option im Menü „Ansicht“ bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>%1; see &apos;%2 --help&apos;</source>
        <extracomment>%1 is what was refused, %2 the command&apos;s name</extracomment>
        <translation>%1; siehe „%2 --help“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>kein solcher Ordner: %1</translation>
    </message>
    <message>
        <source>cannot use the folder %1: %2</source>
        <extracomment>%1 is the folder in quotes, %2 the system&apos;s reason</extracomment>
        <translation>der Ordner %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <extracomment>%1 is the path in quotes</extracomment>
        <translation>kein Ordner: %1</translation>
    </message>
    <message>
        <source>the current folder has been deleted</source>
        <extracomment>%1 is the folder in quotes</extracomment>
        <translation>der aktuelle Ordner wurde gelöscht</translation>
    </message>
    <message>
        <source>the folder %1 has been deleted</source>
        <translation>der Ordner %1 wurde gelöscht</translation>
    </message>
    <message>
        <source>not a folder, nor a file named %1: %2</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the argument in quotes</extracomment>
        <translation>weder ein Ordner noch eine Datei namens %1: %2</translation>
    </message>
    <message>
        <source>more than one folder given</source>
        <translation>mehr als ein Ordner angegeben</translation>
    </message>
    <message>
        <source>--user-data and a folder exclude each other</source>
        <translation>--user-data und ein Ordner schließen einander aus</translation>
    </message>
    <message>
        <source>--solar-year and --calendar-year exclude each other</source>
        <translation>--solar-year und --calendar-year schließen einander aus</translation>
    </message>
    <message>
        <source>--household needs --export-pdf</source>
        <translation>--household braucht --export-pdf</translation>
    </message>
    <message>
        <source>--profile needs --export-pdf</source>
        <translation>--profile braucht --export-pdf</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>kein Fenster kann geöffnet werden: %1</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;</source>
        <extracomment>%1 is the text given to --profile</extracomment>
        <translation>kein Profil „%1“</translation>
    </message>
    <message>
        <source>%1 profiles are named &apos;%2&apos;: %3; give the list text of one</source>
        <extracomment>%1 is the number of profiles, %2 their name, %3 their list texts, each in quotes</extracomment>
        <translation>%1 Profile heißen „%2“: %3; geben Sie den Listentext eines davon an</translation>
    </message>
    <message>
        <source>pages of %1 of %2 profiles counted</source>
        <extracomment>%1 profiles of %2 have their pages counted</extracomment>
        <translation>Seiten von %1 von %2 Profilen gezählt</translation>
    </message>
    <message>
        <source>%1 of %2 profiles written</source>
        <extracomment>%1 profiles of %2 have been written</extracomment>
        <translation>%1 von %2 Profilen geschrieben</translation>
    </message>
    <message>
        <source>--household needs %1 to %2 profiles, each named by a --profile</source>
        <extracomment>%1 and %2 are the fewest and the most members of a household</extracomment>
        <translation>--household braucht %1 bis %2 Profile, jedes mit einem --profile genannt</translation>
    </message>
    <message>
        <source>%1 is the profile file itself</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 ist die Profildatei selbst</translation>
    </message>
    <message>
        <source>cannot read %1: no such file</source>
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 kann nicht gelesen werden: keine solche Datei</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file in quotes, %2 why
----------
%1 is a file in quotes, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged; %2 profiles could be read from it, and the file is left as it is</source>
        <extracomment>%1 is the file in quotes, %2 the number of profiles read</extracomment>
        <translation>%1 ist beschädigt; %2 Profile konnten daraus gelesen werden, und die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot write the PDF to standard output: %1</source>
        <extracomment>%1 says why</extracomment>
        <translation>das PDF kann nicht in die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot open a window: %1; %2</source>
        <extracomment>%1 is Qt&apos;s reason, %2 what to check</extracomment>
        <translation>kein Fenster kann geöffnet werden: %1; %2</translation>
    </message>
    <message>
        <source>With --export-pdf: only the profile whose list text is TEXT, or else the one profile whose name is TEXT, in either case and with or without accents (e for é and É, ss for ß); a name that several profiles share is refused. May be given more than once.</source>
        <translation>Mit --export-pdf: nur das Profil, dessen Listentext TEXT ist, sonst das eine Profil, dessen Name TEXT ist, in jeder Schreibung und mit oder ohne Akzente (e für é und É, ss für ß); ein Name, den mehrere Profile teilen, wird abgelehnt. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>Print the list text of every profile in %1, one a line, in the list&apos;s order, and end, without a window.</source>
        <translation>Den Listentext jedes Profils in %1 ausgeben, einen je Zeile, in der Reihenfolge der Liste, und beenden, ohne Fenster.</translation>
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
Rückgabewert:
  0  das Fenster wurde geschlossen, --help oder --version wurde gezeigt,
     das schon offene Fenster der Datei kam nach vorn, oder ein Export
     schrieb seine Datei
  1  kein Fenster konnte geöffnet werden (keine Anzeige), der Datenordner
     konnte nicht angelegt werden, das schon offene Fenster antwortete
     nicht, ein Signal beendete das Programm mit Änderungen, die nicht
     gespeichert werden konnten, ein Export oder --list konnte die
     Profildatei nicht lesen, oder ein Export konnte FILE nicht schreiben
  2  eine Option oder der Ordner wurde abgelehnt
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
        <translation>Aufruf: %1 [options] [folder]
        %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]
        %1 --export-pdf FILE --household --profile TEXT --profile TEXT...
                 [--solar-year|--calendar-year] [folder]
        %1 --list [folder]
</translation>
    </message>
    <message>
        <source>--list and --export-pdf exclude each other</source>
        <translation>--list und --export-pdf schließen einander aus</translation>
    </message>
    <message>
        <source>no profile &apos;%1&apos;; the closest: %2</source>
        <extracomment>A --profile text that names no profile. %1 is that text; %2 the list texts of up to three profiles whose names come closest, each in quotes, the closest first.</extracomment>
        <translation>kein Profil „%1“; am nächsten kommen: %2</translation>
    </message>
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
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 are options</extracomment>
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
        <extracomment>%1 is the file in quotes</extracomment>
        <translation>%1 ist die Datei der Wohnungen selbst</translation>
    </message>
    <message>
        <source>%1 is damaged, or not a homes file; it is left as it is</source>
        <extracomment>%1 is the homes file in quotes</extracomment>
        <translation>%1 ist beschädigt oder keine Datei der Wohnungen; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>no home &apos;%1&apos; in %2</source>
        <extracomment>%1 is the name given to --home, %2 the homes file in quotes</extracomment>
        <translation>kein Zuhause &apos;%1&apos; in %2</translation>
    </message>
</context>
<context>
    <name>CreateProfileDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Birthdate:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create a New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
</context>
<context>
    <name>DataErrorBox</name>
    <message>
        <source>Data error</source>
        <translation>Datenfehler</translation>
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
    <name>DisplayCheck</name>
    <message>
        <source>could not connect to Wayland display %1 (no socket %2); %3</source>
        <extracomment>%1 is the Wayland display&apos;s name, %2 the socket&apos;s path, %3 what to check</extracomment>
        <translation>keine Verbindung zur Wayland-Anzeige %1 (kein Socket %2); %3</translation>
    </message>
    <message>
        <source>no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop session, or over ssh -X)</source>
        <translation>keine Anzeige; weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (starten Sie es aus einer Desktop-Sitzung oder über ssh -X)</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2, which is not set</source>
        <extracomment>%1 is the platform asked for, %2 the variable it needs</extracomment>
        <translation>keine Anzeige; die Plattform „%1“ braucht %2, das nicht gesetzt ist</translation>
    </message>
    <message>
        <source>no display; the platform &quot;%1&quot; needs %2 or %3, and neither is set</source>
        <extracomment>%1 is the platform asked for, %2 and %3 the variables it needs</extracomment>
        <translation>keine Anzeige; die Plattform „%1“ braucht %2 oder %3, und keine ist gesetzt</translation>
    </message>
    <message>
        <source>check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM</source>
        <translation>prüfen Sie DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM</translation>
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
    <name>ExportReadings</name>
    <message>
        <source>Export Readings as PDF</source>
        <translation>Deutungen als PDF exportieren</translation>
    </message>
    <message>
        <source>Write both readings of:</source>
        <translation>Beide Deutungen schreiben für:</translation>
    </message>
    <message>
        <source>every profile, %1 in all</source>
        <extracomment>%1 is the number of profiles</extracomment>
        <translation>jedes Profil, %1 insgesamt</translation>
    </message>
    <message>
        <source>the selected profile, %1</source>
        <extracomment>%1 is the profile&apos;s list text: name, gender, birth date</extracomment>
        <translation>das ausgewählte Profil, %1</translation>
    </message>
    <message>
        <source>Readings.pdf</source>
        <extracomment>A file name</extracomment>
        <translation>Deutungen.pdf</translation>
    </message>
    <message>
        <source>%1 - Readings.pdf</source>
        <extracomment>A file name; %1 is a profile&apos;s name or the folder&apos;s</extracomment>
        <translation>%1 - Deutungen.pdf</translation>
    </message>
    <message>
        <source>The readings were written to %1</source>
        <extracomment>%1 is the PDF file&apos;s path</extracomment>
        <translation>Die Deutungen wurden in %1 geschrieben</translation>
    </message>
    <message>
        <source>There are no profiles to export.</source>
        <translation>Es gibt keine Profile zum Exportieren.</translation>
    </message>
    <message>
        <source>Writing the readings…</source>
        <translation>Die Deutungen werden geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportSummary</name>
    <message>
        <source>Profile</source>
        <extracomment>The summary page&apos;s column of each profile&apos;s list text.</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Kua and group</source>
        <extracomment>The column of each profile&apos;s trigram, kua, group and element.</extracomment>
        <translation>Kua und Gruppe</translation>
    </message>
    <message>
        <source>Good directions</source>
        <extracomment>The column of each profile&apos;s four good directions.</extracomment>
        <translation>Gute Richtungen</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>The column of the page where each profile&apos;s readings start.</extracomment>
        <translation>Deutungen</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>Where a profile&apos;s readings start in the PDF; %1 is the page number.</extracomment>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s full path, %2 why it failed, as &quot;the file is read-only&quot;; so in each below</extracomment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: %2</source>
        <translation>Der Verknüpfung %1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <translation>Das Verzeichnis %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Für %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the temporary file for %1: %2</source>
        <translation>Die Rechte der temporären Datei für %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the temporary file for %1: %2</source>
        <translation>Die temporäre Datei für %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot flush the temporary file for %1: %2</source>
        <translation>Die temporäre Datei für %1 kann nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot name the temporary file for %1: %2</source>
        <translation>Die temporäre Datei für %1 kann nicht benannt werden: %2</translation>
    </message>
    <message>
        <source>Cannot close the temporary file for %1: %2</source>
        <translation>Die temporäre Datei für %1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot rename the temporary file to %1: %2</source>
        <translation>Die temporäre Datei kann nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create files in %1: %2</source>
        <translation>In %1 können keine Dateien angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot flush the directory %1: %2</source>
        <translation>Das Verzeichnis %1 kann nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the backup copy of %1: %2</source>
        <translation>Die Sicherungskopie von %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the mode of the backup copy of %1: %2</source>
        <translation>Die Rechte der Sicherungskopie von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the backup copy of %1: %2</source>
        <translation>Die Sicherungskopie von %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot flush the backup copy of %1: %2</source>
        <translation>Die Sicherungskopie von %1 kann nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot close the backup copy of %1: %2</source>
        <translation>Die Sicherungskopie von %1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the backup %1: %2</source>
        <translation>Die Sicherung %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot use %1: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file cannot be used, after &quot;Cannot save FILE: &quot;; so in each below</extracomment>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link that another user made</source>
        <translation>es ist eine Verknüpfung, die ein anderer Benutzer angelegt hat</translation>
    </message>
    <message>
        <source>it is the profile file itself</source>
        <translation>es ist die Profildatei selbst</translation>
    </message>
    <message>
        <source>another window holds it</source>
        <translation>ein anderes Fenster hat sie geöffnet</translation>
    </message>
    <message>
        <source>it leads through %1, a link that another user made</source>
        <extracomment>%1 is the full path of a link on the way to the file</extracomment>
        <translation>der Weg führt über %1, eine Verknüpfung, die ein anderer Benutzer angelegt hat</translation>
    </message>
    <message>
        <source>it is not a PDF, and a PDF replaces only a PDF</source>
        <translation>es ist kein PDF, und ein PDF ersetzt nur ein PDF</translation>
    </message>
    <message>
        <source>it is one of the program&apos;s own files</source>
        <translation>es ist eine der eigenen Dateien des Programms</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here</source>
        <translation>es ist eine symbolische Verknüpfung, der hier nicht gefolgt wird</translation>
    </message>
</context>
<context>
    <name>GenerateReport1Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Finding your Suitable House</source>
        <translation>Ihr passendes Haus finden</translation>
    </message>
</context>
<context>
    <name>GenerateReport2Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Your Numerology Reading</source>
        <translation>Ihre Numerologie-Deutung</translation>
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
        <source>Main door: no member has a chart.</source>
        <translation>Haustür: Kein Mitglied hat eine Karte.</translation>
    </message>
    <message>
        <source>No chart (kua 0), so left out of the counts: %1.</source>
        <extracomment>%1 the members without a chart.</extracomment>
        <translation>Keine Karte (Kua 0), daher nicht mitgezählt: %1.</translation>
    </message>
    <message>
        <source>Main door: facing %1, good for everyone (%2).</source>
        <extracomment>%1 a direction, %2 each member&apos;s sector there.</extracomment>
        <translation>Haustür: Richtung %1, gut für alle (%2).</translation>
    </message>
    <message>
        <source>Also good for everyone: %1.</source>
        <extracomment>%1 the other directions for the main door.</extracomment>
        <translation>Ebenfalls gut für alle: %1.</translation>
    </message>
    <message>
        <source>Main door: no direction is good for everyone; facing %1 is good for the most members (%2 of %3), bad for %4.</source>
        <extracomment>%1 a direction, %2 how many members it is good for, %3 how many have a chart, %4 the members it is bad for.</extracomment>
        <translation>Haustür: keine Richtung ist gut für alle; Richtung %1 ist gut für die meisten (%2 von %3), schlecht für %4.</translation>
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
    <name>HouseholdDialogs</name>
    <message>
        <source>Household Reading</source>
        <translation>Haushalts-Deutung</translation>
    </message>
</context>
<context>
    <name>HouseholdPickerDialog</name>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sharing a bedroom:</source>
        <translation>Teilen ein Schlafzimmer:</translation>
    </message>
</context>
<context>
    <name>HouseholdReportDialog</name>
    <message>
        <source>Directions</source>
        <translation>Richtungen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export Readings as PDF…</source>
        <translation>Deutungen als PDF exportieren…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profil</translation>
    </message>
    <message>
        <source>&amp;Create Profile</source>
        <translation>Profil &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <translation>Profil &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>Profil &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Deutungen</translation>
    </message>
    <message>
        <source>Finding your &amp;Suitable Home or Office</source>
        <translation>Ihr passendes &amp;Heim oder Büro finden</translation>
    </message>
    <message>
        <source>Your &amp;Numerology Reading</source>
        <translation>Ihre &amp;Numerologie-Deutung</translation>
    </message>
    <message>
        <source>&amp;Household Reading…</source>
        <translation>Haus&amp;halts-Deutung…</translation>
    </message>
    <message>
        <source>Count Years from the &amp;Start of Spring</source>
        <translation>Jahre ab dem &amp;Frühlingsanfang (Li Chun) zählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tessivar...</source>
        <translation>&amp;Über Tessivar...</translation>
    </message>
    <message>
        <source>Home &amp;Reading…</source>
        <translation>Deutung des &amp;Zuhauses…</translation>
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
    <name>ReadingOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <extracomment>A file name; %1 is whose reading it is (a name, or the household), %2 the reading&apos;s title</extracomment>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>Das PDF konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>Der Ordner des PDFs konnte nicht in %1 gespeichert werden; er gilt, bis %2 endet.</translation>
    </message>
</context>
<context>
    <name>ReportControls</name>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Household:</source>
        <translation>Haushalt:</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <extracomment>A reading&apos;s heading on paper; %1 is the profile&apos;s list text (name, gender, birth date).</extracomment>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Household: %1</source>
        <extracomment>A household reading&apos;s heading on paper; %1 is the members&apos; names.</extracomment>
        <translation>Haushalt: %1</translation>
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
        <translation>Das für Sie am besten geeignete Haus ist ein Haus, dessen Haustür in Richtung %1 weist.</translation>
    </message>
    <message>
        <source>Your most suitable house is a house with the main door facing </source>
        <extracomment>The same sentence where the chart has no direction to name; it ends as it stands.</extracomment>
        <translation>Das für Sie am besten geeignete Haus ist ein Haus, dessen Haustür in Richtung </translation>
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
        <translation>Sehr guter Sektor! Die Spitzenlage.</translation>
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
    <name>SaveFailureBoxes</name>
    <message>
        <source>The profiles could not be saved: %1</source>
        <extracomment>%1 says which file could not be written and why</extracomment>
        <translation>Die Profile konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The change is kept until the program ends.</source>
        <translation>Die Änderung bleibt erhalten, bis das Programm endet.</translation>
    </message>
    <message>
        <source>If the program ends now, the changes since the last successful save are lost.</source>
        <translation>Wenn das Programm jetzt endet, gehen die Änderungen seit dem letzten erfolgreichen Speichern verloren.</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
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
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (%2), so the lock that keeps one window per file is kept in %3 instead.</source>
        <extracomment>%1 is the shared folder&apos;s full path, %2 why it is refused, %3 the folder used instead</extracomment>
        <translation>%1 ist kein Ordner, der allein diesem Benutzer gehört (%2), darum wird die Sperre, die jede Datei auf ein Fenster beschränkt, stattdessen in %3 gehalten.</translation>
    </message>
    <message>
        <source>%1 in %2 is already open in another window.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 its folder</extracomment>
        <translation>%1 in %2 ist schon in einem anderen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>%1 is on a file system that takes no locks (%2), so a window open on it by another user or on another computer cannot be seen from here. This window saves to it as usual; keep it open in one window at a time.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the system&apos;s reason</extracomment>
        <translation>%1 liegt auf einem Dateisystem, das keine Sperren unterstützt (%2), darum ist von hier nicht zu sehen, ob ein anderer Benutzer oder jemand an einem anderen Rechner die Datei in einem Fenster geöffnet hat. Dieses Fenster speichert wie gewohnt in die Datei; öffnen Sie sie immer nur in einem Fenster.</translation>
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
    <name>TCommandButton</name>
    <message>
        <source>Unavailable: select a profile first</source>
        <translation>Nicht verfügbar: zuerst ein Profil auswählen</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>%1 is damaged. 1 profile could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path</extracomment>
        <translation>%1 ist beschädigt. 1 Profil konnte daraus gelesen werden. Die ursprüngliche Datei wird beim nächsten Speichern der Profile als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is damaged. %2 profiles could be read from it. The original file will be kept as a backup when the profiles are next saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the number of profiles read</extracomment>
        <translation>%1 ist beschädigt. %2 Profile konnten daraus gelesen werden. Die ursprüngliche Datei wird beim nächsten Speichern der Profile als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing: %2. Its profiles are not shown, and changes cannot be saved.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 why it cannot be opened</extracomment>
        <translation>%1 kann nicht zum Lesen und Schreiben geöffnet werden: %2. Seine Profile werden nicht gezeigt, und Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Changes to the profiles cannot be saved.</source>
        <extracomment>%1 is the folder&apos;s full path, %2 why it cannot be written to</extracomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2. Änderungen an den Profilen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 ist vielleicht in einem anderen Fenster geöffnet, darum zeigt dieses nur seine Profile: Änderungen können nicht gespeichert werden. %2.</translation>
    </message>
    <message>
        <source>%1 may be open in another window, so this one only shows its profiles: changes cannot be saved. %2 (a lock of the user %3).</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why, %3 the user who holds it</extracomment>
        <translation>%1 ist vielleicht in einem anderen Fenster geöffnet, darum zeigt dieses nur seine Profile: Änderungen können nicht gespeichert werden. %2 (eine Sperre des Benutzers %3).</translation>
    </message>
    <message>
        <source>List of User Profile</source>
        <translation>Liste der Benutzerprofile</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A profile with the same name, gender and birth date already exists.</source>
        <translation>Ein Profil mit demselben Namen, Geschlecht und Geburtsdatum gibt es schon.</translation>
    </message>
    <message>
        <source>%1 had been changed by another program. Its version was kept as %2.</source>
        <extracomment>%1 is the profile file&apos;s name, %2 the full path of its backup</extracomment>
        <translation>%1 war von einem anderen Programm geändert worden. Dessen Fassung wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The profile list is full: it holds %1 profiles, the most it can hold. The new profile was not added.</source>
        <extracomment>%1 is the number of profiles the list holds</extracomment>
        <translation>Die Profilliste ist voll: Sie fasst %1 Profile, mehr geht nicht. Das neue Profil wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to delete?</source>
        <translation>Wollen Sie löschen?</translation>
    </message>
    <message>
        <source>The choice could not be kept in %1; it holds until %2 ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the program&apos;s name</extracomment>
        <translation>Die Wahl konnte nicht in %1 gespeichert werden; sie gilt, bis %2 endet.</translation>
    </message>
    <message>
        <source>%1 is open in another window of yours that cannot be brought forward from here (in another session, on another computer, or not answering), so this one only shows its profiles: changes cannot be saved. %2.</source>
        <extracomment>%1 is the profile file&apos;s full path, %2 the lock that failed and why</extracomment>
        <translation>%1 ist in einem anderen Ihrer Fenster geöffnet, das sich von hier nicht nach vorn holen lässt (in einer anderen Sitzung, auf einem anderen Rechner oder weil es nicht antwortet), darum zeigt dieses nur seine Profile: Änderungen können nicht gespeichert werden. %2.</translation>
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
    <name>UserDataFolder</name>
    <message>
        <source>cannot find the home folder; set HOME or XDG_DATA_HOME</source>
        <translation>der Home-Ordner ist nicht zu finden; setzen Sie HOME oder XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>cannot make the data folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why it could not be made</extracomment>
        <translation>der Datenordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 is damaged, so the defaults are used; the next change of a setting keeps the damaged file beside it as a backup.</source>
        <extracomment>%1 is the settings file&apos;s full path</extracomment>
        <translation>Die Einstellungsdatei %1 ist beschädigt, daher gelten die Standardwerte; bei der nächsten Änderung einer Einstellung wird die beschädigte Datei daneben als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>%1; the defaults are used instead of the settings kept there.</source>
        <extracomment>%1 says which settings file could not be read and why</extracomment>
        <translation>%1; statt der dort gespeicherten Einstellungen gelten die Standardwerte.</translation>
    </message>
</context>
<context>
    <name>ValidatingEdits</name>
    <message>
        <source>Invalid Date: Day field must be Numeric (1 to 31)!</source>
        <translation>Ungültiges Datum: Das Tagesfeld muss eine Zahl sein (1 bis 31)!</translation>
    </message>
    <message>
        <source>Invalid Date: Month field must be Numeric (1 to 12)!</source>
        <translation>Ungültiges Datum: Das Monatsfeld muss eine Zahl sein (1 bis 12)!</translation>
    </message>
    <message>
        <source>Invalid Date: Year field be Numeric (1000-9999)!</source>
        <translation>Ungültiges Datum: Das Jahresfeld muss eine Zahl sein (1000-9999)!</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Invalid character in Name: &quot;%1&quot; (%2). A name may hold letters, accented ones too, digits, blanks, full stops, hyphens and apostrophes.</source>
        <extracomment>%1 is the character, %2 its code, as &quot;U+0141&quot;</extracomment>
        <translation>Ungültiges Zeichen im Namen: „%1“ (%2). Ein Name darf Buchstaben, auch mit Akzent, Ziffern, Leerzeichen, Punkte, Bindestriche und Apostrophe enthalten.</translation>
    </message>
    <message>
        <source>Invalid Date: %1 %2 has %3 days!</source>
        <extracomment>%1 is the month&apos;s name, %2 the year, %3 the month&apos;s number of days</extracomment>
        <translation>Ungültiges Datum: %1 %2 hat %3 Tage!</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>DD</source>
        <extracomment>What the empty day box shows: two digits of the day</extracomment>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <extracomment>What the empty month box shows: two digits of the month</extracomment>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <extracomment>What the empty year box shows: four digits of the year</extracomment>
        <translation>JJJJ</translation>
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
    <name>tessivar::THouseholdPicker</name>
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
