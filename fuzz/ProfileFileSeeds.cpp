// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the fuzzer's seed corpus into the directory given: files of 0, 1, 3
// and 20 profiles as the program saves them, and damaged variants of them.
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFormat.h"
#include "tests/support/core/RecordBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tessivar;
using TBytes = std::vector<unsigned char>;

// Makes the records by cycling through fixed values, so the same count gives the same seed on each
// run. The last value, 1950 + i, never repeats, which keeps records apart once the five names come
// round again: i = 13 gives Al Rivi, 0, 14, 2 and 1963.
TBytes SavedFile(int profileCount) {
    static const char* const Names[] = {"Zevo Dodo", "Mary Chan", "Ann", "Al Rivi", "Jonathan"};
    TProfileCollection profiles;
    for (int i = 0; i < profileCount; ++i) {
        profiles.AddProfile(
            MakeProfile(MakeRecord(Names[i % 5], i % 2 == 0 ? 1 : 0, std::to_string(1 + i % 31),
                                   std::to_string(1 + i % 12), std::to_string(1950 + i))));
    }
    return EncodeProfileFile(profiles);
}

// Stores the low byte first: 16381 is 0x3FFD and goes in as FD 3F. Nothing checks the offset, so
// at + 1 must lie inside bytes.
void PutWord(TBytes& bytes, std::size_t at, std::uint16_t word) {
    bytes[at] = static_cast<unsigned char>(word & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>(word >> 8);
}

// Takes the bytes by value, so each seed damages a copy of its own and the shared base stays whole
// for the next one.
TBytes Changed(TBytes bytes, const std::function<void(TBytes&)>& change) {
    change(bytes);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-DIRECTORY\n", argv[0]);
        return 2;
    }
    // The base of the damaged seeds, most of which alter one thing in it, so a failing seed points
    // at the field or length concerned.
    const TBytes three = SavedFile(3);
    const struct {
        const char* Name;
        TBytes Bytes;
    } seeds[] = {
        {"profiles-0", SavedFile(0)},
        {"profiles-1", SavedFile(1)},
        {"profiles-3", three},
        {"profiles-20", SavedFile(20)},
        {"duplicates-allowed", Changed(three, [](TBytes& b) { b.back() = 1; })},
        {"empty", {}},
        {"header-only", Changed(three, [](TBytes& b) { b.resize(FileHeaderSize); })},
        {"cut-in-a-profile", Changed(three, [](TBytes& b) { b.resize(b.size() - 100); })},
        {"no-duplicates-byte", Changed(three, [](TBytes& b) { b.pop_back(); })},
        {"trailing-byte", Changed(three, [](TBytes& b) { b.push_back(0); })},
        {"first-id-201", Changed(three, [](TBytes& b) { PutWord(b, 0, ProfileTypeId); })},
        {"profile-id-0", Changed(three, [](TBytes& b) { PutWord(b, 8 + FileProfileSize, 0); })},
        {"count-negative", Changed(three, [](TBytes& b) { PutWord(b, 2, 0xFFFF); })},
        {"count-16381", Changed(three, [](TBytes& b) { PutWord(b, 2, 16381); })},
        {"capacity-below-count", Changed(three, [](TBytes& b) { PutWord(b, 4, 1); })},
        {"growth-step-0", Changed(three, [](TBytes& b) { PutWord(b, 6, 0); })},
    };
    for (const auto& seed : seeds) {
        // Opening for output replaces a seed of the same name but does not create the directory,
        // which must already exist.
        std::ofstream out(std::filesystem::path(argv[1]) / seed.Name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.Bytes.data()),
                  static_cast<std::streamsize>(seed.Bytes.size()));
        // A failed open leaves the stream in a failed state too, so it also ends up here. Seeds
        // written earlier stay in the directory.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", seed.Name);
            return 1;
        }
    }
    return 0;
}
