#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# Builds the Debian package: installs what is missing, makes a release build in build-paket/
# and puts betriebskosten_VERSION_ARCH.deb into the project folder. Install it with
#   sudo apt install ./betriebskosten_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source werkzeuge/einrichten.sh
pakete_installieren "${PAKETE[@]}" "${PAKET_PAKETE[@]}"
projekt_bauen . build-paket -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBK_TESTS=OFF -DBK_BENCH=OFF -DBK_WERROR=OFF
rm -rf build-paket/deb
(cd build-paket && cpack -G DEB -B deb)
pakete=(build-paket/deb/betriebskosten_*.deb)
cp "${pakete[@]}" .
echo "Paket: $(basename "${pakete[0]}")"
if command -v lintian >/dev/null; then
    echo "== lintian"
    lintian --display-info "$(basename "${pakete[0]}")" || true
fi
