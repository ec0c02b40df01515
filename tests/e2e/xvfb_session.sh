# Shared by the end-to-end scripts: a private Xvfb display and helpers to look at it.
# Source it; it defines start_display, stop_display, pixel_at and wait_for_title.

# The bare X server now and then drops a fresh client connection (a few in a hundred here); a
# client that could not connect did nothing, so it is simply run again.
retry() {
    local attempt
    for attempt in 1 2 3 4 5; do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

start_display() {
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    # Xvfb picks a free display itself and reports it, so two tests starting at once never end
    # up sharing one server; -noreset keeps it from resetting between clients.
    local attempt numberFile
    numberFile=$(mktemp)
    for attempt in 1 2 3; do
        : >"$numberFile"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberFile" \
            >/dev/null 2>&1 &
        XVFB_PID=$!
        local tries
        for tries in $(seq 1 50); do
            [ -s "$numberFile" ] && break
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$numberFile" ]; then
            export DISPLAY=":$(head -n 1 "$numberFile")"
            for tries in $(seq 1 50); do
                if xdotool getdisplaygeometry >/dev/null 2>&1; then
                    rm -f "$numberFile"
                    return 0
                fi
                sleep 0.1
            done
        fi
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    done
    rm -f "$numberFile"
    echo "FAIL: Xvfb did not start"
    exit 1
}

stop_display() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# The colour of one screen pixel as #RRGGBB.
pixel_at() {
    local shot
    shot=$(mktemp --suffix=.png)
    retry import -window root "$shot"
    convert "$shot" -crop "1x1+$1+$2" txt:- | tail -n 1 | awk '{print $3}'
    rm -f "$shot"
}

# The distinct colours of the $3 x $4 screen rectangle at ($1, $2), one #RRGGBB a line.
colours_in() {
    local shot
    shot=$(mktemp --suffix=.png)
    retry import -window root "$shot"
    convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | tail -n +2 | awk '{print $3}' |
        sort -u
    rm -f "$shot"
}

# Waits up to $2 seconds for a window titled exactly $1; prints its id.
wait_for_title() {
    local step id
    for step in $(seq 1 $(($2 * 10))); do
        for id in $(xdotool search --name 'Sigilcraft' 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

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

# Starts the program $1 on a private display with a fresh data folder ($home); the program, the
# folder and the display go when the script ends.
start_program() {
    home=$(mktemp -d)
    app_pid=
    trap stop_program EXIT
    start_display
    local attempt step
    for attempt in 1 2 3; do
        NOTAVISTA_HOME="$home" "$1" >"$home/.output" 2>&1 &
        app_pid=$!
        # A start whose display connection was dropped ends at once; that one is run again.
        for step in $(seq 1 100); do
            xdotool search --onlyvisible --name 'Sigilcraft' >/dev/null 2>&1 && return 0
            kill -0 "$app_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$app_pid" 2>/dev/null && return 0
        wait "$app_pid" 2>/dev/null
        echo "note - start $attempt ended early: $(head -c 200 "$home/.output")"
    done
}

stop_program() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    stop_display
    rm -rf "$home"
}

# Waits up to $2 seconds for a window of ours whose title starts with $1; prints its id.
wait_for_title_prefix() {
    local step id
    for step in $(seq 1 $(($2 * 10))); do
        for id in $(xdotool search --name . 2>/dev/null); do
            case "$(xdotool getwindowname "$id" 2>/dev/null)" in "$1"*) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    return 1
}

# Asks window $2 to close with the close-window helper $1, again every 2 seconds up to three
# times while it stays (a request is now and then lost on the bare X server: see the report of
# the run); prints how many requests it took, 0 when the window never went.
close_window_politely() {
    local request step
    for request in 1 2 3; do
        "$1" "$2"
        for step in $(seq 1 20); do
            xdotool getwindowname "$2" >/dev/null 2>&1 || { echo "$request"; return 0; }
            sleep 0.1
        done
    done
    echo 0
}

# Closes the main window $2 with the close-window helper $1; the program must end with code 0.
close_and_expect_exit() {
    local requests step
    requests=$(close_window_politely "$1" "$2")
    [ "$requests" -gt 1 ] && echo "note - the main window needed $requests close requests"
    for step in $(seq 1 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app_pid" 2>/dev/null; then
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
