#!/usr/bin/env bash
# F8 capture with real keys: an ImageMagick `display` window, partly under the main window and
# holding the keyboard focus, shows a black 80 x 60 block half hidden by the main window. F8
# held 20 ms just past the block's bottom-right corner, 催促 answered, F8 again at its top-left
# (under the main window, which is out of the way by then): the new symbol shows the whole
# block, black 80 x 60 at client (224, 88), and the main window is back.
# Arguments: the notavista executable, the close-window helper; a third, optional argument is a
# folder that receives screenshots.
set -u
program=$1
close_window=$2
shots=${3:-}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"
command -v display >/dev/null || { echo "SKIP: display is not installed"; exit 77; }

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH: the client
work=$(mktemp -d)
viewer_pid=
trap '[ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null; stop_program; rm -rf "$work"' EXIT

convert -size 300x250 xc:white -fill black -draw "rectangle 60,100 139,159" "$work/picture.png"
convert -size 80x60 xc:black "$work/block.png"
# The viewer's left 100 pixels lie under the main window's right edge.
vx=$((X + WIDTH - 100))
vy=$((Y + 200))
display -title capture-target -geometry "+$vx+$vy" "$work/picture.png" &
viewer_pid=$!
viewer=$(wait_for_title capture-target 15) || { echo "FAIL - no viewer window"; exit 1; }
# Where the block is on the screen (the viewer draws its picture a little inside its window),
# looked for while the viewer is on top.
block_found() {
    local found
    found=$(retry import -window root -crop "300x250+$vx+$vy" +repage txt:- | grep '#000000' |
        awk -F'[,:]' 'NR == 1 || $1 < x { x = $1 } NR == 1 || $2 < y { y = $2 } END { if (NR) print x, y }')
    [ -n "$found" ] && read -r bx by <<<"$found"
}
wait_until 10 block_found || { echo "FAIL - the viewer shows no block"; exit 1; }
bx=$((vx + bx))
by=$((vy + by))
check "the block's right half is beside the main window" "yes" \
    "$([ $((bx + 40)) -ge $((X + WIDTH)) ] && [ "$bx" -lt $((X + WIDTH)) ] && echo yes || echo no)"

retry xdotool windowraise "$window"
retry xdotool windowfocus "$viewer"
wait_until 5 focus_is "$viewer" || echo "note - the viewer did not take the focus"

# F8 held for 20 ms at the pointer's place.
hold_f8() {
    retry xdotool mousemove "$1" "$2"
    sleep 0.2
    retry xdotool keydown F8
    sleep 0.02
    retry xdotool keyup F8
}

hold_f8 $((bx + 80)) $((by + 60))
wait_for_title 催促 10 >/dev/null || { echo "FAIL - no 催促"; cat "$home/.output"; exit 1; }
[ -n "$shots" ] && import -window root "$shots/capture_prompt.png"
retry xdotool key Return
main_window_hidden() { ! main_window_shown; }
wait_until 10 main_window_hidden
check "the main window is out of the way" "hidden" "$(main_window_shown && echo shown || echo hidden)"
hold_f8 $((bx - 1)) $((by - 1))
wait_for_title "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1" 15 >/dev/null
check "one symbol was made" "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1" "$(title)"
check "the main window is back" "shown" "$(main_window_shown && echo shown || echo hidden)"
rest
expect_shown "the captured block: black 80 x 60 at client (224, 88)" "$work/block.png" 224 88
[ -n "$shots" ] && import -window root "$shots/capture_done.png"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
