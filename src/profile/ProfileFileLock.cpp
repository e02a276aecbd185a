// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileFileLock.h"

#include "profile/AtomicFile.h"
#include "profile/FileLinks.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// What the holder sends back once it has come forward.
constexpr char CameForwardByte = '!';
// Ends a later start's note.
constexpr char NoteEnd = '\n';
// A later start sends its note as soon as it is connected; one of an older
// version sends none.
constexpr milliseconds NoteWait{200};

struct TLockAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
    std::string Failure;
};

// FNV-1a: a file name may be longer than an abstract socket name.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

TLockAddress LockAddressOf(const fs::path& file) {
    TLockAddress lock;
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        lock.Failure = FileFailure("Cannot follow the link", file, target.Error).Failure;
        return lock;
    }
    const fs::path directory = DirectoryOf(target.Path);
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0) {
        lock.Failure = FileFailure("Cannot lock", target.Path, errno).Failure;
        return lock;
    }
    // An abstract name starts with a NUL and is as long as the length given.
    lock.Address.sun_family = AF_UNIX;
    char* const name = lock.Address.sun_path + 1;
    const int length = std::snprintf(
        name, sizeof lock.Address.sun_path - 1, "tessivar-profile-file/%llx/%llx/%016llx",
        static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
        static_cast<unsigned long long>(NameHash(target.Path.filename().native())));
    lock.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                         static_cast<std::size_t>(length));
    return lock;
}

TFileDescriptor NewSocket() {
    return TFileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

const sockaddr* AddressOf(const TLockAddress& lock) {
    return reinterpret_cast<const sockaddr*>(&lock.Address);
}

// True once a byte can be read from `fd`, at most until `deadline`.
bool ReadableBefore(int fd, steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
        pollfd wanted{fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

bool SameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// The later start's note, up to its end, the limit or `deadline`.
std::string ReadNote(int connection, steady_clock::time_point deadline) {
    std::string note;
    char part[LaterStartNoteLimit + 1];
    while (note.size() <= LaterStartNoteLimit && ReadableBefore(connection, deadline)) {
        const ssize_t got = ::recv(connection, part, sizeof part - note.size(), 0);
        if (got <= 0) {
            break;
        }
        note.append(part, static_cast<std::size_t>(got));
        if (const std::size_t end = note.find(NoteEnd); end != std::string::npos) {
            note.resize(end);
            return note;
        }
    }
    return {};
}

} // namespace

TProfileFileLock::TProfileFileLock(const fs::path& file) {
    const TLockAddress lock = LockAddressOf(file);
    if (!lock.Failure.empty()) {
        Why = lock.Failure;
        return;
    }
    TFileDescriptor socket = NewSocket();
    if (!socket) {
        Why = FileFailure("Cannot lock", file, errno).Failure;
        return;
    }
    if (::bind(socket.Get(), AddressOf(lock), lock.Length) != 0) {
        if (errno == EADDRINUSE) {
            Current = TState::HeldElsewhere;
        } else {
            Why = FileFailure("Cannot lock", file, errno).Failure;
        }
        return;
    }
    if (::listen(socket.Get(), SOMAXCONN) != 0) {
        Why = FileFailure("Cannot lock", file, errno).Failure;
        return;
    }
    Socket = std::move(socket);
    Current = TState::Held;
}

std::optional<std::string> TProfileFileLock::AnswerLaterStart() const {
    for (;;) {
        const TFileDescriptor later(
            ::accept4(Socket.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!later) {
            return std::nullopt;
        }
        // An abstract name is open to every user: only this user's starts may
        // bring the window forward.
        if (!SameUser(later.Get())) {
            continue;
        }
        std::string note = ReadNote(later.Get(), steady_clock::now() + NoteWait);
        // One that has given up already is no concern of the holder's.
        ::send(later.Get(), &CameForwardByte, 1, MSG_NOSIGNAL);
        return note;
    }
}

THolderAnswer AskHolderToComeForward(const fs::path& file, milliseconds wait,
                                     std::string_view note) {
    const auto deadline = steady_clock::now() + wait;
    const TLockAddress lock = LockAddressOf(file);
    const TFileDescriptor socket = NewSocket();
    if (!lock.Failure.empty() || !socket) {
        return THolderAnswer::Silent;
    }
    if (::connect(socket.Get(), AddressOf(lock), lock.Length) != 0) {
        // EAGAIN: so many wait already that the holder is not answering.
        return errno == ECONNREFUSED ? THolderAnswer::Gone : THolderAnswer::Silent;
    }
    // Another user may hold the name: a note is for this user's eyes only.
    std::string request = SameUser(socket.Get()) && note.size() <= LaterStartNoteLimit &&
                                  note.find(NoteEnd) == std::string_view::npos
                              ? std::string(note)
                              : std::string();
    request += NoteEnd;
    ::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    char answer = 0;
    if (ReadableBefore(socket.Get(), deadline) && ::recv(socket.Get(), &answer, 1, 0) == 1 &&
        answer == CameForwardByte) {
        return THolderAnswer::CameForward;
    }
    return THolderAnswer::Silent;
}

} // namespace tessivar
