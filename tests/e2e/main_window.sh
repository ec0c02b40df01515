#!/usr/bin/env bash
# The real program on its own display: title, grid, menu highlight, a symbol from the input
# box, and a clean end with exit code 0 when the main window is closed.
# Arguments: the notavista executable, the close-window helper.
set -u
program=$1
close_window=$2
. "$(dirname "$0")/xvfb_session.sh"

start_program "$program"
title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
check "title after start" "$title0" "$(retry xdotool getwindowname "$window")"

eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
expect_pixel "grid line at x 216 + 8 * 20" $((X + 216 + 160)) $((Y + 301)) "#C9C7C3"
expect_pixel "grid line at y 80 + 8 * 30" $((X + 301)) $((Y + 80 + 240)) "#C9C7C3"
expect_pixel "work area between lines" $((X + 220)) $((Y + 84)) "#FEFDFB"

# Item 2 (数学記号) spans x 114..161; its box edge at x 112 is plain bar until highlighted.
expect_pixel "menu bar before hovering" $((X + 112)) $((Y + 40)) "#00008F"
retry xdotool mousemove $((X + 130)) $((Y + 50))
expect_pixel "menu item highlighted under the pointer" $((X + 112)) $((Y + 40)) "#838383"
retry xdotool mousemove $((X + 600)) $((Y + 400))
expect_pixel "highlight gone after leaving" $((X + 112)) $((Y + 40)) "#00008F"

# Keys go to the window with the keyboard focus: the main window has it from the start.
wait_until 10 focus_is "$window"
check "keyboard focus on the main window" "$window" "$(retry xdotool getwindowfocus)"
retry xdotool mousemove $((X + 490)) $((Y + 20))
retry xdotool click 1
retry xdotool type x
retry xdotool key Return
title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 10 >/dev/null
check "x and Enter make a symbol window" "$title1" "$(retry xdotool getwindowname "$window")"
# The new symbol stands at the work area's (8, 8), that is (224, 88) in the client area.
retry xdotool mousemove $((X + 600)) $((Y + 400))
ink_and_ground() {
    ink=$(colours_in $((X + 224)) $((Y + 88)) 12 12)
    grep -qx '#000000' <<<"$ink" && grep -qx '#FFFFFF' <<<"$ink"
}
wait_until 10 ink_and_ground
check "black ink in the symbol at the work area's (8, 8)" "yes" \
    "$(grep -qx '#000000' <<<"$ink" && echo yes || echo no)"
check "white ground in the symbol at the work area's (8, 8)" "yes" \
    "$(grep -qx '#FFFFFF' <<<"$ink" && echo yes || echo no)"

# A Japanese character typed through the keyboard makes a symbol too.
retry xdotool mousemove $((X + 490)) $((Y + 20))
retry xdotool click 1
retry xdotool key ctrl+a
retry xdotool type 'あ'
retry xdotool key Return
title2='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝2'
wait_for_title "$title2" 10 >/dev/null
check "あ and Enter make a second symbol window" "$title2" \
    "$(retry xdotool getwindowname "$window")"

# Scratch files other commands leave behind go at exit.
scratch=("wkkk&oo&.bmp" "user@example.com" "work.sym")
for name in "${scratch[@]}"; do echo scratch >"$home/$name"; done
close_and_expect_exit "$close_window" "$window"
left=""
for name in "${scratch[@]}"; do [ -e "$home/$name" ] && left="$left $name"; done
check "no scratch file left" "" "$left"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
