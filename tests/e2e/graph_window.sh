#!/usr/bin/env bash
# The graph information window on a real display: グラフ on the menu bar opens it, a formula
# typed into 数式 and 実　行 make a graph symbol window with a visible curve, and its close box
# takes it away.
# Arguments: the notavista executable, the close-window helper; a third, optional argument is a
# folder that receives screenshots of the window and the graph.
set -u
program=$1
close_window=$2
shots=${3:-}
here=$(dirname "$0")
. "$here/xvfb_session.sh"

# Dark pixels in the screen rectangle w x h + x + y.
dark_pixels() {
    retry import -window root -crop "$1x$2+$3+$4" +repage miff:- |
        convert - -colorspace Gray -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:
}

start_program "$program"

title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
main=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(retry xdotool getwindowgeometry --shell "$main")"
MX=$X
MY=$Y

# Item 9 (グラフ) of the menu bar spans x 555..587; its box edge at x 552 is plain bar until the
# pointer is on the item, and the top row of its box turns dark while the button is down there.
expect_pixel "menu bar before hovering グラフ" $((MX + 552)) $((MY + 40)) "#00008F"
retry xdotool mousemove $((MX + 570)) $((MY + 55))
expect_pixel "グラフ highlighted under the pointer" $((MX + 552)) $((MY + 40)) "#838383"
# The menu bar is polled: the button stays down until the program shows it pressed.
retry xdotool mousedown 1
expect_pixel "グラフ pressed" $((MX + 552)) $((MY + 34)) "#080808"
retry xdotool mouseup 1
graph=$(wait_for_title_prefix 'グラフ情報ウィンドウ - ' 10) || {
    echo "FAIL - グラフ opens no graph information window"; cat "$home/.output"; exit 1; }
check "graph window title for a new graph" 'グラフ情報ウィンドウ - ' "$(retry xdotool getwindowname "$graph")"
eval "$(retry xdotool getwindowgeometry --shell "$graph")"
GX=$X
GY=$Y
check "graph window width with the help area" 616 "$WIDTH"
# 数式 (COMBO1) is an empty white field once the window is drawn.
expect_pixel "empty formula field" $((GX + 200)) $((GY + 25)) "#FFFFFF"
[ -n "$shots" ] && retry import -window root -crop "${WIDTH}x${HEIGHT}+$GX+$GY" +repage "$shots/graph_window.png"

# The pointer leaves the menu bar for 数式; a click before the program has seen it go would
# still count on グラフ, so wait for the highlight to go first.
retry xdotool mousemove $((GX + 200)) $((GY + 25))
expect_pixel "グラフ highlight gone after leaving" $((MX + 552)) $((MY + 40)) "#00008F"
retry xdotool click 1
wait_until 10 focus_is "$graph"
check "keyboard focus on the graph window" "$graph" "$(retry xdotool getwindowfocus)"
retry xdotool type --delay 50 'y=sin(x)'
# 実　行 (BUTTON1).
retry xdotool mousemove $((GX + 105)) $((GY + 377))
retry xdotool click 1

title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 10 >/dev/null
check "実　行 makes a graph symbol window" "$title1" "$(retry xdotool getwindowname "$main")"
bound=$(retry xdotool getwindowname "$graph")
check "graph window bound to the new symbol" "グラフ情報ウィンドウ - Graph" "${bound%%[0-9]*}"

# The graph (280 x 280, axes through its middle) stands at (224, 88) of the main window. Above
# the x axis and left of the y axis only the crests of the sine reach rows 112..134; once they
# show, the graph is drawn and the rows it never reaches must be empty.
crests_shown() {
    crests=$(dark_pixels 80 22 $((MX + 224 + 20)) $((MY + 88 + 112)))
    [ "${crests:-0}" -ge 5 ]
}
if wait_until 10 crests_shown; then check "curve visible in the graph ($crests dark pixels)" yes yes
else check "curve visible in the graph (${crests:-no} dark pixels)" yes no; fi
check "nothing drawn where the sine never goes" 0 \
    "$(dark_pixels 80 22 $((MX + 224 + 20)) $((MY + 88 + 40)))"
expect_pixel "axis drawn through the middle" $((MX + 224 + 60)) $((MY + 88 + 140)) "#000000"
[ -n "$shots" ] && retry import -window root -crop "720x420+$MX+$MY" +repage "$shots/graph_symbol.png"

requests=$(close_window_politely "$close_window" "$graph")
[ "$requests" -gt 1 ] && echo "note - the graph window needed $requests close requests"
check "close box takes the graph window away" yes "$([ "$requests" -gt 0 ] && echo yes || echo no)"
check "the graph symbol stays" "$title1" "$(retry xdotool getwindowname "$main")"

close_and_expect_exit "$close_window" "$main"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
