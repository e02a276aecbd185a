// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/SystemCalls.h"
#include "core/profile/ProfileRecord.h"
#include "tests/support/core/FailingCalls.h"
#include "tests/support/core/TempDir.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <sys/uio.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tessivar {

using TBytes = std::vector<unsigned char>;

// For the messages of failed checks; the words the user gets are the UI's.
inline std::ostream& operator<<(std::ostream& out, const TFileError& error) {
    return out << "operation " << static_cast<int>(error.Operation) << " on " << error.Path << ": "
               << error.Code.message();
}

inline void PrintTo(const TFileError& error, std::ostream* out) {
    *out << error;
}

inline TBytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const TBytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline TBytes RecordBytes(const TProfileRecord& record) {
    const auto* begin = reinterpret_cast<const unsigned char*>(&record);
    return TBytes(begin, begin + sizeof record);
}

// A record of arbitrary bytes, NULs anywhere or nowhere, as an old or
// hand-edited file may hold.
inline TProfileRecord RandomRecord(std::uint32_t seed) {
    std::mt19937 random(seed);
    TProfileRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
        bytes[i] = static_cast<unsigned char>(random());
    }
    return record;
}

// Profile list file bytes put together piece by piece, so a test can say
// exactly what lies where, well-formed or not.
class TFileBuilder {
public:
    TFileBuilder& Word(std::uint16_t word) {
        Bytes.push_back(static_cast<unsigned char>(word & 0xFF));
        Bytes.push_back(static_cast<unsigned char>(word >> 8));
        return *this;
    }
    TFileBuilder& Header(std::int16_t count, std::int16_t capacity, std::int16_t growthStep) {
        return Word(200)
            .Word(static_cast<std::uint16_t>(count))
            .Word(static_cast<std::uint16_t>(capacity))
            .Word(static_cast<std::uint16_t>(growthStep));
    }
    TFileBuilder& Profile(const TProfileRecord& record, std::uint16_t typeId = 201) {
        Word(typeId);
        const TBytes bytes = RecordBytes(record);
        Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    TFileBuilder& Byte(unsigned char byte) {
        Bytes.push_back(byte);
        return *this;
    }
    TFileBuilder& Cut(std::size_t size) {
        Bytes.resize(size);
        return *this;
    }
    std::size_t Size() const { return Bytes.size(); }
    TBytes Get() const { return Bytes; }

private:
    TBytes Bytes;
};

// A well-formed file of the given records.
inline TBytes WellFormedFile(const std::vector<TProfileRecord>& records, std::int16_t capacity,
                             std::int16_t growthStep = 5, unsigned char allowDuplicates = 0) {
    TFileBuilder file;
    file.Header(static_cast<std::int16_t>(records.size()), capacity, growthStep);
    for (const TProfileRecord& record : records) {
        file.Profile(record);
    }
    return file.Byte(allowDuplicates).Get();
}

// What `work` said, run in a child process, so that what it changes of the
// process (its user, its limits) stays there. Empty when the child died
// before it could tell; `exited` says whether it ended by itself.
inline std::string RunInChild(const std::function<std::string()>& work, bool& exited) {
    exited = false;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string said = work();
        const bool told =
            ::write(pipeFds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(told ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    exited = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
             WEXITSTATUS(status) == 0;
    return said;
}

} // namespace tessivar
