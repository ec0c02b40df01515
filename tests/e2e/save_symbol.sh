#!/usr/bin/env bash
# Saving a symbol with the real menu and the real save dialog: "x" saved as Picture.PNG through
# ファイル > 名前を付けて保存, the name typed into the dialog's name box; both files written, the
# picture exactly what the window shows, the side file the 336 bytes of one text symbol, and the
# full path on the X clipboard. Then ファイル名だけをコピー checked and 上書き保存: the file name
# alone on the clipboard.
# Arguments: the notavista executable, the close-window helper, the popup watch.
set -u
program=$1
close_window=$2
popup_watch=$3
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"
. "$(dirname "$0")/popup_menus.sh"
command -v xclip >/dev/null || { echo "SKIP: xclip is not installed"; exit 77; }

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
out="$work/saved"
mkdir "$out"
popup_watch_pid=
trap '[ -n "$popup_watch_pid" ] && kill "$popup_watch_pid" 2>/dev/null; stop_program; rm -rf "$work"' EXIT
start_popup_watch "$popup_watch"
# The new symbol stands at (224, 88).
symbol_x=228
symbol_y=92

new_symbol x 1
rest

# ファイル is the first item; its submenu opens on the first item that can be chosen, which is
# 名前を付けて保存 while the symbol has no file.
open_menu "$symbol_x" "$symbol_y" || check "menu shown on a right click" "shown" "none"
retry xdotool key Down Right Return
dialog=$(wait_for_title "名前を付けて保存" 10)
check "名前を付けて保存 opens the save dialog" "shown" "$([ -n "$dialog" ] && echo shown || echo none)"
# The name box has the keyboard and holds "*.bmp", selected: typing replaces it.
retry xdotool key ctrl+a
retry xdotool type "$out/Picture.PNG"
retry xdotool key Return
wait_until 10 test -e "$out/Picture.sym"
check "the dialog closes" "yes" "$(wait_until 5 window_gone "$dialog" && echo yes || echo no)"
check "files written" "Picture.PNG Picture.sym" "$(cd "$out" && echo *)"
check "the picture is a PNG" "PNG" "$(identify -format %m "$out/Picture.PNG" 2>&1)"
rest
expect_shown "the saved picture is what the window shows" "$out/Picture.PNG" 224 88
check "the side file holds one text symbol" "336" "$(stat -c %s "$out/Picture.sym")"
wait_until 5 clipboard_is "$out/Picture.PNG"
check "the full path is on the clipboard" "$out/Picture.PNG" \
    "$(retry xclip -o -selection clipboard 2>/dev/null)"

# ファイル名だけをコピー (third in the submenu now that 上書き保存 can be chosen), then 上書き保存.
open_menu "$symbol_x" "$symbol_y" || check "menu shown on a right click" "shown" "none"
retry xdotool key Down Right Down Down Return
rm "$out/Picture.PNG"
open_menu "$symbol_x" "$symbol_y" || check "menu shown on a right click" "shown" "none"
retry xdotool key Down Right Return
wait_until 10 test -e "$out/Picture.PNG"
check "上書き保存 writes the file again" "Picture.PNG Picture.sym" "$(cd "$out" && echo *)"
wait_until 5 clipboard_is "Picture.PNG"
check "with ファイル名だけをコピー the name alone is on the clipboard" "Picture.PNG" \
    "$(retry xclip -o -selection clipboard 2>/dev/null)"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
