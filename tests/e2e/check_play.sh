# The title after its logo has landed and the board after F1 and a few moves, checked by a
# coarse look at the colours of the game's own screenshots.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

gold='r > 180 && g > 90 && b < 90'
# Single and triple blocks (blue and cyan); a triple block worn once turns green.
bluish='r < 110 && b > 170'

start_game
sleep 3.5
take_screenshot "Screenshot 0.png"
logo=$(count_pixels "Screenshot 0.png" 440x110+180+0 "$gold")
[ "$logo" -gt 1500 ] || fail "the title's first word is missing ($logo gold pixels)"

xdotool key --clearmodifiers F1
sleep 0.5
take_screenshot "Screenshot 1.png"
blocks=$(count_pixels "Screenshot 1.png" 780x500+10+40 "$bluish")
piece=$(count_pixels "Screenshot 1.png" 780x500+10+40 "$gold")
[ "$blocks" -gt 5000 ] || fail "no board of blocks after F1 ($blocks blue and cyan pixels)"
[ "$piece" -gt 150 ] || fail "no piece on the board ($piece gold pixels)"

xdotool key --clearmodifiers Right
sleep 0.3
xdotool key --clearmodifiers Right
sleep 0.5
take_screenshot "Screenshot 2.png"
after=$(count_pixels "Screenshot 2.png" 780x500+10+40 "$bluish")
[ "$after" -lt "$blocks" ] || fail "moving wore no block down ($blocks, then $after blue and cyan pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
