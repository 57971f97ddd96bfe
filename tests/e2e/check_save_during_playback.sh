# F5 while the editor plays a solution on the board saves the level as it was: the file is
# the same as one saved before the playback.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

# Saves the set through the file requester under the name given.
save_as() {
    xdotool key --clearmodifiers F5
    sleep 1.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$1"
    xdotool key --clearmodifiers Return
    sleep 1
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

start_game
xdotool key --clearmodifiers F4
sleep 0.5
save_as Before
[ -f levels/Before.lvl ] || fail "the first save wrote no levels/Before.lvl"

xdotool key --clearmodifiers s
sleep 2
xdotool key --clearmodifiers p
sleep 1.2
save_as During
[ -f levels/During.lvl ] || fail "the save during the playback wrote no levels/During.lvl"
cmp -s levels/Before.lvl levels/During.lvl ||
    fail "the set saved during the playback differs from the set saved before it"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
