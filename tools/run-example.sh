#!/usr/bin/env bash
# Builds the native target and runs a short example session of a host against an applet.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"
build="${KORV_BUILD_ROOT:-$here/build}/example"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -x "$build/stage/bin/korv-host" ]; then
  "$build/stage/bin/korv-host" demo "$build/stage/bin"
else
  echo "the example host is not built yet"
fi
