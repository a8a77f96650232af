#!/usr/bin/env bash
# Synthesises every sound of the game with sox: short interface effects and
# small looping music beds. Run it again after a change; the output is the
# same on every run (sox -R).
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "sox is missing: run scripts/setup.sh" >&2; exit 1; }

rate=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tone OUT DURATION SYNTH-ARGS... : one mono note with a soft edge.
tone() {
  local out=$1 dur=$2; shift 2
  sox -R -n -r $rate -c 1 -b 16 "$out" synth "$dur" "$@" fade q 0.004 "$dur" 0.02
}

# sequence OUT NOTE... : notes one after another.
sequence() {
  local out=$1; shift
  sox -R "$@" "$out"
}

# Clicks: short ticks of slightly different pitch.
tone click_1.wav 0.035 sine 1900 gain -8
tone click_2.wav 0.035 sine 2100 gain -8
tone click_3.wav 0.035 sine 1700 gain -8
# Primary buttons: a bright rising blip.
tone primary_click_1.wav 0.07 sine 880:1320 gain -7
tone primary_click_2.wav 0.07 sine 990:1480 gain -7
# Menus: a soft low tick.
tone menu_click_1.wav 0.045 triangle 620 gain -9
tone menu_click_2.wav 0.045 triangle 560 gain -9
tone main_menu_click.wav 0.12 sine 440:880 gain -6
tone story_click_1.wav 0.06 triangle 523 gain -8
tone story_click_2.wav 0.06 triangle 587 gain -8

# Training and success: a quick major arpeggio.
for i in 1 2; do
  base=$([ $i = 1 ] && echo C5 || echo D5)
  tone "$tmp/a.wav" 0.08 pluck "$base" gain -4
  tone "$tmp/b.wav" 0.08 pluck "%$([ $i = 1 ] && echo 7 || echo 9)" gain -4
  tone "$tmp/c.wav" 0.16 pluck "%$([ $i = 1 ] && echo 12 || echo 14)" gain -4
  sequence "training_$i.wav" "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
done

# Random-event choices: a plucked open fifth.
tone event_choice_1.wav 0.35 pluck G4 pluck D5 remix - gain -5
tone event_choice_2.wav 0.35 pluck A4 pluck E5 remix - gain -5

# Purchases: two coin rings.
for i in 1 2; do
  tone "$tmp/p1.wav" 0.07 square "$([ $i = 1 ] && echo B5 || echo A5)" gain -16
  tone "$tmp/p2.wav" 0.22 square "$([ $i = 1 ] && echo E6 || echo D6)" gain -16
  sequence "purchase_$i.wav" "$tmp/p1.wav" "$tmp/p2.wav"
done

# Crowd: a swell of filtered noise.
sox -R -n -r $rate -c 1 -b 16 crowd_1.wav synth 1.8 pinknoise band 900 700 tremolo 6 30 fade q 0.35 1.8 0.7 gain -10
sox -R -n -r $rate -c 1 -b 16 crowd_2.wav synth 1.6 brownnoise band 1200 900 tremolo 4 40 fade q 0.3 1.6 0.6 gain -6

# music OUT BEAT CHORD... : a looping bed, one plucked triad per beat-long bar,
# each CHORD written as three notes joined by "+".
music() {
  local out=$1 beat=$2; shift 2
  local parts=() n=0
  for chord in "$@"; do
    IFS=+ read -r a b c <<<"$chord"
    n=$((n + 1))
    sox -R -n -r $rate -c 1 -b 16 "$tmp/chord_$n.wav" synth "$beat" pluck "$a" pluck "$b" pluck "$c" \
      remix - fade q 0.01 "$beat" 0.25 gain -9
    parts+=("$tmp/chord_$n.wav")
  done
  sox -R "${parts[@]}" "$out" reverb 35 gain -n -4
}

music music_main.wav 1.2 C4+E4+G4 G3+B3+D4 A3+C4+E4 F3+A3+C4
music music_random_event.wav 1.4 D4+F4+A4 A3+C4+E4 Bb3+D4+F4 A3+C#4+E4
music music_offseason.wav 1.6 F3+A3+C4 C4+E4+G4 D4+F4+A4 Bb3+D4+F4
music music_spring_training.wav 1.0 G3+B3+D4 C4+E4+G4 D4+F#4+A4 G3+B3+D4
music music_end_season.wav 1.5 C4+E4+G4 A3+C4+E4 D4+F4+A4 G3+B3+D4
music music_rivalry.wav 0.9 E3+G3+B3 C4+E4+G4 D4+F#4+A4 B3+D#4+F#4
music music_world_cup.wav 1.1 D4+F#4+A4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4
music music_chef_challenge.wav 0.8 F4+A4+C5 Bb3+D4+F4 C4+E4+G4 F4+A4+C5

echo "Sounds written to $(pwd)"
