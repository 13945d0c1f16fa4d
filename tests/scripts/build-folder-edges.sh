#!/usr/bin/env bash
# The build folder's edge cases, each as the scripts meet them (the folder
# taken and locked, then built): a folder that is not a build folder of this
# game is refused in one line naming it, with nothing in it touched; a build
# folder made for another clone (one moved or copied with its build folder)
# is configured afresh by CMake, with nothing deleted by hand; one made for
# this clone is kept as it is. Whatever the build's Qt programs make in TMPDIR
# goes with the script. Last, a user who cannot write the clone and has
# no HOME is told in one line what is missing.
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

# A stand-in for CMake that notes how it was called and changes nothing in
# the folder. As the Qt programs a build runs do, it makes a runtime folder
# in TMPDIR when none is given.
mkdir "$scratch/bin"
cat >"$scratch/bin/cmake" <<'STAND_IN'
#!/usr/bin/env bash
printf '%s\n' "$*" >>"$CMAKE_CALLS"
[[ -n ${XDG_RUNTIME_DIR:-} ]] || mkdir -p "$TMPDIR/runtime-$(id -un)"
STAND_IN
chmod +x "$scratch/bin/cmake"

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
case_a_link_to_a_folder_made_for_another_clone() {
    ours_made_for "$scratch/linked" "$scratch/old place"
    rmdir "$2"
    ln -s "$scratch/linked" "$2"
}
case_a_moved_clone() { ours_made_for "$2" "$scratch/old place"; }
case_a_folder_made_here() { ours_made_for "$2" "$1"; }
case_a_new_folder() { rmdir "$2"; }

# What a folder holds: every name, and each file's size.
listing() {
    [[ -e $1 ]] || return 0
    find "$1" -mindepth 1 \( -type f -printf '%P %s\n' -o -printf '%P/\n' \) | sort
}

# Whether the first call configured the folder, by its name in the clone or
# where it leads, with the options given first.
configured_with() {
    local call
    call=$(head -1 "$calls")
    [[ $call == "$1-S . -B $folder "* || $call == "$1-S . -B build-game "* ]]
}

# Case, then what comes of it: refused, afresh, or kept.
cases=(
    users_files_and_an_empty_cache refused
    another_projects_cache refused
    this_game_configured_in_place refused
    a_link_to_a_folder_made_for_another_clone afresh
    a_moved_clone afresh
    a_folder_made_here kept
    a_new_folder kept
)
for ((row = 0; row < ${#cases[@]}; row += 2)); do
    name=${cases[row]} outcome=${cases[row + 1]}
    clone="$scratch/$name/the clone"
    mkdir -p "$clone/build-game"
    cp -r "$scripts" "$clone/scripts"
    clone=$(cd "$clone" && pwd -P)
    "case_$name" "$clone" "$clone/build-game"
    folder=$(realpath -m -- "$clone/build-game")
    before=$(listing "$folder")
    calls=$scratch/$name/calls
    case_tmp=$scratch/$name/tmp
    mkdir "$case_tmp"
    status=0
    (cd "$clone" && source scripts/build-folder.sh && use_build_folder build-game &&
        env -u XDG_RUNTIME_DIR TMPDIR="$case_tmp" PATH="$scratch/bin:$PATH" CMAKE_CALLS="$calls" \
            bash scripts/build.sh "$build_dir") >"$scratch/out" 2>"$scratch/errors" || status=$?
    [[ -z $(ls -A "$case_tmp") ]] || fail "$name: left in TMPDIR: $(ls -A "$case_tmp")"
    said=$(<"$scratch/out") errors=$(<"$scratch/errors")
    after=$(listing "$folder" | grep -v '^\.lock ' || true)
    case $outcome in
        refused)
            ((status == 1)) || fail "$name: status $status, not 1 (said: $said $errors)"
            [[ $(wc -l <"$scratch/errors") -eq 1 && $errors == *"$folder"* ]] ||
                fail "$name: not one line naming $folder: $errors"
            [[ $(listing "$folder") == "$before" && ! -e $calls ]] ||
                fail "$name: the folder was touched or built in"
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
            [[ -z $said && $after == "$before" ]] && configured_with "" ||
                fail "$name: not kept as it was (said: $said; CMake called as $(<"$calls"))"
            ;;
    esac
    echo "${name//_/ }: $outcome ${errors:-$said}"
done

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
