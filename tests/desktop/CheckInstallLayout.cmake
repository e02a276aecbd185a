# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and checks where everything went.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "install failed: ${result}")
endif()

foreach(file ${BINDIR}/tessivar
             ${DATADIR}/applications/${APP_ID}.desktop
             ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
             ${DATADIR}/icons/hicolor/16x16/apps/${APP_ID}.png
             ${DATADIR}/icons/hicolor/32x32/apps/${APP_ID}.png
             ${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
             ${MANDIR}/man1/tessivar.1.gz
             ${DATADIR}/doc/tessivar/changelog.gz
             ${DATADIR}/doc/tessivar/copyright
             ${DATADIR}/tessivar/translations/tessivar_zh_CN.qm
             ${DATADIR}/tessivar/translations/tessivar_zh_TW.qm
             ${DATADIR}/tessivar/translations/tessivar_de.qm
             ${DATADIR}/tessivar/translations/tessivar_es.qm)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(GLOB_RECURSE icons RELATIVE ${PREFIX}/${DATADIR}/icons ${PREFIX}/${DATADIR}/icons/*)
foreach(icon ${icons})
    if(NOT icon MATCHES "^hicolor/([0-9]+)x([0-9]+)/apps/${APP_ID}\\.png$"
       OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
        message(FATAL_ERROR "unexpected icon file: ${icon}")
    endif()
endforeach()

# The metainfo, desktop file and icons checked together as installed.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
                RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "appstreamcli validate-tree failed: ${result}")
endif()
