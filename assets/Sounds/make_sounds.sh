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

# The stadium of the live game.
# noise OUT DURATION SYNTH-ARGS... : shaped noise, soft at both ends.
noise() {
  local out=$1 dur=$2; shift 2
  sox -R -n -r $rate -c 1 -b 16 "$out" synth "$dur" "$@"
}

# Crowd under the game: a long, even murmur, looped.
noise stadium_crowd_1.wav 6 pinknoise band 700 900 tremolo 0.5 15 fade q 0.5 6 0.5 gain -16
noise stadium_crowd_2.wav 6 brownnoise band 1000 1100 tremolo 0.3 20 fade q 0.5 6 0.5 gain -12

# Cheers: a swell of many voices, rising and dying away.
noise crowd_cheer_1.wav 2.2 pinknoise band 1100 900 tremolo 9 35 fade q 0.25 2.2 1.2 gain -7
noise crowd_cheer_2.wav 2.6 pinknoise band 1400 1100 tremolo 7 40 fade q 0.4 2.6 1.4 gain -7
noise crowd_cheer_3.wav 1.9 brownnoise band 1200 1000 tremolo 11 30 fade q 0.15 1.9 1.0 gain -3

# The crack of the bat: a bright knock over a burst of noise.
for i in 1 2 3; do
  pitch=$(( 1400 + 250 * i ))
  tone "$tmp/knock.wav" 0.09 sine "$pitch:$((pitch / 3))" gain -3
  noise "$tmp/snap.wav" 0.09 whitenoise gain -8 highpass 2500 fade q 0.001 0.09 0.08
  sox -R -m "$tmp/knock.wav" "$tmp/snap.wav" "bat_hit_$i.wav" gain -n -3
done

# A home run: the crack, then a rising whistle over the crowd's roar.
for i in 1 2; do
  tone "$tmp/crack.wav" 0.08 sine 2000:600 gain -2
  tone "$tmp/whistle.wav" 1.2 sine "$((500 + 150 * i)):$((1600 + 200 * i))" tremolo 6 20 gain -12
  noise "$tmp/roar.wav" 1.2 pinknoise band 1200 1000 tremolo 8 30 fade q 0.2 1.2 0.6 gain -9
  sox -R -m "$tmp/whistle.wav" "$tmp/roar.wav" "$tmp/tail.wav"
  sequence "homerun_$i.wav" "$tmp/crack.wav" "$tmp/tail.wav"
done

# A strikeout: the ball popping into the catcher's glove.
tone "$tmp/pop.wav" 0.12 sine 160:70 gain -1
noise "$tmp/leather.wav" 0.06 brownnoise gain -6 lowpass 900 fade q 0.001 0.06 0.05
sox -R -m "$tmp/pop.wav" "$tmp/leather.wav" strikeout_1.wav gain -n -2
tone "$tmp/pop.wav" 0.14 sine 140:60 gain -1
noise "$tmp/leather.wav" 0.07 brownnoise gain -6 lowpass 700 fade q 0.001 0.07 0.06
sox -R -m "$tmp/pop.wav" "$tmp/leather.wav" strikeout_2.wav gain -n -2

# Between plays: the organ's call to the crowd, and the stands clapping along.
organ() {
  local out=$1; shift
  local parts=() n=0
  for note in "$@"; do
    n=$((n + 1))
    tone "$tmp/organ_$n.wav" 0.18 square "$note" square "$note" remix - gain -14 lowpass 2400
    parts+=("$tmp/organ_$n.wav")
  done
  sox -R "${parts[@]}" "$out" reverb 40
}
organ stadium_organ_1.wav G4 C5 E5 G5 G5 E5 G5
organ stadium_organ_2.wav C5 D5 E5 C5 G5 G5 A5 G5
clap() { noise "$1" 0.05 whitenoise band 1800 1200 fade q 0.001 0.05 0.04 gain -6; }
clap "$tmp/clap.wav"
sox -R -n -r $rate -c 1 -b 16 "$tmp/rest.wav" trim 0 0.22
sequence stadium_claps_1.wav "$tmp/clap.wav" "$tmp/rest.wav" "$tmp/clap.wav" "$tmp/rest.wav" \
  "$tmp/clap.wav" "$tmp/clap.wav" "$tmp/rest.wav" "$tmp/clap.wav" "$tmp/rest.wav"

# A finished game's score: a rising fanfare after a win, a falling sigh after a loss.
# note OUT DURATION SYNTH-ARGS... : a plucked chord with a longer tail.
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

echo "Sounds written to $(pwd)"
