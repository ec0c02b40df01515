#!/usr/bin/env bash
# The program ends cleanly when its session does: SIGTERM, SIGHUP (the desktop logging out) and
# SIGINT (Ctrl+C) run the exit clean-up and end it with code 0; the X server going away runs the clean-up too
# and ends it with code 1, never with a crash.
# Arguments: the notavista executable.
set -u
program=$1
. "$(dirname "$0")/xvfb_session.sh"
# A crash must show as a signal in the exit status, not leave a core file behind.
ulimit -c 0

scratch=("wkkk&oo&.bmp" "user@example.com" "work.sym")

# Waits up to $1 seconds for the program to end; sets end_status to its exit status, or to
# "still running".
wait_for_end() {
    local step
    for step in $(seq 1 $(($1 * 10))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        end_status="still running"
        return
    fi
    wait "$app_pid"
    end_status=$?
    app_pid=
}

# One run: start the program, leave scratch files in its folder, end the session with $1 (a
# signal name, or "display" to take the X server away) and expect exit status $2.
end_session() {
    local how=$1 expected=$2 name left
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
    wait_for_end 10
    check "$how: exit status" "$expected" "$end_status"
    left=""
    for name in "${scratch[@]}"; do [ -e "$home/$name" ] && left="$left $name"; done
    check "$how: no scratch file left" "" "$left"
    [ "$end_status" = "$expected" ] || { echo "--- program output"; cat "$home/.output"; }
    stop_program
}

end_session TERM 0
end_session HUP 0
end_session INT 0
end_session display 1

[ "$failures" -eq 0 ] || exit 1
