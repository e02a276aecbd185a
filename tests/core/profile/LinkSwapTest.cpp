// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TESSIVAR.DB in a shared folder, which another program keeps swapping between
// a regular file and something else while this user's program reads it: every
// read is of the regular file or refused, never of the other thing. And a
// link of another user's is named as such, even behind this user's own link.
#include "core/instance/ProfileFileLock.h"
#include "core/profile/ProfileFile.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/core/RecordBuilder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TOutcome = TLoadReport::TOutcome;

constexpr int Reads = 200;

struct TUser {
    uid_t Uid;
    gid_t Gid;
};

std::optional<TUser> UserNamed(const char* name) {
    const passwd* user = ::getpwnam(name);
    return user != nullptr ? std::optional(TUser{user->pw_uid, user->pw_gid}) : std::nullopt;
}

// This process as `user`, in the group that shares the folder too; nothing
// for none.
bool Become(const std::optional<TUser>& user, gid_t shared) {
    if (!user) {
        return true;
    }
    const gid_t groups[] = {shared};
    return ::setgroups(1, groups) == 0 && ::setgid(user->Gid) == 0 && ::setuid(user->Uid) == 0;
}

// Two users where there is root: the one whose program reads (daemon) and the
// other (nobody), who may write the shared folder but not the reader's private
// one. Without root both are this user, and the folders are this user's.
class TSharedFolder {
public:
    TSharedFolder() {
        if (::geteuid() == 0) {
            Reader = UserNamed("daemon");
            Other = UserNamed("nobody");
            const group* users = ::getgrnam("users");
            if (!Reader || !Other || users == nullptr) {
                WhyNot = "needs the users daemon and nobody and the group users";
                return;
            }
            SharedGroup = users->gr_gid;
        }
        fs::create_directory(Shared);
        fs::create_directory(Private);
        if (Reader) {
            if (::chmod(Dir.Get().c_str(), 0755) != 0 ||
                ::chown(Shared.c_str(), 0, SharedGroup) != 0 ||
                ::chmod(Shared.c_str(), 02775) != 0 ||
                ::chown(Private.c_str(), Reader->Uid, Reader->Gid) != 0) {
                WhyNot = "cannot share the folder";
            }
        }
        ::chmod(Private.c_str(), 0700);
    }

    // A file of `user` at `file`, with `bytes`.
    void Give(const fs::path& file, const TBytes& bytes, const std::optional<TUser>& user,
              mode_t mode) const {
        WriteBytes(file, bytes);
        if (user) {
            EXPECT_EQ(::chown(file.c_str(), user->Uid, user->Gid), 0);
        }
        EXPECT_EQ(::chmod(file.c_str(), mode), 0);
    }

    // What `work` said, run as `user` in a process of its own; the process
    // is ended when it says nothing within `patience`.
    std::string As(const std::optional<TUser>& user, const std::function<std::string()>& work,
                   int patienceMs = 60000) const {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            return "no pipe";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string said = Become(user, SharedGroup) ? work() : "cannot become the user";
            ::_exit(::write(pipeFds[1], said.data(), said.size()) ==
                            static_cast<ssize_t>(said.size())
                        ? 0
                        : 1);
        }
        ::close(pipeFds[1]);
        pollfd told{pipeFds[0], POLLIN, 0};
        std::string said;
        if (::poll(&told, 1, patienceMs) != 1) {
            ::kill(child, SIGKILL);
            said = "said nothing in time";
        } else {
            char buffer[512];
            for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
                said.append(buffer, static_cast<std::size_t>(got));
            }
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return said;
    }

    TTempDir Dir;
    fs::path Shared = Dir / "shared";
    fs::path Private = Dir / "private";
    fs::path Data = Shared / ProfileFileName;
    std::optional<TUser> Reader;
    std::optional<TUser> Other;
    gid_t SharedGroup = 0;
    std::optional<std::string> WhyNot;
};

enum class TSwappedIn {
    // Another user's link to a file of the reader's that the other may not read.
    AnotherUsersLinkToAPrivateFile,
    // A pipe, whose open for reading would wait for a writer that never comes.
    Pipe,
};

// The other program: puts a regular file and `swappedIn` in turn at `data`,
// each renamed over it, until `stop` can be read.
std::string SwapUntilStopped(const fs::path& data, const fs::path& regular,
                             const fs::path& swappedIn, bool isLink, int stop) {
    const fs::path staged = data.parent_path() / "staged";
    for (long swaps = 0;; swaps += 2) {
        pollfd stopped{stop, POLLIN, 0};
        if (::poll(&stopped, 1, 0) != 0) {
            return "swapped " + std::to_string(swaps) + " times";
        }
        if (::link(regular.c_str(), staged.c_str()) != 0 ||
            ::rename(staged.c_str(), data.c_str()) != 0) {
            return "cannot put the regular file in place";
        }
        const bool made = isLink ? ::symlink(swappedIn.c_str(), staged.c_str()) == 0
                                 : ::link(swappedIn.c_str(), staged.c_str()) == 0;
        if (!made || ::rename(staged.c_str(), data.c_str()) != 0) {
            return "cannot put the other thing in place";
        }
    }
}

TEST(LinkSwap, EveryReadOfASwappedNameReadsTheRegularFileOrIsRefused) {
    const struct Case {
        const char* Name;
        TSwappedIn SwappedIn;
        bool NeedsTwoUsers;
    } cases[] = {
        {"another user's link to a private file", TSwappedIn::AnotherUsersLinkToAPrivateFile, true},
        {"a pipe", TSwappedIn::Pipe, false},
    };
    const TProfileRecord regularProfile = MakeRecord("Ann", 0, "1", "1", "1960");
    const TProfileRecord privateProfile = MakeRecord("Bob", 1, "2", "2", "1970");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSharedFolder folder;
        if (c.NeedsTwoUsers && (!folder.Reader || folder.WhyNot)) {
            std::cout << c.Name << ": skipped, needs root and "
                      << folder.WhyNot.value_or("two users") << "\n";
            continue;
        }
        ASSERT_FALSE(folder.WhyNot) << *folder.WhyNot;
        const fs::path regular = folder.Shared / "regular";
        folder.Give(regular, WellFormedFile({regularProfile}, 10), folder.Other, 0666);
        fs::path swappedIn = folder.Shared / "pipe";
        if (c.SwappedIn == TSwappedIn::Pipe) {
            ASSERT_EQ(::mkfifo(swappedIn.c_str(), 0666), 0);
            if (folder.Other) {
                ASSERT_EQ(::chown(swappedIn.c_str(), folder.Other->Uid, folder.Other->Gid), 0);
            }
        } else {
            swappedIn = folder.Private / ProfileFileName;
            folder.Give(swappedIn, WellFormedFile({privateProfile}, 10), folder.Reader, 0600);
        }

        int stop[2];
        ASSERT_EQ(::pipe2(stop, O_CLOEXEC), 0);
        std::string swapperSaid;
        const pid_t swapper = ::fork();
        ASSERT_GE(swapper, 0);
        if (swapper == 0) {
            ::close(stop[1]);
            ::_exit(Become(folder.Other, folder.SharedGroup) &&
                            SwapUntilStopped(folder.Data, regular, swappedIn,
                                             c.SwappedIn != TSwappedIn::Pipe, stop[0])
                                .starts_with("swapped")
                        ? 0
                        : 1);
        }
        ::close(stop[0]);
        const std::string said = folder.As(folder.Reader, [&] {
            int ofRegular = 0;
            int refused = 0;
            int ofOther = 0;
            for (int read = 0; read < Reads; ++read) {
                TLoadReport report;
                // The window's reading, and for the pipe the one that opens
                // for reading only, which a pipe would hold up.
                const auto profiles = c.SwappedIn == TSwappedIn::Pipe
                                          ? ReadProfilesOnly(folder.Data, &report)
                                          : LoadProfileFile(folder.Data, &report);
                if (report.Outcome != TOutcome::Loaded) {
                    ++refused;
                } else if (profiles->ProfileCount() == 1 &&
                           RecordBytes(profiles->begin()->Data) == RecordBytes(regularProfile)) {
                    ++ofRegular;
                } else {
                    ++ofOther;
                }
            }
            std::ostringstream counts;
            counts << ofOther << " of the other, " << ofRegular << " of the regular file, "
                   << refused << " refused";
            return counts.str();
        });
        ::close(stop[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(swapper, &status, 0), swapper);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        std::cout << c.Name << ": " << Reads << " reads, " << said << "\n";
        EXPECT_TRUE(said.starts_with("0 of the other, ")) << said;
        if (c.SwappedIn != TSwappedIn::Pipe) {
            EXPECT_EQ(ReadBytes(swappedIn), WellFormedFile({privateProfile}, 10));
        }
    }
}

// The refusal names the link that another user made, wherever it is on the
// way, so that the user knows which one to remove.
TEST(LinkSwap, TheLinkBlamedIsTheOneAnotherUserMade) {
    TSharedFolder folder;
    if (!folder.Reader || folder.WhyNot) {
        GTEST_SKIP() << "needs root and " << folder.WhyNot.value_or("two users");
    }
    const fs::path secret = folder.Private / "secret";
    folder.Give(secret, {'k', 'e', 'e', 'p'}, folder.Reader, 0600);
    const fs::path othersLink = folder.Shared / "theirs";
    EXPECT_EQ(folder.As(folder.Other,
                        [&]() -> std::string {
                            return ::symlink(secret.c_str(), othersLink.c_str()) == 0 ? "linked"
                                                                                      : "not";
                        }),
              "linked");
    const fs::path ownLink = folder.Private / ProfileFileName;
    const struct Case {
        const char* Name;
        fs::path File;
    } cases[] = {
        {"the other's link itself", othersLink},
        {"this user's own link to it", ownLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(
            folder.As(
                folder.Reader,
                [&]() -> std::string {
                    if (c.File == ownLink && ::symlink(othersLink.c_str(), ownLink.c_str()) != 0) {
                        return "cannot link";
                    }
                    TLoadReport report;
                    const auto profiles = LoadProfileFile(c.File, &report);
                    const TSaveResult saved =
                        SaveProfileFile(TProfileCollection(), c.File, {}, report.Stamp);
                    const auto blames = [&](const TFileError& error, TFileOperation operation) {
                        return error == TFileError{operation, othersLink,
                                                   ProblemError(TFileProblem::UntrustedLink)};
                    };
                    const fs::path runtime = folder.Private / "runtime";
                    fs::create_directories(runtime);
                    fs::permissions(runtime, fs::perms::owner_all);
                    const TProfileFileLock lock(c.File, TRuntimeFolder{runtime, {}});
                    return std::string(blames(report.ReadOnlyReason, TFileOperation::FollowLink)
                                           ? "load blames theirs"
                                           : "load blames another") +
                           (blames(saved.Error, TFileOperation::Save) ? ", save blames theirs"
                                                                      : ", save blames another") +
                           (blames(lock.Failure(), TFileOperation::FollowLink)
                                ? ", lock blames theirs"
                                : ", lock blames another");
                }),
            "load blames theirs, save blames theirs, lock blames theirs");
    }
    EXPECT_EQ(ReadBytes(secret), (TBytes{'k', 'e', 'e', 'p'}));
}

} // namespace
} // namespace tessivar
