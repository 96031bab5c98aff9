/*
 * Starts the game once, then loads the settings record of levels 0 to 6 in turn and checks that
 * each lists visible resource types and that the icon locator delivers a sprite for every goal's
 * icon.
 */
#include <gmock/gmock.h>

#include "content/icons/ui_icon_locator.h"
#include "content/levels/level_settings_lookup.h"
#include "engine/assets/assets.h"
#include "engine/data/ini.h"
#include "level/settings/level_settings.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;

/// What the HUD, the briefing and the fail window show of each level that the game ships.
class ShippedLevelsLoopTest : public Testing::LoopTest {};

TEST_F(ShippedLevelsLoopTest, EachGoalHasAPictureAndTheCountersShowTheKindsThatTheLevelSpends) {
    Start();
    for (const int level : {0, 1, 2, 3, 4, 5, 6}) {
        const std::string key = LevelSettingsLookup::GetKey("", level, GameLevelGroup::A);
        const LevelSettings settings = *Engine::Assets::Load<LevelSettings>(key);
        EXPECT_THAT(settings.VisibleResourceTypes, Not(IsEmpty())) << "level " << level << " counts no stock";
        for (const std::string& goal : settings.GoalDefinitions) {
            // A goal definition is bare ini lines with no section, so a header is put before it to
            // give the parser a section to look up: "icon=wood" would give "wood".
            const std::string icon = IniFile::Parse("[goal]\n" + goal)["goal"].GetText("icon");
            // Fresh for each goal, so that one goal's sprite cannot pass for the next one's.
            bool isDrawn = false;
            Get<IUIIconLocator>().GetGoalIconAsync(
                icon, [&isDrawn](Engine::Asset<Sprite> sprite) { isDrawn = bool(sprite); });
            // The sprite comes through a callback, so the game is stepped until it arrives; a miss
            // ends the whole test, while a level without stock lets it go on.
            ASSERT_TRUE(StepUntil([&] { return isDrawn; }, 2)) << "level " << level << " has no picture for " << icon;
        }
    }
}

}  // namespace
}  // namespace Game
