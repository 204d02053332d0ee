#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# vergleichen.sh ALT NEU [ANZAHL] [STARTWERT]: holds two builds of the tool `abrechnung` against each
# other, byte for byte. For the sample settlement, each example script (on the sample and alone) and
# ANZAHL settlements of werkzeuge/zufallsabrechnung (seeds STARTWERT to STARTWERT + ANZAHL - 1), both
# builds run the script and then every reading command on the saved file; stdout, stderr, the exit
# status and every file a run leaves behind must be the same. A crash or a sanitizer's report counts
# as a finding even when both builds show it.
#
# The commands of both builds read the file that ALT saved, so that a difference in writing shows
# once, in the file, and not again in every command that reads it. Each run has its own HOME and XDG
# folders; every second settlement has an object designation in its settings store.
#
# Environment: ZUFALLSABRECHNUNG the generator (default build/werkzeuge/zufallsabrechnung of this
# checkout), PARALLEL how many settlements run at once (default: the number of cores), BEISPIELE=0
# leaves out the sample and the example scripts.
set -euo pipefail

aufruf() {
    cat >&2 <<'EOF'
Aufruf: werkzeuge/vergleichen.sh ALT NEU [ANZAHL] [STARTWERT]
  ALT, NEU   zwei Programme „abrechnung“, etwa aus einem älteren Stand und dem eigenen Bau
  ANZAHL     wie viele Zufallsabrechnungen (Vorgabe 300)
  STARTWERT  der Startwert der ersten (Vorgabe 1)
Umgebung: ZUFALLSABRECHNUNG (der Generator, Vorgabe build/werkzeuge/zufallsabrechnung),
  PARALLEL (gleichzeitige Abrechnungen, Vorgabe: Zahl der Kerne), BEISPIELE=0 (ohne examples/).
Rückgabewert: 0 ohne Abweichung, 1 bei einer Abweichung oder einem Absturz, 2 bei falschem Aufruf.
EOF
    exit 2
}

if [ "$#" -lt 2 ] || [ "$#" -gt 4 ]; then aufruf; fi
ganzzahl='^[0-9]{1,9}$'
if ! [[ "${3:-300}" =~ $ganzzahl && "${4:-1}" =~ $ganzzahl ]]; then aufruf; fi
for programm in "$1" "$2"; do
    if [ ! -f "$programm" ] || [ ! -x "$programm" ]; then
        echo "Kein ausführbares Programm: $programm" >&2
        exit 2
    fi
done

projekt=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VGL_ALT=$(realpath "$1")
VGL_NEU=$(realpath "$2")
anzahl=$((10#${3:-300}))
startwert=$((10#${4:-1}))
VGL_GENERATOR=$(realpath -m "${ZUFALLSABRECHNUNG:-$projekt/build/werkzeuge/zufallsabrechnung}")
if [ "$anzahl" -gt 0 ] && [ ! -x "$VGL_GENERATOR" ]; then
    echo "Der Generator fehlt: $VGL_GENERATOR" >&2
    echo "Bauen mit: cmake --build build --target zufallsabrechnung (oder ZUFALLSABRECHNUNG=PFAD setzen)" >&2
    exit 2
fi
parallel=${PARALLEL:-$(nproc)}

VGL_ORDNER=$(mktemp -d "${TMPDIR:-/tmp}/vergleich.XXXXXX")
trap 'rm -rf "$VGL_ORDNER"' EXIT
# The locale a German user has, where there is one; both builds run under the same.
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then VGL_LOCALE=de_DE.UTF-8; else VGL_LOCALE=C.UTF-8; fi
export VGL_ALT VGL_NEU VGL_GENERATOR VGL_ORDNER VGL_LOCALE

# ---- One settlement: both builds run, then their results are compared ----

# A private HOME and XDG folders below ORDNER/SEITE, a fixed locale and time zone.
umgebung() {
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/daten" XDG_CACHE_HOME="$1/cache"
    export XDG_STATE_HOME="$1/daten" LANG="$VGL_LOCALE" LC_ALL="$VGL_LOCALE" TZ=Europe/Berlin
    unset XDG_DATA_DIRS XDG_CONFIG_DIRS LANGUAGE
}

# skript_laufen FALL SEITE PROGRAMM: the settlement's script, run in FALL/SEITE/arbeit.
skript_laufen() {
    local fall="$1" programm="$3" r="$1/$2"
    mkdir -p "$r/home" "$r/config" "$r/daten" "$r/cache" "$r/arbeit" "$r/pruef" "$r/aus"
    if [ -d "$fall/vorlage" ]; then cp -R "$fall/vorlage/." "$r/arbeit/"; fi
    if [ -f "$fall/einstellungen.reg" ]; then
        mkdir -p "$r/config/Wohnumlagen"
        cp "$fall/einstellungen.reg" "$r/config/Wohnumlagen/registry.reg"
    fi
    local argumente=()
    if [ -f "$fall/argumente" ]; then read -r -a argumente <"$fall/argumente"; fi
    (
        cd "$r/arbeit"
        umgebung "$r"
        status=0
        "$programm" skript "${argumente[@]}" <"$fall/skript" >"$r/aus/skript.aus" 2>"$r/aus/skript.fehler" ||
            status=$?
        echo "$status" >"$r/aus/skript.status"
    )
}

# befehle_laufen FALL SEITE PROGRAMM: every reading command on the file ALT saved, copied into
# FALL/SEITE/pruef. The results are named after their command; FALL/befehle lists the names in
# the order they ran, each with its command line.
befehle_laufen() {
    local fall="$1" seite="$2" programm="$3" r="$1/$2" ziel
    ziel=$(<"$fall/ziel")
    if [ -f "$fall/alt/arbeit/$ziel" ]; then cp "$fall/alt/arbeit/$ziel" "$r/pruef/$ziel"; fi
    (
        cd "$r/pruef"
        umgebung "$r"
        lauf() {
            local name="$1" status=0
            shift
            "$programm" "$@" </dev/null >"$r/aus/$name.aus" 2>"$r/aus/$name.fehler" || status=$?
            echo "$status" >"$r/aus/$name.status"
            if [ "$seite" = alt ]; then
                local zeile="$*"
                [[ "$zeile" != *" --objekt "* ]] || zeile="${zeile/ --objekt / --objekt \"}\""
                echo "$name"$'\t'"$zeile" >>"$fall/befehle"
            fi
        }
        local blatt tag
        lauf felder felder "$ziel"
        for blatt in {0..15}; do lauf "rechnung-$blatt" rechnung "$ziel" "$blatt"; done
        for blatt in {0..15}; do
            lauf "rechnung-$blatt-objekt" rechnung "$ziel" "$blatt" \
                --objekt "Betriebskostenabrechnung für Objekt Testweg 1"
        done
        lauf heizung heizung "$ziel"
        for tag in 15.01.2026 20.12.2026; do lauf "pruefen-$tag" pruefen "$ziel" --heute "$tag"; done
        lauf vorauszahlungen vorauszahlungen "$ziel"
        lauf leerstand leerstand "$ziel"
    )
}

# The command line of a result NAME.
befehl_von() {
    local fall="$1" name="$2"
    if [ "$name" = skript ]; then
        local argumente
        argumente=$(cat "$fall/argumente" 2>/dev/null || true)
        echo "abrechnung skript ${argumente:+$argumente }< $(<"$fall/beschreibung")"
    else
        echo "abrechnung $(grep -m 1 -F -- "$name"$'\t' "$fall/befehle" | cut -f2-)"
    fi
}

# Every path below FALL/alt and FALL/neu that differs or exists on one side only, each with what it
# is, in the order of the runs: the script's results, the files it saved, the commands, the rest.
abweichungen() {
    local fall="$1"
    if diff -rq "$fall/alt" "$fall/neu" >/dev/null 2>&1; then return 0; fi
    local pfad name art
    {
        for art in status aus fehler; do echo "aus/skript.$art"; done
        (cd "$fall" && find alt/arbeit neu/arbeit -type f -printf '%P\n' | sort -u | sed 's|^|arbeit/|')
        while IFS=$'\t' read -r name _; do
            for art in status aus fehler; do echo "aus/$name.$art"; done
        done <"$fall/befehle"
        (cd "$fall" && find alt neu -type f -printf '%P\n' | sort -u)
    } | awk '!gesehen[$0]++' | while IFS= read -r pfad; do
        cmp -s "$fall/alt/$pfad" "$fall/neu/$pfad" || echo "$pfad"
    done
}

# What the result at PFAD is, for the report.
beschreiben() {
    local fall="$1" pfad="$2" name
    case "$pfad" in
    aus/*)
        name=${pfad#aus/}
        case "${name##*.}" in
        aus) echo "$(befehl_von "$fall" "${name%.*}") (Standardausgabe)" ;;
        fehler) echo "$(befehl_von "$fall" "${name%.*}") (Fehlerausgabe)" ;;
        *) echo "$(befehl_von "$fall" "${name%.*}") (Rückgabewert)" ;;
        esac
        ;;
    arbeit/*) echo "die gespeicherte Datei ${pfad#arbeit/}" ;;
    *) echo "die Datei $pfad" ;;
    esac
}

# A result file as text for a short diff, CR and form feed made visible. Lines 1 to 502 of a
# settlement file are Windows-1252, its extension block UTF-8.
lesbar() {
    case "$1" in
    *.abr)
        head -n 502 "$1" | iconv -c -f WINDOWS-1252 -t UTF-8
        tail -n +503 "$1"
        ;;
    *) cat "$1" ;;
    esac | sed -e 's/\r/\\r/g' -e 's/\f/\\f/g'
}

# The findings of a case on stdout: crashes and sanitizer reports, the first three differences with
# a short diff each, the others by name.
fall_bericht() {
    local fall="$1" datei seite
    # The tool ends with 0 or 1 here; 2 would be a wrong command, which these runs never hold.
    while IFS= read -r datei; do
        seite=${datei#"$fall"/}
        seite=${seite%%/*}
        echo "  ${seite^^} endet mit $(<"$datei"): $(befehl_von "$fall" "$(basename "$datei" .status)")"
    done < <(grep -L -x -E '[01]' "$fall"/alt/aus/*.status "$fall"/neu/aus/*.status)
    while IFS= read -r datei; do
        seite=${datei#"$fall"/}
        seite=${seite%%/*}
        echo "  ${seite^^} meldet einen Sanitizer-Fehler: $(befehl_von "$fall" "$(basename "$datei" .fehler)")"
        grep -m 3 -E 'Sanitizer|runtime error:' "$datei" | sed 's/^/    /'
    done < <(grep -l -E 'Sanitizer|runtime error:' "$fall"/alt/aus/*.fehler "$fall"/neu/aus/*.fehler)
    local pfad gezeigt=0 weitere=()
    while IFS= read -r pfad; do
        if [ "$gezeigt" -ge 3 ]; then
            weitere+=("$(beschreiben "$fall" "$pfad")")
            continue
        fi
        gezeigt=$((gezeigt + 1))
        echo "  Abweichung: $(beschreiben "$fall" "$pfad")"
        if [ ! -e "$fall/alt/$pfad" ] || [ ! -e "$fall/neu/$pfad" ]; then
            echo "    nur bei $([ -e "$fall/alt/$pfad" ] && echo ALT || echo NEU)"
        else
            diff -u --label ALT --label NEU <(lesbar "$fall/alt/$pfad") <(lesbar "$fall/neu/$pfad") |
                head -n 14 | sed 's/^/    /' || true
        fi
    done < <(abweichungen "$fall")
    if [ "${#weitere[@]}" -gt 0 ]; then
        echo "  ${#weitere[@]} weitere Abweichungen:"
        printf '    %s\n' "${weitere[@]}" | head -n 20
        if [ "${#weitere[@]}" -gt 20 ]; then echo "    …"; fi
    fi
}

fall_vergleichen() {
    local name="$1" fall="$VGL_ORDNER/$1"
    mkdir -p "$fall"
    case "$name" in
    startwert-*)
        local n=${name#startwert-}
        "$VGL_GENERATOR" "$n" >"$fall/skript"
        echo abrechnung.abr >"$fall/ziel"
        echo "$(basename "$VGL_GENERATOR") $n" >"$fall/beschreibung"
        if [ $((n % 2)) -eq 1 ]; then cp "$VGL_ORDNER/einstellungen.reg" "$fall/"; fi
        ;;
    esac
    skript_laufen "$fall" alt "$VGL_ALT"
    skript_laufen "$fall" neu "$VGL_NEU"
    befehle_laufen "$fall" alt "$VGL_ALT"
    befehle_laufen "$fall" neu "$VGL_NEU"
    find "$fall/alt/aus" -name '*.status' | wc -l >"$VGL_ORDNER/laeufe/$name"
    fall_bericht "$fall" >"$VGL_ORDNER/berichte/$name"
    # What compared equal is not kept.
    if [ ! -s "$VGL_ORDNER/berichte/$name" ]; then rm -rf "$fall"; fi
}

export -f umgebung skript_laufen befehle_laufen befehl_von abweichungen beschreiben lesbar fall_bericht \
    fall_vergleichen

# ---- The settlements ----

mkdir -p "$VGL_ORDNER/berichte" "$VGL_ORDNER/laeufe"
printf '%s\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wohnumlagen\Objekt]' '@="Am Quittenhang 7  12345 Musterstadt"' \
    >"$VGL_ORDNER/einstellungen.reg"

faelle=()
# fall_anlegen NAME BESCHREIBUNG ZIEL [DATEI]: a case of the examples, its script on stdin, run on
# the sample DATEI if given. Its working folder has the sample and a folder examples/, where the
# example scripts save.
fall_anlegen() {
    local fall="$VGL_ORDNER/$1"
    mkdir -p "$fall/vorlage/examples"
    cp "$projekt/examples/beispiel.abr" "$fall/vorlage/"
    cat >"$fall/skript"
    echo "$2" >"$fall/beschreibung"
    echo "$3" >"$fall/ziel"
    if [ "$#" -ge 4 ]; then echo "$4" >"$fall/argumente"; fi
    cp "$VGL_ORDNER/einstellungen.reg" "$fall/"
    faelle+=("$1")
}
if [ "${BEISPIELE:-1}" != 0 ]; then
    fall_anlegen beispiel "(zeige, heizung, leerstand, speichern)" beispiel.abr beispiel.abr \
        < <(printf '%s\n' zeige heizung leerstand "speichern abrechnung.abr")
    for skript in "$projekt"/examples/*.skript; do
        name=$(basename "$skript" .skript)
        fall_anlegen "$name-auf-beispiel" "examples/$name.skript" abrechnung.abr beispiel.abr \
            < <(cat "$skript" - <<<$'zeige\nspeichern abrechnung.abr')
        fall_anlegen "$name-allein" "examples/$name.skript" abrechnung.abr \
            < <(cat "$skript" - <<<$'zeige\nspeichern abrechnung.abr')
    done
fi
for ((n = startwert; n < startwert + anzahl; ++n)); do faelle+=("startwert-$n"); done

beginn=$SECONDS
if ! printf '%s\n' "${faelle[@]}" | xargs -P "$parallel" -I '{}' bash -c 'fall_vergleichen "$1"' _ '{}'; then
    echo "Der Vergleich selbst ist gescheitert (siehe oben)." >&2
    exit 2
fi

# ---- Report, in the order of the cases: the first five in full, the others in one line ----

auffaellig=0
laeufe=0
for name in "${faelle[@]}"; do
    laeufe=$((laeufe + $(<"$VGL_ORDNER/laeufe/$name")))
    bericht="$VGL_ORDNER/berichte/$name"
    [ -s "$bericht" ] || continue
    auffaellig=$((auffaellig + 1))
    case "$name" in
    startwert-*) titel="Startwert ${name#startwert-} (Skript: $VGL_GENERATOR ${name#startwert-})" ;;
    *) titel=$(<"$VGL_ORDNER/$name/beschreibung") ;;
    esac
    if [ -f "$VGL_ORDNER/$name/argumente" ]; then titel+=" auf examples/beispiel.abr"; fi
    if [ "$auffaellig" -le 5 ]; then
        echo "== $titel"
        cat "$bericht"
    else
        echo "== $titel: $(head -n 1 "$bericht" | sed 's/^ *//')"
    fi
done

abrechnungen() { if [ "$1" -eq 1 ]; then echo "1 Abrechnung"; else echo "$1 Abrechnungen"; fi; }
echo "Verglichen: $(abrechnungen ${#faelle[@]}) ($((${#faelle[@]} - anzahl)) aus examples/, $anzahl zufällige" \
    "ab Startwert $startwert), $laeufe Programmläufe je Fassung, in $((SECONDS - beginn)) s."
if [ "$auffaellig" -eq 0 ]; then
    echo "Keine Abweichung."
    exit 0
fi
trap - EXIT
echo "Auffällig: $(abrechnungen "$auffaellig") (Abweichung oder Absturz). Skripte und Ausgaben: $VGL_ORDNER"
exit 1
