// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileDescriptor.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tessivar {

// How a later start asks the window already open on its file to come
// forward: over a unix socket at a path in this user's runtime folder, which
// no other user may bind or reach; each side also checks that the other is
// of this user.
//
// The holder's side. Listens at `socket`; a name left there by a holder that
// ended is replaced, so only the process that holds the file's lock may make
// one. Where `alsoAt` is given, the socket is found by that name as well (a
// second link in the same folder). The names go with the object.
class TComeForwardListener {
public:
    TComeForwardListener() = default;
    explicit TComeForwardListener(std::filesystem::path socket, std::filesystem::path alsoAt = {});
    TComeForwardListener(TComeForwardListener&&) noexcept = default;
    TComeForwardListener& operator=(TComeForwardListener&& other) noexcept;
    TComeForwardListener(const TComeForwardListener&) = delete;
    TComeForwardListener& operator=(const TComeForwardListener&) = delete;
    ~TComeForwardListener();

    // Readable while a later start waits to be taken; -1 when not listening.
    int Descriptor() const { return Socket.Get(); }
    // Takes at most `limit` of the later starts that wait, and returns those
    // of this user; any other's connection is closed at once, unanswered.
    std::vector<TFileDescriptor> TakeLaterStarts(std::size_t limit) const;

private:
    void RemoveNames() const;

    std::filesystem::path Path;
    std::filesystem::path AlsoAt; // empty when not linked
    TFileDescriptor Socket;
};

enum class THolderAnswer {
    CameForward, // the holder answered
    Silent,      // no answer in time: the holder may be stuck
    Gone,        // nothing listens at the socket's name (yet, or any more)
    Foreign,     // the socket is another user's
};

// A token that lets the holder's window take the focus (Wayland's
// xdg-activation), sent along with a request: one line, no longer than this.
inline constexpr std::size_t ActivationTokenLimit = 255;

// Asks the process listening at `socket` to come forward, waiting at most
// `wait` for its answer; only a process of this user is asked, and only it is
// given the `activationToken` (one that is not a single line within the limit
// is not sent). Given a `holder`, only that process is: any other is Foreign.
THolderAnswer AskHolderToComeForward(const std::filesystem::path& socket,
                                     std::chrono::milliseconds wait,
                                     std::string_view activationToken = {}, pid_t holder = 0);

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
