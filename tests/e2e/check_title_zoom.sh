# The first word flies in enlarged up to 50 times, and filtered: not as big square texels.
# Enlarged with the nearest texel, every run of identical pixels along a row is as long as
# the scale (4 pixels or more while the word is large); filtered, the colour changes from
# pixel to pixel across each texel, so a good part of the word lies in shorter runs.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

# The share (in %) of the word's pixels, everything brighter than the empty sky, that lie in
# runs of fewer than 4 identical pixels; and the number of the word's pixels.
short_runs() {
    convert "$1" -crop 780x490+10+10 +repage -depth 8 txt:- | tail -n +2 |
        sed -E 's/^([0-9]+),([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\2 \3 \4 \5/' |
        awk '
        function endRun() {
            if (n > 0 && !sky) { total += n; if (n < 4) short += n }
            n = 0
        }
        {
            colour = $2 " " $3 " " $4
            if ($1 != row || colour != last) endRun()
            sky = $2 + $3 + $4 < 60; last = colour; row = $1; n++
        }
        END { endRun(); printf "%d %d\n", total ? 100 * short / total : 0, total }'
}

start_game
for i in $(seq 0 7); do
    xdotool key --clearmodifiers ctrl+o
    sleep 0.15
done
for _ in $(seq 1 50); do
    [ -f "Screenshot 7.png" ] && break
    sleep 0.1
done

large=0
for i in $(seq 0 7); do
    [ -f "Screenshot $i.png" ] || fail "no Screenshot $i.png written"
    read -r share pixels < <(short_runs "Screenshot $i.png")
    # Only a word covering much of the canvas is enlarged enough to tell.
    [ "$pixels" -ge 150000 ] || continue
    large=$((large + 1))
    [ "$share" -ge 33 ] ||
        fail "Screenshot $i.png: only $share% of the enlarged word in short runs: square texels"
done
[ "$large" -ge 1 ] || fail "no screenshot caught the word in flight"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
