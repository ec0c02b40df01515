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

# A screenshot of the w x h rectangle at client (x, y) of the main window into file $5.
client_crop() {
    local shot
    shot=$(mktemp --suffix=.png)
    retry import -window root "$shot"
    convert "$shot" -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage "$5"
    rm -f "$shot"
}
# How many pixels two pictures of the same size differ in.
differing() { compare -metric AE "$1" "$2" null: 2>&1; echo; }
# The pointer to client (x, y), then n steps of (dx, dy) with button $1 held.
drag() {
    local button=$1 x=$2 y=$3 dx=$4 dy=$5 n=$6 i
    retry xdotool mousemove $((X + x)) $((Y + y)); sleep 0.2
    retry xdotool mousedown "$button"; sleep 0.2
    for i in $(seq 1 "$n"); do retry xdotool mousemove_relative -- "$dx" "$dy"; sleep 0.03; done
    sleep 0.2
}
release() { retry xdotool mouseup "$1"; sleep 0.3; }
new_symbol() {
    retry xdotool mousemove $((X + 490)) $((Y + 20)); sleep 0.3
    retry xdotool click 1; sleep 0.2
    retry xdotool key ctrl+a
    retry xdotool type "$1"
    retry xdotool key Return
    wait_for_title "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝$2" 5 >/dev/null
}
title() { retry xdotool getwindowname "$window"; }

start_program "$program"
title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
sleep 0.5
work=$(mktemp -d)
trap 'stop_program; rm -rf "$work"' EXIT

# A band of 700 x 550 over the empty work area: drawn while the button is held, gone after.
retry xdotool mousemove $((X + 230)) $((Y + 90)); sleep 0.3
client_crop 216 80 808 610 "$work/before.png"
drag 3 230 90 35 25 20
check "band's top-left corner while dragging" "#000000" "$(pixel_at $((X + 230)) $((Y + 90)))"
check "band's far corner while dragging" "#000000" "$(pixel_at $((X + 930)) $((Y + 590)))"
[ -n "$shots" ] && import -window root "$shots/band.png"
release 3
retry xdotool mousemove $((X + 230)) $((Y + 90)); sleep 0.3
client_crop 216 80 808 610 "$work/after.png"
check "the screen after the band is as before" "0" "$(differing "$work/before.png" "$work/after.png")"
check "a band over nothing makes nothing" "$title0" "$(title)"

# "x" stretched by its right edge by 22 pixels is "x" at size 44.
new_symbol x 1
NOTAVISTA_HOME="$work" "$program" text x --size 44 -o "$work/x44.png" >/dev/null
NOTAVISTA_HOME="$work" "$program" text x -o "$work/x22.png" >/dev/null
eval "$(identify -format 'w22=%w h22=%h' "$work/x22.png")"
eval "$(identify -format 'w44=%w h44=%h' "$work/x44.png")"
drag 1 $((224 + w22 - 1)) $((88 + h22 / 2)) 2 0 11
release 1
retry xdotool mousemove $((X + 900)) $((Y + 600)); sleep 0.3
client_crop 224 88 "$w44" "$h44" "$work/x44shot.png"
check "right-edge drag of 22 pixels draws x at size 44" "0" \
    "$(differing "$work/x44.png" "$work/x44shot.png")"

# "y" moved away from x, both enclosed, the composite moved: it shows both as they were.
new_symbol y 2
NOTAVISTA_HOME="$work" "$program" text y -o "$work/y.png" >/dev/null
eval "$(identify -format 'wy=%w hy=%h' "$work/y.png")"
drag 1 $((224 + wy / 2)) $((88 + hy / 2)) 5 4 20
release 1
retry xdotool mousemove $((X + 900)) $((Y + 600)); sleep 0.3
client_crop 324 168 "$wy" "$hy" "$work/ymoved.png"
check "y moved by (100, 80)" "0" "$(differing "$work/y.png" "$work/ymoved.png")"
drag 3 220 84 12 10 12
release 3
wait_for_title 'Sigilcraft  メインウィンドウ  記号ウィンドウ数＝3' 5 >/dev/null
check "enclosing x and y makes a composite" 'Sigilcraft  メインウィンドウ  記号ウィンドウ数＝3' "$(title)"
# The composite stands at (224, 88) over x; moved by (200, 240) it shows x and y at their
# distances.
drag 1 $((224 + 50)) $((88 + 40)) 10 12 20
release 1
retry xdotool mousemove $((X + 900)) $((Y + 650)); sleep 0.3
client_crop 424 328 "$w44" "$h44" "$work/cx.png"
client_crop 524 408 "$wy" "$hy" "$work/cy.png"
check "the moved composite shows x as it was" "0" "$(differing "$work/x44.png" "$work/cx.png")"
check "the moved composite shows y as it was" "0" "$(differing "$work/y.png" "$work/cy.png")"
# Its ground covers the grid between them; the element windows stay where they were.
check "composite ground between its elements" "#FFFFFF" "$(pixel_at $((X + 474)) $((Y + 378)))"
client_crop 224 88 "$w44" "$h44" "$work/xstays.png"
check "x stays where it was" "0" "$(differing "$work/x44.png" "$work/xstays.png")"
[ -n "$shots" ] && import -window root "$shots/composed.png"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
