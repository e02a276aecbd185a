# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# The metainfo passes both AppStream validators at their strictest: every
# message fails the check but these two, which only concern the fixed
# component id example.zizivira.Tessivar (an example domain, and the program's
# name capitalised as it is written).
set(accepted cid-maybe-not-rdns cid-contains-uppercase-letter)

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${METAINFO}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
message("${output}")
string(REGEX MATCHALL "(^|\n)[IWEP]: [^\n]*" messages "${output}")
foreach(line IN LISTS messages)
    string(REGEX MATCH "^\n?[IWEP]: [^ ]+ ([a-z0-9-]+)" tag "${line}")
    if(NOT CMAKE_MATCH_1 IN_LIST accepted)
        message(SEND_ERROR "appstreamcli: ${line}")
    endif()
endforeach()
if(result)
    message(FATAL_ERROR "appstreamcli validate --pedantic failed: ${result}")
endif()

execute_process(COMMAND ${APPSTREAM_UTIL} validate-relax --nonet ${METAINFO}
                RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "appstream-util validate-relax failed: ${result}")
endif()
