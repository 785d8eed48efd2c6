#!/usr/bin/env bash
# Builds the native target and runs a short example session of the example host against an applet:
# mosaikframe when it is built, else the frame's test applet.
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
for applet in mosaikframe korvtestapplet; do
  for file in "$bin/$applet.so" "$bin/$applet.dll"; do
    if [ -f "$file" ]; then
      cd "$bin"
      exec ./korv-host demo "./$(basename "$file")"
    fi
  done
done
echo "no applet is built yet"
exit 1
