# Each library exports an include root that holds only its own source directory, so that
# `#include "calendar/..."` compiles only in a target that links the calendar library.
# The root is a folder of links in the build tree; where links cannot be made (Windows without
# the right to make them) the library falls back to the whole source tree, and the include-map
# test still guards the layers.
function(tarnvik_include_root target dir)
    set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${dir})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${dir} RESULT made SYMBOLIC)
        if(NOT made EQUAL 0)
            message(STATUS "Include root of ${target}: no link (${made}); using the source tree")
            set(root ${PROJECT_SOURCE_DIR})
        endif()
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
