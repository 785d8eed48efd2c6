#!/usr/bin/env bash
# All robustness checks: the fuzz targets under libFuzzer (clang, all in parallel, each for
# KORV_FUZZ_SECONDS, default 600), the hostile-input, leak and replay tests of the native sanitizer
# build, and the ThreadSanitizer concurrency test. Findings (crash inputs) stay in the work folder
# printed at the end. Needs clang with its run-time libraries (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" clang libclang-rt-14-dev
root="${KORV_BUILD_ROOT:-$here/build}"
seconds="${KORV_FUZZ_SECONDS:-600}"
jobs=$(nproc)
targets=(settings lutfile design configfile typedaccess)

echo "== native sanitizer build: hostile input, leaks, corpus replay"
cmake -S "$here" -B "$root/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON >/dev/null
cmake --build "$root/native" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/native" -R '^(robustness_|fuzz_)' --output-on-failure -j "$jobs"

"$here/tools/robustness-ci.sh"

echo "== fuzzing, ${seconds}s per target"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "clang with libFuzzer is missing: apt-get install clang libclang-rt-14-dev"
  exit 1
fi
fuzz="$root/fuzz"
# The whole build is instrumented for coverage. Sanitizers as in the native build, except clang's
# function-type check: modules call each other through prototypes spelt with opaque pointers, as C
# hosts do (the check does not exist in GCC's sanitizer).
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all"
flags="$flags -fno-omit-frame-pointer -Wno-error=mismatched-tags"
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORV_SANITIZE=OFF -DKORV_FUZZ=ON -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined >/dev/null
cmake --build "$fuzz" -j "$jobs" --target "${targets[@]/#/fuzz_}"
work="$fuzz/fuzz-work"
bin="$fuzz/stage/bin"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/findings"
  cp -n "$here/tests/fuzz/corpus/$target/"* "$work/$target/corpus/" 2>/dev/null || true
  # Each fuzzer runs in its own folder: parameters that name files (debug files) write there.
  (cd "$work/$target" && LD_LIBRARY_PATH="$bin" ASAN_OPTIONS=detect_leaks=1 "$bin/fuzz_$target" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/$target/findings/" "$work/$target/corpus" \
    >"$work/$target/log.txt" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: FINDING, see $work/${targets[$i]}/log.txt and findings/"
    status=1
  else
    echo "fuzz_${targets[$i]}: $(grep -m1 'stat::number_of_executed_units' "$work/${targets[$i]}/log.txt" || true)"
  fi
done
exit $status
