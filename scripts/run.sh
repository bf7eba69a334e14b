#!/usr/bin/env bash
# Builds the suite and starts it in this terminal (the demo company on first run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build >/dev/null
cd build/bin
exec ./QUORVANE.EXE
