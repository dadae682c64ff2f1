# Set-up shared by the sound generators, sourced after `set -eu`: the output folder (the first
# argument, else assets/$folder), a scratch folder removed on exit, the effects' format (mono
# 22050 Hz 16-bit) and sox with repeatable noise, so a rerun gives the same files.
out="${1:-$(dirname "$0")/../../assets/${folder:-sounds}}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

format="-r 22050 -c 1 -b 16"
sox() { command sox -R "$@"; }
