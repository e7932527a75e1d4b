#!/usr/bin/env bash
# Runs one benchmark program of this build and of an earlier revision side by
# side: builds the revision's program in a temporary work tree, then runs the
# two in turn, ROUNDS times, on this build's data tree, and prints each
# round's two outputs next to each other (diff's two columns: lines that
# differ are marked, so a changed signature or digest stands out).
#
#   bash scripts/bench_against.sh REV ROUNDS PROGRAM [ARGS...]
#   e.g. bash scripts/bench_against.sh 204de03 2 bench_szukanie
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
    echo "usage: $0 REV ROUNDS PROGRAM [ARGS...]" >&2
    exit 2
fi
rev=$1 rounds=$2 program=$3
shift 3

tree=$(mktemp -d "${TMPDIR:-/tmp}/bench-against-XXXXXX")
trap 'git worktree remove --force "$tree/src" >/dev/null 2>&1 || true; rm -rf "$tree"; git worktree prune' EXIT
git worktree add --detach "$tree/src" "$rev" >/dev/null
cmake -S "$tree/src" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZK_GUI=OFF -DZK_DATA=OFF >/dev/null
cmake --build "$tree/build" --target "$program" >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program" data >/dev/null

export ZERTANIK_DATA=$PWD/build/data
for round in $(seq "$rounds"); do
    "$tree/build/bench/$program" "$@" >"$tree/old.txt" 2>&1 || true
    "build/bench/$program" "$@" >"$tree/new.txt" 2>&1 || true
    echo "== round $round: $rev (left), this build (right)"
    diff --side-by-side --width=200 "$tree/old.txt" "$tree/new.txt" || true
done
