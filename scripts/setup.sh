#!/usr/bin/env bash
# Installs the Debian packages Velvik needs when they are missing, then configures and builds
# every target, or only the targets named.
#   scripts/setup.sh [--target NAME]... BUILD_DIR [extra cmake arguments]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
doelen=()
while [ "${1:-}" = --target ]; do
  doelen+=(--target "${2:?usage: setup.sh [--target NAME]... BUILD_DIR [cmake args]}")
  shift 2
done
build=${1:?usage: setup.sh [--target NAME]... BUILD_DIR [cmake args]}; shift

source "$here/scripts/pakketten.sh"
installeer_ontbrekende setup cmake g++ pkg-config libgtest-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n \
  libfluidsynth-dev fonts-liberation2 poppler-utils

cmake -S "$here" -B "$build" "$@" >/dev/null
cmake --build "$build" "${doelen[@]}" -j "$(nproc)"
