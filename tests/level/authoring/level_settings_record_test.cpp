/*
 * Starts the settings lookup for level 0 of group C as a routine in the loaded project and
 * compares what it hands back with the values expected of that level. The answer comes through a
 * callback, so the test steps until it has arrived.
 */
#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "level/settings/level_settings.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

class LevelSettingsRecordTest : public Testing::GameTest {};

TEST_F(LevelSettingsRecordTest, TheLookupFindsTheSettingsThatALevelFileGives) {
    LoadProject();
    LevelSettingsLookup lookup;
    std::optional<LevelSettings> found;
    // A null answer is stored as settings with Level -1. The optional is thus filled either way,
    // and a failed lookup shows as a wrong level instead of a wait that runs out.
    Get<AsyncManager>().StartRoutine(
        lookup
            .Find(
                "", 0, GameLevelGroup::C, [] { return false; },
                [&](const LevelSettings* settings) { found = settings ? *settings : LevelSettings{.Level = -1}; })
            .EndsWith(this));
    ASSERT_TRUE(StepUntil([&] { return found.has_value(); }, 10));

    EXPECT_EQ(found->Level, 0);
    EXPECT_EQ(found->FullTime, (std::vector<int>{210, 240}));
    EXPECT_THAT(found->GoalDefinitions,
                ElementsAre("type=task\nguids=stumps\nicon=stumps", "type=count\nresource=Wood\ncount=6\nicon=Wood"));
}

}  // namespace
}  // namespace Game
