#!/usr/bin/env bash
# Builds the native target and runs the example host's demo session against mosaikframe on the
# simulated board.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"
build="${KORV_BUILD_ROOT:-$here/build}/example"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
bin="$build/stage/bin"
if [ ! -x "$bin/korv-host" ]; then
  echo "the example host is not built yet"
  exit 1
fi
for file in "$bin/mosaikframe.so" "$bin/mosaikframe.dll"; do
  if [ -f "$file" ]; then
    cd "$bin"
    exec ./korv-host demo "./$(basename "$file")"
  fi
done
echo "mosaikframe is not built yet"
exit 1
