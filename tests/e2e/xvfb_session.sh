# Shared by the end-to-end scripts: a private Xvfb display and helpers to drive and look at it.
# Source it. Nothing here sleeps a fixed time and hopes: every wait polls for what it expects and
# gives up after a bound (wait_until), and every X client goes through retry, which runs it again
# when its display connection fails.

# ---- waiting and X clients -----------------------------------------------------------------------

# The wall clock in milliseconds.
now_ms() {
    local microseconds=${EPOCHREALTIME/[.,]/}
    echo $((microseconds / 1000))
}

# Runs "$@" every 0.1 s until it succeeds or $1 seconds (may be fractional) have passed; answers
# whether it succeeded. Only the run that succeeds counts; what it prints is what it printed.
wait_until() {
    local deadline
    deadline=$(($(now_ms) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }')))
    shift
    while true; do
        "$@" && return 0
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# True when the error output in file $1 says the client could not reach the display or lost it.
lost_display() {
    grep -qiE "open (the )?display|open X server|XIO|connection (to|refused|reset)|maximum number of clients|lost the connection" "$1"
}

# Runs the X client "$@" and, while it fails because its display connection failed, again (up to
# five times): a client that could not connect did nothing, so running it again is safe. Any
# other failure (a window that is gone) is answered at once with the client's own status and
# message, so a caller never mistakes a lost connection for a missing window.
retry() {
    local attempt status errors
    errors=$(mktemp)
    for attempt in 1 2 3 4 5; do
        "$@" 2>"$errors"
        status=$?
        if [ "$status" -eq 0 ] || ! lost_display "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        sleep "0.$attempt"
    done
    echo "FAIL - no connection to the X server in five tries: $*" >&2
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# ---- the display ----------------------------------------------------------------------------------

# Starts a private Xvfb and exports its DISPLAY; three tries, then the script fails saying why.
start_display() {
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    # Xvfb picks a free display itself and reports it, so two tests starting at once never end
    # up sharing one server; -noreset keeps it from resetting between clients.
    local attempt numberFile logFile
    numberFile=$(mktemp)
    logFile=$(mktemp)
    for attempt in 1 2 3; do
        : >"$numberFile"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberFile" \
            >"$logFile" 2>&1 &
        XVFB_PID=$!
        wait_until 10 display_number_told "$numberFile"
        if [ -s "$numberFile" ]; then
            export DISPLAY=":$(head -n 1 "$numberFile")"
            if wait_until 10 retry xdotool getdisplaygeometry >/dev/null 2>&1; then
                rm -f "$numberFile" "$logFile"
                return 0
            fi
        fi
        echo "note - Xvfb start $attempt failed: $(tail -n 3 "$logFile")"
        stop_display
    done
    echo "FAIL - Xvfb did not start in three tries; its last words:"
    cat "$logFile"
    rm -f "$numberFile" "$logFile"
    exit 1
}

# True once Xvfb wrote its display number into file $1; false while it has not (or has died).
display_number_told() {
    [ -s "$1" ] && return 0
    kill -0 "$XVFB_PID" 2>/dev/null || return 0  # dead: stop waiting, the caller looks again
    return 1
}

stop_display() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    XVFB_PID=
}

# ---- looking at the screen ----------------------------------------------------------------------

# The colour of one screen pixel as #RRGGBB.
pixel_at() {
    retry import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | tail -n 1 | awk '{print $3}'
}

# The distinct colours of the $3 x $4 screen rectangle at ($1, $2), one #RRGGBB a line.
colours_in() {
    retry import -window root -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | tail -n +2 |
        awk '{print $3}' | sort -u
}

# True when the pixel at ($1, $2) is $3 now; the colour seen is kept in $seen_pixel.
pixel_is() {
    seen_pixel=$(pixel_at "$1" "$2")
    [ "$seen_pixel" = "$3" ]
}

# Waits up to $5 seconds (10 when not given) for the pixel at ($2, $3) to become $4, then reports
# the check $1 on the colour last seen.
expect_pixel() {
    wait_until "${5:-10}" pixel_is "$2" "$3" "$4"
    check "$1" "$4" "$seen_pixel"
}

# The id of a window whose title is $2 (mode "exact") or starts with $2 (mode "prefix"), if one is
# there now.
window_titled() {
    local id name
    for id in $(retry xdotool search --name . 2>/dev/null); do
        name=$(retry xdotool getwindowname "$id" 2>/dev/null) || continue
        case "$1" in
            exact) [ "$name" = "$2" ] ;;
            prefix) [ "${name#"$2"}" != "$name" ] ;;
        esac && { echo "$id"; return 0; }
    done
    return 1
}

# Waits up to $2 seconds for a window titled exactly $1; prints its id.
wait_for_title() { wait_until "$2" window_titled exact "$1"; }

# Waits up to $2 seconds for a window whose title starts with $1; prints its id.
wait_for_title_prefix() { wait_until "$2" window_titled prefix "$1"; }

# True when the window with id $1 no longer exists (the server says so; a lost connection is not
# taken for it).
window_gone() {
    local errors
    errors=$(retry xdotool getwindowname "$1" 2>&1 >/dev/null) && return 1
    grep -q BadWindow <<<"$errors"
}

# True when the keyboard focus is on the window with id $1.
focus_is() { [ "$(retry xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# ---- for the scripts that drive one program run ------------------------------------------------

# One line of the report: check <what> <expected> <actual>; `failures` counts the misses.
failures=0
check() {
    if [ "$2" = "$3" ]; then
        echo "ok   - $1"
    else
        echo "FAIL - $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

# Starts the program $1 (with the arguments after it) on a private display with a fresh data
# folder ($home) and waits for its main window; the program, the folder and the display go when
# the script ends. A start that ends early or shows no window in 20 seconds is tried again; after
# three the script fails with the program's output.
start_program() {
    home=$(mktemp -d)
    app_pid=
    trap stop_program EXIT
    start_display
    local attempt
    for attempt in 1 2 3; do
        NOTAVISTA_HOME="$home" "$@" >"$home/.output" 2>&1 &
        app_pid=$!
        wait_until 20 shown_or_ended
        if kill -0 "$app_pid" 2>/dev/null && main_window_shown; then return 0; fi
        echo "note - start $attempt failed: $(head -c 300 "$home/.output")"
        end_program
    done
    echo "FAIL - the program did not show its main window in three starts; its last output:"
    cat "$home/.output"
    exit 1
}

main_window_shown() { retry xdotool search --onlyvisible --name 'Sigilcraft' >/dev/null 2>&1; }
shown_or_ended() { ! kill -0 "$app_pid" 2>/dev/null || main_window_shown; }

# Ends the program if it still runs: asked first, then told.
end_program() {
    [ -n "${app_pid:-}" ] || return 0
    kill "$app_pid" 2>/dev/null
    wait_until 5 program_ended || kill -9 "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

stop_program() {
    end_program
    stop_display
    rm -rf "$home"
}

# Asks window $2 to close with the close-window helper $1 and waits up to 5 seconds for it to go;
# while it stays, asks again, three requests at most. Prints how many requests it took, 0 when
# the window never went. A request that needed a second one is a fault to look into: the helper
# waits for the server to handle each request, so none should be lost.
close_window_politely() {
    local request
    for request in 1 2 3; do
        retry "$1" "$2" >&2
        if wait_until 5 window_gone "$2"; then
            echo "$request"
            return 0
        fi
    done
    echo 0
}

# Closes the main window $2 with the close-window helper $1; the program must end with code 0.
close_and_expect_exit() {
    local requests
    requests=$(close_window_politely "$1" "$2")
    [ "$requests" -gt 1 ] && echo "note - the main window needed $requests close requests"
    if ! wait_until 10 program_ended; then
        check "program ends when its window closes" "ended" "still running"
    else
        wait "$app_pid"
        check "exit code after closing the main window" "0" "$?"
        app_pid=
    fi
}

# The main window's title while it has no symbol windows.
main_title0='Sigilcraft  メインウィンドウ  記号ウィンドウ数＝0'

# Waits up to 15 seconds for the main window of a fresh start; prints its id, or says on stderr
# that it never came (with the program's output) and fails.
wait_for_main_window() {
    wait_for_title "$main_title0" 15 && return 0
    echo "FAIL - no main window" >&2
    cat "$home/.output" >&2
    return 1
}
