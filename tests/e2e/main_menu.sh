#!/usr/bin/env bash
# End-to-end: the real program's main menu. The top stage shows the pack-set
# buttons; Enter opens the grid of built-in packs with the first pack under
# the cursor and the preview banner below; Escape quits from the grid.
#   main_menu.sh <torvane binary> <build folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.bash
source "$here/lib/session.bash"
begin_session "$@"

top=$(shot)
[ -n "$top" ] || fail "F10 wrote no screenshot of the top stage"
press Return
press Right   # onto pack 1, locked: nothing starts
press Return
press Left
grid=$(shot)
[ -n "$grid" ] && [ "$grid" != "$top" ] || fail "F10 wrote no screenshot of the grid"

# Parts of the 800 x 600 picture: the built-in packs button, the first cell of
# the grid (the cursor, blue), and the left of the preview banner (cream).
button="360 470 80 60"
cell="188 285 40 30"
banner="150 500 150 70"

read -r r g b lit < <(region "$top" $button)
holds "$r > $b + 40" || fail "no built-in packs button on the top stage ($r,$g,$b)"
read -r r g b lit < <(region "$top" $cell)
holds "$b < $r + 25" || fail "the top stage shows a grid cell ($r,$g,$b)"
read -r r g b lit < <(region "$top" $banner)
holds "$r < 170" || fail "the top stage shows the preview banner ($r,$g,$b)"

read -r r g b lit < <(region "$grid" $cell)
holds "$b > $r + 40" || fail "no cursor cell at the first pack of the grid ($r,$g,$b)"
read -r r g b lit < <(region "$grid" $banner)
holds "$r > 200 && $g > 190" || fail "no preview banner under the grid ($r,$g,$b)"

press Escape
expect_exit "Escape on the pack grid"
echo "PASS: main menu, pack grid with its preview, quit from the grid"
