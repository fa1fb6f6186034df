#!/usr/bin/env bash
# End-to-end: a player makes a level of an own pack with the mouse. From the
# main menu the own packs, then the editor on the new pack; the palette and
# the pointer lay a floor, a Start and an Exit; test play walks to the Exit
# and comes back to the editor; one more tile, then the save button. The own
# pack file then holds the cells placed, read with the game's own reader,
# with the unchecked mark on the rows written. Three more small levels make
# the pack playable through; played from the grid, its finish stores valid
# row checks.
#   editor.sh <torvane binary> <build folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.bash
source "$here/lib/session.bash"
begin_session "$@"
packdump=$TORVANE_BUILD/tests/packdump
step "started"

# Window pixels of the 800 x 600 picture. The editor's camera centres the
# cursor, which starts on cell (19, 12): cell (x, y) is drawn at
# (32x - 208, 32y - 84).
cell_x() { echo $(( 32 * $1 - 208 )); }
cell_y() { echo $(( 32 * $1 - 84 )); }
# Palette entry n of the first page, in the bottom bar.
palette() { click $(( 64 + 32 * $1 )) 584; }
own_button="96 514"
edit_button="58 300"
test_button="16 16"
save_button="50 16"
leave_button="752 584"
floor=1 wall=2 start=8 exit=9

# Parts of the picture and what they show.
edit_face="40 282 36 36"        # the grid's editor button, red
top_bar="110 2 180 28"          # the editor's grey bar (no pack name there)
test_face="4 4 24 24"           # green once the object-name pop-up is gone
save_face="38 4 24 24"          # orange with unsaved changes, blue without
is_editor="r > 100 && r < 120 && g > 100 && g < 120 && b > 100 && b < 120"
is_play="r < 60 && g < 60"

own_file=Torvane2018_MyLevels.lev
# The level-file form of rows 14 and 15 of level 0 as the player builds them.
row14="..........8..9........................."
row15="..........11111........................"

step "own packs"
# Own packs: a first click selects the button, a second one opens the grid;
# one more click, should the game have missed one.
click $own_button
click $own_button
await_screen grid "$edit_face" "r > b + 60" click $own_button > /dev/null || fail "no pack grid of own packs"
click $edit_button
await_screen editor "$top_bar" "$is_editor" > /dev/null || fail "the editor did not open"
[ ! -e $own_file ] || fail "the own pack file was written before any edit"

step "build"
# A floor along row 15 from column 10 to 14, painted in one stroke; the
# Start above its left end, the Exit three cells to the right.
palette $floor
drag_across "$(cell_x 10)" "$(cell_x 14)" "$(cell_y 15)" 16
palette $start
click "$(cell_x 10)" "$(cell_y 14)"
palette $exit
click "$(cell_x 13)" "$(cell_y 14)"
built=$(await_screen built "$test_face" "g > r + 40") || fail "the top buttons did not come back after the name"
colour_holds "$built" "$save_face" "r > b + 40" || fail "the save button does not show unsaved changes"

step "test play"
# Test play writes the pack and runs the level; walking right reaches the
# Exit, which ends the level and returns to the editor.
click $test_button
await_screen play "$top_bar" "$is_play" click $test_button > /dev/null || fail "test play did not start"
[ -s $own_file ] || fail "test play did not write the own pack file"
press Right
press Right
step "walked"
back=$(await_screen back "$top_bar" "$is_editor" press Right) || fail "test play did not reach the Exit"
colour_holds "$back" "$save_face" "b > r + 20" || fail "the save button shows unsaved changes after test play"

dump=$("$packdump" . 0) || fail "packdump could not read the own pack file"
echo "$dump" | grep -qx "0 14 $row14 unchecked" || fail "row 14 not as built: $dump"
echo "$dump" | grep -qx "0 15 $row15 unchecked" || fail "row 15 not as built: $dump"

step "wall"
# One more tile: a wall on the cursor's cell, then the save button. A press
# meant for the walk may have reached the editor and moved the cursor along
# row 12, but away from the edges the camera keeps the cursor's cell at the
# centre of the view.
# Should the game miss a click (on a busy machine one can fall between two
# frames), the wall is chosen, placed and saved again until the pack file
# holds it.
wall_row="^0 12 \.{19,26}2\.{12,19} unchecked$"
saved() { "$packdump" . 0 | grep -Eq "$wall_row"; }
place_wall() { palette $wall; click 400 300; }
wall_saved() {
    await_screen edited "$save_face" "r > b + 40" click 400 300 > /dev/null && click $save_button &&
        await "$E2E_RETRY" saved
}
place_wall
repeat_until "$E2E_DEADLINE" wall_saved place_wall || fail "the save button did not write the wall: $("$packdump" . 0)"
await_screen saved "$save_face" "b > r + 20" > /dev/null || fail "the save button still shows unsaved changes"

step "pack file"
# The pack file as the game reads it: one pack, a sound layout, level 0 as
# built and nothing else. Rows written in the editor carry the unchecked
# mark until the pack is played through.
dump=$("$packdump" . 0)
echo "$dump" | grep -qx "count 1" || fail "not one pack in the file: $dump"
echo "$dump" | grep -qx "layout ok" || fail "the pack file's layout: $dump"
echo "$dump" | grep -qx "checks 0" || fail "checks hold on a pack never played through: $dump"
[ "$(echo "$dump" | grep -c '^[0-9] ')" -eq 3 ] || fail "tiles beyond the ones placed: $dump"
echo "$dump" | grep -Eq "$wall_row" || fail "row 12 lost by the save: $dump"
echo "$dump" | grep -qx "0 14 $row14 unchecked" || fail "row 14 lost by the save: $dump"
echo "$dump" | grep -qx "0 15 $row15 unchecked" || fail "row 15 lost by the save: $dump"

step "levels 1 to 3"
# The pack can be played through only when all four levels have a Start and
# an Exit: on each of the others a Start on the cursor's cell and an Exit
# right of it, both on walls. The level button moves on to the next level.
next_level_button="750 16"
walls() { click 400 332; click 432 332; }
# The level button, clicked again while the two cells at the cursor still
# show tiles: a click the game missed leaves the level as it was.
at_cursor="392 292 48 16"
next_level() {
    click $next_level_button
    await_screen "next$1" "$at_cursor" "r < 60 && g < 60 && b < 70" click $next_level_button > /dev/null ||
        fail "the level button did not open level $1"
}
level_done() {
    await_screen "level$1" "$test_face" "g > r + 40" > /dev/null ||
        fail "the top buttons did not come back on level $1"
}
level_rows() { # level state
    local dump
    dump=$("$packdump" . 0)
    echo "$dump" | grep -Eq "^$1 12 \.{19,26}89\.{11,18} $2$" && echo "$dump" | grep -Eq "^$1 13 \.{19,26}22\.{11,18} $2$"
}
# Saves the level shown once the top buttons are back and waits for the pack
# file to hold it. Should the game have missed a click of its building, every
# object is chosen and placed again before the next save.
save_level() { # level
    local end
    end=$(deadline_in "$E2E_DEADLINE")
    level_done "$1"
    click $save_button
    until await "$E2E_RETRY" level_rows "$1" unchecked; do
        before "$end" || fail "level $1 not saved: $("$packdump" . 0)"
        palette $wall
        walls
        palette $start
        click 400 300
        palette $exit
        click 432 300
        level_done "$1"
        click $save_button
    done
}
# The palette keeps its entry from one level to the next: each level starts
# with the object chosen last.
next_level 1
walls
palette $start
click 400 300
palette $exit
click 432 300
save_level 1
next_level 2
click 432 300
palette $start
click 400 300
palette $wall
walls
save_level 2
next_level 3
walls
palette $start
click 400 300
palette $exit
click 432 300
save_level 3
level_rows 1 unchecked && level_rows 2 unchecked || fail "levels 1 and 2 not saved: $("$packdump" . 0)"
dump=$("$packdump" . 0)

step "leave"
# Leaving goes back to the grid, which now holds the pack.
click $leave_button
await_screen menu "$edit_face" "r > b + 60" > /dev/null || fail "the leave button did not return to the grid"
[ "$("$packdump" . 0)" = "$dump" ] || fail "leaving changed the own pack file"

step "play through"
# Played from the grid (a first click selects the pack, a second starts it),
# each level is walked to its Exit. Finishing the fourth stores valid row
# checks in the pack file.
pack_cell="232 300"
click $pack_cell
click $pack_cell
checked() { "$packdump" . 0 | grep -qx "checks 1"; }
repeat_until "$E2E_DEADLINE" checked press Right
dump=$("$packdump" . 0)
echo "$dump" | grep -qx "checks 1" || fail "playing the pack through wrote no valid checks: $dump"
echo "$dump" | grep -qx "rows 96 0 0" || fail "not every row check holds: $dump"
echo "$dump" | grep -qx "0 14 $row14 ok" && echo "$dump" | grep -qx "0 15 $row15 ok" ||
    fail "level 0 changed by play: $dump"
for level in 1 2 3; do level_rows $level ok || fail "level $level changed by play: $dump"; done
await_screen menu "$edit_face" "r > b + 60" > /dev/null || fail "the finished pack did not return to the grid"
press Escape
expect_exit "Escape on the pack grid"
echo "PASS: levels built with the mouse, test-played to the Exit, saved, read back and played through to valid checks"
