#!/bin/sh
# kills.sh PILOT COUNT: kills shopping.pilot COUNT times at a random moment while it shops, each time on a new
# player, and starts the game again. What the next start finds must be what the player last saw saved, or that and
# the step under way done whole: never a price paid without what it bought, nor an edit half kept.
set -e
here=$(dirname "$0")
pilot=$1
count=$2
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
block=21  # lines of state.pilot
# The steps of shopping.pilot, each ending with its state.
names="start token-for-an-ad hatch-for-tokens hatch-painted pickup-given suv-for-gold suv-tinted \
sports-sedan-for-gold sports-sedan-painted gold-for-an-ad name-for-free name-for-gold"

now() { date +%s%N; }

# The states after each step, from a run that is left alone, and how long its shopping takes.
"$pilot" --data "$work/reference" "$here/shopping.pilot" >"$work/states" &
game=$!
while [ ! -s "$work/states" ] && kill -0 $game 2>/dev/null; do sleep 0.005; done
shopping=$(now)
wait $game
shopping=$((($(now) - shopping) / 1000))  # µs
steps=$(($(wc -l <"$work/states") / block))
state() { sed -n "$(($1 * block + 1)),$((($1 + 1) * block))p" "$work/states"; }

kills=0
failures=0
: >"$work/tally"
while [ $kills -lt "$count" ]; do
    rm -rf "$work/data"
    : >"$work/seen"
    "$pilot" --data "$work/data" "$here/shopping.pilot" >"$work/seen" 2>/dev/null &
    game=$!
    while [ ! -s "$work/seen" ] && kill -0 $game 2>/dev/null; do sleep 0.005; done
    sleep "$(od -An -N4 -tu4 /dev/urandom | awk -v span=$shopping '{printf "%.6f", $1 % span / 1e6}')"
    if ! kill -9 $game 2>/dev/null; then
        wait $game || true
        continue  # it had finished: no kill
    fi
    wait $game 2>/dev/null || true
    seen=$(($(wc -l <"$work/seen") / block))
    [ $seen -lt $steps ] || continue
    kills=$((kills + 1))
    "$pilot" --data "$work/data" "$here/shopped.pilot" >"$work/found"
    last=$((seen > 0 ? seen - 1 : 0))
    if state $last | cmp -s - "$work/found"; then
        echo "$seen kept" >>"$work/tally"
    elif [ $seen -lt $steps ] && state $seen | cmp -s - "$work/found"; then
        echo "$seen done" >>"$work/tally"
    else
        failures=$((failures + 1))
        echo "Killed in step $seen, the next start found:" >&2
        cat "$work/found" >&2
    fi
done
# Per step under way: kills after which the next start found the state before it, and the step done.
echo "$kills kills, $failures lost"
sort -n "$work/tally" | uniq -c | awk -v names="$names" '
    BEGIN { split(names, name, " ") }
    { count[$2, $3] = $1; seen[$2] = 1 }
    END {
        for (step = 0; (step + 1) in name; step++)
            if (step in seen) printf "  during %-22s kept %3d  done %3d\n", name[step + 1], count[step, "kept"], count[step, "done"]
    }'
[ $failures -eq 0 ]
