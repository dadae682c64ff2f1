# Set-up shared by the sound generators, sourced after `set -eu`: the output folder (the first
# argument, else assets/$folder), a scratch folder removed on exit, the effects' format (mono
# 22050 Hz 16-bit), sox with repeatable noise, so a rerun gives the same files, and the loudness
# every sound is brought to.
out="${1:-$(dirname "$0")/../../assets/${folder:-sounds}}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

format="-r 22050 -c 1 -b 16"
sox() { command sox -R "$@"; }

# Effects and music are matched by their average (RMS) level: every effect sits at EFFECT_LEVEL,
# the music 3 dB above it, as the music player plays it at volume 0.7 (-3 dB). Effects at full
# volume then sound as loud as the music and never louder.
EFFECT_LEVEL=-20
MUSIC_LEVEL=-17

# level FILE DB: rewrites FILE so that its RMS level is DB (dBFS), its format kept; a sound whose
# peaks would clip there stops 1 dB short of full scale instead, a little quieter.
level() {
    file="$1" target="$2"
    stats="$(command sox "$file" -n stats 2>&1)"
    rms="$(echo "$stats" | awk '/RMS lev dB/ {print $4}')"
    peak="$(echo "$stats" | awk '/Pk lev dB/ {print $4}')"
    gain="$(echo "g = $target - ($rms); h = -1 - ($peak); if (h < g) g = h; g" | bc -l)"
    command sox "$file" "$work/levelled.${file##*.}" gain "$gain"
    mv "$work/levelled.${file##*.}" "$file"
}
