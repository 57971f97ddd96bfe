#!/usr/bin/env bash
# The player's game folder: made from the shipped files on first use, brought up to date
# later without touching what the player changed or what the game wrote.
# Usage: check_prepare_game_folder.sh <prepare-game-folder script>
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

# An installed copy: every file counts, except what an earlier run left behind.
shipped=$work/shipped
player=$work/player
mkdir -p "$shipped/data" "$shipped/levels"
echo "ini 1" >"$shipped/quonstravel.ini"
echo "set 1" >"$shipped/levels/Default.lvl"
echo "star 1" >"$shipped/data/star.png"
echo "sound 1" >"$shipped/data/snd move.wav"
echo "moon 1" >"$shipped/data/moon.png"
echo "left by a run" >"$shipped/quonstravel.cfg"
echo "left by a run" >"$shipped/Screenshot 0.png"

"$prepare" "$shipped" "$player"
expect_content "$player/quonstravel.ini" "ini 1"
expect_content "$player/data/snd move.wav" "sound 1"
expect_missing "$player/quonstravel.cfg"
expect_missing "$player/Screenshot 0.png"

# A session: new highscores in the set, a screenshot, the configuration, a lost picture.
echo "set 1 with scores" >"$player/levels/Default.lvl"
echo "shot" >"$player/Screenshot 0.png"
echo "cfg" >"$player/quonstravel.cfg"
echo "mine" >"$player/levels/Mine.lvl"
rm "$player/data/moon.png"
# A new version ships.
echo "ini 2" >"$shipped/quonstravel.ini"
echo "set 2" >"$shipped/levels/Default.lvl"
echo "star 2" >"$shipped/data/star.png"
echo "ogg" >"$shipped/data/snd move.ogg"
rm "$shipped/data/snd move.wav"

"$prepare" "$shipped" "$player"
expect_content "$player/quonstravel.ini" "ini 2"
expect_content "$player/data/star.png" "star 2"
expect_content "$player/data/snd move.ogg" "ogg"
expect_missing "$player/data/snd move.wav"
expect_content "$player/data/moon.png" "moon 1"
expect_content "$player/levels/Default.lvl" "set 1 with scores"
expect_content "$player/Screenshot 0.png" "shot"
expect_content "$player/quonstravel.cfg" "cfg"
expect_content "$player/levels/Mine.lvl" "mine"

# The player's set stays the player's through later versions too.
echo "set 3" >"$shipped/levels/Default.lvl"
"$prepare" "$shipped" "$player"
expect_content "$player/levels/Default.lvl" "set 1 with scores"
# Once the player's copy matches the shipped one again, updates reach it again.
echo "set 3" >"$player/levels/Default.lvl"
"$prepare" "$shipped" "$player"
echo "set 4" >"$shipped/levels/Default.lvl"
"$prepare" "$shipped" "$player"
expect_content "$player/levels/Default.lvl" "set 4"

# A checkout: only what git tracks is shipped, whatever else lies in the folder.
repo=$work/repo
mkdir -p "$repo/game/data" "$repo/game/levels"
echo "tracked" >"$repo/game/data/font.png"
echo "tracked" >"$repo/game/quonstravel.ini"
touch "$repo/game/levels/.gitkeep"
git -C "$repo" init -q
git -C "$repo" add game
echo "untracked" >"$repo/game/levels/Saved.lvl"
echo "untracked" >"$repo/game/data/snd zoom.ogg"
"$prepare" "$repo/game" "$work/from-git"
expect_content "$work/from-git/data/font.png" "tracked"
expect_content "$work/from-git/quonstravel.ini" "tracked"
expect_missing "$work/from-git/levels/Saved.lvl"
expect_missing "$work/from-git/data/snd zoom.ogg"
expect_missing "$work/from-git/levels/.gitkeep"
[ -d "$work/from-git/levels" ] || fail "no levels folder"

# --exact: a bare copy for tests, whatever was there before.
mkdir -p "$work/exact"
echo "old" >"$work/exact/quonstravel.cfg"
"$prepare" --exact "$repo/game" "$work/exact"
expect_missing "$work/exact/quonstravel.cfg"
expect_missing "$work/exact/.shipped-files"
expect_content "$work/exact/data/font.png" "tracked"

if "$prepare" "$repo/game" "$repo/game" 2>/dev/null; then
    fail "the shipped folder itself was accepted as the game's folder"
fi

[ "$failures" -eq 0 ]
