# SIGTERM, SIGINT and SIGHUP end the game as a window close does: exit code 0 and the
# session's configuration written.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

for signal in TERM INT HUP; do
    rm -f quonstravel.cfg
    start_game
    xdotool key --clearmodifiers F1
    sleep 0.3
    xdotool key --clearmodifiers Right
    sleep 0.3
    kill -s "$signal" "$game_pid"
    wait_exit || fail "SIG$signal: exit code $?"
    [ -s quonstravel.cfg ] || fail "SIG$signal: no configuration written"
done
