#!/usr/bin/env bash
# Installs what the build and the tests need that a fresh machine may lack (Debian packages).
# With --bench, also the ledger program that bench_qage compares QAGE with: optional, so a
# failure to install it is reported and does not stop anything.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libncurses-dev tmux binutils)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if [ "${1:-}" = "--bench" ] && ! command -v ledger >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq ledger; } ||
    echo "setup: ledger could not be installed; bench_qage runs without it" >&2
fi
