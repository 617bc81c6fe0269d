#!/usr/bin/env bash
# The program as a person meets it, built (Release) in the folder given, by
# default build/desktop:
#   - the main window in real X servers (Xvfb at 640x480 and at 800x600) with
#     a window manager (openbox): placement, and the colours on screen after
#     a short session;
#   - every window and dialog of the program's own within an 800x600 screen
#     with the window manager, with the usual fonts and larger ones;
#   - printing FILE.TXT through a CUPS server of its own with a PDF printer;
#   - the installed copy: its files, desktop entry, icons, MIME type, and the
#     program started from the entry;
#   - the Debian package (scripts/package.sh): its files, and an install with
#     its dependencies into a minimal Debian 12 where a user without root runs
#     both programs and prints FILE.TXT (the minimal root is made once and
#     kept in build/package-check).
# The print checks run their own cupsd and need root. Screenshots, the printed
# job and every log stay in the build folder's artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb x11-utils xdotool imagemagick openbox \
    cups cups-client printer-driver-cups-pdf poppler-utils \
    desktop-file-utils shared-mime-info libglib2.0-bin \
    dpkg-dev file debootstrap man-db

build=${1:-build/desktop}
echo "== Desktop checks: build in $build"
nice cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
nice cmake --build "$build" -j"$(nproc)" --target sfumatrix sfumatrix-map desktop_session
rm -rf "$build/artifacts"
(cd "$build" && ctest --output-on-failure -L desktop)

echo "== The Debian package"
mkdir -p "$build/artifacts"
# Its whole output is kept, and shown when it fails.
if ! bash scripts/package.sh >"$build/artifacts/package.log" 2>&1; then
    cat "$build/artifacts/package.log"
    echo "The Debian package could not be built." >&2
    exit 1
fi
package=$(tail -n1 "$build/artifacts/package.log")
bash tests/desktop/package_check.sh "$package" "$build/artifacts" build/package-check
