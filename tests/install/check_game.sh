#!/usr/bin/env bash
# The installed game through its launcher under Xvfb: the first start makes the player's
# folder, Alt + X writes the configuration there and nothing into the prefix; a level set
# the player edited is still there after the next start.
# Usage: check_game.sh BUILD_DIR LEVEL_SET_TOOL
if [ -z "${QUON_INSTALL_INSIDE_XVFB:-}" ]; then
    export QUON_INSTALL_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$(realpath "$0")" "$@"
fi
QUON_BUILD_DIR=$(realpath "$1")
level_set_tool=$(realpath "$2")
source "$(dirname "$0")/lib.sh"

title="Quon Stravel 1.0c by Marlek"
prefix=$work/prefix
install_game "$prefix"
mkdir -m 0700 "$work/runtime" "$work/home" "$work/desktop"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_DATA_HOME=$work/data
export ALSOFT_DRIVERS=null
unset QT_SCALE_FACTOR QT_QPA_PLATFORM
folder=$XDG_DATA_HOME/quonstravel

game_pid=""
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null; finish' EXIT

# Starts the game from the desktop's command, waits for its window and quits with Alt + X.
play_and_quit() {
    (cd "$work/desktop" && exec quonstravel >"$work/game.log" 2>&1) &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --name "^$title\$" | head -n 1) ||
        fail "no window titled \"$title\": $(cat "$work/game.log")"
    xdotool windowfocus --sync "$window" || fail "cannot focus the window: $(cat "$work/game.log")"
    sleep 0.5
    xdotool key --clearmodifiers alt+x
    for _ in $(seq 1 200); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            code=0
            wait "$game_pid" || code=$?
            game_pid=""
            [ "$code" -eq 0 ] || fail "the game ended with exit code $code"
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end"
}

export PATH=$prefix/bin:$PATH
before=$(snapshot "$prefix")
play_and_quit
[ -f "$folder/quonstravel.cfg" ] || fail "no configuration file in the player's folder"
[ "$(snapshot "$prefix")" = "$before" ] || fail "the game wrote into the prefix"
[ -z "$(ls -A "$work/desktop")" ] || fail "the game wrote into the folder it was started from"

cat >edited.txt <<'LEVELS'
level Edited
time 90
start 0 0
1R
LEVELS
"$level_set_tool" --source edited.txt "$folder/levels/Default.lvl" >tool.log 2>&1 ||
    fail "cannot write the edited level set: $(cat tool.log)"
cp "$folder/levels/Default.lvl" edited.lvl
rm "$folder/quonstravel.cfg"

play_and_quit
same_file "$folder/levels/Default.lvl" edited.lvl || fail "the edited level set was replaced"
[ -f "$folder/quonstravel.cfg" ] || fail "no configuration file after the second start"
[ "$(snapshot "$prefix")" = "$before" ] || fail "the second start wrote into the prefix"
