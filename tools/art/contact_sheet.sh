#!/bin/sh
# Contact sheets of the rendered sprites, one per art folder, on a light and a dark ground, for
# looking the art over after a change. Usage: tools/art/contact_sheet.sh [build folder] [out folder]
set -eu
build=${1:-build/release}
out=${2:-$build/art-sheets}
root=$(dirname "$0")/../..
mkdir -p "$out"
for folder in "$root"/assets/art/*/; do
    name=$(basename "$folder")
    files=$(cd "$folder" && ls *.svg | sed "s#^\(.*\)\.svg\$#$build/assets/sprites/\1.png#")
    # shellcheck disable=SC2086
    montage $files -background '#FFF6E5' -geometry +6+6 -tile 10x "$out/$name-light.png"
    # shellcheck disable=SC2086
    montage $files -background '#3B2F4A' -geometry +6+6 -tile 10x "$out/$name-dark.png"
done
echo "sheets in $out"
