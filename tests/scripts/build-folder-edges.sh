#!/usr/bin/env bash
# The build folder's edge cases, each as build.sh meets them (the folder taken
# and locked, then built): a folder that is not a build folder of this game,
# or a file, is refused in one line naming it, with nothing in it touched and
# nothing built elsewhere; a build folder made for another clone (one moved
# or copied with its build folder) is configured afresh by CMake, with nothing
# deleted by hand; one made for this clone is kept as it is; a name beginning
# with "-" is the folder of that name. Whatever the build's Qt programs make
# in TMPDIR goes with the script. Then: a user who cannot write the clone and
# has no HOME is told in one line what is missing; a build once configured
# without the tests still runs them all under the test command; a clone
# under a path with brackets configures; and on a full disk the game's build
# names the cause.
set -euo pipefail
source "$(dirname "$0")/stand-in-clone.sh"

make_temp_folder scratch build-folder-edges.XXXXXX
fail() {
    echo "build-folder-edges: $*" >&2
    exit 1
}

# A cache as CMake writes it: for PROJECT, configured from SOURCES into FOLDER.
write_cache() {
    printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_PROJECT_NAME:STATIC=%s\n' \
        "$1" "$2" "$3" >"$1/CMakeCache.txt"
}
users_files() {
    mkdir -p "$1/Documents"
    echo thesis >"$1/Documents/thesis.txt"
}
ours_made_for() {
    mkdir -p "$1/CMakeFiles" "$1/bin"
    touch "$1/CMakeFiles/stale.o" "$1/bin/karuta"
    write_cache "$1" "$2" karuta
}

# Each case sets up the folder FOLDER of the clone CLONE (both real paths).
case_users_files_and_an_empty_cache() {
    users_files "$2"
    touch "$2/CMakeCache.txt"
}
case_another_projects_cache() {
    users_files "$2"
    write_cache "$2" "$scratch/elsewhere" notes
}
case_this_game_configured_in_place() {
    mkdir -p "$2/.git" "$2/CMakeFiles"
    echo 'project(karuta)' >"$2/CMakeLists.txt"
    echo notes >"$2/notes.txt"
    write_cache "$2" "$2" karuta
}
case_a_file() {
    rmdir "$2"
    echo notes >"$2"
}
case_a_link_to_a_folder_made_for_another_clone() {
    ours_made_for "$scratch/linked" "$scratch/old place"
    rmdir "$2"
    ln -s "$scratch/linked" "$2"
}
case_a_moved_clone() { ours_made_for "$2" "$scratch/old place"; }
case_a_folder_made_here() { ours_made_for "$2" "$1"; }
case_a_new_folder() { rmdir "$2"; }
case_a_new_folder_named_like_an_option() { rmdir "$2"; }

# What a folder holds: every name, and each file's size.
listing() {
    [[ -d $1 ]] || return 0
    find "$1" -mindepth 1 \( -type f -printf '%P %s\n' -o -printf '%P/\n' \) | sort
}

# Whether the first call configured the folder, by the name it was given or
# the real path it leads to, with the options given first.
configured_with() {
    local call
    call=$(head -1 "$calls")
    [[ $call == "$1-S . -B $folder "* || $call == "$1-S . -B $given "* || $call == "$1-S . -B ./$given "* ]]
}

# Case, the folder's name as given, then what comes of it: refused, afresh,
# or kept.
cases=(
    users_files_and_an_empty_cache build-game refused
    another_projects_cache build-game refused
    this_game_configured_in_place build-game refused
    a_file build-game refused
    a_link_to_a_folder_made_for_another_clone build-game afresh
    a_moved_clone build-game afresh
    a_folder_made_here build-game kept
    a_new_folder build-game kept
    a_new_folder_named_like_an_option -build kept
)
for ((row = 0; row < ${#cases[@]}; row += 3)); do
    name=${cases[row]} given=${cases[row + 1]} outcome=${cases[row + 2]}
    clone="$scratch/$name/the clone"
    make_stand_in_clone "$clone"
    mkdir -p "$clone/$given"
    clone=$(cd "$clone" && pwd -P)
    "case_$name" "$clone" "$clone/$given"
    folder=$(realpath -m -- "$clone/$given")
    before=$(listing "$folder")
    calls=$scratch/$name/calls
    case_tmp=$scratch/$name/tmp
    home=$scratch/$name/home
    mkdir "$case_tmp" "$home"
    status=0
    (cd "$clone" && env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME="$home" TMPDIR="$case_tmp" \
        PATH="$stand_ins:$PATH" CMAKE_CALLS="$calls" bash scripts/build.sh "$given") \
        >"$scratch/out" 2>"$scratch/errors" || status=$?
    [[ -z $(ls -A "$case_tmp") ]] || fail "$name: left in TMPDIR: $(ls -A "$case_tmp")"
    said=$(<"$scratch/out") errors=$(<"$scratch/errors")
    after=$(listing "$folder" | grep -v '^\.lock ' || true)
    case $outcome in
        refused)
            ((status == 1)) || fail "$name: status $status, not 1 (said: $said $errors)"
            [[ $(wc -l <"$scratch/errors") -eq 1 && $errors == *"$folder"* ]] ||
                fail "$name: not one line naming $folder: $errors"
            [[ $(listing "$folder") == "$before" && ! -e $calls && -z $(ls -A "$home") ]] ||
                fail "$name: the folder was touched, or something built elsewhere"
            ;;
        afresh)
            ((status == 0)) || fail "$name: status $status: $errors"
            [[ $said == "$folder was made for the clone in $scratch/old place; CMake configures it afresh." ]] ||
                fail "$name: said: $said"
            configured_with "--fresh " || fail "$name: CMake was called as $(<"$calls")"
            [[ $after == "$before" ]] || fail "$name: the script deleted what CMake clears itself"
            ;;
        kept)
            ((status == 0)) || fail "$name: status $status: $errors"
            [[ -z $said && $after == "$before" && -d $folder ]] && configured_with "" ||
                fail "$name: not kept as it was (said: $said; CMake called as $(<"$calls"))"
            ;;
    esac
    echo "${name//_/ }: $outcome ${errors:-$said}"
done

# Someone who cannot write the clone: root tries as nobody, in a folder of
# /tmp, which nobody can reach whatever TMPDIR holds.
TMPDIR=/tmp make_temp_folder readable build-folder-edges.XXXXXX
chmod 755 "$readable"
clone="$readable/read-only clone"
mkdir -p "$clone"
chmod 555 "$clone"
as_user=()
if ((EUID == 0)); then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
status=0
"${as_user[@]}" env -u HOME -u XDG_CACHE_HOME bash -c 'cd "$1" && source "$2" && use_build_folder build-game' \
    - "$clone" "$tests_scripts/../../scripts/build-folder.sh" >"$scratch/out" 2>"$scratch/errors" || status=$?
((status == 1)) || fail "no HOME: status $status, not 1: $(<"$scratch/errors")"
[[ $(wc -l <"$scratch/errors") -eq 1 && $(<"$scratch/errors") == *"HOME is not set"* ]] ||
    fail "no HOME: not one line saying HOME is missing: $(<"$scratch/errors")"
echo "no HOME: $(<"$scratch/errors")"

# A build once configured without the tests, by hand: the test command builds
# and runs them all the same, with real CMake on a project of one test.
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
(cd "$clone" && bash scripts/build.sh build -DKARUTA_TESTS=OFF && bash scripts/run-tests.sh) \
    >"$scratch/out" 2>&1 || status=$?
((status == 0)) && grep -q '^100% tests passed, 0 tests failed out of 1$' "$scratch/out" ||
    fail "tests turned off: status $status, the suite did not run: $(<"$scratch/out")"
echo "tests turned off: $(grep '^100% tests passed' "$scratch/out")"

# The whole project in a clone under a path that globs and lists would misread:
# it configures, and the build's first check runs.
top=$(cd "$tests_scripts/../.." && pwd)
clone="$scratch/my games [v2]/karuta"
mkdir -p "$clone"
for entry in "$top"/* "$top/.ci"; do
    [[ $(basename -- "$entry") == build* ]] || cp -r -- "$entry" "$clone"/
done
status=0
(cd "$clone" && bash scripts/build.sh build --target karuta_no_relative_includes) >"$scratch/out" 2>&1 || status=$?
((status == 0)) || fail "a path with brackets: status $status: $(<"$scratch/out")"
echo "a path with brackets: configured and checked in $clone"

# A full disk, where a small file system can be mounted (root can): the
# game's build fails naming the cause, which a log on that disk would lose.
mkdir "$scratch/full"
if ! mount -t tmpfs -o size=512k tmpfs "$scratch/full" 2>/dev/null; then
    echo "full disk: not tried, no file system could be mounted here"
    exit 0
fi
run_at_exit umount -- "$scratch/full"
clone=$scratch/full/clone
make_stand_in_clone "$clone"
head -c 1M /dev/zero >"$scratch/full/filler" 2>/dev/null || true
status=0
(cd "$clone" && env STAND_IN_WRITES=1 PATH="$stand_ins:$PATH" bash scripts/run-game.sh) \
    >"$scratch/out" 2>"$scratch/errors" || status=$?
((status != 0)) && grep -q 'No space left on device' "$scratch/errors" ||
    fail "full disk: status $status, the cause is not named: $(<"$scratch/errors")"
echo "full disk: status $status, $(grep 'No space left on device' "$scratch/errors")"
