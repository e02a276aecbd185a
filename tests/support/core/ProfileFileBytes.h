// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileRecord.h"
#include "tests/support/core/FileBytes.h"

#include <cstdint>
#include <random>
#include <vector>

namespace tessivar {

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

} // namespace tessivar
