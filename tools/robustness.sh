#!/usr/bin/env bash
# All robustness checks: the hostile-input, leak and replay tests of the native sanitizer build, the
# ThreadSanitizer concurrency test, and the fuzz targets under libFuzzer (clang, all in parallel, each
# for KORV_FUZZ_SECONDS, default 600). Findings (crash inputs) stay in the work folder printed at the
# end. Needs clang with its run-time libraries (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" clang libclang-rt-14-dev
root="${KORV_BUILD_ROOT:-$here/build}"
jobs=$(nproc)

echo "== native sanitizer build: hostile input, leaks, corpus replay"
cmake -S "$here" -B "$root/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON >/dev/null
cmake --build "$root/native" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/native" -R '^(robustness_|fuzz_)' --output-on-failure -j "$jobs"

KORV_BUILD_ROOT="$root" KORV_FUZZ_SECONDS="${KORV_FUZZ_SECONDS:-600}" "$here/tools/robustness-ci.sh"
