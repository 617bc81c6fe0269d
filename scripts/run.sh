#!/usr/bin/env bash
# Builds Sfumatrix (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

extra=()
[ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && extra=(xvfb xauth)
ensure_packages "${BUILD_PACKAGES[@]}" "${extra[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSFUMATRIX_TESTS=OFF -DSFUMATRIX_BENCH=OFF
cmake --build build/release -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Nessun display: avvio sotto xvfb-run (schermo virtuale, non visibile)."
    echo "Per vedere la finestra avviare questo comando da una sessione grafica."
    exec xvfb-run -a -s "-screen 0 800x600x24" build/release/app/sfumatrix "$@"
fi
exec build/release/app/sfumatrix "$@"
