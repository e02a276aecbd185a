// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program that puts its version of the file in place while a save
// runs, at the worst moment: as the save's look at the file ends (the file's
// close), or as the save's new file appears. Whatever it did, its version is
// either still the file or kept as a backup that the save reports: also on a
// filesystem that cannot exchange two names, such as a FUSE mount.
#include "core/profile/ProfileFile.h"
#include "tests/support/core/BindfsMount.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/core/RecordBuilder.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

enum class TMoment { FileClosed, NewFileAppeared };
enum class TDeed { RenameOver, RewriteInPlace };

// Puts `other` in the place of `file` when the moment comes: renamed over it,
// or written into it, same size. Writes one byte to `ready` once it watches
// and one to `done` once it has acted.
[[noreturn]] void RaceAgainstTheSave(const fs::path& file, const TBytes& other, TMoment moment,
                                     TDeed deed, int ready, int done) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 ||
        ::inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE | IN_CLOSE_WRITE) < 0 ||
        ::write(ready, "r", 1) != 1) {
        ::_exit(2);
    }
    const std::string fileName = file.filename().string();
    const std::string savingPrefix = fileName + ".saving-";
    alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0) {
            ::_exit(3);
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string_view name = event->len > 0 ? event->name : "";
            const bool now = moment == TMoment::FileClosed
                                 ? (event->mask & IN_CLOSE_WRITE) != 0 && name == fileName
                                 : (event->mask & IN_CREATE) != 0 && name.starts_with(savingPrefix);
            if (!now) {
                continue;
            }
            if (deed == TDeed::RenameOver) {
                const fs::path staged = file.parent_path() / "staged";
                WriteBytes(staged, other);
                ::rename(staged.c_str(), file.c_str());
            } else {
                const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
                const bool written = fd >= 0 && ::pwrite(fd, other.data(), other.size(), 0) ==
                                                    static_cast<ssize_t>(other.size());
                ::close(fd);
                if (!written) {
                    ::_exit(4);
                }
            }
            ::_exit(::write(done, "d", 1) == 1 ? 0 : 5);
        }
    }
}

bool WaitForByte(int fd) {
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&ready, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1;
}

// Holds the save back as it is about to put its file in place until the
// other program has acted, so that the worst moment is the moment every time.
class THeldBackWriter final : public TSystemCalls {
public:
    explicit THeldBackWriter(int done) : Done(done) {}
    int RenameWith(const char* from, const char* to, unsigned int flags) override {
        HoldBack();
        return TSystemCalls::RenameWith(from, to, flags);
    }
    int Rename(const char* from, const char* to) override {
        HoldBack();
        return TSystemCalls::Rename(from, to);
    }
    bool Acted = false;

private:
    void HoldBack() {
        if (!Waited) {
            Waited = true;
            Acted = WaitForByte(Done);
        }
    }
    int Done;
    bool Waited = false;
};

TEST(SaveRace, AVersionPutInPlaceDuringTheSaveIsNeverLostWithoutABackupAndAWord) {
    const struct Case {
        const char* Name;
        TMoment Moment;
        TDeed Deed;
    } cases[] = {
        {"renamed over as the look ends", TMoment::FileClosed, TDeed::RenameOver},
        {"renamed over as the new file appears", TMoment::NewFileAppeared, TDeed::RenameOver},
        {"rewritten in place as the look ends", TMoment::FileClosed, TDeed::RewriteInPlace},
        {"rewritten in place as the new file appears", TMoment::NewFileAppeared,
         TDeed::RewriteInPlace},
    };
    const TBytes ours = WellFormedFile({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
    // The same size as the file it races, as an edit of one profile makes it.
    const TBytes original = WellFormedFile({MakeRecord("Bob", 1, "2", "2", "1970")}, 10);
    const TBytes other = WellFormedFile({MakeRecord("Cyd", 1, "3", "3", "1980")}, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const fs::path file = dir / ProfileFileName;
        WriteBytes(file, original);
        // Written long ago, so that a rewrite now cannot fall in the same tick.
        const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), longAgo, 0), 0);
        TLoadReport loaded;
        const auto profiles = LoadProfileFile(file, &loaded);
        ASSERT_EQ(loaded.Outcome, TLoadReport::TOutcome::Loaded);
        TProfileCollection changed;
        changed.AddProfile(MakeProfile(MakeRecord("Ann", 0, "1", "1", "1960")));

        int ready[2];
        int done[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
        const pid_t racer = ::fork();
        ASSERT_GE(racer, 0);
        if (racer == 0) {
            RaceAgainstTheSave(file, other, c.Moment, c.Deed, ready[1], done[1]);
        }
        ASSERT_TRUE(WaitForByte(ready[0]));
        THeldBackWriter writer(done[0]);
        const TSaveResult saved = SaveProfileFile(changed, file, {}, loaded.Stamp, writer);
        int status = 0;
        ASSERT_EQ(::waitpid(racer, &status, 0), racer);
        for (const int fd : {ready[0], ready[1], done[0], done[1]}) {
            ::close(fd);
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ASSERT_TRUE(writer.Acted);

        ASSERT_TRUE(saved) << saved.Error;
        EXPECT_EQ(ReadBytes(file), ours);
        EXPECT_TRUE(saved.KeptChangedFile);
        ASSERT_EQ(saved.Backup, dir / "TESSIVAR.DB.bak");
        EXPECT_EQ(ReadBytes(saved.Backup), other);
        EXPECT_EQ(dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
    }
}

std::set<std::string> NamesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The other program's deed, done once, as the save is about to put its file in
// place where it cannot exchange: just before the rename(2) over the file, or
// the link(2) to its name where there was none.
class TDeedWhilePlacing final : public TSystemCalls {
public:
    TDeedWhilePlacing(fs::path file, std::function<void()> deed, bool refuseExchange)
        : File(std::move(file)), Deed(std::move(deed)), RefuseExchange(refuseExchange) {}
    int RenameWith(const char* from, const char* to, unsigned int flags) override {
        if (RefuseExchange) {
            errno = EINVAL;
            return -1;
        }
        const int renamed = TSystemCalls::RenameWith(from, to, flags);
        ExchangeRefused = ExchangeRefused || (renamed != 0 && errno == EINVAL);
        return renamed;
    }
    int Rename(const char* from, const char* to) override {
        ActOnce(to);
        return TSystemCalls::Rename(from, to);
    }
    int Link(const char* existing, const char* name) override {
        ActOnce(name);
        return TSystemCalls::Link(existing, name);
    }
    bool ExchangeRefused = false;
    bool Acted = false;

private:
    void ActOnce(const char* name) {
        if (!Acted && File == name) {
            Acted = true;
            Deed();
        }
    }
    fs::path File;
    std::function<void()> Deed;
    bool RefuseExchange;
};

TEST(SaveRace, WithoutExchangeAVersionWrittenAsTheNewFileTakesItsPlaceIsKept) {
    enum class TFilesystem { ExchangeRefusedHere, BindfsMount };
    const struct Case {
        const char* Name;
        TFilesystem Filesystem;
        bool FileThereBefore; // else the other program's is the first
    } cases[] = {
        {"exchange refused, rewritten in place", TFilesystem::ExchangeRefusedHere, true},
        {"exchange refused, put where there was none", TFilesystem::ExchangeRefusedHere, false},
        {"bindfs, rewritten in place", TFilesystem::BindfsMount, true},
        {"bindfs, put where there was none", TFilesystem::BindfsMount, false},
    };
    const TBytes ours = WellFormedFile({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
    const TBytes original = WellFormedFile({MakeRecord("Bob", 1, "2", "2", "1970")}, 10);
    const TBytes other = WellFormedFile({MakeRecord("Cyd", 1, "3", "3", "1980")}, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool onFuse = c.Filesystem == TFilesystem::BindfsMount;
        if (const std::optional<std::string> whyNot = TBindMount::WhyNot(); onFuse && whyNot) {
            std::cout << c.Name << ": skipped, " << *whyNot << "\n";
            continue;
        }
        TTempDir top;
        fs::create_directory(top / "source");
        fs::create_directory(top / "mount");
        std::optional<TBindMount> mount;
        if (onFuse) {
            mount.emplace(top / "source", top / "mount");
            ASSERT_TRUE(mount->Mounted) << "bindfs did not mount";
        }
        const fs::path dir = top / (onFuse ? "mount" : "source");
        const fs::path file = dir / ProfileFileName;
        if (c.FileThereBefore) {
            WriteBytes(file, original);
            const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), longAgo, 0), 0);
        }
        TLoadReport loaded;
        const auto profiles = LoadProfileFile(file, &loaded);
        ASSERT_EQ(loaded.Outcome, c.FileThereBefore ? TLoadReport::TOutcome::Loaded
                                                    : TLoadReport::TOutcome::Missing);
        TProfileCollection changed;
        changed.AddProfile(MakeProfile(MakeRecord("Ann", 0, "1", "1", "1960")));
        TDeedWhilePlacing writer(
            file,
            [&] {
                if (c.FileThereBefore) {
                    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
                    ASSERT_GE(fd, 0);
                    EXPECT_EQ(::pwrite(fd, other.data(), other.size(), 0),
                              static_cast<ssize_t>(other.size()));
                    ::close(fd);
                } else {
                    const fs::path staged = dir / "staged";
                    WriteBytes(staged, other);
                    ASSERT_EQ(::rename(staged.c_str(), file.c_str()), 0);
                }
            },
            !onFuse);
        const TSaveResult saved = SaveProfileFile(changed, file, {}, loaded.Stamp, writer);
        ASSERT_TRUE(writer.Acted);
        EXPECT_EQ(writer.ExchangeRefused, onFuse);

        ASSERT_TRUE(saved) << saved.Error;
        EXPECT_EQ(ReadBytes(file), ours);
        EXPECT_TRUE(saved.KeptChangedFile);
        ASSERT_EQ(saved.Backup, dir / "TESSIVAR.DB.bak");
        EXPECT_EQ(ReadBytes(saved.Backup), other);
        EXPECT_EQ(NamesIn(dir), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
    }
}

} // namespace
} // namespace tessivar
