# shellcheck shell=bash
# Sourced, not run, from the clone's top folder. Picks a build folder the user
# can write and holds it against other scripts of ours building there too:
#
#   use_build_folder build-game    # sets build_dir and locks it
#   release_build_folder           # or leave it locked until the script ends
#
# A folder made by another user (root, say) cannot be reused, and a clone the
# user cannot write has no room for one: then the build goes to a folder of
# the user's own under ~/.cache, named after the clone.

use_build_folder() {
    local name=$1
    build_dir=$name
    if ! build_folder_writable "$build_dir"; then
        local clone_id
        clone_id="$(basename "$PWD")-$(printf '%s' "$PWD" | md5sum | cut -c1-12)"
        build_dir="${XDG_CACHE_HOME:-$HOME/.cache}/karuta/$clone_id/$name"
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
}

release_build_folder() {
    exec {build_lock}>&-
}

# Writable through and through: CMake rewrites its cache and every object.
build_folder_writable() {
    local folder=$1
    if [[ ! -e $folder ]]; then
        [[ -w $(dirname "$folder") ]]
        return
    fi
    [[ -d $folder && -w $folder ]] && [[ -z $(find "$folder" ! -writable -print -quit 2>/dev/null) ]]
}
