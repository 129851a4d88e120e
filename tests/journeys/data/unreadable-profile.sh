#!/bin/sh
# unreadable-profile.sh PILOT: a saved game that no longer reads is kept, and the player is told so; a new game begins
# beside it, and the next start does not take its place.
set -e
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -r "$data"' EXIT
store="$data/preferences.db"

"$1" --data "$data" "$here/first-run.pilot"
sqlite3 "$store" "UPDATE preferences SET value = 'not a saved game' WHERE key = 'PDP'"
"$1" --data "$data" "$here/unreadable.pilot"
"$1" --data "$data" "$here/first-run-again.pilot"
[ "$(sqlite3 "$store" "SELECT value FROM preferences WHERE key = 'PDP-Unreadable'")" = "not a saved game" ]
[ "$(sqlite3 "$store" "SELECT count(*) FROM preferences WHERE key LIKE 'PDP-Unreadable%'")" = 1 ]
