#!/usr/bin/env bash
# Builds Sfumatrix with its tests and runs every test:
#   1. the Release build's test suite (Qt's offscreen platform, no display needed);
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. each fuzz target for a short, bounded time;
#   4. the window in real X servers with a window manager (Xvfb, openbox);
#   5. printing through a real print queue (a private CUPS with a PDF printer);
#   6. the installed copy and the Debian package, installed into a minimal
#      Debian 12 where a user without root runs both programs and prints.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev \
    xvfb xauth x11-utils x11-apps xdotool imagemagick openbox \
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== 1. Release build and test suite"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release
cmake --build build/test -j"$jobs"
(cd build/test && ctest --output-on-failure -j"$jobs" -LE desktop)

echo "== 2. Test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSFUMATRIX_BENCH=OFF \
    -DSFUMATRIX_SANITIZE=address,undefined
cmake --build build/asan -j"$jobs"
# Leaks that Qt and fontconfig keep for the life of the process are theirs.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build/asan && ctest --output-on-failure -j"$jobs" -LE desktop)
unset LSAN_OPTIONS UBSAN_OPTIONS

echo "== 3. Fuzzing, 30 s per target"
bash scripts/fuzz.sh 30

echo "== 4. The window in real X servers, a real print queue, the installed copy, the Debian package"
bash scripts/desktop-tests.sh build/test

echo "== All tests passed"
