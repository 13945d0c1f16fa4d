# The environment every test runs in, set by CTest itself, so that a suite
# run by hand (ctest --preset default) gives the verdict the test command
# gives, whatever the shell it is started from holds:
#  - Qt's runtime folder and TMPDIR are the build's own, so that nothing a
#    test makes, even one stopped half-way, lands in the user's TMPDIR;
#  - no setting of GoogleTest's or Google Benchmark's from the user's
#    environment reaches a test: such a setting can filter the test out, put
#    it in another shard, repeat it zero times or only list it, and the test
#    would pass having run nothing.
#
#   set_tests_properties(<tests> PROPERTIES ENVIRONMENT_MODIFICATION "${KARUTA_TEST_ENVIRONMENT}")
#   karuta_discover_gtests(<target> [<environment operation>...])

include(GoogleTest)

set(KARUTA_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
foreach(folder IN ITEMS runtime tmp)
    file(MAKE_DIRECTORY ${KARUTA_TEST_SCRATCH}/${folder})
    # Qt takes a runtime folder only its owner can enter.
    file(CHMOD ${KARUTA_TEST_SCRATCH}/${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

set(KARUTA_TEST_ENVIRONMENT
    "XDG_RUNTIME_DIR=set:${KARUTA_TEST_SCRATCH}/runtime"
    "TMPDIR=set:${KARUTA_TEST_SCRATCH}/tmp")
# Every variable GoogleTest reads, Bazel's names for its filter, fail-fast and
# output among them, and every one Google Benchmark reads.
foreach(setting IN ITEMS ALSO_RUN_DISABLED_TESTS BREAK_ON_FAILURE BRIEF CATCH_EXCEPTIONS COLOR DEATH_TEST_STYLE
        DEATH_TEST_USE_FORK FAIL_FAST FILTER FLAGFILE INSTALL_FAILURE_SIGNAL_HANDLER OUTPUT PRINT_TIME PRINT_UTF8
        RANDOM_SEED RECREATE_ENVIRONMENTS_WHEN_REPEATING REPEAT SHARD_INDEX SHARD_STATUS_FILE SHUFFLE
        STACK_TRACE_DEPTH STREAM_RESULT_TO THROW_ON_FAILURE TOTAL_SHARDS)
    list(APPEND KARUTA_TEST_ENVIRONMENT "GTEST_${setting}=unset:")
endforeach()
foreach(variable IN ITEMS TESTBRIDGE_TEST_ONLY TESTBRIDGE_TEST_RUNNER_FAIL_FAST TEST_PREMATURE_EXIT_FILE XML_OUTPUT_FILE)
    list(APPEND KARUTA_TEST_ENVIRONMENT "${variable}=unset:")
endforeach()
foreach(setting IN ITEMS COLOR CONTEXT COUNTERS_TABULAR DISPLAY_AGGREGATES_ONLY ENABLE_RANDOM_INTERLEAVING FILTER
        FORMAT LIST_TESTS MIN_TIME MIN_WARMUP_TIME OUT OUT_FORMAT PERF_COUNTERS REPETITIONS REPORT_AGGREGATES_ONLY
        TIME_UNIT)
    list(APPEND KARUTA_TEST_ENVIRONMENT "BENCHMARK_${setting}=unset:")
endforeach()

# Adds a test per GoogleTest case of TARGET, each in the environment above
# plus the operations given. The list of cases is made by the build with a
# filter of its own, which no GTEST_FILTER overrides, so it never depends on
# the shell the build ran in.
function(karuta_discover_gtests target)
    gtest_discover_tests(${target} NO_PRETTY_VALUES TEST_FILTER "*" DISCOVERY_TIMEOUT 60)
    # A list cannot pass through gtest_discover_tests' properties whole: the
    # environment is set by a file CTest reads after the list of cases.
    set(environment ${KARUTA_TEST_ENVIRONMENT} ${ARGN})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}-environment.cmake)
    file(CONFIGURE OUTPUT ${file} @ONLY CONTENT [=[
if(@target@_TESTS)
    set_tests_properties(${@target@_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION [==[@environment@]==])
endif()
]=])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
