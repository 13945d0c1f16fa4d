# shellcheck shell=bash
# Sourced, not run. Qt wants a runtime folder (XDG_RUNTIME_DIR), and a root
# shell or a service has none; without it Qt makes one in /tmp and leaves it
# there. This one is the script's own and goes when the script ends.
#
#   ensure_runtime_folder      # keeps the caller's, or makes and exports one

source "$(dirname "${BASH_SOURCE[0]}")/at-exit.sh"

ensure_runtime_folder() {
    [[ -z ${XDG_RUNTIME_DIR:-} ]] || return 0
    make_temp_folder XDG_RUNTIME_DIR runtime.XXXXXX
    export XDG_RUNTIME_DIR
}
