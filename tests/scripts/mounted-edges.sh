#!/usr/bin/env bash
# The script cases that need mounts of their own, each in a mount namespace
# that ends with the case: a clone the user cannot write builds in a folder
# of the user's own, or says in one line that HOME is missing; on a full disk
# the game's build names the cause; on a full TMPDIR a script says so in one
# line naming it. Where no such namespace can be made, none is tried: the
# test says so and ends with the skip code (77), never as a pass.
set -euo pipefail
source "$(dirname "$0")/stand-in-clone.sh"

# A command run with this in front has mounts of its own, as a root of its
# own: what it mounts goes when it ends, however it ends, and nobody else
# sees it.
own_mounts=(unshare --map-root-user --mount)
if ! refusal=$("${own_mounts[@]}" true 2>&1); then
    echo "not tried: no mount namespace could be made here: $refusal"
    exit 77
fi
make_temp_folder scratch mounted-edges.XXXXXX
fail() {
    echo "mounted-edges: $*" >&2
    exit 1
}

# Runs a command in CLONE as in a clone the user cannot write: on a read-only
# view of it.
as_read_only() {
    "${own_mounts[@]}" bash -c 'mount --bind -o ro "$1" "$1" && cd "$1" && exec "${@:2}"' \
        read-only "$@"
}
clone="$scratch/read-only/the clone"
make_stand_in_clone "$clone"
home=$scratch/read-only/home
mkdir "$home"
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

# A full disk under the game's build folder: a log on that disk would lose
# the very line that names the cause.
clone=$scratch/full/clone
make_stand_in_clone "$clone"
mkdir "$clone/build-game"
status=0
"${own_mounts[@]}" bash -c 'mount -t tmpfs -o size=64k tmpfs "$1/build-game" && cd "$1" && exec "${@:2}"' \
    full-disk "$clone" env STAND_IN_WRITES=1 PATH="$stand_ins:$PATH" bash scripts/run-game.sh \
    >"$scratch/out" 2>"$scratch/errors" || status=$?
((status != 0)) && grep -q 'No space left on device' "$scratch/errors" ||
    fail "full disk: status $status, the cause is not named: $(<"$scratch/errors")"
echo "full disk: status $status, $(grep 'No space left on device' "$scratch/errors")"

# A full TMPDIR, for a script that makes a private display. What is left on
# it is read before the namespace ends.
mkdir "$scratch/full-tmp"
status=0
"${own_mounts[@]}" bash -c 'mount -t tmpfs -o size=64k tmpfs "$1" || exit 99
    head -c 1M /dev/zero >"$1/filler" 2>/dev/null
    status=0
    TMPDIR=$1 bash "$2" child normal "$3" || status=$?
    ls -A "$1" >"$4"
    exit "$status"' full-tmpdir "$scratch/full-tmp" "$tests_scripts/clean-up-on-every-end.sh" "$scratch/report" \
    "$scratch/left" 2>"$scratch/errors" || status=$?
((status == 1)) || fail "full TMPDIR: status $status, not 1: $(<"$scratch/errors")"
[[ $(wc -l <"$scratch/errors") -eq 1 && $(<"$scratch/errors") == *"$scratch/full-tmp (TMPDIR): No space left"* ]] ||
    fail "full TMPDIR: not one line saying it is full: $(<"$scratch/errors")"
[[ $(<"$scratch/left") == filler ]] || fail "full TMPDIR: left behind: $(<"$scratch/left")"
echo "full TMPDIR: status 1, $(<"$scratch/errors")"
