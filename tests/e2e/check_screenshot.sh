# F1 starts a game, Ctrl + O writes "Screenshot 0.png" whose pixels match the canvas on the
# screen, and F11 makes the canvas 640 x 480.

# A still sky, so the screen and the file can be compared.
printf 'stars=0\nmoon=0\n' >quonstravel.ini
start_game

xdotool key --clearmodifiers F1
sleep 0.5
xdotool key --clearmodifiers ctrl+o
for _ in $(seq 1 50); do
    [ -f "Screenshot 0.png" ] && break
    sleep 0.1
done
[ -f "Screenshot 0.png" ] || fail "no screenshot written"
size=$(identify -format '%w %h' "Screenshot 0.png")
[ "$size" = "800 600" ] || fail "screenshot size $size"

# The canvas fills the window below its menu bar: compare the screen with the file.
eval "$(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {print "left=" $NF}
    /Absolute upper-left Y/ {print "top=" $NF}
    /Height/ {print "height=" $NF}')"
canvas_top=$((top + height - 600))
import -window root -crop "800x600+$left+$canvas_top" +repage screen.png
difference=$(compare -metric AE "Screenshot 0.png" screen.png null: 2>&1 || true)
[ "${difference%% *}" -lt 2000 ] || fail "screenshot differs from the screen in $difference pixels"

xdotool key --clearmodifiers F11
sleep 0.5
xdotool key --clearmodifiers ctrl+o
for _ in $(seq 1 50); do
    [ -f "Screenshot 1.png" ] && break
    sleep 0.1
done
size=$(identify -format '%w %h' "Screenshot 1.png")
[ "$size" = "640 480" ] || fail "screenshot after F11 has size $size"
width=$(xwininfo -id "$window" | awk '/Width/ {print $NF}')
[ "$width" -eq 640 ] || fail "window width after F11 is $width"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
