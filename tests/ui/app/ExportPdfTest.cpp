// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program's --export-pdf and --list, started the way a shell starts
// it without any display, and the PDF it writes read back with poppler's tools: the
// texts in order, the footers, the fonts, the metadata and the chart's colours.
#include "core/ProgramFacts.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileFile.h"
#include "core/report/PaperTexts.h"
#include "core/report/Reading.h"
#include "gui/dialogs/HouseReportDialog.h"
#include "gui/paper/ReadingPages.h"
#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"
#include "tests/support/core/SourceWords.h"
#include "tests/support/qt/PlanPicture.h"
#include "tests/support/qt/ReaderLanguage.h"
#include "tests/support/qt/ReportTestSupport.h"
#include "tests/support/qt/SystemWords.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Ends the messages about the arguments themselves: an option without the one it needs, two that
// exclude each other, a count or bearing that cannot be right. Messages about what a name or path
// led to, such as an unknown profile or home, come without it.
const QString HelpFor = "; see 'tessivar --help'";
// The user and the group that a runtime folder is handed to when the tests run as root, so that it
// belongs to someone other than the user running the program.
constexpr uid_t NobodyId = 65534;
// The list text of the first record below: name, sex, then day, month and year, as
// MakeRecord("Zevo Dodo", 1, "5", "3", "1999") gives it. The --profile rows pass it as it stands,
// so it has to change together with that record.
const char* const ZevoText = "Zevo Dodo, Male, 5 Mar 1999";

// One profile for each rated kua and one whose chart is blank; the last two
// give a Life Number with a trait and one without.
std::vector<TProfileRecord> KuaTableProfiles() {
    // The second argument is the sex, 1 for male and 0 for female. The tests lean on this set as a
    // whole: "11 profiles" stands in a damage message and in the PDF's title, the closest names
    // offered for an unknown profile come from it, and Ada Ruhe must sort first. A record added or
    // renamed here means new expected texts there.
    return {MakeRecord("Zevo Dodo", 1, "5", "3", "1999"),    // kua 1
            MakeRecord("Anton Vell", 1, "17", "11", "1950"), // 2
            MakeRecord("Cleo Marr", 0, "2", "2", "1952"),    // 3
            MakeRecord("Dov Hale", 1, "3", "4", "1951"),     // 4
            MakeRecord("Eda Qin", 0, "9", "9", "1955"),      // 6
            MakeRecord("Fay Dune", 0, "12", "6", "1956"),    // 7
            MakeRecord("Gil Orne", 0, "30", "1", "1954"),    // 8
            MakeRecord("Hal Lim", 1, "8", "8", "1955"),      // 9
            MakeRecord("Bo Future", 1, "1", "7", "2999"),    // 0
            MakeRecord("Ada Ruhe", 0, "1", "1", "2000"),     // Life 4
            MakeRecord("Ida Ruhe", 0, "29", "9", "1999")};   // Life 12
}

// What one run of the program left. An exit code of -1 stands for no exit status at all: the
// program crashed, did not start or was stopped after the time limit.
struct TRun {
    int ExitCode = -1;
    QByteArray Error;
    QByteArray Output;
};

// A folder of its own: profiles/TESSIVAR.DB, and a home with XDG folders.
class TExportFolder {
public:
    // Lays out the folders before any run, as Start only points variables at them. A profile file
    // that cannot be written ends the whole test program, since a failed QVERIFY would merely
    // return from here and leave the test to go on without its data.
    explicit TExportFolder(const std::vector<TProfileRecord>& records) {
        QDir(PathText(Work)).mkpath("profiles");
        QDir(PathText(Work)).mkpath("home");
        QDir(PathText(Work)).mkpath("run");
        QDir(PathText(Work)).mkpath("tmp");
        // Mode 0700: a runtime folder must be its user's alone, and Qt checks that. The rows about
        // a missing or foreign runtime folder differ from this normal state only in what they
        // change.
        QFile::setPermissions(Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
        // The collection puts the profiles in list order as they are added, so the file holds them
        // by list text whatever the order of `records`: Zevo Dodo, first in KuaTableProfiles, ends
        // up last.
        TProfileCollection profiles;
        for (const TProfileRecord& record : records) {
            profiles.AddProfile(std::make_unique<TProfile>(record));
        }
        if (!SaveProfileFile(profiles, Db().toStdString())) {
            qFatal("cannot write the profile file");
        }
    }

    QString Path(const QString& name) const { return FilePathText(Work, name); }
    QString Db() const { return Path("profiles/TESSIVAR.DB"); }
    // A file that is missing or cannot be opened gives the same empty array as an empty file. The
    // killed export relies on that, comparing with QByteArray() where no file may be left.
    QByteArray Bytes(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden entries count too, so a lock or a temporary file whose name starts with a dot shows
    // up when the tests compare the names before and after a run. "." lists the work folder
    // itself.
    QStringList Names(const QString& folder) const {
        return QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The program without any display, its home and XDG folders in here.
    void Start(QProcess& program, const QStringList& arguments, const QStringList& environment = {},
               const std::function<void()>& inTheChild = {}) const {
        // Built up from nothing rather than from the test's own environment, so the display,
        // locale and language of whoever runs the tests do not reach the program. The order
        // matters: the folders are set first and `environment` is applied last, so a row can
        // replace or take away what was set here, XDG_RUNTIME_DIR for one.
        QProcessEnvironment variables;
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        // PATH and the sanitizers' options are what is kept from outside; a build with sanitizers
        // needs the latter to behave in the child as it does in the tests.
        for (const char* kept : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (system.contains(kept)) {
                variables.insert(kept, system.value(kept));
            }
        }
        variables.insert("HOME", Path("home"));
        variables.insert("XDG_RUNTIME_DIR", Path("run"));
        // Qt's fallback runtime folder and the program's own lie in here too.
        variables.insert("TMPDIR", Path("tmp"));
        // All three point at the one folder "home", so the settings file of a run is
        // home/tessivar/tessivar.conf, where the test of damaged settings puts it.
        for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            variables.insert(xdg, Path("home"));
        }
        // "NAME=value" sets a variable, a bare "NAME" takes it away.
        for (const QString& entry : environment) {
            // Cut at the first '=' only: "QT_QPA_PLATFORM=xcb" gives the name QT_QPA_PLATFORM and
            // the value xcb, and a value may hold further '=' signs.
            if (entry.contains('=')) {
                variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
            } else {
                variables.remove(entry);
            }
        }
        program.setProcessEnvironment(variables);
        // Relative arguments such as "out.pdf" and "profiles" therefore mean entries of the work
        // folder, and the program's messages can be compared with short paths.
        program.setWorkingDirectory(PathText(Work));
        // The function runs in the child between fork and exec, after QProcess has set up the
        // standard channels. It should keep to plain system calls there; what it needs prepared,
        // such as an encoded path, is made beforehand in the parent.
        if (inTheChild) {
            program.setChildProcessModifier(inTheChild);
        }
        // The program's path comes from the environment of the test run. Where the variable is not
        // set the start fails, which Run reports as exit code -1.
        program.start(qEnvironmentVariable("TESSIVAR_PROGRAM"), arguments);
    }

    // Starts the program and waits for its end, at most 120 seconds. Past that it is killed and a
    // default TRun comes back, so that a hang fails the caller's check of the exit code instead of
    // blocking the tests.
    TRun Run(const QStringList& arguments, const QStringList& environment = {},
             const std::function<void()>& inTheChild = {}) const {
        QProcess program;
        Start(program, arguments, environment, inTheChild);
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        // exitCode() means something only after a normal exit, hence -1 for a crash. What the
        // program wrote before a crash is still handed back, to be seen in a failing comparison.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                program.readAllStandardError(), program.readAllStandardOutput()};
    }

    // Exports every profile of the folder; a relative `file` lands in the work folder, beside
    // profiles and home.
    TRun Export(const QString& file = "out.pdf") const {
        return Run({"--export-pdf", file, "profiles"});
    }

private:
    TTempDir Work;
};

// A unix socket bound at `path` for as long as this lives; none for no path.
class TListeningSocket {
public:
    // An empty path leaves Fd at -1 and makes nothing, so a test can declare the object in every
    // row and have a socket only in the row that asks for one.
    explicit TListeningSocket(const QString& path) {
        if (path.isEmpty()) {
            return;
        }
        // Binding alone creates the socket's entry in the folder, and that entry is what the
        // export has to recognise; no connection is ever accepted here.
        Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // A name as long as sun_path is refused as well, since one byte must stay for the closing
        // zero. That zero comes from `address{}`, which clears the structure before the name is
        // copied in.
        if (Fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            qFatal("cannot make a socket");
        }
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (::bind(Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            qFatal("cannot bind a socket");
        }
    }
    // Closing the descriptor leaves the socket's entry in the folder, so the entry goes only with
    // the folder it was made in.
    ~TListeningSocket() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    // A copy would hold the same descriptor and close it a second time.
    TListeningSocket(const TListeningSocket&) = delete;
    TListeningSocket& operator=(const TListeningSocket&) = delete;

private:
    int Fd = -1;
};

// Runs one outside tool and gives its standard output. No such tool, more than 60 seconds and an
// exit code other than 0 all give an empty string, so callers check for emptiness, and a missing
// fc-list reads like a missing font. For pdftotext the last argument "-" sends the text to
// standard output.
QString Tool(const QString& name, const QStringList& arguments) {
    QProcess tool;
    tool.start(name, arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The fonts pdffonts lists, each embedded as a subset; none where one is not.
QStringList EmbeddedSubsets(const QString& pdf) {
    // The first two lines are the column titles and the dashes under them. With no output at all,
    // mid(2) is empty and so is the result.
    const QStringList lines = Tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    QStringList fonts;
    for (const QString& line : lines.mid(2)) {
        // Counted from the end, because a font's type may hold blanks. In "ABCDEF+Name CID
        // TrueType Identity-H yes yes yes 12 0" there are 9 columns: size - 5 is index 4, emb, and
        // size - 4 is index 5, sub. Counted from the front, a one-word type would shift both.
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        // name type... encoding emb sub uni object ID
        if (columns.size() < 6 || columns[columns.size() - 5] != "yes" ||
            columns[columns.size() - 4] != "yes") {
            qWarning("not an embedded subset: %s", qPrintable(line));
            // One font that fails empties the whole list, so a caller need only check that the
            // list is not empty to know that each font listed is an embedded subset.
            return {};
        }
        // The name keeps its subset tag, letters and a '+' before the font's own name, which the
        // test of the scripts searches for.
        fonts << columns.front();
    }
    return fonts;
}

// Turns every run of white space, line ends included, into one blank and trims both ends. Two
// texts then compare equal however the page broke their lines.
QString Normalised(const QString& text) {
    return text.simplified();
}

// What the pages say, in the order they say it, from the readings the dialogs
// show: the heading; for the house reading the kua, the door, the directions,
// the chart's cells and compass points, then each sector under its direction.
QString ExpectedDocument(const std::vector<TReading>& readings) {
    // The words are gathered in the order the export writes them, because pdftotext -raw gives the
    // text back in that order and the test compares the whole document at once. A change in the
    // order of drawing on the page needs the same change here.
    QStringList words;
    for (const TReading& reading : readings) {
        const bool house = reading.Kind == TReadingKind::House;
        words << (house ? "Finding your Suitable House" : "Your Numerology Reading")
              << "Vore Vade Vudoruda"
              << "Profile: " + DecodeText(SourceWords(reading.ListText));
        if (house) {
            // Button 4 is the centre of the three by three chart. Its text is printed up here with
            // the kua, which is why the loop over PageOrder below passes it by.
            words << DecodeText(SourceWords(reading.KuaLine))
                  << DecodeText(SourceWords(reading.PaperNotice))
                  << DecodeText(SourceWords(reading.Buttons[4].Text));
            // A blank chart, kua 0, has no group line and no table of placements; each of these
            // parts is added only where the reading has it.
            if (reading.GroupLine) {
                words << Translated(*reading.GroupLine);
            }
            words << DecodeText(SourceWords(DirectionsLine(reading, TSectorGroup::Good)))
                  << DecodeText(SourceWords(DirectionsLine(reading, TSectorGroup::Bad)));
            if (!reading.Placement.empty()) {
                words << "What goes where:";
            }
            for (const TPlacementLine& line : reading.Placement) {
                words << Translated(line.Item) << Translated(line.Sectors);
                if (line.Note) {
                    words << Translated(*line.Note);
                }
            }
            // The cells run row by row from the top left, with North at the top. For kua 1 that
            // gives Irritation bad (North West), Excellent good (North), Spook bad (North East),
            // Disaster bad (West), the centre Kan (1) with no word after it, then Health good
            // (East).
            for (const TReadingButton& button : reading.Buttons) {
                words << DecodeText(SourceWords(button.Caption))
                      << DecodeText(SourceWords(SectorGroupWord(button.Kind)));
            }
            words << "North South West East";
        }
        // Only a sector needs its direction put before it as a heading; a numerology text carries
        // its heading within itself.
        for (std::size_t index : reading.PageOrder) {
            if (house && index == 4) {
                continue;
            }
            if (house) {
                words << DecodeText(SourceWords(SectorPageHeading(reading.Buttons[index])));
            }
            words << DecodeText(SourceWords(reading.Buttons[index].Text));
        }
    }
    // An empty piece, such as the directions of a chart that has none, leaves just an extra blank
    // in the joined text, and Normalised folds that away.
    return Normalised(words.join(' '));
}

// The readings of the file's profiles in list order.
std::vector<TReading> ReadingsOfFile(const QString& db) {
    // The result is one flat list with two readings a profile: for the profile at row n, the house
    // reading at 2n and the numerology at 2n + 1. PersonPages and the page tests step through it
    // in twos and halve its size to count the profiles.
    std::vector<TReading> readings;
    const auto profiles = LoadProfileFile(db.toStdString());
    for (std::int16_t row = 0; row < profiles->ProfileCount(); ++row) {
        for (TReading& reading : ComposeReadings(profiles->ProfileAt(row).Data)) {
            readings.push_back(std::move(reading));
        }
    }
    return readings;
}

// Where a profile's readings lie in an export, by page from 0: the house
// reading's title, its last sector's heading, the numerology's title and its
// last number's heading, each found in the words of the language in use.
struct TPersonPages {
    // -1 means that the words were not found on any page still to be searched.
    int House = -1;
    int LastSector = -1;
    int Numerology = -1;
    int NumerologyEnd = -1;
};

// Finds the landmarks of all people in one pass through the pages, each search starting where the
// last one ended. The same titles come back for each person, so without that moving start the
// second person would be found on the first one's pages.
std::vector<TPersonPages> PersonPages(const QStringList& pages,
                                      const std::vector<TReading>& readings) {
    int from = 0;
    // The search begins at the page of the last find, not after it, since several landmarks may
    // share a page: the numerology's title often follows the last sector. A failed search returns
    // -1 and leaves the start where it was.
    const auto pageOf = [&](const QString& words) {
        const QString wanted = Normalised(words);
        for (int page = from; page < pages.size(); ++page) {
            if (Normalised(pages[page]).contains(wanted)) {
                from = page;
                return page;
            }
        }
        return -1;
    };
    std::vector<TPersonPages> people;
    // Steps over a house reading and its numerology together; the bound at + 1 keeps an unpaired
    // last entry from being read past the end.
    for (std::size_t at = 0; at + 1 < readings.size(); at += 2) {
        const TReading& house = readings[at];
        const TReading& numerology = readings[at + 1];
        TPersonPages& person = people.emplace_back();
        person.House = pageOf(ReadingTitle(house));
        // Searched from the back and past index 4, as the centre has no sector page of its own.
        // The result is used without a check, so a house reading must have at least one other
        // sector in its PageOrder.
        const auto lastSector = std::find_if(house.PageOrder.rbegin(), house.PageOrder.rend(),
                                             [](std::size_t index) { return index != 4; });
        person.LastSector = pageOf(Translated(SectorPageHeading(house.Buttons[*lastSector])));
        person.Numerology = pageOf(ReadingTitle(numerology));
        // Only the first line of the last number's text is looked for, its heading. The whole text
        // could run on to a further page and would then be found on none.
        person.NumerologyEnd = pageOf(
            Translated(numerology.Buttons[numerology.PageOrder.back()].Text).section('\n', 0, 0));
    }
    return people;
}

QImage SyntheticPlan() {
    return HousePlan({200, 120}, {20, 20, 160, 80}, true);
}

// Draws the plan across the full width of the page in its own proportions: 200 by 120 pixels on a
// page 1000 units wide become 1000 by 600. The painter is declared after the writer, so it goes
// first, and end() completes the PDF and reports whether painting was under way.
bool PlanAsPdf(const QImage& plan, const QString& file) {
    QPdfWriter writer(file);
    QPainter painter(&writer);
    painter.drawImage(QRect(0, 0, writer.width(), writer.width() * plan.height() / plan.width()),
                      plan);
    return painter.end();
}

// Flat, facing North East, and Cottage, facing North with its plan's copy.
void WriteHomes(const TExportFolder& folder) {
    // The plan's copy lies in a folder of its own beside the homes file, which names it by file
    // name alone. The row "a stored home whose plan is gone" deletes just this picture, so that
    // the homes file still refers to it.
    QDir(folder.Path("profiles")).mkpath("TESSIVAR.PLANS");
    if (!SyntheticPlan().save(folder.Path("profiles/TESSIVAR.PLANS/cottage.png"))) {
        qFatal("cannot write the plan");
    }
    QFile homes(folder.Path("profiles/TESSIVAR.HOMES"));
    if (!homes.open(QIODevice::WriteOnly)) {
        qFatal("cannot write the homes");
    }
    // The facing is a bearing in degrees, 0 for North and 45 for North East. The names are what
    // the --home rows ask for, in their own letters or in others. The file is closed, and so
    // written out, when `homes` goes out of scope.
    homes.write(R"({"format": "tessivar-homes", "version": 1, "homes": [
        {"name": "Flat", "facing": 45.0},
        {"name": "Cottage", "facing": 0.0, "plan": "cottage.png", "door": 180.0, "turn": 0.0}]})");
}

} // namespace

// Each test that runs the program makes a TExportFolder of its own, so none depends on files or
// settings another left, nor on the order in which they run. A slot ending in _data gives the rows
// for the slot of the same name, and a row that fails leaves the others to run.
class TExportPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statusesAndMessages_data();
    void statusesAndMessages();
    void listGivesEveryListTextInListOrder();
    void pagesGiveEveryTextInOrderWithTheirFooters();
    void aProfileTakesItsOwnPagesAndItsListTextWraps();
    void severalProfilesOpenWithTheirSummary();
    void aPersonTakesTwoPagesWhereTheNumerologyFits_data();
    void aPersonTakesTwoPagesWhereTheNumerologyFits();
    void fontsAreEmbeddedAndTheMetadataNamesTheProgram();
    void namesOfEveryScriptInTheirOwnLetters_data();
    void namesOfEveryScriptInTheirOwnLetters();
    void goodAndBadCellsDifferInColour();
    void aWriteThatFailsKeepsTheEarlierFile();
    void noPathLetsTheExportOverWhatIsNoPdf_data();
    void noPathLetsTheExportOverWhatIsNoPdf();
    void aHouseholdGivesEachDirectionsRowAndTheLinesUnderIt();
    void aKilledExportLeavesNoFile_data();
    void aKilledExportLeavesNoFile();
    void aDashWritesThePdfToStandardOutput();
    void aDashThatIsTheProfileFileIsRefused();
    void aNameOfAnyLengthTheFolderTakesIsWritten();
    void aDamagedSettingsFileIsSaidAndTheExportGoesOn();
};

// A skip in initTestCase skips every test of the class, so the tests below can take an empty
// answer from these four tools as a failure. fc-list is not among them; the tests that need it
// check for its font themselves.
void TExportPdfTest::initTestCase() {
    for (const char* tool : {"pdftotext", "pdffonts", "pdfinfo", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            QSKIP("poppler-utils is not installed (scripts/install-deps.sh test)");
        }
    }
}

// One row for each command line. `prepare` is a word that statusesAndMessages looks up to set the
// scene, and a word it does not know prepares nothing and says nothing. `message` is the whole of
// standard error without its line end, with %1 for the work folder. Status 2 goes with a request
// the program will not act on, which includes a plan it cannot read, and 1 with a profile file,
// homes file or target folder that fails it.
void TExportPdfTest::statusesAndMessages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("message");
    // Whether out.pdf must have become a whole new PDF. False means that the earlier out.pdf is
    // still there byte for byte, also in the rows that name another FILE.
    QTest::addColumn<bool>("written");

    const QStringList none;
    QTest::newRow("every profile")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << none << "" << 0 << "" << true;
    QTest::newRow("one profile") << QStringList{"--export-pdf", "out.pdf", "--profile", ZevoText,
                                                "profiles"}
                                 << none << "" << 0 << "" << true;
    QTest::newRow("the profile file's path as the folder")
        << QStringList{"--export-pdf", "out.pdf", "profiles/TESSIVAR.DB"} << none << "" << 0 << ""
        << true;
    // Start passes on no DISPLAY, so the xcb platform could not come up here. Success shows that
    // the export does not use the platform the environment asks for.
    QTest::newRow("a platform that needs a display")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << QStringList{"QT_QPA_PLATFORM=xcb"}
        << "" << 0 << "" << true;
    // Qt's warnings of a missing runtime folder or an unused display are no news.
    QTest::newRow("no XDG_RUNTIME_DIR") << QStringList{"--export-pdf", "out.pdf", "profiles"}
                                        << QStringList{"XDG_RUNTIME_DIR"} << "" << 0 << "" << true;
    // What the temporary folder holds is not the export's business: Qt's own
    // choice there, taken by another user of this name, is not even looked at.
    QTest::newRow("no XDG_RUNTIME_DIR, Qt's runtime folder another's")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << QStringList{"XDG_RUNTIME_DIR"}
        << "runtime folder taken" << 0 << "" << true;
    // The expected message is empty, so a complaint about an attempt to reach either display would
    // fail the row.
    QTest::newRow("no XDG_RUNTIME_DIR, displays named")
        << QStringList{"--export-pdf", "out.pdf", "profiles"}
        << QStringList{"XDG_RUNTIME_DIR", "DISPLAY=:97", "WAYLAND_DISPLAY=wayland-97"} << "" << 0
        << "" << true;
    QTest::newRow("a profile by its name")
        << QStringList{"--export-pdf", "out.pdf", "--profile", "Zevo Dodo", "profiles"} << none
        << "" << 0 << "" << true;
    QTest::newRow("a name in other letters")
        << QStringList{"--export-pdf", "out.pdf", "--profile", "zEVO dODO", "profiles"} << none
        << "" << 0 << "" << true;
    // "shared name" adds a second Zevo Dodo, female and born a day later. The bare name then no
    // longer tells the two apart, but the list text, with its sex and date, still does.
    QTest::newRow("a list text where two share the name")
        << QStringList{"--export-pdf", "out.pdf", "--profile", ZevoText, "profiles"} << none
        << "shared name" << 0 << "" << true;
    // Ada Ruhe comes first and is found without trouble, yet nothing is written: one name that
    // cannot be settled refuses the whole export. The two candidates are given in list order,
    // Female before Male.
    QTest::newRow("a name two profiles share")
        << QStringList{"--export-pdf", "out.pdf",   "--profile", "Ada Ruhe",
                       "--profile",    "Zevo Dodo", "profiles"}
        << none << "shared name" << 2
        << "tessivar: 2 profiles are named 'Zevo Dodo': 'Zevo Dodo, Female, 6 Mar 1999', 'Zevo "
           "Dodo, Male, 5 Mar 1999'; give the list text of one"
        << false;
    // A part of a name never chooses a profile, even where only one could be meant; the program
    // offers three close ones instead. Which three depends on the names in KuaTableProfiles.
    QTest::newRow("a part of a name")
        << QStringList{"--export-pdf", "out.pdf", "--profile", "Zevo", "profiles"} << none << ""
        << 2
        << "tessivar: no profile 'Zevo'; the closest: 'Zevo Dodo, Male, 5 Mar 1999', 'Dov Hale, "
           "Male, 3 Apr 1951', 'Eda Qin, Female, 9 Sep 1955'"
        << false;
    // "jose muller" has to find José Müller, and "STRAUSS" has to find Strauß, so a match without
    // accents also takes ß for ss. Both names lie in the file as Windows-1252 bytes.
    QTest::newRow("a name without case or accents")
        << QStringList{"--export-pdf", "out.pdf", "--profile", "jose muller",
                       "--profile",    "STRAUSS", "profiles"}
        << none << "accented" << 0 << "" << true;
    // A message together with status 0: what could be read is exported, and the damage is still
    // told. The bytes added after the last record spoil none of the 11 profiles.
    QTest::newRow("a damaged profile file")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << none << "damaged" << 0
        << "tessivar: 'profiles/TESSIVAR.DB' is damaged; 11 profiles could be read from it, and "
           "the file is left as it is"
        << true;
    QTest::newRow("an unknown profile")
        << QStringList{"--export-pdf", "out.pdf",   "--profile",
                       ZevoText,       "--profile", "Nobody, Male, 1 Jan 2000",
                       "profiles"}
        << none << "" << 2
        << "tessivar: no profile 'Nobody, Male, 1 Jan 2000'; the closest: 'Dov Hale, Male, 3 Apr "
           "1951', 'Cleo Marr, Female, 2 Feb 1952', 'Eda Qin, Female, 9 Sep 1955'"
        << false;
    QTest::newRow("--profile without --export-pdf")
        << QStringList{"--profile", ZevoText, "profiles"} << none << "" << 2
        << "tessivar: --profile needs --export-pdf" + HelpFor << false;
    QTest::newRow("no file name") << QStringList{"--export-pdf", "", "profiles"} << none << "" << 2
                                  << "tessivar: --export-pdf needs a file name" + HelpFor << false;
    QTest::newRow("the profile file itself")
        << QStringList{"--export-pdf", "profiles/TESSIVAR.DB", "profiles"} << none << "" << 2
        << "tessivar: 'profiles/TESSIVAR.DB' is the profile file itself" << false;
    // The same file by a longer path, so comparing the arguments as text would not catch it. The
    // message repeats the path as it was given, not in its short form.
    QTest::newRow("the profile file by another path")
        << QStringList{"--export-pdf", "profiles/../profiles/TESSIVAR.DB", "profiles"} << none << ""
        << 2 << "tessivar: 'profiles/../profiles/TESSIVAR.DB' is the profile file itself" << false;
    QTest::newRow("no profile file")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << none << "missing" << 1
        << "tessivar: cannot read 'profiles/TESSIVAR.DB': no such file" << false;
    // An export never writes the profile file, so one it may only read will do.
    QTest::newRow("a read-only profile file") << QStringList{"--export-pdf", "out.pdf", "profiles"}
                                              << none << "read-only" << 0 << "" << true;
    QTest::newRow("a folder where the profile file should be")
        << QStringList{"--export-pdf", "out.pdf", "profiles"} << none << "folder" << 1
        << "tessivar: cannot read 'profiles/TESSIVAR.DB': " + SystemWords(EISDIR) << false;
    // %1 is the work folder, as the program's messages give paths in full.
    QTest::newRow("FILE in a folder that is not there")
        << QStringList{"--export-pdf", "nowhere/out.pdf", "profiles"} << none << "" << 1
        << "tessivar: Cannot open the directory %1/nowhere: " + SystemWords(ENOENT) << false;
    QTest::newRow("FILE in a folder this user may not write")
        << QStringList{"--export-pdf", "locked/out.pdf", "profiles"} << none << "locked" << 1
        << "tessivar: Cannot create files in %1/locked: " + SystemWords(EACCES) << false;
    // Rows below cut this list by position, so its order counts. mid(2) drops "--export-pdf" and
    // "out.pdf", mid(0, 5) ends after the first profile's name, and mid(0, 3) ends after
    // "--household".
    const QStringList household = {"--export-pdf", "out.pdf",   "--household", "--profile",
                                   "Zevo Dodo",    "--profile", "Cleo Marr"};
    QTest::newRow("a household") << household + QStringList{"profiles"} << none << "" << 0 << ""
                                 << true;
    // The upper limit of eight, still accepted; the row of nine below is the first count beyond
    // it.
    QTest::newRow("a household of eight")
        << QStringList{"--export-pdf", "out.pdf",   "--household", "--profile", "Zevo Dodo",
                       "--profile",    "Cleo Marr", "--profile",   "Dov Hale",  "--profile",
                       "Eda Qin",      "--profile", "Fay Dune",    "--profile", "Gil Orne",
                       "--profile",    "Hal Lim",   "--profile",   "Bo Future", "profiles"}
        << none << "" << 0 << "" << true;
    // Kept without HelpFor because both forms occur. The count of --profile options is wrong from
    // the start and gets the hint; two options that turn out to name one profile are noticed only
    // once the profiles have been looked up, and get none.
    const QString householdSize =
        "tessivar: --household needs 2 to 8 profiles, each named by a --profile";
    QTest::newRow("--household without --export-pdf")
        << household.mid(2) + QStringList{"profiles"} << none << "" << 2
        << "tessivar: --household needs --export-pdf" + HelpFor << false;
    QTest::newRow("a household of one") << household.mid(0, 5) + QStringList{"profiles"} << none
                                        << "" << 2 << householdSize + HelpFor << false;
    QTest::newRow("a household without --profile")
        << household.mid(0, 3) + QStringList{"profiles"} << none << "" << 2
        << householdSize + HelpFor << false;
    // Two from `household` and seven more make nine.
    QTest::newRow("a household of nine")
        << household + QStringList{"--profile", "Dov Hale",  "--profile", "Eda Qin",   "--profile",
                                   "Fay Dune",  "--profile", "Gil Orne",  "--profile", "Hal Lim",
                                   "--profile", "Bo Future", "--profile", "Ada Ruhe",  "profiles"}
        << none << "" << 2 << householdSize + HelpFor << false;
    // Two texts that name the same profile make one member.
    QTest::newRow("a household of one named twice")
        << household.mid(0, 5) + QStringList{"--profile", ZevoText, "profiles"} << none << "" << 2
        << householdSize << false;
    QTest::newRow("a household with an unknown member")
        << household + QStringList{"--profile", "Nobody", "profiles"} << none << "" << 2
        << "tessivar: no profile 'Nobody'; the closest: 'Zevo Dodo, Male, 5 Mar 1999', 'Bo "
           "Future, Male, 1 Jul 2999', 'Dov Hale, Male, 3 Apr 1951'"
        << false;
    QTest::newRow("FILE is a folder")
        << QStringList{"--export-pdf", "home", "profiles"} << none << "" << 1
        << "tessivar: Cannot write %1/home: " + SystemWords(EISDIR) << false;
    QTest::newRow("the profile file by a link")
        << QStringList{"--export-pdf", "link.pdf", "profiles"} << none << "symlink" << 2
        << "tessivar: 'link.pdf' is the profile file itself" << false;
    // A hard link has no target to follow: it is simply a second name for the same file, so only
    // the identity of the file itself can give it away.
    QTest::newRow("the profile file by a hard link")
        << QStringList{"--export-pdf", "hard.pdf", "profiles"} << none << "hard link" << 2
        << "tessivar: 'hard.pdf' is the profile file itself" << false;
    // The reverse of the link above: here TESSIVAR.DB is the link, and FILE names the real file
    // behind it. Writing there would replace the profiles just as surely.
    QTest::newRow("the file the profile file's link names")
        << QStringList{"--export-pdf", "home/TESSIVAR.DB", "profiles"} << none << "linked" << 2
        << "tessivar: 'home/TESSIVAR.DB' is the profile file itself" << false;
    // Filled in two steps. arg("%1", "fifo") puts both values in at once, so %2 becomes fifo while
    // %1 is replaced by the text "%1" and stays a place for the work folder, which
    // statusesAndMessages fills in later.
    const QString notRegular = "tessivar: Cannot write %1/%2: it is not a regular file";
    QTest::newRow("FILE is a FIFO") << QStringList{"--export-pdf", "fifo", "profiles"} << none
                                    << "fifo" << 2 << notRegular.arg("%1", "fifo") << false;
    QTest::newRow("FILE is a socket") << QStringList{"--export-pdf", "socket", "profiles"} << none
                                      << "socket" << 2 << notRegular.arg("%1", "socket") << false;
    QTest::newRow("FILE is a device") << QStringList{"--export-pdf", "null", "profiles"} << none
                                      << "device" << 2 << notRegular.arg("%1", "null") << false;
    // A home kept beside the profiles, or one given by its bearing.
    const QStringList home = {"--export-pdf", "out.pdf", "--profile", ZevoText};
    QTest::newRow("a stored home")
        << home + QStringList{"--home", "Flat", "profiles"} << none << "homes" << 0 << "" << true;
    QTest::newRow("a stored home in other letters")
        << home + QStringList{"--home", "fLAT", "profiles"} << none << "homes" << 0 << "" << true;
    QTest::newRow("a stored home with its plan")
        << home + QStringList{"--home", "Cottage", "profiles"} << none << "homes" << 0 << ""
        << true;
    QTest::newRow("a home for a household") << household + QStringList{"--home", "Flat", "profiles"}
                                            << none << "homes" << 0 << "" << true;
    QTest::newRow("a home for each profile")
        << QStringList{"--export-pdf", "out.pdf", "--home", "Flat", "profiles"} << none << "homes"
        << 0 << "" << true;
    QTest::newRow("an unknown home")
        << home + QStringList{"--home", "Castle", "profiles"} << none << "homes" << 2
        << "tessivar: no home 'Castle' in 'profiles/TESSIVAR.HOMES'" << false;
    QTest::newRow("a home where no homes are kept")
        << home + QStringList{"--home", "Flat", "profiles"} << none << "" << 2
        << "tessivar: no home 'Flat' in 'profiles/TESSIVAR.HOMES'" << false;
    // The text of the homes file breaks off in the middle of its list. Unlike a damaged profile
    // file, this stops the export, as the home asked for cannot be found in it.
    QTest::newRow("a damaged homes file")
        << home + QStringList{"--home", "Flat", "profiles"} << none << "damaged homes" << 1
        << "tessivar: 'profiles/TESSIVAR.HOMES' is damaged, or not a homes file; it is left as "
           "it is"
        << false;
    QTest::newRow("a stored home whose plan is gone")
        << home + QStringList{"--home", "Cottage", "profiles"} << none << "homes, plan gone" << 2
        << "tessivar: The plan profiles/TESSIVAR.PLANS/cottage.png could not be read: Cannot "
           "check %1/profiles/TESSIVAR.PLANS/cottage.png: " +
               SystemWords(ENOENT)
        << false;
    // The homes file is protected as the profile file is, even though --facing means that no
    // stored home is used in this export.
    QTest::newRow("the homes file itself")
        << QStringList{"--export-pdf", "profiles/TESSIVAR.HOMES", "--facing", "45", "profiles"}
        << none << "homes" << 2 << "tessivar: 'profiles/TESSIVAR.HOMES' is the homes file itself"
        << false;
    QTest::newRow("--home without --export-pdf")
        << QStringList{"--home", "Flat", "profiles"} << none << "homes" << 2
        << "tessivar: --home needs --export-pdf" + HelpFor << false;
    QTest::newRow("--home and --facing")
        << home + QStringList{"--home", "Flat", "--facing", "45", "profiles"} << none << "homes"
        << 2 << "tessivar: --home and --facing exclude each other" + HelpFor << false;
    // The ends of the accepted range and its forms: 0 is in, 359.9 is the largest bearing with one
    // decimal, and a decimal comma is taken like a point.
    for (const char* bearing : {"0", "45", "22.5", "337.5", "359.9", "90,5"}) {
        QTest::addRow("--facing %s", bearing)
            << home + QStringList{"--facing", bearing, "profiles"} << none << "" << 0 << "" << true;
    }
    // 360 is the first value past the range, though it points the same way as 0, and 45.25 has one
    // decimal too many. "1e2" and "0x10" are numbers to many parsers, 100 and 16, but are refused
    // here for their spelling, and the empty text is refused too.
    for (const char* bearing : {"360", "-1", "400", "45.25", "north", "", "1e2", "0x10"}) {
        QTest::addRow("--facing '%s'", bearing)
            << home + QStringList{"--facing", bearing, "profiles"} << none << "" << 2
            << "tessivar: the bearing '" + QString::fromLatin1(bearing) +
                   "' is not a number of degrees from 0 up to (not including) 360 with one "
                   "decimal at most" +
                   HelpFor
            << false;
    }
    QTest::newRow("--facing without --export-pdf")
        << QStringList{"--facing", "45", "profiles"} << none << "" << 2
        << "tessivar: --facing needs --export-pdf" + HelpFor << false;
    QTest::newRow("a plan") << home + QStringList{"--facing",    "45",   "--plan",  "plan.png",
                                                  "--plan-door", "left", "profiles"}
                            << none << "plans" << 0 << "" << true;
    QTest::newRow("a plan in a PDF")
        << home + QStringList{"--facing", "45", "--plan", "plan.pdf", "profiles"} << none << "plans"
        << 0 << "" << true;
    // The file is named .png but holds words, so it is its content and not its name that decides
    // whether it is a picture.
    QTest::newRow("a plan that is no picture")
        << home + QStringList{"--facing", "45", "--plan", "words.png", "profiles"} << none
        << "plans" << 2
        << "tessivar: The plan words.png could not be read: it is no PNG or JPEG picture and no "
           "PDF."
        << false;
    QTest::newRow("a plan that is not there")
        << home + QStringList{"--facing", "45", "--plan", "none.png", "profiles"} << none << "" << 2
        << "tessivar: The plan none.png could not be read: Cannot check %1/none.png: " +
               SystemWords(ENOENT)
        << false;
    // A stored home brings its own plan or none; a plan on the command line goes with a bearing on
    // the command line, so --home does not stand in for --facing.
    QTest::newRow("--plan without --facing")
        << home + QStringList{"--home", "Flat", "--plan", "plan.png", "profiles"} << none << "homes"
        << 2 << "tessivar: --plan needs --facing" + HelpFor << false;
    QTest::newRow("--plan-door without --plan")
        << home + QStringList{"--facing", "45", "--plan-door", "top", "profiles"} << none << "" << 2
        << "tessivar: --plan-door needs --plan" + HelpFor << false;
    QTest::newRow("--plan-door of no side")
        << home + QStringList{"--facing",    "45",    "--plan",  "plan.png",
                              "--plan-door", "north", "profiles"}
        << none << "plans" << 2
        << "tessivar: --plan-door takes top, right, bottom or left, not 'north'" + HelpFor << false;
    // QProcess reads the program's output through a pipe, so /dev/stdout leads to something that
    // is not a regular file. The way to write to a pipe is "-", which has a test of its own.
    QTest::newRow("FILE is the link to standard output, a pipe")
        << QStringList{"--export-pdf", "/dev/stdout", "profiles"} << none << "" << 2
        << "tessivar: Cannot write /dev/stdout: it is not a regular file" << false;
}

// The profile file is never written, nothing is left beside it, and an
// existing FILE is replaced only by a whole export.
// --list reads as the export does, and writes the list texts as UTF-8, whatever
// the bytes in the file.
void TExportPdfTest::listGivesEveryListTextInListOrder() {
    // One name is added as Windows-1252 bytes, so that a list which only copied the file's bytes
    // to the output would differ from the UTF-8 expected here.
    std::vector<TProfileRecord> records = KuaTableProfiles();
    records.push_back(MakeRecord("Jos\xE9 M\xFCller", 1, "1", "1", "1960"));
    const TExportFolder folder(records);
    QStringList expected;
    // The expected order comes from the same collection class that wrote the file; the three fixed
    // checks after it keep the comparison from resting on that class alone.
    TProfileCollection profiles;
    for (const TProfileRecord& record : records) {
        profiles.AddProfile(std::make_unique<TProfile>(record));
    }
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        expected << DecodeText(FieldText(profiles.ProfileAt(index).Data.ListText));
    }
    QCOMPARE(expected.size(), 12);
    QCOMPARE(expected.first(), QString("Ada Ruhe, Female, 1 Jan 2000"));
    // Twelve texts sorted by name: Ada, Anton, Bo, Cleo, Dov, Eda, Fay, Gil, Hal and Ida take the
    // places 0 to 9, José is at 10 and Zevo at 11.
    QCOMPARE(expected[10], QString::fromUtf8("Jos\u00E9 M\u00FCller, Male, 1 Jan 1960"));
    const QByteArray listed = expected.join('\n').toUtf8() + '\n';

    // The folder or the file itself may be named, and the option may stand before or after it; the
    // output must be the same to the byte.
    for (const QStringList& arguments :
         {QStringList{"--list", "profiles"}, QStringList{"profiles/TESSIVAR.DB", "--list"}}) {
        const TRun run = folder.Run(arguments);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Output, listed);
        QCOMPARE(run.Error, QByteArray());
    }
    // Nothing may reach standard output from a refused call, or a reader at the other end of a
    // pipe would take it for a list.
    const TRun refused = folder.Run({"--list", "--export-pdf", "out.pdf", "profiles"});
    QCOMPARE(refused.ExitCode, 2);
    QCOMPARE(refused.Output, QByteArray());
    QCOMPARE(QString::fromUtf8(refused.Error),
             "tessivar: --list and --export-pdf exclude each other" + HelpFor + "\n");

    // From here on the file is damaged, so the runs on a good file must come before this. The list
    // stays complete, and the notice goes to standard error, where it does not mix with the names.
    QFile db(folder.Db());
    QVERIFY(db.open(QIODevice::Append));
    db.write("torn tail");
    db.close();
    const TRun damaged = folder.Run({"--list", "profiles"});
    QCOMPARE(damaged.ExitCode, 0);
    QCOMPARE(damaged.Output, listed);
    QCOMPARE(QString::fromUtf8(damaged.Error),
             QString("tessivar: 'profiles/TESSIVAR.DB' is damaged; 12 profiles could be read from "
                     "it, and the file is left as it is\n"));

    // Last of all, as it takes away the file that the other runs need.
    QVERIFY(QFile::remove(folder.Db()));
    const TRun missing = folder.Run({"--list", "profiles"});
    QCOMPARE(missing.ExitCode, 1);
    QCOMPARE(missing.Output, QByteArray());
    QCOMPARE(QString::fromUtf8(missing.Error),
             QString("tessivar: cannot read 'profiles/TESSIVAR.DB': no such file\n"));
}

void TExportPdfTest::statusesAndMessages() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, prepare);
    QFETCH(int, exitStatus);
    QFETCH(QString, message);
    QFETCH(bool, written);

    // The scene is set in two stages: extra records have to join before the folder writes the
    // profile file, and whatever changes files or links can only follow once the folder exists.
    std::vector<TProfileRecord> records = KuaTableProfiles();
    if (prepare == "shared name") {
        records.push_back(MakeRecord("Zevo Dodo", 0, "6", "3", "1999"));
    } else if (prepare == "accented") {
        records.push_back(MakeRecord("Jos\xE9 M\xFCller", 1, "1", "1", "1960"));
        records.push_back(MakeRecord("Strau\xDF", 1, "3", "3", "1980"));
    }
    const TExportFolder folder(records);
    if (prepare == "damaged") {
        QFile db(folder.Db());
        QVERIFY(db.open(QIODevice::Append));
        db.write("torn tail");
    } else if (prepare == "read-only") {
        // Takes away the right to write, for the owner too, so an export that opened the file for
        // writing would fail for an ordinary user.
        QFile::setPermissions(folder.Db(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    } else if (prepare == "missing") {
        QVERIFY(QFile::remove(folder.Db()));
    } else if (prepare == "folder") {
        QVERIFY(QFile::remove(folder.Db()));
        QVERIFY(QDir().mkdir(folder.Db()));
    } else if (prepare == "locked") {
        // Permissions do not hold root back, so the expected failure could not come about.
        if (::geteuid() == 0) {
            QSKIP("root may write in any folder");
        }
        // The folder can be read and entered but takes no new entries. The failure therefore comes
        // when the output's temporary file is to be made, before any page is written.
        QVERIFY(QDir().mkdir(folder.Path("locked")));
        QVERIFY(QFile::setPermissions(folder.Path("locked"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (prepare == "runtime folder taken") {
        // Root hands it to nobody; anyone else leaves it open to the others,
        // which Qt refuses as well.
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user != nullptr);
        // The name Qt gives its own runtime folder when XDG_RUNTIME_DIR is not set: runtime- and
        // the user's name in the temporary folder, which Start has set to tmp in here.
        const QString taken = folder.Path("tmp/runtime-" + QString::fromLocal8Bit(user->pw_name));
        QVERIFY(QDir().mkdir(taken));
        if (::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(taken).constData(), NobodyId, NobodyId), 0);
        } else {
            QVERIFY(QFile::setPermissions(
                taken, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
        }
    } else if (prepare == "symlink") {
        // A relative target is read from the folder that holds the link. link.pdf lies in the work
        // folder, so "profiles/TESSIVAR.DB" leads to the right place.
        QVERIFY(QFile::link("profiles/TESSIVAR.DB", folder.Path("link.pdf")));
    } else if (prepare == "hard link") {
        QCOMPARE(::link(QFile::encodeName(folder.Db()).constData(),
                        QFile::encodeName(folder.Path("hard.pdf")).constData()),
                 0);
    } else if (prepare == "linked") {
        // The file is moved by a copy and a removal, then linked from its old place. The link lies
        // in profiles, hence the "../" before home.
        QVERIFY(QFile::copy(folder.Db(), folder.Path("home/TESSIVAR.DB")));
        QVERIFY(QFile::remove(folder.Db()));
        QCOMPARE(::symlink("../home/TESSIVAR.DB", QFile::encodeName(folder.Db()).constData()), 0);
    } else if (prepare == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(folder.Path("fifo")).constData(), 0600), 0);
    } else if (prepare == "device") {
        if (::geteuid() != 0) {
            QSKIP("making a device node needs root");
        }
        QCOMPARE(::mknod(QFile::encodeName(folder.Path("null")).constData(), S_IFCHR | 0666,
                         ::makedev(1, 3)),
                 0);
    }
    // Matched by its beginning, so "homes" and "homes, plan gone" share the same files. "damaged
    // homes" begins otherwise and gets its own branch.
    if (prepare.startsWith("homes")) {
        WriteHomes(folder);
        if (prepare == "homes, plan gone") {
            QVERIFY(QFile::remove(folder.Path("profiles/TESSIVAR.PLANS/cottage.png")));
        }
    } else if (prepare == "damaged homes") {
        QFile homes(folder.Path("profiles/TESSIVAR.HOMES"));
        QVERIFY(homes.open(QIODevice::WriteOnly));
        homes.write("{\"format\": \"tessivar-homes\", \"version\": 1, \"homes\": [");
    } else if (prepare == "plans") {
        // Three candidates for --plan in the work folder: a picture, the same picture inside a
        // PDF, and words under a picture's name.
        QVERIFY(SyntheticPlan().save(folder.Path("plan.png")));
        QVERIFY(PlanAsPdf(SyntheticPlan(), folder.Path("plan.pdf")));
        QFile words(folder.Path("words.png"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("only words, no picture");
    }
    // Held in a variable until the end of the test, so that the socket is still bound while the
    // program runs; in the other rows the path is empty and nothing is made.
    const TListeningSocket listening(prepare == "socket" ? folder.Path("socket") : QString());
    const QByteArray earlier = "%PDF-1.4 an earlier export, kept unless replaced whole";
    {
        // The block closes the file, so the earlier content is on disk before the program starts.
        // It begins as a PDF does, because the export refuses to replace a file that is not one.
        QFile out(folder.Path("out.pdf"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(earlier);
    }
    // Taken after all preparation and with out.pdf already there, so the lists of names must come
    // out equal whether or not the export succeeds. A lock, backup or temporary file left behind
    // would make them differ.
    const QByteArray dbBefore = folder.Bytes("profiles/TESSIVAR.DB");
    const QStringList namesBefore = folder.Names("profiles");
    const QStringList workBefore = folder.Names(".");

    const TRun run = folder.Run(arguments, environment);
    QCOMPARE(run.ExitCode, exitStatus);
    // The program gives resolved paths, so the folder for %1 is resolved as well; otherwise a
    // temporary folder reached through a link would fail the rows. A message without %1 is left
    // unchanged by arg().
    const QString work = QDir(folder.Path(".")).canonicalPath();
    QCOMPARE(QString::fromUtf8(run.Error),
             message.isEmpty() ? QString() : message.arg(work) + "\n");
    QCOMPARE(folder.Bytes("profiles/TESSIVAR.DB"), dbBefore);
    QCOMPARE(folder.Names("profiles"), namesBefore);
    QCOMPARE(folder.Names("."), workBefore);
    const QByteArray out = folder.Bytes("out.pdf");
    // A whole PDF starts with its header and ends with %%EOF, so the two checks together would
    // catch a file cut short.
    if (written) {
        QVERIFY(out.startsWith("%PDF-"));
        QVERIFY(out.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(out, earlier);
    }
}

void TExportPdfTest::pagesGiveEveryTextInOrderWithTheirFooters() {
    const TExportFolder folder(KuaTableProfiles());
    QCOMPARE(folder.Export().ExitCode, 0);
    // With -raw the text comes in the order in which it was drawn, not sorted by its place on the
    // page; the footer is drawn first and so leads each page's text.
    const QString raw = Tool("pdftotext", {"-raw", folder.Path("out.pdf"), "-"});
    QVERIFY(!raw.isEmpty());
    const std::vector<TReading> readings = ReadingsOfFile(folder.Db());

    // Every page starts with its footer: the list text of the profile on it
    // and "Page N of M". The summary comes first, on a page of its own; then
    // each profile starts a page, its numerology after its house reading.
    QStringList pages = raw.split('\f');
    // pdftotext closes each page with a form feed, so the split leaves an empty piece after the
    // last page. Left in, it would make the total one too high in each footer compared below.
    if (pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    const QString total = QString::number(pages.size());
    const QString summary = "Readings of " + QString::number(readings.size() / 2) + " profiles";
    QCOMPARE(pages[0].section('\n', 0, 0), summary + " Page 1 of " + total);
    QVERIFY(pages[0].section('\n', 1).startsWith(summary));
    const QRegularExpression title("Finding your Suitable House|Your Numerology Reading");
    QString body;
    // The index of the last reading whose title has been met, -1 before the first. It carries over
    // from page to page, since a reading may run on without repeating its title.
    int reading = -1;
    std::map<QString, int> pagesOfProfile;
    for (int page = 1; page < pages.size(); ++page) {
        const QString footer = pages[page].section('\n', 0, 0);
        const QString rest = pages[page].section('\n', 1);
        const int onThePage = static_cast<int>(rest.count(title));
        // The reading that the footer belongs to: the next one if the page opens with a house
        // reading, otherwise the one still running. Page 1 opens Ada's house reading, so -1 + 1
        // gives 0. On page 2 her sectors go on, so it stays 0, and the numerology's title there
        // raises `reading` to 1. Page 3 opens the next house reading, index 2.
        const int first = reading + (rest.startsWith("Finding your Suitable House") ? 1 : 0);
        QVERIFY2(first >= 0 && first < static_cast<int>(readings.size()), qPrintable(footer));
        const QString listText =
            DecodeText(SourceWords(readings[static_cast<std::size_t>(first)].ListText));
        QCOMPARE(footer, listText + " Page " + QString::number(page + 1) + " of " + total);
        ++pagesOfProfile[listText];
        reading += onThePage;
        body += rest + ' ';
    }
    // Each reading's title has been met; together with the comparison after it, no text is
    // missing, doubled or out of its place.
    QCOMPARE(reading + 1, static_cast<int>(readings.size()));
    QCOMPARE(Normalised(body), ExpectedDocument(readings));
    // Two pages a person: the numerology follows the sectors on the second.
    for (const auto& [listText, count] : pagesOfProfile) {
        QVERIFY2(count == 2, qPrintable(listText + ": " + QString::number(count)));
    }
    // Spot checks in the system's own words, written out here: the answer
    // before the chart, each sector's direction before its text.
    const QString words = Normalised(body);
    for (const char* said :
         {"Kua and trigram: Kan (1) You belong to the Kan (1) kua group. Your most suitable house "
          "is a house with the main door facing North. Kan (1): East group, element Water Good "
          "directions: North (Excellent), East (Health), South (Longevity), South East "
          "(Prosperity) Bad directions: North West (Irritation), North East (Spook), West "
          "(Disaster), South West (Death) What goes where: Main door North (Excellent), South "
          "East (Prosperity), East (Health), South (Longevity) Bed and bedroom North (Excellent), "
          "South East (Prosperity), East (Health), South (Longevity) Desk South East (Prosperity) "
          "Dining table East (Health), South (Longevity) Altar North (Excellent) Kitchen South "
          "East (Prosperity), North West (Irritation) The sector texts name a good sector and a "
          "bad one for the kitchen; both are given, the good one first. Storeroom and toilet West "
          "(Disaster), North East (Spook), North West (Irritation), South West (Death) Irritation "
          "bad Excellent good Spook bad Disaster bad Kan (1) Health good",
          "North: Excellent This is your Excellent sector. Very Good Sector! The Prime Location "
          "This sector is ideal for vitality. Suitable for:-. --------------- Front Door. beds "
          "and religious altars. North East: Spook This is your Spook sector.",
          // Kua 0 has no group and no table.
          "Kua and trigram: (0) You belong to the (0) kua group. Your most suitable house is a "
          "house with the main door facing (0) North South West East North West This is your "
          "sector. North This is your sector.",
          "You belong to the Gen (8) kua group. Your most suitable house is a house with the main "
          "door facing North East. Gen (8): West group, element Earth Good directions:",
          "The larger the number the more mature you are inhandling matters. Life Number: 4",
          "Life Number represents your character. Neat and Orderly. However, likes changes and "
          "feel insecure.",
          "Life Number: 12 This is your Life Number. Life Number represents your character. "
          "Reduced once more, as numerology usually counts, 12 gives 3: Creative and "
          "Idealistic."}) {
        QVERIFY2(words.contains(QString::fromLatin1(said)), said);
    }
    // Paper names no window control.
    QVERIFY(!words.contains("View menu"));
}

// The pages of one profile's own export: its house reading, and its
// numerology after it where that fits, on a page of its own otherwise.
int PagesOfOne(const TExportFolder& folder, const QString& listText) {
    // Writes to one.pdf each time and replaces the one before, so after several calls the file
    // holds the last profile asked for. A failed export gives -1, which callers rule out by asking
    // for at least 1.
    if (folder.Run({"--export-pdf", "one.pdf", "--profile", listText, "profiles"}).ExitCode != 0) {
        return -1;
    }
    const QStringList pages =
        Tool("pdftotext", {"-raw", folder.Path("one.pdf"), "-"}).split('\f', Qt::SkipEmptyParts);
    int count = 0;
    for (const QString& page : pages) {
        // A piece with nothing but white space is what follows the last form feed and is no page.
        count += page.trimmed().isEmpty() ? 0 : 1;
    }
    return count;
}

// Several profiles make a summary page and each profile's own pages; an
// 80-letter name is never cut, in the heading, the footer or the summary.
void TExportPdfTest::aProfileTakesItsOwnPagesAndItsListTextWraps() {
    const std::string longName =
        "Alexandrina Wilhelmina Konstantinopoulou-Featherstonehaugh Abernathy Smythe Jr K";
    QCOMPARE(longName.size(), std::size_t{80});
    std::vector<TProfileRecord> records = KuaTableProfiles();
    // Four of the profiles are enough beside the long name; five in all still make a summary page.
    records.resize(4);
    records.push_back(MakeRecord(longName, 0, "4", "2", "1985"));
    const TExportFolder folder(records);
    QCOMPARE(folder.Export().ExitCode, 0);
    const QString info = Tool("pdfinfo", {folder.Path("out.pdf")});
    const QString listText = QString::fromStdString(longName) + ", Female, 4 Feb 1985";
    // Starts at 1 for the summary page and adds what each profile takes when exported alone, so
    // the test holds whatever the number of pages a profile needs.
    int expected = 1;
    for (const TReading& reading : ReadingsOfFile(folder.Db())) {
        if (reading.Kind == TReadingKind::House) {
            const int own = PagesOfOne(folder, DecodeText(SourceWords(reading.ListText)));
            QVERIFY(own >= 1);
            expected += own;
        }
    }
    // The line end in the pattern closes the number: without it an expected 1 would also match 11.
    // The blanks before it vary, as pdfinfo lines up its values.
    QVERIFY2(info.contains(QRegularExpression("Pages: +" + QString::number(expected) + "\n")),
             qPrintable(info));
    const QString raw = Tool("pdftotext", {"-raw", folder.Path("out.pdf"), "-"});
    int pagesWithIt = 0;
    for (const QString& page : raw.split('\f')) {
        // Each page opens with its footer, so a page is the long name's own when its text starts
        // with the list text and "Page". Normalised joins a footer that took two lines.
        pagesWithIt += Normalised(page).startsWith(listText + " Page ") ? 1 : 0;
    }
    QCOMPARE(pagesWithIt, PagesOfOne(folder, listText));
    QVERIFY(Normalised(raw).contains("Profile: " + listText));
    // The summary's first column wraps it, at a blank or after a hyphen.
    static const QRegularExpression blanks("\\s+");
    // The narrow column may break the name after a hyphen, where joining the lines with a blank
    // would add one that the name does not have. Without any white space on either side, only the
    // letters and their order are compared.
    QVERIFY(raw.section('\f', 0, 0).remove(blanks).contains(QString(listText).remove(blanks)));
}

// Four profiles: the summary and each profile's own pages. A row a profile in
// list order: its list text, its trigram, kua, group and element, its four
// good directions and the page where it starts; a blank chart has no group.
void TExportPdfTest::severalProfilesOpenWithTheirSummary() {
    // Given out of list order on purpose: Zevo Dodo comes first here and last in the summary.
    const TExportFolder folder({MakeRecord("Zevo Dodo", 1, "5", "3", "1999"),
                                MakeRecord("Anton Vell", 1, "17", "11", "1950"),
                                MakeRecord("Bo Future", 1, "1", "7", "2999"),
                                MakeRecord("Cleo Marr", 0, "2", "2", "1952")});
    QCOMPARE(folder.Export().ExitCode, 0);
    const std::vector<std::pair<QString, QString>> rows{
        {"Anton Vell, Male, 17 Nov 1950",
         "Kun (2): West group, element Earth North West, North East, West, South West"},
        {"Bo Future, Male, 1 Jul 2999", "Kua and trigram: (0)"},
        {"Cleo Marr, Female, 2 Feb 1952",
         "Chen (3): East group, element Wood North, East, South, South East"},
        {"Zevo Dodo, Male, 5 Mar 1999",
         "Kan (1): East group, element Water North, East, South, South East"}};
    // `total` counts the pages up to the end of the profile before, the summary included, so the
    // next one starts at total + 1. With two pages each the starts are 2, 4, 6 and 8 and the total
    // is 9.
    std::vector<int> starts;
    int total = 1;
    for (const auto& row : rows) {
        starts.push_back(total + 1);
        const int own = PagesOfOne(folder, row.first);
        QVERIFY2(own >= 1, qPrintable(row.first));
        total += own;
    }

    // Four profiles, two pages each, after the summary.
    QCOMPARE(total, 1 + 2 * static_cast<int>(rows.size()));
    const QString info = Tool("pdfinfo", {folder.Path("out.pdf")});
    QVERIFY2(info.contains(QRegularExpression("Pages: +" + QString::number(total) + "\n")),
             qPrintable(info));
    // Limited to the first page, so that the rows cannot be found in the readings that follow.
    const QString first =
        Normalised(Tool("pdftotext", {"-raw", "-f", "1", "-l", "1", folder.Path("out.pdf"), "-"}));
    QString expected = "Profile Kua and group Good directions Readings";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        expected += " " + rows[row].first + " " + rows[row].second + " Page " +
                    QString::number(starts[row]);
    }
    QVERIFY2(first.contains(expected), qPrintable(first));
    // The summary's title stands twice in a row: in the footer, which leads the text, and as the
    // page's heading.
    QVERIFY2(first.startsWith("Readings of 4 profiles Page 1 of " + QString::number(total) +
                              " Readings of 4 profiles"),
             qPrintable(first));
    // Each row's page is where that profile's readings start.
    const QStringList pages = Tool("pdftotext", {"-raw", folder.Path("out.pdf"), "-"}).split('\f');
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Page numbers count from 1 and the list from 0: a start on page 2 is pages[1].
        const QString text = Normalised(pages[starts[row] - 1]);
        QVERIFY2(text.startsWith(rows[row].first + " Page"), qPrintable(text));
        QVERIFY2(text.contains("Finding your Suitable House"), qPrintable(text));
    }
    // One profile has no summary.
    QVERIFY(!Tool("pdftotext", {"-raw", folder.Path("one.pdf"), "-"}).contains("Readings of 4"));
}

void TExportPdfTest::aPersonTakesTwoPagesWhereTheNumerologyFits_data() {
    QTest::addColumn<QString>("language");
    // An empty language leaves LANGUAGE unset, and the program then speaks English.
    QTest::newRow("English") << QString();
    for (const char* language : {"zh_CN", "zh_TW", "de", "es"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// The sample profiles and one of each kua: in English each takes two pages,
// its numerology whole after the last sector. A translation's texts may be
// longer; where the numerology does not fit there, it starts the next page,
// never half on one and half on the other.
void TExportPdfTest::aPersonTakesTwoPagesWhereTheNumerologyFits() {
    QFETCH(QString, language);
    // Without the font the Chinese pages would be set in something else and their length would
    // prove nothing. The other languages run in any case.
    if (language.startsWith("zh") &&
        Tool("fc-list", {":family=Noto Sans CJK SC", "family"}).isEmpty()) {
        QSKIP("fonts-noto-cjk is not installed (scripts/install-deps.sh run)");
    }
    std::vector<TProfileRecord> records = SampleRecords();
    for (const TProfileRecord& record : KuaTableProfiles()) {
        records.push_back(record);
    }
    const TExportFolder folder(records);
    const QStringList environment =
        language.isEmpty() ? QStringList{} : QStringList{"LANGUAGE=" + language};
    QCOMPARE(folder.Run({"--export-pdf", "out.pdf", "profiles"}, environment).ExitCode, 0);
    QStringList pages = Tool("pdftotext", {"-raw", folder.Path("out.pdf"), "-"}).split('\f');
    if (pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }

    // From here on this process uses the same language as the program did, so ReadingTitle,
    // Translated and PageNumberText give the words that were printed. It must come before the
    // search for the landmarks, which goes by those words.
    const TReaderLanguage reader(language);
    QVERIFY(language.isEmpty() || reader.Loaded);
    const std::vector<TReading> readings = ReadingsOfFile(folder.Db());
    const std::vector<TPersonPages> people = PersonPages(pages, readings);
    QCOMPARE(people.size(), records.size());
    std::map<int, int> peopleByPages;
    for (std::size_t at = 0; at < people.size(); ++at) {
        const TPersonPages& person = people[at];
        const QString who = Translated(readings[2 * at].ListText);
        // Page 0 is the summary, so a house reading starts at 1 or later. The comparisons also
        // catch words that were not found: a -1 for the last sector or the numerology is smaller
        // than the page before it.
        QVERIFY2(person.House >= 1 && person.LastSector >= person.House &&
                     person.Numerology >= person.LastSector,
                 qPrintable(who));
        // A person's pages end where the next one's house reading starts, or with the document for
        // the last person: starts on pages 3 and 5 give two pages.
        const int next =
            at + 1 < people.size() ? people[at + 1].House : static_cast<int>(pages.size());
        const int own = next - person.House;
        ++peopleByPages[own];
        // The title and the heading of the last number on one page show that the numerology was
        // not split between them.
        QVERIFY2(person.NumerologyEnd == person.Numerology, qPrintable(who));
        // In English two pages a person; a blank chart's house reading takes
        // only one, its numerology the next.
        if (language.isEmpty()) {
            QVERIFY2(own == 2, qPrintable(who));
            // Either the numerology shares the last sector's page, or the house reading took a
            // single page and the numerology has the second to itself.
            QVERIFY2(person.Numerology == person.LastSector || person.LastSector == person.House,
                     qPrintable(who));
        }
        if (person.Numerology != person.LastSector) {
            // A page of its own: the title first under the footer.
            QCOMPARE(person.Numerology, person.LastSector + 1);
            const QString page = Normalised(pages[person.Numerology]);
            const QString footer = Normalised(
                Translated(PageNumberText(person.Numerology + 1, static_cast<int>(pages.size()))));
            // The page's text begins with the list text and then its number. Cut after the number,
            // what is left must open with the numerology's title, so no rest of a sector stands
            // above it.
            QVERIFY2(page.section(footer, 1).trimmed().startsWith(
                         Normalised(ReadingTitle(readings[2 * at + 1]))),
                     qPrintable(page));
        }
    }
    // For the log only: how many people take how many pages in this language. Nothing is checked
    // by it.
    QStringList counts;
    for (const auto& [own, count] : peopleByPages) {
        counts << QString("%1 of %2 people take %3 pages").arg(count).arg(people.size()).arg(own);
    }
    qInfo("%s: %s", qPrintable(language.isEmpty() ? QString("en") : language),
          qPrintable(counts.join(", ")));
}

void TExportPdfTest::fontsAreEmbeddedAndTheMetadataNamesTheProgram() {
    const TExportFolder folder(KuaTableProfiles());
    QCOMPARE(folder.Export().ExitCode, 0);
    // The helper gives an empty list as soon as one font is not an embedded subset, so this one
    // check covers all of them.
    QVERIFY(!EmbeddedSubsets(folder.Path("out.pdf")).isEmpty());
    const QString info = Tool("pdfinfo", {folder.Path("out.pdf")});
    const QString program = "Vore Vade Vudoruda " + QString::fromLatin1(tessivar::ProgramVersion);
    QVERIFY2(info.contains(QRegularExpression("Title: +Readings of 11 profiles\n")),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Creator: +" + program + "\n")), qPrintable(info));
    QCOMPARE(folder.Run({"--export-pdf", "one.pdf", "--profile", "Zevo Dodo", "profiles"}).ExitCode,
             0);
    const QString one = Tool("pdfinfo", {folder.Path("one.pdf")});
    // The title carries the full list text, though the profile was asked for by its name alone.
    QVERIFY2(one.contains(QRegularExpression("Title: +Readings of Zevo Dodo, Male, 5 Mar 1999\n")),
             qPrintable(one));
    // The C locale has A4 paper.
    QVERIFY2(info.contains("595 x 842 pts (A4)"), qPrintable(info));
}

// The chart on paper tells good from bad by colour: the four good cells share
// one fill, the four bad ones another, the centre neither; no grey backdrop.
void TExportPdfTest::namesOfEveryScriptInTheirOwnLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hanFont");
    QTest::newRow("English") << ""
                             << "NotoSansCJKsc";
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "NotoSansCJKsc";
    QTest::newRow("Traditional Chinese") << "zh_TW"
                                         << "NotoSansCJKtc";
    QTest::newRow("German") << "de"
                            << "NotoSansCJKsc";
}

// Chinese, Polish and Greek names (UTF-8 in the file) beside a Windows-1252
// one: pdftotext gives each back, Chinese in its own code points, never as
// the radicals that share their glyphs; the fonts are embedded subsets, the
// Chinese one in the reader's forms of the characters.
void TExportPdfTest::namesOfEveryScriptInTheirOwnLetters() {
    QFETCH(QString, language);
    QFETCH(QString, hanFont);
    if (Tool("fc-list", {":family=Noto Sans CJK SC", "family"}).isEmpty()) {
        QSKIP("fonts-noto-cjk is not installed (scripts/install-deps.sh run)");
    }
    // The first three names are stored as UTF-8 and the last as single Windows-1252 bytes, so one
    // file holds both and the program has to tell them apart name by name.
    const TExportFolder folder({MakeRecord("\u738B\u82B3", 0, "3", "2", "1990"),
                                MakeRecord("\u0141ukasz Dvo\u0159\u00E1k", 1, "5", "3", "1985"),
                                MakeRecord("\u039D\u03AF\u03BA\u03BF\u03C2", 1, "1", "1", "1970"),
                                MakeRecord("Jos\xE9 M\xFCller", 1, "7", "8", "1960")});
    const QStringList environment =
        language.isEmpty() ? QStringList{} : QStringList{"LANGUAGE=" + language};
    QCOMPARE(folder.Run({"--export-pdf", "out.pdf", "profiles"}, environment).ExitCode, 0);

    const QString text = Tool("pdftotext", {"-raw", folder.Path("out.pdf"), "-"});
    for (const char* name : {"\u738B\u82B3", "\u0141ukasz Dvo\u0159\u00E1k",
                             "\u039D\u03AF\u03BA\u03BF\u03C2", "Jos\u00E9 M\u00FCller"}) {
        QVERIFY2(text.contains(QString::fromUtf8(name)), name);
    }
    // The Unicode blocks of the CJK and Kangxi radicals. Several of these signs look the same as
    // ordinary characters, and a PDF that maps its glyphs back to them would look right but could
    // not be searched or copied properly.
    static const QRegularExpression radical("[\\x{2E80}-\\x{2FDF}]");
    const QRegularExpressionMatch found = radical.match(text);
    QVERIFY2(!found.hasMatch(), qPrintable(text.mid(found.capturedStart() - 40, 80)));

    const QStringList fonts = EmbeddedSubsets(folder.Path("out.pdf"));
    QVERIFY(!fonts.isEmpty());
    const QStringList han = fonts.filter("NotoSansCJK");
    QVERIFY2(!han.isEmpty(), qPrintable(fonts.join(' ')));
    for (const QString& font : han) {
        // A name such as "ABCDEF+NotoSansCJKsc-Regular": the '+' ends the subset tag and the '-'
        // starts the style, so the family between them must match exactly, sc or tc.
        QVERIFY2(font.contains("+" + hanFont + "-"), qPrintable(font));
    }
}

void TExportPdfTest::goodAndBadCellsDifferInColour() {
    const TProfileRecord record = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
    const TExportFolder folder({record});
    QCOMPARE(folder.Export().ExitCode, 0);
    // At 72 dots to the inch one pixel is one point, so an A4 page becomes about 595 by 842
    // pixels. The tool writes page.png and prints nothing of use; whether it worked shows when the
    // picture is loaded.
    Tool("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile",
                      folder.Path("out.pdf"), folder.Path("page")});
    const QImage page(folder.Path("page.png"));
    QVERIFY(!page.isNull());
    // The cells are the page's coloured area; text is black or grey, paper white.
    QRect chart;
    int grey = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Grows a rectangle by each coloured pixel; a pixel without colour adds an empty one,
            // which changes nothing. The result is the smallest rectangle around all colour on the
            // page, so any coloured mark outside the chart would widen it and shift the points
            // probed below.
            chart |= c.hsvSaturation() > 20 ? QRect(x, y, 1, 1) : QRect();
            grey += IsReportGrey(c) ? 1 : 0;
        }
    }
    // Fewer than 200 of some 500,000 pixels: room for a few grey ones in the text, but far too
    // little for a grey area behind the chart.
    QVERIFY2(grey < 200, qPrintable(QString::number(grey)));
    // Large enough to read at arm's length, at the right beside what goes
    // where.
    QVERIFY2(chart.width() > page.width() / 3, qPrintable(QString::number(chart.width())));
    QVERIFY2(chart.left() > page.width() / 3, qPrintable(QString::number(chart.left())));
    // Each cell's fill just inside its top-left corner, clear of its words.
    const TReading reading = ComposeHouseReading(record);
    // Both start out invalid, which marks a group whose first cell has not been seen yet.
    QColor good, bad;
    for (int cell = 0; cell < 9; ++cell) {
        // The column is cell % 3 and the row cell / 3, each a third of the chart, plus 4 pixels to
        // get inside the border. In a chart 240 wide, cell 5 is in column 2 and is probed at 160 +
        // 4.
        const QPoint at = chart.topLeft() + QPoint(chart.width() * (cell % 3) / 3 + 4,
                                                   chart.height() * (cell / 3) / 3 + 4);
        const QColor fill = page.pixelColor(at);
        const TSectorKind kind = reading.Buttons[static_cast<std::size_t>(cell)].Kind;
        // Kinds 1 to 4 are the good ones and any other falls to the bad group. The centre would
        // too, but the check for cell 4 leaves the loop's turn before the group is touched.
        QColor& group = kind >= 1 && kind <= 4 ? good : bad;
        if (cell == 4) {
            QCOMPARE(fill.hsvSaturation(), 0);
            continue;
        }
        if (!group.isValid()) {
            group = fill;
        }
        // Exactly the same colour is asked for within a group; its first cell sets the measure.
        QCOMPARE(fill, group);
    }
    QVERIFY(good.hsvSaturation() > 20 && bad.hsvSaturation() > 20);
    QVERIFY(good.hue() != bad.hue());
}

// The file may grow only so far: the write fails part-way, with its reason.
// Kua 1, 3 and 9 share their good directions; kua 0 has no chart.
void TExportPdfTest::aHouseholdGivesEachDirectionsRowAndTheLinesUnderIt() {
    const TExportFolder folder(KuaTableProfiles());
    // Named in another order than the list's, so that the check of the column headings can tell
    // the two orders apart.
    const QStringList members = {"Zevo Dodo", "Cleo Marr", "Hal Lim", "Bo Future"};
    QStringList arguments = {"--export-pdf", "out.pdf", "--household"};
    for (const QString& member : members) {
        arguments << "--profile" << member;
    }
    QCOMPARE(folder.Run(arguments + QStringList{"profiles"}).ExitCode, 0);
    // With -layout a table row stays on one line with its columns from left to right, which is
    // what the rows below are compared with; Normalised then removes the padding between the
    // columns.
    const QString layout = Tool("pdftotext", {"-layout", folder.Path("out.pdf"), "-"});
    QVERIFY(!layout.isEmpty());
    QStringList lines;
    for (const QString& line : layout.split('\n')) {
        lines << Normalised(line);
    }
    // Columns in list order, whatever order --profile gave.
    QVERIFY2(lines.contains("Bo Future Cleo Marr Hal Lim Zevo Dodo"), qPrintable(layout));
    // Rows round the compass from North.
    qsizetype previous = -1;
    for (const char* row : {
             "North no chart Health (good) Longevity (good) Excellent (good)",
             "North East no chart Irritation (bad) Disaster (bad) Spook (bad)",
             "East no chart Excellent (good) Prosperity (good) Health (good)",
             "South East no chart Longevity (good) Health (good) Prosperity (good)",
             "South no chart Prosperity (good) Excellent (good) Longevity (good)",
             "South West no chart Disaster (bad) Irritation (bad) Death (bad)",
             "West no chart Death (bad) Spook (bad) Disaster (bad)",
             "North West no chart Spook (bad) Death (bad) Irritation (bad)",
         }) {
        // One check for two things: a row that is missing gives -1, which is never above
        // `previous`, and a row out of compass order comes before the one already found. The whole
        // line has to match, so "North" does not find "North East".
        const qsizetype at = lines.indexOf(QString::fromLatin1(row));
        QVERIFY2(at > previous, row);
        previous = at;
    }
    const QString words = Normalised(layout);
    for (
        const char* said :
        {"Household Reading Vore Vade Vudoruda Household: Bo Future, Cleo Marr, Hal Lim, Zevo Dodo",
         "Cleo Marr, Female, 2 Feb 1952: Chen (3)", "Bo Future, Male, 1 Jul 2999: no chart (kua 0)",
         "Good for everyone: North, East, South, South East",
         "Main door: facing East, good for everyone (Excellent for Cleo Marr, Prosperity for Hal "
         "Lim, Health for Zevo Dodo). Also good for everyone: South, North, South East. Bedroom "
         "for Cleo Marr: East (Excellent), South (Prosperity), North (Health), South East "
         "(Longevity).",
         "No chart (kua 0), so left out of the counts: Bo Future.",
         "Bo Future, Cleo Marr, Hal Lim, Zevo Dodo Page 1"}) {
        // The member without a chart is still named in the household and keeps a column, but
        // counts neither for nor against what is good for everyone.
        QVERIFY2(words.contains(QString::fromLatin1(said)), said);
    }
    const QString info = Tool("pdfinfo", {folder.Path("out.pdf")});
    QVERIFY2(info.contains(QRegularExpression(
                 "Title: +Household Reading: Bo Future, Cleo Marr, Hal Lim, Zevo Dodo\n")),
             qPrintable(info));
    QVERIFY(!EmbeddedSubsets(folder.Path("out.pdf")).isEmpty());
}

void TExportPdfTest::noPathLetsTheExportOverWhatIsNoPdf_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("way");
    // Each of the five files by each of the four ways makes 20 rows. Apart from "name", the ways
    // reach the same file under a path that does not show what it is.
    for (const char* target : {"other/TESSIVAR.DB", "other/TESSIVAR.DB.bak",
                               "other/.TESSIVAR.DB.lock", "other/TESSIVAR.HOMES", "letter.txt"}) {
        for (const char* way : {"name", "link", "hard link", "../"}) {
            QTest::addRow("%s, %s", target, way) << QString(target) << QString(way);
        }
    }
}

// Another folder's profiles, their backup, their lock, a homes file or any
// other document is refused by the command line's export too, by any path,
// and left as it was: exit status 2, one line naming it.
void TExportPdfTest::noPathLetsTheExportOverWhatIsNoPdf() {
    QFETCH(QString, target);
    QFETCH(QString, way);
    const TExportFolder folder(KuaTableProfiles());
    // "other" holds the files to be protected and "out" the links to them, away from the profiles
    // that the export reads.
    QVERIFY(QDir(folder.Path(".")).mkpath("other"));
    QVERIFY(QDir(folder.Path(".")).mkpath("out"));
    const QByteArray profiles = folder.Bytes("profiles/TESSIVAR.DB");
    for (const auto& [name, bytes] :
         {std::pair{"other/TESSIVAR.DB", profiles}, std::pair{"other/TESSIVAR.DB.bak", profiles},
          std::pair{"other/.TESSIVAR.DB.lock", QByteArray("0 1 1\n")},
          std::pair{"other/TESSIVAR.HOMES", QByteArray("{\"homes\": []}")},
          std::pair{"letter.txt", QByteArray("Dear Ann,")}}) {
        QFile file(folder.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The target is read from the folder "out", where the link lies, hence the "../". Both links
    // are made in every row whatever the way, so that the list of "out" at the end is the same for
    // all rows.
    QCOMPARE(::symlink(QFile::encodeName("../" + target).constData(),
                       QFile::encodeName(folder.Path("out/link.pdf")).constData()),
             0);
    QCOMPARE(::link(QFile::encodeName(folder.Path(target)).constData(),
                    QFile::encodeName(folder.Path("out/hard.pdf")).constData()),
             0);
    const QByteArray before = folder.Bytes(target);
    const QStringList names = folder.Names("other");
    const QString given = way == "link"        ? QString("out/link.pdf")
                          : way == "hard link" ? QString("out/hard.pdf")
                          : way == "../"       ? "out/../" + target
                                               : target;
    const TRun run = folder.Run({"--export-pdf", given, "profiles"});
    QCOMPARE(run.ExitCode, 2);
    // One line and no more: the refusal comes with no further output, from Qt or otherwise.
    QVERIFY2(run.Error.startsWith("tessivar: ") && run.Error.count('\n') == 1,
             run.Error.constData());
    QCOMPARE(folder.Bytes(target), before);
    // The names too: neither a temporary file nor a lock or backup of the export's own may appear
    // beside the foreign profiles.
    QCOMPARE(folder.Names("other"), names);
    QCOMPARE(folder.Names("out"), (QStringList{"hard.pdf", "link.pdf"}));
}

void TExportPdfTest::aWriteThatFailsKeepsTheEarlierFile() {
    const TExportFolder folder(KuaTableProfiles());
    const QByteArray earlier = "%PDF-1.4 an earlier export";
    {
        QFile out(folder.Path("out.pdf"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(earlier);
    }
    const QStringList before = folder.Names(".");
    // The limit is set in the child and outlasts exec, so it binds the program and not the tests.
    // A write past 8192 bytes raises SIGXFSZ, which ends a process that does not ignore or handle
    // it; status 1 and the system's words for EFBIG show that the program lives on to report the
    // failure.
    const TRun run = folder.Run({"--export-pdf", "out.pdf", "profiles"}, {}, [] {
        const rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(QString::fromUtf8(run.Error),
             QString("tessivar: Cannot write the temporary file for %1/out.pdf: %2\n")
                 .arg(QDir(folder.Path(".")).canonicalPath(), SystemWords(EFBIG)));
    // The unfinished output is gone and the earlier file is untouched, as it would be replaced
    // only by a finished one.
    QCOMPARE(folder.Names("."), before);
    QCOMPARE(folder.Bytes("out.pdf"), earlier);
}

void TExportPdfTest::aKilledExportLeavesNoFile_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("no earlier file") << false;
    QTest::newRow("an earlier file") << true;
}

// Killed while it writes, which it does into an unnamed file in FILE's folder.
void TExportPdfTest::aKilledExportLeavesNoFile() {
    QFETCH(bool, existing);
    // Enough profiles that the export is still writing when the signal reaches it; with a few it
    // could be over before the test has looked.
    const TExportFolder folder(NumberedRecords(1000));
    const QByteArray earlier = "%PDF-1.4 an earlier export";
    if (existing) {
        QFile out(folder.Path("out.pdf"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(earlier);
    }
    const QStringList before = folder.Names(".");
    QProcess program;
    folder.Start(program, {"--export-pdf", "out.pdf", "profiles"});
    QVERIFY(program.waitForStarted());
    const QString fds = QString("/proc/%1/fd").arg(program.processId());
    // Resolved, because /proc shows the real paths of open files; a link on the way to the
    // temporary folder would otherwise keep the beginning from matching.
    const std::string workFolder = QDir(folder.Path(".")).canonicalPath().toStdString();
    // True once the program holds a file without a name in the work folder, which /proc shows as a
    // path ending in "(deleted)". A descriptor that closes between the listing and the reading
    // gives an empty target, which does not match.
    const auto writing = [&] {
        std::error_code error;
        for (const auto& fd : std::filesystem::directory_iterator(fds.toStdString(), error)) {
            const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
            if (target.rfind(workFolder, 0) == 0 && target.ends_with("(deleted)")) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(writing(), 30000);
    // Still running, so the signal comes in the middle of the export and not after its end.
    QVERIFY(program.state() == QProcess::Running);
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished());
    // SIGKILL cannot be caught, so the program has no chance to tidy up. What leaves nothing
    // behind is that an unnamed file vanishes with its last descriptor.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(folder.Names("."), before);
    // Bytes gives an empty array for a missing file, so the one comparison serves both rows.
    QCOMPARE(folder.Bytes("out.pdf"), existing ? earlier : QByteArray());
}

// For a pipe: the whole PDF on standard output, nothing in any folder.
void TExportPdfTest::aDashWritesThePdfToStandardOutput() {
    const TExportFolder folder(KuaTableProfiles());
    const QStringList before = folder.Names(".");
    QProcess program;
    folder.Start(program, {"--export-pdf", "-", "profiles"});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Standard error stays empty, and the PDF on standard output is whole from its header to
    // %%EOF, with no message mixed in.
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QByteArray pdf = program.readAllStandardOutput();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(folder.Names("."), before);
    // Reading the profiles leaves no lock and no backup in their folder.
    QCOMPARE(folder.Names("profiles"), QStringList{"TESSIVAR.DB"});
}

// Standard output opened on the profile file (1<>TESSIVAR.DB) is refused too.
void TExportPdfTest::aDashThatIsTheProfileFileIsRefused() {
    const TExportFolder folder(KuaTableProfiles());
    // Encoded before the start, so that the function run in the child has only system calls to
    // make.
    const QByteArray db = QFile::encodeName(folder.Db());
    const QByteArray before = folder.Bytes("profiles/TESSIVAR.DB");
    const TRun run = folder.Run({"--export-pdf", "-", "profiles"}, {}, [&db] {
        // Opened for reading and writing without cutting the file, as 1<> does in a shell, so its
        // content is intact when the program begins and any change is the program's doing. Exit
        // code 99 stands for a failed set-up and cannot be taken for one of the program's own 0, 1
        // and 2.
        const int fd = ::open(db.constData(), O_RDWR);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
            ::_exit(99);
        }
    });
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(QString::fromUtf8(run.Error), QString("tessivar: '-' is the profile file itself\n"));
    QCOMPARE(folder.Bytes("profiles/TESSIVAR.DB"), before);
}

// Said in one line where the settings are read; the export counts years as
// by default, and the file stays as it is.
void TExportPdfTest::aDamagedSettingsFileIsSaidAndTheExportGoesOn() {
    const TExportFolder folder(KuaTableProfiles());
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // first line has 11 bytes and the second 28, which makes 39, and the two stray bytes after
    // them bring it to 41.
    const QByteArray damaged("[Readings]\nCountFromStartOfSpring=true\n\0\xff", 41);
    QVERIFY(QDir().mkpath(folder.Path("home/tessivar")));
    QVERIFY(WriteFileBytes(damaged, folder.Path("home/tessivar/tessivar.conf")));
    const TRun run = folder.Export();
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(QString::fromUtf8(run.Error),
             "tessivar: The settings file " + folder.Path("home/tessivar/tessivar.conf") +
                 " is damaged, so the defaults are used; the next change of a setting keeps the "
                 "damaged file beside it as a backup.\n");
    QVERIFY(QFile::exists(folder.Path("out.pdf")));
    // With the way of counting years chosen on the command line nothing is said about the
    // settings, though the same damaged file is still there.
    const TRun chosen = folder.Run({"--export-pdf", "again.pdf", "--solar-year", "profiles"});
    QCOMPARE(chosen.ExitCode, 0);
    QCOMPARE(chosen.Error, QByteArray());
    // Two exports later the file is unchanged and has no backup beside it: the message promises
    // one for the next change of a setting, and an export changes none.
    QCOMPARE(folder.Bytes("home/tessivar/tessivar.conf"), damaged);
    QCOMPARE(folder.Names("home/tessivar"), QStringList{"tessivar.conf"});
}

// The temporary name is the folder's to bound, not FILE's: the longest name
// the folder takes is written as any other.
void TExportPdfTest::aNameOfAnyLengthTheFolderTakesIsWritten() {
    const TExportFolder folder(KuaTableProfiles());
    // The longest name in bytes that this file system takes. It is asked for rather than assumed,
    // and the check after it also rules out the -1 given when there is no answer.
    const long longest = ::pathconf(QFile::encodeName(folder.Path(".")).constData(), _PC_NAME_MAX);
    QVERIFY(longest > 20);
    // The longest name and the one just below it. A temporary name made by adding even one letter
    // to FILE's name would be too long at the limit itself.
    for (const long length : {longest - 1, longest}) {
        // Four letters go to ".pdf", so a limit of 255 gives 251 times 'r' and the ending.
        const QString name = QString(static_cast<qsizetype>(length) - 4, QLatin1Char('r')) + ".pdf";
        // Read anew in each round, as the second finds the first round's file already there.
        // Sorted because Names lists by name, and the new entry was added at the end.
        QStringList expected = folder.Names(".") << name;
        expected.sort();
        const TRun run = folder.Export(name);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(QString::fromUtf8(run.Error), QString());
        QVERIFY(folder.Bytes(name).startsWith("%PDF-"));
        QCOMPARE(folder.Names("."), expected);
    }
}

// Gives this process a GUI application object, under which the plans for the --plan and --home
// rows are painted; the exports themselves run in processes of their own.
QTEST_MAIN(TExportPdfTest)
#include "ExportPdfTest.moc"
