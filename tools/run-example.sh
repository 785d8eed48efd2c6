#!/usr/bin/env bash
# Builds the example host, the applet and the simulated board's libraries (nothing else) and runs the
# host's demo session against the applet: tools/run-example.sh [applet], mosaikframe by default.
# KORV_JOBS caps the parallel build jobs (default: one per processor).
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
# The applet links the design runtime and direct register access; the frame-grabber runtime and the
# logging dispatcher are loaded at run time, so they are named here.
if ! cmake --build "$build" -j "${KORV_JOBS:-$(nproc)}" --target korv-host grabkit5 tracehub "$applet"; then
  echo "cannot build $applet (is it listed in cmake/KorvApplets.cmake?)"
  exit 1
fi
cd "$build/stage/bin"
for file in "$applet.so" "$applet.dll"; do
  if [ -f "$file" ]; then
    exec ./korv-host demo "./$file"
  fi
done
echo "$applet is not built"
exit 1
