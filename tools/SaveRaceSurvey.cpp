// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How often a same-size rewrite of TESSIVAR.DB by another program, at a moment
// of its own, is lost to a save that runs meanwhile: found afterwards neither
// in the file nor in a backup. Each try rewrites the file once, in place, at a
// random moment around the one when the new file takes the old one's place
// (from half to one and a half times as long after the save's start), and is
// told apart by where the rewrite fell against that moment. Also counted: rewrites whose open(2)
// found no file at all. On a plain folder and on a bindfs mirror of one, side by side (the second
// needs root, bindfs and /dev/fuse):
//   tessivar_save_race_survey [TRIES]
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/BindfsMount.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/TempDir.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tessivar;

long long Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

enum TWhen { WrittenBefore, WrittenAcross, OpenedAfter, Whens };
constexpr const char* WhenNames[Whens] = {
    "written before the new file took its place",
    "opened before, written after",
    "opened after",
};

struct TTally {
    int Tries[Whens] = {};
    int Lost[Whens] = {};
    int NoFile = 0;  // the rewrite's open found no file
    int Skipped = 0; // a save or a rewrite that failed otherwise
};

const TBytes Original = WellFormedFile({MakeRecord("Bob", 1, "2", "2", "1970")}, 10);
const TBytes Rewrite = WellFormedFile({MakeRecord("Cyd", 1, "3", "3", "1980")}, 10);

// The system's calls, noting when the new file took the old one's place.
class TPlacingSeen final : public TSystemCalls {
public:
    int Rename(const char* from, const char* to) override {
        return Seen(TSystemCalls::Rename(from, to));
    }
    int RenameWith(const char* from, const char* to, unsigned int flags) override {
        return (flags & RENAME_EXCHANGE) != 0 ? Seen(TSystemCalls::RenameWith(from, to, flags))
                                              : TSystemCalls::RenameWith(from, to, flags);
    }
    long long Placed = 0;

private:
    int Seen(int result) {
        if (result == 0) {
            Placed = Now();
        }
        return result;
    }
};

// The file as the program found it, written long ago.
void StartOver(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove(entry.path());
    }
    WriteBytes(dir / ProfileFileName, Original);
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, (dir / ProfileFileName).c_str(), longAgo, 0);
}

bool RewriteFoundIn(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (ReadBytes(entry.path()) == Rewrite) {
            return true;
        }
    }
    return false;
}

// A window that loaded the file, and what it saves over it: a list of the
// same size, so that a rewrite after the save is found whole in the file.
struct TWindow {
    explicit TWindow(const fs::path& dir) : File(dir / ProfileFileName) {
        LoadProfileFile(File, &Loaded);
        Profiles.AddProfile(MakeProfile(MakeRecord("Ann", 0, "1", "1", "1960")));
    }
    bool Save(TSystemCalls& calls) const {
        return SaveProfileFile(Profiles, File, {}, Loaded.Stamp, calls).Saved;
    }
    fs::path File;
    TLoadReport Loaded;
    TProfileCollection Profiles;
};

// What the other program tells of its rewrite.
struct TRewriteSeen {
    long long Opened = 0;
    long long Written = 0; // 0 when it failed
    int Error = 0;
};

// The other program: waits for the word, then `delay` µs, then rewrites the
// file in place, and says how that went.
[[noreturn]] void Rewriter(const fs::path& file, int go, int told, long long delay) {
    char word = 0;
    if (::read(go, &word, 1) != 1) {
        ::_exit(1);
    }
    const long long until = Now() + delay;
    while (Now() < until) {
    }
    TRewriteSeen seen{Now(), 0, 0};
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    seen.Error = fd < 0 ? errno : 0;
    if (fd >= 0 &&
        ::pwrite(fd, Rewrite.data(), Rewrite.size(), 0) == static_cast<ssize_t>(Rewrite.size())) {
        seen.Written = Now();
    }
    if (fd >= 0) {
        ::close(fd);
    }
    ::_exit(::write(told, &seen, sizeof seen) == sizeof seen ? 0 : 1);
}

TTally Survey(const fs::path& dir, int tries, std::mt19937& random) {
    // When the new file takes the old one's place, from the save's start.
    std::vector<long long> placed;
    for (int i = 0; i < 21; ++i) {
        StartOver(dir);
        const TWindow window(dir);
        TPlacingSeen calls;
        const long long start = Now();
        window.Save(calls);
        placed.push_back(calls.Placed - start);
    }
    std::nth_element(placed.begin(), placed.begin() + 10, placed.end());
    const long long moment = std::max(placed[10], 4LL);
    std::uniform_int_distribution<long long> delays(moment / 2, moment * 3 / 2);
    TTally tally;
    for (int i = 0; i < tries; ++i) {
        StartOver(dir);
        const TWindow window(dir);
        int go[2];
        int told[2];
        if (::pipe(go) != 0 || ::pipe(told) != 0) {
            std::abort();
        }
        const long long delay = delays(random); // drawn here: a child's draws are lost
        const pid_t rewriter = ::fork();
        if (rewriter == 0) {
            Rewriter(dir / ProfileFileName, go[0], told[1], delay);
        }
        TPlacingSeen calls;
        const bool saved = ::write(go[1], "g", 1) == 1 && window.Save(calls);
        TRewriteSeen seen;
        const bool heard = ::read(told[0], &seen, sizeof seen) == sizeof seen;
        ::waitpid(rewriter, nullptr, 0);
        for (const int fd : {go[0], go[1], told[0], told[1]}) {
            ::close(fd);
        }
        if (heard && seen.Error == ENOENT) {
            ++tally.NoFile;
            continue;
        }
        if (!saved || !heard || seen.Written == 0 || calls.Placed == 0) {
            ++tally.Skipped;
            continue;
        }
        const TWhen when = seen.Written < calls.Placed  ? WrittenBefore
                           : seen.Opened < calls.Placed ? WrittenAcross
                                                        : OpenedAfter;
        ++tally.Tries[when];
        tally.Lost[when] += RewriteFoundIn(dir) ? 0 : 1;
    }
    return tally;
}

void Print(const char* where, const TTally& tally) {
    int tries = 0;
    int lost = 0;
    for (int when = 0; when < Whens; ++when) {
        tries += tally.Tries[when];
        lost += tally.Lost[when];
    }
    std::printf("%s: %d rewrites during a save, %d lost", where, tries, lost);
    for (int when = 0; when < Whens; ++when) {
        std::printf("; %s: %d of %d", WhenNames[when], tally.Lost[when], tally.Tries[when]);
    }
    std::printf("; %d rewrites found no file; %d tries failed otherwise\n", tally.NoFile,
                tally.Skipped);
}

} // namespace

int main(int argc, char** argv) {
    const int tries = argc > 1 ? std::atoi(argv[1]) : 400;
    if (tries <= 0) {
        std::fprintf(stderr, "usage: %s [TRIES]\n", argv[0]);
        return 2;
    }
    std::mt19937 random(20270104);
    const TTempDir top;
    fs::create_directory(top / "real");
    Print("plain folder", Survey(top / "real", tries, random));
    if (const std::optional<std::string> whyNot = TFuseMount::WhyNot();
        whyNot || ::geteuid() != 0) {
        std::printf("bindfs mirror: not measured, %s\n",
                    whyNot ? whyNot->c_str() : "needs root to mount bindfs");
        return 0;
    }
    fs::create_directory(top / "mirror");
    const TBindMount mount(top / "real", top / "mirror");
    if (!mount.Mounted) {
        std::printf("bindfs mirror: not measured, bindfs did not mount\n");
        return 1;
    }
    Print("bindfs mirror", Survey(top / "mirror", tries, random));
    return 0;
}
