#!/usr/bin/env bash
# Start-up cost of the program against a minimal Qt Widgets window, in an X
# server (Xvfb, 800x600) with a window manager (openbox), as on a desktop:
#   bash bench/startup.sh [RUNS]
# Builds what it needs in build/desktop (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop-env.sh
build=build/desktop
nice cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
nice cmake --build "$build" -j"$(nproc)" --target bench_startup >/dev/null
logs="$build/artifacts/startup-bench"
desktop_start_xvfb 800x600 "$logs"
desktop_start_openbox "$logs"
env -u QT_QPA_PLATFORM "$build/bench/bench_startup" "$@"
