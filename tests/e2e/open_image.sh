#!/usr/bin/env bash
# The real program on its own display opens a picture through 開く: the menu item shows the open
# dialog, the file name is typed into it, and the picture comes back cleaned and cropped as a
# symbol window at (224, 88) of the main window's client area.
# Arguments: the notavista executable, the close-window helper.
set -u
program=$1
close_window=$2
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/open_dialog.sh"

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left

# A 40 x 20 black block with a red corner on grey-white paper; the dialog starts in the data
# folder (the program's working folder), so the name alone finds it.
convert -size 300x200 xc:'#F4F4F4' -fill black -draw 'rectangle 100,60 139,79' \
    -fill red -draw 'point 139,79' "$home/ink.png"

open_through_dialog ink.png

title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 10 >/dev/null
check "the picture became a symbol window" "$title1" "$(retry xdotool getwindowname "$window")"
retry xdotool mousemove $((X + 700)) $((Y + 500))
expect_pixel "the block's top-left at the work area's (8, 8)" $((X + 224)) $((Y + 88)) "#000000"
expect_pixel "the block's bottom-right corner keeps its red" $((X + 263)) $((Y + 107)) "#FF0000"
expect_pixel "cropped: the work area right of the block" $((X + 266)) $((Y + 98)) "#FEFDFB"
expect_pixel "cropped: the work area below the block" $((X + 230)) $((Y + 110)) "#FEFDFB"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
