#!/bin/sh
# second-copy.sh PILOT GAME: a second copy of the game on a data folder in use does not start, and says why; the
# first plays on, and what it saves is there at the next start.
set -e
here=$(dirname "$0")
data=$(mktemp -d)
output=$(mktemp)
trap 'rm -r "$data" "$output" "$output.second"' EXIT

{
    cat "$here/first-run.pilot"
    echo "call DataManager.UpdateGold 100"
    echo "print DataManager.Data.Currency.Gold"
    while [ ! -e "$output.second" ]; do sleep 0.05; done
    echo "call DataManager.UpdateGold 1"
} | "$1" --data "$data" - >"$output" &
first=$!
while ! grep -q 6100 "$output"; do sleep 0.05; done

# The pilot, and the game itself, which has no display here to show its window on.
for copy in "$1 --data $data $here/first-run.pilot" "env -u DISPLAY -u WAYLAND_DISPLAY $2 --data $data"; do
    if $copy 2>"$output.copy"; then
        echo "A second copy started: $copy"
        exit 1
    fi
    grep -q "is in use by another copy of the game" "$output.copy"
done
mv "$output.copy" "$output.second"
wait $first

echo "until CarsPanel.IsInitialized == true
expect DataManager.Data.Currency.Gold == 6101" | "$1" --data "$data" -
