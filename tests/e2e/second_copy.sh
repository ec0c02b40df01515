#!/usr/bin/env bash
# Two desktop copies on one data folder: the second says so in one message box and ends with
# code 1 once it is answered; the first keeps running with its scratch files untouched.
# Arguments: the notavista executable, the close-window helper.
set -u
program=$1
close_window=$2
. "$(dirname "$0")/xvfb_session.sh"

start_program "$program"
main=$(wait_for_main_window) || exit 1
scratch=("wkkk&oo&.bmp" "user@example.com" "work.sym")
for name in "${scratch[@]}"; do echo "the first copy's" >"$home/$name"; done

NOTAVISTA_HOME="$home" "$program" >"$home/.second" 2>&1 &
second=$!
second_ended() { ! kill -0 "$second" 2>/dev/null; }
if box=$(wait_for_title 'Sigilcraft' 15); then
    check "the second copy shows one message box" yes yes
    # The box waits for its answer; the program must not end on its own before.
    check "the second copy waits for the box to be answered" yes \
        "$(second_ended && echo no || echo yes)"
    # Enter answers the box, as a user would: the box takes the focus when it shows.
    wait_until 10 focus_is "$box"
    retry xdotool key Return
    check "Enter answers the box" yes "$(wait_until 10 window_gone "$box" && echo yes || echo no)"
else
    check "the second copy shows one message box" yes no
fi
if wait_until 10 second_ended; then
    wait "$second"
    check "exit code of the second copy" 1 "$?"
else
    check "the second copy ends" ended "still running"
    kill "$second"
fi
check "the second copy says why on stderr" yes \
    "$(grep -q '既に別の Sigilcraft が動いています' "$home/.second" && echo yes || echo no)"

check "the first copy keeps running" yes "$(program_ended && echo no || echo yes)"
check "the first copy's window stays" "$main_title0" "$(retry xdotool getwindowname "$main")"
touched=""
for name in "${scratch[@]}"; do
    [ "$(cat "$home/$name" 2>/dev/null)" = "the first copy's" ] || touched="$touched $name"
done
check "the first copy's scratch files are untouched" "" "$touched"

close_and_expect_exit "$close_window" "$main"

[ "$failures" -eq 0 ] || { echo "--- second copy output"; cat "$home/.second"; exit 1; }
