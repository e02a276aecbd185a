// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes in the settings file must read without harm; a text that reads
// must give back its own bytes, and a value set in it must read back as set.
#include "core/session/SettingKeys.h"
#include "core/session/SettingsText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tessivar;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<TSettingsText> settings = TSettingsText::Parse(bytes);
    if (!settings) {
        return 0;
    }
    Require(settings->Text() == bytes);
    for (const std::string_view key : SettingKeys) {
        (void)settings->Value(key);
    }
    // The value: the file's own first line, which may hold anything a path may.
    const std::string value(bytes.substr(0, bytes.find('\n')));
    for (const std::string_view key : SettingKeys) {
        settings->Set(key, value);
        const std::optional<TSettingsText> again = TSettingsText::Parse(settings->Text());
        Require(again.has_value());
        Require(again->Value(key) == value);
    }
    return 0;
}
