# A first start follows the locale: under fr_FR the title speaks French, under en_US English,
# and the French choice is stored.
printf 'stars=0\nmoon=0\n' >quonstravel.ini
unset LC_ALL LC_MESSAGES

# The language index, before the zoom setting, the full-screen byte, the dead-end warning's
# item and the assisted game at the end.
stored_language() {
    od -An -tu1 -j $(($(stat -c %s quonstravel.cfg) - 5)) -N1 quonstravel.cfg | tr -d ' '
}

# A first start under the locale $1: the title's footer as $2.png, then Alt + X.
first_start() {
    rm -f quonstravel.cfg "Screenshot 0.png"
    export LANG=$1
    start_game
    take_screenshot "Screenshot 0.png"
    convert "Screenshot 0.png" -crop 800x45+0+555 +repage "$2.png"
    xdotool key --clearmodifiers alt+x
    wait_exit || fail "exit code $?"
}

first_start en_US.UTF-8 english
[ "$(stored_language)" = "1" ] || fail "stored language $(stored_language), not English"
first_start fr_FR.UTF-8 french
[ "$(stored_language)" = "2" ] || fail "stored language $(stored_language), not French"

# "F1: Play ... F3: High Scores" against the French footer.
footer=$(compare -metric AE english.png french.png null: 2>&1 | cut -d' ' -f1 || true)
[ "${footer:-0}" -gt 100 ] || fail "the title's footer did not change ($footer pixels)"
