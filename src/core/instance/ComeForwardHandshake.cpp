// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/instance/ComeForwardHandshake.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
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

struct TSocketAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
    bool Fits = false;
};

TSocketAddress AddressOf(const fs::path& socket) {
    TSocketAddress address;
    address.Address.sun_family = AF_UNIX;
    const std::string& name = socket.native();
    address.Fits = !name.empty() && name.size() < sizeof address.Address.sun_path;
    if (address.Fits) {
        std::memcpy(address.Address.sun_path, name.c_str(), name.size() + 1);
        address.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
    }
    return address;
}

const sockaddr* Generic(const TSocketAddress& address) {
    return reinterpret_cast<const sockaddr*>(&address.Address);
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
// side the one that listens; with `process`, only that one.
bool PeerIsThisUser(int connection, pid_t process = 0) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid() && (process <= 0 || peer.pid == process);
}

// Connects, waiting at most `wait` for room while many others wait already;
// -1 with errno set when that fails.
TFileDescriptor Connect(const TSocketAddress& address, milliseconds wait) {
    if (!address.Fits) {
        errno = ENAMETOOLONG;
        return TFileDescriptor();
    }
    TFileDescriptor socket = NewSocket(0);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::max(wait, milliseconds(1)));
    const timeval timeout{static_cast<time_t>(micros.count() / 1000000),
                          static_cast<suseconds_t>(micros.count() % 1000000)};
    if (!socket ||
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0 ||
        ::connect(socket.Get(), Generic(address), address.Length) != 0) {
        return TFileDescriptor();
    }
    return socket;
}

} // namespace

TComeForwardListener::TComeForwardListener(fs::path socket, fs::path alsoAt)
    : Path(std::move(socket)) {
    const TSocketAddress address = AddressOf(Path);
    if (!address.Fits) {
        return;
    }
    // Only the lock's holder gets here, so a name there is one left behind.
    if (::unlink(Path.c_str()) != 0 && errno != ENOENT) {
        return;
    }
    TFileDescriptor listening = NewSocket(SOCK_NONBLOCK);
    if (!listening || ::bind(listening.Get(), Generic(address), address.Length) != 0 ||
        ::listen(listening.Get(), SOMAXCONN) != 0) {
        return;
    }
    Socket = std::move(listening);
    // Without the second name the socket is still found by the first.
    if (!alsoAt.empty() && (::unlink(alsoAt.c_str()) == 0 || errno == ENOENT) &&
        ::link(Path.c_str(), alsoAt.c_str()) == 0) {
        AlsoAt = std::move(alsoAt);
    }
}

void TComeForwardListener::RemoveNames() const {
    if (Socket) {
        ::unlink(Path.c_str());
        if (!AlsoAt.empty()) {
            ::unlink(AlsoAt.c_str());
        }
    }
}

TComeForwardListener& TComeForwardListener::operator=(TComeForwardListener&& other) noexcept {
    if (this != &other) {
        RemoveNames();
        Path = std::move(other.Path);
        AlsoAt = std::move(other.AlsoAt);
        Socket = std::move(other.Socket);
    }
    return *this;
}

TComeForwardListener::~TComeForwardListener() {
    RemoveNames();
}

std::vector<TFileDescriptor> TComeForwardListener::TakeLaterStarts(std::size_t limit) const {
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

THolderAnswer AskHolderToComeForward(const fs::path& socketPath, milliseconds wait,
                                     std::string_view activationToken, pid_t holder) {
    const auto deadline = steady_clock::now() + wait;
    std::string request(RequestFirstLine);
    if (!activationToken.empty() && activationToken.size() <= ActivationTokenLimit &&
        activationToken.find('\n') == std::string_view::npos) {
        request += TokenField;
        request += activationToken;
        request += '\n';
    }
    request += '\n';
    const TSocketAddress address = AddressOf(socketPath);
    // A holder with every place taken lets the longest waiting connection go,
    // unanswered: then this start asks again.
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
        const TFileDescriptor socket = Connect(address, left);
        if (!socket) {
            switch (errno) {
            case ECONNREFUSED:
            case ENOENT:
                return THolderAnswer::Gone;
            case EACCES:
            case EPERM:
                return THolderAnswer::Foreign;
            default:
                // EAGAIN: no room in time, so many wait already.
                return THolderAnswer::Silent;
            }
        }
        if (!PeerIsThisUser(socket.Get(), holder)) {
            return THolderAnswer::Foreign;
        }
        const bool sent = ::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(request.size());
        if (sent && !ReadableBefore(socket.Get(), deadline)) {
            return THolderAnswer::Silent;
        }
        char answer = 0;
        const ssize_t got = sent ? ::recv(socket.Get(), &answer, 1, 0) : -1;
        if (got == 1) {
            return answer == CameForwardByte ? THolderAnswer::CameForward : THolderAnswer::Silent;
        }
        if (steady_clock::now() >= deadline) {
            return THolderAnswer::Silent;
        }
    }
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
