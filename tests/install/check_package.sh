#!/usr/bin/env bash
# cpack -G DEB: the package holds the installed game the Debian way, depends on the libraries
# its programs link (found by dpkg-shlibdeps) and on Qt's translations, describes itself, and
# lintian finds no error.
# Usage: check_package.sh BUILD_DIR
QUON_BUILD_DIR=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

cpack --config "$QUON_BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work/package" >cpack.log 2>&1 ||
    fail "cpack: $(cat cpack.log)"
deb=$(find "$work/package" -maxdepth 1 -name 'quonstravel_*.deb')
[ -n "$deb" ] || fail "no package made: $(cat cpack.log)"
[ "$(basename "$deb")" = "quonstravel_1.0c_$(dpkg --print-architecture).deb" ] ||
    fail "the package is named $(basename "$deb")"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = quonstravel ] || fail "package name $(field Package)"
[ "$(field Version)" = 1.0c ] || fail "version $(field Version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "tile puzzle game with a level editor" ] ||
    fail "the description's first line: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "no long description: $description"
grep -q '&[a-z]*;' <<<"$description" && fail "escaped characters in the description"

# Each library the programs link, from dpkg-shlibdeps, with a version.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libopenal1 libpng16-16 \
    libvorbisfile3 libsdl2-2.0-0; do
    grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends" ||
        fail "no dependency on $library: $depends"
done

# Qt's dialogs speak the game's language only with Qt's translations.
grep -Eq "(^|, )qt6-translations-l10n($|,| )" <<<"$depends" ||
    fail "no dependency on qt6-translations-l10n: $depends"

# On a Wayland desktop the game runs natively where Qt's Wayland plugin is installed.
grep -Eq "(^|, )qt6-wayland($|,| )" <<<"$(field Recommends)" ||
    fail "qt6-wayland is not recommended: $(field Recommends)"

# The files (not folders), as dpkg would lay them down.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
    sed 's|^\./|/|' >contents.txt
app=org.example.quonstravel
for path in \
    /usr/games/quonstravel \
    /usr/games/quonstravel-solve \
    /usr/libexec/quonstravel/quonstravel \
    /usr/share/games/quonstravel/quonstravel.ini \
    /usr/share/games/quonstravel/quonstravel.lng \
    /usr/share/games/quonstravel/levels/Default.lvl \
    "/usr/share/games/quonstravel/data/piece quon.png" \
    /usr/share/applications/$app.desktop \
    /usr/share/metainfo/$app.metainfo.xml \
    /usr/share/icons/hicolor/64x64/apps/$app.png \
    /usr/share/icons/hicolor/256x256/apps/$app.png \
    /usr/share/mime/packages/$app.xml \
    /usr/share/icons/hicolor/64x64/mimetypes/application-x-quonstravel-levelset.png \
    /usr/share/icons/hicolor/256x256/mimetypes/application-x-quonstravel-pod.png \
    /usr/share/man/man6/quonstravel.6.gz \
    /usr/share/man/man6/quonstravel-solve.6.gz \
    /usr/share/doc/quonstravel/copyright \
    /usr/share/doc/quonstravel/changelog.gz; do
    grep -qxF "$path" contents.txt || fail "not in the package: $path"
done
strays=$(grep -v -E '^/usr/(games|libexec/quonstravel|share/(games/quonstravel|applications|metainfo|mime/packages|icons/hicolor|man/man6|doc/quonstravel))/' contents.txt || true)
[ -z "$strays" ] || fail "unexpected in the package: $strays"
dpkg-deb --contents "$deb" | grep -v '^[d-]r[w-]xr-xr-x root/root\|^-rw-r--r-- root/root' &&
    fail "files not owned by root or with unusual modes"

lintian --fail-on error "$deb" >lintian.log 2>&1 ||
    fail "lintian: $(cat lintian.log)"
