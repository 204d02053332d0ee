# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
# The Debian package: `cpack -G DEB` in a build folder (werkzeuge/paket.sh does it all).
# dpkg-shlibdeps finds the libraries the two programs link; what they load at run time
# without linking it is named here. The desktop's caches (MIME types, the menu's file-type
# list, icons) are updated by Debian's own triggers, so the package has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME betriebskosten)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Wohnumlagen")
set(BK_PAKET_BETREUER "Wohnumlagen-Entwickler <entwickler@wohnumlagen.de>"
    CACHE STRING "Betreuer des Debian-Pakets (Name <E-Mail>)")
set(CPACK_PACKAGE_CONTACT "${BK_PAKET_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Betriebskostenabrechnung für private Vermieter")
set(CPACK_PACKAGE_DESCRIPTION [[
Das Programm rechnet die jährlichen Betriebs- und Nebenkosten eines
Mietshauses mit bis zu 16 Mietparteien ab: es verteilt die Hauskosten nach
Wohnfläche, rechnet Wasser, Heizung und Zusatzkosten hinzu, zieht die
Vorauszahlungen ab und druckt für jede Partei eine Rechnung oder speichert sie
als PDF-Datei.

Dazu gehört das Kommandozeilenwerkzeug abrechnung, das ohne Bildschirm
genauso rechnet.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://wohnumlagen.de/betriebskosten/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The invoice font stands in for "Courier New"; the toolkit's German texts come from its
# translation files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# The tools behind the triggers that make the menu entry, the file type and the icon known.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
