// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/LoadReport.h"
#include "core/profile/ProfileCollection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tessivar {

inline constexpr std::uint16_t CollectionTypeId = 200;
inline constexpr std::uint16_t ProfileTypeId = 201;
// Type id, count, capacity and growth step, 16 bits each.
inline constexpr std::size_t FileHeaderSize = 8;
// A profile's type id and its record.
inline constexpr std::size_t FileProfileSize = 2 + ProfileRecordSize;

struct TParsedProfileFile {
    std::unique_ptr<TProfileCollection> Profiles; // never null
    TLoadReport Report;
};

// Turns the bytes of a profile list file into a collection as they come, in
// pieces of any size, keeping the file's order without comparing keys. A file
// off the format is Damaged and gives what can be trusted in it:
// - fewer than 8 bytes, or a first type id other than 200: no header, so a new
//   empty collection;
// - otherwise the complete profiles tagged 201 from offset 8 on, in file order,
//   up to the first incomplete or otherwise tagged one, and at most count of
//   them, or at most 16380 when count is negative or above 16380;
// - capacity as read, through SetCapacity; a growth step of 0 or less becomes 5;
// - the duplicates byte only when count is sane, all its profiles are there and
//   that byte ends the file; otherwise 0, as in every collection the program
//   makes.
class TProfileFileParser {
public:
    void Feed(std::span<const unsigned char> bytes);
    // Whether more bytes could change the result; a reader may stop when not.
    bool WantsMore() const;
    TParsedProfileFile Finish();

private:
    void ReadHeader();
    std::size_t FeedProfile(std::span<const unsigned char> bytes);

    unsigned char Header[FileHeaderSize] = {};
    std::size_t HeaderSize = 0;
    bool HeaderUsable = false;
    bool CountSane = false;
    std::size_t Wanted = 0;
    std::int16_t Capacity = 0;
    std::int16_t GrowthStep = 0;

    std::vector<std::unique_ptr<TProfile>> Profiles;
    bool TakingProfiles = false;
    unsigned char Tag[2] = {};
    std::size_t ObjectSize = 0; // bytes of the profile object being read
    std::unique_ptr<TProfile> Pending;

    // Behind the last profile taken once Wanted were taken.
    std::size_t BytesBehind = 0;
    std::uint8_t DuplicatesByte = 0;
};

TParsedProfileFile ParseProfileFile(std::span<const unsigned char> bytes);

// The exact bytes of the file that holds this collection, a buffer at a time.
class TProfileFileEncoder {
public:
    explicit TProfileFileEncoder(const TProfileCollection& profiles);
    // The next bytes of the file as one piece, none at its end; valid until
    // the next call.
    std::span<const std::span<const unsigned char>> Next();

private:
    bool NextPart();

    const TProfileCollection& Profiles;
    TProfileCollection::TIterator At;
    unsigned char Header[FileHeaderSize];
    unsigned char Tag[2];
    unsigned char DuplicatesByte;
    bool HeaderGiven = false;
    bool TagGiven = false;
    bool Finished = false;
    std::span<const unsigned char> Rest; // of the part being copied
    std::vector<unsigned char> Buffer;
    std::span<const unsigned char> Piece;
};

std::vector<unsigned char> EncodeProfileFile(const TProfileCollection& profiles);

} // namespace tessivar
