# Ctrl + = shows every canvas pixel as a sharp 2 x 2 block, Ctrl + 0 goes back to the
# automatic zoom, and Alt + Enter fills the screen and gives the window back as it was.
start_game

window_shape() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {left = $NF}
        /Absolute upper-left Y/ {top = $NF}
        /Width/ {width = $NF}
        /Height/ {height = $NF}
        END {print left, top, width, height}'
}

# Pixels of a screen area that differ from their block's top-left one, for blocks of
# $5 x $5 counted from the area's corner.
pixels_off_block() {
    import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- | tail -n +2 |
        sed -E 's/^([0-9]+),([0-9]+):.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/' |
        awk -v z="$5" '{ key = int($1 / z) " " int($2 / z); colour = $3 " " $4 " " $5
                         if (!(key in first)) first[key] = colour
                         else if (first[key] != colour) off++ } END { print off + 0 }'
}

read -r left top width height <<<"$(window_shape)"
menu=$((height - 600))
xdotool key --clearmodifiers ctrl+equal
sleep 1
read -r zleft ztop zwidth zheight <<<"$(window_shape)"
# 1600 pixels do not fit on the 1280-pixel screen: the window fills its width.
[ "$zwidth" -eq 1280 ] || fail "zoomed window $zwidth wide"
# The board's middle, where the title's logo and text are drawn: 2 x 2 blocks throughout.
off=$(pixels_off_block "$((zleft + 400))" "$((ztop + menu + 40))" 480 320 2)
[ "$off" -eq 0 ] || fail "$off pixels off their 2 x 2 blocks"
# At zoom 1 the same area has pixels that a block would not hold.
xdotool key --clearmodifiers ctrl+minus
sleep 1
read -r uleft utop uwidth uheight <<<"$(window_shape)"
[ "$uwidth" -eq 640 ] || fail "zoomed out to $uwidth wide"
off=$(pixels_off_block "$uleft" "$((utop + menu))" 640 200 2)
[ "$off" -gt 0 ] || fail "a zoom of 1 shows blocks"
xdotool key --clearmodifiers ctrl+0

read -r before_left before_top before_width before_height <<<"$(window_shape)"
xdotool key --clearmodifiers alt+Return
sleep 1
read -r fleft ftop fwidth fheight <<<"$(window_shape)"
[ "$fleft $ftop $fwidth $fheight" = "0 0 1280 1024" ] ||
    fail "full screen is $fwidth x $fheight at $fleft, $ftop"
xdotool key --clearmodifiers alt+Return
sleep 1
read -r aleft atop awidth aheight <<<"$(window_shape)"
[ "$aleft $atop $awidth $aheight" = "$before_left $before_top $before_width $before_height" ] ||
    fail "window back as $awidth x $aheight at $aleft, $atop, was $before_width x $before_height at $before_left, $before_top"

xdotool key --clearmodifiers alt+x
wait_exit || fail "exit code $?"
