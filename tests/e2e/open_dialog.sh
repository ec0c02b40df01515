# Shared by the end-to-end scripts that open a picture through 開く. Source it after
# xvfb_session.sh; it uses the script's $X and $Y (the main window's client origin on the screen).

# Opens the file $1 of the data folder (where the dialog starts) with 開く: the menu item shows
# the open dialog, the name is typed into it and Return pressed.
open_through_dialog() {
    local title='記号ファイルのＯＰＥＮ' dialog
    retry xdotool mousemove $((X + 87)) $((Y + 55))  # item 1, 開く
    retry xdotool click 1
    dialog=$(wait_for_title "$title" 10) || { echo "FAIL - no open dialog"; exit 1; }
    check "the open dialog's title" "$title" "$(retry xdotool getwindowname "$dialog")"
    # Without a window manager nothing hands the new dialog the keyboard: give it the focus.
    wait_until 10 retry xdotool windowfocus --sync "$dialog" >/dev/null 2>&1
    retry xdotool key ctrl+a
    retry xdotool type --delay 30 "$1"
    retry xdotool key Return
    # The name completer may take the first Return for itself; a second one opens the file.
    wait_until 3 window_gone "$dialog" || retry xdotool key Return
    wait_until 10 window_gone "$dialog"
    check "the dialog has gone" "yes" "$(window_gone "$dialog" && echo yes || echo no)"
}
