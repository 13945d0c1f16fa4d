# shellcheck shell=bash
# Sourced, not run. Qt wants a runtime folder (XDG_RUNTIME_DIR): a folder of
# the user's own that no one else may enter. A root shell or a service has
# none, and one inherited from another user (after su or sudo -E) is refused;
# either way Qt makes one in TMPDIR and leaves it there. This one is the
# script's own and goes when the script ends.
#
#   ensure_runtime_folder      # keeps the caller's if Qt takes it, else makes and exports one

source "$(dirname "${BASH_SOURCE[0]}")/at-exit.sh"

ensure_runtime_folder() {
    local folder=${XDG_RUNTIME_DIR:-}
    [[ -n $folder && -d $folder && -O $folder && $(stat -c %a -- "$folder") == 700 ]] && return 0
    make_temp_folder XDG_RUNTIME_DIR runtime.XXXXXX
    export XDG_RUNTIME_DIR
}
