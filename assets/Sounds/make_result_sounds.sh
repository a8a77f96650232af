#!/usr/bin/env bash
# Synthesises the two clips of a finished game's score: a rising fanfare
# after a win and a falling sigh after a loss. Same output on every run.
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "sox is missing: run scripts/setup.sh" >&2; exit 1; }

rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

note() {
  local out=$1 dur=$2; shift 2
  sox -R -n -r $rate -c 1 -b 16 "$out" synth "$dur" "$@" fade q 0.01 "$dur" 0.08
}

note "$tmp/v1.wav" 0.14 pluck C4 pluck E4 gain -8
note "$tmp/v2.wav" 0.14 pluck E4 pluck G4 gain -8
note "$tmp/v3.wav" 0.45 pluck G4 pluck C5 pluck E5 gain -8
sox -R "$tmp/v1.wav" "$tmp/v2.wav" "$tmp/v3.wav" game_victory.wav reverb 30 gain -n -4

note "$tmp/d1.wav" 0.22 triangle G3 gain -10
note "$tmp/d2.wav" 0.22 triangle Eb3 gain -10
note "$tmp/d3.wav" 0.5 triangle C3:B2 gain -10
sox -R "$tmp/d1.wav" "$tmp/d2.wav" "$tmp/d3.wav" game_defeat.wav reverb 20 gain -n -6

echo "Result sounds written to $(pwd)"
