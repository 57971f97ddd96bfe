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

# The game's window and its dialog, once the dialog is shown.
wait_for_dialog() {
    for _ in $(seq 1 100); do
        [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -ge 2 ] &&
            return 0
        sleep 0.1
    done
    fail "$1: no dialog shown"
}

# A signal ends the game whatever dialog is open: it closes as if cancelled, and the
# session is kept.
for dialog in save-requester fill-question; do
    rm -f quonstravel.cfg
    start_game
    case $dialog in
    save-requester)
        xdotool key --clearmodifiers F5
        ;;
    fill-question)
        xdotool key --clearmodifiers F4
        sleep 0.3
        xdotool key --clearmodifiers ctrl+f
        ;;
    esac
    wait_for_dialog "$dialog"
    kill -s TERM "$game_pid"
    wait_exit || fail "SIGTERM with the $dialog open: exit code $?"
    [ -s quonstravel.cfg ] || fail "SIGTERM with the $dialog open: no configuration written"
    [ ! -e levels/Default.lvl.new ] || fail "$dialog: a save was started"
done

# A configuration that cannot be written after a signal: nobody can be asked, so it is
# said on standard error and the exit code is not 0.
rm -rf quonstravel.cfg
mkdir quonstravel.cfg
start_game
kill -s TERM "$game_pid"
if wait_exit; then
    fail "a configuration not written ended with exit code 0"
fi
grep -q "quonstravel.cfg" game.log || fail "no word of the configuration on standard error"
rmdir quonstravel.cfg
