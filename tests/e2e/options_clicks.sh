#!/usr/bin/env bash
# End-to-end: the options page under a real mouse. A level is paused and the
# options opened from the pause menu. One click on a row that is not
# selected only selects it: on "Online Name" it opens no name entry (Enter
# then does, on the row the click selected), on "Fullscreen [F11]" it
# switches nothing, on "Motion Reduction" it flips nothing. Back on the page,
# a click on the selected "Motion Reduction" flips it once. The settings file
# is read after each visit (leaving the page saves it).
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
key_one="172 382 36 36"            # the name entry's "1" key, white
switch_caption="372 507 56 10"     # "Switch" once the Fullscreen row has scrolled up to y 512
switch_caption_later="372 427 56 10"   # and once it has scrolled on to y 432
is_grid="r > 200 && g > 190"
is_pause="r > 180 && g > 180"
is_options="r < 150"
is_keyboard="r > 180 && g > 180 && b > 180"
# White letters over the blue Fullscreen row; the backdrop alone always keeps
# one of its colours low.
is_switch="r > 40 && g > 70 && b > 100"
# Canvas points of the rows. The page first opens scrolled to the top;
# selecting Fullscreen scrolls it 64 units up, which brings the top of Motion
# Reduction onto the screen; selecting that one scrolls it 80 more.
online_name_row="400 434"
fullscreen_row="400 576"
motion_row_first="400 592"
motion_row_selected="400 514"
options_picture="600 472"

# Setting 23 (motion reduction) as the settings file holds it.
motion_setting() { od --endian=little -An -tu4 -j92 -N4 Settings.sav | tr -d ' '; }
settings_inode() { stat -c %i Settings.sav; }
settings_rewritten() { [ "$(settings_inode)" != "$1" ]; }
# Leaves the page with Escape, which saves the settings: a new file takes the
# old one's place when the save is done. The pause menu's picture that shows
# the way back is left in pause_picture.
leave_options() {
    local inode
    inode=$(settings_inode)
    press Escape
    await "$E2E_DEADLINE" settings_rewritten "$inode" || fail "leaving the options saved no settings"
    pause_picture=$(await_screen "pause-$1" "$gear" "$is_pause") ||
        fail "leaving the options did not return to the pause menu"
}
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

step "one click on online name"
open_options 1
click $online_name_row
shown=$(snap online-name) || fail "no picture after the click on Online Name"
colour_holds "$shown" "$key_one" "$is_keyboard" && fail "one click on the unselected Online Name row opened the name entry"
# Selected by that click, the row opens the name entry on Enter. Button 4 (V)
# finishes the name; Escape would also leave the options behind it.
press Return
await_screen name "$key_one" "$is_keyboard" press Return > /dev/null || fail "the click did not select Online Name"
press v
await_screen options-back "$key_one" "!($is_keyboard)" press v > /dev/null || fail "button 4 did not finish the name entry"

step "one click on fullscreen, one on motion reduction"
# Each click, should the game miss it, is given again: once a row is
# selected the list has scrolled it away from under the pointer.
click $fullscreen_row
await_screen scrolled "$switch_caption" "$is_switch" click $fullscreen_row > /dev/null ||
    fail "the click did not select Fullscreen"
click $motion_row_first
await_screen scrolled-more "$switch_caption_later" "$is_switch" click $motion_row_first > /dev/null ||
    fail "the click did not select Motion Reduction"
leave_options 1
[ "$(motion_setting)" = 0 ] || fail "one click on the unselected Motion Reduction row flipped it"
read -r w h _ < <("$pngstat" "$pause_picture")
[ "$w $h" = "800 600" ] || fail "one click on the unselected Fullscreen row switched to full screen (${w}x$h)"

step "second click on motion reduction"
open_options 2
click $motion_row_selected
leave_options 2
[ "$(motion_setting)" = 1 ] || fail "a click on the selected Motion Reduction row did not flip it"

press F4
expect_exit "F4"
echo "PASS: one click selects an options row, the next acts on it, with a real mouse"
