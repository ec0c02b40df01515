#!/usr/bin/env bash
# The program ends cleanly when its session does: SIGTERM, SIGHUP (the desktop logging out) and
# SIGINT (Ctrl+C) run the exit clean-up and end it with code 0; the X server going away runs the
# clean-up too and ends it with code 1, never with a crash.
# Arguments: the notavista executable.
set -u
program=$1
. "$(dirname "$0")/xvfb_session.sh"
# A crash must show as a signal in the exit status, not leave a core file behind.
ulimit -c 0

scratch=("wkkk&oo&.bmp" "user@example.com" "work.sym")

# One run: start the program, leave scratch files in its folder, end the session with $1 (a
# signal name, or "display" to take the X server away) and expect exit status $2.
end_session() {
    local how=$1 expected=$2 name left status
    # A script starts its background programs with SIGINT ignored; with job control they get
    # the default a program started from a terminal has.
    [ "$how" = INT ] && set -m
    start_program "$program"
    set +m
    if ! wait_for_main_window >/dev/null; then
        failures=$((failures + 1))
        stop_program
        return
    fi
    for name in "${scratch[@]}"; do echo scratch >"$home/$name"; done
    if [ "$how" = display ]; then
        kill -KILL "$XVFB_PID"
    else
        kill -"$how" "$app_pid"
    fi
    if wait_until 10 program_ended; then
        wait "$app_pid"
        status=$?
        app_pid=
    else
        status="still running"
    fi
    check "$how: exit status" "$expected" "$status"
    left=""
    for name in "${scratch[@]}"; do [ -e "$home/$name" ] && left="$left $name"; done
    check "$how: no scratch file left" "" "$left"
    [ "$status" = "$expected" ] || { echo "--- program output"; cat "$home/.output"; }
    stop_program
}

end_session TERM 0
end_session HUP 0
end_session INT 0
end_session display 1

[ "$failures" -eq 0 ] || exit 1
