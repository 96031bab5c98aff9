#include "ui/level/win/win_star_distribution.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;
using Share = WinStarDistribution::Share;

MATCHER_P3(IsShare, volume, resources, times, "") {
    return arg.Volume == volume && arg.Resources == resources && arg.Times == times;
}

struct Case {
    const char* Name;
    std::vector<int> Capacities;
    int RestTime;
    int Resources;
    int Level;
    bool IsGiveAll;
    std::vector<Share> Expected;
};

class WinStarDistributionTest : public TestWithParam<Case> {};

TEST_P(WinStarDistributionTest, FillsTheStarsInOrderAndSharesTheFlights) {
    const Case& given = GetParam();
    const WinStarDistribution::Result result =
        WinStarDistribution::Distribute(given.Capacities, given.RestTime, given.Resources, given.Level);
    EXPECT_EQ(result.IsGiveAll, given.IsGiveAll);
    std::vector<Matcher<const Share&>> expected;
    for (const Share& share : given.Expected) {
        expected.push_back(IsShare(share.Volume, share.Resources, share.Times));
    }
    EXPECT_THAT(result.Stars, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinStarDistributionTest,
    Values(
        // The remainders of the integer shares go to the last filled star.
        Case{"Spread", {60, 60, 60}, 100, 40, 3, false, {{60, 13, 33}, {60, 13, 33}, {20, 14, 34}}},
        // Resources not above half the first star all go into it, and no remainder is added.
        Case{"FewResources", {60, 60, 60}, 100, 20, 3, false, {{60, 20, 50}, {60, 0, 50}, {0, 0, 0}}},
        Case{"NothingLeft", {60, 60, 60}, 0, 0, 3, false, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        // The first level fills every star at once when there is enough; nothing flies.
        Case{"FirstLevelGivesAll", {30, 40, 50}, 150, 2, 0, true, {{30, 0, 0}, {40, 0, 0}, {50, 0, 0}}},
        Case{"FirstLevelShort", {60, 60, 60}, 100, 0, 0, false, {{60, 0, 50}, {40, 0, 50}, {0, 0, 0}}},
        // A star without capacity takes nothing and is passed over.
        Case{"NoCapacity", {0, 60, 60}, 70, 0, 3, false, {{0, 0, 0}, {60, 0, 35}, {10, 0, 35}}}),
    [](const TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Game
