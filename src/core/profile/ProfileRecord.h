// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tessivar {

// A 16-bit flag stored little-endian whatever the host's byte order, so the
// record can be written to the file as it lies in memory.
struct TLittleEndianWord {
    unsigned char Bytes[2];

    constexpr TLittleEndianWord& operator=(std::uint16_t value) {
        Bytes[0] = static_cast<unsigned char>(value & 0xFFu);
        Bytes[1] = static_cast<unsigned char>(value >> 8);
        return *this;
    }
    constexpr operator std::uint16_t() const {
        return static_cast<std::uint16_t>(Bytes[0] | (Bytes[1] << 8));
    }
};

// One person, in the exact 352-byte form of the profile list file. The first
// 96 bytes are what the profile dialog reads and writes.
struct TProfileRecord {
    char Name[81];
    TLittleEndianWord Male;
    TLittleEndianWord Female;
    char Day[3];
    char Month[3];
    char Year[5];
    char ListText[256];
};

inline constexpr std::size_t ProfileRecordSize = 352;
inline constexpr std::size_t DialogTransferSize = 96;

static_assert(sizeof(TProfileRecord) == ProfileRecordSize);
static_assert(alignof(TProfileRecord) == 1);
static_assert(std::is_trivially_copyable_v<TProfileRecord>);
static_assert(std::is_standard_layout_v<TProfileRecord>);
static_assert(offsetof(TProfileRecord, Name) == 0);
static_assert(offsetof(TProfileRecord, Male) == 81);
static_assert(offsetof(TProfileRecord, Female) == 83);
static_assert(offsetof(TProfileRecord, Day) == 85);
static_assert(offsetof(TProfileRecord, Month) == 88);
static_assert(offsetof(TProfileRecord, Year) == 91);
static_assert(offsetof(TProfileRecord, ListText) == DialogTransferSize);

// The month as the list shows it, e.g. "Mar" for "3"; a month the dialog would
// refuse (only a damaged file can hold one) is given back as typed.
std::string_view MonthWord(std::string_view month);

// Composes ListText from the other fields, e.g. "Zevo Dodo, Male, 5 Mar 1960".
void BuildListText(TProfileRecord& record);

// A birth date in the reader's words; the source language writes it as the
// list text does, "5 Mar 1960".
TPhrase BirthDatePhrase(std::string_view day, std::string_view month, std::string_view year);
// The list text in the reader's words, from the record's name, gender and
// date; a reader of the source language sees the stored ListText.
TPhrase ListTextPhrase(const TProfileRecord& record);

// One stored profile; its key is Data.ListText.
class TProfile {
public:
    TProfile() : Data{} {}
    explicit TProfile(const TProfileRecord& record) : Data(record) {}

    TProfileRecord Data;
};

} // namespace tessivar
