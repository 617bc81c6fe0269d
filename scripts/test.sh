#!/usr/bin/env bash
# Builds Sfumatrix with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

jobs="$(nproc)"

echo "== Release build and test suite"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release
cmake --build build/test -j"$jobs"
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== All tests passed"
