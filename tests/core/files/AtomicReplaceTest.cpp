// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/AtomicFile.h"
#include "core/files/CreatedFile.h"
#include "core/files/ProtectedFiles.h"
#include "core/files/SavingNames.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/TempDir.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TNames = std::set<std::string>;
using enum TFileOperation;

// Puts an atomic file replacement through commits, abandoned writes, killed processes, injected
// system call failures and refused targets, then checks the file's bytes, the names left in the
// folder and the error returned. Most writes go through WriteInPieces, which feeds a
// TAtomicReplace and commits it; tests that stop before the commit, or look in between, hold the
// object themselves. TFailingCalls stands in for SystemCalls() where a call has to fail or a
// feature has to be absent. Folder listings are compared as exact sets, so one leftover temporary
// file is enough to fail a test.
std::string Contents(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, so whether a file exists is told by
    // the folder's names and not by this.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An existing file is truncated. The stream is a temporary, closed at the end of the statement, so
// the bytes can be read back as soon as this returns.
void MakeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The span only points into the text, which has to outlive it.
std::span<const unsigned char> BytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// As a PDF writer hands its bytes over: in pieces, as they are made.
TReplaceResult WriteInPieces(const fs::path& file, const std::string& bytes,
                             TSystemCalls& calls = SystemCalls()) {
    TAtomicReplace replace(file, calls);
    // The 38 bytes of NewContents go over as five pieces of 7 and a last one of 3, since min(7, 38
    // - 35) is 3. Empty input makes no write at all and goes straight to the commit.
    for (std::size_t at = 0; at < bytes.size(); at += 7) {
        const std::span<const unsigned char> piece =
            BytesOf(bytes).subspan(at, std::min<std::size_t>(7, bytes.size() - at));
        // The result is dropped on purpose of the checks that follow: a failed write has to come
        // back from Commit, which is where the callers look for it.
        replace.Write({&piece, 1});
    }
    return replace.Commit();
}

const std::string NewContents = "%PDF-1.4 new bytes, all of them\n%%EOF\n";

TEST(AtomicReplace, CommitPutsTheWholeFileInPlaceAndNothingElse) {
    TTempDir dir;
    MakeFile(dir / "out.pdf", "old bytes");
    {
        // The inner block destroys the object before the last checks, so what its destructor does
        // after a commit is covered too.
        TAtomicReplace replace(dir / "out.pdf");
        ASSERT_TRUE(replace.Status()) << replace.Status().Failure;
        const std::span<const unsigned char> piece = BytesOf(NewContents);
        ASSERT_TRUE(replace.Write({&piece, 1}));
        EXPECT_EQ(Contents(dir / "out.pdf"), "old bytes");
        // Between write and commit the new bytes have no name. This needs a file system with
        // unnamed files, as a named temporary file would be listed here.
        EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
        const TReplaceResult committed = replace.Commit();
        EXPECT_TRUE(committed.Status) << committed.Status.Failure;
        EXPECT_TRUE(committed.Placed);
    }
    EXPECT_EQ(Contents(dir / "out.pdf"), NewContents);
    EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
}

TEST(AtomicReplace, AnAbandonedWriteLeavesTheFolderAsItWas) {
    for (const bool noUnnamedFiles : {false, true}) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(noUnnamedFiles ? "named" : "unnamed") +
                         (existing ? ", existing" : ", new"));
            TTempDir dir;
            if (existing) {
                MakeFile(dir / "out.pdf", "old bytes");
            }
            {
                // TCall::None makes no call fail; only the switch below changes the behaviour.
                // Declared before the replacement, the calls outlive it and are still there for
                // its destructor.
                TFailingCalls calls(TCall::None, 0);
                calls.NoUnnamedFiles = noUnnamedFiles;
                TAtomicReplace replace(dir / "out.pdf", calls);
                ASSERT_TRUE(replace.Status()) << replace.Status().Failure;
                const std::span<const unsigned char> piece = BytesOf("half a document");
                // No Commit follows: the end of the block destroys the replacement, and that alone
                // has to clean up.
                replace.Write({&piece, 1});
            }
            EXPECT_EQ(dir.Names(), existing ? TNames{"out.pdf"} : TNames{});
            if (existing) {
                EXPECT_EQ(Contents(dir / "out.pdf"), "old bytes");
            }
        }
    }
}

// SIGKILL runs neither handlers nor destructors, so a clean folder here depends on the temporary
// file never having had a name. One target is new, the other exists.
TEST(AtomicReplace, AKilledWriterLeavesNoFile) {
    TTempDir dir;
    MakeFile(dir / "kept.pdf", "old bytes");
    for (const char* name : {"new.pdf", "kept.pdf"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TAtomicReplace replace(dir / name);
            const std::string bytes(1 << 20, 'x');
            const std::span<const unsigned char> piece = BytesOf(bytes);
            replace.Write({&piece, 1});
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the child died by the signal and did not leave in an ordinary way, which
        // would have tested something else.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(dir.Names(), TNames{"kept.pdf"});
    EXPECT_EQ(Contents(dir / "kept.pdf"), "old bytes");
}

// Where the file system has no unnamed files, the temporary file has a name
// for the whole write; a handler of the signal that ends the process removes it.
TEST(AtomicReplace, ASignalsHandlerRemovesTheNamedTemporaryFile) {
    TTempDir dir;
    MakeFile(dir / "kept.pdf", "old bytes");
    for (const char* name : {"new.pdf", "kept.pdf"}) {
        SCOPED_TRACE(name);
        // The child reports through this pipe once its bytes are written. Without it the parent
        // could send the signal before the handler or the temporary file is there.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Set before the temporary file is made, so there is no moment when the file exists
            // and the signal has its default effect. _exit runs no destructors, so the removal can
            // only come from RemoveCreatedFilesNow.
            std::signal(SIGTERM, [](int) {
                RemoveCreatedFilesNow();
                ::_exit(0);
            });
            TFailingCalls calls(TCall::None, 0);
            calls.NoUnnamedFiles = true;
            TAtomicReplace replace(dir / name, calls);
            const std::span<const unsigned char> piece = BytesOf("half a document");
            replace.Write({&piece, 1});
            (void)!::write(ready[1], "x", 1);
            // Keeps the child from ever running on into the parent's checks or the next round of
            // the loop.
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char said = 0;
        // Blocks until the child has written. The parent has closed its own writing end, so a
        // child that dies early gives a read of 0 and a failed check instead of a wait without
        // end.
        ASSERT_EQ(::read(ready[0], &said, 1), 1);
        ::close(ready[0]);
        // Both rounds count kept.pdf and the temporary file; new.pdf itself has no name before a
        // commit.
        EXPECT_EQ(dir.Names().size(), 2u) << "no named temporary file";
        ::kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An exit, not a death by signal, shows that the handler ran to its end.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(dir.Names(), TNames{"kept.pdf"});
        EXPECT_EQ(Contents(dir / "kept.pdf"), "old bytes");
    }
}

TEST(AtomicReplace, AFolderThatIsNotThereIsTheErrorAndNothingMore) {
    TTempDir dir;
    TAtomicReplace replace(dir / "missing" / "out.pdf");
    // The failure is known right after construction and names the missing folder, not the file
    // asked for.
    EXPECT_EQ(replace.Status().Failure,
              (TFileError{OpenDirectory, dir / "missing", SystemError(ENOENT)}));
    const std::span<const unsigned char> piece = BytesOf("bytes");
    EXPECT_FALSE(replace.Write({&piece, 1}));
    // Commit gives the first failure again; the refused write in between does not replace it.
    EXPECT_EQ(replace.Commit().Status.Failure.Operation, OpenDirectory);
    EXPECT_EQ(dir.Names(), TNames{});
}

TEST(AtomicReplace, ATargetThatIsAFolderIsRefusedAndStays) {
    TTempDir dir;
    fs::create_directory(dir / "out.pdf");
    // The error carries the target's own path and the operation Write, not one of the temporary
    // file's steps.
    EXPECT_EQ(WriteInPieces(dir / "out.pdf", NewContents).Status.Failure,
              (TFileError{Write, dir / "out.pdf", SystemError(EISDIR)}));
    EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
    EXPECT_TRUE(fs::is_directory(dir / "out.pdf"));
}

// Each step of an output's write fails in turn, with the errors a disk, a
// network or a FUSE file system gives. Where a way around exists (no unnamed
// files, no exchange) the write takes it; else the existing file keeps every
// byte, nothing is left beside it, and the failure names the step.
TEST(AtomicReplace, EachFailingStepOfAnOutputLeavesTheFileAndNamesTheStep) {
    const struct Case {
        TCall Call;
        int Error;
        // These two choose the last step: Exchange for an existing file, Rename for one where
        // exchange is switched off, RenameIfFree for a new one. So {Rename, EIO, true, true} gets
        // past the absent exchange, fails in the plain rename and expects Replace with the old
        // bytes kept.
        bool NoExchange, Existing;
        std::optional<TFileOperation> Failing; // none: written the other way
    } cases[] = {
        {TCall::OpenUnnamed, EOPNOTSUPP, false, true, std::nullopt},
        {TCall::OpenUnnamed, EXDEV, false, true, CreateTemporary},
        {TCall::OpenUnnamed, EIO, false, true, CreateTemporary},
        {TCall::OpenUnnamed, ENOSPC, false, true, CreateTemporary},
        {TCall::Write, EIO, false, true, WriteTemporary},
        {TCall::Write, ENOSPC, false, true, WriteTemporary},
        {TCall::Link, EOPNOTSUPP, false, true, NameTemporary},
        {TCall::Link, EXDEV, false, true, NameTemporary},
        {TCall::Link, EIO, false, true, NameTemporary},
        {TCall::Link, ENOSPC, false, true, NameTemporary},
        {TCall::Sync, EOPNOTSUPP, false, true, FlushTemporary},
        {TCall::Sync, EIO, false, true, FlushTemporary},
        {TCall::Sync, ENOSPC, false, true, FlushTemporary},
        {TCall::Exchange, EOPNOTSUPP, false, true, std::nullopt},
        {TCall::Exchange, EXDEV, false, true, Replace},
        {TCall::Exchange, EIO, false, true, Replace},
        {TCall::Exchange, ENOSPC, false, true, Replace},
        {TCall::Rename, EXDEV, true, true, Replace},
        {TCall::Rename, EIO, true, true, Replace},
        {TCall::Rename, ENOSPC, true, true, Replace},
        {TCall::RenameIfFree, EOPNOTSUPP, false, false, std::nullopt},
        {TCall::RenameIfFree, EXDEV, false, false, Replace},
        {TCall::RenameIfFree, EIO, false, false, Replace},
        {TCall::RenameIfFree, ENOSPC, false, false, Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(c.Call) << ", errno "
                                        << c.Error << (c.Existing ? ", existing" : ", new"));
        TTempDir dir;
        const fs::path file = dir / "readings.pdf";
        if (c.Existing) {
            MakeFile(file, "old bytes");
        }
        TFailingCalls calls(c.Call, c.Error);
        calls.NoExchange = c.NoExchange;
        const TReplaceResult written = WriteInPieces(file, NewContents, calls);
        if (!c.Failing) {
            EXPECT_TRUE(written.Status) << written.Status.Failure;
            EXPECT_EQ(Contents(file), NewContents);
        } else {
            // The path is the output's even when the failing call worked on the temporary file, so
            // a message can name the file the user knows.
            EXPECT_EQ(written.Status.Failure, (TFileError{*c.Failing, file, SystemError(c.Error)}));
            EXPECT_FALSE(written.Placed);
            if (c.Existing) {
                EXPECT_EQ(Contents(file), "old bytes");
            }
        }
        // Only a failed write of a new file leaves the folder empty: RenameIfFree with EIO expects
        // no names, with EOPNOTSUPP it expects the file, written the other way.
        EXPECT_EQ(dir.Names(), c.Existing || !c.Failing ? TNames{"readings.pdf"} : TNames{});
    }
}

// Every name of the profile file is refused to an output before anything is
// written: the path, another path to it, a link, a hard link; and while it is
// not there yet, its name. Its own save still goes.
TEST(AtomicReplace, NoOutputGoesOverAProtectedFileByAnyName) {
    TTempDir dir;
    const fs::path profiles = dir / "TESSIVAR.DB";
    fs::create_directory(dir / "sub");
    // Protection lasts as long as this object lives. It is made before the file exists, so at
    // first there is only a name to go by.
    const TProtectedFile kept(profiles);
    {
        SCOPED_TRACE("not there yet");
        EXPECT_EQ(WriteInPieces(profiles, NewContents).Status.Failure.Code,
                  ProblemError(TFileProblem::ProtectedFile));
        EXPECT_EQ(
            WriteInPieces(dir / "sub" / ".." / "TESSIVAR.DB", NewContents).Status.Failure.Code,
            ProblemError(TFileProblem::ProtectedFile));
        EXPECT_EQ(dir.Names(), (TNames{"sub"}));
    }
    MakeFile(profiles, "the profiles");
    fs::create_symlink("TESSIVAR.DB", dir / "link.pdf");
    // A relative link is resolved from its own folder, hence the step up out of sub.
    fs::create_symlink("../TESSIVAR.DB", dir / "sub" / "far.pdf");
    // A hard link has a path of its own that leads to no other, so comparing resolved paths would
    // not find it; the file's identity has to be compared.
    fs::create_hard_link(profiles, dir / "hard.pdf");
    const fs::path names[] = {
        profiles,
        dir / "sub" / ".." / "TESSIVAR.DB",
        dir / "link.pdf",
        dir / "hard.pdf",
        dir / "sub" / "far.pdf",
    };
    for (const fs::path& name : names) {
        SCOPED_TRACE(name);
        // The error gives the name as it was asked for, not the file it leads to.
        EXPECT_EQ(WriteInPieces(name, NewContents).Status.Failure,
                  (TFileError{Write, name, ProblemError(TFileProblem::ProtectedFile)}));
        EXPECT_EQ(Contents(profiles), "the profiles");
        // Only the top folder is listed, so far.pdf inside sub is not in the set.
        EXPECT_EQ(dir.Names(), (TNames{"TESSIVAR.DB", "link.pdf", "hard.pdf", "sub"}));
    }
    const std::span<const unsigned char> piece = BytesOf("saved profiles");
    // The guard is still alive here; this argument is what lets the save through.
    TAtomicReplace save(profiles, SystemCalls(), TReplacing::ProtectedFile);
    save.Write({&piece, 1});
    EXPECT_TRUE(save.Commit().Status);
    EXPECT_EQ(Contents(profiles), "saved profiles");
    // The protection covers the one file, not its neighbours.
    EXPECT_TRUE(WriteInPieces(dir / "other.pdf", NewContents).Status);
}

TEST(AtomicReplace, AFileProtectedNoLongerMayBeWritten) {
    TTempDir dir;
    MakeFile(dir / "TESSIVAR.DB", "the profiles");
    { const TProtectedFile kept(dir / "TESSIVAR.DB"); }
    // The guard lived only inside the braces above, so its destructor has already lifted the
    // protection.
    EXPECT_TRUE(WriteInPieces(dir / "TESSIVAR.DB", NewContents).Status);
}

// A name of something that is not a regular file is never replaced: what it
// is stays, and the refusal says so before anything is written.
TEST(AtomicReplace, WhatIsNoRegularFileIsNeverReplaced) {
    TTempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket").string();
    // Strictly shorter, so that the zero from the empty initializer stays behind the path;
    // string::copy adds none.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("fifo", dir / "link-to-fifo");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // A name for a pipe that has none in any folder. It works only while the descriptor is open,
    // so the pipe is closed after the loop.
    const fs::path pipeName = "/proc/self/fd/" + std::to_string(pipeFds[1]);
    const TNames before = dir.Names();

    const struct Case {
        fs::path Name;
        mode_t Type;
    } cases[] = {
        {dir / "fifo", S_IFIFO}, {dir / "socket", S_IFSOCK}, {dir / "link-to-fifo", S_IFIFO},
        {"/dev/null", S_IFCHR},  {pipeName, S_IFIFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WriteInPieces(c.Name, NewContents).Status.Failure,
                  (TFileError{Write, c.Name, ProblemError(TFileProblem::NotRegularFile)}));
        struct stat after {};
        // stat follows links, so link-to-fifo is expected to show the type of the fifo. A target
        // that had been replaced would show as a regular file.
        ASSERT_EQ(::stat(c.Name.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, c.Type);
    }
    EXPECT_EQ(dir.Names(), before);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::close(listening);
}

// The temporary name fits in the folder whatever the file's name: up to the
// longest one the folder takes, with or without unnamed files; two long names
// that begin alike keep their temporary names apart.
TEST(AtomicReplace, AnyNameTheFolderTakesIsWritten) {
    TTempDir dir;
    const long longest = ::pathconf(dir.Get().c_str(), _PC_NAME_MAX);
    // Also catches the -1 that pathconf gives for an error or no limit, and keeps the subtractions
    // below from wrapping around: a limit of 21 still leaves 21 - 14 - 4 = 3 letters.
    ASSERT_GT(longest, 20);
    const auto size = static_cast<std::size_t>(longest);
    for (const bool noUnnamedFiles : {false, true}) {
        // With a limit of 255 these are 241, 254 and 255 bytes: at the last two, a suffix of a few
        // bytes added to the name would no longer fit.
        for (const std::size_t length : {size - 14, size - 1, size}) {
            SCOPED_TRACE(testing::Message()
                         << length << " bytes" << (noUnnamedFiles ? ", named" : ", unnamed"));
            const std::string name = std::string(length - 4, 'r') + ".pdf";
            MakeFile(dir / name, "old bytes");
            TFailingCalls calls(TCall::None, 0);
            calls.NoUnnamedFiles = noUnnamedFiles;
            const TReplaceResult written = WriteInPieces(dir / name, NewContents, calls);
            EXPECT_TRUE(written.Status) << written.Status.Failure;
            EXPECT_EQ(Contents(dir / name), NewContents);
            EXPECT_EQ(dir.Names(), TNames{name});
            // Each round starts with an empty folder, as the check above allows one name only.
            fs::remove(dir / name);
        }
    }
    // A save of the one in progress, under its saving name, is no leftover of the other.
    const std::string common(size - 8, 'c');
    // Both names are exactly as long as the folder takes, 247 + 8 bytes for a limit of 255, and
    // differ only near the end. A temporary name made from a shortened name alone would begin the
    // same for both.
    std::string inProgress = SavingTemplateOf(dir / (common + "-one.pdf"));
    // mkostemp writes the name it chose into the string, so inProgress afterwards holds the real
    // file's name, which the last check looks for.
    const int fd = ::mkostemp(inProgress.data(), O_CLOEXEC);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    ::close(fd);
    const TReplaceResult other = WriteInPieces(dir / (common + "-two.pdf"), "other");
    ASSERT_TRUE(other.Status) << other.Status.Failure;
    EXPECT_TRUE(fs::exists(inProgress));
}

} // namespace
} // namespace tessivar
