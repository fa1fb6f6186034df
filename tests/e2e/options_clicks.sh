#!/usr/bin/env bash
# End-to-end: the options page under a real mouse. A level is paused and the
# options opened from the pause menu; one click on an on/off row that is not
# selected selects it and changes nothing, a second click flips it once; one
# click on an action row that is not selected only selects it. The settings
# file is read after each visit to the page (leaving the page saves it).
#   options_clicks.sh <torvane binary> <build folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.bash
source "$here/lib/session.bash"
begin_session "$@"
step "started"

# Parts of the 800 x 600 picture and what they show.
banner="150 500 150 70"            # the pack grid's preview banner, cream
gear="585 457 30 30"               # the pause menu's options picture, light
motion_caption="372 416 56 10"     # "Normal" on the Motion Reduction row, scrolled into view
key_one="172 382 36 36"            # the name entry's "1" key, white
is_grid="r > 200 && g > 190"
is_pause="r > 180 && g > 180"
is_options="r < 150"
is_caption="r > 90 && g > 50 && b > 90"
is_keyboard="r > 180 && g > 180 && b > 180"
# Canvas points: the options picture, and the two rows once the list has
# scrolled the Overscan row into view.
options_picture="600 472"
motion_row="400 420"
online_name_row="400 194"

# Setting 23 (motion reduction) as the settings file holds it.
motion_setting() { od --endian=little -An -tu4 -j92 -N4 Settings.sav | tr -d ' '; }
settings_inode() { stat -c %i Settings.sav; }
# Leaves the page with Escape, which saves the settings: a new file takes
# the old one's place when the save is done.
leave_options() {
    local inode
    inode=$(settings_inode)
    press Escape
    await "$E2E_DEADLINE" settings_rewritten "$inode" || fail "leaving the options saved no settings"
    await_screen "pause-$1" "$gear" "$is_pause" > /dev/null || fail "leaving the options did not return to the pause menu"
}
settings_rewritten() { [ "$(settings_inode)" != "$1" ]; }
open_options() {
    click $options_picture
    await_screen "options-$1" "$gear" "$is_options" click $options_picture > /dev/null ||
        fail "the options picture did not open the options"
}

step "play"
press Return
await_screen grid "$banner" "$is_grid" > /dev/null || fail "Enter did not open the grid of built-in packs"
press Return
await_screen play "$banner" "!($is_grid)" press Return > /dev/null || fail "Enter did not start the first pack"
press Escape
await_screen pause "$gear" "$is_pause" press Escape > /dev/null || fail "Escape did not pause the level"
[ "$(motion_setting)" = 0 ] || fail "motion reduction is on before the test"

step "first click on motion reduction"
# Down six times selects Overscan; the list scrolls it into view, which
# brings Motion Reduction and Online Name on screen, neither selected.
open_options 1
for _ in 1 2 3 4 5 6; do press Down; done
await_screen scrolled "$motion_caption" "$is_caption" > /dev/null || fail "the list did not scroll to Overscan"
click $motion_row
leave_options 1
[ "$(motion_setting)" = 0 ] || fail "one click on the unselected Motion Reduction row flipped it"

step "second click on motion reduction"
open_options 2
click $motion_row
leave_options 2
[ "$(motion_setting)" = 1 ] || fail "a click on the selected Motion Reduction row did not flip it"

step "one click on online name"
open_options 3
click $online_name_row
shown=$(snap online-name) || fail "no picture after the click on Online Name"
colour_holds "$shown" "$key_one" "$is_keyboard" && fail "one click on the unselected Online Name row opened the name entry"
# Selected by that click, the row opens the name entry on Enter.
press Return
await_screen name "$key_one" "$is_keyboard" > /dev/null || fail "the click did not select Online Name"
# Button 4 (V) finishes the name; Escape would also leave the options page
# behind it while still held.
press v
await_screen options-4 "$key_one" "!($is_keyboard)" > /dev/null || fail "button 4 did not finish the name entry"
leave_options 3
[ "$(motion_setting)" = 1 ] || fail "motion reduction changed while the name entry was opened"

press F4
expect_exit "F4"
echo "PASS: one click selects an options row, the next acts on it, with a real mouse"
