#!/usr/bin/env bash
# Waiting for the package manager's locks: it names the holder, goes on once the lock is
# free, and gives up after the time allowed.
# Usage: check_wait_for_package_manager.sh <wait-for-package-manager script>
set -euo pipefail
wait_script=$(realpath "$1")
work=$(mktemp -d)
holder=""
# Ends the lock holder and the command it runs.
end_holder() {
    [ -n "$holder" ] || return 0
    local children
    children=$(cat "/proc/$holder/task/$holder/children" 2>/dev/null || true)
    kill $children "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=""
}
cleanup() {
    end_holder
    rm -rf "$work"
}
trap cleanup EXIT
lock=$work/lock-frontend
touch "$lock" "$work/free"

# Holds the lock in the background for $1 seconds; sets holder.
hold_lock() {
    flock "$lock" sleep "$1" >/dev/null 2>&1 &
    holder=$!
    for _ in $(seq 1 100); do
        grep -q " $holder " /proc/locks && return
        sleep 0.05
    done
    echo "failed: the test could not take its lock" >&2
    exit 1
}

"$wait_script" 5 "$work/free" "$work/missing" >"$work/out" ||
    { echo "failed: free locks were waited for" >&2; exit 1; }
[ ! -s "$work/out" ] || { echo "failed: free locks printed $(cat "$work/out")" >&2; exit 1; }

hold_lock 2
"$wait_script" 120 "$work/free" "$lock" >"$work/out" ||
    { echo "failed: gave up on a lock that was freed" >&2; exit 1; }
grep -qF "(process $holder) holds $lock" "$work/out" ||
    { echo "failed: the message does not name the holder: $(cat "$work/out")" >&2; exit 1; }
end_holder

hold_lock 60
if "$wait_script" 1 "$lock" >"$work/out" 2>&1; then
    echo "failed: a lock held past the time allowed was not given up on" >&2
    exit 1
fi
