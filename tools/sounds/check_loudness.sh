#!/bin/sh
# Checks the shipped sounds against the levels the generators set (common.sh): every music track
# lasts two minutes or more at the music's level, every effect sits at the effects' level or a
# little under it, never above; there are at least four tracks.
set -eu
root="$(dirname "$0")/../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
eval "$(grep -E '^(EFFECT|MUSIC)_LEVEL=' "$(dirname "$0")/common.sh")"

failed=0
# stat FILE NAME: the value of one line of sox's stats.
stat() { command sox "$1" -n stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 {print $NF}'; }
within() { echo "$1 >= $2 && $1 <= $3" | bc -l; }

tracks=0
for f in "$root"/assets/music/*.ogg; do
    tracks=$((tracks + 1))
    rms="$(stat "$f" "RMS lev dB")" length="$(stat "$f" "Length s")"
    [ "$(within "$rms" $((MUSIC_LEVEL - 1)) $((MUSIC_LEVEL + 1)))" = 1 ] ||
        { echo "$f: RMS $rms dB, not the music's $MUSIC_LEVEL dB"; failed=1; }
    [ "$(within "$length" 120 100000)" = 1 ] || { echo "$f: $length s, shorter than two minutes"; failed=1; }
done
[ "$tracks" -ge 4 ] || { echo "only $tracks music tracks"; failed=1; }

for f in "$root"/assets/sounds/*.wav; do
    rms="$(stat "$f" "RMS lev dB")"
    [ "$(within "$rms" $((EFFECT_LEVEL - 3)) $((EFFECT_LEVEL + 1)))" = 1 ] ||
        { echo "$f: RMS $rms dB, not the effects' $EFFECT_LEVEL dB"; failed=1; }
done
[ "$failed" = 0 ] && echo "sounds: $tracks tracks and the effects at matched levels"
exit "$failed"
