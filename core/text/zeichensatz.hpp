// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The program holds every text as UTF-8 and stores it in files as Windows-1252.
// The five bytes that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) map to the
// control characters U+0081 ... U+009D, as Windows does, so every byte of a file
// has a character and every file reads back byte for byte.
namespace bk {

// Windows-1252 bytes to UTF-8.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the code page lacks becomes the one
// Windows' best-fit conversion puts in its place ("ş" "s", U+2212 minus "-", a
// thin space a blank); only a character without such a stand-in, and a byte that
// is not valid UTF-8, becomes "?".
std::string utf8_nach_cp1252(std::string_view text);

// The text as a settlement file can hold it, still in UTF-8: characters as
// `utf8_nach_cp1252` writes them. Line breaks cannot stand in a one-line field:
// CR and LF become blanks.
std::string speicherbar(std::string_view text);

// The text as a one-line free text keeps it: every character as typed, CR and LF
// as blanks, and a byte that is not valid UTF-8 as "?".
std::string einzeilig(std::string_view text);

// A typed text as a printed line shows it, on paper and in a terminal alike: a tab as a blank,
// every other control character (C0 and C1, DEL, line and paragraph separators: a form feed
// would start a page, ESC would steer the terminal) as U+FFFD, and the characters that override
// the direction of the rest of the line (U+202A to U+202E, U+2066 to U+2069) left out. The
// field keeps what was typed; only what is printed changes.
std::string druckbar(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
std::size_t zeichenzahl(std::string_view text);
// The first `n` characters of UTF-8 `text` (all of it when it has fewer).
std::string_view erste_zeichen(std::string_view text, std::size_t n);

// Decodes one UTF-8 character at `pos` and advances `pos`. Invalid bytes are
// returned as U+FFFD, one byte at a time.
char32_t naechstes_zeichen(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `c` to `ziel`.
void zeichen_anhaengen(std::string& ziel, char32_t c);

// Text that begins with a UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian), as
// Windows tools such as regedit write it, as UTF-8 without the mark. An unpaired surrogate
// becomes "?". Nothing when the text has no such mark.
std::optional<std::string> utf16_nach_utf8(std::string_view bytes);

// Whether the text is valid UTF-8 throughout.
bool gueltiges_utf8(std::string_view text);

} // namespace bk
