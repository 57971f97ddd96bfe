# Ctrl+H on the real window: the hinted step drawn on the board in the hint's yellow, gone
# again after a move.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

hint='r == 255 && g == 220 && b == 40'

start_game
xdotool key --clearmodifiers F1
sleep 0.5
take_screenshot "Screenshot 0.png"
before=$(count_pixels "Screenshot 0.png" 800x600+0+0 "$hint")
[ "$before" -eq 0 ] || fail "hint pixels before any hint was asked for ($before)"

xdotool key --clearmodifiers ctrl+h
sleep 1.5
take_screenshot "Screenshot 1.png"
shown=$(count_pixels "Screenshot 1.png" 800x600+0+0 "$hint")
[ "$shown" -gt 40 ] || fail "Ctrl+H drew no hint on the board ($shown pixels)"

xdotool key --clearmodifiers Right
sleep 0.5
take_screenshot "Screenshot 2.png"
after=$(count_pixels "Screenshot 2.png" 800x600+0+0 "$hint")
[ "$after" -eq 0 ] || fail "the hint stayed after a move ($after pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
