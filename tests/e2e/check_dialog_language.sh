# Qt's own dialog texts follow the language: a French first start maps Qt's French
# translation into the game's process, "Deutsch" from the Language menu swaps it for the
# German one, and English leaves none.
printf 'stars=0\nmoon=0\n' >quonstravel.ini
unset LC_ALL LC_MESSAGES
export LANG=fr_FR.UTF-8

# The Qt translations the game's process has mapped, one file name a line, sorted.
mapped_translations() {
    grep -o 'qtbase_[A-Za-z_]*\.qm' "/proc/$game_pid/maps" | sort -u || true
}

# Waits up to 5 s for the mapped translations to be $1 (empty for none).
expect_translations() {
    for _ in $(seq 1 50); do
        [ "$(mapped_translations)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "Qt translations mapped: '$(mapped_translations | tr '\n' ' ')', not '$1'"
}

# Chooses the language $1 places below the first of the Language menu.
choose_language() {
    xdotool key --clearmodifiers alt+l
    sleep 0.5
    for _ in $(seq 1 "$1"); do
        xdotool key --clearmodifiers Down
    done
    xdotool key --clearmodifiers Return
}

start_game
expect_translations qtbase_fr.qm
choose_language 0 # Deutsch
expect_translations qtbase_de.qm
choose_language 1 # English
expect_translations ""
xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
