# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a copy of a translation up to date with the sources, as update_translations would, and
# fails on every entry that is not finished there: a text without its translation (new or
# unfinished), a translation whose text the sources no longer have (vanished or obsolete), or
# an empty one.
#   cmake -DLUPDATE=... -DSOURCE_DIR=src -DTS=translations/x.ts -DWORK_DIR=... -P CheckTranslations.cmake
get_filename_component(name "${TS}" NAME)
set(copy "${WORK_DIR}/${name}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -locations none "${SOURCE_DIR}" -ts "${copy}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "Found [1-9][0-9]* source text")
    message(FATAL_ERROR "lupdate did not read the sources (${status}):\n${output}${errors}")
endif()

file(READ "${copy}" text)
# A semicolon would split CMake's lists.
string(REPLACE ";" "[semicolon]" text "${text}")
set(problems "")
foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"${kind}\""
           entries "${text}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
        string(REPLACE "[semicolon]" ";" source "${source}")
        string(APPEND problems "  ${kind}: ${source}\n")
    endforeach()
    # Texts with a carriage return are written in parts: counted even where not named above.
    string(REGEX MATCHALL "<translation type=\"${kind}\"" marks "${text}")
    list(LENGTH marks count)
    list(LENGTH entries named)
    if(count GREATER named)
        math(EXPR unnamed "${count} - ${named}")
        string(APPEND problems "  ${kind}: ${unnamed} more\n")
    endif()
endforeach()
string(REGEX MATCHALL "<translation></translation>|<translation/>" empty "${text}")
list(LENGTH empty count)
if(count GREATER 0)
    string(APPEND problems "  empty translations: ${count}\n")
endif()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "${name} is not complete for the sources (run the target "
                        "update_translations and translate what it marks):\n${problems}")
endif()
message(STATUS "${name}: every text of the sources is translated")
