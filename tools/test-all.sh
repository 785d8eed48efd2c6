#!/usr/bin/env bash
# Builds both targets from this checkout and runs every test: the native Linux build under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows x86-64 build (Release) under wine.
# A native RelWithDebInfo build of everything is compiled too, not run: some warnings show only at
# -O2, which neither the sanitizer build (-O0) nor the Windows build (-O3) compiles.
# Installs what is missing first (Debian, as root). KORV_JOBS caps the parallel build and test jobs
# (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"
jobs=${KORV_JOBS:-$(nproc)}  # parallel build and test jobs
build_root=${KORV_BUILD_ROOT:-$here/build}

echo "== format (clang-format with the repository's .clang-format)"
"$here/tools/check-format.sh"

echo "== native build (asan+ubsan)"
cmake -S "$here" -B "$build_root/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON >/dev/null
cmake --build "$build_root/native" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build_root/native" --output-on-failure -j "$jobs"
KORV_BUILD_ROOT="$build_root" "$here/tools/robustness-ci.sh"

echo "== native optimised build (RelWithDebInfo, built only)"
cmake -S "$here" -B "$build_root/optimised" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_root/optimised" -j "$jobs"

echo "== windows build (mingw-w64, tests under wine)"
cmake -S "$here" -B "$build_root/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build_root/windows" -j "$jobs"
export KORV_WINEPREFIX="$build_root/wineprefix"
# One wine server for the whole run: a test that starts while an idle server shuts down can fail to
# start, and each start would wait for a new server. A server that already runs is kept.
mkdir -p "$KORV_WINEPREFIX"
WINEPREFIX="$KORV_WINEPREFIX" /usr/lib/wine/wineserver64 -p || true
trap 'WINEPREFIX="$KORV_WINEPREFIX" /usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
WINEPREFIX="$KORV_WINEPREFIX" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
ctest --test-dir "$build_root/windows" --output-on-failure -j "$jobs"
