// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tessivar {
namespace {

using TOutcome = TLoadReport::TOutcome;

// Copying the small parts into one buffer costs less than handing each to the
// system, and a buffer this size needs few calls and no copy of the file. Every
// buffer but the last is full: writes that end inside a page cost far more.
constexpr std::size_t EncoderBufferSize = 64 * 1024;

// Little-endian whatever the host's byte order.
std::uint16_t WordAt(const unsigned char* bytes) {
    // Both bytes widen to int before the shift, so the high one keeps its bits: C8 00 reads as
    // 200.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

void PutWord(unsigned char* bytes, std::uint16_t word) {
    bytes[0] = static_cast<unsigned char>(word & 0xFFu);
    bytes[1] = static_cast<unsigned char>(word >> 8);
}

// The 1 at the end is the duplicates byte: two profiles make 8 + 2 * 354 + 1 = 717 bytes.
std::size_t FileSizeOf(const TProfileCollection& profiles) {
    return FileHeaderSize + FileProfileSize * static_cast<std::size_t>(profiles.ProfileCount()) + 1;
}

} // namespace

// Header, profiles and the bytes behind them take their share of the piece in turn, each passing
// on what is left. Progress lives in the members, so a piece may end anywhere, even inside a type
// id.
void TProfileFileParser::Feed(std::span<const unsigned char> bytes) {
    if (HeaderSize < FileHeaderSize) {
        const std::size_t taken = std::min(FileHeaderSize - HeaderSize, bytes.size());
        std::memcpy(Header + HeaderSize, bytes.data(), taken);
        HeaderSize += taken;
        bytes = bytes.subspan(taken);
        // Nothing is interpreted before the whole header is here, so ReadHeader runs once.
        if (HeaderSize < FileHeaderSize) {
            return;
        }
        ReadHeader();
    }
    if (!HeaderUsable) {
        return;
    }
    // FeedProfile takes at least one byte of a piece that is not empty, so the loop ends.
    while (TakingProfiles && !bytes.empty()) {
        bytes = bytes.subspan(FeedProfile(bytes));
    }
    // A wrong tag also ends the taking, but then fewer than Wanted are held and what follows is
    // not the duplicates byte.
    if (!TakingProfiles && Profiles.size() == Wanted && !bytes.empty()) {
        // The first byte behind is kept; later ones are merely counted, which tells Finish whether
        // that byte ended the file.
        if (BytesBehind == 0) {
            DuplicatesByte = bytes[0];
        }
        BytesBehind += bytes.size();
    }
}

void TProfileFileParser::ReadHeader() {
    HeaderUsable = WordAt(Header) == CollectionTypeId;
    // The count is signed: FF FF is -1 and so not sane, rather than 65535.
    const auto count = static_cast<std::int16_t>(WordAt(Header + 2));
    Capacity = static_cast<std::int16_t>(WordAt(Header + 4));
    GrowthStep = static_cast<std::int16_t>(WordAt(Header + 6));
    CountSane = count >= 0 && count <= TProfileCollection::MaxCount;
    // With a senseless count the maximum is just a ceiling, so complete profiles can still be
    // recovered; CountSane keeps Finish from taking such a file for complete.
    Wanted = static_cast<std::size_t>(CountSane ? count : TProfileCollection::MaxCount);
    TakingProfiles = HeaderUsable && Wanted > 0;
}

// Takes the bytes of the profile object being read; returns how many it took.
std::size_t TProfileFileParser::FeedProfile(std::span<const unsigned char> bytes) {
    std::size_t taken = 0;
    // The tag itself may be split between two pieces, so it is gathered byte by byte. ObjectSize
    // counts tag and record together.
    while (ObjectSize < sizeof Tag && taken < bytes.size()) {
        Tag[ObjectSize++] = bytes[taken++];
    }
    if (ObjectSize < sizeof Tag) {
        return taken;
    }
    // Pending is null until the tag of this object has been accepted; a record continued from an
    // earlier piece skips the check.
    if (!Pending) {
        if (WordAt(Tag) != ProfileTypeId) {
            TakingProfiles = false;
            return taken;
        }
        Pending = std::make_unique<TProfile>();
    }
    // With 100 bytes of the object held, offset is 98 and at most 254 more are copied, so the next
    // profile's bytes stay in the piece.
    const std::size_t offset = ObjectSize - sizeof Tag;
    const std::size_t copied = std::min(ProfileRecordSize - offset, bytes.size() - taken);
    std::memcpy(reinterpret_cast<unsigned char*>(&Pending->Data) + offset, bytes.data() + taken,
                copied);
    ObjectSize += copied;
    taken += copied;
    if (ObjectSize == FileProfileSize) {
        // The move leaves Pending null, which makes the next object's tag be checked.
        Profiles.push_back(std::move(Pending));
        ObjectSize = 0;
        TakingProfiles = Profiles.size() < Wanted;
    }
    return taken;
}

bool TProfileFileParser::WantsMore() const {
    if (HeaderSize < FileHeaderSize) {
        return true;
    }
    // A second byte behind the profiles already rules out a complete file, so a third would change
    // nothing.
    return HeaderUsable && (TakingProfiles || (Profiles.size() == Wanted && BytesBehind < 2));
}

// Moves the profiles out of the parser, so call it once, after the last Feed. A record still in
// Pending is dropped.
TParsedProfileFile TProfileFileParser::Finish() {
    TParsedProfileFile parsed{std::make_unique<TProfileCollection>(),
                              {TOutcome::Damaged, 0, {}, {}, {}}};
    if (!HeaderUsable) {
        return parsed;
    }
    const bool complete = CountSane && Profiles.size() == Wanted && BytesBehind == 1;
    const bool growthUsable = GrowthStep > 0;
    // A bad growth step alone makes the file Damaged, yet the duplicates byte is still kept, as it
    // depends on complete only.
    parsed.Report.Outcome = complete && growthUsable ? TOutcome::Loaded : TOutcome::Damaged;
    parsed.Report.ProfilesRead = static_cast<std::int16_t>(Profiles.size());
    parsed.Profiles = std::make_unique<TProfileCollection>(
        std::move(Profiles), Capacity,
        growthUsable ? GrowthStep : TProfileCollection::DefaultGrowthStep,
        complete ? DuplicatesByte : std::uint8_t{0});
    return parsed;
}

TParsedProfileFile ParseProfileFile(std::span<const unsigned char> bytes) {
    TProfileFileParser parser;
    parser.Feed(bytes);
    return parser.Finish();
}

// Keeps a reference and an iterator, so the collection must outlive the encoder and stay unchanged
// until the last piece.
TProfileFileEncoder::TProfileFileEncoder(const TProfileCollection& profiles)
    : Profiles(profiles), At(profiles.begin()), DuplicatesByte(profiles.AllowDuplicates()),
      Buffer(std::min(FileSizeOf(profiles), EncoderBufferSize)) {
    PutWord(Header, CollectionTypeId);
    PutWord(Header + 2, static_cast<std::uint16_t>(profiles.ProfileCount()));
    PutWord(Header + 4, static_cast<std::uint16_t>(profiles.Capacity()));
    PutWord(Header + 6, static_cast<std::uint16_t>(profiles.GrowthStep()));
    PutWord(Tag, ProfileTypeId);
}

// The parts in file order: the header, a tag and a record per profile, the
// duplicates byte. False after the last.
bool TProfileFileEncoder::NextPart() {
    if (!HeaderGiven) {
        Rest = Header;
        HeaderGiven = true;
    } else if (At != Profiles.end() && !TagGiven) {
        Rest = Tag;
        TagGiven = true;
    } else if (At != Profiles.end()) {
        // Points into the collection without copying; Rest stays valid when the iterator moves on.
        Rest = {reinterpret_cast<const unsigned char*>(&At->Data), ProfileRecordSize};
        TagGiven = false;
        ++At;
    } else if (!Finished) {
        Rest = {&DuplicatesByte, 1};
        Finished = true;
    } else {
        return false;
    }
    return true;
}

std::span<const std::span<const unsigned char>> TProfileFileEncoder::Next() {
    std::size_t filled = 0;
    // A part that does not fit goes on in the next buffer. A full one holds the header, 185
    // profiles (65498 bytes), then a tag and the first 36 bytes of the next record.
    while (filled < Buffer.size() && (!Rest.empty() || NextPart())) {
        const std::size_t copied = std::min(Rest.size(), Buffer.size() - filled);
        std::memcpy(Buffer.data() + filled, Rest.data(), copied);
        filled += copied;
        Rest = Rest.subspan(copied);
    }
    Piece = {Buffer.data(), filled};
    // The buffer has room for at least 9 bytes, so an empty piece means that every part has been
    // given.
    if (Piece.empty()) {
        return {};
    }
    return {&Piece, 1};
}

std::vector<unsigned char> EncodeProfileFile(const TProfileCollection& profiles) {
    std::vector<unsigned char> bytes;
    bytes.reserve(FileSizeOf(profiles));
    TProfileFileEncoder encoder(profiles);
    // Each piece is copied before Next runs again, because that call refills the same buffer.
    for (auto pieces = encoder.Next(); !pieces.empty(); pieces = encoder.Next()) {
        for (const std::span<const unsigned char> piece : pieces) {
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        }
    }
    return bytes;
}

} // namespace tessivar
