#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# vergleichen_test.sh TEIL GENERATOR ABRECHNUNG: the random settlements of werkzeuge/zufallsabrechnung
# and the comparison werkzeuge/vergleichen.sh, with the tool of this build.
#   abdeckung  the scripts are the same for the same seed, write only fields the tool knows, and the
#              300 settlements of a comparison write every field and hold every kind of input
#   gleich     a few settlements through every command, compared with the same build: nothing
#              crashes, no sanitizer reports, and the same build gives the same bytes
#   findet     a build that differs in one character of one invoice, saves another file and crashes
#              in one command is reported with the seed and exactly those runs
set -euo pipefail

teil="$1"
generator=$(realpath "$2")
abrechnung=$(realpath "$3")
projekt=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bk-vergleichen.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp" ZUFALLSABRECHNUNG="$generator" XDG_CONFIG_HOME="$tmp/config" HOME="$tmp"

fehler=0
pruefe() { # pruefe BESCHREIBUNG BEDINGUNG...
    local beschreibung="$1"
    shift
    if ! "$@"; then
        echo "FEHLER: $beschreibung" >&2
        fehler=1
    fi
}
enthaelt() { grep -q -F -- "$2" "$1"; }

case "$teil" in
abdeckung)
    # The same seed, the same script; another seed, another script.
    pruefe "Startwert 7 gibt zweimal dasselbe Skript" cmp -s <("$generator" 7) <("$generator" 7)
    pruefe "Startwert 7 und 8 geben verschiedene Skripte" bash -c '! cmp -s <("$1" 7) <("$1" 8)' _ "$generator"
    pruefe "ein Skript endet mit dem Speichern in die genannte Datei" \
        test "$("$generator" 7 ziel.abr | tail -n 1)" = "speichern ziel.abr"
    for falsch in "" "x" "-1" "1 2 3"; do
        # shellcheck disable=SC2086
        pruefe "falscher Aufruf „$falsch“ endet mit 2" bash -c '"$@" >/dev/null 2>&1; [ $? -eq 2 ]' _ \
            "$generator" $falsch
    done

    for n in $(seq 1 300); do "$generator" "$n"; done >"$tmp/alle.skript"
    # The fields of lines 1 to 502 as the tool lists them, and those of today's extension block.
    {
        "$abrechnung" felder "$projekt/examples/beispiel.abr" | head -n 520 | sed 's/=.*//'
        for i in $(seq 0 9); do echo "heizung($i)"; done
        for name in einzug auszug messdienst einheiten; do
            for i in $(seq 0 15); do echo "$name($i)"; done
        done
    } | LC_ALL=C sort -u >"$tmp/felder"
    pruefe "die Liste der Felder hat 520 + 10 + 64 Einträge" test "$(wc -l <"$tmp/felder")" -eq 594
    LC_ALL=C sed -n -E 's/^(tippe )?([A-Za-z0-9]+\([0-9]+\))( .*|=.*)?$/\2/p' "$tmp/alle.skript" |
        LC_ALL=C sort -u >"$tmp/geschrieben"
    LC_ALL=C comm -23 "$tmp/felder" "$tmp/geschrieben" >"$tmp/fehlen"
    LC_ALL=C comm -13 "$tmp/felder" "$tmp/geschrieben" >"$tmp/unbekannt"
    pruefe "jedes Feld wird geschrieben; es fehlen: $(tr '\n' ' ' <"$tmp/fehlen")" test ! -s "$tmp/fehlen"
    pruefe "nur Felder, die das Werkzeug kennt; unbekannt: $(tr '\n' ' ' <"$tmp/unbekannt")" \
        test ! -s "$tmp/unbekannt"
    # Every line is a command of the script.
    LC_ALL=C grep -v -E '^((tippe )?[A-Za-z0-9]+\([0-9]+\)[= ]|verlasse [A-Za-z0-9]+\([0-9]+\)$|tab$|zeige$|heizung$|leerstand$|rechnung [0-9]+( |$)|speichern |laden )' \
        "$tmp/alle.skript" >"$tmp/sonst" || true
    pruefe "nur Befehle des Skripts; sonst: $(head -n 3 "$tmp/sonst")" test ! -s "$tmp/sonst"

    # The kinds of input the comparison must see, each at least once.
    while IFS='|' read -r beschreibung muster; do
        pruefe "die Skripte enthalten $beschreibung (/$muster/)" grep -q -a -E -- "$muster" "$tmp/alle.skript"
    done <<'MUSTER'
Tippen|^tippe (daten|wf1|kalt)\([0-9]+\) [0-9]
Verlassen eines Felds|^verlasse [a-z]+\([0-9]+\)$
Reiterklicks|^tab$
erneutes Laden|^laden abrechnung\.abr$
Laden einer fehlenden Datei|^laden gibt-es-nicht\.abr$
Ausgaben|^(zeige|heizung|leerstand|rechnung [0-9]+ .+)$
Tausenderpunkte|^(tippe )?(daten|sonstM|voraus|heizung)\([0-9]+\)[= ]-?[0-9]{1,3}\.[0-9]{3},[0-9]{2}$
ganze Tausender|^(tippe )?einheiten\([0-9]+\)[= ][0-9]{1,3}\.[0-9]{3}$
einen Dezimalpunkt|^(tippe )?[a-z]+[0-9]?\([0-9]+\)[= ][0-9]+\.[0-9]{1,2}$
unlesbare Zahlen|^(tippe )?[a-z]+\([0-9]+\)[= ](12-3|1,2,3|abc)$
negative Beträge|^(tippe )?(daten|sonstM|voraus)\([0-9]+\)[= ]-[0-9]
Nullen|^(tippe )?[a-z]+[0-9]?\([0-9]+\)[= ]0(,00)?$
sehr lange Texte|^(mieter1|Text5|sonstige)\([0-9]+\)=.{1000}
Buchstaben außerhalb von Windows-1252|(ş|ı|Ł|ę|Đ|王|Олег|🏠)
einen Zeitraum über den Jahreswechsel|^(tippe )?daten\(16\)[= ]01\.(04|07|10)\.20[0-9]{2} - 
einen kurzen Zeitraum|^(tippe )?daten\(16\)[= ][0-9]{2}\.0[1-7]\.(20[0-9]{2}) - [0-9]{2}\.0[1-9]\.\2$
ein Schaltjahr|^(tippe )?daten\(16\)[= ]29\.02\.2024 - 28\.02\.2025$
ein bloßes Jahr|^(tippe )?daten\(16\)[= ] ?20[0-9]{2}$
einen unmöglichen Zeitraum|^(tippe )?daten\(16\)[= ](31\.02\.|01\.01\.20[0-9]{2} - 31\.13\.|29\.02\.2025|00\.01\.)
unmögliche Daten|^(tippe )?(einzug|auszug)\([0-9]+\)[= ](31\.04\.2025|29\.02\.2025)$
Ein- und Auszug|^(tippe )?einzug\([0-9]+\)[= ][0-9]{2}\.[0-9]{2}\.20[0-9]{2}$
die eigene Heizkostenaufteilung|^(tippe )?heizung\(9\)[= ]1$
überschriebene Wasserrechnungen|^(tippe )?wasserrech\([0-9]+\)[= ]
überschriebene Rechnungsbeträge|^(tippe )?gesamtmieter\([0-9]+\)[= ]
MUSTER
    ;;

gleich)
    # Seeds with 16 sheets, a working heating split, loading again and odd figures among them.
    BEISPIELE=0 "$projekt/werkzeuge/vergleichen.sh" "$abrechnung" "$abrechnung" 2 31 >"$tmp/bericht" 2>&1 ||
        true
    cat "$tmp/bericht"
    pruefe "keine Abweichung und kein Absturz" enthaelt "$tmp/bericht" "Keine Abweichung."
    pruefe "2 Abrechnungen mit je 39 Läufen" enthaelt "$tmp/bericht" \
        "Verglichen: 2 Abrechnungen (0 aus examples/, 2 zufällige ab Startwert 31), 78 Programmläufe je Fassung"
    ;;

findet)
    # Another build: one character of invoice 3 changed, a saved file with one more byte, and a
    # crash of leerstand after its output.
    cat >"$tmp/anders" <<ANDERS
#!/usr/bin/env bash
if [ "\$1" = rechnung ] && [ "\$3" = 3 ] && [ "\$#" -eq 3 ]; then
    "$abrechnung" "\$@" | sed 's/Rechnungsbetrag/Rechnungsbetrog/'
    exit "\${PIPESTATUS[0]}"
fi
if [ "\$1" = leerstand ]; then "$abrechnung" "\$@"; exit 134; fi
if [ "\$1" = skript ]; then "$abrechnung" "\$@"; status=\$?; printf x >>abrechnung.abr; exit "\$status"; fi
exec "$abrechnung" "\$@"
ANDERS
    chmod +x "$tmp/anders"
    status=0
    BEISPIELE=0 "$projekt/werkzeuge/vergleichen.sh" "$abrechnung" "$tmp/anders" 1 12 >"$tmp/bericht" 2>&1 ||
        status=$?
    cat "$tmp/bericht"
    pruefe "Rückgabewert 1" test "$status" -eq 1
    pruefe "der Startwert wird genannt" enthaelt "$tmp/bericht" "== Startwert 12 (Skript: $generator 12)"
    pruefe "die gespeicherte Datei weicht ab" enthaelt "$tmp/bericht" \
        "  Abweichung: die gespeicherte Datei abrechnung.abr"
    pruefe "die Rechnung 3 weicht ab" enthaelt "$tmp/bericht" \
        "  Abweichung: abrechnung rechnung abrechnung.abr 3 (Standardausgabe)"
    pruefe "der kurze Unterschied zeigt die Zeile" enthaelt "$tmp/bericht" "+        Rechnungsbetrog"
    pruefe "der Absturz wird genannt" enthaelt "$tmp/bericht" "  NEU endet mit 134: abrechnung leerstand abrechnung.abr"
    pruefe "sonst weicht nichts ab" test "$(grep -c -E '^  (Abweichung: |[0-9]+ weitere)' "$tmp/bericht")" -eq 3
    pruefe "der Rückgabewert von leerstand weicht ab" enthaelt "$tmp/bericht" \
        "  Abweichung: abrechnung leerstand abrechnung.abr (Rückgabewert)"
    pruefe "die Ausgaben bleiben liegen" grep -q -E "Skripte und Ausgaben: $tmp/vergleich\.[A-Za-z0-9]+$" "$tmp/bericht"
    ;;

*)
    echo "Aufruf: $0 abdeckung|gleich|findet GENERATOR ABRECHNUNG" >&2
    exit 2
    ;;
esac
exit "$fehler"
