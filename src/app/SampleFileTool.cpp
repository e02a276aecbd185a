// Writes a small profile list file, for screenshots and trying the program out:
//   tessivar_sample FILE
#include "profile/FieldText.h"
#include "profile/ProfileFile.h"

#include <array>
#include <cstdio>
#include <memory>

namespace {

// Turns a fixed table of made-up people into profile records, collects them and saves them to the
// file named on the command line. The exit status is 2 for a wrong argument count, 1 for a failed
// save and 0 otherwise.
struct TSamplePerson {
    const char* Name;
    bool Male;
    const char* Day;
    const char* Month;
    const char* Year;
};

// Dates are text in the order day, month, year: "23", "11", "1984" is 23 November 1984.
constexpr std::array SamplePeople = {
    TSamplePerson{"Zevo Dodo", true, "5", "3", "1960"},
    TSamplePerson{"Ann Kivu", false, "1", "1", "1960"},
    TSamplePerson{"Boro Tane", true, "23", "11", "1984"},
    TSamplePerson{"Lusa Meri", false, "14", "7", "1992"},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    tessivar::TProfileCollection profiles;
    for (const TSamplePerson& person : SamplePeople) {
        tessivar::TProfileRecord record{};
        tessivar::StoreFieldText(record.Name, person.Name);
        // Exactly one of the two flags is set: Male true gives 1 and 0, false gives 0 and 1.
        record.Male = person.Male ? 1 : 0;
        record.Female = person.Male ? 0 : 1;
        tessivar::StoreFieldText(record.Day, person.Day);
        tessivar::StoreFieldText(record.Month, person.Month);
        tessivar::StoreFieldText(record.Year, person.Year);
        // Comes after the fields are filled, as the list text is composed from the record.
        tessivar::BuildListText(record);
        profiles.AddProfile(std::make_unique<tessivar::TProfile>(record));
    }
    const tessivar::TSaveResult saved = tessivar::SaveProfileFile(profiles, argv[1]);
    if (!saved) {
        std::fprintf(stderr, "%s: %s\n", argv[1], saved.Reason.c_str());
        return 1;
    }
    return 0;
}
