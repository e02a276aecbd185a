// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ProfileFileLock.h"

#include "core/files/FileLinks.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A later start's request: this line, then one line per field, then an empty
// line.
constexpr std::string_view RequestFirstLine = "come-forward\n";
constexpr std::string_view RequestEnd = "\n\n";
constexpr std::size_t RequestLimit = 4096;
// The field of a request that carries an activation token.
constexpr std::string_view TokenField = "activation-token ";
// What the holder sends back once it has come forward.
constexpr char CameForwardByte = '!';
// How long the probe of a name's holder waits for room at its socket.
constexpr milliseconds ProbeWait{200};

struct TLockAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

// The socket's name, from the directory the lock is on.
TLockAddress LockAddressOf(const struct stat& directory) {
    TLockAddress lock;
    // An abstract name starts with a NUL and is as long as the length given.
    lock.Address.sun_family = AF_UNIX;
    char* const name = lock.Address.sun_path + 1;
    const int length =
        std::snprintf(name, sizeof lock.Address.sun_path - 1, "tessivar-profile-folder/%llx/%llx",
                      static_cast<unsigned long long>(directory.st_dev),
                      static_cast<unsigned long long>(directory.st_ino));
    lock.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                         static_cast<std::size_t>(length));
    return lock;
}

const sockaddr* AddressOf(const TLockAddress& lock) {
    return reinterpret_cast<const sockaddr*>(&lock.Address);
}

// Decides whether this process may write a profile file, by finding the folder its links lead to
// and taking up to two locks named from that folder. The runtime lock comes first: when it is
// busy, another process of this user is there to be called forward, and the folder's lock is not
// tried. Otherwise the folder's lock decides, with the runtime lock standing in for it in a few
// cases. The state starts as Unavailable, so a path that does not set it leaves the start unable
// to write.
struct TLockPlace {
    fs::path Directory;
    TFileError Error; // Code set when the place cannot be found
};

// The directory that really holds the file a save writes.
TLockPlace LockPlaceOf(const fs::path& file) {
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        // The link that is not followed, which need not be the first.
        return {
            {},
            {TFileOperation::FollowLink, target.Untrusted ? target.Path : file, LinkError(target)}};
    }
    return {DirectoryOf(target.Path), {TFileOperation::Lock, target.Path, {}}};
}

TFileDescriptor NewSocket(int flags) {
    return TFileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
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

// The peer of a connection: the process that connected, or on the asking
// side the one that listens.
bool PeerIsThisUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// Connects, waiting at most `wait` for room while many others wait already;
// -1 with errno set when that fails.
TFileDescriptor Connect(const TLockAddress& lock, milliseconds wait) {
    TFileDescriptor socket = NewSocket(0);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::max(wait, milliseconds(1)));
    const timeval timeout{static_cast<time_t>(micros.count() / 1000000),
                          static_cast<suseconds_t>(micros.count() % 1000000)};
    if (!socket ||
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0 ||
        ::connect(socket.Get(), AddressOf(lock), lock.Length) != 0) {
        return TFileDescriptor();
    }
    return socket;
}

// Whether the lock another process holds on the folder is a stranger's: neither
// this user's nor the folder owner's, as the kernel lists the lock's process in
// /proc/locks ("1: FLOCK ADVISORY WRITE PID MAJ:MIN:INODE 0 EOF"). Unknown
// counts as no stranger's, so that in doubt a start is told the file is open
// rather than opening it twice.
bool AStrangerHoldsTheFolder(const struct stat& folder) {
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (locks == nullptr) {
        return false;
    }
    bool another = false;
    char line[256];
    while (std::fgets(line, sizeof line, locks) != nullptr) {
        long long pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*d: FLOCK %*s %*s %lld %x:%x:%llu", &pid, &major, &minor, &inode) !=
                4 ||
            makedev(major, minor) != folder.st_dev || inode != folder.st_ino) {
            continue;
        }
        struct stat holder {};
        const std::string process = "/proc/" + std::to_string(pid);
        another = pid > 0 && ::stat(process.c_str(), &holder) == 0 &&
                  holder.st_uid != ::geteuid() && holder.st_uid != folder.st_uid;
        break;
    }
    std::fclose(locks);
    return another;
}

} // namespace

TProfileFileLock::TProfileFileLock(const fs::path& file) {
    const TLockPlace place = LockPlaceOf(file);
    Why = place.Error;
    if (Why.Code) {
        return;
    }
    TFileDescriptor directory(
        ::open(place.Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (directory ? ::fstat(directory.Get(), &info) != 0
                  : ::stat(place.Directory.c_str(), &info) != 0) {
        Why.Code = SystemError(errno);
        return;
    }
    const TLockAddress lock = LockAddressOf(info);
    if (directory && ::flock(directory.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK && !AStrangerHoldsTheFolder(info)) {
            Current = TState::HeldElsewhere;
            return;
        }
        // Some filesystems have no such locks, and a stranger who may read the
        // folder can hold its lock, which must not keep the owner from
        // working: the socket's name has to do.
        directory.Close();
    }
    TFileDescriptor socket = NewSocket(SOCK_NONBLOCK);
    const bool listening = socket && ::bind(socket.Get(), AddressOf(lock), lock.Length) == 0 &&
                           ::listen(socket.Get(), SOMAXCONN) == 0;
    if (listening) {
        Socket = std::move(socket);
    } else if (!directory) {
        const int error = errno;
        const TFileDescriptor holder =
            error == EADDRINUSE ? Connect(lock, ProbeWait) : TFileDescriptor();
        if (holder && PeerIsThisUser(holder.Get())) {
            Current = TState::HeldElsewhere;
        } else {
            // Another user's name: it must not keep the owner from working.
            Why.Code = SystemError(error);
        }
        return;
    }
    // With the directory locked, a name another user took only keeps later
    // starts from reaching this one.
    Directory = std::move(directory);
    Current = TState::Held;
}

std::vector<TFileDescriptor> TProfileFileLock::TakeLaterStarts(std::size_t limit) const {
    std::vector<TFileDescriptor> laterStarts;
    for (std::size_t taken = 0; taken < limit; ++taken) {
        TFileDescriptor later(
            ::accept4(Socket.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!later) {
            break;
        }
        if (PeerIsThisUser(later.Get())) {
            laterStarts.push_back(std::move(later));
        }
    }
    return laterStarts;
}

THolderAnswer AskHolderToComeForward(const fs::path& file, milliseconds wait,
                                     std::string_view activationToken) {
    const auto deadline = steady_clock::now() + wait;
    const TLockPlace place = LockPlaceOf(file);
    struct stat info {};
    if (place.Error.Code || ::stat(place.Directory.c_str(), &info) != 0) {
        return THolderAnswer::Silent;
    }
    const TFileDescriptor socket = Connect(LockAddressOf(info), wait);
    if (!socket) {
        // EAGAIN: no room in time, so many wait already.
        return errno == ECONNREFUSED ? THolderAnswer::Gone : THolderAnswer::Silent;
    }
    if (!PeerIsThisUser(socket.Get())) {
        return THolderAnswer::Foreign;
    }
    std::string request(RequestFirstLine);
    if (!activationToken.empty() && activationToken.size() <= ActivationTokenLimit &&
        activationToken.find('\n') == std::string_view::npos) {
        request += TokenField;
        request += activationToken;
        request += '\n';
    }
    request += '\n';
    char answer = 0;
    if (::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size()) &&
        ReadableBefore(socket.Get(), deadline) && ::recv(socket.Get(), &answer, 1, 0) == 1 &&
        answer == CameForwardByte) {
        return THolderAnswer::CameForward;
    }
    return THolderAnswer::Silent;
}

TRequestReading ReadComeForwardRequest(int laterStart, std::string& received) {
    char buffer[512];
    for (;;) {
        const ssize_t count = ::recv(laterStart, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return TRequestReading::Incomplete;
        }
        if (count <= 0) {
            return TRequestReading::Refused;
        }
        received.append(buffer, static_cast<std::size_t>(count));
        const std::size_t compared = std::min(received.size(), RequestFirstLine.size());
        if (received.compare(0, compared, RequestFirstLine, 0, compared) != 0 ||
            received.size() > RequestLimit) {
            return TRequestReading::Refused;
        }
        if (received.ends_with(RequestEnd)) {
            return TRequestReading::Complete;
        }
    }
}

void AnswerComeForward(int laterStart) {
    // One that has given up already is no concern of the holder's.
    ::send(laterStart, &CameForwardByte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::string ActivationTokenOf(std::string_view request) {
    for (std::size_t start = RequestFirstLine.size(); start < request.size();) {
        const std::size_t end = request.find('\n', start);
        const std::string_view line = request.substr(start, end - start);
        if (line.starts_with(TokenField)) {
            return std::string(line.substr(TokenField.size()));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

} // namespace tessivar
