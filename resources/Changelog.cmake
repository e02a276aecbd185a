# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads CHANGELOG.md (one "## VERSION (YYYY-MM-DD)" heading per release, newest
# first, then "- " items continued by lines indented by two) and sets:
#   TESSIVAR_RELEASE_DATE       the date of the newest release
#   TESSIVAR_METAINFO_RELEASES  the <release> elements of the AppStream metainfo
#   TESSIVAR_DEBIAN_CHANGELOG   the same releases in Debian changelog form
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

function(tessivar_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(metainfo "")
set(debian "")
set(item "")
set(release_open FALSE)

# Closes the current item and, with `last_of_release`, the current release.
macro(tessivar_close_item last_of_release)
    if(NOT item STREQUAL "")
        tessivar_xml_escape("${item}" escaped)
        string(APPEND metainfo "          <li>${escaped}</li>\n")
        set(item "")
    endif()
    if(${last_of_release} AND release_open)
        string(APPEND metainfo "        </ul>\n      </description>\n    </release>\n")
        string(APPEND debian "\n -- ${TESSIVAR_MAINTAINER}  ${release_stamp}\n\n")
        set(release_open FALSE)
    endif()
endmacro()

file(STRINGS ${changelog} lines)
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
        tessivar_close_item(TRUE)
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
        if(NOT DEFINED TESSIVAR_RELEASE_DATE)
            set(TESSIVAR_RELEASE_DATE ${date})
        endif()
        execute_process(COMMAND env LC_ALL=C date -u -R -d ${date}
                        OUTPUT_VARIABLE release_stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND metainfo "    <release version=\"${version}\" date=\"${date}\">\n"
                              "      <description>\n        <ul>\n")
        string(APPEND debian "tessivar (${version}) unstable; urgency=medium\n\n")
        set(release_open TRUE)
    elseif(release_open AND line MATCHES "^- (.*)$")
        tessivar_close_item(FALSE)
        set(item "${CMAKE_MATCH_1}")
        string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    elseif(release_open AND line MATCHES "^  (.*)$")
        string(APPEND item " ${CMAKE_MATCH_1}")
        string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
tessivar_close_item(TRUE)

if(NOT TESSIVAR_RELEASE_DATE)
    message(FATAL_ERROR "${changelog} names no release")
endif()
set(TESSIVAR_METAINFO_RELEASES "${metainfo}")
string(STRIP "${debian}" debian)
set(TESSIVAR_DEBIAN_CHANGELOG "${debian}\n")
