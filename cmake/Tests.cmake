find_package(GTest REQUIRED CONFIG)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

set(PARVELO_TEST_LIBRARIES GTest::gmock Qt6::Test Qt6::Widgets)
parvelo_add_precompiled_header(parvelo_tests_pch
    HEADERS ${PARVELO_WIDGET_HEADERS} <QTest> <gmock/gmock.h> <gtest/gtest.h>
        "${PROJECT_SOURCE_DIR}/tests/support/Printers.h"
    LINK ${PARVELO_TEST_LIBRARIES})

function(parvelo_apply_test_flags target)
    parvelo_apply_flags(${target})
    target_precompile_headers(${target} REUSE_FROM parvelo_tests_pch)
endfunction()

# parvelo_add_fixtures(<target> [FILES <file>...] LINK <library>...)
#
# Makes a library of the fixtures in the current folder, or of those files.
function(parvelo_add_fixtures target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES;LINK")
    if(arg_FILES)
        set(sources ${arg_FILES})
    else()
        parvelo_own_files(sources "*.cpp")
    endif()
    add_library(${target} STATIC ${sources})
    parvelo_apply_test_flags(${target})
    target_link_libraries(${target} PUBLIC ${PARVELO_TEST_LIBRARIES} ${arg_LINK})
endfunction()

# parvelo_add_support(<target> [EXCEPT <file>...] LINK <library>...)
#
# Makes a library of the current folder's files but those named, for the tests and the benchmarks alike: it links no
# test framework.
function(parvelo_add_support target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;LINK")
    parvelo_own_files(sources "*.cpp")
    if(arg_EXCEPT)
        list(REMOVE_ITEM sources ${arg_EXCEPT})
    endif()
    add_library(${target} STATIC ${sources})
    parvelo_apply_flags(${target})
    target_precompile_headers(${target} REUSE_FROM parvelo_widgets_pch)
    target_link_libraries(${target} PUBLIC Qt6::Widgets ${arg_LINK})
endfunction()

# parvelo_add_tests(<target> LINK <library>...)
#
# Makes a test program of the current folder. ctest runs each test in a process of its own. A test's name begins
# with the folder's path below tests/, and it carries one label for each folder of that path: those of
# tests/workflows/payment are found by `ctest -L workflows` and by `ctest -L payment`. A test that GoogleTest skips
# counts as skipped, not as passed.
function(parvelo_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/tests"
        OUTPUT_VARIABLE folder)
    string(REPLACE "/" ";" labels "${folder}")
    parvelo_own_files(sources "*.cpp")
    add_executable(${target} ${sources})
    parvelo_apply_test_flags(${target})
    target_link_libraries(${target} PRIVATE parvelo_test_support ${arg_LINK})
    gtest_discover_tests(${target}
        TEST_PREFIX "${folder}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    # gtest_discover_tests hands its properties on as a flat list, which would take a list of labels apart; a folder's
    # labels reach every test in it.
    set_property(DIRECTORY APPEND PROPERTY LABELS ${labels})
endfunction()

# Qt Test defines each target's folders as macros, which nothing here uses and which would keep
# the targets from sharing a precompiled header.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
