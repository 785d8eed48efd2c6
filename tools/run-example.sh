#!/usr/bin/env bash
# Builds the native target and runs the example host's demo session against one applet on the
# simulated board: tools/run-example.sh [applet], mosaikframe by default.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
applet="${1:-mosaikframe}"
case "$applet" in
  *[!a-z0-9]* | "")
    echo "not an applet name: $applet"
    exit 2
    ;;
esac
"$here/tools/install-deps.sh"
build="${KORV_BUILD_ROOT:-$here/build}/example"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
bin="$build/stage/bin"
if [ ! -x "$bin/korv-host" ]; then
  echo "the example host is not built yet"
  exit 1
fi
for file in "$bin/$applet.so" "$bin/$applet.dll"; do
  if [ -f "$file" ]; then
    cd "$bin"
    exec ./korv-host demo "./$(basename "$file")"
  fi
done
echo "$applet is not built"
exit 1
