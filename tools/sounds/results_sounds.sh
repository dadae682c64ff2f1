#!/bin/sh
# The results panel's sounds: a soft button tap and the thud of the gold badge landing with a
# bright shimmer after it. Mono 22050 Hz 16-bit WAV, well under full scale like the others.
set -eu

. "$(dirname "$0")/common.sh"

# Tap: a short wooden click, two partials dying within a tenth of a second.
sox -n $format "$work/click_a.wav" synth 0.12 sine 1320 fade 0 0.12 0.11 gain -n -6
sox -n $format "$work/click_b.wav" synth 0.12 sine 660 fade 0 0.12 0.1 gain -n -9
sox -m "$work/click_a.wav" "$work/click_b.wav" $format "$out/results_tap.wav" gain -n -8
level "$out/results_tap.wav" $EFFECT_LEVEL

# Badge: a low drum hit, a noise crack, then a rising bell triad that rings out.
sox -n $format "$work/drum.wav" synth 1.2 sine 90-45 fade 0 1.2 1.1 gain -n -3
sox -n $format "$work/crack.wav" synth 0.15 whitenoise lowpass 3000 fade 0 0.15 0.14 pad 0 1.05 gain -n -12
sox -n $format "$work/bell_a.wav" synth 1.2 sine 1046.5 fade 0.005 1.2 1.0 pad 0.08 trim 0 1.2 gain -n -14
sox -n $format "$work/bell_b.wav" synth 1.2 sine 1318.5 fade 0.005 1.2 1.0 pad 0.16 trim 0 1.2 gain -n -15
sox -n $format "$work/bell_c.wav" synth 1.2 sine 1568 fade 0.005 1.2 1.0 pad 0.24 trim 0 1.2 gain -n -16
sox -m "$work/drum.wav" "$work/crack.wav" "$work/bell_a.wav" "$work/bell_b.wav" "$work/bell_c.wav" $format \
    "$out/results_badge.wav" reverb 20 gain -n -6
level "$out/results_badge.wav" $EFFECT_LEVEL
