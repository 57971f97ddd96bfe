# A level set named on the command line opens as the load would open it: the session that
# ends keeps it as its set, and a file that cannot be read is reported in a message box
# while the game goes on.
printf 'stars=0\nmoon=0\n' >quonstravel.ini
cp levels/Expert.lvl "$PWD/My Set.data"

start_game "$PWD/My Set.data"
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
grep -qa 'My Set.data' quonstravel.cfg || fail "the session did not keep the set named"

"$QUON_BINARY" "$PWD/No such set.lvl" >game.log 2>&1 &
game_pid=$!
box=$(timeout 30 xdotool search --sync --name "^$title\$" | head -n 1) ||
    fail "no window"
# The message box comes over the game's window, with the file's name in it.
for _ in $(seq 1 100); do
    [ "$(xdotool search --name "^$title\$" | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --name "^$title\$" | wc -l)" -ge 2 ] || fail "no message box"
xdotool key --clearmodifiers Return
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the message"
kill -s TERM "$game_pid"
wait_exit || fail "exit code $?"
grep -qa 'My Set.data' quonstravel.cfg || fail "the set of the last run was not kept"
