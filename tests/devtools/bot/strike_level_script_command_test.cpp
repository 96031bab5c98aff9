#include <gmock/gmock.h>

#include "content/packs/pack_manager.h"
#include "engine/assets/assets.h"
#include "level/settings/level_settings.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"

namespace Game {
namespace {

using namespace testing;

class StrikeLevelScriptCommandTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The event's pack lies in the cache, as the game's server would hand it over.
        FetchEveryPack();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
};

/// `strike N` starts the level as a button of the event's map does: the save records it, its pack is loaded, its
/// settings are asked for by the strike-five prefix, and the briefing opens with the run's number in its header.
TEST_F(StrikeLevelScriptCommandTest, StartsTheLevelFromTheHomeScreenAsTheEventsMapDoes) {
    auto& settings = Get<Fakes::FakeLevelSettings>();
    settings.Records[2] = *Engine::Assets::Load<LevelSettings>("StrikeLevel2Settings");

    EXPECT_EQ(PlayLine("strike 2"), "");
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Strike5);
    EXPECT_EQ(Storage().GetStrikeLevel(), 2);
    EXPECT_TRUE(Get<PackManager>().IsLoadedLevelPackForLevel(2, EPackType::Strike5));
    ASSERT_THAT(settings.Requests, Not(IsEmpty()));
    EXPECT_EQ(settings.Requests.back(),
              (LevelSettingsRequest{2, GameLevelGroup::A, LevelSettingsRequest::Source::Strike}));
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<BriefingWindow>());
}

/// A level that is not a number, that no pack holds, or whose settings do not come is refused with the reason.
TEST_F(StrikeLevelScriptCommandTest, RefusesALevelThatCannotBeStarted) {
    const std::pair<const char*, const char*> refusals[] = {
        {"strike two", "they count from 0"},
        {"strike 1.5", "they count from 0"},
        {"strike -1", "they count from 0"},
        {"strike 7", "no strike-five level 7 is made"},
        // The fake packs hand out no record for it.
        {"strike 3", "no settings for strike-five level 3"},
    };
    for (const auto& [line, reason] : refusals) {
        EXPECT_THAT(PlayLine(line), HasSubstr(reason)) << line;
    }
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<BriefingWindow>());
}

}  // namespace
}  // namespace Game
