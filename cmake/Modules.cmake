include(GoogleTest)

# The standard and library headers that nearly every source of the game includes, parsed once per build.
# Headers that only some sources need stay out: a bigger header costs every source that loads it.
set(WISP_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility>
    <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# wisp_precompile(TARGET [OWN])
#
# Gives the target the precompiled headers, shared with the engine's unless OWN: a target whose libraries
# define macros on the command line (SDL's _REENTRANT) cannot use a copy made without them.
function(wisp_precompile target)
    cmake_parse_arguments(ARG "OWN" "" "" ${ARGN})
    if(ARG_OWN OR target STREQUAL wisp_engine)
        target_precompile_headers(${target} PRIVATE ${WISP_PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM wisp_engine)
    endif()
endfunction()

# wisp_module(NAME [FOLDER dir] [USES modules...] [LIBRARIES libraries...] [OWN_PRECOMPILED_HEADERS])
#
# The target wisp_NAME, from every source under the folder NAME. USES are the modules whose headers it
# may include; LIBRARIES stay private to it. Modules are object libraries, since nothing but a scene file
# refers to most components and a linker would drop them from an archive. OWN_PRECOMPILED_HEADERS is for
# a module whose LIBRARIES define macros (see wisp_precompile).
function(wisp_module name)
    cmake_parse_arguments(ARG "OWN_PRECOMPILED_HEADERS" "FOLDER" "USES;LIBRARIES" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND wisp_)

    add_library(wisp_${name} OBJECT ${sources})
    target_include_directories(wisp_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(wisp_${name} PUBLIC ${ARG_USES} fmt::fmt glm::glm PRIVATE ${ARG_LIBRARIES})
    if(ARG_OWN_PRECOMPILED_HEADERS)
        wisp_precompile(wisp_${name} OWN)
    else()
        wisp_precompile(wisp_${name})
    endif()
    # A program gets the objects of every module below it, not only of those that it names.
    target_sources(wisp_${name} INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:wisp_${name}>>")

    # For the check that includes point down.
    list(TRANSFORM ARG_USES REPLACE "^wisp_" "")
    string(JOIN " " uses ${ARG_USES})
    string(CONCAT record "list(APPEND modules ${name})\n"
        "set(module_folder_${name} \"${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}\")\n"
        "set(module_uses_${name} ${uses})\n")
    set_property(GLOBAL APPEND_STRING PROPERTY WISP_MODULES "${record}")
endfunction()

# wisp_include_check()
#
# The test that each module includes only the headers of itself and of the modules below it, and that the
# engine's folders include in the order of cmake/CheckIncludes.cmake.
function(wisp_include_check)
    get_property(modules GLOBAL PROPERTY WISP_MODULES)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Modules.cmake CONTENT "${modules}")
    add_test(NAME Structure.IncludesPointDown
        COMMAND ${CMAKE_COMMAND} -DMODULES=${PROJECT_BINARY_DIR}/Modules.cmake
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()

# wisp_tests(NAME [USES modules...] [LIBRARIES libraries...])
#
# The program NAME-tests, from every source under the folder NAME.
function(wisp_tests name)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(TRANSFORM ARG_USES PREPEND wisp_)

    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}-tests PRIVATE ${ARG_USES} ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    set_target_properties(${name}-tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # In units this large GCC 12 inlines deeper and takes a vector's own storage for a free of the stack.
    target_compile_options(${name}-tests PRIVATE -Wno-free-nonheap-object)
    add_dependencies(${name}-tests pictures)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
