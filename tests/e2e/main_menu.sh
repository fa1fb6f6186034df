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

# Parts of the 800 x 600 picture: the built-in packs button, the first cell
# of the grid (the first pack, open: blue), and the left of the preview
# banner (cream).
button="360 470 80 60"
cell="188 285 40 30"
banner="150 500 150 70"
is_open="b > r + 40"

top=$(await_screen top "$button" "r > b + 40") || fail "no built-in packs button on the top stage"
read -r r g b lit < <(region "$top" $cell)
holds "$b < $r + 25" || fail "the top stage shows a grid cell ($r,$g,$b)"
read -r r g b lit < <(region "$top" $banner)
holds "$r < 170" || fail "the top stage shows the preview banner ($r,$g,$b)"

press Return
await_screen grid "$cell" "$is_open" > /dev/null || fail "Enter did not open the grid of built-in packs"
press Right   # onto pack 1, locked: nothing starts
press Return
press Left
grid=$(await_screen back "$cell" "$is_open") || fail "no open first pack in the grid"
read -r r g b lit < <(region "$grid" $banner)
holds "$r > 200 && $g > 190" || fail "no preview banner under the grid ($r,$g,$b)"

press Escape
expect_exit "Escape on the pack grid"
echo "PASS: main menu, pack grid with its preview, quit from the grid"
