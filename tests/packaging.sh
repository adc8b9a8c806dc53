#!/usr/bin/env bash
# packaging.sh BUILD_FOLDER: checks the name, the version and the icon as systems read them.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect_in TEXT PHRASE...
expect_in() {
    local phrase
    for phrase in "${@:2}"; do
        [[ $1 == *"$phrase"* ]] || { echo "Missing: $phrase" >&2 && exit 1; }
    done
}

cmake --install "$build" --prefix "$scratch"
expect_in "$(cd "$scratch" && find . -type f)" \
    bin/kessamor hicolor/16x16/apps/kessamor.png hicolor/32x32/apps/kessamor.png
desktop-file-validate "$scratch/share/applications/kessamor.desktop"
expect_in "$(readelf --notes "$scratch/bin/kessamor")" '{"name":"Kessamor","version":"1.00"}'

windres=x86_64-w64-mingw32-windres
$windres --preprocessor=cpp "$build/app/kessamor.rc" "$scratch/resources.o"
expect_in "$($windres --output-format=rc "$scratch/resources.o")" \
    'FILEVERSION 1, 0, 0, 0' 'PRODUCTVERSION 1, 0, 0, 0' \
    '"FileVersion", "1.00"' '"ProductVersion", "1.00"' \
    '"ProductName", "Kessamor"' '"InternalName", "Kessamor"' \
    'LANGUAGE 9, 1' '"Translation", 0x409' \
    RT_GROUP_ICON 'Has 2 elements'
