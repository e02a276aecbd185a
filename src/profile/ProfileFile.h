#pragma once

#include "profile/ProfileCollection.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tessivar {

inline constexpr const char* ProfileFileName = "TESSIVAR.DB";

// What LoadProfileFile found, for the caller to tell the user.
struct TLoadReport {
    enum class TOutcome {
        Loaded,  // a well-formed file
        Missing, // no file, or one that cannot be opened for reading and writing
        Damaged, // a file off the format; the complete profiles in it were kept
    };
    TOutcome Outcome = TOutcome::Missing;
    std::int16_t ProfilesRead = 0;
};

// Never null: a file that cannot be read gives a new empty collection.
std::unique_ptr<TProfileCollection>
LoadProfileFile(const std::filesystem::path& file = ProfileFileName, TLoadReport* report = nullptr);

struct TSaveOptions {
    // After loading a damaged file: keep the bytes on disk as FILE.bak (or
    // FILE.bak.N when taken) before replacing them; no backup, no save.
    bool BackUpExistingFirst = false;
};

// True when the whole file was written; otherwise Reason says why, in words a
// person can read, and the file on disk is as it was.
struct TSaveResult {
    bool Saved = false;
    std::string Reason;
    std::filesystem::path Backup; // set when a backup was written

    explicit operator bool() const { return Saved; }
};

TSaveResult SaveProfileFile(const TProfileCollection& profiles,
                            const std::filesystem::path& file = ProfileFileName,
                            const TSaveOptions& options = {});

} // namespace tessivar
