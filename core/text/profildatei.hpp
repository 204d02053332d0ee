// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Profile (INI) file contents, read and changed with the rules of the Windows profile
// functions, so that files written by Windows load here and files written here load there.
// Bytes in, bytes out: the caller deals with the code page and the file.
namespace bk {

// The value of `schluessel` in `abschnitt`, or nothing when the section or key is missing.
// Names compare without regard to the case of A-Z; the first of two equal sections, and
// of two equal keys, wins. Blanks around key and value are dropped, and a value in one
// pair of matching quotes ("..." or '...') comes without them.
std::optional<std::string> profil_wert(std::string_view inhalt, std::string_view abschnitt,
                                       std::string_view schluessel);

// The contents with `wert` stored: an existing key's line is rewritten in place, a new key
// goes to the end of its section, a new section to the end of the file. Written lines
// end in `zeilenende` and have no blanks around "="; every other line stays as it was.
// When the key already holds `wert`, the contents come back unchanged. A CR or LF in
// `wert` becomes a blank, so that a value cannot add lines.
std::string profil_setzen(std::string_view inhalt, std::string_view abschnitt, std::string_view schluessel,
                          std::string_view wert, std::string_view zeilenende = "\r\n");

// The contents without the line of the key that `profil_wert` would read.
std::string profil_entfernen(std::string_view inhalt, std::string_view abschnitt,
                             std::string_view schluessel);

} // namespace bk
