#!/usr/bin/env bash
# All robustness checks: the hostile-input, leak and replay tests of a native sanitizer build of its
# own (build/robustness, so that build/native keeps its configuration), the ThreadSanitizer
# concurrency test (build/tsan), and the fuzz targets under libFuzzer (build/fuzz; clang, all in
# parallel, each for KORV_FUZZ_SECONDS, default 600, so about 20 minutes in all with the builds from
# nothing). Findings (crash inputs) stay in the work folder printed at the end. Installs clang with
# its run-time libraries when missing (Debian: clang, libclang-rt-14-dev). KORV_JOBS caps the
# parallel build and test jobs (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" clang libclang-rt-14-dev
root="${KORV_BUILD_ROOT:-$here/build}"
jobs=${KORV_JOBS:-$(nproc)}  # parallel build and test jobs

echo "== native sanitizer build: hostile input, leaks, corpus replay"
cmake -S "$here" -B "$root/robustness" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON >/dev/null
cmake --build "$root/robustness" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/robustness" -R '^(robustness_|fuzz_)' --output-on-failure \
  -j "$jobs"

KORV_BUILD_ROOT="$root" KORV_FUZZ_SECONDS="${KORV_FUZZ_SECONDS:-600}" "$here/tools/robustness-ci.sh"
