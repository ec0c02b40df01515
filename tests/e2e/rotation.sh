#!/usr/bin/env bash
# 回転 with the real mouse and keyboard: the popup's 回転 opens the rotation page, 90 and Enter
# show exactly what `notavista text F --rotate 90` makes, 270 more bring back the very pixels the
# screen showed before, and 30 shows what `--rotate 30` makes.
# Arguments: the notavista executable, the close-window helper; a third, optional argument is a
# folder that receives screenshots.
set -u
program=$1
close_window=$2
shots=${3:-}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT

for angle in 0 90 30; do
    NOTAVISTA_HOME="$work" "$program" text F --rotate "$angle" -o "$work/f$angle.png" >/dev/null
done
eval "$(identify -format 'wf=%w hf=%h' "$work/f0.png")"
new_symbol F 1
rest
expect_shown "F made at (224, 88)" "$work/f0.png" 224 88
client_crop 216 80 80 80 "$work/before.png"

# Opens the popup over the symbol's window ($1 x $2 at client (224, 88)) and picks 回転, the tenth
# item a text symbol's menu can reach while the clipboard is empty; types $3 and Enter.
turn() {
    retry xdotool mousemove $((X + 224 + $1 / 2)) $((Y + 88 + $2 / 2))
    sleep 0.2
    retry xdotool mousedown 3
    sleep 0.2
    retry xdotool mouseup 3
    sleep 0.5
    retry xdotool key Down Down Down Down Down Down Down Down Down Down Return
    # The page selects and focuses its value box: what is typed replaces what was there.
    sleep 0.5
    retry xdotool type "$3"
    retry xdotool key Return
    rest
}

turn "$wf" "$hf" 90
expect_shown "90 shows what --rotate 90 makes" "$work/f90.png" 224 88
[ -n "$shots" ] && client_crop 0 0 400 300 "$shots/rotation_90.png"
eval "$(identify -format 'w90=%w h90=%h' "$work/f90.png")"

turn "$w90" "$h90" 270
wait_until 10 shows "$work/before.png" 216 80
check "90 then 270 gives back the pixels shown before" "0" "$differing"

turn "$wf" "$hf" 30
expect_shown "30 shows what --rotate 30 makes" "$work/f30.png" 224 88
[ -n "$shots" ] && client_crop 0 0 400 300 "$shots/rotation_30.png"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
