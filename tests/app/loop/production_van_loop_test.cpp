#include <algorithm>
#include <string>
#include <vector>

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "content/levels/level_settings_lookup.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/homes/worker_building.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/van/super_van.h"
#include "level/feedback/round_bar_signals.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "meta/boosters/booster_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {
namespace {

/// The production van as a player meets it, with the boosters opening where the shipped settings open them: chosen on
/// the briefing of the level that first offers it, parked at the cottage, and its goods tapped into the stock.
class ProductionVanLoopTest : public Testing::LoopTest {
protected:
    ProductionVanLoopTest() { OpensEveryBooster = false; }

    /// From a fresh start, in or out of the booster rework, to play on the first level that offers the van, with the
    /// van chosen on its briefing; the van is spent.
    void PlayTheVanLevel(bool isRework) {
        Start();
        if (const std::shared_ptr<IABTest> rework = Get<ABTestManager>().GetRunningTest("BoostersRework")) {
            rework->Toggle(isRework, GetContainer());
        }
        ASSERT_EQ(Get<ABTestManager>().IsBoostersRework(), isRework);
        ReachLevel(FirstVanLevel());
        const int owned = Get<BoosterManager>().GetBoosterCount(BoosterType::ProductionVan);
        ASSERT_GT(owned, 0) << "A new player has no van";
        ClickOn(Home("Play/Button"));
        ChooseTheVan();
        PlayFromBriefing();
        SkipTheBubbles();
        EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(BoosterType::ProductionVan), owned - 1);
    }

    /// The first level whose briefing offers the van to choose: its briefing counts levels from 0.
    static int FirstVanLevel() {
        return Get<BoosterManager>().GetBooster(BoosterType::ProductionVan)->BalanceSettings().UnlockLevel;
    }

    /// The save stands at that level, whose record is its level file's own, as its pack hands it out.
    void ReachLevel(int level) {
        FetchEveryPack();
        const std::string record = LevelSettingsLookup::GetKey("", level, GameLevelGroup::A);
        Get<Fakes::FakeLevelSettings>().Records[level] = *Engine::Assets::Load<LevelSettings>(record);
        ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
        storage.SetCurrentLevel(level);
        storage.SetIsLevelTutorialAlreadyVisible("level_" + std::to_string(level + 1));
        Bus().Fire(LevelSettingsUpdatedSignal{level});
        Step(3);
    }

    /// The briefing's van, chosen: the level that opens it teaches it in a tip, whose closing chooses it.
    void ChooseTheVan() {
        auto& windows = Get<WindowManager>();
        ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<BriefingWindow>(); }, 5)) << "No briefing";
        (void)StepUntil([&] { return windows.IsShowingWindow<MenuTutorialWindow>(); }, 5);
        StepSeconds(0.5);
        if (windows.IsShowingWindow<MenuTutorialWindow>()) {
            ClickOn(windows.GetWindow<MenuTutorialWindow>(), "Content/Close");
        }
        BriefingBoosterSlot& van = **std::ranges::find(windows.GetWindow<BriefingWindow>().BoosterSlots(),
                                                       BoosterType::ProductionVan, &BriefingBoosterSlot::Type);
        if (van.State() == EBriefingBoosterSlotState::NotSelected) {
            ClickOn(van.Object());
        }
        ASSERT_EQ(van.State(), EBriefingBoosterSlotState::Selected) << "The van was not chosen";
    }

    /// The level's bubbles say what its taps are; the player here knows them, and skips them.
    void SkipTheBubbles() {
        auto& windows = Get<GameWindowManager>();
        if (StepUntil([&] { return windows.IsShowingWindow<ComicsBubbleWindow>(); }, 3)) {
            StepSeconds(1);
            ClickOn(windows.GetWindow<ComicsBubbleWindow>(), "Close");
        }
        ASSERT_FALSE(windows.IsShowingWindow<ComicsBubbleWindow>()) << "The bubbles were not skipped";
    }

    static WorkerBuilding& Cottage() {
        return dynamic_cast<WorkerBuilding&>(
            *Get<IBuildingManager>().GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    }

    static std::vector<ResourceTap*> Lying() {
        std::vector<ResourceTap*> lying = Engine::Scenes::FindComponents<ResourceTap>();
        std::erase_if(lying, [](const ResourceTap* tap) { return tap->Object().IsDestroyed(); });
        return lying;
    }

    /// The player taps every collectable that lies on the map, skipping the level's bubbles, which would pause it.
    void PickUpAll() {
        Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
        auto& windows = Get<GameWindowManager>();
        if (windows.IsShowingWindow<ComicsBubbleWindow>()) {
            ClickOn(windows.GetWindow<ComicsBubbleWindow>(), "Close");
        }
        // The token itself, without the sparks that burst from it as it came.
        for (ResourceTap* tap : Lying()) {
            Tap(*tap->Object().Find("Lying"));
        }
    }

    /// Picks up the goods until none is left; false when some are still there after a few seconds.
    [[nodiscard]] bool CollectAll() {
        return StepUntil(
            [this] {
                PickUpAll();
                return Lying().empty();
            },
            5);
    }

    /// Orders a task on the object, trying again while the level refuses it for now, and picking up the van's goods
    /// meanwhile; true once it took the order or the level was won.
    bool OrderWhenReady(const std::string& name) {
        for (double waited = 0; waited < 90 && State() != GameState::Victory; waited += 0.5) {
            PickUpAll();
            if (Order(name) != nullptr) {
                return true;
            }
            StepSeconds(0.5);
        }
        return State() == GameState::Victory;
    }
};

TEST_F(ProductionVanLoopTest, TheVanChosenOnTheBriefingDeliversGoodsThatTheTapsPutIntoTheStockAndTheLevelIsWon) {
    PlayTheVanLevel(false);
    ASSERT_FALSE(HasFatalFailure());

    // The cottage stands in its van row, at its top, with the van parked before it.
    WorkerBuilding& home = Cottage();
    EXPECT_TRUE(home.IsLastState());
    const auto* van = dynamic_cast<const SuperVan*>(home.GetCurrentState());
    ASSERT_NE(van, nullptr) << "The cottage did not switch to its van states";

    // Its first delivery comes as soon as it has arrived, and waits on the map to be tapped.
    ASSERT_TRUE(StepUntil([] { return !Lying().empty(); }, 10)) << "The van delivered nothing";
    const int kinds = static_cast<int>(Lying().size());
    StepSeconds(1);
    // The van and its goods, to look at beside the level's other objects.
    const Testing::Screenshot shot("production_van");
    EXPECT_EQ(kinds, 2) << "One collectable for each kind that the van delivers";
    StepSeconds(25);
    EXPECT_EQ(static_cast<int>(Lying().size()), kinds) << "A new cycle began before the goods were collected";
    const int wood = Stock(EResourceType::Wood);
    ASSERT_TRUE(CollectAll()) << "The taps did not collect the goods";
    EXPECT_EQ(Stock(EResourceType::Wood), wood + kinds * 3) << "The wood did not reach the stock";

    // The next delivery, the other kind, follows a cycle after the last was collected.
    ASSERT_TRUE(StepUntil([] { return !Lying().empty(); }, 30)) << "The van did not work its next cycle";
    // The goods pop up before they lie still.
    StepSeconds(1);
    const Testing::Screenshot second("production_van_again");
    const int food = Stock(EResourceType::Food);
    ASSERT_TRUE(CollectAll());
    EXPECT_EQ(Stock(EResourceType::Food), food + kinds * 3) << "The food did not reach the stock";

    // The level's own work, with the van's goods picked up all along, wins it.
    for (const std::string name :
         {"storehouse", "berry_bush", "storehouse", "bridge", "cart", "cistern", "cart", "berry_bush_2", "cart",
          "bridge_2", "lost_cog", "cistern", "cart", "stump", "lost_cog_2"}) {
        ASSERT_TRUE(OrderWhenReady(name)) << name << " never took the order";
    }
    ASSERT_TRUE(StepUntil(
        [this] {
            PickUpAll();
            return State() == GameState::Victory;
        },
        200))
        << "The level was not won";
}

TEST_F(ProductionVanLoopTest, UnderTheBoosterReworkTheVanOnlyArrivesAndPlayBeginsOnceItHas) {
    // The staging keeps the game paused, which froze the van's arrival, and the staging waited on it for good.
    PlayTheVanLevel(true);
    ASSERT_FALSE(HasFatalFailure());
    const auto* van = dynamic_cast<const SuperVan*>(Cottage().GetCurrentState());
    ASSERT_NE(van, nullptr) << "The cottage did not switch to its van states";
    EXPECT_TRUE(van->IsReady());
    StepSeconds(30);
    EXPECT_TRUE(Lying().empty()) << "The reworked van delivers nothing";
    EXPECT_EQ(van->GetCurrentAnimationIndex(), 0);
}

TEST_F(ProductionVanLoopTest, BelowTheMainSubLevelTheVanGoesOnDeliveringUnderARoundBarAlsoWhilePaused) {
    PlayTheVanLevel(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([] { return !Lying().empty(); }, 10)) << "The van delivered nothing";
    StepSeconds(1);
    ASSERT_TRUE(CollectAll());
    const auto& starts = Record<RoundBarStartSignal>();
    const auto& stops = Record<RoundBarStopSignal>();

    // The player goes down, and pauses the game there.
    Get<SubLevelManager>().SetSubLevel(ESubLevelType::SubDown0);
    ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button"));
    ASSERT_TRUE(IsPaused());
    ASSERT_EQ(starts.size(), 1) << "No round bar started below";
    EXPECT_EQ(starts[0].Timeout, 20);
    StepSeconds(21);
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(Lying().size(), 2) << "The stand-in did not deliver";
    // The van's own show holds meanwhile.
    const auto* van = dynamic_cast<const SuperVan*>(Cottage().GetCurrentState());
    ASSERT_NE(van, nullptr);
    EXPECT_EQ(van->GetCurrentAnimationIndex(), 1);
    StepSeconds(21);
    EXPECT_EQ(starts.size(), 1) << "A new cycle began before the goods were collected";
}

}  // namespace
}  // namespace Game
