/*
 * Checks how level patches turn from JSON text into RemoteLevelSettings and back. Text goes
 * through FromJSON, which numbers levels from one while Find and the map keys count from zero. A
 * wrong value inside a level may read as zero, but a level that breaks the format empties the
 * whole pack. ToJson writes the device copy, and feeding that to FromJSON must give an equal pack.
 */
#include "config/remote/remote_level_settings_pack.h"

#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

class RemoteLevelSettingsPackTest : public Testing::EngineTest {};

TEST_F(RemoteLevelSettingsPackTest, ReadsALevelAndGivesZeroOrEmptyForWhatItLeavesOut) {
    const auto pack = RemoteLevelSettingsPack::FromJSON(R"({"_v": 3, "levels": {"1": {"level_time": [120, 100, 80]},
        "8": {"level_time": [90, "x"], "level_challenge_time": "soon", "level_difficulty": 2,
              "level_star_capacity": [3, 5], "goals": ["clear logs"], "resources_on_start": ["5_wood, 3_Food", "2bone"]}}})");

    EXPECT_EQ(pack.Version, "3");
    ASSERT_EQ(pack.GetLevels().size(), 2);
    // Key "1" in the text is level 0 here, so key "8" is found below as 7.
    EXPECT_EQ(*pack.Find(0), (RemoteLevelSettings{.FullTime = {120, 100, 80}, .Level = 0}));
    const RemoteLevelSettings& eighth = *pack.Find(7);
    // The text "x" still takes its place as 0, so later times keep their positions.
    EXPECT_THAT(eighth.FullTime, ElementsAre(90, 0));
    EXPECT_EQ(eighth.ChallengeTime, 0);
    EXPECT_EQ(eighth.Difficulty, 2);
    EXPECT_THAT(eighth.StarCapacity, ElementsAre(3, 5));
    EXPECT_THAT(eighth.GoalDefinitions, ElementsAre("clear logs"));
    // One string may hold several stacks parted by commas. The resource name matches in either
    // case, and the underscore may be missing, as in "2bone".
    EXPECT_THAT(eighth.ResourcesOnStart,
                ElementsAre(ResourceStack{5, EResourceType::Wood}, ResourceStack{3, EResourceType::Food},
                            ResourceStack{2, EResourceType::Bone}));
    EXPECT_EQ(pack.Find(1), nullptr);
}

TEST_F(RemoteLevelSettingsPackTest, OneBadLevelDropsEveryLevelButKeepsTheVersion) {
    const std::string good = R"("1": {"level_time": [60]})";
    // In the first three cases level "1" is valid, so an empty pack proves that its neighbour took
    // it down. Text that does not parse gives an empty version, while a root that is no object
    // gives "unknown".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"_v": "a", "levels": {)" + good + R"(, "2": {"level_difficulty": 1}}})", "a"},
        {R"({"_v": "b", "levels": {)" + good + R"(, "two": {"level_time": [60]}}})", "b"},
        {R"({"_v": "c", "levels": {)" + good + R"(, "01": {"level_time": [60]}}})", "c"},
        {R"({"_v": "d", "levels": {"1": {"level_time": [60], "resources_on_start": ["5_wood,"]}}})", "d"},
        {R"({"_v": "e", "levels": {"1": {"level_time": [60], "resources_on_start": ["5_gold"]}}})", "e"},
        {R"({"_v": "f", "levels": {)", ""},
        {"[1, 2]", "unknown"},
    };
    for (const auto& [text, version] : cases) {
        const auto pack = RemoteLevelSettingsPack::FromJSON(text);
        EXPECT_TRUE(pack.GetLevels().empty()) << text;
        EXPECT_EQ(pack.Version, version) << text;
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error in json file: one of the parameters is broken")));
}

TEST_F(RemoteLevelSettingsPackTest, TheDeviceCopyReadsBackTheSameEvenWithQuotesInTheVersion) {
    const auto pack = RemoteLevelSettingsPack::FromJSON(R"({"_v": "7 \"spring\" C:\\x", "levels": {
        "3": {"level_time": [150, 180], "level_challenge_time": 40, "level_difficulty": 1, "level_star_capacity": [],
              "goals": ["collect 10 \"Wood\""], "resources_on_start": ["5wood", "3_food"]},
        "1": {"level_time": [60]}}})");

    const auto copy = RemoteLevelSettingsPack::FromJSON(pack.ToJson());

    EXPECT_EQ(copy.Version, "7 \"spring\" C:\\x");
    EXPECT_EQ(copy.GetLevels(), pack.GetLevels());
    // Levels keep the order of the text, so "3" stays ahead of "1".
    EXPECT_EQ(copy.GetLevels().Keys(), (std::vector{2, 0}));
    EXPECT_THAT(pack.ToJson(), HasSubstr(R"("resources_on_start":["5_wood,3_food"])"));
}

}  // namespace
}  // namespace Game
