#!/bin/sh
# damaged-store.sh PILOT GAME: a store cut to nothing is not taken for a first run. The game refuses it and says
# what and where, and leaves it as it is.
set -e
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -r "$data"' EXIT
: >"$data/preferences.db"

for copy in "$1 --data $data $here/first-run.pilot" "env -u DISPLAY -u WAYLAND_DISPLAY $2 --data $data"; do
    if $copy 2>"$data/said"; then
        echo "It started on an empty store: $copy"
        exit 1
    fi
    grep -q "$data/preferences.db: it holds no preferences" "$data/said"
    [ -e "$data/preferences.db" ] && [ ! -s "$data/preferences.db" ]
done
grep -q "The game's saved data cannot be read" "$data/said"
