# Cross-builds for 64-bit Windows with Debian's MinGW-w64 toolchain; programs built here run
# under Wine, so try_run, ctest and test discovery work on this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNVIK_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model gives the full standard library (std::thread, std::mutex).
set(CMAKE_C_COMPILER ${TARNVIK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNVIK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNVIK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNVIK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: no libstdc++, libgcc or winpthread DLLs to copy beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Windows programs run under Wine, quietly and in a prefix of their own inside the build tree.
# No Mono or Gecko: console programs need neither, and their installers would ask on a display.
find_program(TARNVIK_WINE NAMES wine wine64 REQUIRED)
set(TARNVIK_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${TARNVIK_WINEPREFIX} WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml=" LC_ALL=C.UTF-8 ${TARNVIK_WINE})
