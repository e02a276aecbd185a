// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/instance/ActivationToken.h"

#include "xdg-activation-v1-client.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstring>
#include <string>
#include <wayland-client.h>

namespace tessivar {
namespace {

// Finds an XDG activation token, with which a Wayland compositor lets another window be activated.
// A token in the environment is used first; failing that, one is requested over a short-lived
// connection. The listeners write into a TTokenRequest on the caller's stack, and the blocking
// round trips make them run before their results are read. An empty string means that no token was
// had.
struct TTokenRequest {
    xdg_activation_v1* Activation = nullptr;
    std::string Token;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        // Bound at version 1, whatever higher version is advertised. Activation stays null if the
        // compositor does not offer the interface.
        static_cast<TTokenRequest*>(data)->Activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

void OnDone(void* data, xdg_activation_token_v1* /*token*/, const char* token) {
    // Copied at once, since the text belongs to the event and is gone after the callback.
    static_cast<TTokenRequest*>(data)->Token = token;
}

// libwayland keeps the pointer to a listener and does not copy it, so these must outlive the
// objects they are added to.
const wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemoved};
const xdg_activation_token_v1_listener TokenListener{OnDone};

// A connection of its own: Qt 6.4 offers no public way to ask for a token.
std::string NewTokenFromCompositor() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return {};
    }
    TTokenRequest request;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &request);
    // Globals are announced as events; without waiting here Activation would still be null at the
    // test below.
    wl_display_roundtrip(display);
    if (request.Activation != nullptr) {
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(request.Activation);
        xdg_activation_token_v1_add_listener(token, &TokenListener, &request);
        // The app id must be set before the commit, which ends the setup of the token.
        xdg_activation_token_v1_set_app_id(token, qPrintable(QGuiApplication::desktopFileName()));
        xdg_activation_token_v1_commit(token);
        // The compositor answers the commit with the token before the round trip ends.
        wl_display_roundtrip(display);
        // The objects go before the connection they were made on.
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(request.Activation);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return request.Token;
}

} // namespace

std::string ActivationTokenForAnotherWindow() {
    // A prefix test, so that platform names such as "wayland-egl" match as well.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return {};
    }
    if (const QByteArray given = qgetenv("XDG_ACTIVATION_TOKEN"); !given.isEmpty()) {
        return given.toStdString();
    }
    return NewTokenFromCompositor();
}

} // namespace tessivar
