# Play, Alt + X: the configuration file starts with the window shape and the level set;
# the next start comes back with that shape.
start_game
xdotool key --clearmodifiers F1
sleep 0.3
xdotool key --clearmodifiers Right Down Left
sleep 0.3
xdotool key --clearmodifiers F11
sleep 0.5
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
[ -f quonstravel.cfg ] || fail "no quonstravel.cfg written"

# Reads one var-int at offset $1 of the file; sets value and next.
read_varint() {
    local offset=$1 shift=0 byte
    value=0
    while :; do
        byte=$(od -An -tu1 -j "$offset" -N1 quonstravel.cfg | tr -d ' ')
        [ -n "$byte" ] || fail "file ends inside a var-int"
        value=$((value | ((byte & 127) << shift)))
        offset=$((offset + 1))
        shift=$((shift + 7))
        [ $((byte & 128)) -ne 0 ] || break
    done
    next=$offset
}

read_varint 0; x=$value
read_varint "$next"; y=$value
read_varint "$next"; width=$value
read_varint "$next"; height=$value
[ "$width" -eq 640 ] || fail "stored window width $width"
[ "$x" -ge 0 ] && [ "$x" -lt 1280 ] && [ "$y" -ge 0 ] && [ "$y" -lt 1024 ] ||
    fail "stored window position $x, $y"
format=$(od -An -tu1 -j "$next" -N1 quonstravel.cfg | tr -d ' ')
[ "$format" = "0" ] || fail "the level-set record does not follow the shape (byte $format)"
read_varint $((next + 201)); levels=$value
[ "$levels" -ge 1 ] || fail "stored level count $levels"

start_game
width=$(xwininfo -id "$window" | awk '/Width/ {print $NF}')
[ "$width" -eq 640 ] || fail "the next start has width $width"
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"

# A configuration that cannot be written: Alt + X asks whether to try again. Once the
# player made room, OK writes it; Escape leaves without it.
for answer in retry leave; do
    rm -rf quonstravel.cfg
    mkdir quonstravel.cfg
    start_game
    xdotool key --clearmodifiers alt+x
    asked=0
    for _ in $(seq 1 100); do
        if [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -ge 2 ]; then
            asked=1
            break
        fi
        sleep 0.1
    done
    [ "$asked" -eq 1 ] || fail "$answer: no question when the configuration could not be written"
    kill -0 "$game_pid" || fail "$answer: the game ended without asking"
    if [ "$answer" = retry ]; then
        rmdir quonstravel.cfg
        xdotool key --clearmodifiers Return
        wait_exit || fail "$answer: exit code $?"
        [ -f quonstravel.cfg ] || fail "retry: no quonstravel.cfg written"
    else
        xdotool key --clearmodifiers Escape
        wait_exit || fail "$answer: exit code $?"
        [ -d quonstravel.cfg ] || fail "leave: the folder in the way was touched"
        rmdir quonstravel.cfg
    fi
done
