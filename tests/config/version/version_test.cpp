/*
 * Pins down how version texts are compared over a chosen number of leading parts, and which texts
 * and code a game build derives from its version.
 */
#include "config/version/version.h"

#include <gtest/gtest.h>

#include "core/context/game_version.h"

namespace Game {
namespace {

TEST(VersionTest, ComparesTheLeadingNumbers) {
    const struct {
        const char* A;
        const char* B;
        int Digits;
        int Expected;
    } cases[] = {
        {"2.14.0.5", "2.14.1.0", 4, -1}, {"2.14.0.5", "2.14.1.0", 2, 0}, {"3.0.0", "2.9.9", 1, 1},
        {"2.14", "2.13", 2, 0},          {"2.x.1", "2.3.0", 3, 1},       {"2.14.0.5", "2.14.0", 4, 0},
    };
    for (const auto& [a, b, digits, expected] : cases) {
        EXPECT_EQ(Version::Compare(a, b, digits), expected) << a << " against " << b;
    }
    EXPECT_THROW(Version("2.14.0"), std::invalid_argument);
}

TEST(VersionTest, ABuildDerivesItsTextsAndCode) {
    const GameVersion build{"2.14.0.5", GameVersionType::Prod};

    EXPECT_EQ(build.TypedVersion(), "2.14.0");
    EXPECT_EQ(build.MajorVersion(), "2.14");
    EXPECT_EQ(build.VersionCode(), 7605);
    EXPECT_EQ(GameVersion{"2.x"}.VersionCode(), 1000);
}

}  // namespace
}  // namespace Game
