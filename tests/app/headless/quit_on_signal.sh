#!/usr/bin/env bash
# A headless run that gets SIGTERM or SIGINT ends cleanly, through the quit notification.
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for signal in TERM INT; do
    "$game" --headless --data-dir "$data" >"$data/out" 2>&1 &
    pid=$!
    # Give the runner time to install its handlers; the run never ends by itself.
    sleep 0.5
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "SIG$signal: exit status $status"; cat "$data/out"; exit 1
    fi
    grep -q "quit requested" "$data/out" || { echo "SIG$signal: no quit line"; cat "$data/out"; exit 1; }
done
echo "1 passed, 0 failed"
