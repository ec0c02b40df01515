# Shared by the end-to-end scripts that work with symbol windows: looking at and driving the
# main window's work area. Source it after xvfb_session.sh. The functions use the script's
# $X and $Y (the main window's client origin on the screen), $window (its id) and $work (a
# folder for pictures).

# The w x h rectangle at client (x, y) of the main window, saved as file $5.
client_crop() {
    retry import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage "$5"
}
# True when the rectangle at client ($2, $3) shows exactly picture $1; the number of differing
# pixels is kept in $differing.
shows() {
    local size shot
    size=$(identify -format '%wx%h' "$1")
    shot="$work/shown.png"
    client_crop "$2" "$3" "${size%x*}" "${size#*x}" "$shot"
    differing=$(compare -metric AE "$1" "$shot" null: 2>&1)
    [ "$differing" = "0" ]
}
# Waits up to 10 seconds for the rectangle at client ($3, $4) to show picture $2, then reports
# the check $1 on the pixels that differed last.
expect_shown() {
    wait_until 10 shows "$2" "$3" "$4"
    check "$1" "0" "$differing"
}
# Button $1 pressed at client ($2, $3), then $6 steps of ($4, $5), then released. The steps are
# paced so that the program, which polls, sees the press before the first of them.
drag() {
    local i
    retry xdotool mousemove $((X + $2)) $((Y + $3))
    sleep 0.2
    retry xdotool mousedown "$1"
    sleep 0.2
    for i in $(seq 1 "$6"); do
        retry xdotool mousemove_relative -- "$4" "$5"
        sleep 0.03
    done
    sleep 0.2
}
# Types $1 into the input box and presses Enter; waits for the title to count $2 symbols.
new_symbol() {
    retry xdotool mousemove $((X + 490)) $((Y + 20))
    retry xdotool click 1
    retry xdotool key ctrl+a
    retry xdotool type "$1"
    retry xdotool key Return
    wait_for_title "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝$2" 10 >/dev/null
}
# The main window's title now.
title() { retry xdotool getwindowname "$window"; }
# The pointer away from every symbol, over the work area.
rest() { retry xdotool mousemove $((X + 900)) $((Y + 650)); }

