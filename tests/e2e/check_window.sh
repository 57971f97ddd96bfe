# The window appears with its title and menu bar around an 800 x 600 canvas, Alt + X
# ends the game with exit code 0, and the game writes nothing to the terminal.
start_game

eval "$(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {print "left=" $NF}
    /Absolute upper-left Y/ {print "top=" $NF}
    /Width/ {print "width=" $NF}
    /Height/ {print "height=" $NF}')"
[ "$width" -eq 800 ] || fail "window width $width"
menu=$((height - 600))
[ "$menu" -ge 15 ] && [ "$menu" -le 60 ] || fail "no room for a menu bar: height $height"

xdotool key --clearmodifiers alt+x
code=0
wait_exit || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
[ ! -s game.log ] || fail "the game printed: $(head -c 500 game.log)"
