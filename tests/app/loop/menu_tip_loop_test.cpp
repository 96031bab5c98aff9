#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Testing {
namespace {

using Game::BriefingBoosterSlot;
using Game::BriefingWindow;
using Game::MenuTutorialWindow;

/// The briefing's tips as a player meets them from the home screen: a booster that opens on this level, and a hard
/// level.
class MenuTipLoopTest : public LoopTest {
protected:
    MenuTipLoopTest() {
        Start();
        // The boosters open on the first level here, which thereby becomes the level that teaches them.
        const_cast<Game::ChallengeSettings&>(Get<Game::GameManager>().GetChallengeSettings()).TutorialLevels = {0};
        Get<Game::Fakes::FakeLevelSettings>().Records[0].Hard = 1;
        Bus().Fire(Game::LevelSettingsUpdatedSignal{});
        Step();
    }

    static Game::WindowManager& Windows() { return Get<Game::WindowManager>(); }
    static MenuTutorialWindow& Tip() { return Windows().GetWindow<MenuTutorialWindow>(); }
    /// The id of the tip that stands faded in, or empty.
    static std::string ShownTip() {
        const Game::MenuTutorialWindowParams* params = Tip().GetTutorialWindowParams();
        return Windows().IsShowingWindow<MenuTutorialWindow>() && params ? params->IdTutorial : "";
    }
    std::string WaitForATip() {
        (void)StepUntil([] { return !ShownTip().empty(); }, 5);
        StepSeconds(0.5);
        return ShownTip();
    }
    static bool IsSeen(const std::string& id) {
        return Get<Game::ISaveManager>().GetActiveStorage().GetIsTutorialAlreadyVisible(id);
    }
};

TEST_F(MenuTipLoopTest, TheBriefingTeachesTheHardLevelThenTheNewBoosterAndStillLeadsIntoPlay) {
    ClickOn(Home("Play/Button"));
    ASSERT_TRUE(StepUntil([] { return Windows().IsShowingWindow<BriefingWindow>(); }, 5)) << "No briefing";
    // The hard level's tip is asked for as the briefing opens, the booster's once it stands open, so it waits.
    ASSERT_EQ(WaitForATip(), "tutorial_hard_level");
    ClickOn(Tip(), "Content/Close");
    ASSERT_TRUE(StepUntil([] { return Windows().IsShowingWindow<Game::GenericDialogWindow>(); }, 3))
        << "Closing the hard level's tip did not tell what a hard level is";
    // Past the dialog's own opening, as a reader is.
    StepSeconds(1.5);
    ClickOn(Windows().GetWindow<Game::GenericDialogWindow>(), "Window/Buttons/First");

    ASSERT_EQ(WaitForATip(), "tutorial_boosters") << "The booster's tip did not follow";
    EXPECT_TRUE(IsSeen("tutorial_boosters"));
    ClickOn(Tip(), "Content/Close");
    const std::vector<BriefingBoosterSlot*>& slots = Windows().GetWindow<BriefingWindow>().BoosterSlots();
    const auto chosen =
        std::ranges::find(slots, Game::EBriefingBoosterSlotState::Selected, &BriefingBoosterSlot::State);
    ASSERT_NE(chosen, slots.end()) << "Closing the tip did not choose the booster it taught";
    EXPECT_GE(Get<Game::BoosterManager>().GetBoosterCount((*chosen)->Type()), 1);
    EXPECT_FALSE(Windows().IsShowingWindow<Game::GenericDialogWindow>());

    PlayFromBriefing();
}

}  // namespace
}  // namespace Testing
