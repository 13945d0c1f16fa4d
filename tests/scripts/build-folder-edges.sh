#!/usr/bin/env bash
# The test command's build, each case as run-tests.sh meets it. Only a test
# preset is taken: anything else, an option or a folder, is refused in one
# line naming the presets, with nothing built or made. The preset's folder is
# configured with the preset: afresh, by CMake, when it was made for another
# clone (one moved or copied with its build folder, or reached through a
# link) or another generator; as it is otherwise. A clone the user cannot
# write builds in a folder of the user's own, or says in one line what is
# missing. Then, with the real CMake: a build once configured without the
# tests still runs them all; no GoogleTest setting of the user's, at build
# time or at test time, makes a failing suite pass, and what a test leaves in
# its TMPDIR stays out of the user's; a clone under a path with brackets
# configures; and on a full disk the game's build names the cause.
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

# Case, run-tests.sh's arguments, then the first CMake call or "refused",
# then what the script says ({clone} stands for the clone's path).
moved="was made for the clone in $scratch/old place; CMake configures it afresh."
cases=(
    a_new_clone "" "--preset default -B build" ""
    a_new_clone sanitize "--preset sanitize -B build-sanitize" ""
    a_folder_made_here "" "--preset default -B build" ""
    a_moved_clone "" "--preset default -B build --fresh" "{clone}/build $moved"
    a_link_to_a_folder_made_for_another_clone "" "--preset default -B build --fresh" "$scratch/linked $moved"
    another_generator "" "--preset default -B build --fresh"
    "{clone}/build was made for another generator; CMake configures it afresh."
    a_new_clone -DKARUTA_SANITIZE=ON refused ""
    a_new_clone build-sanitize refused ""
    a_new_clone "default sanitize" refused ""
)
for ((row = 0; row < ${#cases[@]}; row += 4)); do
    name=${cases[row]} expected=${cases[row + 2]}
    read -r -a arguments <<<"${cases[row + 1]}"
    case_folder=$scratch/$row
    clone="$case_folder/the clone"
    make_stand_in_clone "$clone"
    clone=$(cd "$clone" && pwd -P)
    said=${cases[row + 3]//\{clone\}/$clone}
    "case_$name" "$clone"
    what="${name//_/ }, given \"${arguments[*]}\""
    before=$(listing "$clone")
    calls=$case_folder/calls
    mkdir "$case_folder/tmp"
    status=0
    (cd "$clone" && env TMPDIR="$case_folder/tmp" PATH="$stand_ins:$PATH" CMAKE_CALLS="$calls" \
        bash scripts/run-tests.sh "${arguments[@]}") >"$case_folder/out" 2>"$case_folder/errors" || status=$?
    [[ -z $(ls -A "$case_folder/tmp") ]] || fail "$what: left in TMPDIR: $(ls -A "$case_folder/tmp")"
    errors=$(<"$case_folder/errors")
    if [[ $expected == refused ]]; then
        ((status == 2)) || fail "$what: status $status, not 2: $errors"
        [[ $(wc -l <"$case_folder/errors") -eq 1 && $errors == *default/sanitize* ]] ||
            fail "$what: not one line naming the presets: $errors"
        [[ ! -e $calls && $(listing "$clone") == "$before" ]] || fail "$what: something was built or made"
        echo "$what: refused: $errors"
        continue
    fi
    ((status == 0)) || fail "$what: status $status: $errors"
    [[ $(head -n 1 "$calls") == "$expected" ]] || fail "$what: CMake was called as $(<"$calls")"
    [[ $(grep -v '^100% tests passed' "$case_folder/out" || true) == "$said" ]] ||
        fail "$what: said: $(<"$case_folder/out")"
    echo "$what: $expected${said:+ ($said)}"
done

# Runs a command in CLONE as in a clone the user cannot write: on a read-only
# view of it, in a mount namespace that ends with the command.
as_read_only() {
    "${own_mounts[@]}" bash -c 'mount --bind -o ro "$1" "$1" && cd "$1" && exec "${@:2}"' \
        read-only "$@"
}
clone="$scratch/read-only/the clone"
make_stand_in_clone "$clone"
home=$scratch/read-only/home
mkdir "$home"
if ! own_mounts_work; then
    echo "a clone the user cannot write: not tried, no mount namespace could be made here"
else
    status=0
    as_read_only "$clone" env -u HOME -u XDG_CACHE_HOME PATH="$stand_ins:$PATH" bash scripts/run-tests.sh \
        >"$scratch/out" 2>"$scratch/errors" || status=$?
    ((status == 1)) || fail "no HOME: status $status, not 1: $(<"$scratch/errors")"
    [[ $(wc -l <"$scratch/errors") -eq 1 && $(<"$scratch/errors") == *"HOME is not set"* ]] ||
        fail "no HOME: not one line saying HOME is missing: $(<"$scratch/errors")"
    echo "a clone the user cannot write, no HOME: $(<"$scratch/errors")"

    status=0
    as_read_only "$clone" env -u XDG_CACHE_HOME HOME="$home" PATH="$stand_ins:$PATH" \
        CMAKE_CALLS="$scratch/read-only/calls" bash scripts/run-tests.sh >"$scratch/out" 2>&1 || status=$?
    built_in=("$home"/.cache/karuta/*/build)
    ((status == 0)) && [[ -d ${built_in[0]} && $(head -n 1 "$scratch/read-only/calls") == *" -B ${built_in[0]}" ]] &&
        grep -qF "building in ${built_in[0]} instead." "$scratch/out" ||
        fail "a clone the user cannot write: status $status, not built in HOME: $(<"$scratch/out")"
    echo "a clone the user cannot write: $(head -n 1 "$scratch/out")"
fi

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
# game's suite is, with the user's TMPDIR given to both: each GoogleTest
# setting of the user's, there when the cases are listed and when they run,
# leaves the failing case failing. The passing case leaves a file in its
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
TEST(Rules, Broken) { FAIL() << "the rule is broken"; }
SUITE
settings=(
    "GTEST_FILTER=Deck.*"
    "GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1"
    "GTEST_REPEAT=0"
    "TESTBRIDGE_TEST_ONLY=Deck.*"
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

# A full disk: the game's build folder on a small file system, mounted in a
# namespace that ends with the build. The game's build fails naming the cause,
# which a log on that disk would lose.
clone=$scratch/full/clone
make_stand_in_clone "$clone"
mkdir "$clone/build-game"
if ! own_mounts_work; then
    echo "full disk: not tried, no mount namespace could be made here"
    exit 0
fi
status=0
"${own_mounts[@]}" bash -c 'mount -t tmpfs -o size=64k tmpfs "$1/build-game" && cd "$1" && exec "${@:2}"' \
    full-disk "$clone" env STAND_IN_WRITES=1 PATH="$stand_ins:$PATH" bash scripts/run-game.sh \
    >"$scratch/out" 2>"$scratch/errors" || status=$?
((status != 0)) && grep -q 'No space left on device' "$scratch/errors" ||
    fail "full disk: status $status, the cause is not named: $(<"$scratch/errors")"
echo "full disk: status $status, $(grep 'No space left on device' "$scratch/errors")"
