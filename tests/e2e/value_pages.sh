#!/usr/bin/env bash
# The position page with the real mouse and keyboard: 位置の指定 from the popup menu shows where
# the symbol stands, "100,40" and Enter put its window at work-area (100, 40), that is client
# (316, 120), showing exactly what `notavista text` makes; a place past the work area beeps and
# leaves it there.
# Arguments: the notavista executable, the close-window helper; a third, optional argument is a
# folder that receives screenshots.
set -u
program=$1
close_window=$2
shots=${3:-}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"

start_program "$program"
title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT

NOTAVISTA_HOME="$work" "$program" text x -o "$work/x.png" >/dev/null
eval "$(identify -format 'wx=%w hx=%h' "$work/x.png")"
new_symbol x 1
rest
expect_shown "x made at (224, 88)" "$work/x.png" 224 88

# 位置の指定 is the seventh item a text symbol's menu can reach while the clipboard is empty.
retry xdotool mousemove $((X + 224 + wx / 2)) $((Y + 88 + hx / 2))
sleep 0.2
retry xdotool mousedown 3
sleep 0.2
retry xdotool mouseup 3
sleep 0.5
retry xdotool key Down Down Down Down Down Down Down Return
# The page puts the value box at (72, 100) of the panel, selected and focused.
sleep 0.5
retry xdotool type "100,40"
retry xdotool key Return
rest
expect_shown "位置の指定 100,40 puts the symbol at client (316, 120)" "$work/x.png" 316 120
[ -n "$shots" ] && import -window root "$shots/position_page.png"

# The left edge past the work area: refused, the symbol stays.
retry xdotool mousemove $((X + 72 + 20)) $((Y + 100 + 8))
retry xdotool click 1
retry xdotool key ctrl+a
retry xdotool type "5000,40"
retry xdotool key Return
sleep 0.5
rest
expect_shown "a place past the work area is refused" "$work/x.png" 316 120

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
