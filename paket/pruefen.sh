#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# Checks of an installation, run by ctest:
#   pruefen.sh installation BAUORDNER QUELLORDNER VERSION
#       installs the build into a scratch folder (DESTDIR, prefix /usr) and runs the desktop's
#       validators on what landed there
#   pruefen.sh deb BAUORDNER QUELLORDNER VERSION
#       builds the Debian package of the build with cpack and looks into it
set -euo pipefail

art="$1" bau="$2" quelle="$3" version="$4"
id=de.wohnumlagen.Betriebskosten
mime_typ=application/x-betriebskosten-abr
groessen=(16 22 24 32 48 64 128 256)

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*" >&2
    fehler=1
}

# Every file an installation holds, relative to the prefix, sorted.
erwartete_dateien() {
    {
        printf '%s\n' bin/abrechnung bin/betriebskosten \
            "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
            "share/mime/packages/$id.xml" share/doc/betriebskosten/copyright \
            share/doc/betriebskosten/README.md share/doc/betriebskosten/changelog.gz \
            share/doc/betriebskosten/examples/beispiel.abr \
            share/man/man1/betriebskosten.1.gz share/man/man1/abrechnung.1.gz \
            share/betriebskosten/handbuch/handbuch.html share/betriebskosten/handbuch/hauptfenster.png \
            share/betriebskosten/handbuch/pruefung.png share/betriebskosten/handbuch/lohnanteile.png \
            share/betriebskosten/vorlagen/anschreiben.txt \
            "share/icons/hicolor/scalable/apps/$id.svg"
        for g in "${groessen[@]}"; do echo "share/icons/hicolor/${g}x$g/apps/$id.png"; done
    } | LC_ALL=C sort
}

# The value of KEY in the desktop entry's main group.
desktop_wert() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

installation() {
    DESTDIR="$arbeit/ziel" cmake --install "$bau" --prefix /usr >/dev/null
    local usr="$arbeit/ziel/usr"
    if [ -n "$(find "$arbeit/ziel" -mindepth 1 -maxdepth 1 ! -name usr)" ]; then
        falsch "Dateien außerhalb von /usr: $(find "$arbeit/ziel" -mindepth 1 -maxdepth 1 ! -name usr)"
    fi
    local unterschied
    if ! unterschied="$(diff <(erwartete_dateien) <(cd "$usr" && find . -type f -printf '%P\n' | LC_ALL=C sort))"; then
        falsch "installierte Dateien weichen ab (< fehlt, > zu viel):"$'\n'"$unterschied"
    fi

    # The programs run from their installed place, without a path into the build folder.
    local programm
    for programm in betriebskosten abrechnung; do
        [ -x "$usr/bin/$programm" ] || falsch "bin/$programm ist nicht ausführbar"
        if readelf -d "$usr/bin/$programm" | grep -Eq 'RPATH|RUNPATH'; then
            falsch "bin/$programm trägt einen Bibliothekspfad: $(readelf -d "$usr/bin/$programm" | grep -E 'RPATH|RUNPATH')"
        fi
    done
    "$usr/bin/abrechnung" rechnung "$usr/share/doc/betriebskosten/examples/beispiel.abr" 2 >/dev/null ||
        falsch "das installierte abrechnung rechnet die Beispielabrechnung nicht"
    # Both name the project's version, without a screen.
    for programm in betriebskosten abrechnung; do
        local version_text
        version_text="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$programm" --version)" ||
            falsch "$programm --version endet mit einem Fehler"
        [ "$version_text" = "Betriebskostenabrechnung $version" ] ||
            falsch "$programm --version sagt „$version_text“, erwartet „Betriebskostenabrechnung $version“"
    done

    # Documents: the changelog's newest entry is this version; the manual pages are gzip files
    # whose sources name the version too.
    local neueste_ausgabe
    neueste_ausgabe="$(gzip -dc "$usr/share/doc/betriebskosten/changelog.gz" | sed -n '1s/^betriebskosten (\([^)]*\)).*/\1/p')"
    [ "$neueste_ausgabe" = "$version" ] || falsch "neueste Ausgabe im changelog ist $neueste_ausgabe, das Programm hat $version"
    local seite
    for seite in betriebskosten abrechnung; do
        gzip -dc "$usr/share/man/man1/$seite.1.gz" | grep -q "^\.TH ${seite^^} 1 .*Betriebskostenabrechnung $version" ||
            falsch "die Handbuchseite $seite.1 nennt nicht die Version $version"
    done
    grep -q '<title>Handbuch' "$usr/share/betriebskosten/handbuch/handbuch.html" || falsch "das Handbuch ist kein Handbuch"

    # Menu entry.
    local eintrag="$usr/share/applications/$id.desktop"
    desktop-file-validate "$eintrag" || falsch "desktop-file-validate weist $id.desktop ab"
    [ "$(desktop_wert "$eintrag" MimeType)" = "$mime_typ;" ] || falsch "MimeType im Menüeintrag ist nicht $mime_typ"
    [ "$(desktop_wert "$eintrag" Icon)" = "$id" ] || falsch "Icon im Menüeintrag ist nicht $id"
    local exec
    exec="$(desktop_wert "$eintrag" Exec)"
    [ -x "$usr/bin/${exec%% *}" ] || falsch "Exec=$exec startet kein installiertes Programm"
    [[ "$exec" == *" %f" ]] || falsch "Exec=$exec übergibt die geöffnete Datei nicht mit %f"

    # Icons: the rendered PNGs have the size of their folder.
    local g png
    for g in "${groessen[@]}"; do
        png="$usr/share/icons/hicolor/${g}x$g/apps/$id.png"
        [ -f "$png" ] || continue
        file -b "$png" | grep -q "^PNG image data, $g x $g," ||
            falsch "${g}x$g/apps/$id.png ist kein PNG von $g × $g Punkten: $(file -b "$png")"
    done
    xmllint --noout "$usr/share/icons/hicolor/scalable/apps/$id.svg" || falsch "das SVG-Symbol ist kein gültiges XML"

    # File type: valid against the document type that shared-mime-info ships with its own
    # database, and compiled by update-mime-database into the glob and the magic of .abr files.
    local paket="$usr/share/mime/packages/$id.xml"
    sed -n '/^<!DOCTYPE mime-info \[/,/^\]>/p' /usr/share/mime/packages/freedesktop.org.xml | sed '1d;$d' \
        >"$arbeit/mime-info.dtd"
    [ -s "$arbeit/mime-info.dtd" ] || falsch "keine Dokumenttypdefinition in freedesktop.org.xml gefunden"
    xmllint --noout --dtdvalid "$arbeit/mime-info.dtd" "$paket" || falsch "xmllint weist $id.xml ab"
    mkdir -p "$arbeit/mime/packages"
    cp "$paket" "$arbeit/mime/packages/"
    update-mime-database "$arbeit/mime" >/dev/null 2>&1 || falsch "update-mime-database weist $id.xml ab"
    grep -qx "50:$mime_typ:\*\.abr" "$arbeit/mime/globs2" || falsch "*.abr ergibt nicht $mime_typ"
    grep -aq "Wohnumlagen 16 Tabs" "$arbeit/mime/magic" || falsch "der Dateikopf erkennt $mime_typ nicht"
    grep -q "^$mime_typ\$" "$arbeit/mime/types" || falsch "$mime_typ fehlt in der MIME-Datenbank"

    # AppStream: the file on its own, then together with the menu entry and icons it names.
    appstreamcli validate --no-net --strict "$usr/share/metainfo/$id.metainfo.xml" ||
        falsch "appstreamcli weist $id.metainfo.xml ab"
    appstreamcli validate-tree --no-net --strict "$arbeit/ziel" || falsch "appstreamcli weist die Installation ab"
    local metainfo="$usr/share/metainfo/$id.metainfo.xml"
    xmllint --xpath "string(//launchable[@type='desktop-id'])" "$metainfo" | grep -qx "$id.desktop" ||
        falsch "die AppStream-Daten nennen den Menüeintrag $id.desktop nicht"
    local neueste
    neueste="$(xmllint --xpath "string(//releases/release[1]/@version)" "$metainfo")"
    [ "$neueste" = "$version" ] || falsch "neueste Ausgabe in den AppStream-Daten ist $neueste, das Programm hat $version"
    local bild
    for bild in $(xmllint --xpath "//screenshot/image/text()" "$metainfo"); do
        [ -f "$quelle/docs/${bild##*/}" ] || falsch "Bildschirmfoto ${bild##*/} liegt nicht in docs/"
    done
}

deb() {
    local cpack
    cpack="$(dirname "$(command -v cmake)")/cpack"
    "$cpack" --config "$bau/CPackConfig.cmake" -G DEB -B "$arbeit/deb" >"$arbeit/cpack.log" 2>&1 || {
        cat "$arbeit/cpack.log" >&2
        falsch "cpack konnte das Paket nicht bauen"
        return
    }
    local architektur paket
    architektur="$(dpkg --print-architecture)"
    paket="$arbeit/deb/betriebskosten_${version}_$architektur.deb"
    [ -f "$paket" ] || {
        falsch "kein Paket betriebskosten_${version}_$architektur.deb: $(ls "$arbeit/deb")"
        return
    }

    [ "$(dpkg-deb -f "$paket" Package)" = betriebskosten ] || falsch "das Paket heißt nicht betriebskosten"
    [ "$(dpkg-deb -f "$paket" Version)" = "$version" ] || falsch "die Paketversion ist nicht $version"
    [ "$(dpkg-deb -f "$paket" Architecture)" = "$architektur" ] || falsch "die Architektur ist nicht $architektur"
    # What the programs link, found by dpkg-shlibdeps, and what they load without linking.
    local abhaengig namen noetig
    abhaengig="$(dpkg-deb -f "$paket" Depends)"
    namen="$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$abhaengig")"
    for noetig in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libqpdf29 \
        fonts-liberation qt6-translations-l10n; do
        grep -Fqx "$noetig" <<<"$namen" || falsch "Depends nennt $noetig nicht: $abhaengig"
    done
    # Debian's triggers update the desktop's caches; no maintainer script of ours.
    local steuerung
    steuerung="$(dpkg-deb --ctrl-tarfile "$paket" | tar -t | sed 's|^\./||' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ')"
    [ "$steuerung" = "control md5sums " ] || falsch "Steuerdateien des Pakets: $steuerung"

    local unterschied
    if ! unterschied="$(diff <(erwartete_dateien | sed 's|^|usr/|') \
        <(dpkg-deb --fsys-tarfile "$paket" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort))"; then
        falsch "Dateien im Paket weichen ab (< fehlt, > zu viel):"$'\n'"$unterschied"
    fi
    # Every entry belongs to root and nothing is writable by others.
    if dpkg-deb --fsys-tarfile "$paket" | tar -tv | awk '$2 != "root/root" || substr($1, 9, 1) == "w"' | grep -q .; then
        falsch "Einträge, die nicht root gehören oder für alle beschreibbar sind:"$'\n'"$(dpkg-deb --fsys-tarfile "$paket" | tar -tv | awk '$2 != "root/root" || substr($1, 9, 1) == "w"')"
    fi
    # The programs are stripped.
    dpkg-deb -x "$paket" "$arbeit/inhalt"
    file -b "$arbeit/inhalt/usr/bin/betriebskosten" | grep -q ', stripped' || falsch "bin/betriebskosten ist nicht gestrippt"

    # Debian's own check: no error, and the hardening of both programs complete.
    if ! command -v lintian >/dev/null; then
        falsch "lintian fehlt (Paket lintian)"
        return
    fi
    local befund
    befund="$(lintian --display-info --no-tag-display-limit "$paket" 2>&1 | grep -v '^N:' || true)"
    if grep -Eq '^E: |hardening' <<<"$befund"; then
        falsch "lintian findet Fehler oder fehlende Härtung:"$'\n'"$(grep -E '^E: |hardening' <<<"$befund")"
    fi
}

case "$art" in
installation) installation ;;
deb) deb ;;
*)
    echo "Aufruf: $0 installation|deb BAUORDNER QUELLORDNER VERSION" >&2
    exit 2
    ;;
esac
exit "$fehler"
