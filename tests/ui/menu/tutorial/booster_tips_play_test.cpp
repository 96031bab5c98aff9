#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "content/network/network_time_manager.h"
#include "engine/assets/assets.h"
#include "engine/runtime/clock.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "meta/boosters/booster_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/home/hs_daily_reward_button.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Testing {
namespace {

using Game::BoosterType;
using Game::BriefingBoosterSlot;
using Game::BriefingWindow;
using Game::MenuTutorialWindow;

/// A level that the player has reached, and the booster whose tip its briefing gives (none: no tip).
struct BoosterTip {
    int Level = 0;
    BoosterType Booster = BoosterType::None;
    /// The player taps the booster itself, as the tip says, rather than its cross.
    bool TapsTheBooster = false;
    /// The booster, at an end of its row, leaves room beside the goals for a note that covers neither them nor it.
    bool ClearsTheGoals = false;
};

Engine::Rect ScreenRectOf(Engine::SceneObject& object) {
    return Engine::RectTransform::Of(object).GetScreenRect();
}

void PrintTo(const BoosterTip& tip, std::ostream* out) {
    *out << "level " << tip.Level + 1;
}

/// The briefing's booster tip with the settings that the game ships: a new player who has come so far opens the
/// level from the home screen.
class BoosterTipsPlayTest : public LoopTest, public testing::WithParamInterface<BoosterTip> {
protected:
    void SetUp() override {
        // As the loops start, but with the boosters opening on the levels that the game gives them.
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(Backend.Now);
        Backend.Connect();
        LoadProject();
        ASSERT_TRUE(StepUntil([] { return Get<Game::NetworkTimeManager>().IsTrustedTime(); }, 10));
        SettleInTheMenu();
        WaitForTheCover();
        const int level = GetParam().Level;
        // The daily rewards open on the way, and their own hint has tests of its own.
        Get<Game::ISaveManager>().GetActiveStorage().SetIsTutorialAlreadyVisible(Game::HSDailyRewardButton::TutorialId);
        Get<Game::ISaveManager>().GetActiveStorage().SetCurrentLevel(level);
        const std::string record = Game::LevelSettingsLookup::GetKey("", level, Game::GameLevelGroup::A);
        Get<Game::Fakes::FakeLevelSettings>().Records[level] = *Engine::Assets::Load<Game::LevelSettings>(record);
        Bus().Fire(Game::LevelSettingsUpdatedSignal{level});
        Step();
    }

    static Game::WindowManager& Windows() { return Get<Game::WindowManager>(); }
    static MenuTutorialWindow& Tip() { return Windows().GetWindow<MenuTutorialWindow>(); }
    /// The tip that stands faded in, or none.
    static const Game::MenuTutorialWindowParams* ShownTip() {
        const Game::MenuTutorialWindowParams* params = Tip().GetTutorialWindowParams();
        return Windows().IsShowingWindow<MenuTutorialWindow>() ? params : nullptr;
    }
    static BriefingBoosterSlot* SlotOf(BoosterType type) {
        for (BriefingBoosterSlot* slot : Windows().GetWindow<BriefingWindow>().BoosterSlots()) {
            if (slot->Type() == type) {
                return slot;
            }
        }
        return nullptr;
    }
};

TEST_P(BoosterTipsPlayTest, TheBriefingTeachesTheBoosterThatOpensOnTheLevel) {
    ClickOn(Home("Play/Button"));
    ASSERT_TRUE(StepUntil([] { return Windows().IsShowingWindow<BriefingWindow>(); }, 5)) << "No briefing";
    const bool isShown = StepUntil([] { return ShownTip() != nullptr; }, 5);
    if (GetParam().Booster == BoosterType::None) {
        EXPECT_FALSE(isShown) << "A tip on a level where no booster opens: " << ShownTip()->IdTutorial;
        return;
    }
    ASSERT_TRUE(isShown) << "No booster tip";
    StepSeconds(0.5);
    BriefingBoosterSlot* slot = SlotOf(GetParam().Booster);
    ASSERT_NE(slot, nullptr) << "The briefing offers no such booster";
    EXPECT_EQ(ShownTip()->IdTutorial, "tutorial_boosters");
    EXPECT_EQ(ShownTip()->Object, &Engine::RectTransform::Of(slot->Object())) << "The tip points at another booster";
    EXPECT_TRUE(Get<Game::ISaveManager>().GetActiveStorage().GetIsTutorialAlreadyVisible("tutorial_boosters"));

    // The note stands above its booster, short enough to leave the goals' caption above it readable.
    Engine::SceneObject& briefing = Windows().GetWindow<BriefingWindow>().Object();
    Engine::SceneObject* caption = briefing.Find("Window/Main/GoalsTitle");
    ASSERT_NE(caption, nullptr);
    const Engine::Rect note = ScreenRectOf(*Tip().Object().Find("Content"));
    EXPECT_LT(note.Max.Y, ScreenRectOf(*caption).Min.Y) << "The note covers the caption";
    if (GetParam().ClearsTheGoals) {
        const Engine::Rect cross = ScreenRectOf(*Tip().Object().Find("Content/Close"));
        std::vector<std::pair<std::string, Engine::Rect>> covered{{"the booster", ScreenRectOf(slot->Object())}};
        for (const char* goal : {"First", "Second", "Third"}) {
            Engine::SceneObject* icon = briefing.Find(std::string("Window/Main/Goals/") + goal);
            if (icon != nullptr && icon->IsActiveInHierarchy()) {
                covered.emplace_back(goal + std::string(" goal"), ScreenRectOf(*icon));
            }
        }
        for (const auto& [name, rect] : covered) {
            EXPECT_FALSE(Engine::HasArea(Engine::Intersect(note, rect))) << "The note covers " << name;
            EXPECT_FALSE(Engine::HasArea(Engine::Intersect(cross, rect))) << "The note's cross covers " << name;
        }
    }

    const Screenshot shot("booster_tip_level" + std::to_string(GetParam().Level + 1));
    if (GetParam().TapsTheBooster) {
        ClickOn(slot->Object());
    } else {
        ClickOn(Tip(), "Content/Close");
    }
    StepSeconds(0.5);
    EXPECT_FALSE(Windows().IsShowingWindow<MenuTutorialWindow>()) << "The tip stays up";
    EXPECT_EQ(slot->State(), Game::EBriefingBoosterSlotState::Selected) << "Closing the tip did not choose it";
    EXPECT_GE(Get<Game::BoosterManager>().GetBoosterCount(GetParam().Booster), 1);
    PlayFromBriefing();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BoosterTipsPlayTest,
    testing::Values(
        BoosterTip{.Level = 4, .Booster = BoosterType::QuickResources, .TapsTheBooster = true, .ClearsTheGoals = true},
        BoosterTip{.Level = 5}, BoosterTip{.Level = 6, .Booster = BoosterType::ProductionVan},
        BoosterTip{.Level = 9, .Booster = BoosterType::FireworksStrikeBooster, .ClearsTheGoals = true}));

}  // namespace
}  // namespace Testing
