// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/HomesFile.h"

#include "core/arithmetic/HouseFacing.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileLinks.h"
#include "core/files/WholeFile.h"

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
// In the order written, so that the marker and the version lead.
using json = nlohmann::ordered_json;

// An angle as the file keeps it: within one turn, to a tenth of a degree.
double Tidy(double degrees) {
    // Rounding comes before the remainder, so 359.96 becomes 3600 tenths and then 0, not 360.0.
    const double tenths = std::fmod(std::round(degrees * 10), 3600.0);
    // fmod keeps the sign of its input: -10 degrees gives -100 tenths, and the added turn makes
    // that 350.0.
    return (tenths < 0 ? tenths + 3600 : tenths) / 10;
}

// Door, turn and centre are written only beside a plan, so the placement of a home without one is
// not kept. HomeFromJson reads by the same rule.
json HomeToJson(const THome& home) {
    json object = {{"name", home.Name}, {"facing", home.FacingTenths / 10.0}};
    if (!home.Plan.empty()) {
        object["plan"] = home.Plan;
        object["door"] = Tidy(home.Placement.DoorDegrees);
        object["turn"] = Tidy(home.Placement.TurnDegrees);
        if (home.Placement.Centre) {
            object["centre"] = {home.Placement.Centre->first, home.Placement.Centre->second};
        }
    }
    return object;
}

bool IsFraction(const json& value) {
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1;
}

// Three results: a missing key counts as 0 degrees, a finite number is wrapped into one turn, and
// anything else gives nothing, which makes HomeFromJson refuse the home.
std::optional<double> AngleIn(const json& object, const char* key) {
    if (!object.contains(key)) {
        return 0.0;
    }
    const json& value = object[key];
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        return std::nullopt;
    }
    return Tidy(value.get<double>());
}

std::optional<THome> HomeFromJson(const json& object) {
    // Each contains stands before its lookup because the const operator[] of this library must not
    // be asked for a key that is not there.
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string() ||
        !object.contains("facing") || !object["facing"].is_number()) {
        return std::nullopt;
    }
    THome home;
    home.Name = object["name"].get<std::string>();
    const double facing = object["facing"].get<double>();
    // Unlike door and turn, a facing outside 0 to 360 is refused and not wrapped. The negated
    // comparisons also refuse a NaN, which fails every ordering test.
    if (home.Name.empty() || home.Name.size() > HomeNameLimit || !(facing >= 0) ||
        !(facing < 360)) {
        return std::nullopt;
    }
    // A facing just under a full turn can round up to one, as 359.96 does to 3600 tenths; the
    // remainder turns that into 0.
    home.FacingTenths = static_cast<int>(std::lround(facing * 10)) % BearingTenthsPerTurn;
    if (!object.contains("plan")) {
        return home;
    }
    const json& plan = object["plan"];
    const std::optional<double> door = AngleIn(object, "door");
    const std::optional<double> turn = AngleIn(object, "turn");
    // The type is tested first, since get throws on a value that is not a string. The name must be
    // plain because PlanPath joins it to the plans folder, and a slash could lead out of there.
    if (!plan.is_string() || !IsPlainFileName(plan.get<std::string>()) || !door || !turn) {
        return std::nullopt;
    }
    home.Plan = plan.get<std::string>();
    home.Placement.DoorDegrees = *door;
    home.Placement.TurnDegrees = *turn;
    if (object.contains("centre")) {
        const json& centre = object["centre"];
        if (!centre.is_array() || centre.size() != 2 || !IsFraction(centre[0]) ||
            !IsFraction(centre[1])) {
            return std::nullopt;
        }
        home.Placement.Centre = {centre[0].get<double>(), centre[1].get<double>()};
    }
    return home;
}

// The source's name with what a file name should not hold made plain.
std::string PlanNameFrom(const fs::path& source) {
    std::string name;
    // This goes byte by byte, so a letter of two UTF-8 bytes becomes two underscores.
    for (char c : source.filename().string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        name.push_back(plain ? c : '_');
    }
    constexpr std::size_t Longest = 120;
    if (name.size() > Longest) {
        // Cut from the front, so that the extension at the end stays.
        name.erase(0, name.size() - Longest);
    }
    // The plain-name test also refuses an empty name, and so must come before front(). A name with
    // a leading dot, such as ".png", becomes "plan" as well.
    return IsPlainFileName(name) && name.front() != '.' ? name : "plan";
}

bool NameTaken(const fs::path& path) {
    struct stat info {};
    // lstat looks at the name itself, so a link whose target is gone still counts as taken.
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The whole of a text as the replace's one piece.
class TOnePiece {
public:
    // Only a view is held: the text must outlive this object.
    explicit TOnePiece(std::string_view bytes)
        : Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) {}
    TPieces operator()() {
        if (Given) {
            return {};
        }
        Given = true;
        // The piece returned points at the member Bytes, so it is good only while this object
        // lives. The next call returns an empty set, which marks the end.
        return {&Bytes, 1};
    }

private:
    std::span<const unsigned char> Bytes;
    bool Given = false;
};

} // namespace

fs::path HomesFileBeside(const fs::path& profileFile) {
    return profileFile.parent_path() / HomesFileName;
}

fs::path PlansFolderBeside(const fs::path& profileFile) {
    return profileFile.parent_path() / PlansFolderName;
}

bool IsPlainFileName(std::string_view name) {
    // A JSON string can hold a zero byte, at which c_str() would end the name early for the system
    // calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string EncodeHomes(std::span<const THome> homes) {
    // Made an array outright, so that no homes are written as [] and not as null, which
    // DecodeHomes would refuse.
    json list = json::array();
    for (const THome& home : homes) {
        list.push_back(HomeToJson(home));
    }
    const json file = {
        {"format", HomesFormatMarker}, {"version", HomesFormatVersion}, {"homes", list}};
    // Names must be valid UTF-8, because dump throws on other bytes.
    return file.dump(2) + "\n";
}

std::optional<std::vector<THome>> DecodeHomes(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested first
    // below.
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object() || !file.contains("format") ||
        file["format"] != HomesFormatMarker || !file.contains("version") ||
        !file["version"].is_number_integer() || file["version"].get<int>() != HomesFormatVersion ||
        !file.contains("homes") || !file["homes"].is_array()) {
        return std::nullopt;
    }
    std::vector<THome> homes;
    for (const json& object : file["homes"]) {
        std::optional<THome> home = HomeFromJson(object);
        if (!home) {
            // One bad home refuses the whole text. Skipping it would let the next save drop it
            // unnoticed; refused, the file is reported as Damaged.
            return std::nullopt;
        }
        homes.push_back(std::move(*home));
    }
    return homes;
}

THomesLoad LoadHomesFile(const fs::path& file) {
    THomesLoad loaded;
    TWholeFile whole = ReadWholeFile(file, HomesFileLimit);
    if (whole.Missing) {
        return loaded;
    }
    // A file over the limit is let through here, to be reported as Damaged and not as Unreadable.
    if (!whole.Status && !whole.TooLarge) {
        loaded.Outcome = THomesLoad::TOutcome::Unreadable;
        loaded.Error = whole.Status.Failure;
        return loaded;
    }
    // Taken before decoding, so that a damaged file has its stamp too.
    loaded.Stamp = whole.Stamp;
    std::optional<std::vector<THome>> homes =
        whole.TooLarge ? std::nullopt : DecodeHomes(whole.Bytes);
    if (!homes) {
        loaded.Outcome = THomesLoad::TOutcome::Damaged;
        return loaded;
    }
    loaded.Outcome = THomesLoad::TOutcome::Loaded;
    loaded.Homes = std::move(*homes);
    return loaded;
}

TSaveResult SaveHomesFile(std::span<const THome> homes, const fs::path& file, bool backUpFirst,
                          const std::optional<TFileStamp>& lastKnown, TSystemCalls& calls) {
    const std::string text = EncodeHomes(homes);
    TSaveResult result;
    const TReplaceResult replaced = ReplaceFileAtomically(
        file, TOnePiece(text), calls,
        [&](const fs::path& name, const struct stat& old) {
            // Without a last known stamp no change can be told, and only backUpFirst asks for a
            // backup.
            const bool changed = lastKnown && !IsStill(*lastKnown, name, old);
            result.KeptChangedFile = changed;
            return backUpFirst || changed;
        },
        TReplacing::ProtectedFile);
    result.Saved = static_cast<bool>(replaced.Status);
    result.Error = replaced.Status.Failure;
    result.Backup = replaced.Backup;
    // The callback noted only that the old file had changed; it counts as kept once a backup has a
    // name.
    result.KeptChangedFile = result.KeptChangedFile && !replaced.Backup.empty();
    // Placed decides here, not Status: if a save fails after the new file is in place, the caller
    // still learns the stamp of what is now on disk.
    if (replaced.Placed) {
        result.Stamp = replaced.Written;
    }
    return result;
}

TPlanCopy CopyPlanInto(const fs::path& source, const fs::path& folder, TSystemCalls& calls) {
    TPlanCopy copy;
    // Read before the folder is made, so a source that cannot be read leaves no new folder behind.
    const TWholeFile plan = ReadWholeFile(source, PlanFileLimit);
    if (!plan.Status) {
        copy.Status = plan.Status;
        return copy;
    }
    // A folder already there is fine. mkdir makes one level only, so the parent must exist.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        copy.Status = Failed(TFileOperation::OpenDirectory, folder, errno);
        return copy;
    }
    const std::string name = PlanNameFrom(source);
    const fs::path plain(name);
    std::string free = name;
    for (int number = 1; NameTaken(folder / free); ++number) {
        // Built from the first name each time, so numbers do not pile up: house.png, house-1.png,
        // house-2.png.
        free = plain.stem().string() + "-" + std::to_string(number) + plain.extension().string();
    }
    const TReplaceResult written =
        ReplaceFileAtomically(folder / free, TOnePiece(plan.Bytes), calls);
    copy.Status = written.Status;
    // The name stays empty unless the copy was written.
    if (written.Status) {
        copy.Name = free;
    }
    return copy;
}

} // namespace tessivar
