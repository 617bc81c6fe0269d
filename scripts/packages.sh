# Sourced by the run and test scripts: installs the Debian packages that are
# missing, with one apt-get update and one apt-get install.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installazione dei pacchetti mancanti: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake qt6-base-dev libxkbcommon-dev qt6-translations-l10n
                qt6-l10n-tools qt6-tools-dev
                libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fonts-liberation2
                libpng-dev libexpat1-dev libjpeg62-turbo-dev libgif-dev groff-base
                libopenexr-dev libmpfr-dev)

# What the tests need beyond the build: GIMP's gradients and palettes, which
# every one of them must import.
TEST_PACKAGES=(gimp-data)
