#!/usr/bin/env bash
# Helpers for the end-to-end checks; runs the check given as $1 in the current folder.
set -euo pipefail

title="Quon Stravel 1.0c by Marlek"
game_pid=""

fail() {
    echo "failed: $*" >&2
    exit 1
}

# Starts the game with the arguments given and waits until its window can take keys; sets
# game_pid and window.
start_game() {
    "$QUON_BINARY" "$@" >game.log 2>&1 &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --name "^$title\$" | head -n 1) ||
        fail "no window titled \"$title\""
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

# Waits up to 20 s for the game to end; prints its exit code.
wait_exit() {
    for _ in $(seq 1 200); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            return $?
        fi
        sleep 0.1
    done
    kill "$game_pid"
    fail "the game did not end"
}

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
    fi
}
trap cleanup EXIT

# The colour of one screen pixel as "r g b" (0-255).
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# Counts the pixels of a region of a PNG whose colour passes an awk test on r, g, b.
count_pixels() {
    local file=$1 geometry=$2 test=$3
    convert "$file" -crop "$geometry" +repage -depth 8 txt:- | tail -n +2 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/' |
        awk "{ r = \$1; g = \$2; b = \$3; if ($test) n++ } END { print n + 0 }"
}

take_screenshot() {
    local name=$1
    xdotool key --clearmodifiers ctrl+o
    for _ in $(seq 1 50); do
        [ -f "$name" ] && return 0
        sleep 0.1
    done
    fail "no $name written"
}

# The canvas's top-left corner on the screen, as "left top" (the canvas fills the window
# below its menu bar).
canvas_origin() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {left = $NF}
        /Absolute upper-left Y/ {top = $NF}
        /Height/ {height = $NF}
        END {print left, top + height - 600}'
}

source "$1"
