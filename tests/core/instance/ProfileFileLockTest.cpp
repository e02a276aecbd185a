// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that keeps a profile file to one process, between real processes.
#include "core/instance/ProfileFileLock.h"

#include "tests/support/core/BindfsMount.h"
#include "tests/support/core/FatMount.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/NoLocksMount.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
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

// Becomes `user` in a child process; false when that fails.
bool BecomeUser(const passwd* user) {
    return user == nullptr || (::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 &&
                               ::setuid(user->pw_uid) == 0);
}

// This user's runtime folder, made in a test's folder: as the program's own
// one, private to its user.
TRuntimeFolder RuntimeIn(const fs::path& folder, const passwd* user = nullptr) {
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    if (user != nullptr && ::chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
        std::abort();
    }
    return {folder, {}};
}

// Another process that takes the lock on a file, answers later starts and
// lives until it is killed.
class THolderProcess {
public:
    THolderProcess(const fs::path& file, const TRuntimeFolder& runtime,
                   const passwd* user = nullptr) {
        int ready[2];
        if (::pipe(ready) != 0) {
            std::abort();
        }
        Pid = ::fork();
        if (Pid == 0) {
            ::close(ready[0]);
            if (!BecomeUser(user)) {
                ::_exit(100);
            }
            const TProfileFileLock lock(file, runtime);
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

// The lock's runtime folder is apart from the profile's: the folder keeps only
// the lock file, while held, and after a holder that was killed.
TEST(ProfileFileLock, IsRefusedWhileItsHolderLivesAndFreeAtOnceWhenKilled) {
    TTempDir dir;
    TTempDir run;
    const TRuntimeFolder runtime = RuntimeIn(run / "runtime");
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file, runtime);
    ASSERT_TRUE(holder.Held());
    EXPECT_EQ(TProfileFileLock(file, runtime).State(), TState::HeldElsewhere);
    EXPECT_EQ(TProfileFileLock(file, runtime).State(), TState::HeldElsewhere);

    holder.Kill();
    {
        const TProfileFileLock after(file, runtime);
        EXPECT_EQ(after.State(), TState::Held) << after.Failure().Code.message();
        EXPECT_EQ(TProfileFileLock(file, runtime).State(),
                  TState::HeldElsewhere); // one holder here too
        EXPECT_EQ(dir.Names(), std::set<std::string>{FolderLockName});
    }
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_TRUE(fs::is_empty(runtime.Path));
}

// Every way of reaching the one file, with and without the file there.
TEST(ProfileFileLock, TheSameFileReachedAnyWayIsOneLock) {
    TTempDir dir;
    TTempDir run;
    const TRuntimeFolder runtime = RuntimeIn(run / "runtime");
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
        THolderProcess holder(real / ProfileFileName, runtime);
        ASSERT_TRUE(holder.Held());
        for (const fs::path& way :
             {real / ProfileFileName, dir / "folder-link" / ProfileFileName,
              dir / "other" / ProfileFileName, dir / "renamed" / "PROFILES.DB",
              real / "." / ProfileFileName}) {
            EXPECT_EQ(TProfileFileLock(way, runtime).State(), TState::HeldElsewhere) << way;
        }
    }
    EXPECT_EQ(dir.Names(), before);
}

// The lock is the folder's: another name in the holder's own folder, also
// through a link from elsewhere, is held with it; other folders are not.
TEST(ProfileFileLock, OtherFoldersAreIndependent) {
    TTempDir dir;
    TTempDir run;
    const TRuntimeFolder runtime = RuntimeIn(run / "runtime");
    fs::create_directory(dir / "first");
    fs::create_directory(dir / "second");
    fs::create_directory(dir / "third");
    THolderProcess holder(dir / "first" / ProfileFileName, runtime);
    ASSERT_TRUE(holder.Held());
    fs::create_symlink(dir / "first" / "OTHER.DB", dir / "second" / ProfileFileName);
    fs::create_symlink(dir / "third" / "OTHER.DB", dir / "third" / ProfileFileName);
    for (const fs::path& held : {dir / "first" / "OTHER.DB", dir / "second" / ProfileFileName}) {
        EXPECT_EQ(TProfileFileLock(held, runtime).State(), TState::HeldElsewhere) << held;
    }
    for (const fs::path& other : {dir / "third" / ProfileFileName, dir / ProfileFileName}) {
        const TProfileFileLock lock(other, runtime);
        EXPECT_EQ(lock.State(), TState::Held) << other << ": " << lock.Failure().Code.message();
    }
}

TEST(ProfileFileLock, AFolderThatIsNotThereGivesNoLockAndSaysWhy) {
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const TProfileFileLock lock(dir / "missing" / ProfileFileName, runtime);
    EXPECT_EQ(lock.State(), TState::Unavailable);
    EXPECT_EQ(lock.Failure().Operation, TFileOperation::Lock);
    EXPECT_EQ(lock.Failure().Code, std::errc::no_such_file_or_directory);
}

// This user's window in another session or mount namespace (another runtime
// folder), or with no runtime folder at all, cannot be asked to come
// forward; the start that finds the folder's lock held may only read.
TEST(ProfileFileLock, AHolderOutOfReachMakesALaterStartReadOnly) {
    TTempDir dir;
    const fs::path file = dir / "profiles" / ProfileFileName;
    fs::create_directory(dir / "profiles");
    THolderProcess holder(file, RuntimeIn(dir / "first-session"));
    ASSERT_TRUE(holder.Held());
    for (const TRuntimeFolder& runtime : {RuntimeIn(dir / "second-session"), TRuntimeFolder{}}) {
        SCOPED_TRACE(runtime.Path);
        const TProfileFileLock later(file, runtime);
        EXPECT_EQ(later.State(), TState::Unavailable);
        EXPECT_EQ(later.Doubt().Failure,
                  (TFileError{TFileOperation::Lock, dir / "profiles" / FolderLockName,
                              ProblemError(TFileProblem::LockHeld)}));
        EXPECT_EQ(later.Holder(), ::getpwuid(::geteuid())->pw_name);
    }
    holder.Kill();
    EXPECT_EQ(TProfileFileLock(file, RuntimeIn(dir / "second-session")).State(), TState::Held);
}

// Whatever stands at the lock file's name that is not a regular file is
// neither followed nor taken: the start may only read, and the link's target
// is never made.
TEST(ProfileFileLock, NoLockIsTakenThroughWhatIsNotALockFile) {
    struct TCase {
        const char* Name;
        std::function<void(const fs::path&)> Plant;
        std::errc Error;
    };
    const TCase cases[] = {
        {"a link", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "target", at); },
         std::errc::too_many_symbolic_link_levels},
        {"a fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         std::errc::invalid_argument},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); },
         std::errc::is_a_directory},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TTempDir dir;
        const fs::path folder = dir / "profiles";
        fs::create_directory(folder);
        test.Plant(folder / FolderLockName);
        const TProfileFileLock lock(folder / ProfileFileName, RuntimeIn(dir / "runtime"));
        EXPECT_EQ(lock.State(), TState::Unavailable);
        EXPECT_EQ(lock.Failure(), (TFileError{TFileOperation::Lock, folder / FolderLockName,
                                              std::make_error_code(test.Error)}));
        EXPECT_FALSE(fs::exists(folder / "target"));
    }
}

// A later start asks the holder to come forward; a stopped holder stays
// silent for the whole wait, a killed one is gone.
TEST(ProfileFileLock, TheHolderAnswersUnlessStuckOrGone) {
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file, runtime);
    ASSERT_TRUE(holder.Held());
    const fs::path socket = ComeForwardSocketOf(file, runtime);
    EXPECT_EQ(AskHolderToComeForward(socket, seconds(5)), THolderAnswer::CameForward);

    holder.Signal(SIGSTOP);
    const auto asked = steady_clock::now();
    EXPECT_EQ(AskHolderToComeForward(socket, milliseconds(300)), THolderAnswer::Silent);
    EXPECT_GE(steady_clock::now() - asked, milliseconds(300));
    holder.Signal(SIGCONT);
    EXPECT_EQ(AskHolderToComeForward(socket, seconds(5)), THolderAnswer::CameForward);

    holder.Kill();
    EXPECT_EQ(AskHolderToComeForward(socket, seconds(5)), THolderAnswer::Gone);
}

// Another user's start cannot even reach the holder's socket, in a folder of
// the holder's user alone; the window is not brought forward for it.
TEST(ProfileFileLock, TheHolderAnswersOnlyItsOwnUser) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to ask as another user";
    }
    TTempDir dir;
    // So that the other user can find the folder and the runtime folder.
    fs::permissions(dir.Get(), fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file, runtime);
    ASSERT_TRUE(holder.Held());
    const fs::path socket = ComeForwardSocketOf(file, runtime);

    const pid_t other = ::fork();
    if (other == 0) {
        if (!BecomeUser(nobody)) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(AskHolderToComeForward(socket, milliseconds(500))));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(THolderAnswer::Foreign));
    EXPECT_EQ(AskHolderToComeForward(socket, seconds(5)), THolderAnswer::CameForward);
}

// A later start's activation token (on Wayland, what lets the holder's window
// take the focus) reaches the holder whole; one that is not a single line
// within the limit is not sent.
TEST(ProfileFileLock, ALaterStartsActivationTokenReachesTheHolder) {
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const fs::path file = dir / ProfileFileName;
    const TProfileFileLock lock(file, runtime);
    ASSERT_EQ(lock.State(), TState::Held);
    const std::string longest(ActivationTokenLimit, 't');
    const std::pair<std::string, std::string> cases[] = {
        {"token-1", "token-1"}, {"", ""},           {longest, longest},
        {longest + "t", ""},    {"two\nlines", ""},
    };
    for (const auto& [token, received] : cases) {
        const pid_t later = ::fork();
        if (later == 0) {
            ::_exit(static_cast<int>(
                AskHolderToComeForward(lock.ComeForwardSocket(), seconds(5), token)));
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
        if (!BecomeUser(user)) {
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

// What a stranger does before the owner starts, in a process group of its
// own that lives until this goes.
enum class TStrangerDoes {
    Nothing,
    LocksTheFolder,                // flock(2) on the folder, as the lock once was
    LocksTheFolderAndExits,        // ... from a child, the process that locked it gone
    LocksTheFolderHiddenByHidepid, // ... while the owner's /proc hides other users
    TakesTheNames,                 // binds the socket names any user could bind
    TakesTheLockFile,              // creates and locks the folder's lock file where it can
};

// An abstract socket's name, as any user may bind one.
bool BindAbstract(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address),
                  static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0 &&
           ::listen(socket, 16) == 0;
}

// What the stranger could do of it: 'y' done, 'n' refused, as it should be.
char StrangerActs(TStrangerDoes does, const fs::path& folder, const fs::path& ownerSocket) {
    const int taken = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    switch (does) {
    case TStrangerDoes::Nothing:
        return 'y';
    case TStrangerDoes::LocksTheFolder:
    case TStrangerDoes::LocksTheFolderHiddenByHidepid:
        return taken >= 0 && ::flock(taken, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    case TStrangerDoes::LocksTheFolderAndExits:
        if (taken < 0 || ::flock(taken, LOCK_EX | LOCK_NB) != 0) {
            return 'n';
        }
        if (::fork() == 0) {
            for (;;) {
                ::pause();
            }
        }
        return 'y'; // the caller, the locking process, exits
    case TStrangerDoes::TakesTheNames: {
        struct stat info {};
        ::stat(folder.c_str(), &info);
        char name[80];
        std::snprintf(name, sizeof name, "tessivar-profile-folder/%llx/%llx",
                      static_cast<unsigned long long>(info.st_dev),
                      static_cast<unsigned long long>(info.st_ino));
        sockaddr_un path{};
        path.sun_family = AF_UNIX;
        std::memcpy(path.sun_path, ownerSocket.c_str(), ownerSocket.native().size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool ownerSocketTaken =
            ::bind(socket, reinterpret_cast<const sockaddr*>(&path), sizeof path) == 0;
        return BindAbstract(name) && BindAbstract(ownerSocket.string()) && !ownerSocketTaken ? 'y'
                                                                                             : 'n';
    }
    case TStrangerDoes::TakesTheLockFile: {
        const fs::path lockFile = folder / FolderLockName;
        int lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0) {
            lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        }
        return lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    }
    }
    return 'n';
}

// A stranger that has acted, until killed with its whole process group.
class TStranger {
public:
    TStranger(TStrangerDoes does, uid_t uid, const fs::path& folder, const fs::path& ownerSocket) {
        int ready[2];
        if (::pipe(ready) != 0) {
            std::abort();
        }
        Pid = ::fork();
        if (Pid == 0) {
            ::close(ready[0]);
            ::setpgid(0, 0);
            if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
                ::_exit(100);
            }
            const char done = StrangerActs(does, folder, ownerSocket);
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &done, 1);
            if (does == TStrangerDoes::LocksTheFolderAndExits) {
                ::_exit(0);
            }
            for (;;) {
                ::pause();
            }
        }
        ::setpgid(Pid, Pid);
        ::close(ready[1]);
        if (::read(ready[0], &Done, 1) != 1) {
            Done = 0;
        }
        ::close(ready[0]);
    }
    TStranger(const TStranger&) = delete;
    TStranger& operator=(const TStranger&) = delete;
    ~TStranger() {
        ::kill(-Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
    }

    char Done = 0;

private:
    pid_t Pid = -1;
};

// The owner's /proc, for the rest of this child process, shows only the
// owner's processes; false where no such /proc can be mounted.
bool HideOtherUsersProcesses() {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("proc", "/proc", "proc", 0, "hidepid=invisible") == 0;
}

enum class TOwnerGets {
    AWindow,  // the lock, and a later start of the owner's comes forward
    ReadOnly, // a doubt, naming the stranger
};

// Whatever a stranger may read, bind or lock, the owner's start gets the file
// and its later starts come forward; only where the stranger may make files
// in the folder can it keep the owner to reading, and then the owner is told
// who. Root starting on the owner's file finds the owner's window and may
// only read.
TEST(ProfileFileLock, NoStrangerStopsSharesOrSilencesTheOwnersStart) {
    const passwd* owner = ::getpwnam("nobody");
    if (::geteuid() != 0 || owner == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to act as the owner and a stranger";
    }
    // Needs no entry in the user database: setuid(2) takes any number.
    const uid_t stranger = owner->pw_uid - 1;
    using enum TStrangerDoes;
    constexpr auto home = static_cast<fs::perms>(0755);
    constexpr auto shared = static_cast<fs::perms>(02775);
    constexpr auto sticky = static_cast<fs::perms>(01777);
    struct TCase {
        TStrangerDoes Does;
        fs::perms FolderMode;
        char StrangerDone; // 'y' or 'n'
        TOwnerGets Gets;
    };
    const TCase cases[] = {
        {Nothing, home, 'y', TOwnerGets::AWindow},
        {LocksTheFolder, home, 'y', TOwnerGets::AWindow},
        {LocksTheFolderAndExits, home, 'y', TOwnerGets::AWindow},
        {LocksTheFolderHiddenByHidepid, home, 'y', TOwnerGets::AWindow},
        {TakesTheNames, home, 'y', TOwnerGets::AWindow},
        {TakesTheLockFile, home, 'n', TOwnerGets::AWindow},
        {LocksTheFolder, shared, 'y', TOwnerGets::AWindow},
        {TakesTheLockFile, shared, 'n', TOwnerGets::AWindow},
        {LocksTheFolderAndExits, sticky, 'y', TOwnerGets::AWindow},
        {TakesTheNames, sticky, 'y', TOwnerGets::AWindow},
        {TakesTheLockFile, sticky, 'y', TOwnerGets::ReadOnly},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stranger does " << static_cast<int>(test.Does) << ", folder mode "
                     << std::oct << static_cast<int>(test.FolderMode));
        TTempDir dir;
        fs::permissions(dir.Get(), static_cast<fs::perms>(0711));
        const fs::path folder = dir / "owner";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), owner->pw_uid, owner->pw_gid), 0);
        fs::permissions(folder, test.FolderMode);
        const fs::path file = folder / ProfileFileName;
        const TRuntimeFolder runtime = RuntimeIn(dir / "owner-runtime", owner);
        const fs::path socket = ComeForwardSocketOf(file, runtime);

        const TStranger acting(test.Does, stranger, folder, socket);
        ASSERT_EQ(acting.Done, test.StrangerDone);
        const bool hidden = test.Does == LocksTheFolderHiddenByHidepid;
        const auto ownersFirstStart = [&] {
            if (hidden && !HideOtherUsersProcesses()) {
                return 10;
            }
            if (!BecomeUser(owner)) {
                return 11;
            }
            const TProfileFileLock lock(file, runtime);
            if (test.Gets == TOwnerGets::ReadOnly) {
                return lock.State() == TState::Unavailable &&
                               lock.Failure().Code == std::errc::permission_denied &&
                               lock.Holder() == "uid " + std::to_string(stranger)
                           ? 0
                           : 1;
            }
            return lock.State() == TState::Held ? 0 : 2;
        };
        const int first = ExitStatusAs(nullptr, ownersFirstStart);
        if (first == 10) {
            ADD_FAILURE() << "no /proc with hidepid could be mounted";
            continue;
        }
        EXPECT_EQ(first, 0);
        if (test.Gets == TOwnerGets::ReadOnly) {
            continue;
        }
        THolderProcess window(file, runtime, owner);
        ASSERT_TRUE(window.Held());
        EXPECT_EQ(ExitStatusAs(owner,
                               [&] {
                                   if (TProfileFileLock(file, runtime).State() !=
                                       TState::HeldElsewhere) {
                                       return 1;
                                   }
                                   return AskHolderToComeForward(socket, seconds(5)) ==
                                                  THolderAnswer::CameForward
                                              ? 0
                                              : 2;
                               }),
                  0);
        // Root stands for any other user who may write the folder.
        const TProfileFileLock root(file, RuntimeIn(dir / "root-runtime"));
        EXPECT_EQ(root.State(), TState::Unavailable);
        EXPECT_EQ(root.Failure().Code, ProblemError(TFileProblem::LockHeld));
        EXPECT_EQ(root.Holder(), owner->pw_name);
    }
}

// A lock file that root made in a user's folder is the user's, so that one
// left behind by a crash does not keep the user out; root's own lock still
// keeps the user to reading while it lives.
TEST(ProfileFileLock, RootsLockFileInAUsersFolderIsTheUsers) {
    const passwd* owner = ::getpwnam("nobody");
    if (::geteuid() != 0 || owner == nullptr) {
        GTEST_SKIP() << "needs root, and the user nobody, to start as root on a user's folder";
    }
    TTempDir dir;
    fs::permissions(dir.Get(), static_cast<fs::perms>(0711));
    const fs::path folder = dir / "owner";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), owner->pw_uid, owner->pw_gid), 0);
    const fs::path file = folder / ProfileFileName;
    const TRuntimeFolder ownerRuntime = RuntimeIn(dir / "owner-runtime", owner);
    // The state, and 10 more where the holder named is not root's own.
    const auto ownersStart = [&] {
        const TProfileFileLock lock(file, ownerRuntime);
        const bool rootNamed = lock.State() != TState::Unavailable || lock.Holder() == "root";
        return static_cast<int>(lock.State()) + (rootNamed ? 0 : 10);
    };
    {
        THolderProcess rootWindow(file, RuntimeIn(dir / "root-runtime"));
        ASSERT_TRUE(rootWindow.Held());
        struct stat info {};
        ASSERT_EQ(::stat((folder / FolderLockName).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, owner->pw_uid);
        EXPECT_EQ(info.st_mode & 07777, 0600U);
        EXPECT_EQ(ExitStatusAs(owner, ownersStart), static_cast<int>(TState::Unavailable));
    } // killed: its lock file stays behind
    EXPECT_EQ(ExitStatusAs(owner, ownersStart), static_cast<int>(TState::Held));
}

// Through a FUSE mirror (bindfs) flock(2) does not meet the lock on the real
// file, and the folder has another device and inode: the lock file's words
// on its holder still keep a second start to reading, either way round; once
// the holder has gone, the mirror's start takes the lock.
TEST(ProfileFileLock, TwoStartsThroughABindfsMirrorMeet) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount bindfs";
    }
    if (const std::optional<std::string> whyNot = TBindMount::WhyNot()) {
        GTEST_SKIP() << *whyNot;
    }
    TTempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory(dir / "mirror");
    const TBindMount mount(dir / "real", dir / "mirror");
    ASSERT_TRUE(mount.Mounted) << "bindfs did not mount";
    for (const auto& [first, second] : {std::pair{"real", "mirror"}, std::pair{"mirror", "real"}}) {
        SCOPED_TRACE(first);
        {
            THolderProcess holder(dir / first / ProfileFileName, RuntimeIn(dir / "first-runtime"));
            ASSERT_TRUE(holder.Held());
            const TProfileFileLock later(dir / second / ProfileFileName,
                                         RuntimeIn(dir / "second-runtime"));
            EXPECT_EQ(later.State(), TState::Unavailable);
            EXPECT_EQ(later.Failure().Code, ProblemError(TFileProblem::LockHeld));
            EXPECT_EQ(later.Holder(), ::getpwuid(::geteuid())->pw_name);
        }
        const TProfileFileLock after(dir / second / ProfileFileName,
                                     RuntimeIn(dir / "second-runtime"));
        EXPECT_EQ(after.State(), TState::Held);
    }
}

// Through a FUSE mirror, with this user's one runtime folder, the later
// start finds where the holder the lock file names listens, either way
// round: that holder comes forward, and only that process is asked.
TEST(ProfileFileLock, ThroughABindfsMirrorTheHolderNamedIsAsked) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount bindfs";
    }
    if (const std::optional<std::string> whyNot = TBindMount::WhyNot()) {
        GTEST_SKIP() << *whyNot;
    }
    TTempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory(dir / "mirror");
    const TBindMount mount(dir / "real", dir / "mirror");
    ASSERT_TRUE(mount.Mounted) << "bindfs did not mount";
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    for (const auto& [first, second] : {std::pair{"real", "mirror"}, std::pair{"mirror", "real"}}) {
        SCOPED_TRACE(first);
        THolderProcess holder(dir / first / ProfileFileName, runtime);
        ASSERT_TRUE(holder.Held());
        const TProfileFileLock later(dir / second / ProfileFileName, runtime);
        ASSERT_EQ(later.State(), TState::Unavailable);
        EXPECT_TRUE(later.Doubt().ThisUsers);
        ASSERT_FALSE(later.ComeForwardSocket().empty());
        ASSERT_GT(later.ComeForwardProcess(), 0);
        EXPECT_EQ(AskHolderToComeForward(later.ComeForwardSocket(), seconds(5), {},
                                         later.ComeForwardProcess()),
                  THolderAnswer::CameForward);
        EXPECT_EQ(AskHolderToComeForward(later.ComeForwardSocket(), seconds(5), {}, ::getpid()),
                  THolderAnswer::Foreign);
        holder.Kill();
        EXPECT_EQ(AskHolderToComeForward(later.ComeForwardSocket(), seconds(5), {},
                                         later.ComeForwardProcess()),
                  THolderAnswer::Gone);
    }
}

// FAT through fusefat keeps no modes (fchmod fails with ENOSYS), but the
// kernel keeps its flock(2)s: the lock file is taken as the file system
// makes it, and meets another start as on any folder.
TEST(ProfileFileLock, OnAFileSystemWithoutModesTheLockHolds) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount fusefat";
    }
    if (const std::optional<std::string> whyNot = TFatMount::WhyNot()) {
        GTEST_SKIP() << *whyNot;
    }
    TTempDir dir;
    fs::create_directory(dir / "fat");
    const TFatMount mount(dir / "fat.img", dir / "fat");
    ASSERT_TRUE(mount.Mounted) << "fusefat did not mount";
    const fs::path file = dir / "fat" / ProfileFileName;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    {
        THolderProcess holder(file, runtime);
        ASSERT_TRUE(holder.Held());
        EXPECT_EQ(TProfileFileLock(file, runtime).State(), TState::HeldElsewhere);
        const TProfileFileLock otherSession(file, RuntimeIn(dir / "other-runtime"));
        EXPECT_EQ(otherSession.State(), TState::Unavailable);
        EXPECT_EQ(otherSession.Failure().Code, ProblemError(TFileProblem::LockHeld));
    }
    {
        const TProfileFileLock lock(file, runtime);
        EXPECT_EQ(lock.State(), TState::Held) << lock.Failure().Code.message();
        EXPECT_FALSE(lock.OthersUnseen().Code);
    }
    EXPECT_TRUE(fs::is_empty(dir / "fat"));
}

// Where the folder's file system takes no locks (an NFS share without its
// lock service), this user's starts still meet through the runtime folder's
// lock, and the holder is told that a start of another session, user or
// computer cannot be seen; without a runtime folder a start only reads.
TEST(ProfileFileLock, OnAFileSystemWithoutLocksOnlyThisUsersStartsMeet) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount a FUSE file system";
    }
    if (const std::optional<std::string> whyNot = TNoLocksMount::WhyNot()) {
        GTEST_SKIP() << *whyNot;
    }
    TTempDir dir;
    fs::create_directory(dir / "source");
    fs::create_directory(dir / "share");
    const TNoLocksMount mount(dir / "source", dir / "share");
    ASSERT_TRUE(mount.Mounted) << "tessivar_nolocks_fs did not mount";
    const fs::path file = dir / "share" / ProfileFileName;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const TProfileFileLock lock(file, runtime);
    ASSERT_EQ(lock.State(), TState::Held) << lock.Failure().Code.message();
    EXPECT_EQ(lock.OthersUnseen(), (TFileError{TFileOperation::Lock, dir / "share" / FolderLockName,
                                               SystemError(ENOLCK)}));
    EXPECT_EQ(TProfileFileLock(file, runtime).State(), TState::HeldElsewhere);
    // Unseen: the limit the holder was told of.
    EXPECT_EQ(TProfileFileLock(file, RuntimeIn(dir / "other-session")).State(), TState::Held);
    const TProfileFileLock withoutRuntime(file, TRuntimeFolder{});
    EXPECT_EQ(withoutRuntime.State(), TState::Unavailable);
    EXPECT_EQ(withoutRuntime.Failure().Code, SystemError(ENOLCK));
}

// The folder by a bind mount, seen in a mount namespace of its own, is the
// same folder: its lock is held.
TEST(ProfileFileLock, TheFolderThroughABindMountIsHeldToo) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a mount namespace";
    }
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    fs::create_directory(dir / "real");
    fs::create_directory(dir / "alias");
    THolderProcess holder(dir / "real" / ProfileFileName, runtime);
    ASSERT_TRUE(holder.Held());
    const int status = ExitStatusAs(nullptr, [&dir, &runtime] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount((dir / "real").c_str(), (dir / "alias").c_str(), nullptr, MS_BIND, nullptr) !=
                0) {
            return 1;
        }
        return TProfileFileLock(dir / "alias" / ProfileFileName, runtime).State() ==
                       TState::HeldElsewhere
                   ? 0
                   : 2;
    });
    EXPECT_EQ(status, 0);
}

// A path's socket is found in every network namespace, as the locks are.
TEST(ProfileFileLock, AStartInAnotherNetworkNamespaceComesForward) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a network namespace";
    }
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeIn(dir / "runtime");
    const fs::path file = dir / ProfileFileName;
    THolderProcess holder(file, runtime);
    ASSERT_TRUE(holder.Held());
    const int status = ExitStatusAs(nullptr, [&file, &runtime] {
        if (::unshare(CLONE_NEWNET) != 0) {
            return 1;
        }
        const TProfileFileLock lock(file, runtime);
        if (lock.State() != TState::HeldElsewhere) {
            return 2;
        }
        return AskHolderToComeForward(lock.ComeForwardSocket(), seconds(5)) ==
                       THolderAnswer::CameForward
                   ? 0
                   : 3;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace tessivar
