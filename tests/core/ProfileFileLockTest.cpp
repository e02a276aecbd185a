// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that keeps a profile file to one process, between real processes.
#include "core/files/ProfileFileLock.h"

#include "FileTestSupport.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/ListedSockets.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using TState = TProfileFileLock::TState;

// As the holder's event loop does it, but waiting here.
void AnswerWhenAsked(int laterStart) {
    std::string received;
    for (;;) {
        pollfd request{laterStart, POLLIN, 0};
        if (::poll(&request, 1, 1000) <= 0) {
            return;
        }
        switch (ReadComeForwardRequest(laterStart, received)) {
        case TRequestReading::Incomplete:
            continue;
        case TRequestReading::Complete:
            AnswerComeForward(laterStart);
            return;
        case TRequestReading::Refused:
            return;
        }
    }
}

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
                for (const TFileDescriptor& laterStart : lock.TakeLaterStarts(8)) {
                    AnswerWhenAsked(laterStart.Get());
                }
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
    EXPECT_EQ(after.State(), TState::Held) << after.Failure().Code.message();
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

// The lock is the folder's: another name in the holder's own folder, also
// through a link from elsewhere, is held with it; other folders are not.
TEST(ProfileFileLock, OtherFoldersAreIndependent) {
    TTempDir dir;
    fs::create_directory(dir / "first");
    fs::create_directory(dir / "second");
    fs::create_directory(dir / "third");
    THolderProcess holder(dir / "first" / ProfileFileName);
    ASSERT_TRUE(holder.Held());
    fs::create_symlink(dir / "first" / "OTHER.DB", dir / "second" / ProfileFileName);
    fs::create_symlink(dir / "third" / "OTHER.DB", dir / "third" / ProfileFileName);
    for (const fs::path& held : {dir / "first" / "OTHER.DB", dir / "second" / ProfileFileName}) {
        EXPECT_EQ(TProfileFileLock(held).State(), TState::HeldElsewhere) << held;
    }
    for (const fs::path& other : {dir / "third" / ProfileFileName, dir / ProfileFileName}) {
        const TProfileFileLock lock(other);
        EXPECT_EQ(lock.State(), TState::Held) << other << ": " << lock.Failure().Code.message();
    }
}

TEST(ProfileFileLock, AFolderThatIsNotThereGivesNoLockAndSaysWhy) {
    TTempDir dir;
    const TProfileFileLock lock(dir / "missing" / ProfileFileName);
    EXPECT_EQ(lock.State(), TState::Unavailable);
    EXPECT_EQ(lock.Failure().Operation, TFileOperation::Lock);
    EXPECT_EQ(lock.Failure().Code, std::errc::no_such_file_or_directory);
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
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(THolderAnswer::Foreign));
    EXPECT_EQ(AskHolderToComeForward(file, seconds(5)), THolderAnswer::CameForward);
}

// A later start's activation token (on Wayland, what lets the holder's window
// take the focus) reaches the holder whole; one that is not a single line
// within the limit is not sent.
TEST(ProfileFileLock, ALaterStartsActivationTokenReachesTheHolder) {
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    const TProfileFileLock lock(file);
    ASSERT_EQ(lock.State(), TState::Held);
    const std::string longest(ActivationTokenLimit, 't');
    const std::pair<std::string, std::string> cases[] = {
        {"token-1", "token-1"}, {"", ""},           {longest, longest},
        {longest + "t", ""},    {"two\nlines", ""},
    };
    for (const auto& [token, received] : cases) {
        const pid_t later = ::fork();
        if (later == 0) {
            ::_exit(static_cast<int>(AskHolderToComeForward(file, seconds(5), token)));
        }
        pollfd waiting{lock.Descriptor(), POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 5000), 1);
        std::vector<TFileDescriptor> laterStarts = lock.TakeLaterStarts(1);
        ASSERT_EQ(laterStarts.size(), 1U);
        std::string request;
        TRequestReading reading = TRequestReading::Incomplete;
        while (reading == TRequestReading::Incomplete) {
            pollfd readable{laterStarts.front().Get(), POLLIN, 0};
            ASSERT_EQ(::poll(&readable, 1, 5000), 1);
            reading = ReadComeForwardRequest(laterStarts.front().Get(), request);
        }
        ASSERT_EQ(reading, TRequestReading::Complete);
        EXPECT_EQ(ActivationTokenOf(request), received) << token;
        AnswerComeForward(laterStarts.front().Get());
        int status = 0;
        ASSERT_EQ(::waitpid(later, &status, 0), later);
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(THolderAnswer::CameForward));
    }
}

// Runs `check` in a child process as `user`; its exit status, or -1 when the
// child could not become that user or did not end by itself.
int ExitStatusAs(const passwd* user, const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (user != nullptr && (::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 ||
                                ::setuid(user->pw_uid) != 0)) {
            ::_exit(100);
        }
        ::_exit(check());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// A process that takes a socket name first and lives until it is killed:
// answering every connection as a holder would, or taking none.
class TSquatter {
public:
    TSquatter(const std::string& listedName, bool answers) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, listedName.data(), listedName.size());
        address.sun_path[0] = '\0';
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + listedName.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        Bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                ::listen(socket, 16) == 0;
        Pid = ::fork();
        if (Pid == 0) {
            for (;;) {
                const int connection = answers ? ::accept(socket, nullptr, nullptr) : -1;
                if (connection < 0) {
                    ::pause();
                    continue;
                }
                ::send(connection, "!", 1, MSG_NOSIGNAL);
                ::close(connection);
            }
        }
        ::close(socket);
    }
    TSquatter(const TSquatter&) = delete;
    TSquatter& operator=(const TSquatter&) = delete;
    ~TSquatter() {
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
    }

    bool Bound = false;

private:
    pid_t Pid = -1;
};

// Another user who takes the socket's name before the owner starts, whether
// it then answers or not: the owner still gets the file to itself, or where
// its folder cannot be locked, works without a lock; never is it told that
// the file is open elsewhere, nor answered by the squatter.
TEST(ProfileFileLock, NoOtherUserCanTakeTheLockOrAnswerForItsHolder) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to take the name as another user";
    }
    struct TCase {
        const char* Name;
        fs::perms FolderMode; // of the owner's folder
        bool SquatterAnswers;
    };
    const TCase cases[] = {
        {"a private folder, the squatter answers", fs::perms::owner_all, true},
        {"a private folder, the squatter is silent", fs::perms::owner_all, false},
        {"a folder the owner cannot read, the squatter answers",
         fs::perms::owner_write | fs::perms::owner_exec, true},
        {"a folder the owner cannot read, the squatter is silent",
         fs::perms::owner_write | fs::perms::owner_exec, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TTempDir dir;
        fs::permissions(dir.Get(), fs::perms::owner_all | fs::perms::others_exec);
        const fs::path folder = dir / "owner";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        fs::permissions(folder, test.FolderMode);
        const fs::path file = folder / ProfileFileName;
        std::string name;
        {
            const TProfileFileLock seen(file);
            name = ListedSocketName(seen.Descriptor());
        }
        ASSERT_TRUE(name.starts_with("@")) << name;
        const TSquatter squatter(name, test.SquatterAnswers);
        ASSERT_TRUE(squatter.Bound);

        const bool lockable = (test.FolderMode & fs::perms::owner_read) != fs::perms::none;
        const int status = ExitStatusAs(nobody, [&file, lockable] {
            const TProfileFileLock lock(file);
            if (lockable) {
                if (lock.State() != TState::Held) {
                    return 1;
                }
                if (TProfileFileLock(file).State() != TState::HeldElsewhere) {
                    return 2;
                }
            } else if (lock.State() != TState::Unavailable ||
                       lock.Failure().Code != std::errc::address_in_use) {
                return 3;
            }
            return AskHolderToComeForward(file, milliseconds(300)) == THolderAnswer::Foreign ? 0
                                                                                             : 4;
        });
        EXPECT_EQ(status, 0);
    }
}

// Another user who may read the owner's folder, and so lock it, does not keep
// the owner from working: the owner's start gets the file through the socket's
// name, and the owner's later starts still find it held. (A lock of the
// folder's owner still holds off other users' starts, root's among them.)
TEST(ProfileFileLock, AnotherUserHoldingTheFoldersLockDoesNotStopTheOwner) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to own a folder another user locks";
    }
    TTempDir dir;
    fs::permissions(dir.Get(), fs::perms::owner_all | fs::perms::others_exec);
    const fs::path folder = dir / "owner";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // Root stands for the other user here: any user but the owner.
    const TFileDescriptor taken(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(taken);
    ASSERT_EQ(::flock(taken.Get(), LOCK_EX | LOCK_NB), 0);

    const fs::path file = folder / ProfileFileName;
    const int status = ExitStatusAs(nobody, [&file] {
        const TProfileFileLock lock(file);
        if (lock.State() != TState::Held) {
            return 1;
        }
        if (TProfileFileLock(file).State() != TState::HeldElsewhere) {
            return 2;
        }
        return 0;
    });
    EXPECT_EQ(status, 0);

    ASSERT_EQ(::flock(taken.Get(), LOCK_UN), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    if (owner == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0) {
            ::_exit(100);
        }
        const TProfileFileLock lock(file);
        const char held = lock.State() == TState::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(TProfileFileLock(file).State(), TState::HeldElsewhere) << "root, beside the owner";
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
}

// An abstract socket's name is known only in its own network namespace; the
// lock holds in every one.
TEST(ProfileFileLock, AStartInAnotherNetworkNamespaceFindsTheFileHeld) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a network namespace";
    }
    TTempDir dir;
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file);
    ASSERT_TRUE(holder.Held());
    const int status = ExitStatusAs(nullptr, [&file] {
        if (::unshare(CLONE_NEWNET) != 0) {
            return 1;
        }
        if (TProfileFileLock(file).State() != TState::HeldElsewhere) {
            return 2;
        }
        return AskHolderToComeForward(file, milliseconds(300)) == THolderAnswer::Gone ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace tessivar
