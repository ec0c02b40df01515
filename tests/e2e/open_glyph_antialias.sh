#!/usr/bin/env bash
# A line-drawn symbol survives the trip through its files: glyph 90 (∏, 15 x 18) made by the
# batch as a PNG with its side file, opened with 開く, is the line drawing again, so turning on
# アンチエイリアシング from its popup menu smooths its edges on the screen: the pixel (4, 8)
# beside the left stroke becomes #AAAAAA.
# Arguments: the notavista executable, the close-window helper, the popup watch; a fourth,
# optional argument is a folder that receives screenshots.
set -u
program=$1
close_window=$2
popup_watch=$3
shots=${4:-}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/open_dialog.sh"

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
trap 'stop_program; [ -n "${popup_watch_pid:-}" ] && kill "$popup_watch_pid" 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/popup_menus.sh"
start_popup_watch "$popup_watch"

# The batch writes into the data folder the open dialog starts in, from a data folder of its own.
NOTAVISTA_HOME="$work" "$program" glyph 90 -o "$home/prod.png" >/dev/null
check "the batch wrote the picture and its side file" "yes" \
    "$([ -s "$home/prod.png" ] && [ -s "$home/prod.sym" ] && echo yes || echo no)"

open_through_dialog prod.png

title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 10 >/dev/null
check "the glyph became a symbol window" "$title1" "$(retry xdotool getwindowname "$window")"
retry xdotool mousemove $((X + 700)) $((Y + 500))
expect_pixel "the glyph's (4, 8) is ground before smoothing" $((X + 224 + 4)) $((Y + 88 + 8)) "#FFFFFF"

# 線種 is the ninth item a line-drawn symbol's menu reaches with the keys while the clipboard is
# empty (貼り付け and 太字 are greyed); its submenu holds 線の太さ, then アンチエイリアシング.
open_menu $((224 + 7)) $((88 + 2)) || { echo "FAIL - no popup menu"; exit 1; }
sleep 0.3
retry xdotool key Down Down Down Down Down Down Down Down Down
[ -n "$shots" ] && import -window root "$shots/glyph_menu.png"
retry xdotool key Right
sleep 0.3
retry xdotool key Down  # the submenu opens on 線の太さ
[ -n "$shots" ] && import -window root "$shots/glyph_lines_menu.png"
retry xdotool key Return
retry xdotool mousemove $((X + 700)) $((Y + 500))
expect_pixel "アンチエイリアシング: the glyph's (4, 8) on the screen" \
    $((X + 224 + 4)) $((Y + 88 + 8)) "#AAAAAA"
[ -n "$shots" ] && import -window root "$shots/glyph_antialiased.png"

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
