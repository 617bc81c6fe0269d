#!/usr/bin/env bash
# Builds the Debian package build/package/sfumatrix_<version>_amd64.deb:
# a Release build in the system layout (programs in /usr/lib/sfumatrix, links
# in /usr/bin, desktop entry, icons, MIME type and man page under /usr/share),
# packed by CPack with its dependencies computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev file

build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSFUMATRIX_SYSTEM_LAYOUT=ON \
    -DSFUMATRIX_TESTS=OFF -DSFUMATRIX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/sfumatrix_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
package=$(ls "$build"/sfumatrix_*_amd64.deb)
echo "$package"
