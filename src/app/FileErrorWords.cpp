// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FileErrorWords.h"

#include <string_view>

namespace tessivar {
namespace {

struct TOperationWords {
    TFileOperation Operation;
    std::string_view Doing;
};

const TOperationWords OperationWords[] = {
    {TFileOperation::FollowLink, "Cannot follow the link"},
    {TFileOperation::Lock, "Cannot lock"},
};

// An operation without a row in the table gets general words, so the message still reads as a
// sentence.
std::string_view DoingOf(TFileOperation operation) {
    for (const TOperationWords& words : OperationWords) {
        if (words.Operation == operation) {
            return words.Doing;
        }
    }
    return "Cannot use";
}

} // namespace

// Joins what was attempted, the path and the error code's own message, in that order; only the
// first part comes from the table here.
std::string FileErrorWords(const TFileError& error) {
    std::string text(DoingOf(error.Operation));
    text += ' ';
    text += error.Path.string();
    text += ": ";
    text += error.Code.message();
    return text;
}

} // namespace tessivar
