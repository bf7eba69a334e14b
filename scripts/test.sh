#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON >/dev/null
ninja -C build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
