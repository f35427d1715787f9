include(GoogleTest)

# wisp_module(NAME [FOLDER dir] [USES modules...] [LIBRARIES libraries...])
#
# The target wisp_NAME, from every source under the folder NAME. USES are the modules whose headers it
# may include; LIBRARIES stay private to it. Modules are object libraries, since nothing but a scene file
# refers to most components and a linker would drop them from an archive.
function(wisp_module name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;LIBRARIES" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND wisp_)

    add_library(wisp_${name} OBJECT ${sources})
    target_include_directories(wisp_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(wisp_${name} PUBLIC ${ARG_USES} fmt::fmt glm::glm PRIVATE ${ARG_LIBRARIES})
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
    add_dependencies(${name}-tests pictures)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
