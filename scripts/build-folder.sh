# shellcheck shell=bash
# Sourced, not run, from the clone's top folder. Picks a build folder the user
# can write and holds it against other scripts of ours building there too:
#
#   use_build_folder build-game    # sets build_dir and locks it
#   release_build_folder           # or leave it locked until the script ends
#
# A folder made by another user (root, say) cannot be reused, and a clone the
# user cannot write has no room for one: then the build goes to a folder of
# the user's own under ~/.cache, named after the clone. A folder CMake made
# for another source or build folder (a clone moved or copied with its build
# folder) is started afresh.

use_build_folder() {
    local name=$1
    build_dir=$name
    if ! build_folder_writable "$build_dir"; then
        local clone_id cache=${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}
        if [[ -z $cache ]]; then
            echo "Cannot build: $PWD/$name is not writable by $(id -un) and HOME is not set, so there is no folder of yours to build in (set HOME or XDG_CACHE_HOME)." >&2
            exit 1
        fi
        clone_id="$(basename "$PWD")-$(printf '%s' "$PWD" | md5sum | cut -c1-12)"
        build_dir="$cache/karuta/$clone_id/$name"
        echo "$PWD/$name is not writable by $(id -un); building in $build_dir instead."
        if ! mkdir -p "$build_dir" 2>/dev/null || ! build_folder_writable "$build_dir"; then
            echo "Cannot build: neither $PWD/$name nor $build_dir is writable by $(id -un)." >&2
            exit 1
        fi
    fi
    mkdir -p "$build_dir"
    exec {build_lock}>>"$build_dir/.lock"
    if ! flock -n "$build_lock"; then
        echo "Waiting for another build in $build_dir to finish..."
        flock "$build_lock"
    fi
    start_afresh_if_made_elsewhere "$build_dir"
}

# CMake refuses a cache written for other folders, and what it built there
# names those folders: all of it goes but the lock.
start_afresh_if_made_elsewhere() {
    local folder=$1 cache=$1/CMakeCache.txt made_for made_in
    [[ -f $cache ]] || return 0
    made_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    if [[ $(realpath -eq -- "$made_for") != "$(pwd -P)" ||
        $(realpath -eq -- "$made_in") != "$(realpath -e -- "$folder")" ]]; then
        echo "$folder was made for the clone in $made_for; starting it afresh."
        find "$folder" -mindepth 1 -maxdepth 1 ! -name .lock -exec rm -rf -- {} +
    fi
}

release_build_folder() {
    exec {build_lock}>&-
}

# Writable through and through: CMake rewrites its cache and every object.
# A link is judged by its folder, as it is replaced, not written through.
build_folder_writable() {
    local folder=$1
    if [[ ! -e $folder ]]; then
        [[ -w $(dirname "$folder") ]]
        return
    fi
    [[ -d $folder && -w $folder ]] && [[ -z $(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null) ]]
}
