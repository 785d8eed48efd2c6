#!/usr/bin/env bash
# The part of the robustness checks that fits CI: the concurrency test in a ThreadSanitizer build of
# just that test and what it loads, then every fuzz target built with clang's libFuzzer and run for
# KORV_FUZZ_SECONDS each (default 5, all in parallel; tools/robustness.sh runs them for long). The leak
# test and the replay of the fuzz corpora are ordinary tests of the native sanitizer build
# (tools/test-all.sh). Needs clang with its run-time libraries (Debian: clang, libclang-rt-14-dev).
# KORV_JOBS caps the parallel build and test jobs (default: one per processor); the fuzz targets run
# side by side whatever it says. Prints the fuzz work folder at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" clang libclang-rt-14-dev
root="${KORV_BUILD_ROOT:-$here/build}"
seconds="${KORV_FUZZ_SECONDS:-5}"
jobs=${KORV_JOBS:-$(nproc)}  # parallel build and test jobs

echo "== concurrency under ThreadSanitizer"
build="$root/tsan"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_SANITIZE=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$build" -j "$jobs" --target robustness_concurrency_test
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir "$build" -R '^robustness_concurrency_test' --output-on-failure -j "$jobs"

echo "== fuzz targets under libFuzzer, ${seconds}s each"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "clang with libFuzzer is missing: apt-get install clang libclang-rt-14-dev"
  exit 1
fi
targets=(settings lutfile design configfile typedaccess)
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
  log="$work/${targets[$i]}/log.txt"
  if ! wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: FINDING, see $log and findings/"
    status=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_${targets[$i]}: ${runs:-?} inputs, ${rate:-?} inputs/s"
  fi
done
echo "fuzz work folder (corpora, logs, findings): $work"
exit $status
