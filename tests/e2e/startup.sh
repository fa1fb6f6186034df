#!/usr/bin/env bash
# End-to-end: the real program starts under a virtual X server, loads, shows
# the menu backdrop, writes its settings and save files, takes a screenshot on
# F10 and quits on F4 with its farewell.
#   startup.sh <torvane binary> <build folder>
set -u
bin=$1
build=$2
pngstat=$build/tests/pngstat
work=$(mktemp -d /tmp/torvane-e2e-XXXXXX)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# A virtual X server of its own: other tests on a shared display would take
# the input focus away, and without the focus the game only idles. The server
# picks a free display number itself and writes it once it takes clients, so
# servers started at the same time never race for one number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: no X server of its own"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
cp "$bin" "$work/torvane"
ln -s "$build/Data" "$work/Data"

fail() { echo "FAIL: $*"; echo "--- program output ---"; cat "$work/out.txt" 2>/dev/null; exit 1; }

# Hold a key down for about 100 ms, as a person would.
press() { xdotool keydown --window "$wid" "$1"; sleep 0.1; xdotool keyup --window "$wid" "$1"; }

run() {
    cd "$work"
    ./torvane > out.txt 2>&1 &
    pid=$!
    # Start-up opens a small first window, then replaces it with the 800 x 600
    # one: wait for the second "Opened Window" before looking for it.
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
    # No window manager runs here: give the window the input focus by hand,
    # and again until the server reports it (the window may not be mapped
    # yet). Without the focus the game only idles.
    for _ in $(seq 1 100); do
        xdotool windowfocus "$wid" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ] && break
        sleep 0.1
    done
    # 102 loading updates and 60 saving updates take under 3 s at 16 ms each;
    # allow for a machine busy with other tests.
    for _ in $(seq 1 300); do
        [ -f Settings.sav ] && [ -f Save_575_Torvane_2018.sav ] && break
        sleep 0.1
    done
    sleep 1
    press F10
    for _ in $(seq 1 50); do
        ls Screenshot_575_*.png >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    press F4
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fail "the program did not quit on F4"; fi
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    grep -q "Farewell happy gamer" out.txt || fail "no farewell line"
    grep -q "Opened Window" out.txt || fail "no window line"
    [ "$(stat -c %s Settings.sav)" -eq 4496 ] || fail "Settings.sav is not 4,496 bytes"
    [ -s Save_575_Torvane_2018.sav ] || fail "no save file"
    shot=$(ls Screenshot_575_*.png 2>/dev/null | head -1)
    [ -n "$shot" ] || fail "F10 wrote no screenshot"
    read -r w h r g b lit alpha < <("$pngstat" "$shot")
    [ "$w" -eq 800 ] && [ "$h" -eq 600 ] || fail "screenshot is ${w}x${h}"
    awk -v l="$lit" 'BEGIN { exit !(l > 5) }' || fail "screenshot is black ($lit% lit)"
    echo "PASS: screenshot ${w}x${h}, mean ($r,$g,$b), $lit% lit"
}

run
