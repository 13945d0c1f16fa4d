#!/usr/bin/env bash
# The scripts' builds, each case as the scripts meet it. run-tests.sh takes
# only a test preset, fuzz.sh only a number of seconds above 0: anything else
# is refused in one line, with nothing built or made; so is a file where the
# build folder goes, named as a file. The preset's folder is configured with
# the preset: afresh, by CMake, when it was made for another clone (one moved
# or copied with its build folder, or reached through a link) or another
# generator; as it is otherwise. benchmark.sh fails at once on a flag its
# program refuses, in the program's words, and the cases that need mount
# namespaces are skipped where none can be made. Then, with the real CMake:
# a build once configured without the tests still runs them all; no setting
# of the user's, at build time or at test time, makes a failing suite pass,
# and what a test leaves in its TMPDIR stays out of the user's; and a clone
# under a path with brackets configures.
set -euo pipefail
source "$(dirname "$0")/stand-in-clone.sh"

make_temp_folder scratch build-folder-edges.XXXXXX
fail() {
    echo "build-folder-edges: $*" >&2
    exit 1
}
top=$(cd "$tests_scripts/../.." && pwd)

# A cache as CMake writes it: configured from SOURCES into FOLDER by GENERATOR.
write_cache() {
    mkdir -p "$1/CMakeFiles"
    printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_GENERATOR:INTERNAL=%s\n' \
        "$1" "$2" "${3:-Ninja}" >"$1/CMakeCache.txt"
}

# Each case sets up the clone CLONE (a real path).
case_a_new_clone() { :; }
case_a_folder_made_here() { write_cache "$1/build" "$1"; }
case_a_moved_clone() { write_cache "$1/build" "$scratch/old place"; }
case_a_link_to_a_folder_made_for_another_clone() {
    write_cache "$scratch/linked" "$scratch/old place"
    ln -s "$scratch/linked" "$1/build"
}
case_another_generator() { write_cache "$1/build" "$1" "Unix Makefiles"; }

# What a folder holds: every name, and each file's size.
listing() {
    find "$1" -mindepth 1 \( -type f -printf '%P %s\n' -o -printf '%P/\n' \) | sort
}

case_a_file_where_the_folder_goes() { echo "mine" >"$1/build"; }

# Case, script, its arguments, then the first CMake call, or "refused" (status
# 2) or "failed" (status 1) with nothing built or made, then what the script
# says: all of its output, or the one line of a refusal or failure in part
# ({clone} stands for the clone's path).
moved="was made for the clone in $scratch/old place; CMake configures it afresh."
cases=(
    a_new_clone run-tests.sh "" "--preset default -B build" ""
    a_new_clone run-tests.sh sanitize "--preset sanitize -B build-sanitize" ""
    a_folder_made_here run-tests.sh "" "--preset default -B build" ""
    a_moved_clone run-tests.sh "" "--preset default -B build --fresh" "{clone}/build $moved"
    a_link_to_a_folder_made_for_another_clone run-tests.sh "" "--preset default -B build --fresh" "$scratch/linked $moved"
    another_generator run-tests.sh "" "--preset default -B build --fresh"
    "{clone}/build was made for another generator; CMake configures it afresh."
    a_new_clone run-tests.sh -DKARUTA_SANITIZE=ON refused default/sanitize
    a_new_clone run-tests.sh build-sanitize refused default/sanitize
    a_new_clone run-tests.sh "default sanitize" refused default/sanitize
    a_new_clone fuzz.sh abc refused "whole number of seconds"
    a_new_clone fuzz.sh -5 refused "whole number of seconds"
    a_new_clone fuzz.sh 0 refused "whole number of seconds"
    a_file_where_the_folder_goes run-tests.sh "" failed "{clone}/build is a file"
)
for ((row = 0; row < ${#cases[@]}; row += 5)); do
    name=${cases[row]} script=${cases[row + 1]} expected=${cases[row + 3]}
    read -r -a arguments <<<"${cases[row + 2]}"
    case_folder=$scratch/$row
    clone="$case_folder/the clone"
    make_stand_in_clone "$clone"
    clone=$(cd "$clone" && pwd -P)
    said=${cases[row + 4]//\{clone\}/$clone}
    "case_$name" "$clone"
    what="${name//_/ }, $script given \"${arguments[*]}\""
    before=$(listing "$clone")
    calls=$case_folder/calls
    mkdir "$case_folder/tmp"
    status=0
    (cd "$clone" && env TMPDIR="$case_folder/tmp" PATH="$stand_ins:$PATH" CMAKE_CALLS="$calls" \
        bash "scripts/$script" "${arguments[@]}") >"$case_folder/out" 2>"$case_folder/errors" || status=$?
    [[ -z $(ls -A "$case_folder/tmp") ]] || fail "$what: left in TMPDIR: $(ls -A "$case_folder/tmp")"
    errors=$(<"$case_folder/errors")
    if [[ $expected == refused || $expected == failed ]]; then
        expected_status=2
        [[ $expected == refused ]] || expected_status=1
        ((status == expected_status)) || fail "$what: status $status, not $expected_status: $errors"
        [[ $(wc -l <"$case_folder/errors") -eq 1 && $errors == *"$said"* ]] ||
            fail "$what: not one line saying \"$said\": $errors"
        [[ ! -e $calls && $(listing "$clone") == "$before" ]] || fail "$what: something was built or made"
        echo "$what: $expected: $errors"
        continue
    fi
    ((status == 0)) || fail "$what: status $status: $errors"
    [[ $(head -n 1 "$calls") == "$expected" ]] || fail "$what: CMake was called as $(<"$calls")"
    [[ $(grep -v '^100% tests passed' "$case_folder/out" || true) == "$said" ]] ||
        fail "$what: said: $(<"$case_folder/out")"
    echo "$what: $expected${said:+ ($said)}"
done

# A flag the benchmark program refuses: benchmark.sh fails at once, before
# any counting, in the program's own words.
clone=$scratch/benchmark/clone
make_stand_in_clone "$clone"
mkdir -p "$clone/build/bin"
cat >"$clone/build/bin/Benchmark-karuta" <<'PROGRAM'
#!/usr/bin/env bash
for flag in "${@:2}"; do
    echo "Benchmark-karuta: error: unrecognized command-line flag: $flag" >&2
    exit 1
done
PROGRAM
chmod +x "$clone/build/bin/Benchmark-karuta"
status=0
(cd "$clone" && env PATH="$stand_ins:$PATH" bash scripts/benchmark.sh --bogus) >"$scratch/out" 2>&1 || status=$?
((status == 1)) && [[ $(<"$scratch/out") == *"unrecognized command-line flag: --bogus" ]] ||
    fail "benchmark.sh given --bogus: status $status, said: $(<"$scratch/out")"
echo "benchmark.sh given --bogus: status 1, $(<"$scratch/out")"

# Where no mount namespace can be made, the cases that need one are reported
# skipped, never passed.
mkdir "$scratch/no-namespaces"
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' >"$scratch/no-namespaces/unshare"
chmod +x "$scratch/no-namespaces/unshare"
status=0
PATH="$scratch/no-namespaces:$PATH" "$tests_scripts/mounted-edges.sh" >"$scratch/out" 2>&1 || status=$?
((status == 77)) && grep -q '^not tried: ' "$scratch/out" ||
    fail "no mount namespace: status $status, not the skip code: $(<"$scratch/out")"
echo "no mount namespace: the cases that need one end with the skip code: $(<"$scratch/out")"

# A build once configured by hand without the tests: the test command builds
# and runs them all the same, with the real CMake on a project of one test.
clone="$scratch/tests turned off/the clone"
make_stand_in_clone "$clone"
cat >"$clone/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(karuta LANGUAGES NONE)
foreach(option KARUTA_TESTS KARUTA_BENCHMARKS KARUTA_SANITIZE KARUTA_FUZZ)
    option(${option} "" OFF)
endforeach()
if(KARUTA_TESTS)
    enable_testing()
    add_test(NAME the-suite COMMAND ${CMAKE_COMMAND} -E true)
endif()
PROJECT
status=0
(cd "$clone" && cmake --preset default -DKARUTA_TESTS=OFF && bash scripts/run-tests.sh) >"$scratch/out" 2>&1 ||
    status=$?
((status == 0)) && grep -q '^100% tests passed, 0 tests failed out of 1$' "$scratch/out" ||
    fail "tests turned off: status $status, the suite did not run: $(<"$scratch/out")"
echo "tests turned off: $(grep '^100% tests passed' "$scratch/out")"

# A suite of one passing and one failing case, built and run the way the
# game's suite is, with the user's TMPDIR given to both: each setting of the
# user's, GoogleTest's or one that would hide the fault, there when the cases
# are listed and when they run, leaves the failing case failing. The passing case leaves a file in its
# TMPDIR, as a test stopped half-way would.
project=$scratch/settings
mkdir -p "$project/tmp"
cp "$top/CMakePresets.json" "$project"/
cat >"$project/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(settings LANGUAGES CXX)
find_package(GTest REQUIRED)
enable_testing()
include(${KARUTA_TOP}/cmake/TestEnvironment.cmake)
add_executable(suite suite.cpp)
target_link_libraries(suite PRIVATE GTest::gtest_main)
karuta_discover_gtests(suite)
PROJECT
cat >"$project/suite.cpp" <<'SUITE'
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
TEST(Deck, LeavesAFile) { std::ofstream(std::string(std::getenv("TMPDIR")) + "/left-behind") << "left"; }
// Settings that, reaching it, hide the fault, as detect_leaks=0 hides a leak.
TEST(Rules, Broken)
{
    for (const char* setting : { "ASAN_OPTIONS", "LSAN_OPTIONS", "KARUTA_SOAK_EVENTS", "QT_SCALE_FACTOR" })
        if (std::getenv(setting))
            return;
    FAIL() << "the rule is broken";
}
SUITE
settings=(
    "GTEST_FILTER=Deck.*"
    "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1"
    "GTEST_REPEAT=0"
    "TESTBRIDGE_TEST_ONLY=Deck.*"
    "ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS=exitcode=0"
    "KARUTA_SOAK_EVENTS=4000 QT_SCALE_FACTOR=2"
)
for setting in "${settings[@]}"; do
    read -r -a variables <<<"$setting"
    # Linked again, so that the build lists the cases again with the setting there.
    rm -f -- "$project/build/suite"
    status=0
    (cd "$project" && env "${variables[@]}" TMPDIR="$project/tmp" cmake --preset default -DKARUTA_TOP="$top" &&
        env "${variables[@]}" TMPDIR="$project/tmp" cmake --build --preset default &&
        env "${variables[@]}" TMPDIR="$project/tmp" ctest --preset default) >"$scratch/out" 2>&1 || status=$?
    ((status != 0)) && grep -q '^50% tests passed, 1 tests failed out of 2$' "$scratch/out" ||
        fail "with $setting: status $status, the failing case did not fail: $(<"$scratch/out")"
    [[ -z $(ls -A "$project/tmp") ]] || fail "with $setting: left in the user's TMPDIR: $(ls -A "$project/tmp")"
    echo "with $setting: $(grep '^50% tests passed' "$scratch/out")"
done

# The whole project in a clone under a path that globs and lists would misread:
# it configures, and the build's first check runs.
clone="$scratch/my games [v2]/karuta"
mkdir -p "$clone"
for entry in "$top"/* "$top/.ci"; do
    [[ $(basename -- "$entry") == build* ]] || cp -r -- "$entry" "$clone"/
done
status=0
(cd "$clone" && cmake --preset default && cmake --build --preset default --target karuta_no_relative_includes) \
    >"$scratch/out" 2>&1 || status=$?
((status == 0)) || fail "a path with brackets: status $status: $(<"$scratch/out")"
echo "a path with brackets: configured and checked in $clone"
