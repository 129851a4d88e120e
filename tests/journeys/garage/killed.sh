#!/bin/sh
# killed.sh PILOT DATA: kills the game while it saves without pause; each next start must find the customized car.
set -e
here=$(dirname "$0")
output=$(mktemp)
trap 'rm "$output"' EXIT

save_for_ever() {
    echo "until CarsPanel.IsInitialized == true"
    echo "call DataManager.UpdateGold 1"
    echo "print DataManager.Data.UserNameChangedAllowed"
    yes "call DataManager.UpdateGold 1"
}

for delay in 0.05 0.13 0.21; do
    : >"$output"
    save_for_ever | "$1" --data "$2" - >"$output" &
    game=$!
    while [ ! -s "$output" ] && kill -0 $game; do sleep 0.05; done
    sleep $delay
    kill -9 $game
    wait
    "$1" --data "$2" "$here/killed.pilot"
done
