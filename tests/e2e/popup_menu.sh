#!/usr/bin/env bash
# The symbol window's popup menu with the real mouse and keyboard: enclosing one element of a
# composite gives a window showing exactly what `notavista text` makes of that element; Esc on
# the menu writes nothing; Down three times and Return copies the symbol's text to the X
# clipboard; text another program put on the clipboard is pasted; an owner that never answers
# does not hold the menu up and leaves 貼り付け disabled.
# Arguments: the notavista executable, the close-window helper, the popup watch, the silent
# clipboard owner.
set -u
program=$1
close_window=$2
popup_watch=$3
silent_owner=$4
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"
. "$(dirname "$0")/popup_menus.sh"
command -v xclip >/dev/null || { echo "SKIP: xclip is not installed"; exit 77; }

start_program "$program"
title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
window=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
helpers=()
end_helpers() {
    local pid
    for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null; done
}
trap 'end_helpers; stop_program; rm -rf "$work"' EXIT
titled() { echo "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝$1"; }
work_bitmap="$home/wkkk&oo&.bmp"

start_popup_watch "$popup_watch"
helpers+=("$popup_watch_pid")
clipboard_offers() { retry xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx "$1"; }

# "x" moved down, "y" moved down and right, both enclosed: the composite stands at (224, 88)
# with x at its top-left corner.
NOTAVISTA_HOME="$work" "$program" text x -o "$work/x.png" >/dev/null
eval "$(identify -format 'wx=%w hx=%h' "$work/x.png")"
new_symbol x 1
rest
drag 1 $((224 + wx / 2)) $((88 + hx / 2)) 0 10 20
retry xdotool mouseup 1
new_symbol y 2
rest
drag 1 $((224 + 4)) $((88 + 4)) 5 14 20
retry xdotool mouseup 1
rest
expect_shown "x moved to (224, 288)" "$work/x.png" 224 288
drag 3 220 284 6 5 20
retry xdotool mouseup 3
wait_for_title "$(titled 3)" 10 >/dev/null
check "x and y enclosed make a composite" "$(titled 3)" "$(title)"
# A small band on the composite's x copies x out; moved away, it shows x as the command draws it.
drag 3 $((224 + 1)) $((88 + 1)) 1 1 4
retry xdotool mouseup 3
wait_for_title "$(titled 4)" 10 >/dev/null
check "enclosing one element of the composite makes a symbol" "$(titled 4)" "$(title)"
drag 1 $((224 + wx / 2)) $((88 + hx / 2)) 20 20 20
retry xdotool mouseup 1
rest
expect_shown "the element copied out is pixel for pixel notavista text x" "$work/x.png" 624 488

# Esc on the open menu: nothing happens, not even the work bitmap.
open_menu 626 490 || check "menu shown on a right click" "shown" "none"
retry xdotool key Escape
if wait_until 1 test -e "$work_bitmap"; then seen=written; else seen=absent; fi
check "Esc writes no work bitmap" "absent" "$seen"

# A quick tap, down and up between two polls of the program, still opens the menu.
before=$(popups_shown)
retry xdotool mousemove $((X + 626)) $((Y + 490))
sleep 0.2
retry xdotool click 3
if wait_until 5 more_popups_than "$before"; then seen=shown; else seen=none; fi
check "a quick right tap opens the menu" "shown" "$seen"
retry xdotool key Escape

# The third item copies: the text goes to the X clipboard, with the picture after it.
open_menu 626 490 || check "menu shown on a right click" "shown" "none"
retry xdotool key Down Down Down Return
wait_until 5 clipboard_is x
check "クリップボードにコピー puts the symbol's text on the clipboard" "x" \
    "$(retry xclip -selection clipboard -o 2>/dev/null)"
for type in image/png image/bmp; do
    if clipboard_offers "$type"; then seen=offered; else seen=missing; fi
    check "the copy offers the picture as $type too" "offered" "$seen"
done
expect_shown "the work bitmap holds the window's picture" "$work_bitmap" 624 488
# The picture is encoded only when asked for; asked for, it is the window's.
retry xclip -selection clipboard -o -t image/png >"$work/copied.png" 2>/dev/null
expect_shown "the PNG on the clipboard is the window's picture" "$work/copied.png" 624 488

# Text from another program: 貼り付け is enabled and makes a symbol of it.
printf 'abc' | xclip -selection clipboard -quiet >/dev/null 2>&1 &
helpers+=($!)
wait_until 5 clipboard_is abc
open_menu 626 490 || check "menu shown on a right click" "shown" "none"
retry xdotool key Down Down Down Down Return
wait_for_title "$(titled 5)" 10 >/dev/null
check "貼り付け makes a symbol of another program's text" "$(titled 5)" "$(title)"

# An owner that never answers: the menu still comes at once, 貼り付け disabled, so the fourth
# item is ウィンドウを削除.
"$silent_owner" >"$work/silent" 2>&1 &
helpers+=($!)
wait_until 5 grep -q owner "$work/silent" || check "the silent owner holds the clipboard" "owner" "$(cat "$work/silent")"
started=$(now_ms)
open_menu 626 490 || check "menu shown despite a silent clipboard owner" "shown" "none"
echo "note - right click to menu with a silent clipboard owner: $(($(now_ms) - started)) ms (0.4 s of it pacing)"
retry xdotool key Down Down Down Down Return
wait_for_title "$(titled 4)" 10 >/dev/null
check "a silent clipboard owner leaves 貼り付け disabled" "$(titled 4)" "$(title)"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
