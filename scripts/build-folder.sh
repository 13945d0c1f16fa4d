# shellcheck shell=bash
# Sourced, not run, from the clone's top folder. Builds with a preset of
# CMakePresets.json, which names the build folder and sets every cache option
# the build depends on, so that no value an earlier configure left in the
# cache decides what is built:
#
#   use_preset game        # sets build_dir, and holds it against other builds of ours
#   build_with_preset      # configures with the preset and builds all it builds
#   release_build_folder   # or leave it held until the script ends
#
# A clone the user cannot write has no room for the folder: the build then
# goes to a folder of the user's own under ~/.cache, named after the clone.
# A folder CMake made for another clone (one moved or copied with its build
# folder), or for another generator, is configured afresh by CMake itself
# (--fresh), which clears only its cache and CMakeFiles/.

source "$(dirname "${BASH_SOURCE[0]}")/at-exit.sh"

use_preset() {
    preset=$1
    # The folder the preset names: build-<preset>, the default's build.
    build_dir=build-$preset
    [[ $preset != default ]] || build_dir=build
    if [[ -e $build_dir && ! -d $build_dir ]]; then
        echo "Cannot build: $PWD/$build_dir is a file, where the build's folder goes." >&2
        exit 1
    fi
    if ! build_folder_writable "$build_dir"; then
        local clone_id cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
        if [[ -z $cache ]]; then
            echo "Cannot build: $PWD/$build_dir is not writable by $(id -un) and HOME is not set, so there is no folder of yours to build in (set HOME or XDG_CACHE_HOME)." >&2
            exit 1
        fi
        clone_id="$(basename -- "$PWD")-$(printf '%s' "$PWD" | md5sum | cut -c1-12)"
        echo "$PWD/$build_dir is not writable by $(id -un); building in $cache/karuta/$clone_id/$build_dir instead."
        build_dir=$cache/karuta/$clone_id/$build_dir
    fi
    if ! mkdir -p -- "$build_dir" 2>/dev/null || ! build_folder_writable "$build_dir"; then
        echo "Cannot build: $build_dir is not writable by $(id -un)." >&2
        exit 1
    fi
    exec {build_lock}>>"$build_dir/.lock"
    if ! flock -n "$build_lock"; then
        echo "Waiting for another build in $build_dir to finish..."
        # A second at a time, so that a stop is answered at once.
        until flock -w 1 "$build_lock"; do :; done
    fi
}

# Each step runs through run_build_step, a process group of its own unless
# the script says otherwise, so that a stop ends the compilers too.
build_with_preset() {
    local fresh=()
    cache_made_elsewhere && fresh=(--fresh)
    run_build_step cmake --preset "$preset" -B "$build_dir" "${fresh[@]}" >/dev/null
    run_build_step cmake --build "$build_dir"
}
run_build_step() {
    run_in_own_group "$@"
}

# CMake refuses a cache written for other folders or another generator (the
# presets' Ninja): then says so and answers yes.
cache_made_elsewhere() {
    local cache=$build_dir/CMakeCache.txt made_for made_in
    [[ -f $cache ]] || return 1
    made_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    if [[ $(realpath -eq -- "$made_for") != "$(pwd -P)" ||
        $(realpath -eq -- "$made_in") != "$(realpath -e -- "$build_dir")" ]]; then
        echo "$(realpath -e -- "$build_dir") was made for the clone in $made_for; CMake configures it afresh."
    elif ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        echo "$(realpath -e -- "$build_dir") was made for another generator; CMake configures it afresh."
    else
        return 1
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
