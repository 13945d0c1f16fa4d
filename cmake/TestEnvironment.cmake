# The environment every test starts in is made by the build, not inherited:
# each test, and each listing of a binary's GoogleTest cases, starts under
# `env -i` with only the settings below. So no setting in the shell the suite
# runs from (a sanitizer's options, Qt's scale or logging settings, a
# GoogleTest filter, a variable left over from other work) decides a verdict,
# and ctest run by hand gives the test command's verdict. A test that needs
# anything more names it itself, after the launcher. The sanitizer build's
# options are compiled into its programs (SanitizerDefaults.cpp), so they
# hold here too.
#
#   karuta_add_test(<name> COMMAND <command>... [ENVIRONMENT <NAME=value>...])
#   karuta_discover_gtests(<target> [<NAME=value>...])

include(GoogleTest)

set(KARUTA_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
foreach(folder IN ITEMS home runtime tmp)
    file(MAKE_DIRECTORY ${KARUTA_TEST_SCRATCH}/${folder})
    # Qt takes a runtime folder only its owner can enter.
    file(CHMOD ${KARUTA_TEST_SCRATCH}/${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

set(KARUTA_TEST_ENVIRONMENT
    # The tools the tests run (cmake, Xvfb, xdotool), found as the build
    # found its own.
    "PATH=$ENV{PATH}"
    # A home of the build's: Qt and fontconfig read settings of the user's
    # under the user's home, and nothing a test writes belongs there.
    "HOME=${KARUTA_TEST_SCRATCH}/home"
    # One language and encoding, whatever the user's: the system's messages
    # that tests read stay in English, and file names are UTF-8.
    "LANG=C.UTF-8"
    # What a test makes, even one stopped half-way, stays in the build.
    "TMPDIR=${KARUTA_TEST_SCRATCH}/tmp"
    # Qt wants a runtime folder, which a root shell or a service lacks.
    "XDG_RUNTIME_DIR=${KARUTA_TEST_SCRATCH}/runtime")
set(KARUTA_TEST_LAUNCHER env -i ${KARUTA_TEST_ENVIRONMENT})

function(karuta_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" "COMMAND;ENVIRONMENT")
    add_test(NAME ${name} COMMAND ${KARUTA_TEST_LAUNCHER} ${test_ENVIRONMENT} ${test_COMMAND})
endfunction()

# Adds a test per GoogleTest case of TARGET. Its cases, and the listing of
# them the build makes, start through the launcher with the settings given.
function(karuta_discover_gtests target)
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${KARUTA_TEST_LAUNCHER} ${ARGN})
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
endfunction()
