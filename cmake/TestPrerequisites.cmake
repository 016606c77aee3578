# Decides whether the tests are built. The program needs only CMake and a compiler (MinGW-w64
# for Windows); the tests also need GoogleTest's sources (built for the target, so the Windows
# build runs the same tests under Wine), Python for the end-to-end harnesses and, when
# cross-compiling, Wine. Left unset, FJELMIRA_TESTS follows what is there: on in a top-level
# build that has all of it, off with a message otherwise. Set to ON, a missing piece is an
# error, so that a test run never quietly builds no tests.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built with the tests")

set(FJELMIRA_TESTS_MISSING)
if(NOT EXISTS ${GTEST_SOURCE_DIR}/CMakeLists.txt)
    list(APPEND FJELMIRA_TESTS_MISSING "GoogleTest (no sources in GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR})")
endif()
find_package(Python3 COMPONENTS Interpreter QUIET)
if(NOT Python3_Interpreter_FOUND)
    list(APPEND FJELMIRA_TESTS_MISSING "Python 3")
endif()
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND FJELMIRA_TESTS_MISSING "Wine (runs the Windows tests)")
endif()
list(JOIN FJELMIRA_TESTS_MISSING ", " FJELMIRA_TESTS_MISSING_TEXT)

if(DEFINED FJELMIRA_TESTS)
    if(FJELMIRA_TESTS AND FJELMIRA_TESTS_MISSING)
        message(FATAL_ERROR "FJELMIRA_TESTS is ON, but the tests need what is missing: "
                            "${FJELMIRA_TESTS_MISSING_TEXT}")
    endif()
elseif(NOT PROJECT_IS_TOP_LEVEL)
    set(FJELMIRA_TESTS OFF)
    message(STATUS "Fjelmira: tests left out inside another project (-DFJELMIRA_TESTS=ON builds them)")
elseif(FJELMIRA_TESTS_MISSING)
    set(FJELMIRA_TESTS OFF)
    message(STATUS "Fjelmira: tests left out, missing ${FJELMIRA_TESTS_MISSING_TEXT} "
                   "(-DFJELMIRA_TESTS=ON makes this an error)")
else()
    set(FJELMIRA_TESTS ON)
endif()
