#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# Installs the Debian packages the build needs (only those missing) and
# configures and builds the project in build/. Sourced by ./run and ./test.
set -euo pipefail

# What the program and the tool need to be built and to run.
PAKETE=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libqpdf-dev
    fonts-dejavu-core fonts-liberation librsvg2-bin)
# What the tests and benchmarks need besides: GoogleTest, Google Benchmark, a German locale and
# pdftotext for reading PDF invoices back.
TEST_PAKETE=(locales libgtest-dev libgmock-dev libbenchmark-dev poppler-utils)
# Building the Debian package: dpkg-buildflags names Debian's hardening options, cpack calls
# dpkg-shlibdeps, which needs file.
PAKET_PAKETE=(dpkg-dev file)

fehlende_pakete() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

pakete_installieren() {
    local fehlend
    mapfile -t fehlend < <(fehlende_pakete "$@")
    [ "${#fehlend[@]}" -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            als_root=(sudo)
        else
            echo "Fehlende Pakete (${fehlend[*]}), aber weder root noch sudo verfügbar." >&2
            return 1
        fi
    fi
    # Through env, so that the setting also holds behind sudo, which clears the environment.
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

# The tests check that a German locale changes nothing in the program's numbers. Only ./test
# calls this: the program and the package do not need the locale.
deutsches_gebietsschema() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Das Gebietsschema de_DE.UTF-8 fehlt, und ohne root oder sudo kann es nicht erzeugt werden;" \
                "der Test mit deutschem Gebietsschema wird übersprungen."
            return 0
        fi
        als_root=(sudo)
    fi
    echo "Erzeuge für die Tests das Gebietsschema de_DE.UTF-8 (localedef als root)."
    "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "localedef ist gescheitert; der Test mit deutschem Gebietsschema wird übersprungen."
}

# projekt_bauen QUELLE ZIEL [cmake options]: a development build with tests, warnings as errors.
projekt_bauen() {
    local quelle="$1" ziel="$2"
    shift 2
    cmake -S "$quelle" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBK_WERROR=ON -DBK_TESTS=ON \
        -DBK_BENCH=ON "$@" >/dev/null
    cmake --build "$ziel" --parallel "$(nproc)"
}

# The program and the tool alone, as a user builds them: no tests, benchmarks or fuzzers, and
# warnings of a newer compiler do not stop the build.
programm_bauen() {
    local quelle="$1" ziel="$2"
    cmake -S "$quelle" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBK_WERROR=OFF -DBK_TESTS=OFF \
        -DBK_BENCH=OFF -DBK_FUZZ=OFF -DBK_SANITIZE=OFF >/dev/null
    cmake --build "$ziel" --parallel "$(nproc)" --target betriebskosten abrechnung
}
