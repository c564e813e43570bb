# Runs every command line of CASES with the companion built for Windows (under WINE) and with
# the reference build of this machine, and fails on the first difference in standard output,
# standard error or exit status.
#   cmake -DCASES=... -DWINDOWS_CLI=... -DREFERENCE_CLI=... -DWINE=... -DWINEPREFIX=...
#         -DWORK_DIR=... -P compare_with_reference.cmake
foreach(variable CASES WINDOWS_CLI REFERENCE_CLI WINE WINEPREFIX WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "compare_with_reference: ${variable} is not set")
    endif()
endforeach()
set(ENV{WINEPREFIX} ${WINEPREFIX})
set(ENV{WINEDEBUG} -all)
# Wine turns the UTF-8 arguments into the wide command line by the locale's character set.
set(ENV{LC_ALL} C.UTF-8)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(STRINGS ${CASES} lines ENCODING UTF-8)
set(count 0)
set(failures "")
foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    math(EXPR count "${count} + 1")
    separate_arguments(arguments UNIX_COMMAND "${line}")
    set(prefix ${WORK_DIR}/${count})
    execute_process(COMMAND ${REFERENCE_CLI} ${arguments}
        OUTPUT_FILE ${prefix}.linux.out ERROR_FILE ${prefix}.linux.err RESULT_VARIABLE linux_status)
    execute_process(COMMAND ${WINE} ${WINDOWS_CLI} ${arguments}
        OUTPUT_FILE ${prefix}.windows.out ERROR_FILE ${prefix}.windows.err
        RESULT_VARIABLE windows_status)
    set(differences "")
    if(NOT linux_status STREQUAL windows_status)
        list(APPEND differences "exit status ${linux_status} here, ${windows_status} on Windows")
    endif()
    foreach(stream out err)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            ${prefix}.linux.${stream} ${prefix}.windows.${stream} RESULT_VARIABLE differ)
        if(differ)
            list(APPEND differences "std${stream} differs (${prefix}.linux.${stream} and .windows.${stream})")
        endif()
    endforeach()
    if(differences)
        string(REPLACE ";" "; " differences "${differences}")
        string(APPEND failures "  tarnvik-cli ${line}: ${differences}\n")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "compare_with_reference: no command lines in ${CASES}")
endif()
if(failures)
    message(FATAL_ERROR "The Windows companion differs:\n${failures}")
endif()
message(STATUS "${count} command lines print the same on Windows")
