# The window on Windows: icon and version inside tarnvik.exe, Qt's libraries and plugins beside
# it (windeployqt at install time), and an installer from CPack: NSIS (setup .exe) or WiX (.msi).
#   cmake --install <build> --prefix <dir>     a folder that runs on a machine without Qt
#   cpack -G NSIS   or   cpack -G WIX          the installers

set(TARNVIK_APP_ICO ${PROJECT_SOURCE_DIR}/resources/icons/tarnvik.ico)
configure_file(${PROJECT_SOURCE_DIR}/app/tarnvik.rc.in ${CMAKE_BINARY_DIR}/tarnvik.rc @ONLY)
target_sources(tarnvik PRIVATE ${CMAKE_BINARY_DIR}/tarnvik.rc)
# A window program: no console opens beside it.
set_target_properties(tarnvik PROPERTIES WIN32_EXECUTABLE ON)
target_compile_definitions(tarnvik PRIVATE TARNVIK_DESKTOP_ID="${TARNVIK_APP_ID}")

# windeployqt comes with every Qt of the Qt installer, beside qmake. The SVG modules are named:
# the icons load through the SVG icon engine plugin, which no library links.
get_target_property(tarnvik_qmake Qt6::qmake IMPORTED_LOCATION)
get_filename_component(tarnvik_qt_bin_dir ${tarnvik_qmake} DIRECTORY)
find_program(TARNVIK_WINDEPLOYQT windeployqt HINTS ${tarnvik_qt_bin_dir} REQUIRED)
install(CODE "
    set(tarnvik_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    execute_process(COMMAND \"${TARNVIK_WINDEPLOYQT}\"
            $<IF:$<CONFIG:Debug>,--debug,--release> --svg --translations zh_CN
            --dir \"\${tarnvik_bin}\" \"\${tarnvik_bin}/tarnvik.exe\"
        COMMAND_ERROR_IS_FATAL ANY)
")

set(CPACK_PACKAGE_NAME Tarnvik)
set(CPACK_PACKAGE_VENDOR Tarnvik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tarnvik.example.com/)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tarnvik)
set(CPACK_PACKAGE_EXECUTABLES tarnvik Tarnvik)  # the Start menu entry
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS WIX)

set(CPACK_NSIS_MUI_ICON ${TARNVIK_APP_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TARNVIK_APP_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tarnvik.exe)
set(CPACK_NSIS_DISPLAY_NAME Tarnvik)
set(CPACK_NSIS_PACKAGE_NAME Tarnvik)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)

# A fixed upgrade code lets a newer .msi replace an older one.
set(CPACK_WIX_UPGRADE_GUID 6F1D2C43-8B57-4E7A-9C1A-2D4E5B7A9C31)
set(CPACK_WIX_PRODUCT_ICON ${TARNVIK_APP_ICO})
set(CPACK_WIX_PROGRAM_MENU_FOLDER Tarnvik)
set(CPACK_WIX_CULTURES zh-CN)

include(CPack)
