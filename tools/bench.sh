#!/usr/bin/env bash
# Builds the native target optimised and runs the benchmarks of mosaikframe on the simulated board;
# prints Google Benchmark's lines and then a short table with the applet/floor ratios.
# Installs Google Benchmark (Debian: libbenchmark-dev) when missing. Extra arguments go to the
# benchmark program
# (for instance --benchmark_filter=floor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" libbenchmark-dev
build="${KORV_BUILD_ROOT:-$here/build}/bench"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target korv_bench
bin="$build/stage/bin"
cd "$bin"
LD_LIBRARY_PATH="$bin" ./korv_bench --benchmark_min_time=0.2 "$@"
