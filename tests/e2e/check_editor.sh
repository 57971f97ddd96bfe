# F4 opens the editor; the wheel picks a block and a drag paints it; Alt + arrows resize;
# Ctrl + R makes a random level; F4 plays it; after Alt + X and a restart the editor shows
# the edited level again, carried over by the configuration file.
printf 'stars=0\nmoon=0\n' >quonstravel.ini

cyan='r < 110 && g > 170 && b > 170'
board=500x420+150+40

# The right and bottom edge of the editor's grid in a screenshot: the right-most column and
# the lowest row of the board's area holding a long run of the grid's grey.
grid_edges() {
    convert "$1" -crop "$board" +repage -depth 8 txt:- | tail -n +2 |
        sed -E 's/^([0-9]+),([0-9]+):.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/' |
        awk '$3 == 128 && $4 == 128 && $5 == 128 { column[$1]++; row[$2]++; n++ }
             END {
                 for (x in column) if (column[x] >= 20 && x + 0 > right) right = x + 0
                 for (y in row) if (row[y] >= 20 && y + 0 > bottom) bottom = y + 0
                 print right + 150, bottom + 40, n + 0
             }'
}

start_game
read -r left top < <(canvas_origin)

xdotool key --clearmodifiers F4
sleep 0.5
take_screenshot "Screenshot 0.png"
read -r right0 bottom0 grey0 < <(grid_edges "Screenshot 0.png")
[ "$grey0" -gt 300 ] || fail "no grid in the editor ($grey0 grey pixels)"

# Two notches away from the player over the board: the third block, STEP3. Then a drag
# down the middle of the board paints a column of it.
cyan0=$(count_pixels "Screenshot 0.png" "$board" "$cyan")
xdotool mousemove $((left + 400)) $((top + 250))
sleep 0.2
xdotool click 4
sleep 0.2
xdotool click 4
sleep 0.2
xdotool mousedown 1
for y in $(seq 150 10 "$((bottom0 - 5))"); do
    xdotool mousemove $((left + right0 - 10)) $((top + y))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.5
take_screenshot "Screenshot 1.png"
cyan1=$(count_pixels "Screenshot 1.png" "$board" "$cyan")
[ "$cyan1" -gt $((cyan0 + 1500)) ] || fail "the drag painted no STEP3 blocks ($cyan0, then $cyan1)"

# Two columns more and one row more: the centred grid's right edge moves one cell, its
# bottom half a cell.
xdotool mousemove $((left + 20)) $((top + 20))
xdotool key --clearmodifiers alt+Right
sleep 0.2
xdotool key --clearmodifiers alt+Right
sleep 0.2
xdotool key --clearmodifiers alt+Down
sleep 0.5
take_screenshot "Screenshot 2.png"
read -r right2 bottom2 _ < <(grid_edges "Screenshot 2.png")
[ $((right2 - right0)) -ge 28 ] || fail "Alt + Right did not widen the grid ($right0, then $right2)"
[ $((bottom2 - bottom0)) -ge 14 ] || fail "Alt + Down did not heighten the grid ($bottom0, then $bottom2)"

xdotool key --clearmodifiers ctrl+r
sleep 0.5
take_screenshot "Screenshot 3.png"
read -r right3 bottom3 _ < <(grid_edges "Screenshot 3.png")
[ "$right3 $bottom3" = "$right2 $bottom2" ] || fail "Ctrl + R changed the size"
changed=$(compare -metric AE -extract "$board" "Screenshot 2.png" "Screenshot 3.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 500 ] || fail "Ctrl + R left the board as it was"

xdotool key --clearmodifiers F4
sleep 0.5
take_screenshot "Screenshot 4.png"
read -r _ _ grey4 < <(grid_edges "Screenshot 4.png")
[ "$grey4" -lt 50 ] || fail "the grid is still drawn in play ($grey4 grey pixels)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
[ -f quonstravel.cfg ] || fail "no configuration written"

start_game
xdotool key --clearmodifiers F4
sleep 0.5
take_screenshot "Screenshot 5.png"
again=$(compare -metric AE -extract "$board" "Screenshot 3.png" "Screenshot 5.png" null: 2>&1 || true)
[ "${again%% *}" -lt 50 ] || fail "the restarted editor shows another level ($again pixels differ)"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
