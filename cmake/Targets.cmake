# A folder is a target: it takes every source below it, except those of a core/ folder, which is a target of its own.
function(varlo_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    list(FILTER sources EXCLUDE REGEX "^core/")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# varlo_library(<name> [PUBLIC <target>...] [PRIVATE <target>...])
function(varlo_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    varlo_sources(sources)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# varlo_program(<name> <target>...)
function(varlo_program name)
    varlo_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# varlo_tests(<name> LABEL <label> LINKS <target>...)
function(varlo_tests name)
    cmake_parse_arguments(ARG "" "LABEL" "LINKS" ${ARGN})
    varlo_program(${name} ${ARG_LINKS} GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 900)
endfunction()

# varlo_fuzzer(<name> <source> <target>...)
function(varlo_fuzzer name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
