#!/usr/bin/env bash
# Runs the game natively on Wayland (Qt's wayland platform, no X display in its environment)
# under Weston, in a folder made from the shipped game folder as ./run makes it.
#
# First, headless Weston: the game's own window appears in Weston's scene graph, the title's
# night sky reaches Weston's output (not black, without holes), the game maps no OpenGL
# library beyond the ones Qt is linked with (no EGL or GL vendor library, no Mesa driver, no
# LLVM), and SIGTERM ends the game with exit code 0 and the configuration written.
#
# Then Ctrl+O: headless Weston has no seat, so no key can reach a client there (Debian's
# Weston 10 ships neither its test plugin nor a virtual keyboard protocol). Keys come instead
# from Weston's X11 backend on a private Xvfb, typed with xdotool into Weston's window; the game
# is still a Wayland client without DISPLAY. Ctrl+O must write "Screenshot 0.png" (an 800 x 600
# PNG), then, with the F5 requester open, SIGTERM must again give exit code 0 and a written
# configuration. This part is skipped, with a note, when Xvfb or xdotool is missing.
#
# Usage: check_wayland.sh <quonstravel binary> <shipped game folder>
# Exits 0 when every part that could run passed, 1 on a failure, 77 when Weston or Qt's
# Wayland platform plugin is not installed (packages weston and qt6-wayland).
set -u

if [ $# -ne 2 ]; then
    echo "usage: $(basename "$0") <quonstravel binary> <shipped game folder>" >&2
    exit 2
fi
binary=$(realpath "$1")
game=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
title="Quon Stravel 1.0c by Marlek"

if ! command -v weston >/dev/null 2>&1 || ! command -v weston-debug >/dev/null 2>&1; then
    echo "SKIP wayland: weston is not installed (apt-get install weston)"
    exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null; then
    echo "SKIP wayland: Qt's Wayland platform plugin is not installed (apt-get install qt6-wayland)"
    exit 77
fi

tmp=$(mktemp -d)
work="$tmp/game"
runtime="$tmp/runtime"
mkdir -m 0700 "$runtime"
game_pid=""
weston_pid=""
xvfb_pid=""

stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    stop "$game_pid"
    stop "$weston_pid"
    stop "$xvfb_pid"
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL wayland: $*"
    for log in "$tmp"/game-*.log "$tmp"/weston-*.log; do
        [ -s "$log" ] || continue
        echo "    --- $(basename "$log") (last lines)"
        tail -n 15 "$log" | sed 's/^/    /'
    done
    exit 1
}

# Starts Weston on socket $1, logging to $2, with the options that follow (the X11 backend
# takes its X display from DISPLAY).
start_weston() {
    local socket=$1 log=$2
    shift 2
    env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime" \
        weston --socket="$socket" --idle-time=0 --no-config --debug --log="$log" "$@" \
        >>"$log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 1 100); do
        [ -S "$runtime/$socket" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || fail "weston ($*) did not start"
        sleep 0.1
    done
    fail "weston ($*) made no socket $runtime/$socket in 10 s"
}

scene_graph() {
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$1 timeout 5 weston-debug scene-graph 2>/dev/null
}

# Starts the game in the game folder as a Wayland client of socket $1, then waits until its
# own top-level window (the game's PID, the game's title) is in Weston's scene graph.
# Further VAR=value words after the log go into its environment.
start_game() {
    local socket=$1 log=$2
    shift 2
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_SOCKET -u QT_SCALE_FACTOR \
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        ALSOFT_DRIVERS=null "$@" "$binary") >"$log" 2>&1 &
    game_pid=$!
    for _ in $(seq 1 150); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            local code=$?
            game_pid=""
            fail "the game ended at start with exit code $code (no Wayland connection?)"
        fi
        if scene_graph "$socket" | grep -F "PID $game_pid, " |
            grep -qF "top-level window '$title'"; then
            return 0
        fi
        sleep 0.1
    done
    fail "no Wayland window \"$title\" of the game (PID $game_pid) in 15 s"
}

# Sends SIGTERM; the game must end with exit code 0 and have written its configuration.
terminate_game() {
    local part=$1 code
    kill -TERM "$game_pid"
    for _ in $(seq 1 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "$part: the game did not end within 10 s of SIGTERM"
    fi
    wait "$game_pid"
    code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "$part: exit code $code after SIGTERM"
    [ -s "$work/quonstravel.cfg" ] || fail "$part: no quonstravel.cfg written"
    if grep -qiE "could not (load|find) the qt platform plugin|qt\.qpa\.xcb" "$tmp/game-$part.log"; then
        fail "$part: the game did not run on Qt's wayland platform"
    fi
}

"$here/../../../packaging/prepare-user-folder" "$game" "$work" ||
    fail "could not prepare the game folder"

# First: headless Weston.
start_weston headless "$tmp/weston-headless.log" --backend=headless-backend.so --use-pixman \
    --width=1024 --height=768
# Weston draws no window frames: the game keeps Qt's buffer integration, with which Qt 6.4
# draws the title bar.
start_game headless "$tmp/game-framed.log"
sleep 0.5
grep -qE '/libqt-plugin-wayland-egl\.so' "/proc/$game_pid/maps" ||
    fail "without the compositor's frames the game took no integration: no title bar"
terminate_game framed

# Where the compositor draws the frame (KDE, sway) the game takes no integration, as the
# player may ask for anywhere with the same variable.
start_game headless "$tmp/game-headless.log" QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
sleep 0.5

# The game draws every pixel itself: nothing of OpenGL may be loaded at run time. The
# dispatch libraries Qt's GUI library is linked with (libEGL, libGLX, libOpenGL,
# libGLdispatch) come with any Qt 6 program; their vendors (Mesa's libEGL_mesa and its
# drivers, and LLVM under them) must not.
linked=$(ldd "$binary" | awk '$3 ~ /^\// {print $3}' | xargs -r realpath | sort -u)
mapped=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$game_pid/maps" | sort -u)
[ -n "$mapped" ] || fail "no libraries read from /proc/$game_pid/maps"
opengl=$(grep -E '/lib(EGL|GL|OpenGL|gbm|glapi|LLVM|Qt6OpenGL|Qt6WaylandEgl)[^/]*$|/dri/|swrast|wayland-egl|mesa' \
    <<<"$mapped" | grep -vxF -f <(printf '%s\n' "$linked") || true)
[ -z "$opengl" ] || fail "the game maps OpenGL libraries it never draws with: $(echo $opengl)"

# What Weston shows of the canvas, inside the window's lowest 560 rows and clear of any frame
# around it: the title's night sky with its stars, neither a black canvas nor one with holes
# where stars were drawn before (Qt clears what it paints on Wayland, and what it carries
# from buffer to buffer must be the frame). Headless Weston has no screen to look at: its
# screenshooter writes what it composited, here once the logo has flown in (2.5 s).
view=$(scene_graph headless | grep -F -A2 "PID $game_pid, " | grep -F "top-level window '$title'" -A1 |
    sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' |
    head -n 1)
[ -n "$view" ] || fail "no position of the game's window in Weston's scene graph"
read -r x0 y0 x1 y1 <<<"$view"
[ $((x1 - x0)) -ge 800 ] && [ $((y1 - y0)) -ge 600 ] ||
    fail "the game's window in Weston is $((x1 - x0)) x $((y1 - y0)), smaller than its canvas"
sleep 2.5
(cd "$tmp" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=headless timeout 10 weston-screenshooter \
    >/dev/null 2>&1) || fail "weston-screenshooter could not take Weston's output"
output=$(ls "$tmp"/wayland-screenshot*.png 2>/dev/null | head -n 1)
[ -n "$output" ] || fail "weston-screenshooter wrote no picture"
canvas="$((x1 - x0 - 20))x540+$((x0 + 10))+$((y1 - 560))"
area=$(((x1 - x0 - 20) * 540))
# Holes are pixels Qt cleared to transparent and nothing drew.
holes=$(convert "$output" -crop "$canvas" +repage -alpha extract -negate -threshold 50% \
    -format '%[fx:round(mean*w*h)]' info:)
[ "${holes:-1}" -eq 0 ] || fail "Weston shows ${holes:-unknown} transparent pixels on the canvas"
bright=$(convert "$output" -crop "$canvas" +repage -colorspace Gray -threshold 50% \
    -format '%[fx:round(mean*w*h)]' info:)
[ "${bright:-0}" -ge 100 ] ||
    fail "Weston shows only ${bright:-no} bright pixels of the title's stars (a black canvas?)"
[ "$bright" -le $((area / 10)) ] ||
    fail "Weston shows $bright of $area canvas pixels bright, not a night sky (holes in it?)"
terminate_game headless
stop "$weston_pid"
weston_pid=""
echo "PASS wayland_headless: native Wayland window showing the title, no OpenGL library loaded, SIGTERM gives exit code 0 and quonstravel.cfg"

# Then: Ctrl+O through Weston's X11 backend.
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "SKIP wayland_screenshot: needs Xvfb and xdotool to type keys into Weston"
    exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.out" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
display=":$(head -n 1 "$tmp/display")"

rm -f "$work/quonstravel.cfg"
DISPLAY=$display start_weston x11 "$tmp/weston-x11.log" --backend=x11-backend.so --use-pixman \
    --width=1024 --height=768
start_game x11 "$tmp/game-x11.log"
output=$(DISPLAY=$display timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -n 1)
[ -n "$output" ] || fail "no X window of Weston's X11 backend"
DISPLAY=$display xdotool windowfocus --sync "$output" || fail "could not focus Weston's window"
sleep 0.5
DISPLAY=$display xdotool key --clearmodifiers ctrl+o
shot="$work/Screenshot 0.png"
for _ in $(seq 1 50); do
    [ -s "$shot" ] && break
    sleep 0.1
done
[ -s "$shot" ] || fail "Ctrl+O wrote no \"Screenshot 0.png\""
sleep 0.3
# A PNG starts with its signature, then the IHDR chunk with width and height (big endian).
signature=$(od -An -tx1 -N8 "$shot" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "\"Screenshot 0.png\" is not a PNG"
size=$(od -An -tu1 -j16 -N8 "$shot" |
    awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}')
[ "$size" = "800 600" ] || fail "\"Screenshot 0.png\" is $size, not 800 600"
# F5 opens the file requester, a top-level window of its own; SIGTERM must end the game with
# it open.
DISPLAY=$display xdotool key --clearmodifiers F5
windows=0
for _ in $(seq 1 50); do
    windows=$(scene_graph x11 | grep -F "PID $game_pid, " | grep -cF "top-level window" || true)
    [ "$windows" -ge 2 ] && break
    sleep 0.1
done
[ "$windows" -ge 2 ] || fail "F5 showed no file requester"
terminate_game x11
echo "PASS wayland_screenshot: Ctrl+O wrote an 800 x 600 \"Screenshot 0.png\"; SIGTERM with the F5 requester open gives exit code 0 and quonstravel.cfg"
