# Desktop integration and the Debian package: the launcher, the icons and the AppStream metainfo
# go to their standard places beside the two programs, and `cpack -G DEB` builds the package.
# On Windows: the resource file, windeployqt and the installers of WindowsPackaging.cmake.

# The name the desktop knows the program by: launcher, icon, metainfo and the window's app id.
set(TARNVIK_APP_ID com.example.tarnvik)
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()

include(GNUInstallDirs)
set(TARNVIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TARNVIK_APP_SVG ${PROJECT_SOURCE_DIR}/resources/icons/tarnvik.svg)
target_compile_definitions(tarnvik PRIVATE TARNVIK_DESKTOP_ID="${TARNVIK_APP_ID}")

# The 48x48 icon that icon themes expect besides the scalable one, drawn from the same SVG.
find_program(TARNVIK_RSVG_CONVERT rsvg-convert REQUIRED)
set(TARNVIK_APP_PNG ${CMAKE_BINARY_DIR}/packaging/48x48/${TARNVIK_APP_ID}.png)
add_custom_command(OUTPUT ${TARNVIK_APP_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/48x48
    COMMAND ${TARNVIK_RSVG_CONVERT} --width 48 --height 48 --output ${TARNVIK_APP_PNG}
            ${TARNVIK_APP_SVG}
    DEPENDS ${TARNVIK_APP_SVG}
    COMMENT "Drawing the 48x48 application icon")
add_custom_target(tarnvik_app_png ALL DEPENDS ${TARNVIK_APP_PNG})

install(FILES ${TARNVIK_PACKAGING_DIR}/${TARNVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNVIK_PACKAGING_DIR}/${TARNVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TARNVIK_APP_SVG} RENAME ${TARNVIK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TARNVIK_APP_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnvik)
set(CPACK_PACKAGE_VENDOR Tarnvik)
set(CPACK_PACKAGE_CONTACT "Tarnvik <packaging@tarnvik.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop tool for stock traders, in Simplified Chinese: golden-section price targets with "
    "resistance and support lines, projected turning-point dates with their Chinese lunar dates, "
    "and a perpetual Chinese calendar. The companion command tarnvik-cli computes the price "
    "targets in a terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://tarnvik.example.com/)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries the programs link (the Qt 6 libraries, the C++ runtime).
# What Qt loads as plugins it cannot see: the SVG icon engine draws every icon, the platform
# plugins open the window, the Chinese text needs a CJK font, and Qt's own dialog texts come
# from its Chinese translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
# The 记事本 and 计算器 menu items start whichever of these is installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-text-editor | gedit | kate, gnome-calculator | kcalc | galculator")
# `make package_source` must not sweep up build trees.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.deb$")
include(CPack)
