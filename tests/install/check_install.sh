#!/usr/bin/env bash
# cmake --install lays out a Linux game: programs, the game folder's data, menu entry, icons,
# AppStream data and manual pages, all valid; the launcher's --help and --version answer
# without a window and without making the player's folder.
# Usage: check_install.sh BUILD_DIR
QUON_BUILD_DIR=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

prefix=$work/prefix
install_game "$prefix"

app=org.example.quonstravel
for entry in \
    "x bin/quonstravel" \
    "x bin/quonstravel-solve" \
    "x libexec/quonstravel/quonstravel" \
    "f share/games/quonstravel/quonstravel.ini" \
    "f share/games/quonstravel/quonstravel.lng" \
    "f share/games/quonstravel/levels/Default.lvl" \
    "f share/games/quonstravel/data/font.png" \
    "f share/games/quonstravel/data/piece quon.png" \
    "f share/games/quonstravel/data/snd move.wav" \
    "f share/applications/$app.desktop" \
    "f share/metainfo/$app.metainfo.xml" \
    "f share/icons/hicolor/64x64/apps/$app.png" \
    "f share/icons/hicolor/256x256/apps/$app.png" \
    "f share/mime/packages/$app.xml" \
    "f share/icons/hicolor/64x64/mimetypes/application-x-quonstravel-levelset.png" \
    "f share/icons/hicolor/256x256/mimetypes/application-x-quonstravel-pod.png" \
    "f share/man/man6/quonstravel.6.gz" \
    "f share/man/man6/quonstravel-solve.6.gz" \
    "f share/doc/quonstravel/copyright"; do
    kind=${entry%% *}
    path=$prefix/${entry#* }
    [ -f "$path" ] || fail "not installed: ${entry#* }"
    [ "$kind" != x ] || [ -x "$path" ] || fail "not executable: ${entry#* }"
done

# The installed game folder holds only what ships, nothing a session left in game/.
leftovers=$(cd "$prefix/share/games/quonstravel" &&
    find . -name '*.cfg' -o -name 'Screenshot*' -o -name '.gitkeep' -o -path ./data/icons)
[ -z "$leftovers" ] || fail "installed beside the shipped files: $leftovers"

for size in 64 256; do
    for icon in apps/$app mimetypes/application-x-quonstravel-levelset \
        mimetypes/application-x-quonstravel-pod; do
        geometry=$(identify -format '%w %h %m' "$prefix/share/icons/hicolor/${size}x$size/$icon.png")
        [ "$geometry" = "$size $size PNG" ] || fail "the ${size}px icon $icon is $geometry"
    done
done

desktop-file-validate "$prefix/share/applications/$app.desktop" ||
    fail "desktop-file-validate"
grep -qx 'Categories=Game;LogicGame;' "$prefix/share/applications/$app.desktop" ||
    fail "the menu entry is not in Game;LogicGame;"
# The menu entry opens both file types; a file manager finds them by the MIME file: a pod
# file by its content, since Perl's documentation is also named *.pod.
types='application/x-quonstravel-levelset;application/x-quonstravel-pod;'
grep -qx "MimeType=$types" "$prefix/share/applications/$app.desktop" ||
    fail "the menu entry does not declare MimeType=$types"
grep -qx 'Exec=quonstravel %f' "$prefix/share/applications/$app.desktop" ||
    fail "the menu entry does not hand the file to the game"
mime=$work/mime
mkdir -p "$mime/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/$app.xml" \
    "$mime/mime/packages/"
update-mime-database "$mime/mime" || fail "update-mime-database refused the MIME file"
cp "$prefix/share/games/quonstravel/levels/Default.lvl" "$work/Set.lvl"
printf '0101%0144d\r\n' 0 >"$work/Levels.pod"
printf '=head1 NAME\n\nPerl documentation\n' >"$work/Perl.pod"
for case in "Set.lvl application/x-quonstravel-levelset" \
    "Levels.pod application/x-quonstravel-pod" "Perl.pod application/x-perl"; do
    type=$(XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime gio info -a standard::content-type \
        "$work/${case% *}" | awk '/content-type/ {print $2}')
    [ "$type" = "${case#* }" ] || fail "${case% *} has the type $type, not ${case#* }"
done

appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >appstream.log 2>&1 ||
    fail "appstreamcli validate: $(cat appstream.log)"
appstreamcli validate-tree --no-net "$prefix" >appstream.log 2>&1 ||
    fail "appstreamcli validate-tree: $(cat appstream.log)"
for tag in summary description screenshot content_rating release; do
    grep -q "<$tag" "$prefix/share/metainfo/$app.metainfo.xml" || fail "no <$tag> in the metainfo"
done

for page in quonstravel quonstravel-solve; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
    zcat "$prefix/share/man/man6/$page.6.gz" | grep -q '^\.TH .* 6 ' ||
        fail "the manual page of $page is not in section 6"
done

# --help and --version: no window (no display at all) and no player's folder.
export XDG_DATA_HOME=$work/xdg HOME=$work/home
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quonstravel" --help) || fail "--help failed"
grep -q -- '--version' <<<"$help" || fail "--help does not list --version: $help"
grep -q 'XDG_DATA_HOME' <<<"$help" || fail "--help does not tell where the game keeps its files"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quonstravel" --version) ||
    fail "--version failed"
[ "$version" = "quonstravel 1.0c" ] || fail "--version says: $version"
[ ! -e "$work/xdg" ] && [ ! -e "$work/home" ] || fail "--help or --version made a folder"

# The solver runs from the prefix on the installed level set.
"$prefix/bin/quonstravel-solve" --first "$prefix/share/games/quonstravel/levels/Default.lvl" 1 >solve.log ||
    fail "quonstravel-solve: $(cat solve.log)"
grep -q '^Level 1: ' solve.log || fail "quonstravel-solve printed: $(cat solve.log)"
