/*
 * Checks how a challenge's number is turned into a level, by calling the play button's selection
 * with hand-made settings and no home screen. The walk starts at the start level plus the offset
 * for each challenge, wraps within the range and moves on by the skip while a level does not
 * qualify. When none does, it returns the level it began with and logs an error.
 */
#include <gmock/gmock.h>

#include "level/states/game_manager_settings.h"
#include "tests/support/engine_test.h"
#include "ui/menu/home/hs_play_button.h"

namespace Game {
namespace {

using namespace testing;

/// The walk that picks each challenge's level, in a range of levels 5 to 19.
class ChallengeLevelTest : public Testing::EngineTest {
protected:
    static constexpr int MaxLevel = 20;

    static ChallengeSettings Settings() {
        ChallengeSettings settings;
        // The upper end, 20, is exclusive, so the range holds 15 levels. Challenge 5 gives 6 + 5 *
        // 3 = 21, which is 16 above the minimum and wraps to 5 + 1 = 6.
        settings.MinLevel = 5;
        settings.StartLevel = 6;
        settings.NextLevelOffset = 3;
        settings.NextLevelSkip = 2;
        // Challenge 1 lands here with 6 + 3 = 9 and moves on to 11.
        settings.TutorialLevels = {9};
        // Only levels 11 and 17 are long enough for every fifth challenge; 13 is a second short of it.
        settings.ChallengeLevelTime.assign(MaxLevel, 90);
        settings.ChallengeLevelTime[11] = 120;
        settings.ChallengeLevelTime[13] = 100;
        settings.ChallengeLevelTime[17] = 101;
        return settings;
    }

    static int Select(const ChallengeSettings& settings, int challenge) {
        return HSPlayButton::SelectChallengeLevel(settings, MaxLevel, challenge);
    }
};

TEST_F(ChallengeLevelTest, StepsThroughTheRangeAndSkipsTutorialsAndShortLevelsOnEveryFifth) {
    const struct {
        int Challenge;
        int Level;
        const char* Why;
    } cases[] = {
        {0, 6, "the start"},
        {2, 12, "offset twice"},
        {1, 11, "the tutorial level 9 is skipped by two"},
        {3, 15, "within the range"},
        {5, 6, "21 wraps round to 6"},
        {4, 11, "the fifth walks from 18 through 5, 7 and the tutorial 9 to the long 11"},
        {9, 11, "the tenth too"},
    };
    const ChallengeSettings settings = Settings();
    for (const auto& [challenge, level, why] : cases) {
        EXPECT_EQ(Select(settings, challenge), level) << why;
    }
    // Starting from 1, challenge 4 begins at 1 + 12 = 13 and goes on by two through 15 to 17, so
    // the bound itself, 100 seconds, does not count as long.
    ChallengeSettings fromOne = Settings();
    fromOne.StartLevel = 1;
    EXPECT_EQ(Select(fromOne, 4), 17) << "13 of 100 s is short; 17 of 101 s is long enough";
}

TEST_F(ChallengeLevelTest, AWalkThatCanFindNothingEndsOnItsFirstLevelWithAnError) {
    ChallengeSettings stuck = Settings();
    stuck.NextLevelSkip = 0;
    stuck.StartLevel = 9;
    EXPECT_EQ(Select(stuck, 0), 9) << "a skip of 0 stays on the tutorial level";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No challenge level qualifies, taking 9")));

    ChallengeSettings untimed = Settings();
    untimed.ChallengeLevelTime = {};
    EXPECT_EQ(Select(untimed, 4), 18) << "without challenge times no level is known to be long";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("taking 18")));

    ChallengeSettings empty = Settings();
    // The offset lowers the upper end to 20 - 15 = 5, which leaves no level at all. The result is
    // then the unwrapped 6 + 3 = 9.
    empty.MaxLevelOffset = 15;
    EXPECT_EQ(Select(empty, 1), 9);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from 5 to 5 are none")));
}

}  // namespace
}  // namespace Game
