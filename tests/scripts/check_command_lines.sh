#!/usr/bin/env bash
# The game and the solver answer --help and --version on standard output with exit code 0,
# and an unknown option with the usage on standard error and exit code 2; none of it needs
# a display.
# Usage: check_command_lines.sh GAME SOLVER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "failed: $*" >&2
    exit 1
}

for program in "$1" "$2"; do
    name=$(basename "$program")
    run() {
        set +e
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err"
        code=$?
        set -e
    }
    run --help
    [ "$code" -eq 0 ] || fail "$name --help: exit code $code"
    grep -q "^Usage: $name " "$work/out" || fail "$name --help printed: $(cat "$work/out")"
    grep -q -- '--version' "$work/out" || fail "$name --help does not list --version"
    [ ! -s "$work/err" ] || fail "$name --help wrote to standard error: $(cat "$work/err")"
    run --version
    [ "$code" -eq 0 ] || fail "$name --version: exit code $code"
    [ "$(cat "$work/out")" = "$name 1.0c" ] || fail "$name --version printed: $(cat "$work/out")"
    run --no-such-option
    [ "$code" -eq 2 ] || fail "$name with an unknown option: exit code $code"
    [ ! -s "$work/out" ] || fail "$name with an unknown option wrote to standard output"
    grep -q "^Usage: $name " "$work/err" || fail "$name with an unknown option: $(cat "$work/err")"
done
