// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a small profile list file, for screenshots and trying the program out:
//   tessivar_sample FILE
#include "core/profile/ProfileFile.h"
#include "tests/support/core/RecordBuilder.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const char* const usage = "usage: %s FILE\nWrites %zu sample profiles to the profile list file "
                              "FILE (e.g. TESSIVAR.DB), replacing it.\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(usage, argv[0], tessivar::SampleRecords().size());
        return 0;
    }
    // Any other option is a mistake, never a file name: "./-x" still names one.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, usage, argv[0], tessivar::SampleRecords().size());
        return 2;
    }
    tessivar::TProfileCollection profiles;
    for (const tessivar::TProfileRecord& record : tessivar::SampleRecords()) {
        profiles.AddProfile(tessivar::MakeProfile(record));
    }
    const tessivar::TSaveResult saved = tessivar::SaveProfileFile(profiles, argv[1]);
    if (!saved) {
        std::fprintf(stderr, "%s: %s\n", argv[1], saved.Error.Code.message().c_str());
        return 1;
    }
    return 0;
}
