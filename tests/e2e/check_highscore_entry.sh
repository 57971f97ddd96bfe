# A whole session as a player has it: a game, two falls, game over, a name entered into the
# highscore table, Alt + X. The level set with the new entry, the configuration and the
# screenshot are written here, in the game's own folder (run-all then makes sure that the
# shipped folder is untouched).
printf 'stars=0\nmoon=0\nlives=1\nscore per block=1000\n' >quonstravel.ini
shipped_set=$(sha256sum levels/Default.lvl)
start_game
xdotool key --clearmodifiers F1
sleep 0.5
# Off the left edge of the first level, twice: the second fall ends the game. Three steps
# reach the edge from its start; steps after a fall are not taken while the piece shrinks.
fall_off_the_left_edge() {
    for _ in 1 2 3; do
        xdotool key --clearmodifiers Left
        sleep 0.2
    done
    sleep 3
}
fall_off_the_left_edge
fall_off_the_left_edge
# A key ends the game-over banner; the table then waits for the name.
xdotool key --clearmodifiers space
sleep 1
xdotool type --delay 60 "Tester"
xdotool key --clearmodifiers Return
sleep 1
xdotool key --clearmodifiers ctrl+o
sleep 0.5
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"

[ -f "Screenshot 0.png" ] || fail "no screenshot written"
[ -f quonstravel.cfg ] || fail "no quonstravel.cfg written"
[ "$(sha256sum levels/Default.lvl)" != "$shipped_set" ] ||
    fail "the level set holds no new highscore"
