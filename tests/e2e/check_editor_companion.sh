# The editor's companions: F9 shows the sheet of keys over the editor and F9 takes it away;
# Ctrl + Z takes back a painted stroke as a whole; S checks the shipped first level and
# says so above the board.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

gold='r > 230 && g > 170 && g < 220 && b < 100'
lit='r + g + b > 300'
answer_line=500x28+150+68

start_game
read -r left top < <(canvas_origin)

xdotool key --clearmodifiers F4
sleep 0.5
take_screenshot "Screenshot 0.png"
xdotool key --clearmodifiers F9
sleep 0.5
take_screenshot "Screenshot 1.png"
headings=$(count_pixels "Screenshot 1.png" 800x600+0+0 "$gold")
[ "$headings" -gt 200 ] || fail "no sheet of keys over the editor ($headings heading pixels)"
xdotool key --clearmodifiers F9
sleep 0.5

# A stroke across the middle of the board, then Ctrl + Z: the editor as before the stroke.
xdotool mousemove $((left + 400)) $((top + 300))
sleep 0.2
xdotool mousedown 1
for x in 410 430 450 470; do
    xdotool mousemove $((left + x)) $((top + 300))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
take_screenshot "Screenshot 2.png"
[ "$(compare -metric AE "Screenshot 0.png" "Screenshot 2.png" null: 2>&1)" != 0 ] ||
    fail "the stroke painted nothing"
xdotool key --clearmodifiers ctrl+z
sleep 0.5
take_screenshot "Screenshot 3.png"
differing=$(compare -metric AE "Screenshot 0.png" "Screenshot 3.png" null: 2>&1)
[ "$differing" = 0 ] || fail "after Ctrl+Z $differing pixels differ from before the stroke"

# S: the answer appears above the board and stays.
before=$(count_pixels "Screenshot 3.png" "$answer_line" "$lit")
xdotool key --clearmodifiers s
sleep 2
take_screenshot "Screenshot 4.png"
after=$(count_pixels "Screenshot 4.png" "$answer_line" "$lit")
[ "$after" -gt $((before + 300)) ] || fail "no answer of the check ($before, then $after lit pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
