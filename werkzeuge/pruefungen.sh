#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# The checks of ./test beyond the ordinary tests: all tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/), and a short run of every fuzz target
# (build-fuzz/, clang and libFuzzer). Sourced by ./test after werkzeuge/einrichten.sh.
set -euo pipefail

# The validators of the menu entry, the AppStream data and the file type, and the package tools
# with lintian, for the installation checks of ctest (paket/pruefen.sh).
PRUEF_PAKETE=(clang libclang-rt-dev clang-format desktop-file-utils appstream libxml2-utils shared-mime-info
    dpkg-dev file lintian)

# Each NAME is built as fuzz_NAME, with its dictionary fuzz/NAME.dict and corpus fuzz/korpus/NAME.
FUZZ_ZIELE=(dezimal abrdatei profildatei einstellungsspeicher)
# About 20 seconds each on a slow machine; the time limit ends a run that is slower still.
declare -A FUZZ_LAEUFE=([dezimal]=300000 [abrdatei]=15000 [profildatei]=60000 [einstellungsspeicher]=10000)
FUZZ_SEKUNDEN=20

# Every C++ source of ours as the project's .clang-format lays it out.
formatierung_pruefen() {
    echo "== Formatierung (clang-format)"
    local quellen
    mapfile -t quellen < <(find core druck ui cli tests bench fuzz werkzeuge -name '*.cpp' -o -name '*.hpp' | sort)
    clang-format --dry-run --Werror "${quellen[@]}"
    echo "${#quellen[@]} Quelldateien wie .clang-format sie setzt."
}

# Any report of a sanitizer ends the test binary with an error, which fails ctest. The
# windows are built too, and their tests run without a screen, so ASan also watches the
# windows being built, used and taken down.
sanitizer_tests() {
    echo "== Tests mit AddressSanitizer und UBSan (build-asan/)"
    # -O1 with line tables: what the sanitizers need for their reports, at half the compile time
    # of the ordinary build's -O2 -g. Every test, the windows' included: their teardown and the
    # ownership of widgets are where use-after-free and leaks live.
    projekt_bauen . build-asan -DBK_WERROR=ON -DBK_SANITIZE=ON -DBK_BENCH=OFF -DBK_UI=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
}

fuzz_bauen() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DBK_WERROR=ON -DBK_FUZZ=ON -DBK_TESTS=OFF -DBK_BENCH=OFF -DBK_UI=OFF >/dev/null
    cmake --build build-fuzz --parallel "$(nproc)" --target "${FUZZ_ZIELE[@]/#/fuzz_}"
}

# fuzz_lauf ZIEL [libFuzzer options]: new inputs go to build-fuzz/korpus/ZIEL, findings to
# build-fuzz/funde/; the checked-in corpus fuzz/korpus/ZIEL is only read.
fuzz_lauf() {
    local ziel="$1"
    shift
    mkdir -p "build-fuzz/korpus/$ziel" build-fuzz/funde
    "build-fuzz/fuzz/fuzz_$ziel" -dict="fuzz/$ziel.dict" -artifact_prefix="build-fuzz/funde/$ziel-" \
        "$@" "build-fuzz/korpus/$ziel" "fuzz/korpus/$ziel"
}

fuzz_kurzlaeufe() {
    echo "== Fuzz-Ziele, je ein kurzer Lauf (build-fuzz/)"
    fuzz_bauen
    local ziel protokoll
    for ziel in "${FUZZ_ZIELE[@]}"; do
        protokoll="build-fuzz/$ziel.log"
        if ! fuzz_lauf "$ziel" -seed=1 -runs="${FUZZ_LAEUFE[$ziel]}" -max_total_time="$FUZZ_SEKUNDEN" \
            >"$protokoll" 2>&1; then
            tail -n 40 "$protokoll" >&2
            echo "Fuzz-Ziel $ziel hat einen Fehler gefunden (siehe $protokoll und build-fuzz/funde/)." >&2
            return 1
        fi
        echo "fuzz_$ziel: $(grep -a '^Done' "$protokoll" || tail -n 1 "$protokoll")"
    done
}

# Called directly, for a longer run by hand: werkzeuge/pruefungen.sh fuzz NAME [libFuzzer options]
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    cd "$(dirname "$0")/.."
    if [ "${1:-}" != fuzz ] || [ "$#" -lt 2 ]; then
        echo "Aufruf: $0 fuzz NAME [libFuzzer-Optionen]   (NAME: ${FUZZ_ZIELE[*]})" >&2
        exit 2
    fi
    shift
    fuzz_bauen >/dev/null
    fuzz_lauf "$@"
fi
