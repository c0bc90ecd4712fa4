# The builds the proof scripts run on; sourced by soak.sh, determinism.sh and bench.sh.
# Each function configures its build folder (once) and builds the targets named.

proof_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
proof_jobs=${PROOF_JOBS:-2}

# clang, AddressSanitizer + UndefinedBehaviorSanitizer + implicit-conversion (which
# sees a 16-bit store that wraps), every finding fatal.
build_sanitizer() {
  local folder=$proof_source/build-proof-san
  cmake -S "$proof_source" -B "$folder" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGELMORA_SANITIZE=ON -DGELMORA_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=implicit-conversion -fno-sanitize-recover=all -fsanitize-ignorelist=$proof_source/scripts/system-headers.ignorelist" \
    >/dev/null
  nice cmake --build "$folder" -j "$proof_jobs" --target "$@"
}

# clang without optimisation.
build_clang_debug() {
  local folder=$proof_source/build-proof-clang
  cmake -S "$proof_source" -B "$folder" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGELMORA_BENCHMARKS=OFF >/dev/null
  nice cmake --build "$folder" -j "$proof_jobs" --target "$@"
}

# g++, optimised as the game ships; the benchmarks build here too.
build_gcc_release() {
  local folder=$proof_source/build-proof-gcc
  cmake -S "$proof_source" -B "$folder" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ >/dev/null
  nice cmake --build "$folder" -j "$proof_jobs" --target "$@"
}
