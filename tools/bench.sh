#!/usr/bin/env bash
# Builds the native target optimised and runs the benchmarks of every built applet on the simulated
# board, three repetitions each; prints Google Benchmark's lines, then every benchmark's median time,
# the tables of figures (applet over the strict anchors and over the usual ones, with the goal of each) and
# the same ratios as Markdown rows for the README; then the CPU time and peak memory of one load of
# a file grown by 4 million lines of each shape, each load in a process of its own. It builds into
# build/bench (a Release build of the two benchmark programs and what they load, kept for the next
# run). The files it writes go into two folders of its own, made for the run and removed when it ends,
# however it ends: one memory-backed where the system has one (in /dev/shm, else in the temporary
# folder; the output says which) and, for the one figure taken on disk (a save of the first applet in
# wall time), one in the build folder. It fails, naming each, when a benchmark reports an error or a
# load of the grown files fails.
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
# shellcheck source=tools/memory-root.sh
. "$here/tools/memory-root.sh"
files="" disk_files=""
trap 'rm -rf ${files:+"$files"} ${disk_files:+"$disk_files"}' EXIT
files=$(mktemp -d "$memory_root/korv-bench.XXXXXX")
disk_files=$(mktemp -d "$build/korv-bench-disk.XXXXXX")
export KORV_BENCH_FOLDER="$files" KORV_BENCH_DISK_FOLDER="$disk_files"
cd "$bin"
failed=""
LD_LIBRARY_PATH="$bin" ./korv_bench --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$@" || failed="korv_bench (the benchmarks named above)"
LD_LIBRARY_PATH="$bin" ./korv_load_footprint || failed="${failed:+$failed, }korv_load_footprint (LOAD FAILED above)"
if [ -n "$failed" ]; then
  echo "bench.sh: failed: $failed" >&2
  exit 1
fi
