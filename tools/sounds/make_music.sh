#!/bin/sh
# Background music: three calm loops of about 40 s, each a slow chord progression played as a
# soft pad with a low bass and a plucked arpeggio, in a little reverb. The reverb's ring-out is
# folded back onto the start, so each file loops without a seam. Mono 22050 Hz OGG.
# Notes are semitones from A4 (440 Hz): C4 is -9, A3 is -12.
set -eu

folder=music
. "$(dirname "$0")/common.sh"

# Shell functions share their variables, so each one keeps to its own names.
# chord SECONDS STEP PATTERN R T F -> $work/chord.wav: pad, bass and arpeggio of one triad.
# PATTERN lists arpeggio notes as chord tone (r, t or f) and octave shift, like "r0 f0 t1".
chord() {
    len="$1" step="$2" pattern="$3" r="$4" t="$5" f="$6"
    sox -n $format "$work/pad.wav" synth "$len" triangle "%$r" sine mix "%$t" sine mix "%$f" \
        sine mix "%$((r + 12))" lowpass 1400 fade q 0.9 "$len" 1.3 gain -n -15
    sox -n $format "$work/bass.wav" synth "$len" sine "%$((r - 12))" fade q 0.08 "$len" 1.6 gain -n -13
    notes=""
    i=0
    for note in $pattern; do
        case "$note" in
            r*) base=$r ;;
            t*) base=$t ;;
            f*) base=$f ;;
        esac
        shift_by="${note#?}"
        sox -n $format "$work/n$i.wav" synth "$step" pluck "%$((base + 12 * shift_by))" \
            fade q 0.004 "$step" "$(echo "$step / 2" | bc -l)" gain -n -19
        notes="$notes $work/n$i.wav"
        i=$((i + 1))
    done
    sox $notes $format "$work/arp.wav"
    sox -m "$work/pad.wav" "$work/bass.wav" "$work/arp.wav" $format "$work/chord.wav" trim 0 "$len"
}

# track NAME SECONDS STEP PATTERN CHORD... where each CHORD is "R,T,F".
track() {
    name="$1" len="$2" step="$3" pattern="$4"
    shift 4
    parts=""
    n=0
    for triad in "$@"; do
        IFS=, read -r r t f <<TRIAD
$triad
TRIAD
        chord "$len" "$step" "$pattern" "$r" "$t" "$f"
        mv "$work/chord.wav" "$work/c$n.wav"
        parts="$parts $work/c$n.wav"
        n=$((n + 1))
    done
    sox $parts $format "$work/dry.wav"
    total="$(soxi -D "$work/dry.wav")"
    sox "$work/dry.wav" $format "$work/wet.wav" pad 0 4 reverb 45 50 70 gain -n -3
    sox "$work/wet.wav" $format "$work/body.wav" trim 0 "$total"
    sox "$work/wet.wav" $format "$work/tail.wav" trim "$total" 4
    sox -m "$work/body.wav" "$work/tail.wav" $format "$work/loop.wav" gain -n -3
    sox "$work/loop.wav" -r 22050 -c 1 -C 2 "$out/$name.ogg"
}

# C major: I vi IV V with an Em turn, back to C at the loop.
track calm_fields 4 0.5 "r0 f0 t1 f0 r1 f0 t1 f0" \
    -9,-5,-2 -12,-9,-5 -16,-12,-9 -14,-10,-7 -9,-5,-2 -17,-14,-10 -16,-12,-9 -9,-5,-2 -16,-12,-9 -14,-10,-7

# D dorian, slower: Dm C Bb C Dm F C Am.
track quiet_front 5 0.625 "r0 t0 f0 r1 t1 r1 f0 t0" \
    -7,-4,0 -9,-5,-2 -11,-7,-4 -9,-5,-2 -7,-4,0 -16,-12,-9 -9,-5,-2 -12,-9,-5

# F major, falling arpeggios: F Dm Bb C F Am Bb C.
track long_watch 5 0.625 "r1 f0 t0 r0 f0 t0 r1 t1" \
    -16,-12,-9 -19,-16,-12 -13,-9,-6 -9,-5,-2 -16,-12,-9 -12,-9,-5 -13,-9,-6 -9,-5,-2
