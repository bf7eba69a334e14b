#!/usr/bin/env bash
# Builds the suite and starts it in this terminal (the demo company on first run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The build is quiet unless it fails; then its messages are shown.
if ! log=$(ninja -C build 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
cd build/bin
exec ./QUORVANE.EXE
