#!/usr/bin/env bash
# Runs one Windows executable under wine in a prefix of its own, headless and quiet.
set -eu
: "${WINEPREFIX:=${KORV_WINEPREFIX:-${TMPDIR:-/tmp}/korv-wineprefix}}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
exec "$wine" "$@"
