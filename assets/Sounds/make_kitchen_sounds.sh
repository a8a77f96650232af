#!/usr/bin/env bash
# Synthesises the sounds of the ballpark kitchen with sox: the cooking show's
# meal picks, oven, verdicts and finished dish, the food menu's additions and
# the tourists' reactions. The output is the same on every run (sox -R).
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "sox is missing: run scripts/setup.sh" >&2; exit 1; }

rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tone() {
  local out=$1 dur=$2; shift 2
  sox -R -n -r $rate -c 1 -b 16 "$out" synth "$dur" "$@" fade q 0.004 "$dur" 0.03
}
notes() {
  local out=$1; shift
  local parts=() n=0
  for note in "$@"; do
    n=$((n + 1))
    tone "$tmp/n_$n.wav" 0.11 pluck "$note" gain -5
    parts+=("$tmp/n_$n.wav")
  done
  sox -R "${parts[@]}" "$out"
}

# A meal picked: a bright double tap.
notes chef_meal_pick_1.wav E5 B5
notes chef_meal_pick_2.wav D5 A5
# The oven: a low sizzle of filtered noise.
sox -R -n -r $rate -c 1 -b 16 chef_baking_1.wav synth 0.9 pinknoise highpass 2500 tremolo 18 50 fade q 0.1 0.9 0.3 gain -14
sox -R -n -r $rate -c 1 -b 16 chef_baking_2.wav synth 0.9 whitenoise band 3200 1500 tremolo 12 40 fade q 0.1 0.9 0.3 gain -18
# The dish is ready: a bell.
tone chef_meal_done_1.wav 0.7 sine 1568 sine 2093 remix - fade q 0.004 0.7 0.6 gain -8
tone chef_meal_done_2.wav 0.7 sine 1397 sine 1865 remix - fade q 0.004 0.7 0.6 gain -8
# Verdicts: warm, delighted (two voices) and disappointed.
notes chef_grade_good_1.wav C5 E5 G5
notes chef_grade_good_2.wav D5 F5 A5
notes chef_grade_good_male_1.wav G4 B4 D5 G5
notes chef_grade_good_female_1.wav C5 E5 G5 C6
notes chef_grade_bad_1.wav E4 C4 A3
notes chef_grade_bad_2.wav D4 Bb3 G3
# A food added to the menu.
notes food_added_1.wav A4 E5
notes food_added_2.wav G4 D5
# Tourists: a cheerful or a disappointed murmur over a few notes.
notes tourists_happy_1.wav C5 G5 C6
notes tourists_happy_2.wav F4 C5 F5
notes tourists_sad_1.wav A4 F4 D4
notes tourists_sad_2.wav G4 Eb4 C4
# A monument is unveiled.
notes monument_built_1.wav C4 G4 C5 E5 G5
