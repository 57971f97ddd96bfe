#!/usr/bin/env bash
# The launcher makes the player's game folder and keeps it: an installed copy whose game is
# replaced by a stand-in that reports the folder it was started in and its arguments.
# Usage: check_launcher.sh BUILD_DIR
QUON_BUILD_DIR=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

pristine=$work/pristine
install_game "$pristine"
cat >"$pristine/libexec/quonstravel/quonstravel" <<'STUB'
#!/bin/sh
# Stands in for the game: tells where it was started and with what.
{ pwd; for arg in "$@"; do echo "$arg"; done; } >"$STUB_REPORT"
STUB

# Each case gets a fresh installation in $prefix (by default beside the home), a home and a
# data folder of its own.
fresh() {
    rm -rf "$work/case"
    mkdir -p "$work/case/home"
    prefix=${1:-$work/case/prefix}
    mkdir -p "$(dirname "$prefix")"
    cp -a "$pristine" "$prefix"
    shipped=$prefix/share/games/quonstravel
    export HOME=$work/case/home XDG_DATA_HOME=$work/case/data STUB_REPORT=$work/case/report
    folder=$XDG_DATA_HOME/quonstravel
}

launch() {
    rm -f "$STUB_REPORT"
    "$prefix/bin/quonstravel" "$@" >"$work/case/launch.log" 2>&1 ||
        fail "the launcher failed: $(cat "$work/case/launch.log")"
}

started_in() {
    [ -f "$STUB_REPORT" ] || fail "the game was not started"
    [ "$(head -n 1 "$STUB_REPORT")" = "$(realpath -m "$1")" ] ||
        fail "the game started in $(head -n 1 "$STUB_REPORT"), not in $1"
}

links_to() {
    [ -L "$1" ] || fail "$1 is not a link"
    [ "$(realpath "$1")" = "$(realpath "$2")" ] || fail "$1 leads to $(realpath "$1"), not $2"
}

# A copy the player owns, equal to $2.
copy_of() {
    [ -f "$1" ] && [ ! -L "$1" ] || fail "$1 is not a file of its own"
    same_file "$1" "$2" || fail "$1 differs from $2"
}

case_first_start() {
    fresh
    before=$(snapshot "$prefix")
    launch -x "two words"
    started_in "$folder"
    [ "$(tail -n +2 "$STUB_REPORT")" = $'-x\ntwo words' ] ||
        fail "the game got the arguments: $(tail -n +2 "$STUB_REPORT")"
    links_to "$folder/data" "$shipped/data"
    links_to "$folder/quonstravel.lng" "$shipped/quonstravel.lng"
    copy_of "$folder/quonstravel.ini" "$shipped/quonstravel.ini"
    copy_of "$folder/levels/Default.lvl" "$shipped/levels/Default.lvl"
    [ "$(snapshot "$prefix")" = "$before" ] || fail "the first start wrote into the prefix"
}

case_folder_without_xdg_data_home() {
    fresh
    unset XDG_DATA_HOME
    launch
    started_in "$HOME/.local/share/quonstravel"
    fresh
    XDG_DATA_HOME=relative/data launch
    started_in "$HOME/.local/share/quonstravel"
    [ ! -e "$work/case/relative" ] || fail "a relative XDG_DATA_HOME was used"
}

# Installed for one player only, into ~/.local: the installed folder is not the player's.
case_installed_in_home() {
    fresh "$work/case/home/.local"
    unset XDG_DATA_HOME
    launch
    started_in "$HOME/.local/share/quonstravel"
    links_to "$HOME/.local/share/quonstravel/data" "$shipped/data"
    copy_of "$HOME/.local/share/quonstravel/quonstravel.ini" "$shipped/quonstravel.ini"
}

# The game runs in its own folder: a file named relative to where the player stands gets
# that place in front; an absolute name, options and their values stay as they are.
case_files_are_named_for_the_game_folder() {
    fresh
    mkdir -p "$work/case/here/sets"
    touch "$work/case/here/sets/Mine.lvl" "$work/case/here/-odd.pod"
    (cd "$work/case/here" && launch -platform xcb sets/Mine.lvl /tmp/Set.lvl -- -odd.pod)
    expected=$'-platform\nxcb\n'"$work/case/here/sets/Mine.lvl"$'\n/tmp/Set.lvl\n--\n'
    expected+="$work/case/here/-odd.pod"
    [ "$(tail -n +2 "$STUB_REPORT")" = "$expected" ] ||
        fail "the game got: $(tail -n +2 "$STUB_REPORT")"
}

case_help_and_version_start_nothing() {
    fresh
    for option in --help --version; do
        launch -x "$option"
        [ ! -e "$STUB_REPORT" ] || fail "$option started the game"
        [ ! -e "$XDG_DATA_HOME" ] || fail "$option made the player's folder"
    done
}

# A newer installation: new and changed shipped files come in, the player's stay.
case_newer_installation() {
    fresh
    launch
    echo "edited" >>"$folder/levels/Default.lvl"
    cp "$folder/levels/Default.lvl" "$work/case/edited.lvl"
    for written in quonstravel.cfg "Screenshot 1.png" levels/Mine.lvl; do
        echo "the game's own" >"$folder/$written"
    done
    echo "; newer" >>"$shipped/quonstravel.ini"
    cp "$shipped/levels/Default.lvl" "$shipped/levels/Expert.lvl"
    echo "newer" >>"$shipped/levels/Default.lvl"
    launch
    started_in "$folder"
    copy_of "$folder/quonstravel.ini" "$shipped/quonstravel.ini"
    copy_of "$folder/levels/Expert.lvl" "$shipped/levels/Expert.lvl"
    copy_of "$folder/levels/Default.lvl" "$work/case/edited.lvl"
    for written in quonstravel.cfg "Screenshot 1.png" levels/Mine.lvl; do
        [ "$(cat "$folder/$written")" = "the game's own" ] || fail "$written was touched"
    done
    # The player's version stays the player's through later installations too.
    echo "newest" >>"$shipped/levels/Default.lvl"
    launch
    copy_of "$folder/levels/Default.lvl" "$work/case/edited.lvl"
}

case_files_no_longer_shipped() {
    fresh
    cp "$shipped/levels/Default.lvl" "$shipped/levels/Old.lvl"
    cp "$shipped/levels/Default.lvl" "$shipped/levels/Kept.lvl"
    launch
    echo "edited" >>"$folder/levels/Kept.lvl"
    rm "$shipped/levels/Old.lvl" "$shipped/levels/Kept.lvl"
    launch
    [ ! -e "$folder/levels/Old.lvl" ] || fail "a level set no longer shipped stayed"
    [ -f "$folder/levels/Kept.lvl" ] || fail "a level set the player edited went"
}

# The installation moves (another prefix): the links follow it; the player's own data stays.
case_moved_installation() {
    fresh
    launch
    rm "$folder/quonstravel.lng"
    echo "the player's texts" >"$folder/quonstravel.lng"
    mv "$prefix" "$work/case/moved"
    prefix=$work/case/moved
    shipped=$prefix/share/games/quonstravel
    launch
    started_in "$folder"
    links_to "$folder/data" "$shipped/data"
    [ "$(cat "$folder/quonstravel.lng")" = "the player's texts" ] ||
        fail "the player's language file was replaced"
}

for check in $(declare -F | awk '$3 ~ /^case_/ {print $3}'); do
    echo "${check#case_}"
    ("$check")
done
