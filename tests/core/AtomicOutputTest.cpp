// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/AtomicOutput.h"

#include "tests/support/core/TempDir.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tessivar {
namespace {

// Checks an output file by what can be seen in its folder, the names and the bytes, before and
// after Commit. The tests write through the raw descriptor, and only Commit may bring those bytes
// under the target's name; an output destroyed or killed before that must leave what was there.
// Errors are kept as an error code, so a Commit that tests false has succeeded.
void WriteAll(int fd, const std::string& bytes) {
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void MakeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

using TNames = std::set<std::string>;

TEST(AtomicOutput, CommitPutsTheWholeFileInPlaceAndNothingElse) {
    TTempDir dir;
    MakeFile(dir / "out.pdf", "old bytes");
    {
        // The block ends the output's life before the folder is looked at again, so that what its
        // destructor does is checked too.
        TAtomicOutput output(dir / "out.pdf");
        ASSERT_GE(output.Descriptor(), 0) << output.Error().message();
        WriteAll(output.Descriptor(), "new bytes, all of them");
        EXPECT_EQ(Contents(dir / "out.pdf"), "old bytes");
        EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
        EXPECT_FALSE(output.Commit());
    }
    EXPECT_EQ(Contents(dir / "out.pdf"), "new bytes, all of them");
    EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
}

TEST(AtomicOutput, AnAbandonedWriteLeavesTheFolderAsItWas) {
    for (const bool existing : {false, true}) {
        TTempDir dir;
        if (existing) {
            MakeFile(dir / "out.pdf", "old bytes");
        }
        {
            // Leaves the block without a Commit, so the destructor has to drop the bytes.
            TAtomicOutput output(dir / "out.pdf");
            ASSERT_GE(output.Descriptor(), 0);
            WriteAll(output.Descriptor(), "half a document");
        }
        EXPECT_EQ(dir.Names(), existing ? TNames{"out.pdf"} : TNames{});
        if (existing) {
            EXPECT_EQ(Contents(dir / "out.pdf"), "old bytes");
        }
    }
}

TEST(AtomicOutput, AKilledWriterLeavesNoFile) {
    TTempDir dir;
    MakeFile(dir / "kept.pdf", "old bytes");
    for (const char* name : {"new.pdf", "kept.pdf"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGKILL ends the child with this object still alive: no destructor runs, and
            // anything that had a name in the folder would stay.
            TAtomicOutput output(dir / name);
            const std::string bytes(1 << 20, 'x');
            (void)!::write(output.Descriptor(), bytes.data(), bytes.size());
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(dir.Names(), TNames{"kept.pdf"});
    EXPECT_EQ(Contents(dir / "kept.pdf"), "old bytes");
}

TEST(AtomicOutput, AFolderThatIsNotThereIsTheError) {
    TTempDir dir;
    TAtomicOutput output(dir / "missing" / "out.pdf");
    // The constructor doesn't throw; it keeps the error, and Commit returns the same one again.
    EXPECT_LT(output.Descriptor(), 0);
    EXPECT_EQ(output.Error(), std::errc::no_such_file_or_directory);
    EXPECT_EQ(output.Commit(), std::errc::no_such_file_or_directory);
}

TEST(AtomicOutput, ATargetThatIsAFolderFailsAtCommitAndStays) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "out.pdf");
    {
        TAtomicOutput output(dir / "out.pdf");
        // The folder in the target's place does not hinder the writing; it comes to light when
        // Commit wants the name.
        ASSERT_GE(output.Descriptor(), 0);
        WriteAll(output.Descriptor(), "bytes");
        EXPECT_EQ(output.Commit(), std::errc::is_a_directory);
    }
    EXPECT_EQ(dir.Names(), TNames{"out.pdf"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out.pdf"));
}

} // namespace
} // namespace tessivar
