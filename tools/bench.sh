#!/usr/bin/env bash
# Builds the native target optimised and runs the benchmarks of every built applet on the simulated
# board, three repetitions each; prints Google Benchmark's lines, then every benchmark's median time,
# the tables of figures (applet over the strict anchors and over today's, with the goal of each) and
# the same ratios as Markdown rows for the README; then the CPU time and peak memory of one load of
# a file grown by 4 million lines of each shape, each load in a process of its own. Files are written
# in a memory-backed folder where the system has one (/dev/shm/korv-bench, else korv-bench in the
# temporary folder); the output says which. One figure, a save of the first applet in wall time, is
# taken in a folder on disk (korv-bench-disk beside the benchmark program). Both are removed at the end.
# Installs Google Benchmark (Debian: libbenchmark-dev) when missing. Extra arguments go to the
# benchmark program (for instance --benchmark_filter=floor). KORV_JOBS caps the parallel build jobs
# (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" libbenchmark-dev
build="${KORV_BUILD_ROOT:-$here/build}/bench"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${KORV_JOBS:-$(nproc)}" --target korv_bench korv_load_footprint
bin="$build/stage/bin"
# The benchmark program's folders (see benchFolder and workingFolder in bench/BenchApplet.cpp) go when
# the run ends, however it ends.
trap 'rm -rf /dev/shm/korv-bench "${TMPDIR:-/tmp}/korv-bench" "$bin/korv-bench-disk"' EXIT
cd "$bin"
LD_LIBRARY_PATH="$bin" ./korv_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$@"
LD_LIBRARY_PATH="$bin" ./korv_load_footprint
