#!/usr/bin/env bash
# Moving, stretching and composing symbol windows with the real mouse: a band over an empty
# work area leaves the screen as it was, a right-edge drag on "x" gives the same picture as
# `notavista text x --size 44`, and two symbols moved apart and enclosed make a composite that
# shows both exactly, also after it is moved.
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
expect_pixel "work area drawn" $((X + 220)) $((Y + 84)) "#FEFDFB"

# A band of 700 x 500 over the empty work area: drawn while the button is held, gone after.
retry xdotool mousemove $((X + 230)) $((Y + 90))
client_crop 216 80 808 610 "$work/before.png"
drag 3 230 90 35 25 20
expect_pixel "band's top-left corner while dragging" $((X + 230)) $((Y + 90)) "#000000"
expect_pixel "band's far corner while dragging" $((X + 930)) $((Y + 590)) "#000000"
[ -n "$shots" ] && import -window root "$shots/band.png"
retry xdotool mouseup 3
retry xdotool mousemove $((X + 230)) $((Y + 90))
expect_shown "the screen after the band is as before" "$work/before.png" 216 80
check "a band over nothing makes nothing" "$title0" "$(title)"

# "x" stretched by its right edge by 22 pixels is "x" at size 44.
new_symbol x 1
NOTAVISTA_HOME="$work" "$program" text x --size 44 -o "$work/x44.png" >/dev/null
NOTAVISTA_HOME="$work" "$program" text x -o "$work/x22.png" >/dev/null
NOTAVISTA_HOME="$work" "$program" text y -o "$work/y.png" >/dev/null
eval "$(identify -format 'w22=%w h22=%h' "$work/x22.png")"
eval "$(identify -format 'wy=%w hy=%h' "$work/y.png")"
rest
expect_shown "x made at (224, 88)" "$work/x22.png" 224 88
drag 1 $((224 + w22 - 1)) $((88 + h22 / 2)) 2 0 11
retry xdotool mouseup 1
rest
expect_shown "right-edge drag of 22 pixels draws x at size 44" "$work/x44.png" 224 88

# "y" moved away from x, both enclosed, the composite moved: it shows both as they were.
new_symbol y 2
rest
expect_shown "y made at (224, 88)" "$work/y.png" 224 88
drag 1 $((224 + wy / 2)) $((88 + hy / 2)) 5 4 20
retry xdotool mouseup 1
rest
expect_shown "y moved by (100, 80)" "$work/y.png" 324 168
drag 3 220 84 12 10 12
retry xdotool mouseup 3
title3='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝3'
wait_for_title "$title3" 10 >/dev/null
check "enclosing x and y makes a composite" "$title3" "$(title)"
# The composite stands at (224, 88) over x; moved by (200, 240) it shows x and y at their
# distances, on its own ground; the element windows stay where they were.
drag 1 $((224 + 50)) $((88 + 40)) 10 12 20
retry xdotool mouseup 1
rest
expect_shown "the moved composite shows x as it was" "$work/x44.png" 424 328
expect_shown "the moved composite shows y as it was" "$work/y.png" 524 408
expect_pixel "composite ground between its elements" $((X + 474)) $((Y + 378)) "#FFFFFF"
expect_shown "x stays where it was" "$work/x44.png" 224 88
[ -n "$shots" ] && import -window root "$shots/composed.png"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
