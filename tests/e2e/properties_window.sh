#!/usr/bin/env bash
# The properties page and the element details window with the real mouse and keyboard: "x" and
# "2" enclosed, プロパティ from the composite's menu shows its page with the blue link 詳細情報;
# a click on the link opens the details window under its exact title; its close box removes it
# and the link opens a fresh one.
# Arguments: the notavista executable, the close-window helper, the popup watch; a fourth,
# optional argument is a folder that receives screenshots.
set -u
program=$1
close_window=$2
popup_watch=$3
shots=${4:-}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/work_area.sh"
. "$(dirname "$0")/popup_menus.sh"

start_program "$program"
window=$(wait_for_main_window) || exit 1
eval "$(retry xdotool getwindowgeometry --shell "$window")"  # X, Y: the client's top-left
work=$(mktemp -d)
popup_watch_pid=
trap '[ -n "$popup_watch_pid" ] && kill "$popup_watch_pid" 2>/dev/null; stop_program; rm -rf "$work"' EXIT
titled() { echo "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝$1"; }
details_title='詳細情報 - 合成記号数=2  上段：作成時の値  下段：現在の値'

start_popup_watch "$popup_watch"

# "x" moved down, "2" beside it, both enclosed: the composite stands at (224, 88).
new_symbol x 1
rest
drag 1 228 92 0 10 20
retry xdotool mouseup 1
new_symbol 2 2
rest
drag 1 228 92 2 10 20
retry xdotool mouseup 1
rest
drag 3 218 280 6 5 20
retry xdotool mouseup 3
wait_for_title "$(titled 3)" 10 >/dev/null
check "x and 2 enclosed make a composite" "$(titled 3)" "$(title)"

# プロパティ is the menu's last item: Up from the top reaches it.
open_menu 226 90 || check "menu shown on a right click" "shown" "none"
retry xdotool key Up Return
rest

# The page: 168 pixels wide at client (24, 142). Left of the blue letters B, blue is the link's.
page_x=$((X + 24))
page_y=$((Y + 142))
link_pixel() {
    retry import -window root -crop "110x370+$page_x+$page_y" +repage -depth 8 txt:- |
        awk -F'[,: ]+' '/#0000FF/ { print $1, $2; exit }'
}
link_shown() { [ -n "$(link_pixel)" ]; }
wait_until 10 link_shown
read -r link_x link_y <<<"$(link_pixel)"
check "the composite's page shows the blue link" "yes" "$([ -n "${link_x:-}" ] && echo yes || echo no)"
[ -n "$shots" ] && import -window root "$shots/properties_page.png"

# A click paced for the polling program: the press is held until a pass has seen it.
open_details() {
    retry xdotool mousemove $((page_x + link_x + 2)) $((page_y + link_y + 2))
    sleep 0.2
    retry xdotool mousedown 1
    sleep 0.2
    retry xdotool mouseup 1
    wait_for_title "$details_title" 10
}
if [ -n "${link_x:-}" ]; then
    details=$(open_details)
    check "a click on the link opens the details window" "$details_title" \
        "$([ -n "$details" ] && retry xdotool getwindowname "$details")"
    [ -n "$shots" ] && import -window root "$shots/element_details.png"
    if [ -n "$details" ]; then
        requests=$(close_window_politely "$close_window" "$details")
        check "the close box removes the details window" "1" "$requests"
        check "the program runs on" "$(titled 3)" "$(title)"
        again=$(open_details)
        check "the link opens a fresh details window" "fresh" \
            "$([ -n "$again" ] && [ "$again" != "$details" ] && echo fresh || echo "'$again'")"
    fi
fi

close_and_expect_exit "$close_window" "$window"
[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
