// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which session bus libdbus is left to find: the one the environment names or
// the user's socket in the runtime folder, else none at all, so that it never
// starts one of its own that would outlive the program.
#include "core/session/SessionBus.h"

#include "tests/support/core/TempDir.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessivar {
namespace {

// What lies at $XDG_RUNTIME_DIR/bus.
enum class TBusPlace { Nothing, OwnSocket, LinkToOwnSocket, StrangersSocket, RegularFile };

// One state of the environment and the runtime folder before the call, and the bus address
// expected after it. In both optional fields nullopt means the variable is not set, which is not
// the same as set to an empty text.
struct TCase {
    const char* Name;
    std::optional<std::string> Address; // DBUS_SESSION_BUS_ADDRESS before
    // When false, XDG_RUNTIME_DIR is unset for the call; when true, it names the row's own
    // temporary folder.
    bool RuntimeFolderSet;
    TBusPlace Bus;
    std::optional<std::string> Expected; // after
};

// An address already given is left as it is, even an empty one. With none given, a socket of the
// user's own, direct or through a link, leaves the variable unset, and the other rows expect
// NoSessionBusAddress.
const TCase Cases[] = {
    {"an address given", "unix:path=/run/elsewhere", true, TBusPlace::Nothing,
     "unix:path=/run/elsewhere"},
    {"an empty address given", "", true, TBusPlace::Nothing, ""},
    {"the user's bus socket", std::nullopt, true, TBusPlace::OwnSocket, std::nullopt},
    {"a link to the user's bus socket", std::nullopt, true, TBusPlace::LinkToOwnSocket,
     std::nullopt},
    {"another user's socket", std::nullopt, true, TBusPlace::StrangersSocket, NoSessionBusAddress},
    {"a regular file named bus", std::nullopt, true, TBusPlace::RegularFile, NoSessionBusAddress},
    {"nothing in the runtime folder", std::nullopt, true, TBusPlace::Nothing, NoSessionBusAddress},
    {"no runtime folder", std::nullopt, false, TBusPlace::Nothing, NoSessionBusAddress},
};

// GoogleTest finds this by its name and argument type, and shows the row's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Name;
}

// Puts a variable back when the scope ends, also when an ASSERT leaves the test early, so that no
// row changes the environment of the next.
class TEnvironmentKept {
public:
    explicit TEnvironmentKept(const char* name) : Name(name) {
        if (const char* value = std::getenv(name)) {
            // Copied, because a later setenv or unsetenv may make the pointer from getenv invalid.
            Value = value;
        }
    }
    ~TEnvironmentKept() {
        if (Value) {
            ::setenv(Name, Value->c_str(), 1);
        } else {
            ::unsetenv(Name);
        }
    }
    TEnvironmentKept(const TEnvironmentKept&) = delete;
    TEnvironmentKept& operator=(const TEnvironmentKept&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the test passes literals.
    const char* Name;
    std::optional<std::string> Value;
};

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A listening socket at `path`, closed when this goes (the name stays).
class TBoundSocket {
public:
    explicit TBoundSocket(const std::filesystem::path& path)
        : Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy adds no NUL, but the address was zeroed and its last byte is left alone, so the
        // path stays terminated. A longer path would be cut short.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        Bound = Fd >= 0 &&
                ::bind(Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(Fd, 1) == 0;
    }
    ~TBoundSocket() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    TBoundSocket(const TBoundSocket&) = delete;
    TBoundSocket& operator=(const TBoundSocket&) = delete;
    bool Bound = false;

private:
    int Fd;
};

class SessionBusTest : public ::testing::TestWithParam<TCase> {};

TEST_P(SessionBusTest, LibdbusFindsARunningBusOrNone) {
    const TCase& c = GetParam();
    if (c.Bus == TBusPlace::StrangersSocket && ::geteuid() != 0) {
        GTEST_SKIP() << "a socket of another user's needs root to make";
    }
    const TEnvironmentKept address("DBUS_SESSION_BUS_ADDRESS");
    const TEnvironmentKept runtimeFolder("XDG_RUNTIME_DIR");
    const TTempDir runtime;
    const std::filesystem::path bus = runtime / "bus";
    // Declared after the folder, so the socket is closed before the folder goes, and it is still
    // listening during the call under test.
    std::optional<TBoundSocket> socket;
    switch (c.Bus) {
    case TBusPlace::Nothing:
        break;
    case TBusPlace::OwnSocket:
    case TBusPlace::StrangersSocket:
        socket.emplace(bus);
        ASSERT_TRUE(socket->Bound);
        if (c.Bus == TBusPlace::StrangersSocket) {
            ASSERT_EQ(::chown(bus.c_str(), 65534, 65534), 0);
        }
        break;
    case TBusPlace::LinkToOwnSocket:
        socket.emplace(runtime / "real-bus");
        ASSERT_TRUE(socket->Bound);
        // The relative target is resolved from the link's own folder, so it leads to the real-bus
        // socket beside it.
        std::filesystem::create_symlink("real-bus", bus);
        break;
    case TBusPlace::RegularFile:
        std::ofstream(bus) << "unix:path=/run/nowhere\n";
        break;
    }
    if (c.Address) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", c.Address->c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    if (c.RuntimeFolderSet) {
        ::setenv("XDG_RUNTIME_DIR", runtime.Get().c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    NeverAutolaunchSessionBus();

    EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), c.Expected);
}

// GoogleTest allows only letters, digits and underscores in these names, so "the user's bus
// socket" becomes the_user_s_bus_socket. Names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Cases, SessionBusTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                             std::string name = info.param.Name;
                             for (char& letter : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values other than EOF, which a plain char may hold.
                                 if (std::isalnum(static_cast<unsigned char>(letter)) == 0) {
                                     letter = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace tessivar
