#!/usr/bin/env bash
# Installs the build in BUILD to a fresh prefix, then checks the result: the
# program and its pictures under lib/karuta, bin/karuta a link to it, every
# file listed in its manifest, a user's install_manifest.txt left as it was,
# and a program started through such a link from / reading every picture
# (PROBE, copied beside the installed program, reads them as the game does).
# The prefix's name is Latin-1, not UTF-8, as a folder's name may be.
set -euo pipefail
build=$1
probe=$2

source "$(dirname "$0")/../../scripts/at-exit.sh"
make_temp_folder scratch check-install.XXXXXX
prefix=$scratch/caf$'\xe9'
fail() { echo "$*" >&2; exit 1; }
# An install writes its manifest into the build folder. Named by the one
# component our install rules make, it is a file of the test's own, not the
# install_manifest.txt a user's install left; one install of ours at a time,
# each keeping a copy.
users_manifest() { md5sum 2>/dev/null <"$build/install_manifest.txt" || echo none; }
before=$(users_manifest)
exec {install_lock}>>"$build/check-install.lock"
flock "$install_lock"
cmake --install "$build" --component Unspecified --prefix "$prefix" >/dev/null
cp -- "$build/install_manifest_Unspecified.txt" "$scratch/manifest"
exec {install_lock}>&-
[[ $(users_manifest) == "$before" ]] || fail "the install changed the user's $build/install_manifest.txt"
[[ -L $prefix/bin/karuta ]] || fail "bin/karuta is not a link"
[[ $(readlink -f "$prefix/bin/karuta") == "$(readlink -f "$prefix/lib/karuta/karuta")" ]] ||
    fail "bin/karuta does not lead to lib/karuta/karuta"
[[ -x $prefix/lib/karuta/karuta ]] || fail "lib/karuta/karuta is not an executable"
pictures=$(find "$prefix/lib/karuta/resources" -name '*.bmp' | wc -l)
((pictures == 101)) || fail "lib/karuta/resources holds $pictures pictures, not 101"
# What the manifest lists is what an uninstall removes: all of it.
unlisted=$(comm -23 <(find "$prefix" ! -type d | sort) <(sort "$scratch/manifest"))
[[ -z $unlisted ]] || fail "install_manifest.txt leaves out: $unlisted"

cp "$probe" "$prefix/lib/karuta/probe"
ln -s ../lib/karuta/probe "$prefix/bin/probe"
cd /
# Silently: a program that finds its pictures says nothing about them.
errors=$("$prefix/bin/probe" 2>&1 >/dev/null) || fail "the installed program misses pictures: $errors"
[[ -z $errors ]] || fail "the installed program said: $errors"
echo "installed to $prefix: runs from / with its $pictures pictures"
