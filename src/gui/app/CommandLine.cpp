// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/CommandLine.h"

#include "core/ProgramFacts.h"
#include "core/arithmetic/HouseFacing.h"
#include "core/common/Joined.h"
#include "core/profile/HomesFile.h"
#include "core/profile/ProfileFile.h"
#include "core/report/Household.h"
#include "core/session/DisplayCheck.h"
#include "core/session/UserDataFolder.h"
#include "gui/app/ArgumentBytes.h"
#include "gui/text/Translated.h"
#include "gui/text/Translations.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

// Turns the command line into a TStartChoice: either a text with an exit status, or a folder
// together with a list, an export or a window to open. ChooseStart runs the steps in order: parse,
// answer --help and --version, refuse options that clash, check the folder, check the export or
// the display, and only then make the user's data folder. A set ExitStatus means that the start
// ends there, and EndEarly prints its message. Apart from that, TQtArguments rewrites the
// arguments into the form in which Qt reads its own options.
constexpr const char* CommandName = ProgramCommand;

// The reader's words for a text of the command line, which speaks before any
// application object is made.
QString Words(const char* text) {
    return TranslatedText("CommandLine", text);
}

// %1 in the option help stands for the profile file's name; in the
// description %1 is the program's name, %2 the file's.
//: %1 is the program's name, %2 the profile file's
const char* const Description =
    QT_TRANSLATE_NOOP("CommandLine", "%1: personal feng shui self-evaluation.\n"
                                     "Keeps person profiles in one file, %2, and gives each a\n"
                                     "home-or-office reading and a numerology reading.");

//: %1 is the profile file's name
const char* const FolderHelp =
    QT_TRANSLATE_NOOP("CommandLine", "The folder whose %1 holds the profiles, or the path of that "
                                     "file. By default the current folder.");

//: %1 is the profile file's name
const char* const UserDataHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Keep the profiles in the user's data folder, $XDG_DATA_HOME/tessivar (by default "
    "~/.local/share/tessivar), made when missing. While that folder has no %1, a ~/%1 left by "
    "an earlier version is used where it is; nothing is moved. The desktop menu starts the "
    "program this way.");

//: %1 is the profile file's name
const char* const ExportPdfHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Write both readings of the profiles to the PDF file FILE (- for standard output) and end, "
    "without a window. %1 is only read. The house reading counts years as the View menu's saved "
    "option does, "
    "unless --solar-year or --calendar-year is given.");
const char* const ProfileHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --export-pdf: only the profile whose list text is TEXT, or else the one profile "
    "whose name is TEXT, in either case and with or without accents (e for é and É, ss for ß); "
    "a name that several profiles share is refused. May be given more than once.");

const char* const ListHelp =
    QT_TRANSLATE_NOOP("CommandLine", "Print the list text of every profile in %1, one a line, in "
                                     "the list's order, and end, without a window.");

const char* const HouseholdHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --export-pdf: write the household reading of the profiles that --profile names, "
    "2 to 8 of them, instead of each profile's readings.");

const char* const HomeHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --export-pdf: write the reading of the home named NAME, kept beside %1, for each "
    "profile (or each that --profile names), or with --household for the household.");
const char* const FacingHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --export-pdf: the reading of a home stored nowhere, whose main door faces DEGREES "
    "(0 up to 360, one decimal), as a compass reads it standing inside the door.");
const char* const PlanHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "With --facing: draw the chart over the floor plan FILE (PNG, JPEG or the "
                   "first page of a PDF), which is only read.");
const char* const PlanDoorHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "With --plan: the side of the plan whose wall holds the main door: top, right, bottom "
    "(the default) or left.");

//: The end of --help; keep each line within 80 columns
const char* const ExitStatusHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "\nExit status:\n"
                   "  0  the window was closed, --help or --version was shown, the window\n"
                   "     already open on the file came forward, or an export wrote its file\n"
                   "  1  no window could be opened (no display), the data folder could not be\n"
                   "     made, the window already open did not answer, a signal ended the\n"
                   "     program with changes that could not be saved, an export or --list\n"
                   "     could not read the profile file, or an export could not write FILE\n"
                   "  2  an option or the folder was refused\n");

//: The last lines of --help; %1 is the command's name. Keep each line within 80 columns
const char* const LanguageHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "\nLanguage:\n"
                   "  The program speaks the desktop's language where it has a translation\n"
                   "  (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set); for example\n"
                   "  LANGUAGE=de %1 starts it in German, LANGUAGE=zh_CN %1 in Simplified\n"
                   "  Chinese, LANG=C %1 in English.\n");

// Qt's own options reach QApplication untouched; the parser only has to let
// them through. -platform and -display also tell which display is meant.
struct TQtOption {
    const char* Name;
    // Whether a value belongs to the option. The parser needs this so that it does not take "xcb"
    // in "-platform xcb" for the folder, and TQtArguments splits "-name=value" only where it is
    // true.
    bool TakesValue;
};

// Used twice, by AddOptions and by TQtArguments. An option of Qt's that is not listed here is
// refused as unknown before QApplication could see it.
const TQtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"geometry", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
};

// Only for texts that contain %1: arg() prints a warning when it finds no marker to fill.
QString Texted(const char* help) {
    return Words(help).arg(QString::fromLatin1(ProfileFileName));
}

const char* const SolarYearHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "For this run, count the year of birth of the house reading from the Start of Spring "
    "(about 4 February), as the View menu's option does; the option itself stays as it is.");

const char* const CalendarYearHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "For this run, count the year of birth of the house reading as the calendar has it; the "
    "View menu's option stays as it is.");

// The parser's options as objects, so that later steps ask for a member and do not repeat its
// name. The help texts are translated while the struct is built, so the language must be settled
// before ChooseStart runs. An option with a value name at its end, such as "FILE", takes a value;
// the others are plain switches.
struct TOptions {
    QCommandLineOption Help{{"h", "help"},
                            Words(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))};
    QCommandLineOption Version{
        {"v", "version"}, Words(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."))};
    QCommandLineOption UserData{"user-data", Texted(UserDataHelp)};
    QCommandLineOption SolarYear{"solar-year", Words(SolarYearHelp)};
    QCommandLineOption CalendarYear{"calendar-year", Words(CalendarYearHelp)};
    QCommandLineOption ExportPdf{"export-pdf", Texted(ExportPdfHelp), "FILE"};
    QCommandLineOption Profile{"profile", Words(ProfileHelp), "TEXT"};
    QCommandLineOption Household{"household", Words(HouseholdHelp)};
    // %1 is the homes file in this text, not the profile file, so it cannot go through Texted.
    QCommandLineOption Home{"home", Words(HomeHelp).arg(QString::fromLatin1(HomesFileName)),
                            "NAME"};
    QCommandLineOption Facing{"facing", Words(FacingHelp), "DEGREES"};
    QCommandLineOption Plan{"plan", Words(PlanHelp), "FILE"};
    QCommandLineOption PlanDoor{"plan-door", Words(PlanDoorHelp), "SIDE"};
    QCommandLineOption List{"list", Texted(ListHelp)};
};

// The exit status is what stops ChooseStart; a refusal without one would be carried on as a normal
// start.
TStartChoice Refusal(int status, std::string message) {
    return {.ExitStatus = status, .Message = std::move(message)};
}

TStartChoice Refusal(int status, const TFailure& failure) {
    return Refusal(status, TranslatedBytes(failure.What));
}

// For mistakes in the arguments themselves, with a pointer to --help after the reason, e.g. "more
// than one folder given; see '... --help'". The reason is translated first and then put into the
// translated frame.
TStartChoice UsageError(const TFailure& failure) {
    //: %1 is what was refused, %2 the command's name
    return Refusal(ExitUsage, Said(QT_TRANSLATE_NOOP("CommandLine", "%1; see '%2 --help'"),
                                   {TranslatedBytes(failure.What), CommandName}));
}

// A refusal of the arguments that no system call decided.
TFailure ArgumentsRefused(const char* text, std::initializer_list<std::string> values = {}) {
    return {.What = CommandLineSentence(text, values), .Subject = {}, .Code = {}};
}

// The argument as typed, for an option that the parser names without dashes.
QString AsTyped(const QStringList& arguments, const QString& name) {
    // The parser reports "foo" for "--foo=3". Here the part before "=" is "--foo", which without
    // its dashes equals the name, so "--foo" is returned and the value is left out.
    for (const QString& argument : arguments) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        // The leading dash is required so that a folder called "foo" is not mistaken for the
        // option.
        if (argument.startsWith(QLatin1Char('-')) && bare == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    // With no match the bare name still lets the refusal say something useful.
    return name;
}

TFailure ParseRefusal(const QCommandLineParser& parser, const QStringList& arguments) {
    // Unknown options come first because they get this program's own sentence; what remains, such
    // as a missing value, is told in Qt's words. Only the first unknown option is named.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const std::string option = AsTyped(arguments, unknown.front()).toStdString();
        //: %1 is the option as typed
        return {.What = CommandLineSentence(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"),
                                            {option}),
                .Subject = option,
                .Code = {}};
    }
    // Qt's own words, in the reader's language already.
    QString words = parser.errorText();
    // The text becomes the first half of UsageError's sentence, so its capital and its full stop
    // go: "Missing value after '--profile'." turns into "missing value after '--profile'".
    words[0] = words[0].toLower();
    if (words.endsWith(QLatin1Char('.'))) {
        words.chop(1);
    }
    return {.What = TPhrase::Verbatim(words.toStdString()), .Subject = {}, .Code = {}};
}

//: %1 is the folder in quotes
const char* const NoSuchFolder = QT_TRANSLATE_NOOP("CommandLine", "no such folder: %1");

TFailure NoSuchFolderRefused(const std::filesystem::path& folder) {
    return {.What = CommandLineSentence(NoSuchFolder, {Quoted(folder)}),
            .Subject = folder,
            .Code = SystemError(ENOENT)};
}

// Done when `folder` can hold the profile file; else why not, as the system
// says it. A folder that has been deleted is still there for the processes
// inside it, but no file can be made in it any more.
TResult<> FolderCanHoldTheFile(const std::filesystem::path& folder) {
    struct stat info {};
    // An empty path stands for the current folder. It has to become "." here, since stat refuses
    // an empty name with ENOENT.
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) {
        // errno is taken before anything else is called, because building the message could change
        // it.
        const std::error_code code = SystemError(errno);
        if (code == std::errc::no_such_file_or_directory) {
            return NoSuchFolderRefused(folder);
        }
        //: %1 is the folder in quotes, %2 the system's reason
        return TFailure{.What = CommandLineSentence(
                            QT_TRANSLATE_NOOP("CommandLine", "cannot use the folder %1: %2"),
                            {Quoted(folder), code.message()}),
                        .Subject = folder,
                        .Code = code};
    }
    if (!S_ISDIR(info.st_mode)) {
        //: %1 is the path in quotes
        return TFailure{.What = CommandLineSentence(
                            QT_TRANSLATE_NOOP("CommandLine", "not a folder: %1"), {Quoted(folder)}),
                        .Subject = folder,
                        .Code = SystemError(ENOTDIR)};
    }
    // stat still succeeds inside a deleted folder; the link count of 0 is what gives it away. The
    // current folder gets a sentence of its own, as an empty path has nothing to quote.
    if (info.st_nlink == 0) {
        //: %1 is the folder in quotes
        return TFailure{
            .What = folder.empty()
                        ? CommandLineSentence(QT_TRANSLATE_NOOP(
                              "CommandLine", "the current folder has been deleted"))
                        : CommandLineSentence(
                              QT_TRANSLATE_NOOP("CommandLine", "the folder %1 has been deleted"),
                              {Quoted(folder)}),
            .Subject = folder,
            .Code = SystemError(ENOENT)};
    }
    return {};
}

// The folder whose TESSIVAR.DB an argument names. A TESSIVAR.DB that does not
// exist yet names its folder too: the first save makes it there.
TStartChoice FolderOf(const std::filesystem::path& argument) {
    struct stat info {};
    const bool there = ::stat(argument.c_str(), &info) == 0;
    // Kept at once, before later calls can overwrite errno. It means something only when the stat
    // failed.
    const int error = errno;
    // Folders are tried first, so a folder that itself bears the profile file's name is used as a
    // folder.
    if (there && S_ISDIR(info.st_mode)) {
        if (const TResult<> usable = FolderCanHoldTheFile(argument); !usable) {
            return Refusal(ExitUsage, usable.Failure());
        }
        return {.Folder = argument};
    }
    // ENOENT is let through for a file still to be made; other errors, such as a forbidden path,
    // are not. "/data/TESSIVAR.DB" gives "/data", and the name alone gives an empty path, which
    // FolderCanHoldTheFile reads as the current folder. For "/nowhere/TESSIVAR.DB" the refusal
    // names "/nowhere", the part that is really missing.
    if ((there || error == ENOENT) && argument.filename() == ProfileFileName) {
        const std::filesystem::path folder = argument.parent_path();
        if (const TResult<> usable = FolderCanHoldTheFile(folder); !usable) {
            return Refusal(ExitUsage, usable.Failure());
        }
        return {.Folder = folder};
    }
    if (there) {
        //: %1 is the profile file's name, %2 the argument in quotes
        return Refusal(
            ExitUsage,
            TFailure{.What = CommandLineSentence(
                         QT_TRANSLATE_NOOP("CommandLine", "not a folder, nor a file named %1: %2"),
                         {ProfileFileName, Quoted(argument)}),
                     .Subject = argument,
                     .Code = SystemError(ENOTDIR)});
    }
    // The argument could not be looked at, so this second look is expected to fail and to give the
    // system's reason.
    if (const TResult<> usable = FolderCanHoldTheFile(argument); !usable) {
        return Refusal(ExitUsage, usable.Failure());
    }
    // Reached when the second look succeeds after all. An empty argument does that, because the
    // check takes it for the current folder; it is refused here and does not quietly select that
    // folder.
    return Refusal(ExitUsage, NoSuchFolderRefused(argument));
}

std::string SettingOf(const QCommandLineParser& parser, const char* option, const char* variable) {
    // The option wins over the variable, even when its value is empty. An unset variable gives an
    // empty string, so an empty result means that nothing was named.
    const QString value = parser.isSet(QLatin1String(option)) ? parser.value(QLatin1String(option))
                                                              : qEnvironmentVariable(variable);
    return value.toStdString();
}

// Without a compositor Qt's Wayland plugin fails with a page of its own text.
// A socket handed over open (WAYLAND_SOCKET) is taken to be there.
std::string MissingWaylandSocket(const std::string& display) {
    const std::string socket =
        WaylandSocketPath(display, qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
    // With an error code the lookup does not throw; a socket that cannot be looked at counts as
    // missing.
    std::error_code error;
    // An empty result means that nothing is missing, which includes the case where no Wayland
    // display is named at all.
    if (display.empty() || qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        std::filesystem::exists(socket, error)) {
        return {};
    }
    return socket;
}

TDisplaySettings DisplaySettingsOf(const QCommandLineParser& parser) {
    const std::string wayland = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    // The platform and the X11 display can come from an option or from the environment; the
    // Wayland display is read from the environment alone.
    return {.Platform = SettingOf(parser, "platform", "QT_QPA_PLATFORM"),
            .X11Display = SettingOf(parser, "display", "DISPLAY"),
            .WaylandDisplay = wayland,
            .MissingWaylandSocket = MissingWaylandSocket(wayland)};
}

// Qt's usage line names the program by how it was started (or not at all);
// this one names the command.
std::string HelpText(const QCommandLineParser& parser) {
    //: The usage lines of --help; %1 is the command's name. Translate only "Usage:", and align
    //: the lines below it under the command
    const QString usage = Words(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: %1 [options] [folder]\n"
        "       %1 --export-pdf FILE [--profile TEXT]... [--solar-year|--calendar-year] [folder]\n"
        "       %1 --export-pdf FILE --household --profile TEXT --profile TEXT...\n"
        "                [--solar-year|--calendar-year] [folder]\n"
        "       %1 --list [folder]\n"));
    //: The usage lines of --help for a home's reading; %1 is the command's name. Align them
    //: under the command of the lines above
    const QString homeUsage = Words(QT_TRANSLATE_NOOP(
        "CommandLine",
        "       %1 --export-pdf FILE --home NAME [--profile TEXT]... [--household] [folder]\n"
        "       %1 --export-pdf FILE --facing DEGREES [--plan FILE [--plan-door SIDE]]\n"
        "                [--profile TEXT]... [--household] [folder]\n"));
    const QString command = QString::fromLatin1(CommandName);
    // Drops the first line of Qt's help, its usage line, and keeps the description, the options
    // and the arguments below it.
    QString options = parser.helpText().section(QLatin1Char('\n'), 1);
    // Qt words its own headings only once an application object exists.
    for (const char* heading : {"Options:", "Arguments:"}) {
        // The line breaks on both sides confine the replacement to a line that holds nothing but
        // the heading, so the same word inside an option's help stays as it is.
        const QString line = QLatin1Char('\n') + QLatin1String(heading) + QLatin1Char('\n');
        options.replace(line, QLatin1Char('\n') + TranslatedText("QCommandLineParser", heading) +
                                  QLatin1Char('\n'));
    }
    // The command's name is filled into each piece before they are joined. Calling arg() on the
    // whole text would also change any %1 that stands in the options' help.
    return (usage.arg(command) + homeUsage.arg(command) + options + Words(ExitStatusHelp) +
            Words(LanguageHelp).arg(command))
        .toStdString();
}

std::string VersionText() {
    // Ends with its own line break, since EndEarly adds none on standard output.
    return std::string(CommandName) + " (" + ProgramName + ") " + ProgramVersion + "\n";
}

void AddOptions(QCommandLineParser& parser, const TOptions& options) {
    // Lets "-platform" be one long option, the way Qt's options are usually typed. In the parser's
    // default mode it would be read as the short options p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Words(Description)
            .arg(QString::fromLatin1(ProgramName), QString::fromLatin1(ProfileFileName)));
    // This order is the order in which --help lists the options, not the order of the members in
    // TOptions.
    parser.addOptions({options.Help, options.Version, options.UserData, options.SolarYear,
                       options.CalendarYear, options.ExportPdf, options.Profile, options.Household,
                       options.List, options.Home, options.Facing, options.Plan, options.PlanDoor});
    for (const TQtOption& qtOption : QtOptions) {
        // A value name that is not empty is what makes the parser expect a value; the name itself
        // is not shown, because the option is hidden from the help.
        QCommandLineOption option(QString::fromLatin1(qtOption.Name), {},
                                  qtOption.TakesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // This only describes the folder for the help. The parser accepts any number of positional
    // arguments, so NoOptionsExcludeEachOther has to count them.
    parser.addPositionalArgument(QStringLiteral("folder"), Texted(FolderHelp),
                                 QStringLiteral("[folder]"));
}

// --help or --version: the text asked for, and the end.
std::optional<TStartChoice> InformationAsked(const QCommandLineParser& parser,
                                             const TOptions& options) {
    // Help is tested first, so it wins when both are asked for.
    if (parser.isSet(options.Help)) {
        return TStartChoice{.ExitStatus = 0, .Message = HelpText(parser), .ToStandardOutput = true};
    }
    if (parser.isSet(options.Version)) {
        return TStartChoice{.ExitStatus = 0, .Message = VersionText(), .ToStandardOutput = true};
    }
    return std::nullopt;
}

// Done unless options given together exclude each other.
TResult<> NoOptionsExcludeEachOther(const QCommandLineParser& parser, const TOptions& options) {
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        return ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine", "more than one folder given"));
    }
    if (parser.isSet(options.UserData) && !folders.isEmpty()) {
        return ArgumentsRefused(
            QT_TRANSLATE_NOOP("CommandLine", "--user-data and a folder exclude each other"));
    }
    if (parser.isSet(options.SolarYear) && parser.isSet(options.CalendarYear)) {
        return ArgumentsRefused(QT_TRANSLATE_NOOP(
            "CommandLine", "--solar-year and --calendar-year exclude each other"));
    }
    return {};
}

// The folder given, or the current one; the data folder is chosen last, once
// nothing else is refused.
TStartChoice FolderChoice(const QCommandLineParser& parser, const TOptions& options) {
    const QStringList folders = parser.positionalArguments();
    if (!folders.isEmpty()) {
        // Undoes ArgumentText, so the path has the very bytes that were typed even where they are
        // not UTF-8.
        return FolderOf(ArgumentBytes(folders.front()));
    }
    // With --user-data the current folder does not matter, not even a deleted one; ChooseStart
    // fills in the folder later.
    if (!parser.isSet(options.UserData)) {
        if (const TResult<> usable = FolderCanHoldTheFile({}); !usable) {
            return Refusal(ExitUsage, usable.Failure());
        }
    }
    return {};
}

// --home or --facing and what goes with them; nothing when neither is given.
TResult<std::optional<THomeRequest>> HomeRequestOf(const QCommandLineParser& parser,
                                                   const TOptions& options) {
    const auto needs = [](const char* option, const char* needed) {
        //: %1 and %2 are options
        return ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine", "%1 needs %2"), {option, needed});
    };
    const bool home = parser.isSet(options.Home);
    const bool facing = parser.isSet(options.Facing);
    if (home && facing) {
        //: %1 and %2 are options
        return ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine", "%1 and %2 exclude each other"),
                                {"--home", "--facing"});
    }
    // Each option is checked against the one it directly depends on: --plan-door needs --plan,
    // --plan needs --facing, --facing needs --export-pdf. The refusal thus names the nearest
    // missing link: "--plan-door left" alone asks for --plan first. It also means that --home
    // together with --plan is refused, because --facing is absent.
    if (parser.isSet(options.PlanDoor) && !parser.isSet(options.Plan)) {
        return needs("--plan-door", "--plan");
    }
    if (parser.isSet(options.Plan) && !facing) {
        return needs("--plan", "--facing");
    }
    if ((home || facing) && !parser.isSet(options.ExportPdf)) {
        return needs(home ? "--home" : "--facing", "--export-pdf");
    }
    THomeRequest request;
    if (home) {
        // The name is text and goes on as UTF-8, unlike the plan's path below, which has to keep
        // its original bytes.
        request.Name = parser.value(options.Home).toUtf8().toStdString();
        return std::optional(request);
    }
    if (!facing) {
        // A success that holds nothing: a start without a home is normal and must stay distinct
        // from a refusal. ExportOrWindow hands the empty value on with the export.
        return std::optional<THomeRequest>();
    }
    const QString degrees = parser.value(options.Facing);
    // The bearing travels as a whole number of tenths, so no fraction has to be stored. A value
    // that cannot be read as one is quoted in the refusal as it was typed.
    const std::optional<int> tenths = ParseBearingTenths(degrees.toStdString());
    if (!tenths) {
        //: %1 is the value given to --facing.
        return ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine",
                                                  "the bearing '%1' is not a number of degrees "
                                                  "from 0 up to (not including) 360 with one "
                                                  "decimal at most"),
                                {degrees.toStdString()});
    }
    request.FacingTenths = *tenths;
    if (parser.isSet(options.Plan)) {
        // Only the path is recorded; the plan is not opened here.
        request.Plan = ArgumentBytes(parser.value(options.Plan));
    }
    // The checks above guarantee a plan whenever this option is set. Without the option PlanDoor
    // keeps the default of THomeRequest.
    if (parser.isSet(options.PlanDoor)) {
        const QString side = parser.value(options.PlanDoor);
        const std::optional<TPlanSide> door = PlanSideNamed(side.toStdString());
        if (!door) {
            //: top, right, bottom and left are the option's values, not to be translated.
            return ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine",
                                                      "--plan-door takes top, right, bottom or "
                                                      "left, not '%1'"),
                                    {side.toStdString()});
        }
        request.PlanDoor = *door;
    }
    return std::optional(request);
}

const char* const ListAndExportText =
    QT_TRANSLATE_NOOP("CommandLine", "--list and --export-pdf exclude each other");

// A list, an export, or else a window, which needs a display; the choice as
// it stands, or a refusal.
TStartChoice ExportOrWindow(TStartChoice choice, const QCommandLineParser& parser,
                            const TOptions& options) {
    const bool household = parser.isSet(options.Household);
    // Worked out before it is known what the start will do, so that a misplaced --home or --facing
    // is refused for a list or a window too and is not silently ignored.
    TResult<std::optional<THomeRequest>> home = HomeRequestOf(parser, options);
    if (!home) {
        return UsageError(home.Failure());
    }
    if (household && !parser.isSet(options.ExportPdf)) {
        return UsageError(
            ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine", "--household needs --export-pdf")));
    }
    if (parser.isSet(options.Profile) && !parser.isSet(options.ExportPdf)) {
        return UsageError(
            ArgumentsRefused(QT_TRANSLATE_NOOP("CommandLine", "--profile needs --export-pdf")));
    }
    // Counts the --profile options as given, not the different people they name: without any the
    // count is 0, and the same text given twice counts as 2. Whether a profile matches is not
    // asked here.
    if (household &&
        !HouseholdSizeFits(static_cast<std::size_t>(parser.values(options.Profile).size()))) {
        return UsageError(HouseholdSizeRefused());
    }
    // A list or an export leaves this chain before the display is examined, so both work on a
    // machine without one. An unreachable display is not a mistake in the arguments, so it ends
    // with ExitCannotStart and without the pointer to --help.
    if (parser.isSet(options.List)) {
        if (parser.isSet(options.ExportPdf)) {
            return UsageError(ArgumentsRefused(ListAndExportText));
        }
        choice.List = true;
    } else if (parser.isSet(options.ExportPdf)) {
        // When the option is repeated, the parser returns the last value.
        const QString file = parser.value(options.ExportPdf);
        // The parser is content with "--export-pdf=" or with an empty argument, so the empty name
        // has to be refused here.
        if (file.isEmpty()) {
            return UsageError(ArgumentsRefused(
                QT_TRANSLATE_NOOP("CommandLine", "--export-pdf needs a file name")));
        }
        // The file name goes back to its original bytes, while the profile texts stay as decoded
        // text. The home request is moved out of its result and may be empty.
        choice.Export = TExportRequest{ArgumentBytes(file), parser.values(options.Profile),
                                       household, *std::move(home)};
    } else if (const TResult<> display = DisplayReachable(DisplaySettingsOf(parser)); !display) {
        //: %1 says why
        return Refusal(ExitCannotStart,
                       Said(QT_TRANSLATE_NOOP("CommandLine", "cannot open a window: %1"),
                            {TranslatedBytes(display.Failure().What)}));
    }
    return choice;
}

} // namespace

// The list must begin with the program's name, as ArgumentList makes it, because Qt's parser
// passes over the first item. Steps that can refuse return a choice with ExitStatus set, and each
// of these is tested before the next step runs.
TStartChoice ChooseStart(const QStringList& arguments) {
    QCommandLineParser parser;
    const TOptions options;
    AddOptions(parser, options);
    // parse() only reports what it finds. process() would print its own text and end the program,
    // past this program's messages and exit statuses.
    if (!parser.parse(arguments)) {
        return UsageError(ParseRefusal(parser, arguments));
    }
    // Comes before the checks for clashing options, so --help still answers when --solar-year and
    // --calendar-year are both there. An option that is unknown has already been refused by then.
    if (std::optional<TStartChoice> information = InformationAsked(parser, options)) {
        return std::move(*information);
    }
    if (const TResult<> together = NoOptionsExcludeEachOther(parser, options); !together) {
        return UsageError(together.Failure());
    }
    TStartChoice choice = FolderChoice(parser, options);
    if (choice.ExitStatus) {
        return choice;
    }
    // The choice goes in with the folder already set and comes back with the list or the export
    // added, or is replaced by a refusal.
    choice = ExportOrWindow(std::move(choice), parser, options);
    if (choice.ExitStatus) {
        return choice;
    }
    // This step can make folders on disk, so it waits until the rest is accepted: a refused
    // command leaves none behind. A failure here lies with the system and not with the arguments,
    // hence ExitCannotStart.
    if (parser.isSet(options.UserData)) {
        TResult<std::filesystem::path> data = ChooseUserDataFolder();
        if (!data) {
            return Refusal(ExitCannotStart, data.Failure());
        }
        choice.Folder = *std::move(data);
    }
    const bool solarYear = parser.isSet(options.SolarYear);
    // Set only when one of the two options is given; otherwise the saved option of the View menu
    // is left to decide. As both together were refused earlier, solarYear alone tells them apart:
    // true for --solar-year, false for --calendar-year.
    if (solarYear || parser.isSet(options.CalendarYear)) {
        choice.FromStartOfSpring = solarYear;
    }
    return choice;
}

// The text must be an English sentence marked for translation under "CommandLine", since that pair
// is the key to its translation. The values go in verbatim and are not looked up, so a path or an
// option appears as the user typed it.
TPhrase CommandLineSentence(const char* text, std::initializer_list<std::string> values) {
    std::vector<TPhrase> literals;
    for (const std::string& value : values) {
        literals.push_back(TPhrase::Verbatim(value));
    }
    return TPhrase::Of({"CommandLine", text}, std::move(literals));
}

std::string Said(const char* text, std::initializer_list<std::string> values) {
    return TranslatedBytes(CommandLineSentence(text, values));
}

std::string Quoted(const std::filesystem::path& path) {
    return Joined({"'", path.string(), "'"});
}

// Adds the command's name in front and the line break at the end, so the line has to come without
// either.
void SayOnStandardError(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", CommandName, line.c_str());
}

// Keeps the program's name as the first item. Each argument goes through ArgumentText, so that
// ArgumentBytes can give back its exact bytes later.
QStringList ArgumentList(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(ArgumentText(argv[i]));
    }
    return arguments;
}

// Builds a second argv in which Qt's options have their value as a separate argument:
// "--platform=xcb" becomes "-platform" and "xcb". The other arguments are copied unchanged, with
// the program's name in front.
TQtArguments::TQtArguments(int argc, const char* const* argv) {
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // Once "--" has been met this stays false, so what follows is passed on whole even if it
        // looks like an option.
        options = options && argument != "--";
        const std::size_t equals = argument.find('=');
        // For "--platform=xcb" the "=" is at 10, which leaves "--platform", and skipping the two
        // dashes leaves "platform". An argument of dashes only, such as "---", has no other
        // character to find; the minimum then gives its length and an empty name, where substr
        // would throw on npos.
        const std::string_view name = argument.substr(0, equals).substr(
            std::min(argument.find_first_not_of('-'), argument.size()));
        const bool split = options && i > 0 && argument.starts_with('-') &&
                           equals != std::string_view::npos &&
                           std::any_of(std::begin(QtOptions), std::end(QtOptions),
                                       [name](const TQtOption& option) {
                                           return option.TakesValue && name == option.Name;
                                       });
        if (split) {
            Arguments.push_back(Joined({"-", name}));
            Arguments.emplace_back(argument.substr(equals + 1));
        } else {
            Arguments.emplace_back(argument);
        }
    }
    // The count is taken before the closing null pointer is added, as argc does not include it.
    Count = static_cast<int>(Arguments.size());
    // The pointers are taken only once Arguments is complete. A push_back can move the strings,
    // and the text of a short one moves with it, so earlier pointers would dangle. For the same
    // reason Arguments must not change afterwards.
    for (std::string& argument : Arguments) {
        Pointers.push_back(argument.data());
    }
    // An argv ends with a null pointer after its last argument.
    Pointers.push_back(nullptr);
}

// Only for a choice whose ExitStatus is set, since the status is read without a test. Texts that
// were asked for go to standard output as they are, with their own line breaks; refusals go to
// standard error, where SayOnStandardError adds the name and the line break.
int EndEarly(const TStartChoice& choice) {
    if (choice.ToStandardOutput) {
        std::fputs(choice.Message.c_str(), stdout);
    } else {
        SayOnStandardError(choice.Message);
    }
    return *choice.ExitStatus;
}

} // namespace tessivar
