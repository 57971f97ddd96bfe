# Helpers for the installation checks: sourced by each check, which runs in a fresh
# temporary folder, $work, removed when it ends. QUON_BUILD_DIR is the build to install.
set -euo pipefail

fail() {
    echo "failed: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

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
