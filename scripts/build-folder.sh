# shellcheck shell=bash
# Sourced, not run, from the clone's top folder. Picks a build folder the user
# can write, holds it against other scripts of ours building there too, and
# builds in it:
#
#   use_build_folder build-game    # sets build_dir and locks it
#   build_in_folder -DKARUTA_TESTS=OFF --target karuta
#   release_build_folder           # or leave it locked until the script ends
#
# A folder made by another user (root, say) cannot be reused, and a clone the
# user cannot write has no room for one: then the build goes to a folder of
# the user's own under ~/.cache, named after the clone. A folder that is
# neither new, nor empty, nor a build folder of this game is refused and left
# as it is; so is a file. A build folder CMake made for another clone (one
# moved or copied with its build folder) is configured afresh by CMake itself
# (--fresh), which clears only its cache and CMakeFiles/.

source "$(dirname "${BASH_SOURCE[0]}")/runtime-folder.sh"

use_build_folder() {
    local name=$1
    build_dir=$(resolve_build_folder "$name")
    if [[ -e $build_dir && ! -d $build_dir ]]; then
        echo "Cannot build in $(realpath -m -- "$build_dir"): it is a file, not a folder; name a folder." >&2
        exit 1
    fi
    if ! build_folder_writable "$build_dir"; then
        local clone_id cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
        if [[ -z $cache ]]; then
            echo "Cannot build: $PWD/$name is not writable by $(id -un) and HOME is not set, so there is no folder of yours to build in (set HOME or XDG_CACHE_HOME)." >&2
            exit 1
        fi
        clone_id="$(basename -- "$PWD")-$(printf '%s' "$PWD" | md5sum | cut -c1-12)"
        build_dir="$cache/karuta/$clone_id/$name"
        echo "$PWD/$name is not writable by $(id -un); building in $build_dir instead."
    fi
    refuse_unless_build_folder "$build_dir"
    if ! mkdir -p -- "$build_dir" 2>/dev/null || ! build_folder_writable "$build_dir"; then
        echo "Cannot build: neither $PWD/$name nor $build_dir is writable by $(id -un)." >&2
        exit 1
    fi
    exec {build_lock}>>"$build_dir/.lock"
    if ! flock -n "$build_lock"; then
        echo "Waiting for another build in $build_dir to finish..."
        # A second at a time, so that a stop is answered at once.
        until flock -w 1 "$build_lock"; do :; done
    fi
}

# A folder reached through a link is the folder it leads to: that one is
# checked, locked, configured and named in every message. A name beginning
# with "-" is a name, not an option of the commands it is given to.
resolve_build_folder() {
    if [[ -L $1 ]]; then
        realpath -m -- "$1"
    elif [[ $1 == -* ]]; then
        printf './%s\n' "$1"
    else
        printf '%s\n' "$1"
    fi
}

# Configures the locked folder with every option the build depends on, the
# caller's after ours (the last value given wins), so that no value an earlier
# configure left in the cache decides what is built; then builds the targets
# given after --target, or everything. Each step runs through
# run_build_step, a process group of its own unless the script says
# otherwise, so that a stop ends the compilers too.
build_in_folder() {
    local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARUTA_TESTS=ON -DKARUTA_BENCHMARKS=ON
        -DKARUTA_SANITIZE=OFF -DKARUTA_FUZZ=OFF) targets=()
    while (($#)) && [[ $1 != --target ]]; do
        options+=("$1")
        shift
    done
    (($# == 0)) || targets=("$@")
    configure_afresh_if_moved
    # The build runs Qt programs (the picture tool, the tests' discovery);
    # what the script runs afterwards finds the folder exported too.
    ensure_runtime_folder
    run_build_step cmake "${build_fresh[@]}" -S . -B "$build_dir" "${options[@]}" >/dev/null
    run_build_step cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
}
run_build_step() {
    run_in_own_group "$@"
}

# Ours means CMake configured this game's project into it: its cache names
# the project karuta and the sources it was made for, and the folder holds
# nothing a build never makes (a .git, or sources of its own: then it is a
# project configured in place). New or empty folders are ours to make; so is
# one holding only what our scripts and CMake write before the cache exists.
refuse_unless_build_folder() {
    local folder=$1 cache=$1/CMakeCache.txt
    [[ -e $folder ]] || return 0
    if [[ -z $(find "$folder" -mindepth 1 -maxdepth 1 ! -name .lock ! -name CMakeFiles -print -quit) ]]; then
        return 0
    fi
    if [[ -f $cache && ! -e $folder/.git && ! -e $folder/CMakeLists.txt ]] &&
        grep -qx 'CMAKE_PROJECT_NAME:STATIC=karuta' "$cache" && grep -q '^CMAKE_HOME_DIRECTORY:INTERNAL=' "$cache"; then
        return 0
    fi
    echo "Cannot build in $(realpath -m -- "$folder"): it is not a build folder of this game; choose another folder or empty it yourself." >&2
    exit 1
}

# CMake refuses a cache written for other folders: sets build_fresh to the
# option that makes the next configure start the cache afresh, and says so.
configure_afresh_if_moved() {
    local cache=$build_dir/CMakeCache.txt made_for made_in
    build_fresh=()
    [[ -f $cache ]] || return 0
    made_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    if [[ $(realpath -eq -- "$made_for") != "$(pwd -P)" ||
        $(realpath -eq -- "$made_in") != "$(realpath -e -- "$build_dir")" ]]; then
        echo "$(realpath -e -- "$build_dir") was made for the clone in $made_for; CMake configures it afresh."
        build_fresh=(--fresh)
    fi
}

release_build_folder() {
    exec {build_lock}>&-
}

# Writable through and through: CMake rewrites its cache and every object.
build_folder_writable() {
    local folder=$1
    if [[ ! -e $folder ]]; then
        [[ -w $(dirname -- "$folder") ]]
        return
    fi
    [[ -d $folder && -w $folder ]] && [[ -z $(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null) ]]
}
