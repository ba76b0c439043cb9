#!/usr/bin/env bash
# A windowed run without a usable sound device says so in one line and prints nothing else about
# sound: no library chatter, no warning per clip.
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The system's display and sound libraries keep allocations until exit; in the sanitizer build the
# leak report would be the only output about them, so leaks are not what this run looks at.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# ALSA with a device name that does not exist stands for a machine without a sound card.
SDL_AUDIODRIVER=alsa AUDIODEV=no_such_device xvfb-run -a "$game" --frames 120 --data-dir "$data/save" >"$data/out" 2>&1
lines=$(grep -ciE 'sound|alsa|audio' "$data/out" || true)
if [[ $lines -ne 1 ]] || ! grep -q "No sound device, playing silently" "$data/out"; then
    echo "expected one line about the missing sound device, got $lines:"; grep -iE 'sound|alsa|audio' "$data/out" || true
    exit 1
fi
echo "1 passed, 0 failed"
