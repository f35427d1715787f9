# cmake -DMODULES=file -P CheckIncludes.cmake
#
# Fails when a module includes a header of a module that it does not use, directly or through those it
# uses, or when a folder of the engine includes one that comes after it in EngineFolders. MODULES sets
# module_folder_NAME and module_uses_NAME for each NAME in `modules`, as wisp_module records them.

cmake_minimum_required(VERSION 3.25)

# The engine's folders from the bottom up; "." is the engine's own root, which knows them all.
set(EngineFolders base time core storage network device audio graphics pictures text animation video effects
    layout input .)

include(${MODULES})

foreach(module ${modules})
    set(below ${module_uses_${module}})
    set(reached "")
    while(below)
        list(POP_FRONT below used)
        if(NOT used IN_LIST reached)
            list(APPEND reached ${used})
            list(APPEND below ${module_uses_${used}})
        endif()
    endwhile()
    set(allowed_${module} ${module} ${reached})
endforeach()

# The module of a header that is included as "name/...", if it is one of a module's.
function(module_of_header header result)
    set(${result} "" PARENT_SCOPE)
    string(FIND "${header}" "/" slash)
    if(slash LESS 0)
        return()
    endif()
    string(SUBSTRING "${header}" 0 ${slash} first)
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING "${header}" ${slash} -1 rest)
    if(first IN_LIST modules)
        if(EXISTS ${module_folder_${first}}/${rest})
            set(${result} ${first} PARENT_SCOPE)
        endif()
    endif()
endfunction()

function(engine_folder path result)
    if(path MATCHES "^engine/([^/]+)/")
        set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${result} . PARENT_SCOPE)
    endif()
endfunction()

set(faults "")
foreach(module ${modules})
    file(GLOB_RECURSE sources RELATIVE ${module_folder_${module}}/.. ${module_folder_${module}}/*.h
        ${module_folder_${module}}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${module_folder_${module}}/../${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            if(header MATCHES "(^|/)\\.\\./")
                list(APPEND faults "${source} includes ${header}, which climbs out of its folder")
                continue()
            endif()
            module_of_header(${header} included)
            if(NOT included)
                continue() # beside the includer, or not the project's
            endif()
            if(NOT included IN_LIST allowed_${module})
                list(APPEND faults "${source} includes ${header}, but ${module} does not use ${included}")
            elseif(module STREQUAL "engine" AND included STREQUAL "engine")
                engine_folder(${source} from)
                engine_folder(${header} to)
                list(FIND EngineFolders ${from} from_rank)
                list(FIND EngineFolders ${to} to_rank)
                if(from_rank LESS 0 OR to_rank LESS 0)
                    list(APPEND faults "${source} includes ${header}, but EngineFolders lacks ${from} or ${to}")
                elseif(to_rank GREATER from_rank)
                    list(APPEND faults "${source} includes ${header}, but ${to} stands above ${from} in EngineFolders")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes that point up:\n${text}")
endif()
list(LENGTH modules count)
message(STATUS "The includes of ${count} modules point down")
