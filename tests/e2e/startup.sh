#!/usr/bin/env bash
# End-to-end: the real program starts under a virtual X server, loads, shows
# the menu backdrop, writes its settings and save files, takes a screenshot on
# F10 and quits on F4 with its farewell.
#   startup.sh <torvane binary> <build folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/session.bash
source "$here/lib/session.bash"
# 102 loading updates and 60 saving updates take under 3 s at 16 ms each;
# the opening allows for a machine busy with other tests.
begin_session "$@"

run() {
    shot=$(shot)
    press F4
    expect_exit "F4"
    grep -q "Opened Window" out.txt || fail "no window line"
    [ "$(stat -c %s Settings.sav)" -eq 4496 ] || fail "Settings.sav is not 4,496 bytes"
    [ -s Save_575_Torvane_2018.sav ] || fail "no save file"
    [ -n "$shot" ] || fail "F10 wrote no screenshot"
    read -r w h r g b lit alpha < <("$pngstat" "$shot")
    [ "$w" -eq 800 ] && [ "$h" -eq 600 ] || fail "screenshot is ${w}x${h}"
    awk -v l="$lit" 'BEGIN { exit !(l > 5) }' || fail "screenshot is black ($lit% lit)"
    echo "PASS: screenshot ${w}x${h}, mean ($r,$g,$b), $lit% lit"
}

run
