# Installs the build into a staging root under /usr and checks the installed tree: exactly the
# expected files, programs that run, a real 48x48 PNG, and a launcher and metainfo that name
# what was installed.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()

set(root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    fail("cmake --install failed:\n${output}")
endif()

set(expected
    usr/bin/tarnvik
    usr/bin/tarnvik-cli
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml
)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " got)
    list(JOIN expected "\n  " want)
    fail("installed tree differs\ngot:\n  ${got}\nexpected:\n  ${want}")
endif()

# Both programs are executables; the companion runs from where it was installed.
foreach(program tarnvik tarnvik-cli)
    find_program(found_${program} ${program} PATHS ${root}/usr/bin NO_DEFAULT_PATH NO_CACHE)
    if(NOT found_${program})
        fail("${program} is not an executable in usr/bin")
    endif()
endforeach()
execute_process(COMMAND ${root}/usr/bin/tarnvik-cli price down --high 20 --low 10
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "[0-9]\\.[0-9][0-9]")
    fail("the installed tarnvik-cli did not compute the targets (${status}):\n${output}${errors}")
endif()

# The bitmap icon: the PNG signature, then an IHDR chunk of 48 x 48.
file(READ ${root}/usr/share/icons/hicolor/48x48/apps/${APP_ID}.png header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000003000000030$")
    fail("the 48x48 icon is not a 48 x 48 PNG: ${header}")
endif()

# The launcher starts an installed program and shows the installed icon.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop entry)
foreach(line IN LISTS entry)
    if(line MATCHES "^Exec=([^ ]+)")
        set(exec ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Icon=(.+)$")
        set(icon ${CMAKE_MATCH_1})
    endif()
endforeach()
if(NOT EXISTS ${root}/usr/bin/${exec})
    fail("the launcher starts '${exec}', which is not installed in usr/bin")
endif()
if(NOT icon STREQUAL APP_ID)
    fail("the launcher shows the icon '${icon}', but the icons are installed as '${APP_ID}'")
endif()

# The metainfo describes this launcher under the same id.
file(READ ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
    fail("the metainfo's id is not ${APP_ID}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    fail("the metainfo does not launch ${APP_ID}.desktop")
endif()
