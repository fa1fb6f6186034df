# Helpers for the end-to-end scripts: run the real program in a temporary
# home on a virtual X server of its own, give its window the input focus,
# press keys as a person would, take screenshots. Sourced, not run.
#   TORVANE_BIN, TORVANE_BUILD: the program and the build folder.

# A virtual X server of its own: other tests on a shared display would take
# the input focus away, and without the focus the game only idles. The server
# picks a free display number itself and writes it once it takes clients, so
# servers started at the same time never race for one number.
own_display() {
    local fd_file
    fd_file=$(mktemp /tmp/torvane-display-XXXXXX)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 200); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    [ -s "$fd_file" ] || { echo "FAIL: no X server of its own"; kill "$xvfb_pid" 2>/dev/null; exit 1; }
    export DISPLAY=":$(head -1 "$fd_file")"
    rm -f "$fd_file"
}

# A temporary home with the program and the data folder; removed at exit.
make_home() {
    TORVANE_BIN=$(realpath "$TORVANE_BIN")
    TORVANE_BUILD=$(realpath "$TORVANE_BUILD")
    work=$(mktemp -d /tmp/torvane-e2e-XXXXXX)
    trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
    cp "$TORVANE_BIN" "$work/torvane"
    ln -s "$TORVANE_BUILD/Data" "$work/Data"
    pngstat=$TORVANE_BUILD/tests/pngstat
}

fail() { echo "FAIL: $*"; echo "--- program output ---"; cat "$work/out.txt" 2>/dev/null; exit 1; }

# Starts the program, waits for its final window and gives it the focus;
# then waits until the save armed at launch has written both files.
start_game() {
    cd "$work" || exit 1
    ./torvane > out.txt 2>&1 &
    pid=$!
    # Start-up opens a small first window, then replaces it with the 800 x 600 one.
    for _ in $(seq 1 100); do
        [ "$(grep -c "Opened Window" out.txt 2>/dev/null)" -ge 2 ] && break
        sleep 0.1
    done
    wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --name "^Torvane 2018$" 2>/dev/null | tail -1)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || fail "no window appeared"
    # No window manager runs here: focus the window by hand until the server reports it.
    for _ in $(seq 1 100); do
        xdotool windowfocus "$wid" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ] && break
        sleep 0.1
    done
    for _ in $(seq 1 300); do
        [ -f Settings.sav ] && [ -f Save_575_Torvane_2018.sav ] && break
        sleep 0.1
    done
    sleep 1
}

# Holds a key down for about 100 ms, then gives the game time to react.
press() {
    xdotool keydown --window "$wid" "$1"
    sleep 0.1
    xdotool keyup --window "$wid" "$1"
    sleep 0.4
}

# Takes a screenshot with F10 and prints its file name once it is written.
shot() {
    local before after
    before=$(ls Screenshot_575_*.png 2>/dev/null | wc -l)
    press F10 > /dev/null
    for _ in $(seq 1 50); do
        after=$(ls Screenshot_575_*.png 2>/dev/null | wc -l)
        [ "$after" -gt "$before" ] && break
        sleep 0.1
    done
    # Screenshot names carry the second: the next one must fall in a new one.
    sleep 1.1
    ls -t Screenshot_575_*.png 2>/dev/null | head -1
}

# Waits up to 10 s for the program to end; fails when it does not, or ends badly.
expect_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fail "the program did not quit: $1"; fi
    wait "$pid"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    grep -q "Farewell happy gamer" out.txt || fail "no farewell line"
}

# Mean red, green and blue and the lit share of a part of a screenshot.
region() { "$pngstat" "$@" | cut -d' ' -f3-6; }

# Whether a comparison of numbers holds, e.g. holds "$b - $r > 30".
holds() { awk "BEGIN { exit !($*) }" < /dev/null; }
