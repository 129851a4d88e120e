#!/bin/sh
# full-disk.sh PILOT: plays on a data folder of 4 MiB that another program fills. The game says once that it cannot
# save, saves by itself when there is room again, and starts and saves on the full disk with what was saved.
set -e
here=$(dirname "$0")
disk=$(mktemp -d)
if ! mount -t tmpfs -o size=4m tmpfs "$disk" 2>/dev/null; then
    rmdir "$disk"
    echo "A file system of 4 MiB cannot be mounted here."
    exit 77
fi
output=$(mktemp)
trap 'umount "$disk"; rmdir "$disk"; rm "$output"' EXIT INT TERM
fill() { dd if=/dev/zero of="$disk/filler-$1" bs=4096 2>/dev/null || true; }
# Until the game has printed a line, for ten seconds at most.
await_line() { for _ in $(seq 200); do [ -s "$output" ] && return; sleep 0.05; done; }

"$1" --data "$disk/data" "$here/first-run.pilot"
# A store of an earlier version kept no log after it closed, so its next save needs new room.
rm -f "$disk/data/preferences.db-wal"
fill 1
{
    cat "$here/cannot-save.pilot"
    await_line
    rm "$disk/filler-1"
    echo "until DataManager.HasUnsavedChanges == false within 10"
    echo "print DataManager.Data.Currency.Gold"
} | "$1" --data "$disk/data" - >"$output"
[ "$(head -n 1 "$output")" = true ]
gold=$(tail -n 1 "$output")

# Full again: the log that the store keeps now takes the next saves.
fill 2
{
    cat "$here/full-start.pilot"
    echo "expect DataManager.Data.Currency.Gold == $gold"
    echo "call DataManager.UpdateGold 1"
    echo "expect DataManager.HasUnsavedChanges == false"
} | "$1" --data "$disk/data" -
