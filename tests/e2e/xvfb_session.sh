# Shared by the end-to-end scripts: a private Xvfb display and helpers to look at it.
# Source it; it defines start_display, stop_display, pixel_at and wait_for_title.

start_display() {
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    local n
    for n in $(seq 91 160); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        local tries
        for tries in $(seq 1 50); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    done
    echo "FAIL: no free display for Xvfb"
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
    import -window root "$shot"
    convert "$shot" -crop "1x1+$1+$2" txt:- | tail -n 1 | awk '{print $3}'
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
