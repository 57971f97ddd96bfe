# The highscore table: in every row the name starts clearly right of the rank, a space's
# width away rather than touching it ("10Newbie").
printf 'stars=0\nmoon=0\n' >quonstravel.ini
start_game
xdotool key --clearmodifiers F3
sleep 0.5
xdotool key --clearmodifiers ctrl+o
for _ in $(seq 1 50); do
    [ -f "Screenshot 0.png" ] && break
    sleep 0.1
done
[ -f "Screenshot 0.png" ] || fail "no screenshot written"

# For each text line right of the centre (ranks and names), the widest run of columns
# without ink between the line's first and last ink.
gaps=$(convert "Screenshot 0.png" -crop 200x230+400+100 +repage -depth 8 txt:- | tail -n +2 |
    sed -E 's/^([0-9]+),([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/' |
    awk '$3 + $4 + $5 > 300 { ink[$2, $1] = 1; inked[$2] = 1 }
    END {
        for (y = 0; y < 230; y++) {
            if (!(y in inked)) { open = 0; continue }
            if (!open) { lines++; open = 1 }
            for (x = 0; x < 200; x++) if ((y, x) in ink) column[lines, x] = 1
        }
        for (l = 1; l <= lines; l++) {
            first = -1; widest = 0; gap = 0
            for (x = 0; x < 200; x++) {
                if (!((l, x) in column)) { gap++; continue }
                if (first >= 0 && gap > widest) widest = gap
                first = x; gap = 0
            }
            printf "%d ", widest
        }
    }')
count=$(echo "$gaps" | wc -w)
[ "$count" -eq 10 ] || fail "expected 10 table rows right of the centre, found $count ($gaps)"
for gap in $gaps; do
    # Letters of a word stand about 3 pixels apart; a space leaves about 9.
    [ "$gap" -ge 6 ] || fail "a name touches its rank: gaps $gaps"
done

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
