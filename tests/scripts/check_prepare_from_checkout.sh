#!/usr/bin/env bash
# The player's folder made from game/ of a checkout, as ./run and the build do it: only
# what git tracks is shipped, whatever an earlier session left in game/; later runs bring
# in new versions and keep what the player changed. (The launcher checks cover the
# installed folder.)
# Usage: check_prepare_from_checkout.sh <prepare-user-folder script>
set -euo pipefail
prepare=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "failed: $*" >&2
    failures=$((failures + 1))
}
expect_content() {
    [ -f "$1" ] && [ "$(cat "$1")" = "$2" ] || fail "$1 should hold \"$2\""
}
expect_missing() {
    [ ! -e "$1" ] || fail "$1 should not be there"
}

repo=$work/repo
game=$repo/game
mkdir -p "$game/data" "$game/levels"
echo "font 1" >"$game/data/font.png"
echo "set 1" >"$game/levels/Default.lvl"
echo "ini 1" >"$game/quonstravel.ini"
echo "gone" >"$game/data/old.png"
touch "$game/levels/.gitkeep"
git -C "$repo" init -q
git -C "$repo" add game
# What sessions in game/ itself used to leave there, and a tracked file since deleted.
echo "left" >"$game/quonstravel.cfg"
echo "left" >"$game/Screenshot 0.png"
echo "left" >"$game/levels/Saved.lvl"
echo "left" >"$game/data/snd zoom.ogg"
rm "$game/data/old.png"

player=$work/player
"$prepare" "$game" "$player"
expect_content "$player/data/font.png" "font 1"
expect_content "$player/levels/Default.lvl" "set 1"
expect_content "$player/quonstravel.ini" "ini 1"
for left in quonstravel.cfg "Screenshot 0.png" levels/Saved.lvl "data/snd zoom.ogg" \
    data/old.png levels/.gitkeep; do
    expect_missing "$player/$left"
done

# A session: a highscore in the set, and the game's own files.
echo "set 1 with scores" >"$player/levels/Default.lvl"
echo "cfg" >"$player/quonstravel.cfg"
# The next version, not yet committed: the working copy is what ships.
echo "font 2" >"$game/data/font.png"
echo "set 2" >"$game/levels/Default.lvl"
"$prepare" "$game" "$player"
expect_content "$player/data/font.png" "font 2"
expect_content "$player/levels/Default.lvl" "set 1 with scores"
expect_content "$player/quonstravel.cfg" "cfg"

# Once the player's copy is the shipped one again, later versions reach it again.
echo "set 2" >"$player/levels/Default.lvl"
"$prepare" "$game" "$player"
echo "set 3" >"$game/levels/Default.lvl"
"$prepare" "$game" "$player"
expect_content "$player/levels/Default.lvl" "set 3"

if "$prepare" "$game" "$game" 2>/dev/null; then
    fail "the shipped folder itself was taken as the game's folder"
fi

[ "$failures" -eq 0 ]
