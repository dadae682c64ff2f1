#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for SECONDS (default 5), from
# seed corpora made of the shipped scenes, templates and test files. A crash leaves its input
# in the build folder's crashes/ and fails the run.
#   tests/fuzz/run.sh [SECONDS]      (TWOFRONTS_FUZZ_BUILD picks the build folder)
set -euo pipefail
seconds=${1:-5}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TWOFRONTS_FUZZ_BUILD:-$root/build-fuzz}
jobs=${TWOFRONTS_FUZZ_JOBS:-4}

mkdir -p "$build"
[ -f "$build/build.ninja" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1 || { tail -50 "$build/build.log"; exit 1; }

# Seed corpora, made afresh each run from the files as they are now.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/scene_reader" "$seeds/input_script" "$seeds/store_values"
n=0
# The scene reader takes one byte first: even for a scene, odd for a template.
for f in "$root"/assets/scenes/*.json "$root"/tests/fixtures/assets/scenes/*.json "$root"/tests/fixtures/app/*.json; do
  { printf '\0'; cat "$f"; } >"$seeds/scene_reader/scene-$((n++))"
done
for f in $(find "$root/assets/templates" "$root/tests/fixtures/assets/templates" -name '*.json'); do
  { printf '\1'; cat "$f"; } >"$seeds/scene_reader/template-$((n++))"
done
cp "$here"/seeds/input_script/*.json "$seeds/input_script/"
# Store files as the game writes them, with every kind of value and a few a hand could leave.
i=0
for sql in \
  "INSERT INTO settings VALUES('userExperience',1,120),('userRecord_1_1',2,41.5),('currentRank',3,'Private')" \
  "INSERT INTO settings VALUES('wide',1,9223372036854775807),('huge',2,1e300),('odd',7,x'00ff'),('nan',2,NULL)" \
  "INSERT INTO settings VALUES('text-as-int',1,'12abc'),('blob',3,x'41420043'),('neg',2,-1e39)"; do
  sqlite3 "$seeds/store_values/store-$((i++)).db" \
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value); $sql"
done

mkdir -p "$build/corpus" "$build/crashes"
status=0
for target in scene_reader input_script store_values; do
  mkdir -p "$build/corpus/$target"
  dict=()
  [ -f "$here/$target.dict" ] && dict=(-dict="$here/$target.dict")
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=131072 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" "${dict[@]}" \
      "$build/corpus/$target" "$seeds/$target" >"$build/$target.log" 2>&1; then
    echo "fuzz: $target failed; its input is in $build/crashes/"
    tail -60 "$build/$target.log"
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov: ' "$build/$target.log" | tail -3
done
exit $status
