#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# Prints which folder of core/ includes which, and fails when the folders form a cycle:
# each folder may only use folders below it. The settings store sits near the ground: it knows
# nothing of settlements, their files, invoices or checks (adapters in uebernahme/ join them).
# Run by ./test.
set -euo pipefail
cd "$(dirname "$0")/.."

# One line "from to" per include of another core folder's header.
kanten() {
    local datei ordner ziel
    for datei in core/*/*.hpp core/*/*.cpp; do
        ordner=$(basename "$(dirname "$datei")")
        { grep -oE '^#include "[a-z_]+/' "$datei" || true; } | sed -E 's/^#include "([a-z_]+)\/$/\1/' |
            while read -r ziel; do
                if [ "$ziel" != "$ordner" ] && [ -d "core/$ziel" ]; then echo "$ordner $ziel"; fi
            done
    done | sort -u
}

kanten | awk '
    {
        if (!($1 in nach)) reihe[++anzahl] = $1
        nach[$1] = nach[$1] " " $2; ordner[$1] = 1; ordner[$2] = 1
    }
    function besuchen(o,    n, i, teile) {
        if (zustand[o] == 1) { zyklus = zyklus " " o; return 1 }
        if (zustand[o] == 2) return 0
        zustand[o] = 1
        n = split(nach[o], teile, " ")
        for (i = 1; i <= n; ++i) if (besuchen(teile[i])) { zyklus = zyklus " <- " o; return 1 }
        zustand[o] = 2
        return 0
    }
    END {
        for (i = 1; i <= anzahl; ++i) printf "%-13s ->%s\n", reihe[i], nach[reihe[i]]
        for (o in ordner) if (besuchen(o)) { print "Zyklus zwischen den Ordnern von core/:" zyklus > "/dev/stderr"; exit 1 }
        print "Die Ordner von core/ bilden keinen Zyklus."
    }'

# Includes that would lift a folder above one it must stay below.
verboten=(einstellungen:arbeitsmappe einstellungen:datei einstellungen:rechnung einstellungen:pruefung einstellungen:modell)
fehler=0
while read -r von nach; do
    for regel in "${verboten[@]}"; do
        if [ "$von:$nach" = "$regel" ]; then
            echo "core/$von darf core/$nach nicht einbinden." >&2
            fehler=1
        fi
    done
done < <(kanten)
exit "$fehler"
