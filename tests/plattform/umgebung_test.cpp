// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Wohnumlagen-Entwickler
#include "plattform/umgebung.hpp"

#include <gtest/gtest.h>

namespace bk {
namespace {

// Checks how folder settings from the environment become paths, with the values passed in as
// arguments so that no variable has to be set. A single folder falls back to the given name under
// home unless the value is absolute; a list is split at colons and falls back as a whole. The last
// test reads the running process instead.
TEST(XdgOrdner, NurAbsolutePfadeZaehlen) {
    const std::filesystem::path home = "/home/anna";
    EXPECT_EQ(xdg_ordner(nullptr, home, ".config"), "/home/anna/.config");
    EXPECT_EQ(xdg_ordner("", home, ".config"), "/home/anna/.config");
    EXPECT_EQ(xdg_ordner("relativ/config", home, ".config"), "/home/anna/.config");
    EXPECT_EQ(xdg_ordner("/srv/config", home, ".config"), "/srv/config");
}

// $XDG_DATA_DIRS and $XDG_CONFIG_DIRS: their absolute folders in order, the standard ones when
// unset or when none is absolute.
TEST(XdgOrdner, ListenDerSystemordner) {
    using Liste = std::vector<std::filesystem::path>;
    const char* standard = "/usr/local/share:/usr/share";
    EXPECT_EQ(xdg_ordnerliste(nullptr, standard), (Liste{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(xdg_ordnerliste("", standard), (Liste{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(xdg_ordnerliste("relativ:", standard), (Liste{"/usr/local/share", "/usr/share"}));
    // Empty and relative entries drop out one by one: four parts leave two, and the standard list
    // is not added.
    EXPECT_EQ(xdg_ordnerliste("/opt/share::relativ:/usr/share", standard),
              (Liste{"/opt/share", "/usr/share"}));
}

TEST(Umgebung, DesProzesses) {
    const Umgebung u = umgebung_des_prozesses();
    EXPECT_TRUE(u.programmdatei.is_absolute());
    // Ties the test to its executable's name; renaming that program breaks this line.
    EXPECT_EQ(u.programmname(), "core_tests");
}

} // namespace
} // namespace bk
