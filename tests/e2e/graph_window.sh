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
    local shot
    shot=$(mktemp --suffix=.png)
    import -window root -crop "$1x$2+$3+$4" +repage "$shot"
    convert "$shot" -colorspace Gray -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:
    rm -f "$shot"
}

start_program "$program"

title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'
main=$(wait_for_title "$title0" 15) || { echo "FAIL - no main window"; cat "$home/.output"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
MX=$X
MY=$Y
sleep 0.5

# Item 9 (グラフ) of the menu bar spans x 555..587.
xdotool mousemove $((MX + 570)) $((MY + 55)); sleep 0.3
xdotool mousemove $((MX + 571)) $((MY + 56)); sleep 0.3
# The menu bar is polled: hold the button long enough for a pass of the loop to see it.
xdotool mousedown 1; sleep 0.3; xdotool mouseup 1
graph=$(wait_for_title_prefix 'グラフ情報ウィンドウ - ' 5) || {
    echo "FAIL - グラフ opens no graph information window"; cat "$home/.output"; exit 1; }
check "graph window title for a new graph" 'グラフ情報ウィンドウ - ' "$(xdotool getwindowname "$graph")"
eval "$(xdotool getwindowgeometry --shell "$graph")"
GX=$X
GY=$Y
check "graph window width with the help area" 616 "$WIDTH"
sleep 0.5
[ -n "$shots" ] && import -window root -crop "${WIDTH}x${HEIGHT}+$GX+$GY" +repage "$shots/graph_window.png"

# 数式 (COMBO1) and 実　行 (BUTTON1) on the form.
xdotool mousemove $((GX + 200)) $((GY + 25)); sleep 0.2
xdotool click 1; sleep 0.2
xdotool type --delay 50 'y=sin(x)'; sleep 0.2
xdotool mousemove $((GX + 105)) $((GY + 377)); sleep 0.2
xdotool click 1

title1='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝1'
wait_for_title "$title1" 10 >/dev/null
check "実　行 makes a graph symbol window" "$title1" "$(xdotool getwindowname "$main")"
bound=$(xdotool getwindowname "$graph")
check "graph window bound to the new symbol" "グラフ情報ウィンドウ - Graph" "${bound%%[0-9]*}"

# The graph (280 x 280, axes through its middle) stands at (224, 88) of the main window. Above
# the x axis and left of the y axis only the crests of the sine reach rows 112..134.
sleep 0.5
[ -n "$shots" ] && import -window root -crop "720x420+$MX+$MY" +repage "$shots/graph_symbol.png"
crests=$(dark_pixels 80 22 $((MX + 224 + 20)) $((MY + 88 + 112)))
if [ "${crests:-0}" -ge 5 ]; then check "curve visible in the graph ($crests dark pixels)" yes yes
else check "curve visible in the graph ($crests dark pixels)" yes no; fi
check "nothing drawn where the sine never goes" 0 \
    "$(dark_pixels 80 22 $((MX + 224 + 20)) $((MY + 88 + 40)))"
check "axis drawn through the middle" "#000000" "$(pixel_at $((MX + 224 + 60)) $((MY + 88 + 140)))"

requests=$(close_window_politely "$close_window" "$graph")
[ "$requests" -gt 1 ] && echo "note - the graph window needed $requests close requests"
check "close box takes the graph window away" yes "$([ "$requests" -gt 0 ] && echo yes || echo no)"
check "the graph symbol stays" "$title1" "$(xdotool getwindowname "$main")"

close_and_expect_exit "$close_window" "$main"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$home/.output"; exit 1; }
