#!/usr/bin/env bash
# The part of the robustness checks that fits CI: the concurrency test in a ThreadSanitizer build of
# just that test and what it loads (a few minutes). The leak test and the replay of the fuzz corpora
# are ordinary tests of the native sanitizer build (tools/test-all.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${KORV_BUILD_ROOT:-$here/build}/tsan"
echo "== concurrency under ThreadSanitizer"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_SANITIZE=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$build" -j "$(nproc)" --target robustness_concurrency_test
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir "$build" -R '^robustness_concurrency_test' --output-on-failure -j "$(nproc)"
