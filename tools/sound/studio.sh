# shellcheck shell=bash
# The words that recipes are written in. A recipe opens with `clip`, adds layers, and ends with
# `effect` or `loop`. Every layer starts with AT (seconds) and GAIN (dB, relative to the others).

# Recipes are brought to these levels: the loudest 100 ms of an effect, the average of a loop.
readonly effect_db=-22 ceiling_db=-4
readonly raw=(-r 44100 -b 32 -e floating-point)

# Repeatable, so that rendering again changes no file.
run_sox() { sox -R -V1 "$@"; }
calc() { awk "BEGIN { print $1 }"; }
# SoX only looks for the loudest stretch after a run-in, hence the padding.
measure() { sox "$1" -n pad 0.6 0.2 stats -w 0.1 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'; }

# clip NAME: starts a recipe; false when this run does not want it.
clip() {
  name=$1 layers=()
  # shellcheck disable=SC2053
  [[ $name == $pattern ]]
}

# Adds $work/layer.wav to the recipe.
place() {
  local file=$work/${#layers[@]}.wav
  run_sox "$work/layer.wav" "${raw[@]}" "$file" norm -20 gain "$2" pad "$1"
  layers+=(-v 1 "$file")
}

# layer AT GAIN EFFECT...: any SoX chain that starts with `synth`.
layer() {
  run_sox -r 44100 -n -c 1 "${raw[@]}" "$work/layer.wav" "${@:3}"
  place "$1" "$2"
}

# noise AT GAIN SECONDS COLOUR EFFECT...: each use takes another stretch of the same endless noise.
noise() {
  local skip
  skip=$(calc "$(cksum <<<"$name ${#layers[@]}" | cut -d' ' -f1) % 997 / 500")
  layer "$1" "$2" synth "$(calc "$3 + $skip")" "$4noise" trim "$skip" gain -15 "${@:5}"
}

# burst AT GAIN SECONDS LOW HIGH: a band of noise that strikes and dies away.
burst() { noise "$1" "$2" "$3" white highpass "$4" lowpass "$5" fade h 0.001 fade l 0 -0 "$(calc "$3 - 0.002")"; }

# swell AT GAIN SECONDS LOW HIGH EFFECT...: a band of noise that rises and falls.
swell() {
  noise "$1" "$2" "$3" pink highpass "$4" lowpass "$5" "${@:6}" \
    fade h "$(calc "$3 * 0.35")" -0 "$(calc "$3 * 0.6")"
}

# ring AT GAIN SECONDS HZ...: struck partials, each weaker than the last. HZ may be a sweep, 90/50.
ring() {
  local hz gain=$2
  for hz in "${@:4}"; do
    layer "$1" "$gain" synth "$3" sine "$hz" fade h 0.001 fade l 0 -0 "$(calc "$3 - 0.002")"
    gain=$((gain - 4))
  done
}

# tone AT GAIN SECONDS WAVE HZ EFFECT...: a held or gliding note with soft ends. Glides are made
# linear, as SoX garbles a falling exponential one on any wave but a sine.
tone() { layer "$1" "$2" synth "$3" "$4" "${5/\//:}" gain -20 "${@:6}" fade h "$(calc "$3 * 0.15")" -0 "$(calc "$3 * 0.35")"; }

# Things that are struck: AT GAIN HZ.
wood() {
  ring "$1" "$2" 0.2 "$3" "$(calc "$3 * 2.31")" "$(calc "$3 * 3.87")"
  burst "$1" $(($2 - 3)) 0.07 "$3" "$(calc "$3 * 9")"
}
tick() {
  ring "$1" $(($2 - 3)) 0.07 "$3" "$(calc "$3 * 1.63")"
  burst "$1" "$2" 0.04 "$(calc "$3 / 2")" 8000
}
metal() {
  ring "$1" "$2" "${4:-0.6}" "$3" "$(calc "$3 * 1.59")" "$(calc "$3 * 2.76")" "$(calc "$3 * 4.07")"
  burst "$1" "$2" 0.04 "$3" 9000
}
thud() {
  ring "$1" "$2" 0.4 "$(calc "$3 * 1.5")/$(calc "$3 / 2")"
  burst "$1" $(($2 - 3)) 0.2 60 "$(calc "$3 * 7")"
}
drop() { ring "$1" "$2" 0.2 "$3/$(calc "$3 * 3.5")"; }

# creak AT GAIN SECONDS RATE HZ: stick and slip, RATE (a sweep) times a second, in a body tuned to HZ.
creak() {
  tone "$1" "$2" "$3" sawtooth "$4" highpass 300 equalizer "$5" 9q 20 \
    equalizer "$(calc "$5 * 2.2")" 10q 16 lowpass 3500 tremolo 7 25
}

# scatter FROM TO COUNT GAIN WORD HZ: a struck thing, about evenly, varying in pitch and force.
scatter() {
  local at gain hz
  while read -r at gain hz; do
    "$5" "$at" "$gain" "$hz"
  done < <(awk -v from="$1" -v to="$2" -v n="$3" -v gain="$4" -v hz="$6" -v x="${#layers[@]}" '
    function next01() { x = (x * 7141 + 54773) % 259200; return x / 259200 }
    BEGIN { for (i = 0; i < n; i++)
      print from + (to - from) * (i + 0.8 * next01()) / n, gain - int(9 * next01()), int(hz * (0.7 + 0.6 * next01())) }')
}

# Renders an ABC file to $work/tune.wav.
perform() {
  abc2midi "$1" -o "$work/tune.mid" | { ! grep -iE 'error|warning'; } >&2 || exit 1
  fluidsynth -qni -r 44100 -g 0.4 -C 0 -O float -o synth.dynamic-sample-loading=1 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.7 -F "$work/tune.wav" "$font" "$work/tune.mid"
}

# notes AT GAIN PROGRAM TEMPO ABC: a phrase in C, in sixteenths, on a General MIDI instrument.
notes() {
  printf 'X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4=%s\nK:C\n%%%%MIDI program %s\n%s z8\n' "$4" "$3" "$5" >"$work/phrase.abc"
  perform "$work/phrase.abc"
  run_sox "$work/tune.wav" "$work/layer.wav" remix -
  place "$1" "$2"
}

# tune AT GAIN NAME: a piece from tools/sound/music, in stereo.
tune() {
  perform "$tunes/$3.abc"
  mv "$work/tune.wav" "$work/layer.wav"
  place "$1" "$2"
}

# bed GAIN SECONDS COLOUR EFFECT...: steady noise for a loop of that length; its ends overlap by 2 s.
bed() { noise 0 "$1" $(($2 + 2)) "$3" "${@:4}" fade q 2 -0 2; }

mix_layers() {
  local combine=()
  ((${#layers[@]} > 3)) && combine=(-m)
  run_sox "${combine[@]}" "${layers[@]}" "$work/mix.wav" gain -6 "$@"
}

# encode FILE MEASURE TARGET QUALITY: sets the level, short of the ceiling, and writes the clip.
encode() {
  local wanted allowed
  wanted=$(calc "$3 - ($(measure "$1" "$2"))")
  allowed=$(calc "$ceiling_db - ($(measure "$1" 'Pk lev dB'))")
  run_sox "$1" -b 16 "$work/final.wav" gain "$(calc "($wanted < $allowed ? $wanted : $allowed)")"
  mkdir -p "$(dirname "$output/$name")"
  oggenc -Q -q "$4" --serial 1 -o "$output/$name.ogg" "$work/final.wav"
  echo "$name"
}

# effect EFFECT...: ends a one-shot recipe, in a small room and with its silent tail cut.
effect() {
  mix_layers "$@" pad 0 0.5 reverb 22 70 35 100 0 -5 highpass 45 norm -6 \
    reverse silence 1 0.002 -52d fade h 0.03 reverse remix 1
  encode "$work/mix.wav" 'RMS Pk dB' $effect_db 3
}

# loop SECONDS DB EFFECT...: ends a looping recipe. What sounds past the end is laid over the start,
# so there is no seam.
loop() {
  mix_layers "${@:3}" highpass 35 pad 0 "$1"
  run_sox "$work/mix.wav" "$work/body.wav" trim 0 "$1"
  run_sox "$work/mix.wav" "$work/tail.wav" trim "$1" "$1"
  run_sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
  encode "$work/loop.wav" 'RMS lev dB' "$2" 1
}

# General MIDI instruments that recipes name.
# shellcheck disable=SC2034
readonly piano=0 celesta=8 glockenspiel=9 music_box=10 vibraphone=11 marimba=12 tubular_bells=14 \
  pizzicato=45 harp=46 timpani=47 strings=48 muted_trumpet=59 bassoon=70 clarinet=71 kalimba=108 bird=123
