# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortify, stack protector, format checks, relro and bindnow (PIE is
# the compiler's default on Debian and asked for below as well).
option(TESSIVAR_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags (dpkg-buildflags)" OFF)

if(TESSIVAR_DEBIAN_BUILD_FLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The package ships no debug symbols. Made and stripped, they would
        # still leave the build folder's paths (AUTOMOC names its folders by
        # a hash of the source path) in the build id, so that the same commit
        # built in another folder would give another binary.
        list(REMOVE_ITEM flags -g)
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
