#!/bin/bash
# Runs the fuzzers of tests/fuzz one after another: `scripts/fuzz.sh [SECONDS [NAME...]]`.
# Needs the packages clang and libclang-rt-dev. Findings and the growing corpus go to build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
names=("${@:2}")
[ ${#names[@]} -gt 0 ] || names=(save_file progress_record table)

# Only the files under test are compiled. What their other functions call stays unresolved.
declare -A sources=(
  [save_file]="data/save/save_format"
  [progress_record]="data/player/game_data data/player/game_data_json"
  [table]="data/tables/csv data/tables/csv_config data/tables/game_tables data/tables/config_util
    data/number_text engine/core/strings engine/core/log engine/core/ref engine/core/error"
)

for name in "${names[@]}"; do
  out=build-fuzz/$name
  mkdir -p "$out/corpus"
  files=("tests/fuzz/${name}_fuzz.cpp")
  for source in ${sources[$name]}; do files+=("src/$source.cpp"); done
  clang++ -std=c++20 -O1 -g1 -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -no-pie -fuse-ld=mold -Wl,--unresolved-symbols=ignore-all \
    "${files[@]}" -lfmt -o "$out/fuzzer"
  "$out/fuzzer" -max_total_time="$seconds" -timeout=10 -verbosity=0 -print_funcs=0 \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "tests/fuzz/seeds/$name"
done
