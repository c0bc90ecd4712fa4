#!/usr/bin/env bash
# Builds the fuzz targets for libFuzzer (clang; AddressSanitizer, UBSan and
# implicit-conversion, every finding fatal) in build-proof-fuzz and runs one.
#
#   tests/fuzz/run.sh TARGET [libFuzzer options]     TARGET: pad_button_map, script or replay_file
#   tests/fuzz/run.sh script -runs=10000000          ten million inputs
#   tests/fuzz/run.sh script -max_total_time=60      a minute
#
# New inputs go to build-proof-fuzz/corpus/TARGET; the committed corpus in
# tests/fuzz/corpus/TARGET seeds every run. To fold the new ones into it:
#   build-proof-fuzz/bin/TARGET_fuzz -merge=1 tests/fuzz/corpus/TARGET build-proof-fuzz/corpus/TARGET
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
target=${1:?usage: tests/fuzz/run.sh pad_button_map|script|replay_file [libFuzzer options]}
shift
build=$source/build-proof-fuzz

sanitizers="-fsanitize=fuzzer-no-link,address,undefined,implicit-conversion -fno-sanitize-recover=all"
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGELMORA_FUZZ=ON -DGELMORA_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=$sanitizers -fsanitize-ignorelist=$source/scripts/system-headers.ignorelist" >/dev/null
nice cmake --build "$build" -j "${PROOF_JOBS:-2}" --target "${target}_fuzz" >/dev/null

mkdir -p "$build/corpus/$target"
exec nice "$build/bin/${target}_fuzz" -dict="$source/tests/fuzz/$target.dict" -print_final_stats=1 "$@" \
  "$build/corpus/$target" "$source/tests/fuzz/corpus/$target"
