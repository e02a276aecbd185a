// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the lock and the socket that only this user may take are kept.
#include "core/instance/RuntimeFolder.h"

#include "tests/support/core/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// What a folder is made before it is offered.
enum class TMade { Nothing, Private, GroupWritable, OthersWritable, Link, OtherUsers };

void Make(const fs::path& folder, TMade made) {
    switch (made) {
    case TMade::Nothing:
        return;
    case TMade::Link:
        fs::create_directory(folder.string() + "-target");
        fs::permissions(folder.string() + "-target", fs::perms::owner_all);
        fs::create_directory_symlink(folder.string() + "-target", folder);
        return;
    default:
        break;
    }
    fs::create_directory(folder);
    const mode_t modes[] = {0, 0700, 0770, 0703, 0, 0700};
    fs::permissions(folder, static_cast<fs::perms>(modes[static_cast<int>(made)]));
    if (made == TMade::OtherUsers && ::chown(folder.c_str(), 1, 1) != 0) {
        std::abort();
    }
}

// $XDG_RUNTIME_DIR is taken only when it is this user's alone to write in and
// short enough for a socket's path; the fallback is made private, and refused
// when someone else made it first or made it otherwise.
TEST(RuntimeFolder, TakesOnlyAFolderNoOtherUserMayWriteIn) {
    const std::string fallbackName = "tessivar-" + std::to_string(::geteuid());
    struct TCase {
        const char* Name;
        TMade Xdg;
        bool XdgGiven;
        bool Relative;
        bool Long;
        TMade Fallback;
        bool XdgTaken;
        bool FallbackTaken; // when the other is not
        bool NeedsRoot;
    };
    const TCase cases[] = {
        {"private", TMade::Private, true, false, false, TMade::Nothing, true, false, false},
        {"unset", TMade::Nothing, false, false, false, TMade::Nothing, false, true, false},
        {"missing", TMade::Nothing, true, false, false, TMade::Nothing, false, true, false},
        {"relative", TMade::Private, true, true, false, TMade::Nothing, false, true, false},
        {"too long", TMade::Private, true, false, true, TMade::Nothing, false, true, false},
        {"group-writable", TMade::GroupWritable, true, false, false, TMade::Nothing, false, true,
         false},
        {"another user's", TMade::OtherUsers, true, false, false, TMade::Nothing, false, true,
         true},
        {"fallback there", TMade::Nothing, false, false, false, TMade::Private, false, true, false},
        {"fallback others may write in", TMade::Nothing, false, false, false, TMade::OthersWritable,
         false, false, false},
        {"fallback a link", TMade::Nothing, false, false, false, TMade::Link, false, false, false},
        {"fallback another user's", TMade::Nothing, false, false, false, TMade::OtherUsers, false,
         false, true},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        if (test.NeedsRoot && ::geteuid() != 0) {
            continue; // only root can give a folder to another user
        }
        TTempDir dir;
        fs::path xdg = dir / (test.Long ? std::string(100, 'x') : std::string("xdg"));
        Make(xdg, test.Xdg);
        const fs::path parent = dir / "tmp";
        fs::create_directory(parent);
        Make(parent / fallbackName, test.Fallback);
        if (test.Relative) {
            xdg = fs::relative(xdg);
        }
        const TRuntimeFolder runtime =
            RuntimeFolderFrom(test.XdgGiven ? xdg.c_str() : nullptr, parent);
        EXPECT_FALSE(runtime.PassedOver.Code);
        if (test.XdgTaken) {
            EXPECT_EQ(runtime.Path, xdg);
        } else if (test.FallbackTaken) {
            EXPECT_EQ(runtime.Path, parent / fallbackName);
            struct stat info {};
            ASSERT_EQ(::lstat(runtime.Path.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, ::geteuid());
            EXPECT_EQ(info.st_mode & 077, 0U);
        } else {
            EXPECT_TRUE(runtime.Path.empty());
            EXPECT_TRUE(runtime.Error.Code);
            EXPECT_EQ(runtime.Error.Path, parent / fallbackName);
        }
    }
}

// Where another user made tessivar-UID first (or made it a link, or open to
// all), the user's own folder is taken instead, private, the same at every
// start, and the folder passed over is named.
TEST(RuntimeFolder, AStrangersSharedFolderGivesWayToTheUsersOwn) {
    const std::string sharedName = "tessivar-" + std::to_string(::geteuid());
    struct TCase {
        const char* Name;
        TMade Shared;
        bool NeedsRoot;
    };
    const TCase cases[] = {
        {"another user's", TMade::OtherUsers, true},
        {"a link", TMade::Link, false},
        {"others may write in", TMade::OthersWritable, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        if (test.NeedsRoot && ::geteuid() != 0) {
            std::printf("skipped %s: only root can give a folder to another user\n", test.Name);
            continue;
        }
        TTempDir dir;
        const fs::path parent = dir / "tmp";
        fs::create_directory(parent);
        Make(parent / sharedName, test.Shared);
        const fs::path own = dir / "home" / ".cache" / "tessivar" / "runtime";
        for (int start = 0; start < 2; ++start) {
            const TRuntimeFolder runtime = RuntimeFolderFrom(nullptr, parent, own);
            EXPECT_EQ(runtime.Path, own);
            EXPECT_FALSE(runtime.Error.Code);
            EXPECT_EQ(runtime.PassedOver.Path, parent / sharedName);
            EXPECT_TRUE(runtime.PassedOver.Code);
            struct stat info {};
            ASSERT_EQ(::lstat(own.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, ::geteuid());
            EXPECT_EQ(info.st_mode & 077, 0U);
        }
    }
    // The user's own shared folder stays the one every start takes.
    TTempDir dir;
    const TRuntimeFolder runtime = RuntimeFolderFrom(nullptr, dir.Get(), dir / "own");
    EXPECT_EQ(runtime.Path, dir / sharedName);
    EXPECT_FALSE(runtime.PassedOver.Code);
    EXPECT_FALSE(fs::exists(dir / "own"));
}

} // namespace
} // namespace tessivar
