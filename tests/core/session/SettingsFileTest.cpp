// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file on disk: read within bounds, changed through the atomic
// replace, never through a link, and left whole by a failure or a signal.
#include "core/session/SettingsFile.h"

#include "core/files/CreatedFile.h"
#include "core/files/ProtectedFiles.h"
#include "tests/support/core/FileTestSupport.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TNames = std::set<std::string>;
using TOutcome = TSettingsRead::TOutcome;

const std::string Key = "Readings/PdfFolder";
const std::string Kept = "; mine\n[Other]\nUnknown=1\n\n[Readings]\nPdfFolder=/old\n";

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void MakeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::optional<std::string> ValueOn(const fs::path& file, const std::string& key = Key) {
    const TSettingsRead read = ReadSettingsFile(file);
    EXPECT_EQ(read.Outcome, TOutcome::Read);
    return read.Text.Value(key);
}

TEST(SettingsFile, AChangeKeepsEveryOtherLineAndReadsBack) {
    TTempDir dir;
    const fs::path file = dir / "tessivar.conf";
    MakeFile(file, Kept);
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(ChangeSettingsFile(file, Key, "/new").Status);
    EXPECT_EQ(Contents(file), "; mine\n[Other]\nUnknown=1\n\n[Readings]\nPdfFolder=/new\n");
    ASSERT_TRUE(ChangeSettingsFile(file, "Readings/CountFromStartOfSpring", "true").Status);
    EXPECT_EQ(ValueOn(file, "Readings/CountFromStartOfSpring"), "true");
    EXPECT_EQ(ValueOn(file), "/new");
    EXPECT_EQ(ValueOn(file, "Other/Unknown"), "1");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), TNames{"tessivar.conf"});
}

TEST(SettingsFile, TheMissingFoldersAreMadePrivate) {
    TTempDir dir;
    const fs::path file = dir / "config" / "tessivar" / "tessivar.conf";
    EXPECT_EQ(ReadSettingsFile(file).Outcome, TOutcome::Missing);
    ASSERT_TRUE(ChangeSettingsFile(file, Key, "/x").Status);
    EXPECT_EQ(Contents(file), "[Readings]\nPdfFolder=/x\n");
    for (const fs::path& folder : {dir / "config", dir / "config" / "tessivar"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }
}

// What stands where the file or its folder should be; as root too.
TEST(SettingsFile, WhatIsNoFileIsNeitherReadNorReplaced) {
    TTempDir dir;
    fs::create_directories(dir / "folder" / "tessivar.conf");
    MakeFile(dir / "file", "a file");
    const struct {
        fs::path File;
        TOutcome Read;
    } cases[] = {
        {dir / "folder" / "tessivar.conf", TOutcome::Unreadable},
        {dir / "file" / "tessivar.conf", TOutcome::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(ReadSettingsFile(c.File).Outcome, c.Read);
        EXPECT_FALSE(ChangeSettingsFile(c.File, Key, "/x").Status);
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder" / "tessivar.conf"));
    EXPECT_EQ(Contents(dir / "file"), "a file");
    EXPECT_EQ(dir.Names(), (TNames{"file", "folder"}));
}

// A link in the file's place may lead to any file: the profile file, another
// program's, one of another folder. Neither it nor the link is changed.
TEST(SettingsFile, ALinkInItsPlaceIsRefusedAndWhatItNamesKept) {
    TTempDir dir;
    const fs::path file = dir / "tessivar.conf";
    const std::string profiles = "\x02\x00 TESSIVAR.DB bytes";
    for (const char* name : {"TESSIVAR.DB", "missing"}) {
        SCOPED_TRACE(name);
        MakeFile(dir / "TESSIVAR.DB", profiles);
        fs::create_symlink(name, file);
        const TSettingsRead read = ReadSettingsFile(file);
        EXPECT_EQ(read.Outcome, TOutcome::Unreadable);
        EXPECT_EQ(read.Error.Code, ProblemError(TFileProblem::NotFollowedLink));
        const TSettingsChange change = ChangeSettingsFile(file, Key, "/x");
        EXPECT_EQ(change.Status.Failure.Code, ProblemError(TFileProblem::NotFollowedLink));
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(fs::read_symlink(file), name);
        EXPECT_EQ(Contents(dir / "TESSIVAR.DB"), profiles);
        EXPECT_EQ(dir.Names(), (TNames{"TESSIVAR.DB", "tessivar.conf"}));
        fs::remove(file);
    }
}

// A dotfile manager may link the settings' folder instead: folders on the way
// are followed, and the file is changed where the link leads, the link kept.
TEST(SettingsFile, AFolderOnTheWayMayBeALink) {
    TTempDir dir;
    fs::create_directories(dir / "dotfiles" / "tessivar");
    MakeFile(dir / "dotfiles" / "tessivar" / "tessivar.conf", Kept);
    fs::create_directories(dir / "config");
    fs::create_directory_symlink(dir / "dotfiles" / "tessivar", dir / "config" / "tessivar");
    const fs::path file = dir / "config" / "tessivar" / "tessivar.conf";
    EXPECT_EQ(ValueOn(file), "/old");
    ASSERT_TRUE(ChangeSettingsFile(file, Key, "/new").Status);
    EXPECT_EQ(ValueOn(file), "/new");
    EXPECT_TRUE(fs::is_symlink(dir / "config" / "tessivar"));
    EXPECT_EQ(Contents(dir / "dotfiles" / "tessivar" / "tessivar.conf"),
              "; mine\n[Other]\nUnknown=1\n\n[Readings]\nPdfFolder=/new\n");
}

// A second name of a file: the profile file this process holds is refused;
// another file keeps its bytes, only the settings' name gets the new file.
TEST(SettingsFile, AHardLinkInItsPlaceNeverChangesTheOtherFile) {
    TTempDir dir;
    const fs::path file = dir / "tessivar.conf";
    const std::string profiles = "[Readings]\nPdfFolder=/old\n";
    MakeFile(dir / "TESSIVAR.DB", profiles);
    ASSERT_EQ(::link((dir / "TESSIVAR.DB").c_str(), file.c_str()), 0);
    {
        const TProtectedFile held(dir / "TESSIVAR.DB");
        EXPECT_EQ(ChangeSettingsFile(file, Key, "/x").Status.Failure.Code,
                  ProblemError(TFileProblem::ProtectedFile));
    }
    ASSERT_TRUE(ChangeSettingsFile(file, Key, "/x").Status);
    EXPECT_EQ(Contents(dir / "TESSIVAR.DB"), profiles);
    EXPECT_EQ(fs::hard_link_count(dir / "TESSIVAR.DB"), 1u);
    EXPECT_EQ(ValueOn(file), "/x");
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(36);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// Damaged content reads as no settings; the change that replaces it keeps
// it as a backup beside it.
TEST(SettingsFile, ADamagedFileIsKeptBesideTheNewOne) {
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"binary", RandomBytes(4096)},
        {"a section never closed", "[Readings\nPdfFolder=/old\n"},
        {"longer than any settings file", std::string(SettingsFileLimit + 1, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const fs::path file = dir / "tessivar.conf";
        MakeFile(file, c.Bytes);
        EXPECT_EQ(ReadSettingsFile(file).Outcome, TOutcome::Damaged);
        const TSettingsChange change = ChangeSettingsFile(file, Key, "/x");
        ASSERT_TRUE(change.Status);
        EXPECT_EQ(change.Backup, dir / "tessivar.conf.bak");
        EXPECT_EQ(Contents(dir / "tessivar.conf.bak"), c.Bytes);
        EXPECT_EQ(Contents(file), "[Readings]\nPdfFolder=/x\n");
    }
}

// Another program's change between the read and the replace is kept too.
class TChangedMeanwhile final : public TSystemCalls {
public:
    explicit TChangedMeanwhile(fs::path file) : File(std::move(file)) {}
    ssize_t Write(int fd, const iovec* pieces, int count) override {
        MakeFile(File, "[Readings]\nPdfFolder=/theirs\nTheirs=1\n");
        return TSystemCalls::Write(fd, pieces, count);
    }

private:
    fs::path File;
};

TEST(SettingsFile, AFileChangedDuringTheChangeIsKept) {
    TTempDir dir;
    const fs::path file = dir / "tessivar.conf";
    MakeFile(file, Kept);
    TChangedMeanwhile calls(file);
    const TSettingsChange change = ChangeSettingsFile(file, Key, "/mine", calls);
    ASSERT_TRUE(change.Status);
    EXPECT_EQ(Contents(change.Backup), "[Readings]\nPdfFolder=/theirs\nTheirs=1\n");
    EXPECT_EQ(ValueOn(file), "/mine");
}

TEST(SettingsFile, AFailedWriteLeavesTheFileAsItWas) {
    for (const TCall failing : {TCall::Write, TCall::Sync, TCall::Exchange}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TTempDir dir;
        const fs::path file = dir / "tessivar.conf";
        MakeFile(file, Kept);
        TFailingCalls calls(failing, EIO);
        calls.NoExchange = failing != TCall::Exchange;
        const TSettingsChange change = ChangeSettingsFile(file, Key, "/x", calls);
        EXPECT_FALSE(change.Status);
        EXPECT_EQ(change.Status.Failure.Code, SystemError(EIO));
        EXPECT_EQ(Contents(file), Kept);
        EXPECT_EQ(dir.Names(), TNames{"tessivar.conf"});
    }
}

// Ends the process by `signal` halfway through the new file's bytes; on
// request the new file has a name from the start, as where the file system
// has no unnamed files.
class TEndedMidWrite final : public TSystemCalls {
public:
    TEndedMidWrite(int signal, bool named) : Signal(signal), Named(named) {}
    int OpenUnnamed(int directory, mode_t mode) override {
        if (Named) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return TSystemCalls::OpenUnnamed(directory, mode);
    }
    ssize_t Write(int fd, const iovec* pieces, int count) override {
        const iovec half{pieces[0].iov_base, pieces[0].iov_len / 2};
        TSystemCalls::Write(fd, &half, 1);
        ::raise(Signal);
        return TSystemCalls::Write(fd, pieces, count);
    }

private:
    int Signal;
    bool Named;
};

// A real process, ended as a logout or a kill ends the program: by default,
// and with the program's own handler where the temporary file has a name.
TEST(SettingsFile, ASignalDuringTheWriteLeavesTheOldFile) {
    const struct {
        const char* Name;
        int Signal;
        bool Handled;
    } cases[] = {
        {"killed", SIGKILL, false},
        {"terminated", SIGTERM, false},
        {"terminated, its handler removing the named file", SIGTERM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const fs::path file = dir / "tessivar.conf";
        MakeFile(file, Kept);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.Handled) {
                std::signal(SIGTERM, [](int) {
                    RemoveCreatedFilesNow();
                    ::_exit(3);
                });
            }
            TEndedMidWrite calls(c.Signal, c.Handled);
            (void)ChangeSettingsFile(file, Key, "/x", calls);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(c.Handled ? WIFEXITED(status) && WEXITSTATUS(status) == 3
                              : WIFSIGNALED(status) && WTERMSIG(status) == c.Signal);
        EXPECT_EQ(Contents(file), Kept);
        EXPECT_EQ(dir.Names(), TNames{"tessivar.conf"});
    }
}

} // namespace
} // namespace tessivar
