# Helpers for the end-to-end scripts: run the real program in a temporary
# home on a virtual X server of its own, give its window the input focus,
# press keys as a person would, take screenshots. Sourced, not run.
#   TORVANE_BIN, TORVANE_BUILD: the program and the build folder.
#
# Every wait (for a window, a file, a log line, a picture) is a deadline on
# the clock, never a number of tries: a fast machine tries more often in the
# same time instead of giving up before the game had its time, and a wait
# that is met returns at once, so the margin costs nothing when all is well.

# Seconds any one wait may last: room for the slowest machine we support,
# busy with other tests.
E2E_DEADLINE=${TORVANE_E2E_DEADLINE:-60}
# Seconds a screen may take to show the effect of an input before the input
# is given again (a click or key the game missed).
E2E_RETRY=5
# Seconds after F10 before it is pressed again when no picture was written:
# a busy machine can hold one frame longer than the press lasts.
E2E_PICTURE_RETRY=2

# The clock in microseconds, and the reading a number of seconds from now.
now_us() { local t=$EPOCHREALTIME; echo "${t//[!0-9]/}"; }
deadline_in() { echo $(( $(now_us) + $1 * 1000000 )); }
# Whether a reading of deadline_in still lies ahead.
before() { [ "$(now_us)" -lt "$1" ]; }

# Runs a command every 0.1 s until it succeeds; fails once the given seconds
# have passed without success. The command runs in this shell, so what it
# sets stays set.
await() { # seconds command...
    local end
    end=$(deadline_in "$1")
    shift
    while ! "$@"; do
        before "$end" || return 1
        sleep 0.1
    done
}

# Runs an action (a key, a click) again and again until a check succeeds;
# fails once the given seconds have passed without success.
repeat_until() { # seconds check action...
    local end check=$2
    end=$(deadline_in "$1")
    shift 2
    while ! "$check"; do
        before "$end" || return 1
        "$@"
    done
}

# A virtual X server of its own: other tests on a shared display would take
# the input focus away, and without the focus the game only idles. The server
# picks a free display number itself and writes it once it takes clients, so
# servers started at the same time never race for one number.
own_display() {
    local fd_file
    fd_file=$(mktemp /tmp/torvane-display-XXXXXX)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    await "$E2E_DEADLINE" test -s "$fd_file" ||
        { echo "FAIL: no X server of its own"; kill "$xvfb_pid" 2>/dev/null; exit 1; }
    export DISPLAY=":$(head -1 "$fd_file")"
    rm -f "$fd_file"
}

# A temporary home with the program and the data folder; removed at exit.
make_home() {
    TORVANE_BIN=$(realpath "$TORVANE_BIN")
    TORVANE_BUILD=$(realpath "$TORVANE_BUILD")
    work=$(mktemp -d /tmp/torvane-e2e-XXXXXX)
    # A failed run keeps its folder, screenshots and program output.
    trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; [ -n "${keep_work:-}" ] || rm -rf "$work"' EXIT
    cp "$TORVANE_BIN" "$work/torvane"
    ln -s "$TORVANE_BUILD/Data" "$work/Data"
    pngstat=$TORVANE_BUILD/tests/pngstat
}

# The opening of every script: an X server of its own, a fresh home, the
# program started there with the input focus and its first save written.
#   begin_session <torvane binary> <build folder>
begin_session() {
    own_display
    TORVANE_BIN=$1
    TORVANE_BUILD=$2
    make_home
    start_game
}

fail() {
    echo "FAIL: $*"
    echo "--- program output ---"
    cat "$work/out.txt" 2>/dev/null
    echo "--- steps ---"
    cat "$work/steps.txt" 2>/dev/null
    keep_work=1
    echo "--- screenshots and files kept in $work ---"
    exit 1
}

# Starts the program, waits for its final window and gives it the focus;
# then waits until the save armed at launch has written both files. The save
# file is put in place by the save's last step, so from the next update on
# the menu runs and takes input.
start_game() {
    cd "$work" || exit 1
    ./torvane > out.txt 2>&1 &
    pid=$!
    # Start-up opens a small first window, then replaces it with the 800 x 600 one.
    await "$E2E_DEADLINE" second_window_opened || fail "the game window did not open"
    wid=""
    await "$E2E_DEADLINE" find_window || fail "no window appeared"
    # No window manager runs here: focus the window by hand until the server reports it.
    await "$E2E_DEADLINE" focus_window || fail "the window did not take the input focus"
    await "$E2E_DEADLINE" first_save_written || fail "the save armed at start wrote no files"
}

second_window_opened() { [ "$(grep -c "Opened Window" out.txt 2>/dev/null)" -ge 2 ]; }
find_window() {
    wid=$(xdotool search --name "^Torvane 2018$" 2>/dev/null | tail -1)
    [ -n "$wid" ]
}
focus_window() {
    xdotool windowfocus "$wid" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]
}
first_save_written() { [ -f Settings.sav ] && [ -f Save_575_Torvane_2018.sav ]; }

# Notes the step the script is at, with the seconds since it started, in
# steps.txt of the folder; a failure prints them.
step() { echo "${SECONDS}s $*" >> "$work/steps.txt"; }

# Holds a key down for about 250 ms, then gives the game time to react. The
# game reads a key's state once a frame, and a busy machine makes frames
# long: a shorter press can fall between two of them.
press() {
    hold_key "$1" 0.25
    sleep 0.4
}

# Holds a key down for the given seconds (100 ms when not given), in one call
# of xdotool. A key that quits the program leaves no window for its release.
hold_key() { # key [seconds]
    xdotool keydown --window "$wid" "$1" sleep "${2:-0.1}" keyup --window "$wid" "$1" 2>/dev/null
}

# Takes a screenshot with F10 and prints its file name once it is written
# whole: "shot-<n>.png", n the pictures the program wrote before it (often
# called in a subshell, so no counter of its own).
shot() { snap "shot-$(grep -c "Saving Image" out.txt)"; }

# Waits for the program to end; fails when it does not, or ends badly.
expect_exit() {
    if ! await "$E2E_DEADLINE" program_ended; then kill -9 "$pid"; fail "the program did not quit: $1"; fi
    wait "$pid"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    grep -q "Farewell happy gamer" out.txt || fail "no farewell line"
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Mean red, green and blue and the lit share of a part of a screenshot.
region() { "$pngstat" "$@" | cut -d' ' -f3-6; }

# Whether a comparison of numbers holds, e.g. holds "$b - $r > 30".
holds() { awk "BEGIN { exit !($*) }" < /dev/null; }

# A click of the left pointer button at (x, y) of the window: down for about
# 250 ms, then up, then time for the game to see it up before the next one.
# The game reads the button's state once a frame, and a busy machine makes
# frames long: a shorter click can fall between two of them.
click() {
    xdotool mousemove --window "$wid" "$1" "$2" sleep 0.05 \
        mousedown --window "$wid" 1 sleep 0.25 mouseup --window "$wid" 1
    sleep 0.2
}

# Drags with the left button held from (x0, y) to (x1, y) in steps of the
# given pixels, slowly enough for the game to see every step.
drag_across() { # x0 x1 y step
    xdotool mousemove --window "$wid" "$1" "$3"
    sleep 0.1
    xdotool mousedown --window "$wid" 1
    local x
    for x in $(seq "$1" "$4" "$2"); do
        xdotool mousemove --window "$wid" "$x" "$3"
        sleep 0.1
    done
    xdotool mouseup --window "$wid" 1
    sleep 0.3
}

# Takes a screenshot with F10 and renames it "<name>.png" once the program has
# written it whole; prints that name. F10 is pressed again while no picture
# is logged. Each picture is logged before it is written (a held F10 writes
# one on every frame): the last one logged is awaited until it decodes.
# Renamed, a picture never waits for a new second in the program's name for
# the next one.
snap() {
    local pictures file end
    pictures=$(grep -c "Saving Image" out.txt)
    end=$(deadline_in "$E2E_DEADLINE")
    until hold_key F10; await "$E2E_PICTURE_RETRY" pictures_logged_beyond "$pictures"; do
        before "$end" || return 1
    done
    file=$(grep "Saving Image" out.txt | tail -1 | sed 's/.* to //')
    [ -n "$file" ] && await "$E2E_DEADLINE" "$pngstat" "$file" > /dev/null 2>&1 || return 1
    step "screenshot $1"
    mv "$file" "$1.png" && echo "$1.png"
}

# Whether the program has logged more pictures than the given count.
pictures_logged_beyond() { [ "$(grep -c "Saving Image" out.txt)" -gt "$1" ]; }

# Whether a condition on the mean colour (r, g, b) of a part of a picture
# holds, e.g. colour_holds shot.png "0 0 10 10" "b > r + 40".
colour_holds() { # picture "left top width height" condition
    local r g b lit
    read -r r g b lit < <(region "$1" $2)
    awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($3) }" < /dev/null
}

# Takes screenshots "<name>-<try>.png" until the colour condition holds for a
# part of one, and prints the name of the one that shows it; fails when none
# has shown it by the deadline. The given command, if any, runs again each
# time the screen has not changed for E2E_RETRY seconds (an input the game
# missed is given again). Only the last picture of the tries is kept.
await_screen() { # name "left top width height" condition [command...]
    local name=$1 area=$2 cond=$3 i=0 s="" end retry
    shift 3
    end=$(deadline_in "$E2E_DEADLINE")
    retry=$(deadline_in "$E2E_RETRY")
    while :; do
        [ -n "$s" ] && rm -f "$s"
        i=$((i + 1))
        s=$(snap "$name-$i") && colour_holds "$s" "$area" "$cond" && { echo "$s"; return 0; }
        before "$end" || return 1
        if [ $# -gt 0 ] && ! before "$retry"; then
            "$@"
            retry=$(deadline_in "$E2E_RETRY")
        fi
        sleep 0.2
    done
}
