// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes in TESSIVAR.DB must load as a collection the program can use, and
// a well-formed file must save back to the bytes it was loaded from.
#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace {

using namespace tessivar;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckUsable(TProfileCollection& profiles, const TLoadReport& report) {
    const int count = profiles.ProfileCount();
    Require(count >= 0 && count <= TProfileCollection::MaxCount);
    Require(report.ProfilesRead == count);
    Require(profiles.Capacity() >= count && profiles.Capacity() <= TProfileCollection::MaxCount);
    Require(profiles.GrowthStep() > 0);
    std::int16_t index = 0;
    for (const TProfile& profile : profiles) {
        Require(&profile == &profiles.ProfileAt(index++));
    }
    Require(index == count);

    // Stored in whatever order the file held, and then changed like any list.
    auto profile = std::make_unique<TProfile>();
    StoreFieldText(profile->Data.ListText, "Fuzz, Male, 1 Jan 2000");
    const TAddResult added = profiles.AddProfile(std::move(profile));
    Require(profiles.ProfileCount() == count + (added.Stored ? 1 : 0));
    Require(profiles.Capacity() >= profiles.ProfileCount());
    if (added.Stored) {
        Require(added.Index >= 0 && added.Index <= count);
        profiles.RemoveProfileAt(added.Index);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    TParsedProfileFile parsed = ParseProfileFile(bytes);
    Require(parsed.Profiles != nullptr);
    const std::vector<unsigned char> saved = EncodeProfileFile(*parsed.Profiles);

    // The loader feeds the file in pieces; where they end must not matter.
    const std::size_t piece = size == 0 ? 1 : 1 + data[size - 1] % FileProfileSize;
    TProfileFileParser pieces;
    for (std::size_t at = 0; at < size; at += piece) {
        pieces.Feed(bytes.subspan(at, std::min(piece, size - at)));
    }
    const TParsedProfileFile inPieces = pieces.Finish();
    Require(inPieces.Report.Outcome == parsed.Report.Outcome);
    Require(inPieces.Report.ProfilesRead == parsed.Report.ProfilesRead);
    Require(EncodeProfileFile(*inPieces.Profiles) == saved);
    if (parsed.Report.Outcome == TLoadReport::TOutcome::Loaded) {
        // Byte for byte, but for a capacity outside count to 16380, which
        // loads as the nearest of those.
        std::vector<unsigned char> expected(bytes.begin(), bytes.end());
        const auto capacity = static_cast<std::uint16_t>(parsed.Profiles->Capacity());
        expected[4] = static_cast<unsigned char>(capacity & 0xFF);
        expected[5] = static_cast<unsigned char>(capacity >> 8);
        Require(saved == expected);
    }
    // What a damaged file kept is saved as a well-formed file.
    TParsedProfileFile again = ParseProfileFile(saved);
    Require(again.Report.Outcome == TLoadReport::TOutcome::Loaded);
    Require(EncodeProfileFile(*again.Profiles) == saved);

    CheckUsable(*parsed.Profiles, parsed.Report);
    return 0;
}
