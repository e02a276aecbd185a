// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// Only one process at a time may write a profile file. The lock is a unix
// socket listening in Linux's abstract namespace, under a name made of the
// device and inode of the directory that really holds the file a save writes
// (links followed) and of that file's name. So the kernel drops it with the
// process however that ends, nothing is left on disk, the file need not exist
// yet, the same file reached through a linked folder or a linked TESSIVAR.DB
// gives the same name, and another folder another one. A later start on the
// same file connects to the socket to ask the holder to come forward.
class TProfileFileLock {
public:
    enum class TState {
        Held,          // by this object, until it goes
        HeldElsewhere, // by another process, or another object here
        Unavailable,   // no lock can be made; Failure says why
    };

    explicit TProfileFileLock(const std::filesystem::path& file);

    TState State() const { return Current; }
    const std::string& Failure() const { return Why; }
    // Readable while a later start waits for an answer; -1 unless held.
    int Descriptor() const { return Socket.Get(); }
    // Tells one waiting later start that this process comes forward, and
    // gives the note it came with; nothing when none waits.
    std::optional<std::string> AnswerLaterStart() const;

private:
    TFileDescriptor Socket;
    TState Current = TState::Unavailable;
    std::string Why;
};

enum class THolderAnswer {
    CameForward, // the holder answered
    Silent,      // no answer in time: the holder may be stuck
    Gone,        // nothing holds the lock any more
};

// A later start's note to the holder: one line, no longer than this.
inline constexpr std::size_t LaterStartNoteLimit = 255;

// Asks the process that holds the lock on `file` to come forward, waiting at
// most `wait` for its answer. A `note` (one line, within the limit) goes with
// the request, only to a holder of this user's.
THolderAnswer AskHolderToComeForward(const std::filesystem::path& file,
                                     std::chrono::milliseconds wait, std::string_view note = {});

} // namespace tessivar
