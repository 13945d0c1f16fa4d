#!/usr/bin/env bash
# The build folder's edge cases: a folder CMake made for another clone (one
# moved or copied with its build folder) starts afresh and says so, one made
# for this clone is kept, and a user who cannot write the clone and has no
# HOME is told in one line what is missing.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
library=$scripts/build-folder.sh
source "$scripts/at-exit.sh"

scratch=$(mktemp -d)
run_at_exit rm -rf -- "$scratch"
fail() {
    echo "build-folder-edges: $*" >&2
    exit 1
}

# A clone whose build folder CMake configured in FOR_CLONE.
clone_with_cache_for() {
    local clone=$1 for_clone=$2
    mkdir -p "$clone/build-game/CMakeFiles"
    printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' \
        "$for_clone/build-game" "$for_clone" >"$clone/build-game/CMakeCache.txt"
    touch "$clone/build-game/CMakeFiles/stale.o"
}
use_in() {
    (cd "$1" && source "$library" && use_build_folder build-game)
}

clone="$scratch/moved clone"
clone_with_cache_for "$clone" "$scratch/old place"
said=$(use_in "$clone")
[[ $said == *"starting it afresh"* ]] || fail "a moved clone's build folder: nothing said (said: $said)"
[[ ! -e $clone/build-game/CMakeCache.txt && ! -e $clone/build-game/CMakeFiles ]] ||
    fail "a moved clone's build folder was not started afresh"
echo "moved clone: $said"

clone="$scratch/clone in place"
mkdir -p "$clone"
clone_with_cache_for "$clone" "$(cd "$clone" && pwd -P)"
said=$(use_in "$clone")
[[ -z $said && -e $clone/build-game/CMakeFiles/stale.o ]] || fail "a build folder made here was not kept (said: $said)"
echo "clone in place: build folder kept"

# Someone who cannot write the clone: root tries as nobody, in a folder of
# /tmp, which nobody can reach whatever TMPDIR holds.
readable=$(mktemp -d -p /tmp)
run_at_exit rm -rf -- "$readable"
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
    - "$clone" "$library" >"$scratch/out" 2>"$scratch/errors" || status=$?
((status == 1)) || fail "no HOME: status $status, not 1: $(<"$scratch/errors")"
[[ $(wc -l <"$scratch/errors") -eq 1 && $(<"$scratch/errors") == *"HOME is not set"* ]] ||
    fail "no HOME: not one line saying HOME is missing: $(<"$scratch/errors")"
echo "no HOME: $(<"$scratch/errors")"
