// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

namespace tessivar {

// Why something could not be done: the sentence a reader gets, whole, with its
// values (the subject among them) filled in; what it was about (a file, a
// folder, an option), where there is one; and the system's reason, where a
// call failed. Code decides, What is only said. A refusal of the file layer is
// a TFileError (core/files/FileError.h), which names the operation instead of
// a sentence, so that the UI words all of them alike.
struct TFailure {
    TPhrase What;
    std::filesystem::path Subject{};
    std::error_code Code{};
};

// errno as an error code, for the calls that set it.
inline std::error_code SystemError(int error) {
    return {error, std::generic_category()};
}

// A value, or the failure that kept it from being made. TResult<> is a step
// that gives nothing but may fail.
template <class T = void>
class TResult {
public:
    TResult(T value) : Held(std::in_place_index<0>, std::move(value)) {}
    TResult(TFailure failure) : Held(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return Held.index() == 0; }
    // Only when it holds a value.
    const T& operator*() const& { return std::get<0>(Held); }
    T&& operator*() && { return std::get<0>(std::move(Held)); }
    const T* operator->() const { return &std::get<0>(Held); }
    // Only when it failed.
    const TFailure& Failure() const { return std::get<1>(Held); }

private:
    std::variant<T, TFailure> Held;
};

template <>
class TResult<void> {
public:
    TResult() = default;
    TResult(TFailure failure) : Why(std::move(failure)) {}

    explicit operator bool() const { return !Why; }
    // Only when it failed.
    const TFailure& Failure() const { return *Why; }

private:
    std::optional<TFailure> Why;
};

} // namespace tessivar
