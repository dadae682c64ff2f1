#!/bin/sh
# The siren that announces an enemy reinforcement wave: two slow rise-and-fall sweeps of a
# hand-cranked air-raid siren, a little rough, fading out before the 7.5 s warning ends. Mono
# 22050 Hz 16-bit WAV like the other effects, peaking well under full scale.
set -eu

. "$(dirname "$0")/common.sh"

# One sweep: up over 1.6 s, held a moment, down over 1.4 s. The fundamental carries a square
# an octave up, softened, which gives the siren its reedy edge.
sweep() {
    low="$1" high="$2" dst="$3"
    sox -n $format "$work/up.wav" synth 1.6 sine "$low:$high"
    sox -n $format "$work/top.wav" synth 0.4 sine "$high"
    sox -n $format "$work/down.wav" synth 1.4 sine "$high:$low"
    sox "$work/up.wav" "$work/top.wav" "$work/down.wav" $format "$dst"
}
sweep 240 620 "$work/fundamental.wav"
sweep 480 1240 "$work/octave_sine.wav"
sox "$work/octave_sine.wav" $format "$work/octave.wav" overdrive 12 lowpass 2200 gain -n -14
sox -m "$work/fundamental.wav" "$work/octave.wav" $format "$work/cycle.wav" tremolo 23 12 gain -n -3

# Two cycles, a breath of wind under them, a short fade in and a long fade out.
sox "$work/cycle.wav" "$work/cycle.wav" $format "$work/cycles.wav"
sox -n $format "$work/wind.wav" synth 6.8 pinknoise highpass 500 lowpass 2500 gain -n -30
sox -m "$work/cycles.wav" "$work/wind.wav" $format "$out/wave_siren.wav" \
    reverb 20 fade 0.15 6.8 1.2 gain -n -9
level "$out/wave_siren.wav" $EFFECT_LEVEL
