# The language file on the real binary: an English first start, then "Deutsch" from the
# "Language" menu changes the menu bar and the status line, and the choice is stored.
printf 'stars=0\nmoon=0\n' >quonstravel.ini
# A first start without a German locale speaks English.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# Waits for "Screenshot $1.png" after Ctrl + O.
take_screenshot() {
    xdotool key --clearmodifiers ctrl+o
    for _ in $(seq 1 50); do
        [ -f "Screenshot $1.png" ] && return 0
        sleep 0.1
    done
    fail "no Screenshot $1.png written"
}

# The menu bar: the top 20 rows of the window, as the screen shows them.
menu_bar() {
    eval "$(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {print "left=" $NF}
        /Absolute upper-left Y/ {print "top=" $NF}')"
    import -window root -crop "400x20+$left+$top" +repage "$1"
}


# The language index, before the zoom setting, the full-screen byte, the dead-end warning's
# item and the assisted game at the end.
stored_language() {
    od -An -tu1 -j $(($(stat -c %s quonstravel.cfg) - 5)) -N1 quonstravel.cfg | tr -d ' '
}

start_game
xdotool key --clearmodifiers F1
sleep 0.5
take_screenshot 0
menu_bar english.png

xdotool key --clearmodifiers alt+l
sleep 0.5
xdotool key --clearmodifiers Return # the first language, "Deutsch"
sleep 0.5
take_screenshot 1
menu_bar german.png

# "Game Editor Settings" against "Spiel Editor Einstellungen".
menu=$(compare -metric AE english.png german.png null: 2>&1 | cut -d' ' -f1 || true)
[ "${menu:-0}" -gt 100 ] || fail "the menu bar did not change ($menu pixels)"
# The score label at the left of the status line: "Score: 0" against "Punkte: 0".
convert "Screenshot 0.png" -crop 280x40+0+555 +repage score0.png
convert "Screenshot 1.png" -crop 280x40+0+555 +repage score1.png
status=$(compare -metric AE score0.png score1.png null: 2>&1 | cut -d' ' -f1 || true)
[ "${status:-0}" -gt 50 ] || fail "the status line did not change ($status pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
[ "$(stored_language)" = "0" ] || fail "stored language $(stored_language), not Deutsch"

# The next start keeps German even without a German locale.
start_game
xdotool key --clearmodifiers F1
sleep 0.5
take_screenshot 2
convert "Screenshot 2.png" -crop 280x40+0+555 +repage score2.png
again=$(compare -metric AE score1.png score2.png null: 2>&1 | cut -d' ' -f1 || true)
[ "${again:-1}" -lt 20 ] || fail "the next start is not German ($again pixels)"
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
