# shellcheck shell=bash
# Sourced by the script tests. A clone holding our scripts, in which CMake,
# CTest and the package check are stand-ins, so that the scripts' own steps
# run as they do for a user while the build and the suite do only what a case
# asks of them:
#
#   make_stand_in_clone "$clone"      # scripts/, .ci/, the presets and fuzz/corpus/
#   PATH="$stand_ins:$PATH" ...       # stand-ins for cmake and ctest
#
# What the stand-ins do, set in their environment:
#   CMAKE_CALLS=FILE      each CMake call's arguments, a line each
#   STAND_IN_REFUSE=ARG   configuring with ARG fails, as a build that breaks
#   STAND_IN_WRITES=1     configuring writes into the build folder, as CMake
#                         does, and fails with the writer's own words
#   STAND_IN_HOLD=STEP    that step ("build" or "suite") runs until stopped,
#                         in a child as compilers and tests do, once it has
#                         touched STAND_IN_READY
#   STAND_IN_SKIPS=1      the suite skips a second test, as ctest reports it
# Otherwise a build does nothing and a suite passes its one test; the
# presets are listed by the real CMake.

tests_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$tests_scripts/../../scripts/at-exit.sh"

make_stand_in_clone() {
    local clone=$1 top=$tests_scripts/../..
    mkdir -p "$clone/fuzz/corpus"
    cp -r "$top/scripts" "$top/.ci" "$top/CMakePresets.json" "$clone"/
    echo seed >"$clone/fuzz/corpus/seed"
    printf '#!/usr/bin/env bash\n' >"$clone/scripts/install-dependencies.sh"
}

make_temp_folder stand_ins stand-ins.XXXXXX
REAL_CMAKE=$(command -v cmake)
export REAL_CMAKE
cat >"$stand_ins/cmake" <<'STAND_IN'
#!/usr/bin/env bash
hold() {
    touch "$STAND_IN_READY"
    sleep 600 &
    wait
}
case $(basename "$0") in
    ctest)
        [[ ${STAND_IN_HOLD:-} != suite ]] || hold
        if [[ -n ${STAND_IN_SKIPS:-} ]]; then
            printf '100%% tests passed, 0 tests failed out of 2\n\nThe following tests did not run:\n\t  2 - not-tried (Skipped)\n'
        else
            echo "100% tests passed, 0 tests failed out of 1"
        fi
        ;;
    cmake)
        [[ $1 != --list-presets* ]] || exec "$REAL_CMAKE" "$@"
        [[ -z ${CMAKE_CALLS:-} ]] || printf '%s\n' "$*" >>"$CMAKE_CALLS"
        if [[ $1 == --build ]]; then
            [[ ${STAND_IN_HOLD:-} != build ]] || hold
            exit 0
        fi
        for argument; do
            if [[ $argument == "${STAND_IN_REFUSE:-}" ]]; then
                echo "CMake Error: the stand-in refuses $argument" >&2
                exit 1
            fi
        done
        if [[ -n ${STAND_IN_WRITES:-} && $* =~ \ -B\ ([^ ]*) ]]; then
            head -c 1M /dev/zero >"${BASH_REMATCH[1]}/CMakeCache.txt"
        fi
        ;;
esac
STAND_IN
chmod +x "$stand_ins/cmake"
ln -s cmake "$stand_ins/ctest"
