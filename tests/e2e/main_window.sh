#!/usr/bin/env bash
# The real program on its own display: title, grid, menu highlight, a symbol from the input
# box, and a clean end with exit code 0 when the main window is closed.
# Arguments: the notavista executable, the close-window helper.
set -u
program=$1
close_window=$2
here=$(dirname "$0")
. "$here/xvfb_session.sh"

failures=0
check() {  # check <what> <expected> <actual>
    if [ "$2" = "$3" ]; then
        echo "ok   - $1"
    else
        echo "FAIL - $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

home=$(mktemp -d)
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    stop_display
    rm -rf "$home"
}
trap cleanup EXIT

start_display
NOTAVISTA_HOME="$home" "$program" >"$home/.output" 2>&1 &
app_pid=$!

title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
check "title after start" "$title0" "$(xdotool getwindowname "$window")"

eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
sleep 0.5
check "grid line at x 216 + 8 * 20" "#C9C7C3" "$(pixel_at $((X + 216 + 160)) $((Y + 301)))"
check "grid line at y 80 + 8 * 30" "#C9C7C3" "$(pixel_at $((X + 301)) $((Y + 80 + 240)))"
check "work area between lines" "#FEFDFB" "$(pixel_at $((X + 220)) $((Y + 84)))"

# Item 2 (数学記号) spans x 114..161; its box edge at x 112 is plain bar until highlighted.
check "menu bar before hovering" "#00008F" "$(pixel_at $((X + 112)) $((Y + 40)))"
xdotool mousemove $((X + 130)) $((Y + 50)); sleep 0.2
xdotool mousemove $((X + 131)) $((Y + 51)); sleep 0.5
check "menu item highlighted under the pointer" "#838383" "$(pixel_at $((X + 112)) $((Y + 40)))"
xdotool mousemove $((X + 600)) $((Y + 400)); sleep 0.5
check "highlight gone after leaving" "#00008F" "$(pixel_at $((X + 112)) $((Y + 40)))"

xdotool mousemove $((X + 490)) $((Y + 20)); sleep 0.3
xdotool click 1; sleep 0.2
xdotool type x
xdotool key Return
title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 5 >/dev/null
check "x and Enter make a symbol window" "$title1" "$(xdotool getwindowname "$window")"

# Scratch files other commands leave behind go at exit.
scratch=("wkkk&oo&.bmp" "user@example.com" "work.sym")
for name in "${scratch[@]}"; do echo scratch >"$home/$name"; done

"$close_window" "$window"
for step in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    check "program ends when its window closes" "ended" "still running"
else
    wait "$app_pid"
    check "exit code after closing the main window" "0" "$?"
    app_pid=
fi
left=""
for name in "${scratch[@]}"; do [ -e "$home/$name" ] && left="$left $name"; done
check "no scratch file left" "" "$left"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
