// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/SavingNames.h"

#include "core/common/Joined.h"
#include "core/files/FileLinks.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Six letters or digits, as mkstemp(3) puts in the place of its XXXXXX.
constexpr std::size_t SavingSuffixSize = 6;
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsSuffixLetter(char c) {
    return SuffixLetters.find(c) != std::string_view::npos;
}

bool IsSavingNameOf(std::string_view name, std::string_view fileName) {
    if (name.size() != fileName.size() + SavingMark.size() + SavingSuffixSize ||
        !name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(SavingMark)) {
        return false;
    }
    return std::ranges::all_of(name.substr(name.size() - SavingSuffixSize), IsSuffixLetter);
}

// The longest name the folder takes; the usual 255 bytes when it does not say.
std::size_t LongestName(long named) {
    return named > 0 ? static_cast<std::size_t>(named) : std::size_t{255};
}

// FNV-1a: two long names that share a beginning keep saving names apart.
std::string HashText(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}

// What the saving names of `fileName` begin with: the name itself, or where a
// saving name would be longer than the folder allows, its beginning and a hash.
std::string SavingStemOf(const std::string& fileName, std::size_t longestName) {
    const std::size_t added = SavingMark.size() + SavingSuffixSize;
    if (fileName.size() + added <= longestName) {
        return fileName;
    }
    const std::string hash = Joined({"~", HashText(fileName)});
    const std::size_t kept = longestName > added + hash.size()
                                 ? std::min(fileName.size(), longestName - added - hash.size())
                                 : 0;
    return fileName.substr(0, kept) + hash;
}

std::string SavingStemOf(const fs::path& file) {
    return SavingStemOf(file.filename().string(),
                        LongestName(::pathconf(DirectoryOf(file).c_str(), _PC_NAME_MAX)));
}

} // namespace

std::string SavingTemplateOf(const fs::path& file) {
    return (file.parent_path() / SavingStemOf(file)).string() + std::string(SavingMark) +
           std::string(SavingSuffixSize, 'X');
}

fs::path RandomSavingNameOf(const fs::path& file) {
    // Distinct enough between processes; a clash only costs another draw.
    static std::mt19937 random(static_cast<std::mt19937::result_type>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> letter(0, SuffixLetters.size() - 1);
    std::string name = SavingStemOf(file) + std::string(SavingMark);
    for (std::size_t i = 0; i < SavingSuffixSize; ++i) {
        name += SuffixLetters[letter(random)];
    }
    return file.parent_path() / name;
}

void RemoveLeftSavings(int directoryFd, const fs::path& file) {
    const int listingFd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listingFd), &::closedir);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    const std::string fileName =
        SavingStemOf(file.filename().string(), LongestName(::fpathconf(listingFd, _PC_NAME_MAX)));
    while (const dirent* entry = ::readdir(listing.get())) {
        struct stat info {};
        if (IsSavingNameOf(entry->d_name, fileName) &&
            ::fstatat(directoryFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            ::unlinkat(directoryFd, entry->d_name, 0);
        }
    }
}

} // namespace tessivar
