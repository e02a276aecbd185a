# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on its staging folder: strips the programs as Debian's dh_strip
# does, which also drops the compiler's .comment and .note sections.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_TESSIVAR_STRIP} --remove-section=.comment
                            --remove-section=.note --strip-unneeded ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
