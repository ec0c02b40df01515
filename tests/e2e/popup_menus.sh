# Shared by the end-to-end scripts that open symbol windows' popup menus: the popup watch, which
# writes a line for every popup window put on the screen, a paced right click that waits for
# the menu, and a look at the X clipboard. Source it after xvfb_session.sh; the functions use
# the script's $X and $Y (the main window's client origin on the screen) and $work.

# Starts the popup watch $1, its lines in $work/popups; its process id is left in
# $popup_watch_pid for the script to end. Fails the script when the watch does not start.
start_popup_watch() {
    "$1" >"$work/popups" 2>"$work/popups.err" &
    popup_watch_pid=$!
    wait_until 10 grep -q ready "$work/popups" || { echo "FAIL - the popup watch did not start"; exit 1; }
}
popups_shown() { grep -c '^[0-9]' "$work/popups"; }
more_popups_than() { [ "$(popups_shown)" -gt "$1" ]; }
# A right click at client ($1, $2), paced for the polling program; true once a menu is shown.
open_menu() {
    local before
    before=$(popups_shown)
    retry xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    retry xdotool mousedown 3
    sleep 0.2
    retry xdotool mouseup 3
    wait_until 5 more_popups_than "$before"
}
clipboard_is() { [ "$(retry xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
