#!/bin/sh
# Background music: four calm pieces of two minutes and more, each a few sections of slow chord
# progressions played as a soft pad with a low bass and a plucked arpeggio, in a little reverb.
# Sections change the arpeggio and the harmony, so a piece does not tire before it loops. The
# reverb's ring-out is folded back onto the start, so each file loops without a seam. Mono
# 22050 Hz OGG at the music's level (common.sh). Notes are semitones from A4 (440 Hz): C4 is -9,
# A3 is -12.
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

# section SECONDS STEP PATTERN CHORD... -> appends to $parts: one chord after another, each CHORD
# written "R,T,F".
section() {
    len="$1" step="$2" pattern="$3"
    shift 3
    for triad in "$@"; do
        IFS=, read -r r t f <<TRIAD
$triad
TRIAD
        chord "$len" "$step" "$pattern" "$r" "$t" "$f"
        mv "$work/chord.wav" "$work/c$count.wav"
        parts="$parts $work/c$count.wav"
        count=$((count + 1))
    done
}

# begin; section ...; ...; finish NAME: the sections in order, as one seamless loop.
begin() {
    parts=""
    count=0
}
finish() {
    name="$1"
    sox $parts $format "$work/dry.wav"
    total="$(soxi -D "$work/dry.wav")"
    sox "$work/dry.wav" $format "$work/wet.wav" pad 0 4 reverb 45 50 70 gain -n -3
    sox "$work/wet.wav" $format "$work/body.wav" trim 0 "$total"
    sox "$work/wet.wav" $format "$work/tail.wav" trim "$total" 4
    sox -m "$work/body.wav" "$work/tail.wav" $format "$work/loop.wav" gain -n -3
    level "$work/loop.wav" $MUSIC_LEVEL
    sox "$work/loop.wav" -r 22050 -c 1 -C 2 "$out/$name.ogg"
}

# C major, 2:08: I vi IV V with an Em turn; a rising middle in A minor; the theme again.
begin
section 4 0.5 "r0 f0 t1 f0 r1 f0 t1 f0" \
    -9,-5,-2 -12,-9,-5 -16,-12,-9 -14,-10,-7 -9,-5,-2 -17,-14,-10 -16,-12,-9 -9,-5,-2 -16,-12,-9 -14,-10,-7
section 4 0.5 "r0 t0 f0 t0 r1 t1 f0 t0" \
    -12,-9,-5 -16,-12,-9 -9,-5,-2 -14,-10,-7 -12,-9,-5 -17,-14,-10 -16,-12,-9 -14,-10,-7 -12,-9,-5 -14,-10,-7
section 4 0.25 "r0 f0 t0 f0 r1 f0 t0 f0 r0 f0 t1 f0 r1 t1 f0 t0" \
    -9,-5,-2 -12,-9,-5 -16,-12,-9 -14,-10,-7 -9,-5,-2 -17,-14,-10 -16,-12,-9 -14,-10,-7 -9,-5,-2 -14,-10,-7 -16,-12,-9 -9,-5,-2
finish calm_fields

# D dorian, slower, 2:10: Dm C Bb C; then a brighter F and C section; the first again, denser.
begin
section 5 0.625 "r0 t0 f0 r1 t1 r1 f0 t0" \
    -7,-4,0 -9,-5,-2 -11,-7,-4 -9,-5,-2 -7,-4,0 -16,-12,-9 -9,-5,-2 -12,-9,-5
section 5 0.625 "r1 f0 t0 r0 t0 f0 r1 t1" \
    -16,-12,-9 -9,-5,-2 -11,-7,-4 -16,-12,-9 -14,-10,-7 -9,-5,-2 -11,-7,-4 -9,-5,-2
section 5 0.3125 "r0 t0 f0 t0 r1 f0 t0 f0 r0 t0 f0 r1 t1 f0 t0 f0" \
    -7,-4,0 -9,-5,-2 -11,-7,-4 -9,-5,-2 -7,-4,0 -16,-12,-9 -9,-5,-2 -12,-9,-5 -7,-4,0 -9,-5,-2
finish quiet_front

# F major, falling arpeggios, 2:10: F Dm Bb C; a D minor middle; the theme with a rising turn.
begin
section 5 0.625 "r1 f0 t0 r0 f0 t0 r1 t1" \
    -16,-12,-9 -19,-16,-12 -13,-9,-6 -9,-5,-2 -16,-12,-9 -12,-9,-5 -13,-9,-6 -9,-5,-2
section 5 0.625 "r0 f0 r1 f0 t1 f0 r1 t0" \
    -19,-16,-12 -13,-9,-6 -16,-12,-9 -9,-5,-2 -19,-16,-12 -12,-9,-5 -13,-9,-6 -9,-5,-2
section 5 0.3125 "r1 f0 t0 r0 f0 t0 r1 t1 r0 t0 f0 r1 t1 f1 t1 r1" \
    -16,-12,-9 -19,-16,-12 -13,-9,-6 -9,-5,-2 -16,-12,-9 -12,-9,-5 -13,-9,-6 -9,-5,-2 -16,-12,-9 -9,-5,-2
finish long_watch

# G major, a walking march, 2:08: G Em C D; an E minor middle; G D Em C to close.
begin
section 4 0.5 "r0 t0 f0 t0 r1 t0 f0 t0" \
    -14,-10,-7 -17,-14,-10 -21,-17,-14 -19,-15,-12 -14,-10,-7 -17,-14,-10 -21,-17,-14 -19,-15,-12
section 4 0.5 "r0 f0 t1 f0 r1 f0 t1 f0" \
    -17,-14,-10 -21,-17,-14 -14,-10,-7 -19,-15,-12 -17,-14,-10 -12,-9,-5 -21,-17,-14 -19,-15,-12
section 4 0.25 "r0 t0 f0 r1 f0 t0 r0 t0 r0 f0 t1 f0 r1 t1 f0 t0" \
    -14,-10,-7 -19,-15,-12 -17,-14,-10 -21,-17,-14 -14,-10,-7 -19,-15,-12 -17,-14,-10 -21,-17,-14 -14,-10,-7 -19,-15,-12 -21,-17,-14 -19,-15,-12 -14,-10,-7 -19,-15,-12 -14,-10,-7 -14,-10,-7
finish open_road
