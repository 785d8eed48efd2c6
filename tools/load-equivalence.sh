#!/usr/bin/env bash
# Shows that this checkout's HEAD loads configuration files as another revision does, load for load:
#
#     tools/load-equivalence.sh <base revision> [count] [applet...]
#
# Exports both revisions (git archive) into a temporary folder, gives the base the load digest of
# HEAD (tests/load/LoadDigest.cpp and its wiring, so that both sides run the same harness), builds
# both natively (Release, no sanitizers) and runs the digest on `count` seeds (default 10000) of every
# applet named (default: every applet of HEAD's list), once loading the saved files as they are and
# once hand-edited. Exits 0 when every line of both sides is the same; otherwise prints the first
# lines that differ and, for the first seed that differs, the difference of both sides' records
# (the load's answer, its writes to the board, its log lines, every parameter's answer and the file a
# save writes after it). The runs go side by side, KORV_JOBS at a time (default 3), as do the build
# jobs; the seeds run from a memory-backed folder where the system has one. The folder is removed at
# the end, however the script ends.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage() {
  echo "usage: $0 <base revision> [count] [applet...]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
base_rev=$1
shift
count=10000
if [ $# -ge 1 ]; then
  [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
  count=$1
  shift
fi
jobs=${KORV_JOBS:-3}
chunk=2500  # seeds per run: the runs of one applet and mode spread over the jobs

base=$(git -C "$here" rev-parse --verify --quiet "$base_rev^{commit}") || {
  echo "load-equivalence: '$base_rev' is no revision of this repository" >&2
  exit 2
}
head=$(git -C "$here" rev-parse HEAD)
if [ $# -ge 1 ]; then
  applets=("$@")
else
  mapfile -t applets < <(git -C "$here" show HEAD:cmake/KorvApplets.cmake |
    sed -n '/^set(KORV_APPLETS/,/^)/{/^ /s/ //gp}')
fi
"$here/tools/install-deps.sh"

# shellcheck source=tools/memory-root.sh
. "$here/tools/memory-root.sh"
work="" seeds_root=""
trap 'rm -rf ${work:+"$work"} ${seeds_root:+"$seeds_root"}' EXIT
work=$(mktemp -d "${TMPDIR:-/tmp}/korv-load-equivalence.XXXXXX")
seeds_root=$(mktemp -d "$memory_root/korv-load-seeds.XXXXXX")
echo "== base $base, head $head; $count seeds per applet and mode: ${applets[*]}"

for side in base head; do
  mkdir -p "$work/$side"
  git -C "$here" archive --format=tar "${!side}" | tar -x -C "$work/$side"
done
# Both sides run HEAD's harness. Its helpers under tests/ come from each side: where they differ, the
# states and edits drawn may differ too.
harness=(tests/load/LoadDigest.cpp tests/load/LoadDigest.cmake)
cp "${harness[@]/#/$work/head/}" "$work/base/tests/load/"
if ! grep -qs 'LoadDigest.cmake' "$work/base/tests/load/CMakeLists.txt"; then
  printf "\ninclude(\${CMAKE_CURRENT_LIST_DIR}/LoadDigest.cmake)\n" >>"$work/base/tests/load/CMakeLists.txt"
fi
helpers=() pending=(tests/load/LoadDigest.cpp)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r included; do
    if [[ " ${helpers[*]} " != *" $included "* ]]; then
      helpers+=("$included")
      pending+=("$included")
    fi
  done < <(sed -n 's/^#include "\(tests\/[^"]*\)"/\1/p' "$work/head/$file")
done
changed=$(git -C "$here" diff --name-only "$base" "$head" -- "${helpers[@]}")
if [ -n "$changed" ]; then
  echo "load-equivalence: note: the harness's helpers differ between the revisions:" "${changed//$'\n'/ }"
fi

for side in base head; do
  echo "== build $side (Release)"
  if ! { cmake -S "$work/$side" -B "$work/$side/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKORV_SANITIZE=OFF && cmake --build "$work/$side/build" -j "$jobs" --target load_digest; } \
      >"$work/$side-build.log" 2>&1; then
    tail -n 40 "$work/$side-build.log" >&2
    echo "load-equivalence: the $side build failed" >&2
    exit 1
  fi
done

# One run (xargs starts it): a side, an applet, a mode and a range of seeds; its lines, its errors and its time.
# shellcheck disable=SC2317
run() {
  local side=$1 applet=$2 mode=$3 first=$4 seeds=$5
  local out="$work/runs/$side-$applet-$mode-$first"
  local started=$SECONDS
  if (cd "$work/$side/build/stage/bin" && LD_LIBRARY_PATH="$PWD" TMPDIR="$seeds_root" ./load_digest "$applet" \
      "$mode" "$first" "$seeds" >"$out.txt" 2>"$out.err"); then
    echo $((SECONDS - started)) >"$out.time"
  else
    echo "load-equivalence: $side $applet $mode from seed $first failed:" >&2
    cat "$out.err" >&2
    return 1
  fi
}
export -f run
export work seeds_root
# The settings that change what an applet lists or where it finds its libraries: each side runs with
# its own stage folder's libraries and nothing else.
unset KORV_ENABLE_DRA KORV_ENABLE_DTWA __KORV_FORCE_EXTERNAL_HAP KORVDIR5 KORVDIR5_64

mkdir -p "$work/runs"
echo "== runs, $jobs at a time"
started=$SECONDS
for applet in "${applets[@]}"; do
  for mode in clean edited; do
    for side in base head; do
      for ((first = 1; first <= count; first += chunk)); do
        echo "$side $applet $mode $first $((count - first + 1 < chunk ? count - first + 1 : chunk))"
      done
    done
  done
done | xargs -P "$jobs" -L 1 bash -c 'run "$@"' run || {
  echo "load-equivalence: a run failed" >&2
  exit 1
}
echo "   $((SECONDS - started)) s"

different=""
declare -A seconds_of
for applet in "${applets[@]}"; do
  for mode in clean edited; do
    for side in base head; do
      seconds=0
      for ((first = 1; first <= count; first += chunk)); do
        cat "$work/runs/$side-$applet-$mode-$first.txt"
        seconds=$((seconds + $(cat "$work/runs/$side-$applet-$mode-$first.time")))
      done >"$work/$side-$applet-$mode.txt"
      seconds_of[$side]=$seconds
    done
    lines=$(wc -l <"$work/head-$applet-$mode.txt")
    if cmp -s "$work/base-$applet-$mode.txt" "$work/head-$applet-$mode.txt" && [ "$lines" -eq "$count" ]; then
      verdict=identical
    else
      verdict=DIFFERENT
      different+=" $applet-$mode"
    fi
    echo "$applet $mode: $verdict, $lines loads (run time: base ${seconds_of[base]} s, head ${seconds_of[head]} s)"
  done
done

if [ -z "$different" ]; then
  echo "load-equivalence: identical, $count clean and $count edited loads of ${#applets[@]} applets"
  exit 0
fi
first_different=${different# }
first_different=${first_different%% *}
echo "== first differing lines ($first_different; base, then head)"
diff "$work/base-$first_different.txt" "$work/head-$first_different.txt" | head -n 20 || true
seed=$({ diff <(cut -d' ' -f3,4 "$work/base-$first_different.txt") \
  <(cut -d' ' -f3,4 "$work/head-$first_different.txt") || true; } | sed -n 's/^[<>] \([0-9]*\) .*/\1/p' | sed -n 1p)
applet=${first_different%-*}
mode=${first_different##*-}
if [ -z "$seed" ]; then
  echo "load-equivalence: DIFFERENT:$different (no seed differs: the runs gave other counts of lines)" >&2
  exit 1
fi
echo "== seed $seed of $applet $mode: the records of the base (---) and the head (+++)"
for side in base head; do
  (cd "$work/$side/build/stage/bin" && LD_LIBRARY_PATH="$PWD" TMPDIR="$seeds_root" ./load_digest "$applet" \
    "$mode" "$seed" 1 --verbose >"$work/$side-records.txt") || true
done
diff -u --label "base $base" --label "head $head" "$work/base-records.txt" "$work/head-records.txt" |
  head -n 300 || true
echo "load-equivalence: DIFFERENT:$different" >&2
exit 1
