#!/bin/sh
# Convoy and capture sounds: engine loops synthesised with sox, voice taunts spoken by
# espeak-ng and roughened into a field-radio voice. Everything is mono 22050 Hz 16-bit WAV at the
# effects' level (common.sh).
set -eu

. "$(dirname "$0")/common.sh"

# Makes a 2 s loop from 2.3 s of sound: the last 0.3 s fades out over the fading-in start, so the
# noise has no seam either. Every tone and beat below repeats a whole number of times in 2 s,
# so they meet themselves in phase.
loop() {
    src="$1" dst="$2"
    sox "$src" $format "$work/body.wav" trim 0.3 1.7
    sox "$src" $format "$work/tail.wav" trim 2.0 0.3 fade t 0 0.3 0.3
    sox "$src" $format "$work/head.wav" trim 0 0.3 fade t 0.3
    sox -m -v 1 "$work/tail.wav" -v 1 "$work/head.wav" $format "$work/joint.wav"
    sox "$work/body.wav" "$work/joint.wav" $format "$dst"
}

# Tank: a low rumble with a track clatter.
sox -n $format "$work/rumble.wav" synth 2.3 brownnoise gain -6 lowpass 220 gain -n -3
sox -n $format "$work/growl.wav" synth 2.3 sawtooth 45 lowpass 300 tremolo 6 60 gain -n -6
sox -n $format "$work/clatter.wav" synth 2.3 square 12 gain -6 highpass 900 lowpass 2500 gain -n -22
sox -m "$work/rumble.wav" "$work/growl.wav" "$work/clatter.wav" $format "$work/tank.wav" gain -n -12
loop "$work/tank.wav" "$out/engine_tank.wav"
level "$out/engine_tank.wav" $EFFECT_LEVEL

# Plane: a propeller drone, slightly detuned blades beating, over a thin wind.
sox -n $format "$work/blade_a.wav" synth 2.3 sawtooth 110 lowpass 900 gain -n -6
sox -n $format "$work/blade_b.wav" synth 2.3 sawtooth 112 lowpass 900 gain -n -6
sox -n $format "$work/wind.wav" synth 2.3 pinknoise highpass 400 lowpass 3000 gain -n -14
sox -m "$work/blade_a.wav" "$work/blade_b.wav" "$work/wind.wav" $format "$work/plane.wav" tremolo 14 30 gain -n -12
loop "$work/plane.wav" "$out/engine_plane.wav"
level "$out/engine_plane.wav" $EFFECT_LEVEL

# Taunts: short lines, each with its own voice pitch so repeats do not sound cloned.
taunt() {
    name="$1" pitch="$2" speed="$3" line="$4"
    espeak-ng -v en-us+m3 -p "$pitch" -s "$speed" -w "$work/$name.raw.wav" "$line"
    sox "$work/$name.raw.wav" $format "$work/$name.trimmed.wav" \
        silence 1 0.02 -45d reverse silence 1 0.02 -45d reverse
    sox "$work/$name.trimmed.wav" $format "$out/taunt_$name.wav" \
        gain -6 highpass 250 lowpass 3400 compand 0.02,0.2 -60,-60,-30,-12,0,-6 -5 overdrive 4 \
        fade 0.01 -0 0.05 pad 0 0.2 gain -3 reverb 12 gain -n -4
    level "$out/taunt_$name.wav" $EFFECT_LEVEL
}
taunt move_out 40 165 "Move out!"
taunt hold_on 30 150 "They won't hold for long."
taunt here_we_come 55 170 "Here we come!"
taunt take_it 35 160 "Take that base!"

# Capture: a rising two-note brass call over a soft thump.
sox -n $format "$work/low.wav" synth 0.7 sine 392 fade 0.01 0.7 0.45 gain -n -6
sox -n $format "$work/high.wav" synth 0.7 sine 587.33 fade 0.01 0.7 0.45 pad 0.12 trim 0 0.7 gain -n -6
sox -n $format "$work/thump.wav" synth 0.7 sine 70 fade 0 0.7 0.6 gain -n -4
sox -m "$work/low.wav" "$work/high.wav" "$work/thump.wav" $format "$out/capture.wav" overdrive 2 gain -n -8
level "$out/capture.wav" $EFFECT_LEVEL
