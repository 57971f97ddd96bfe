# Helpers for the installation checks: sourced by each check, which runs in a fresh
# temporary folder, $work, removed when it ends. QUON_BUILD_DIR is the build to install.
set -euo pipefail

fail() {
    echo "failed: $*" >&2
    exit 1
}

work=$(mktemp -d)
cd "$work"

# Installing and packaging write the build's list of installed files anew; a player's own
# install from this build folder keeps its list.
manifest=$QUON_BUILD_DIR/install_manifest.txt
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$work/.install_manifest"
fi
finish() {
    if [ -f "$work/.install_manifest" ]; then
        cp -p "$work/.install_manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap finish EXIT

# Installs the build into the prefix $1, as a player would.
install_game() {
    cmake --install "$QUON_BUILD_DIR" --prefix "$1" >install.log 2>&1 ||
        fail "cmake --install: $(cat install.log)"
}

# Every entry under $1 with its type, mode and contents' checksum, one a line.
snapshot() {
    (cd "$1" && find . -printf '%y %m %p\n' | sort | while read -r type mode path; do
        sum=-
        [ "$type" != f ] || sum=$(sha256sum <"$path" | cut -d ' ' -f 1)
        echo "$type $mode $sum $path"
    done)
}

same_file() {
    cmp -s -- "$1" "$2"
}
