#!/usr/bin/env bash
# The user's library window with the real mouse and keyboard, on a library of three entries made
# by the batch commands: the pointer resting on cell 1 lights its ink red and shows its picture
# at the cell's corner; a click recalls it as a symbol window equal pixel for pixel to the saved
# symbol; a right click on cell 0 answered with the key y deletes it (an index of 36 bytes) and
# the later cells move up on the screen.
# Arguments: the notavista executable, the close-window helper.
set -u
program=$1
close_window=$2
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"

work=$(mktemp -d)
lib="$work/lib"
i=0
for text in x 'A+B' 'あ'; do
    i=$((i + 1))
    NOTAVISTA_HOME="$lib" "$program" text "$text" --size 40 --color 800000 -o "$work/s$i.png" \
        >/dev/null || { echo "FAIL - text symbol $text"; exit 1; }
    NOTAVISTA_HOME="$lib" "$program" library add "$work/s$i.sym" >/dev/null ||
        { echo "FAIL - registering $text"; exit 1; }
done

start_program "$program"
trap 'stop_program; rm -rf "$work"' EXIT
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
cp "$lib"/ユーザーズ記号* "$home"/

# Menu item ユーザー記号 (x 424..478 on the bar).
retry xdotool mousemove $((X + 450)) $((Y + 55))
sleep 0.2
retry xdotool click 1
library=$(wait_for_title "ユーザーズ記号" 10) || { echo "FAIL - no library window"; exit 1; }
main_x=$X main_y=$Y
eval "$(retry xdotool getwindowgeometry --shell "$library")"
lib_x=$X lib_y=$Y
X=$main_x Y=$main_y

# Cell n's top-left on the screen (the sheet not scrolled).
cell_x() { echo $((lib_x + 36 + 74 * $1)); }
cell_y() { echo $((lib_y + 84)); }
away() { retry xdotool mousemove $((lib_x + 300)) $((lib_y + 250)); }

away
sleep 0.3
retry import -window root -crop "58x58+$(cell_x 1)+$(cell_y 1)" +repage "$work/cell1.png"
retry import -window root -crop "58x58+$(cell_x 2)+$(cell_y 2)" +repage "$work/cell2.png"

# Resting on cell 1 (its lower half, clear of the preview's corner).
retry xdotool mousemove $(($(cell_x 1) + 40)) $(($(cell_y 1) + 50))
red_in_cell() { colours_in $(($(cell_x 1) + 2)) $(($(cell_y 1) + 2)) 54 54 | grep -qi '^#FF0000$'; }
if wait_until 5 red_in_cell; then seen=red; else seen=none; fi
check "the ink of the cell under the pointer lights up red" "red" "$seen"
# The cell's own top rows are white; the preview's ink starts two pixels in from its corner.
preview_at_corner() { colours_in "$(cell_x 1)" "$(cell_y 1)" 58 6 | grep -qvi '^#FFFFFF$'; }
if wait_until 5 preview_at_corner; then seen=shown; else seen=none; fi
check "the preview lies at the cell's top-left corner" "shown" "$seen"

# A click recalls the entry at (224, 88) of the work area.
retry xdotool click 1
wait_for_title "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1" 10 >/dev/null
check "a click makes one symbol window" "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1" "$(title)"
away
expect_shown "the recalled symbol equals the registered one" "$work/s2.png" 224 88

# A right click on cell 0 and the key y delete it.
retry xdotool mousemove $(($(cell_x 0) + 29)) $(($(cell_y 0) + 29))
sleep 0.3
retry xdotool click 3
sleep 0.5
retry xdotool key y
index="$home/ユーザーズ記号インデックス"
index_is_36() { [ "$(stat -c %s "$index" 2>/dev/null)" = 36 ]; }
wait_until 10 index_is_36
check "the index holds two entries" "36" "$(stat -c %s "$index" 2>/dev/null)"
away
cell_shows() {
    retry import -window root -crop "58x58+$(cell_x "$2")+$(cell_y "$2")" +repage "$work/now.png"
    [ "$(compare -metric AE "$1" "$work/now.png" null: 2>&1)" = 0 ]
}
if wait_until 5 cell_shows "$work/cell1.png" 0; then seen=moved; else seen=stayed; fi
check "the former cell 1 shows in place 0" "moved" "$seen"
if wait_until 5 cell_shows "$work/cell2.png" 1; then seen=moved; else seen=stayed; fi
check "the former cell 2 shows in place 1" "moved" "$seen"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
