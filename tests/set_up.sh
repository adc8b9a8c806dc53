#!/usr/bin/env bash
# Tries scripts/play on make-believe machines, whose tools only say how they were called.
set -euo pipefail

play=$(dirname "$0")/../scripts/play
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
for real in bash dirname env getconf grep; do
    ln -s "$(command -v $real)" "$tools"
done

# pretend TOOL SCRIPT
pretend() {
    printf '#!/bin/sh\n%s\n' "$2" >"$tools/$1"
    chmod +x "$tools/$1"
}

# expect PATTERN [VARIABLE=VALUE...]: no run gets as far as the game, so each must fail.
expect() {
    local output
    # shellcheck disable=SC2053 # it is meant as a pattern
    if output=$(env -i PATH="$tools" "${@:2}" "$play" 2>&1) || [[ $output != $1 ]]; then
        printf 'Expected a failure with:\n%s\nGot:\n%s\n' "$1" "$output" >&2
        exit 1
    fi
}

pretend cmake 'echo building; exit 1'
expect 'Kessamor needs a graphical desktop, and there is no display here.'
expect 'There is no apt here*: g++ make cmake qt6-base-dev fonts-open-sans?building' DISPLAY=:0

pretend sudo 'exec "$@"'
pretend apt-get 'echo "apt-get $*"'
pretend dpkg-query 'case $* in *qt6*) exit 1 ;; *fonts*) echo config-files ;; *) echo installed ;; esac'
expect 'Installing: qt6-base-dev fonts-open-sans?*update?*recommends qt6-base-dev fonts-open-sans?building' DISPLAY=:0

pretend dpkg-query 'echo installed'
expect 'building' DISPLAY=:0
