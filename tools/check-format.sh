#!/usr/bin/env bash
# Checks every C and C++ source against the repository's .clang-format (clang-format 14), as the full
# run does; prints each difference and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
find applet base bench designs generated interfaces paraminfo platform sim tests tools \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z | xargs -0 clang-format --dry-run -Werror
