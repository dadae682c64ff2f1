#!/bin/sh
# The showcase's ambience: a breeze over a low, soft chord. Four seconds hold whole cycles
# of every tone and of the breeze's swell, so the loop plays without a seam. Mono 22050 Hz
# 16-bit WAV, kept quiet: a background bed, not a feature.
set -eu

out="${1:-$(dirname "$0")/../../assets/sounds/showcase}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

format="-r 22050 -c 1 -b 16"

sox -n $format "$work/breeze.wav" synth 4.0 pinknoise gain -6 highpass 300 lowpass 1800 tremolo 0.5 70 gain -n -18
for tone in 110 165 220; do
    sox -n $format "$work/tone_$tone.wav" synth 4.0 sine "$tone" tremolo 0.25 30 gain -n -20
done
sox -m "$work/breeze.wav" "$work"/tone_*.wav $format "$out/ambience.wav" gain -n -14
