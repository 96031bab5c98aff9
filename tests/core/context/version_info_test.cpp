/*
 * Covers the version type: parsing from text, ordering, equality, and packing the four numbers
 * into one integer and back. Parsing yields an optional, and the comparisons are also tested on
 * optionals that hold no version.
 */
#include "core/context/version_info.h"

#include <gtest/gtest.h>

namespace Tvn {
namespace {

TEST(VersionInfoTest, ParsesThreeOrFourNumbers) {
    const struct {
        const char* Text;
        const char* Expected;  ///< Null for no version.
    } cases[] = {
        {"1.14.2", "1.14.2.0"},
        {"1.14.2.x", "1.14.2.0"},
        {"1.2.3.4.5", "1.2.3.0"},
        {" 1. 2 .3.4", "1.2.3.4"},
        {"1.14", nullptr},
        {"1.a.2", nullptr},
        {"", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<VersionInfo> version = VersionInfo::FromString(text);
        EXPECT_EQ(version ? version->ClientVerString() : "none", expected ? expected : "none") << text;
    }
    EXPECT_EQ(VersionInfo::FromString("1.14.2.7")->ClientShortVerString(), "1.14.2");
}

TEST(VersionInfoTest, OrdersByNumbersNotByText) {
    const std::optional<VersionInfo> older = VersionInfo::FromString("1.9.0.0");
    const std::optional<VersionInfo> newer = VersionInfo::FromString("1.10.0.0");

    EXPECT_TRUE(older < newer);
    EXPECT_TRUE(newer > older);
    // A missing version is neither older nor newer than a real one. The comparison of
    // std::optional itself would put the empty one first and make the last two checks fail.
    const std::optional<VersionInfo> missing = VersionInfo::FromString("1.14");
    EXPECT_FALSE(older < missing);
    EXPECT_FALSE(older > missing);
    EXPECT_FALSE(missing < newer);
}

TEST(VersionInfoTest, EqualNumbersMakeEqualVersions) {
    const VersionInfo version = *VersionInfo::FromString("1.2.3.4");
    version.ClientVerString();

    EXPECT_EQ(version, *VersionInfo::FromString("1.2.3.4"));
    EXPECT_NE(version, *VersionInfo::FromString("1.2.3.5"));
    EXPECT_EQ(version.GetHashCode(), 102003004);
}

TEST(VersionInfoTest, TheUniqueNumberGivesTheVersionBack) {
    const VersionInfo version(1, 14, 2, 3);

    EXPECT_EQ(VersionInfo::FromUniqueVersion(version.ClientUniqueVer()), version);
    // The flags choose which parts count, and the others add 0: 1 and 14 give 114000000, 2 and 3
    // give 2003.
    EXPECT_EQ(version.ToUniqueVersion(true, true, false, false), 114000000);
    EXPECT_EQ(version.ToUniqueVersion(false, false, true, true), 2003);

    // Beyond the limits the number means nothing, but it is still a number.
    const VersionInfo huge(2000000000, 2000000000, 2000000000, 2000000000);
    EXPECT_EQ(huge.ClientVerString(), "2000000000.2000000000.2000000000.2000000000");
    EXPECT_FALSE(huge < huge);
}

}  // namespace
}  // namespace Tvn
