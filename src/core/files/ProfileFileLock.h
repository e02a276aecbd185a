// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"
#include "core/files/FileError.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// Only one process at a time may write the profile file of a folder. The lock
// is the kernel's open-file lock (flock) on the directory that really holds
// the file a save writes, links followed. Taking it needs the right to open
// that directory, which other users of a private folder lack; the kernel drops
// it with the process however that ends; nothing is left on disk; the file
// need not exist yet; and it holds across network namespaces. Whoever holds
// it also listens on a unix socket in Linux's abstract namespace, named after
// the directory, where later starts ask it to come forward. Where the
// directory cannot be locked (no right to read it, a filesystem without such
// locks, a user other than this one and the folder's owner holding its lock),
// that socket's name alone is the lock, unless another user holds the name:
// then there is no lock, and the owner still works.
class TProfileFileLock {
public:
    enum class TState {
        Held,          // by this object, until it goes
        HeldElsewhere, // by another process, or another object here
        Unavailable,   // no lock can be made; Failure says why
    };

    explicit TProfileFileLock(const std::filesystem::path& file);

    TState State() const { return Current; }
    const TFileError& Failure() const { return Why; }
    // Readable while a later start waits to be taken; -1 when there is no
    // socket to listen on.
    int Descriptor() const { return Socket.Get(); }
    // Takes at most `limit` of the later starts that wait, and returns those
    // of this user; other users' connections are closed at once, unanswered.
    std::vector<TFileDescriptor> TakeLaterStarts(std::size_t limit) const;

private:
    TFileDescriptor Directory; // flock(2) held on it
    TFileDescriptor Socket;
    TState Current = TState::Unavailable;
    TFileError Why;
};

enum class THolderAnswer {
    CameForward, // the holder answered
    Silent,      // no answer in time: the holder may be stuck
    Gone,        // nothing answers at the socket's name any more
    Foreign,     // another user's process holds the socket's name
};

// A token that lets the holder's window take the focus (Wayland's
// xdg-activation), sent along with a request: one line, no longer than this.
inline constexpr std::size_t ActivationTokenLimit = 255;

// Asks the process that holds the lock on `file` to come forward, waiting at
// most `wait` for its answer; only a process of this user is asked, and only
// it is given the `activationToken` (one that is not a single line within the
// limit is not sent).
THolderAnswer AskHolderToComeForward(const std::filesystem::path& file,
                                     std::chrono::milliseconds wait,
                                     std::string_view activationToken = {});

// The holder's side, for each later start TakeLaterStarts returned.
enum class TRequestReading {
    Incomplete, // more is to come
    Complete,   // a whole request: answer it
    Refused,    // not a request, too long, or the asker is gone: close it
};
TRequestReading ReadComeForwardRequest(int laterStart, std::string& received);
void AnswerComeForward(int laterStart);
// The activation token of a complete request; empty when it has none.
std::string ActivationTokenOf(std::string_view request);

} // namespace tessivar
