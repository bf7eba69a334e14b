#!/usr/bin/env bash
# Builds the suite and starts it in this terminal (the demo company on first run), through
# the launcher, in this user's own working directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "Configuring the build in build/ ..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The first build takes a few minutes; ninja shows its progress as it goes.
echo "Building the suite (the first time takes a few minutes) ..."
ninja -C build
exec build/quorvane
