// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that keeps a profile file to one process, between real processes.
#include "profile/ProfileFileLock.h"

#include "FileTestSupport.h"
#include "profile/ProfileFile.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using TState = TProfileFileLock::TState;

// Another process that takes the lock on a file, answers later starts and
// lives until it is killed.
class THolderProcess {
public:
    explicit THolderProcess(const fs::path& file) {
        int ready[2];
        if (::pipe(ready) != 0) {
            std::abort();
        }
        Pid = ::fork();
        if (Pid == 0) {
            ::close(ready[0]);
            const TProfileFileLock lock(file);
            const char state = static_cast<char>('0' + static_cast<int>(lock.State()));
            if (::write(ready[1], &state, 1) != 1) {
                ::_exit(1);
            }
            for (;;) {
                pollfd later{lock.Descriptor(), POLLIN, 0};
                ::poll(&later, 1, -1);
                lock.AnswerLaterStart();
            }
        }
        ::close(ready[1]);
        char state = 0;
        HeldByIt =
            ::read(ready[0], &state, 1) == 1 && state == '0' + static_cast<int>(TState::Held);
        ::close(ready[0]);
    }
    THolderProcess(const THolderProcess&) = delete;
    THolderProcess& operator=(const THolderProcess&) = delete;
    ~THolderProcess() { Kill(); }

    bool Held() const { return HeldByIt; }
    void Signal(int signal) const { ::kill(Pid, signal); }
    void Kill() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
            Pid = -1;
        }
    }

private:
    pid_t Pid = -1;
    bool HeldByIt = false;
};

TEST(ProfileFileLock, IsRefusedWhileItsHolderLivesAndFreeAtOnceWhenKilled) {
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file);
    ASSERT_TRUE(holder.Held());
    EXPECT_EQ(TProfileFileLock(file).State(), TState::HeldElsewhere);
    EXPECT_EQ(TProfileFileLock(file).State(), TState::HeldElsewhere);

    holder.Kill();
    const TProfileFileLock after(file);
    EXPECT_EQ(after.State(), TState::Held) << after.Failure();
    EXPECT_EQ(TProfileFileLock(file).State(), TState::HeldElsewhere); // one holder here too
    EXPECT_TRUE(dir.Names().empty());
}

// Every way of reaching the one file, with and without the file there.
TEST(ProfileFileLock, TheSameFileReachedAnyWayIsOneLock) {
    TTempDir dir;
    const fs::path real = dir / "real";
    fs::create_directory(real);
    fs::create_directory_symlink(real, dir / "folder-link");
    fs::create_directory(dir / "other");
    fs::create_symlink("../real/TESSIVAR.DB", dir / "other" / ProfileFileName);
    fs::create_directory(dir / "renamed");
    fs::create_symlink(real / ProfileFileName, dir / "renamed" / "PROFILES.DB");
    const std::set<std::string> before = dir.Names();

    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "file there" : "no file yet");
        if (fileExists) {
            WriteBytes(real / ProfileFileName, TBytes(9, 0));
        }
        THolderProcess holder(real / ProfileFileName);
        ASSERT_TRUE(holder.Held());
        for (const fs::path& way :
             {real / ProfileFileName, dir / "folder-link" / ProfileFileName,
              dir / "other" / ProfileFileName, dir / "renamed" / "PROFILES.DB",
              real / "." / ProfileFileName}) {
            EXPECT_EQ(TProfileFileLock(way).State(), TState::HeldElsewhere) << way;
        }
    }
    EXPECT_EQ(dir.Names(), before);
}

TEST(ProfileFileLock, OtherFilesAreIndependent) {
    TTempDir dir;
    fs::create_directory(dir / "first");
    fs::create_directory(dir / "second");
    THolderProcess holder(dir / "first" / ProfileFileName);
    ASSERT_TRUE(holder.Held());
    // Another folder, and another name in the holder's own folder.
    fs::create_symlink(dir / "first" / "OTHER.DB", dir / "second" / ProfileFileName);
    for (const fs::path& other :
         {dir / "second" / ProfileFileName, dir / "first" / "OTHER.DB", dir / ProfileFileName}) {
        const TProfileFileLock lock(other);
        EXPECT_EQ(lock.State(), TState::Held) << other << ": " << lock.Failure();
    }
}

TEST(ProfileFileLock, AFolderThatIsNotThereGivesNoLockAndSaysWhy) {
    TTempDir dir;
    const TProfileFileLock lock(dir / "missing" / ProfileFileName);
    EXPECT_EQ(lock.State(), TState::Unavailable);
    EXPECT_NE(lock.Failure().find("No such file or directory"), std::string::npos)
        << lock.Failure();
}

// A later start asks the holder to come forward; a stopped holder stays
// silent for the whole wait, a killed one is gone.
TEST(ProfileFileLock, TheHolderAnswersUnlessStuckOrGone) {
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file);
    ASSERT_TRUE(holder.Held());
    EXPECT_EQ(AskHolderToComeForward(file, seconds(5)), THolderAnswer::CameForward);

    holder.Signal(SIGSTOP);
    const auto asked = steady_clock::now();
    EXPECT_EQ(AskHolderToComeForward(file, milliseconds(300)), THolderAnswer::Silent);
    EXPECT_GE(steady_clock::now() - asked, milliseconds(300));
    holder.Signal(SIGCONT);
    EXPECT_EQ(AskHolderToComeForward(file, seconds(5)), THolderAnswer::CameForward);

    holder.Kill();
    EXPECT_EQ(AskHolderToComeForward(file, seconds(5)), THolderAnswer::Gone);
}

// The name of the lock is open to every user of the machine: another user's
// start gets no answer, and the window is not brought forward for it.
TEST(ProfileFileLock, TheHolderAnswersOnlyItsOwnUser) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to ask as another user";
    }
    TTempDir dir;
    // So that the other user can find the folder the lock is named from.
    fs::permissions(dir.Get(), fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file);
    ASSERT_TRUE(holder.Held());

    const pid_t other = ::fork();
    if (other == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(AskHolderToComeForward(file, milliseconds(500))));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(THolderAnswer::Silent));
    EXPECT_EQ(AskHolderToComeForward(file, seconds(5)), THolderAnswer::CameForward);
}

// A later start's note (on Wayland, the token that lets the holder's window
// take the focus) reaches the holder whole; one that is not a single line
// within the limit reaches it as no note.
TEST(ProfileFileLock, ALaterStartsNoteReachesTheHolder) {
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    const TProfileFileLock lock(file);
    ASSERT_EQ(lock.State(), TState::Held);
    const std::string longest(LaterStartNoteLimit, 't');
    const std::pair<std::string, std::string> cases[] = {
        {"token-1", "token-1"}, {"", ""},           {longest, longest},
        {longest + "t", ""},    {"two\nlines", ""},
    };
    for (const auto& [note, received] : cases) {
        const pid_t later = ::fork();
        if (later == 0) {
            ::_exit(static_cast<int>(AskHolderToComeForward(file, seconds(5), note)));
        }
        pollfd waiting{lock.Descriptor(), POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
        EXPECT_EQ(lock.AnswerLaterStart(), received) << note;
        int status = 0;
        ASSERT_EQ(::waitpid(later, &status, 0), later);
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(THolderAnswer::CameForward));
    }
    EXPECT_EQ(lock.AnswerLaterStart(), std::nullopt);
}

} // namespace
} // namespace tessivar
