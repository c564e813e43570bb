# Checks every `#include "dir/..."` of the project against the layers: a folder may include
# only itself and the folders listed for it. Run as cmake -DSOURCE_DIR=... -P check_includes.cmake;
# fails with each offending line.
cmake_minimum_required(VERSION 3.25)

# Folder -> the project folders its files may include besides itself.
set(allowed_platform "")
set(allowed_calendar platform)
set(allowed_price platform)
set(allowed_quotes platform)
set(allowed_projections calendar price platform)
set(allowed_turns quotes projections calendar price platform)
set(allowed_chart turns quotes projections calendar price platform)
set(allowed_scan turns quotes projections calendar price platform)
set(allowed_widgets chart scan turns quotes calendar platform)
set(allowed_cli widgets chart scan turns quotes projections calendar price platform)
set(allowed_app ${allowed_cli} cli)
list(REMOVE_ITEM allowed_app cli)
# Benchmarks and fuzz targets exercise any layer.
set(allowed_bench app widgets chart scan turns quotes projections calendar price platform cli)
set(allowed_fuzz ${allowed_bench})

set(layers platform calendar price quotes projections turns scan chart widgets cli app bench fuzz)

# Tests of a folder may include what the folder may, and the folder itself; the banner strip's
# tests belong to app/.
function(allowed_for_test folder out)
    if(folder STREQUAL "banner")
        set(folder app)
    endif()
    if(DEFINED allowed_${folder})
        set(${out} ${folder} ${allowed_${folder}} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(failures "")
set(sources "")
foreach(folder IN LISTS layers ITEMS tests)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
        ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
endforeach()
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" top "${source}")
    if(top STREQUAL "tests")
        string(REGEX REPLACE "^tests/([^/]+)/.*" "\\1" folder "${source}")
        allowed_for_test("${folder}" may_include)
    else()
        set(may_include ${top} ${allowed_${top}})
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*" "\\1" target "${line}")
        if(NOT target IN_LIST layers)
            continue()
        endif()
        if(NOT target IN_LIST may_include)
            string(APPEND failures "${source}: ${line}  (${top} may not include ${target}/)\n")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Includes across the layers:\n${failures}")
endif()
list(LENGTH sources checked)
message(STATUS "Includes of ${checked} files follow the layers")
