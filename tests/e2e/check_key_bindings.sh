# Ctrl + K and the keys A, D, W, S rebind movement: the piece then moves with D and no
# longer with the arrows, and the keys are stored in the configuration file.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

# Counts the pixels of a region of a PNG whose colour passes an awk test on r, g, b.
count_pixels() {
    local file=$1 geometry=$2 test=$3
    convert "$file" -crop "$geometry" +repage -depth 8 txt:- | tail -n +2 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/' |
        awk "{ r = \$1; g = \$2; b = \$3; if ($test) n++ } END { print n + 0 }"
}

take_screenshot() {
    xdotool key --clearmodifiers ctrl+o
    for _ in $(seq 1 50); do
        [ -f "Screenshot $1.png" ] && return 0
        sleep 0.1
    done
    fail "no Screenshot $1.png written"
}

# Single and triple blocks (blue and cyan); a triple block worn once turns green.
bluish='r < 110 && b > 170'
board=780x500+10+40

start_game
xdotool key --clearmodifiers ctrl+k
sleep 0.3
for key in a d w s; do
    xdotool key --clearmodifiers "$key"
    sleep 0.2
done
take_screenshot 0
# Four rows of labels and keys, drawn in white from x = 10 on.
rows=$(count_pixels "Screenshot 0.png" 300x120+0+195 'r > 200 && g > 200 && b > 200')
[ "$rows" -gt 300 ] || fail "the key-binding screen shows no bindings ($rows white pixels)"

xdotool key --clearmodifiers space # starts a game once all four keys are in
sleep 0.5
take_screenshot 1
blocks=$(count_pixels "Screenshot 1.png" "$board" "$bluish")
[ "$blocks" -gt 5000 ] || fail "no board of blocks after Space ($blocks blue and cyan pixels)"

xdotool key --clearmodifiers Right
sleep 0.3
xdotool key --clearmodifiers Right
sleep 0.5
take_screenshot 2
arrows=$(count_pixels "Screenshot 2.png" "$board" "$bluish")
[ "$arrows" -eq "$blocks" ] || fail "the arrow keys still move the piece ($blocks, then $arrows)"

xdotool key --clearmodifiers d
sleep 0.3
xdotool key --clearmodifiers d
sleep 0.5
take_screenshot 3
moved=$(count_pixels "Screenshot 3.png" "$board" "$bluish")
[ "$moved" -lt "$blocks" ] || fail "D did not move the piece ($blocks, then $moved blue and cyan pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
size=$(stat -c %s quonstravel.cfg)
# The four keys, then the language, the zoom setting, the full-screen byte, the dead-end
# warning's item and the assisted game.
keys=$(od -An -tu1 -j $((size - 9)) -N4 quonstravel.cfg | tr -s ' ' | sed 's/^ //')
[ "$keys" = "65 68 87 83" ] || fail "stored keys $keys"
