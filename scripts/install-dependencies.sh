#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the game needs with
# "game", else those of the tests, benchmarks and fuzzing too. Only root can
# install; anyone else is told what is missing and how to install it.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    fonts-ipafont-mincho
    xvfb x11-utils
)
if [[ ${1:-all} != game ]]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev valgrind
        xauth xdotool
        clang libclang-rt-14-dev
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

if ((EUID != 0)); then
    install_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    if command -v sudo >/dev/null; then
        install_command="sudo sh -c '$install_command'"
    else
        install_command="su -c '$install_command'"
    fi
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Only root can install them; install them with this command, then run this script again:" >&2
    echo "    $install_command" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
